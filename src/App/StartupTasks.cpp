#include "App/StartupTasks.h"

#include "App/ShellStore.h"
#include "Parties/PostalCodeDirectory.h"

namespace tavolin {

StartupTasks StartupTasks::none()
{
    StartupTasks tasks;
    tasks.seedDefaultLinks = [] {};
    tasks.importAttachmentFiles = [] {};
    tasks.removeSyncDuplicates = [] {};
    tasks.cloudKitStarted = [] { return false; };
    tasks.initialImportSettled = [] { return true; };
    tasks.runDueInvoices = [](const QDateTime&) {};
    tasks.runDueExpenses = [](const QDateTime&) {};
    tasks.rescheduleReminders = [] {};
    tasks.preloadPostalCodes = [] {};
    tasks.reindexSearch = [] {};
    tasks.startTimer = [](const QString&) {};
    tasks.stopTimer = [] {};
    return tasks;
}

StartupTasks StartupTasks::standard(ShellStore& store)
{
    Q_UNUSED(store)
    StartupTasks tasks = none();
    // Office: DefaultLinks::seedIfNeeded(context, defaults) goes here.
    tasks.seedDefaultLinks = [] {};
    // Store: importAttachmentFiles(context, appSupportFolder() / "Justificatifs") goes here.
    tasks.importAttachmentFiles = [] {};
    // Store: SyncCleanup::run(context) goes here.
    tasks.removeSyncDuplicates = [] {};
    // Store: the sync status of the run and SyncMonitor's first-import flag go here; the store is
    // local, so there is nothing to wait for.
    tasks.cloudKitStarted = [] { return false; };
    tasks.initialImportSettled = [] { return true; };
    // Registers: Recurring::runDueInvoices / runDueExpenses(context, now) go here.
    tasks.runDueInvoices = [](const QDateTime&) {};
    tasks.runDueExpenses = [](const QDateTime&) {};
    // Messaging: rescheduleReminders(context) goes here.
    tasks.rescheduleReminders = [] {};
    tasks.preloadPostalCodes = [] { PostalCodeDirectory::preload(); };
    // Office: TimeTracking::start(title, no client, now, context) and stop(runningEntry, now, context).
    tasks.startTimer = [](const QString&) {};
    tasks.stopTimer = [] {};
    return tasks;
}

} // namespace tavolin

namespace tavolin {

void startSyncMonitor() { }

} // namespace tavolin
