// The home screen's figures, worked out away from the window's thread and kept until the pieces they
// come from change (or the day does): a redraw never goes over a year of pieces again, and a store
// read from the disk for the first time never freezes the window.
#pragma once

#include "Dashboard/DashboardFigures.h"
#include "Dashboard/DashboardHero.h"
#include "Foundation/Declarations.h"
#include "Foundation/LegalForm.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

template <typename T> class QFutureWatcher;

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
    // The copies of the documents the lists above point into.
    std::shared_ptr<const std::vector<ListedDocument>> documents;
};

// What the figures are worked out from, as values: the company's and the store's pieces.
struct DashboardSources {
    Company* company = nullptr; // handed through to the snapshot, never read off the window's thread
    std::optional<HeroCompany> heroCompany;
    AccountingBasis basis = AccountingBasis::micro;
    bool vatFranchise = false;
    QStringList missingIdentification;
    std::optional<RegimeProfile> profile;
    std::expected<QList<ReceiptEntry>, MoneyError> receipts = QList<ReceiptEntry>{}; // earliest first
    QList<ExpenseEntry> expenses;
    std::optional<QList<Payables::Item>> payables; // the bills to pay, where the books follow them
    std::shared_ptr<std::vector<ListedDocument>> documents = std::make_shared<std::vector<ListedDocument>>();

    // The company's part, read from the context.
    static DashboardSources ofCompany(Company* company);
};

// Every figure of the screen from its sources: any thread.
DashboardSnapshot dashboardSnapshot(
    const DashboardSources& sources, const Instant& now, const Calendar& calendar);

class DashboardReader : public QObject {
    Q_OBJECT
public:
    explicit DashboardReader(StoreContext& context, QObject* parent = nullptr);
    ~DashboardReader() override;

    // Works the figures out again, on a worker, unless those held or under way are of the store and the
    // day as they are now; they come through `ready`. The worker reads the pieces from the file where
    // it holds them as saved and the registers' rows are not kept yet (`StoredPieces::readOffThread`),
    // also after a change; otherwise the kept readers are read here (they then read only what changed,
    // or the unsaved changes the file lacks) and the worker computes.
    void request(const Instant& now, const Calendar& calendar);
    // Waits for the figures under way, for a caller that needs them at once.
    void wait();
    // The figures last delivered; nullptr before the first.
    std::shared_ptr<const DashboardSnapshot> snapshot() const { return m_snapshot; }
    bool busy() const { return m_job != nullptr; }
    // How many times the figures were worked out (tests check that a redraw reads nothing), and how
    // many of those were dropped because the store changed meanwhile.
    int gatherings() const { return m_gatherings; }
    int dropped() const { return m_dropped; }

Q_SIGNALS:
    void ready();

private:
    // The revisions of every kind the figures read, and the day.
    struct Stamp {
        std::array<quint64, 5> revisions{};
        QDate day;
        bool operator==(const Stamp&) const = default;
    };
    Stamp stamp(const Instant& now, const Calendar& calendar) const;
    void finished();

    StoreContext& m_context;
    std::shared_ptr<const DashboardSnapshot> m_snapshot;
    std::optional<Stamp> m_shown; // the stamp of m_snapshot
    std::optional<Stamp> m_working; // the stamp of the job under way
    QFutureWatcher<std::shared_ptr<const DashboardSnapshot>>* m_job = nullptr;
    Instant m_now;
    Calendar m_calendar;
    bool m_fileUnreadable = false;
    int m_gatherings = 0;
    int m_dropped = 0;
};

} // namespace tavolin
