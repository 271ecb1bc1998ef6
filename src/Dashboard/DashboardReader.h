// The home screen's figures read from the store and kept until the pieces they come from change (or
// the day does): a redraw never goes over a year of pieces again.
#pragma once

#include "Dashboard/DashboardFigures.h"
#include "Dashboard/DashboardHero.h"
#include "Foundation/LegalForm.h"

#include <QStringList>
#include <array>
#include <optional>

namespace tavolin {

class Company;
class StoreContext;

struct DashboardSnapshot {
    Company* company = nullptr; // the first company record
    std::optional<HeroCompany> heroCompany;
    AccountingBasis basis = AccountingBasis::micro; // micro without a company
    bool vatFranchise = false;
    DashboardInputs inputs;
    HeroFigures hero;
    QList<KPIFigure> kpis;
    std::optional<ThresholdCard> thresholds; // a micro-entrepreneur or a business under VAT franchise
    ListedDocuments recent;
    QStringList duplicateNumbers;
    QStringList missingIdentification; // empty without a company
    // A sum beyond the 64-bit range: said instead of the figures it spoils.
    std::optional<QString> failure;
};

class DashboardReader {
public:
    explicit DashboardReader(StoreContext& context);

    // The snapshot of the store now; gathered again only when a payment, document, client, expense or
    // the company changed since the last call, or the day did.
    const DashboardSnapshot& read(const Instant& now, const Calendar& calendar);
    // How many times the figures were gathered (tests check that a redraw reads nothing).
    int gatherings() const { return m_gatherings; }

private:
    void gather(const Instant& now, const Calendar& calendar);

    StoreContext& m_context;
    DashboardSnapshot m_snapshot;
    std::optional<std::array<quint64, 5>> m_revisions;
    QDate m_day;
    int m_gatherings = 0;
};

} // namespace tavolin
