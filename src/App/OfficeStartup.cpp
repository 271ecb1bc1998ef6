/*
 * Fills three slots of the start-up tasks with lambdas over the store and the settings; none of
 * them runs here. They capture references, so the context and the defaults must outlive the tasks.
 */
#include "App/OfficeStartup.h"

#include "App/StartupTasks.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Model/TimeEntry.h"
#include "Office/DefaultLinks.h"
#include "Office/TimeTracking.h"
#include "Office/views/TimeView.h"
#include "Store/StoreContext.h"

namespace tavolin {

void installOfficeTasks(StartupTasks& tasks, StoreContext& context, UserDefaults& defaults)
{
    tasks.seedDefaultLinks = [&context, &defaults] {
        // A failed seeding takes its links back and is tried again when the links page appears, which
        // shows the failure.
        (void)DefaultLinks::seedIfNeeded(context, &defaults);
    };
    tasks.startTimer = [&context](const QString& title) {
        // The time is read when the task runs, not when it is installed.
        const auto started = TimeTracking::start(title, std::nullopt, Instant::now(), context);
        if (!started) reportTimerFailure(L("Le chronomètre n'a pas pu démarrer"), message(started.error()));
    };
    tasks.stopTimer = [&context] {
        // With no entry running, a stop changes nothing and reports no failure.
        TimeEntry* running = TimeTracking::runningEntry(context);
        if (!running) return;
        const auto stopped = TimeTracking::stop(*running, Instant::now(), context);
        if (!stopped) reportTimerFailure(L("Le chronomètre n'a pas pu s'arrêter"), message(stopped.error()));
    };
}

} // namespace tavolin
