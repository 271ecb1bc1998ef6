// Delivers the planned reminders: a scheduler interface, the program's own timer-driven scheduler
// showing desktop notifications over D-Bus, the re-planning from the store, and the record of what has
// been shown, which the check made while the program is closed shares.
#pragma once

#include "Documents/Messaging/ReminderPlanner.h"

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

namespace tavolin {

class StoreContext;
class UserDefaults;

// Any local scheduler: forgets every pending reminder (one already due is delivered, not forgotten),
// takes one-shot reminders.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;
    virtual void removeAllPending() = 0;
    virtual void add(const ReminderPlanner::Reminder& reminder) = 0;
    // While held (the application is locked) nothing is shown; what fell due meanwhile shows on release.
    // A scheduler that shows nothing itself has nothing to hold.
    virtual void setHeld(bool held) { (void)held; }
    // Whether reminders that fell due wait unshown for the release.
    virtual bool holdsUnshown() const { return false; }
};

// Shows one notification now.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const QString& title, const QString& body) = 0;
    // A reminder; a desktop that can open what the reminder names offers that.
    virtual void showReminder(const ReminderPlanner::Reminder& reminder)
    {
        show(reminder.title, reminder.body);
    }
};

// org.freedesktop.Notifications on the session bus, with the default sound; silent without a bus
// and under the test programs. A reminder's notification opens, when clicked, the invoice it names
// (or the program's window) through `open`, handed the program's command-line arguments.
class DBusNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT
public:
    using Opener = std::function<void(const QStringList& arguments)>;
    // The session bus; the opener starts this program again with the arguments, which the running
    // instance takes over.
    DBusNotifier();
    DBusNotifier(const QDBusConnection& bus, Opener open);

    void show(const QString& title, const QString& body) override;
    void showReminder(const ReminderPlanner::Reminder& reminder) override;
    // The reminders shown by this notifier (or on their way) and not yet closed or clicked.
    int openCount() const { return int(m_opened.size()) + m_waiting; }

    // What clicking a reminder asks of the program: the invoice it names, else its window.
    static QStringList openArguments(const QString& reminderId);

Q_SIGNALS:
    // No notification of this notifier is left open.
    void allClosed();

private Q_SLOTS:
    void actionInvoked(uint id, const QString& action);
    void notificationClosed(uint id, uint reason);

private:
    void listen();
    void notify(const QString& title, const QString& body, const QString& reminderId);

    std::unique_ptr<QDBusConnection> m_bus;
    Opener m_open;
    // Notification id to the reminder it shows.
    QHash<uint, QString> m_opened;
    int m_waiting = 0;
};

// Keeps the pending reminders and shows each once its time has come; a timer wakes it at the next
// one (at least every minute, so a suspended machine catches up).
class LocalNotificationScheduler final : public QObject, public NotificationScheduler {
    Q_OBJECT
public:
    using Clock = std::function<Instant()>;
    explicit LocalNotificationScheduler(
        std::unique_ptr<DesktopNotifier> notifier, Clock clock = &Instant::now, QObject* parent = nullptr);

    void removeAllPending() override;
    void add(const ReminderPlanner::Reminder& reminder) override;
    void setHeld(bool held) override;
    bool holdsUnshown() const override { return !m_held.isEmpty(); }
    // Told the instant up to which every reminder has been shown, each time some are.
    void setShownNote(std::function<void(const Instant&)> note) { m_shownNote = std::move(note); }
    const QList<ReminderPlanner::Reminder>& pending() const { return m_pending; }
    // Due while held, kept to be shown on release.
    const QList<ReminderPlanner::Reminder>& held() const { return m_held; }
    // Shows the reminders that are due and arms the timer for the next one.
    void deliverDue();

private:
    void arm();
    void noteShown();

    std::unique_ptr<DesktopNotifier> m_notifier;
    std::function<void(const Instant&)> m_shownNote;
    Clock m_clock;
    QList<ReminderPlanner::Reminder> m_pending;
    QList<ReminderPlanner::Reminder> m_held;
    bool m_holding = false;
    QTimer m_timer;
};

// SettingKeys::remindersShownUntil, read and written.
std::optional<Instant> remindersShownUntil(const UserDefaults& defaults);
// Never moves back: a later record wins.
void noteRemindersShown(UserDefaults& defaults, const Instant& until);
// Where catching up starts: the record, but no earlier than a month back (a program left closed for
// months does not bring back every old reminder), and `now` without a record.
Instant catchUpSince(const std::optional<Instant>& shownUntil, const Instant& now, const Calendar& calendar);

// Every reminder planned from the store later than `since`, soonest first, without a limit.
QList<ReminderPlanner::Reminder> plannedReminders(
    StoreContext& context, const Instant& since, const Instant& now, const Calendar& calendar);
// What fell due since the record and is not shown yet: later than the record, not later than `now`.
// Nothing while reminders are off.
QList<ReminderPlanner::Reminder> dueReminders(StoreContext& context, const UserDefaults& defaults,
    const Instant& now = Instant::now(), const Calendar& calendar = Calendar::current());

// Replaces every pending reminder with those planned from the store, when the user switched them on:
// the 60 soonest to come and, on the program's first planning (`catchUp`), before them those that fell
// due since the record while the program was closed. What was pending and fell due is delivered first,
// so the record then moves to `now` unless reminders wait to be shown (held, or caught up). Switching
// reminders off forgets the record.
void rescheduleReminders(StoreContext& context, NotificationScheduler& scheduler, UserDefaults& defaults,
    const Instant& now = Instant::now(), const Calendar& calendar = Calendar::current(),
    bool catchUp = false);

} // namespace tavolin
