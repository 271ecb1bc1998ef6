// The accountant-export card: the fiscal year and the period to send, what blocks the year's FEC and
// what the user should check first, and the actions that save the package, hand it to the mail program
// or save the FEC alone.
#pragma once

#include "Accounting/Export/AccountantExport.h"
#include "Accounting/Export/AccountantPackage.h"
#include "Foundation/FiscalYear.h"
#include "Store/StoreError.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>
#include <variant>

class QVBoxLayout;

namespace tavolin {

class Company;
class DesktopLauncher;
class PremiumAlertModifier;
class StoreContext;

class AccountantExportCard : public QWidget {
    Q_OBJECT
public:
    AccountantExportCard(Company& company, StoreContext& context,
        PackageScope scope = PackageScope::fiscalYear, QWidget* parent = nullptr);

    // The year asked for when it is still offered; else the latest that has ended before today; else
    // the first offered (the current one). `years` comes latest first.
    static std::optional<FiscalYear> chosenYear(
        const QList<FiscalYear>& years, const std::optional<Instant>& selectedEnd, const Instant& today);
    // The period asked for when offered; else the latest that has ended before today; else the first.
    // `periods` comes in chronological order.
    static std::optional<PackagePeriod> chosenPeriod(const QList<PackagePeriod>& periods,
        const std::optional<Instant>& selectedStart, const Instant& today);

    // What the card shows now: the offered years (latest first), the chosen year and period.
    QList<FiscalYear> years() const;
    std::optional<FiscalYear> year() const;
    std::optional<PackagePeriod> period() const;
    PackageScope scope() const { return m_scope; }
    void selectYear(const Instant& end);
    void setScope(PackageScope scope);
    void selectPeriod(const Instant& start);

    // The year's readiness; none while it is being worked out.
    const std::optional<AccountantExport::Readiness>& readiness() const { return m_readiness; }
    bool isWorking() const { return m_working; }
    const std::optional<QString>& failure() const { return m_failure; }
    const std::optional<QString>& notice() const { return m_notice; }

    // The actions, as the buttons run them: after one turn of the event loop, on the period (or year)
    // chosen when asked. Each saves the store first.
    void savePackage();
    void saveFEC();
    void sendToAccountant(DesktopLauncher& launcher);

private:
    struct Package {
        QByteArray zip;
        QString title;
    };
    // Why no package was made: the save before it, the books' refusal, or its writing.
    using PackageRefusal
        = std::variant<StoreError, AccountantExport::NotReady, AccountantPackage::PackageError>;
    static QString text(const PackageRefusal& refusal);
    void rebuild();
    void refreshReadiness();
    void run(std::function<std::optional<QString>()> work);
    std::expected<Package, PackageRefusal> buildPackage(const PackagePeriod& period);
    std::optional<QString> saveContext();
    void present(std::optional<QString>& text, QPointer<PremiumAlertModifier>& alert, const QString& title);

    Company& m_company;
    StoreContext& m_context;
    PackageScope m_scope;
    std::optional<Instant> m_selectedEnd;
    std::optional<Instant> m_selectedPeriod;
    std::optional<QString> m_failure;
    std::optional<QString> m_notice;
    bool m_working = false;
    std::optional<AccountantExport::Readiness> m_readiness;
    std::optional<Instant> m_readinessYear; // the end of the year the readiness is of
    quint64 m_readinessTicket = 0; // the latest request; an older answer is dropped
    QVBoxLayout* m_column = nullptr;
    QPointer<PremiumAlertModifier> m_failureAlert;
    QPointer<PremiumAlertModifier> m_noticeAlert;
};

} // namespace tavolin
