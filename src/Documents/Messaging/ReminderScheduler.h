// Delivers the planned reminders while the program runs: a scheduler interface, the program's own
// timer-driven scheduler showing desktop notifications over D-Bus, and the re-planning from the store.
#pragma once

#include "Documents/Messaging/ReminderPlanner.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>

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
};

// Shows one notification now.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    virtual void show(const QString& title, const QString& body) = 0;
};

// org.freedesktop.Notifications on the session bus, with the default sound; silent without a bus
// and under the test programs.
class DBusNotifier final : public DesktopNotifier {
public:
    void show(const QString& title, const QString& body) override;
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
    const QList<ReminderPlanner::Reminder>& pending() const { return m_pending; }
    // Due while held, kept to be shown on release.
    const QList<ReminderPlanner::Reminder>& held() const { return m_held; }
    // Shows the reminders that are due and arms the timer for the next one.
    void deliverDue();

private:
    void arm();

    std::unique_ptr<DesktopNotifier> m_notifier;
    Clock m_clock;
    QList<ReminderPlanner::Reminder> m_pending;
    QList<ReminderPlanner::Reminder> m_held;
    bool m_holding = false;
    QTimer m_timer;
};

inline constexpr const char* remindersEnabledKey = "remindersEnabled";

// Replaces every pending reminder with those planned from the store, when the user switched them on.
void rescheduleReminders(StoreContext& context, NotificationScheduler& scheduler,
    const UserDefaults& defaults, const Instant& now = Instant::now(),
    const Calendar& calendar = Calendar::current());

} // namespace tavolin
