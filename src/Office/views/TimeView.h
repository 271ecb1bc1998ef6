// The time section: what remains to be invoiced in the header, the running timer (or the form that
// starts one), finished entries grouped by client with their durations and amounts, the time entry
// editor in a sheet, and "Facturer", which turns a client's billable time into a draft invoice and opens it.
#pragma once

#include <QHash>
#include <QList>
#include <QUuid>
#include <QWidget>
#include <functional>
#include <optional>

class QBoxLayout;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace tavolin {

class AppNavigation;
class Client;
class PremiumHeader;
class PremiumPicker;
class PremiumSegmented;
class StoreContext;
class TimeEntry;

class TimeView : public QWidget {
    Q_OBJECT
public:
    TimeView(StoreContext& context, AppNavigation* navigation, QWidget* parent = nullptr);

    // How a sheet is shown; tests replace it.
    std::function<void(QDialog&)> runSheet;

    // Starts a timer for the typed task and the chosen client (the running one ends at that instant).
    void startTimer();
    void stopTimer(TimeEntry* entry);
    // An entry from an hour ago to now, opened in the editor.
    void addManualEntry();
    void edit(TimeEntry* entry);
    // The group's invoiceable entries become a draft invoice, which the window then shows.
    void invoice(Client* client, const QList<TimeEntry*>& entries);
    void setShowAll(bool showAll);
    void chooseClient(const std::optional<QUuid>& clientID);
    void reload();

    PremiumHeader* header() const { return m_header; }
    QLineEdit* taskField() const { return m_newTitle; }
    PremiumPicker* clientPicker() const { return m_clientPicker; }
    // The running clock ("00:12:05"), or nullptr when no timer runs.
    QLabel* elapsedLabel() const { return m_elapsed; }
    TimeEntry* shownRunningEntry() const { return m_running; }
    QStringList groupTitles() const { return m_groupTitles; }
    QStringList groupTotals() const { return m_groupTotals; }
    // The "Facturer" buttons by group title (only groups that can be invoiced have one).
    QPushButton* invoiceButton(const QString& groupTitle) const;
    QString emptyStateTitle() const { return m_emptyTitle; }

private:
    QWidget* makeStartForm();
    QWidget* makeRunningCard(TimeEntry& entry);
    QWidget* makeGroup(
        const QString& title, const std::optional<QUuid>& clientID, const QList<TimeEntry*>& entries);
    // The client's name, "Sans client" for none; empty while the clients' names are being read.
    QString clientName(const std::optional<QUuid>& clientID);
    void namesArrived();
    QWidget* makeEntryRow(TimeEntry* entry);
    void tick();
    // Runs the action once the click that asked for it is over.
    void later(std::function<void()> action);

    StoreContext& m_context;
    AppNavigation* m_navigation;
    PremiumHeader* m_header;
    PremiumSegmented* m_filter;
    QBoxLayout* m_page;
    QLineEdit* m_newTitle = nullptr;
    PremiumPicker* m_clientPicker = nullptr;
    QLabel* m_elapsed = nullptr;
    TimeEntry* m_running = nullptr;
    QTimer* m_clock;
    QString m_typedTitle;
    std::optional<QUuid> m_newClientID;
    bool m_showAll = false;
    QStringList m_groupTitles;
    QStringList m_groupTotals;
    QHash<QString, QPushButton*> m_invoiceButtons;
    QString m_emptyTitle;
    // The generations of the clients' names the picker offers and the page shows (0: none yet); the
    // page waits while they are first read.
    quint64 m_pickerNames = 0;
    quint64 m_namesShown = 0;
    bool m_pageWaits = false;
};

// Shows the failure of a timer started or stopped from outside the window over the main window.
void reportTimerFailure(const QString& title, const QString& message);

} // namespace tavolin
