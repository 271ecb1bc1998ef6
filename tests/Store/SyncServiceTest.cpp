// The sync layer: the state of the run on this platform, the monitor's events and its record-count check.
#include "Store/SyncService.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "RawStore.h"
#include "Store/StoreContainer.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Checks what the sync layer reports on a machine without a cloud service, and how the monitor
// turns events and record counts into a result. The backend here answers with whatever its public
// fields hold: a test sets them, calls runCheck with a context and reads the outcome from check().
// The monitor asks the same object again at each run, so fields changed between two runs take
// effect. Events take another path, through handleEvent, and decide only whether the first import
// has settled.
class ScriptedBackend final : public SyncBackend {
public:
    std::optional<QString> reason;
    // By default the account is available, so a check goes on to the counts unless a test says
    // otherwise.
    std::expected<int, SyncFailure> status = int(AccountStatus::available);
    // An empty map is a successful answer from a cloud that holds nothing, unlike an error.
    std::expected<QMap<QString, qint64>, SyncFailure> counts = QMap<QString, qint64>{};

    std::optional<QString> unavailableReason() const override { return reason; }
    std::expected<int, SyncFailure> accountStatus() override { return status; }
    QString accountText(int status) const override { return QStringLiteral("account %1").arg(status); }
    std::expected<QMap<QString, qint64>, SyncFailure> cloudRecordCounts() override { return counts; }
};

// Without an end the event is still running. The start is fixed at 100, so the tests give ends
// after it, such as 150 and 200.
SyncEvent event(int type, std::optional<double> end, bool succeeded)
{
    SyncEvent made;
    made.type = type;
    made.start = Instant{100};
    made.end = end ? std::optional<Instant>(Instant{*end}) : std::nullopt;
    made.succeeded = succeeded;
    return made;
}

} // namespace

TEST(Sync, WithNoCloudServiceTheStoreIsLocalAndSaysSo)
{
    QTemporaryDir folder;
    StoreContainer::Options options;
    options.storePath = folder.filePath(QStringLiteral("Zurevi.store"));
    options.copiesFolder = folder.filePath(QStringLiteral("Sauvegardes"));
    options.now = QDateTime::currentDateTimeUtc();
    auto container = StoreContainer::open(options);
    ASSERT_TRUE(container);
    EXPECT_EQ((*container)->syncStatus().state, SyncStatus::unavailable);
    EXPECT_EQ((*container)->syncStatus().reason,
        u"aucun service de synchronisation n'est disponible sur cet ordinateur");
    options.syncEnabled = false;
    // Lets go of the first store before the same file is opened again. The arrow reaches the
    // pointer held inside, so this closes the container and not just the result around it.
    container->reset();
    container = StoreContainer::open(options);
    ASSERT_TRUE(container);
    EXPECT_EQ((*container)->syncStatus().state, SyncStatus::disabled);
    // An in-memory store has its own state, neither unavailable nor disabled.
    EXPECT_EQ(StoreContainer::inMemory()->syncStatus().state, SyncStatus::notStarted);

    LocalOnlySyncBackend localOnly;
    SyncMonitor monitor(localOnly);
    // No event has arrived yet, so the first import cannot count as settled.
    EXPECT_FALSE(monitor.initialImportSettled());
    auto context = StoreContext::inMemory();
    context->create<Client>(QStringLiteral("Durand"));
    monitor.runCheck(*context);
    ASSERT_TRUE(monitor.check());
    EXPECT_FALSE(monitor.check()->accountAvailable);
    // There is no account to sign in to here: the check says where the data are.
    EXPECT_EQ(
        monitor.check()->account, u"Pas de synchronisation ici : les données restent sur cet ordinateur.");
    EXPECT_FALSE(monitor.check()->cloud);
    EXPECT_TRUE(monitor.check()->rows().isEmpty());
    EXPECT_EQ(monitor.check()->cloudTotal(), 0);
    // The client is counted although it was not saved.
    EXPECT_EQ(monitor.check()->localTotal(), 1);
    EXPECT_FALSE(monitor.checking());
}

// The first read fixes the value for the whole process, so the test clears it before it starts and
// again at the end to leave nothing for other tests.
TEST(Sync, TheSettingAtLaunchIsReadOnceAndKeptForTheRun)
{
    MemoryDefaults defaults;
    forgetSyncEnabledAtLaunch();
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), false);
    EXPECT_FALSE(syncEnabledAtLaunch(defaults));
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), true);
    EXPECT_FALSE(syncEnabledAtLaunch(defaults)) << "a change takes effect at the next launch";
    // The plain setting follows the change at once; only the value read at launch holds on to the
    // old one.
    EXPECT_TRUE(syncEnabledSetting(defaults));
    forgetSyncEnabledAtLaunch();
    EXPECT_TRUE(syncEnabledAtLaunch(defaults));
    forgetSyncEnabledAtLaunch();
}

