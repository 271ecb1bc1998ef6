// The accountant-export card: the fiscal year and the period to send, what blocks the export and
// what the user should know first, and the actions that export the FEC, save the package or hand it
// to the mail program. The chart-of-accounts editor opens from here too.
#pragma once

#include "Foundation/FiscalYear.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace tavolin {

class Company;
class DesktopLauncher;
class PremiumPicker;
class StoreContext;

class AccountantExportCard : public QWidget {
    Q_OBJECT
public:
    AccountantExportCard(Company& company, StoreContext& context, QWidget* parent = nullptr);

    QList<FiscalYear> years() const { return m_years; }
    FiscalYear year() const { return m_years.value(m_yearIndex); }
    void setYearIndex(int index);
    void setScope(PackageScope scope);
    PackagePeriod period() const;
    QStringList blockingTexts() const { return m_blocking; }
    QStringList warningTexts() const { return m_warnings; }
    // The last action's outcome shown under the buttons.
    QString statusText() const;

    // The actions, as the buttons run them. Each saves the store first.
    void exportFEC();
    void savePackage();
    void mailPackage(DesktopLauncher& launcher);
    void openChart();

private:
    void refresh();
    std::optional<QByteArray> package(QString& title);
    bool saveStore();
    void showStatus(const QString& text, bool failed);

    Company& m_company;
    StoreContext& m_context;
    QList<FiscalYear> m_years;
    int m_yearIndex = 0;
    PackageScope m_scope = PackageScope::fiscalYear;
    int m_periodIndex = 0;
    QStringList m_blocking;
    QStringList m_warnings;
    PremiumPicker* m_yearPicker = nullptr;
    PremiumPicker* m_scopePicker = nullptr;
    PremiumPicker* m_periodPicker = nullptr;
    QVBoxLayout* m_messages = nullptr;
    QList<QPushButton*> m_actions;
    QLabel* m_status = nullptr;
};

} // namespace tavolin
