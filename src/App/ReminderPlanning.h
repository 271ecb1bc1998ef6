// The shell's re-planning of the reminder notifications: the window's first show, each return to it,
// a change of interface language and a change of the company's legal form or basis all run it.
#pragma once

#include "Documents/Messaging/ReminderScheduler.h"

#include <functional>
#include <memory>

namespace tavolin {

struct StartupTasks;
class StoreContext;
class UserDefaults;

class ReminderPlanning {
public:
    using Clock = std::function<Instant()>;

    ReminderPlanning(StoreContext& context, std::unique_ptr<NotificationScheduler> scheduler,
        UserDefaults& defaults, Clock clock = &Instant::now);

    // Replaces every pending reminder with those planned from the store now, when the user switched
    // reminders on ("remindersEnabled"), else only clears them. The first planning of the run also shows
    // what fell due while the program was closed. Then `afterPlanning` is told whether reminders are on.
    void reschedule();

    // While the application is locked no reminder shows (they name clients and amounts).
    void setHeld(bool held) { m_scheduler->setHeld(held); }
    NotificationScheduler& scheduler() const { return *m_scheduler; }
    std::function<void(bool enabled)> afterPlanning;

private:
    StoreContext& m_context;
    std::unique_ptr<NotificationScheduler> m_scheduler;
    UserDefaults& m_defaults;
    Clock m_clock;
    bool m_planned = false;
};

// Fills the shell's step with this planning, which the tasks then keep alive.
void installReminderPlanning(StartupTasks& tasks, std::shared_ptr<ReminderPlanning> planning);

// The program's planning: desktop notifications over D-Bus, shown by the program while it runs, and the
// user's timer that shows them while it is closed.
std::shared_ptr<ReminderPlanning> makeDesktopReminderPlanning(StoreContext& context, UserDefaults& defaults);

} // namespace tavolin
