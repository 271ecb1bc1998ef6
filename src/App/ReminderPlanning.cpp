/*
 * Plans the reminders through a scheduler it owns, and joins that planning to the shell's startup
 * tasks and to the desktop. Each reschedule() plans first, then reports the current setting to
 * afterPlanning, which the desktop version uses to install or remove the timer.
 */
#include "App/ReminderPlanning.h"

#include "App/StartupTasks.h"
#include "Documents/Messaging/ReminderTimer.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"

namespace tavolin {

ReminderPlanning::ReminderPlanning(StoreContext& context, std::unique_ptr<NotificationScheduler> scheduler,
    UserDefaults& defaults, Clock clock)
    : m_context(context)
    , m_scheduler(std::move(scheduler))
    , m_defaults(defaults)
    , m_clock(std::move(clock))
{ }

void ReminderPlanning::reschedule()
{
    // The last argument is true on the first call only, as m_planned is set just after.
    rescheduleReminders(m_context, *m_scheduler, m_defaults, m_clock(), Calendar::current(), !m_planned);
    m_planned = true;
    if (afterPlanning) afterPlanning(SettingKeys::reminders.read(m_defaults));
}

void installReminderPlanning(StartupTasks& tasks, std::shared_ptr<ReminderPlanning> planning)
{
    tasks.rescheduleReminders = [planning] { planning->reschedule(); };
    tasks.holdReminders = [planning](bool held) { planning->setHeld(held); };
}

std::shared_ptr<ReminderPlanning> makeDesktopReminderPlanning(StoreContext& context, UserDefaults& defaults)
{
    auto scheduler = std::make_unique<LocalNotificationScheduler>(std::make_unique<DBusNotifier>());
    // The note keeps a reference to the defaults, which must outlive the scheduler.
    scheduler->setShownNote([&defaults](const Instant& until) { noteRemindersShown(defaults, until); });
    auto planning = std::make_shared<ReminderPlanning>(context, std::move(scheduler), defaults);
    // Runs after every planning, so switching reminders off removes the timer at the next one.
    planning->afterPlanning = [](bool enabled) {
        const ReminderTimer::Setup setup = ReminderTimer::Setup::standard();
        if (enabled)
            ReminderTimer::install(setup);
        else
            ReminderTimer::remove(setup);
    };
    return planning;
}

} // namespace tavolin