// A failed count must show up as an error, since a zero would look like an empty store.
TEST(Sync, ALocalCountThatCannotBeReadIsTheChecksErrorNeverAZero)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(path));
        context->create<Document>();
        ASSERT_TRUE(context->save());
    }
    tavolin::testing::executeRaw(path, "ALTER TABLE Document RENAME COLUMN title TO titre");
    auto context = std::move(*StoreContext::open(path));
    EXPECT_EQ(localRecordCounts(*context).error(), StoreError::readFailed);
    ScriptedBackend backend;
    SyncMonitor monitor(backend);
    monitor.runCheck(*context);
    ASSERT_TRUE(monitor.check());
    EXPECT_EQ(monitor.check()->error, u"La lecture des données a échoué.");
    // The backend would have answered with an empty map, so a missing cloud result shows that the
    // local failure left no comparison behind.
    EXPECT_FALSE(monitor.check()->cloud);
    EXPECT_TRUE(monitor.check()->rows().isEmpty());
    // This monitor is shared by the whole process, so the line holds only as long as nothing
    // started it earlier in the same run.
    EXPECT_FALSE(SyncMonitor::shared().started());
    SyncMonitor::shared().start();
    // A second start leaves it started, as the next line checks.
    SyncMonitor::shared().start();
    EXPECT_TRUE(SyncMonitor::shared().started());
}

TEST(Sync, TheFirstImportSettlesOnAFinishedImportOrANotSucceededSetUp)
{
    ScriptedBackend backend;
    struct Case {
        const char* what;
        QList<SyncEvent> events;
        bool settled;
    };
    // A finished import settles the matter whatever its outcome. A set-up settles it as long as it
    // has not succeeded, even while running; once it has, an import must end first.
    const QList<Case> cases = {
        {"no event", {}, false},
        {"an import that ended, even badly", {event(SyncEvent::import, 200, false)}, true},
        {"a set-up still running", {event(SyncEvent::setup, std::nullopt, false)}, true},
        {"a set-up that succeeded, no import yet", {event(SyncEvent::setup, 150, true)}, false},
        {"a running import after a good set-up",
            {event(SyncEvent::setup, 150, true), event(SyncEvent::import, std::nullopt, false)}, false},
        {"an unknown event type", {event(7, 200, true)}, false},
    };
    for (const Case& test : cases) {
        // A new monitor for each case, because events add up within one.
        SyncMonitor monitor(backend);
        for (const SyncEvent& each : test.events)
            monitor.handleEvent(each);
        EXPECT_EQ(monitor.initialImportSettled(), test.settled) << test.what;
    }
}

TEST(Sync, TheCheckComparesCountsAndWordsFailures)
{
    ScriptedBackend backend;
    SyncMonitor monitor(backend);
    auto context = StoreContext::inMemory();
    for (int index = 0; index < 10; ++index)
        context->create<Document>();
    for (int index = 0; index < 5; ++index)
        context->create<Client>();
    // Against 10 documents and 5 clients here, the cloud has 2 documents more and 2 clients fewer.
    // Only the surplus in the cloud gives a row. The unknown name is ignored, so the total is 12 +
    // 3 = 15.
    backend.counts = QMap<QString, qint64>{{"CD_Document", 12}, {"CD_Client", 3}, {"CD_Other", 40}};
    monitor.runCheck(*context);
    ASSERT_TRUE(monitor.check());
    EXPECT_TRUE(monitor.check()->accountAvailable);
    EXPECT_EQ(monitor.check()->account, u"account 1");
    EXPECT_EQ(monitor.check()->rows(),
        (QList<SyncMonitor::Row>{{QStringLiteral("CD_Document"), QStringLiteral("Document"), 2}}));
    EXPECT_EQ(monitor.check()->cloudTotal(), 15);
    // Counts entries, not records: classes without a single record are listed too.
    EXPECT_EQ(monitor.check()->local.size(), 20);

    // The application's data deleted from the cloud: no failure, nothing there.
    backend.counts = std::unexpected(SyncFailure{true, 26, QStringLiteral("Zone not found"), {}, {}});
    monitor.runCheck(*context);
    // An empty map here, not a missing one: the cloud was reached and holds nothing.
    EXPECT_EQ(monitor.check()->cloud, (QMap<QString, qint64>{}));
    EXPECT_FALSE(monitor.check()->error);

    // A partial failure reads as its first item's error.
    const SyncFailure quota{true, 25, QStringLiteral("Quota"), {}, {}};
    backend.counts = std::unexpected(SyncFailure{true, 2, QStringLiteral("Partial"), {}, {quota}});
    monitor.runCheck(*context);
    // The text and code come from the inner item, 25, and not from the outer partial failure, 2.
    EXPECT_EQ(monitor.check()->error, u"Quota (25)");
    EXPECT_FALSE(monitor.check()->cloud);

    // The counts still fail from the step before, yet the error shown is the one from the account
    // status.
    backend.status = std::unexpected(
        SyncFailure{false, 13, QStringLiteral("Délai dépassé"), QStringLiteral("NSURLErrorDomain"), {}});
    monitor.runCheck(*context);
    // This failure has its first field false, and its domain is then written before the code.
    EXPECT_EQ(monitor.check()->error, u"Délai dépassé (NSURLErrorDomain 13)");
    // A status that could not be read does not count as a missing account.
    EXPECT_TRUE(monitor.check()->accountAvailable);
    EXPECT_EQ(syncErrorText(SyncFailure{true, 99, QStringLiteral("Étrange"), {}, {}}), u"Étrange (99)");
}

TEST(Sync, UnderTestsTheContainerLivesInMemoryAndTouchesNoFile)
{
    auto container = StoreContainer::make(true);
    ASSERT_TRUE(container);
    EXPECT_EQ((*container)->path(), u":memory:");
    EXPECT_EQ((*container)->syncStatus().state, SyncStatus::notStarted);
    // Takes the context out of the container, and it must still accept records and save them.
    auto context = (*container)->releaseContext();
    ASSERT_TRUE(context);
    context->create<Client>(QStringLiteral("Martin"));
    EXPECT_TRUE(context->save());
}
