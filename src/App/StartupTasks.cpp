#include "App/StartupTasks.h"

#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Registers/Recurring.h"
#include "App/OfficeStartup.h"
#include "App/ReminderPlanning.h"
#include "App/ShellStore.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Parties/PostalCodeDirectory.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "Store/SyncCleanup.h"
#include "Store/SyncService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {
// What a step tells the shell of its save: nothing, or the reason it failed.
std::optional<QString> failure(const std::expected<int, StoreError>& done)
{
    if (done) return std::nullopt;
    return message(done.error());
}

// After a restore its list names every record it inserted, for as long as one may meet a twin from another
// device: whether one has is asked of the store file on a worker, rather than reading every record of a
// large store into the context on this thread at each start and each return to the window.
void cleanDuplicates(StoreContext& context, UserDefaults& defaults, StartupTasks::Done done)
{
    const RestoredRows restored = SyncCleanup::restoredRows(context, defaults);
    // The file tells what the context holds only while the context has nothing unsaved.
    if (restored.isEmpty() || context.hasChanges() || context.path() == u":memory:") {
        done(failure(SyncCleanup::run(context, defaults)));
        return;
    }
    auto* watcher = new QFutureWatcher<bool>(&context);
    // A save, a reload or another list while the worker reads: its answer may be out of date.
    auto moved = std::make_shared<bool>(false);
    const auto outdated = [moved](const QStringList&) { *moved = true; };
    QObject::connect(&context, &StoreContext::saved, watcher, outdated);
    QObject::connect(&context, &StoreContext::rolledBack, watcher, outdated);
    QObject::connect(&context, &StoreContext::reloaded, watcher, outdated);
    QObject::connect(watcher, &QFutureWatcher<bool>::finished, watcher,
        [watcher, moved, restored, &context, &defaults, done = std::move(done)] {
            watcher->deleteLater();
            const bool known = !watcher->result() && !*moved && !context.hasChanges()
                && SyncCleanup::restoredRows(context, defaults) == restored;
            done(failure(known ? SyncCleanup::runWithoutRestoredTwins(context, defaults)
                               : SyncCleanup::run(context, defaults)));
        });
    watcher->setFuture(runOnWorker(
        [path = context.path(), restored] { return SyncCleanup::restoredTwinsStored(path, restored); }));
}
} // namespace

StartupTasks StartupTasks::none()
{
    StartupTasks tasks;
    tasks.seedDefaultLinks = [] {};
    tasks.nameBankAccount = [] {};
    tasks.importAttachmentFiles = [] { return std::optional<QString>(); };
    tasks.settleCreditedInvoices = [] { return std::optional<QString>(); };
    tasks.removeSyncDuplicates = [](const Done& done) { done(std::nullopt); };
    tasks.cloudKitStarted = [] { return false; };
    tasks.initialImportSettled = [] { return true; };
    tasks.runDueInvoices = [](const QDateTime&) {};
    tasks.runDueExpenses = [](const QDateTime&) {};
    tasks.rescheduleReminders = [] {};
    tasks.holdReminders = [](bool) {};
    tasks.preloadPostalCodes = [] {};
    tasks.reindexSearch = [] {};
    tasks.startTimer = [](const QString&) {};
    tasks.stopTimer = [] {};
    return tasks;
}

StartupTasks StartupTasks::standard(ShellStore& store, UserDefaults& defaults)
{
    StartupTasks tasks = none();
    tasks.preloadPostalCodes = [] { PostalCodeDirectory::preload(); };
    tasks.cloudKitStarted = [&store] { return store.syncStarted(); };
    tasks.initialImportSettled = [] { return syncMonitor().initialImportSettled(); };
    StoreContext* context = store.storeContext();
    if (!context) return tasks;
    tasks.removeSyncDuplicates
        = [context, &defaults](Done done) { cleanDuplicates(*context, defaults, std::move(done)); };
    tasks.settleCreditedInvoices = [context] { return failure(tavolin::settleCreditedInvoices(*context)); };
    tasks.nameBankAccount
        = [context, &defaults] { BankStatementImport::nameNewStoresAccount(defaults, *context); };
    // Receipt files of older releases lie in "Justificatifs" beside the store file; a store held in
    // memory has no folder, and without the folder there is nothing to read.
    const QString storePath = context->path();
    if (storePath != u":memory:") {
        const QString folder = QFileInfo(storePath).dir().filePath(QStringLiteral("Justificatifs"));
        tasks.importAttachmentFiles = [context, folder] {
            if (!QFileInfo(folder).isDir()) return std::optional<QString>();
            return failure(AttachmentFiles::importAttachmentFiles(*context, folder));
        };
    }
    installReminderPlanning(tasks, makeDesktopReminderPlanning(*context, defaults));
    // Each run saves all it made or nothing; a failed one is tried again at the next activation.
    tasks.runDueInvoices = [context](const QDateTime& now) {
        (void)Recurring::runDueInvoices(*context, Instant::fromDateTime(now));
    };
    tasks.runDueExpenses = [context](const QDateTime& now) {
        (void)Recurring::runDueExpenses(*context, Instant::fromDateTime(now));
    };
    installOfficeTasks(tasks, *context);
    return tasks;
}

} // namespace tavolin

namespace tavolin {

namespace {
QPointer<SyncMonitor>& runMonitor()
{
    static QPointer<SyncMonitor> monitor;
    return monitor;
}
} // namespace

void startSyncMonitor()
{
    if (runMonitor()) return;
    // This platform has no cloud service: the monitor receives no event and says so.
    static LocalOnlySyncBackend backend;
    runMonitor() = new SyncMonitor(backend, QCoreApplication::instance());
}

SyncMonitor& syncMonitor()
{
    startSyncMonitor();
    return *runMonitor();
}

} // namespace tavolin
