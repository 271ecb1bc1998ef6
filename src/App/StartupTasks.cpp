#include "App/StartupTasks.h"

#include "Accounting/Registers/Recurring.h"
#include "App/ReminderPlanning.h"
#include "App/ShellStore.h"
#include "Foundation/UserDefaults.h"
#include "Office/views/OfficeStartup.h"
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
    // Each step below does nothing until the part of the program that owns it fills it in here:
    // - importAttachmentFiles: store, importAttachmentFiles(context, appSupportFolder() / "Justificatifs");
    // - removeSyncDuplicates: store, SyncCleanup::run(context);
    // - cloudKitStarted, initialImportSettled: store, the sync status of the run and the sync monitor
    //   (the store is local: nothing to wait for);
    StartupTasks tasks = none();
    tasks.preloadPostalCodes = [] { PostalCodeDirectory::preload(); };
    if (StoreContext* context = store.storeContext()) {
        installReminderPlanning(tasks, makeDesktopReminderPlanning(*context, UserDefaults::standard()));
        // Each run saves all it made or nothing; a failed one is tried again at the next activation.
        tasks.runDueInvoices = [context](const QDateTime& now) {
            (void)Recurring::runDueInvoices(*context, Instant::fromDateTime(now));
        };
        tasks.runDueExpenses = [context](const QDateTime& now) {
            (void)Recurring::runDueExpenses(*context, Instant::fromDateTime(now));
        };
        installOfficeTasks(tasks, *context);
    }
    return tasks;
}

} // namespace tavolin

namespace tavolin {

void startSyncMonitor() { }

} // namespace tavolin
