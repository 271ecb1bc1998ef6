#include "App/ReminderPlanning.h"

#include "App/StartupTasks.h"
#include "Foundation/TestHarness.h"

namespace tavolin {

ReminderPlanning::ReminderPlanning(StoreContext& context, std::unique_ptr<NotificationScheduler> scheduler,
    const UserDefaults& defaults, Clock clock)
    : testHarness(isRunningTests())
    , m_context(context)
    , m_scheduler(std::move(scheduler))
    , m_defaults(defaults)
    , m_clock(std::move(clock))
{ }

void ReminderPlanning::reschedule()
{
    if (testHarness) {
        m_scheduler->removeAllPending();
        return;
    }
    rescheduleReminders(m_context, *m_scheduler, m_defaults, m_clock(), Calendar::current());
}

void installReminderPlanning(StartupTasks& tasks, std::shared_ptr<ReminderPlanning> planning)
{
    tasks.rescheduleReminders = [planning] { planning->reschedule(); };
    tasks.holdReminders = [planning](bool held) { planning->setHeld(held); };
}

std::shared_ptr<ReminderPlanning> makeDesktopReminderPlanning(
    StoreContext& context, const UserDefaults& defaults)
{
    return std::make_shared<ReminderPlanning>(
        context, std::make_unique<LocalNotificationScheduler>(std::make_unique<DBusNotifier>()), defaults);
}

} // namespace tavolin
