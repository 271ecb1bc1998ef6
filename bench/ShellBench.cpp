// The whole program over the realistic store on disk. Targets: the first painted window of the program,
// measured as a process, under 0.5 s, and under 0.3 s whatever the desktop's settings portal does; the
// start-up upkeep never freezing the window; a return to the window under 16 ms of main-thread work, also
// with the reminders on and a recurring expense due; a section switch under 50 ms.
#include "App/ReminderPlanning.h"
#include "App/RootView.h"
#include "App/StartupMaintenance.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Documents/Messaging/ReminderScheduler.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "FreezeMeter.h"
#include "Model/RecurringExpense.h"
#include "ProgramProcess.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Store/RestoredRows.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"
#include "Store/SyncCleanup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <ctime>

using namespace tavolin;
using bench::firstPaintSeconds;
using bench::ProgramHome;

namespace {

class NoAuthenticator final : public Authenticator {
public:
    void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) override
    {
        wipe(password);
        done({});
    }
};

// With `planReminders`, the program's standard tasks and its reminder planning, made here.
std::unique_ptr<TavolinApp> startApplication(MemoryDefaults& defaults, const QString& storePath,
    AppSection section = AppSection::dashboard, bool planReminders = false)
{
    defaults.setValue(QStringLiteral("introSeen"), true);
    defaults.setValue(QStringLiteral("onboardingDone"), true);
    TavolinApp::Services services;
    auto context = StoreContext::open(storePath);
    bench::require(context, "the store could not be opened");
    services.store = std::make_unique<StoreShellStore>(std::move(*context));
    if (planReminders) {
        services.tasks = std::make_unique<StartupTasks>(StartupTasks::standard(*services.store, defaults));
        auto planning = makeDesktopReminderPlanning(*services.store->storeContext(), defaults);
        installReminderPlanning(*services.tasks, planning);
    }
    services.lock = std::make_unique<AppLock>(defaults, std::make_unique<NoAuthenticator>());
    services.updates = std::unique_ptr<UpdateBackend>();
    services.searchIndex = std::make_unique<FileSearchIndex>(
        QFileInfo(storePath).absolutePath() + QStringLiteral("/Index/recherche.json"));
    auto app = std::make_unique<TavolinApp>(
        *LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app->navigation()->setSection(section);
    app->showMainWindow();
    return app;
}

// Runs the event loop until the start-up upkeep (and anything it handed to other threads) is over,
// waiting in it rather than spinning, so that the main thread's CPU time is its work alone.
void settle(TavolinApp& app)
{
    QEventLoop loop;
    QElapsedTimer clock;
    clock.start();
    QTimer check;
    check.setInterval(20);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if ((!app.upkeepRunning() && clock.elapsed() >= 50) || clock.elapsed() > 60000) loop.quit();
    });
    check.start();
    loop.exec();
}

} // namespace

// The program started as a process on a copy of the store, until its window is painted; a first run
// (not measured) makes the day's copy of the store, as the first start of each day does.
static void ProgramFirstPaint(benchmark::State& state)
{
    ProgramHome home;
    firstPaintSeconds(home);
    for (auto _ : state)
        state.SetIterationTime(firstPaintSeconds(home));
}
TAVOLIN_BENCHMARK(ProgramFirstPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The same on a session bus where the desktop's settings portal is absent, answers after 2 s, answers
// nonsense or never answers: the first paint waits for none of them (target: 300 ms from the start).
static void ProgramFirstPaintWithAPortal(benchmark::State& state)
{
    bench::measureFirstPaintsWithAPortal(state);
}
TAVOLIN_BENCHMARK(ProgramFirstPaintWithAPortal)
    ->DenseRange(int(bench::PortalAtStart::absent), int(bench::PortalAtStart::silent))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// Inside the program: start-up to the end of the upkeep; the counter is the longest time the window
// could not answer (the target: within a frame or two).
static void startupUpkeep(benchmark::State& state, AppSection section, bool afterRestore = false)
{
    ProgramHome home;
    const QString store = home.folder.filePath(QStringLiteral("data/Tavolin/Zurevi.store"));
    // A restore lists every record it inserted, kept for the twins another device may bring.
    if (afterRestore) {
        auto context = StoreContext::open(store);
        bench::require(context, "the copy of the store could not be opened");
        QList<PersistentIdentifier> restored;
        for (int kind = 0; kind < entityKindCount; ++kind) {
            for (const Entity* entity : (*context)->fetchAll(EntityKind(kind)).value_or(QList<Entity*>()))
                restored.append(entity->persistentID());
        }
        bench::require((*context)->setRestoredRows(RestoredRows::of(restored)),
            "the restored records could not be noted");
    }
    double longest = 0;
    for (auto _ : state) {
        MemoryDefaults defaults;
        std::unique_ptr<TavolinApp> app = startApplication(defaults, store, section);
        bench::FreezeMeter meter;
        settle(*app);
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
}

// The program as it starts, on its home screen (whose own reading of the store comes in as well).
static void StartupUpkeep(benchmark::State& state)
{
    startupUpkeep(state, AppSection::dashboard);
}
TAVOLIN_BENCHMARK(StartupUpkeep)->Unit(benchmark::kMillisecond)->Iterations(3);

// The upkeep alone: the window starts on a screen that reads nothing of the store.
static void StartupUpkeepOnAQuietScreen(benchmark::State& state)
{
    startupUpkeep(state, AppSection::about);
}
TAVOLIN_BENCHMARK(StartupUpkeepOnAQuietScreen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same after a restore of every record.
static void StartupUpkeepOnAQuietScreenAfterARestore(benchmark::State& state)
{
    startupUpkeep(state, AppSection::about, true);
}
TAVOLIN_BENCHMARK(StartupUpkeepOnAQuietScreenAfterARestore)->Unit(benchmark::kMillisecond)->Iterations(3);

namespace {
double cpuMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Runs the event loop until the window is at rest after the start-up: no worker busy (the home screen's
// figures come from one) and nothing painted for a while (their animations are over). Otherwise what
// the start-up still has going would be counted as the work of the first returns to the window.
void waitForRest(TavolinApp& app)
{
    struct PaintWatch final : QObject {
        QElapsedTimer sincePaint;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint)
                sincePaint.restart();
            return QObject::eventFilter(watched, event);
        }
    } watch;
    watch.sincePaint.start();
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    bench::runUntil([&] {
        return (!app.upkeepRunning() && workerPool()->activeThreadCount() == 0
                   && watch.sincePaint.elapsed() >= 500)
            || clock.elapsed() > 30000;
    });
    qApp->removeEventFilter(&watch);
}
} // namespace

// A return to the window, nothing having changed, after the start-up is over: the main thread's work is
// the CPU time column (the wait for a worker costs it nothing); what the workers spent is the counter.
static void Activation(benchmark::State& state)
{
    ProgramHome home;
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app
        = startApplication(defaults, home.folder.filePath(QStringLiteral("data/Tavolin/Zurevi.store")));
    settle(*app);
    waitForRest(*app);
    double workers = 0;
    for (auto _ : state) {
        const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID), thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        app->maintenance()->refreshOnActivation(true);
        settle(*app);
        workers += (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) - (cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread);
    }
    state.counters["workerCpuMs"]
        = benchmark::Counter(std::max(0.0, workers), benchmark::Counter::kAvgIterations);
}
TAVOLIN_BENCHMARK(Activation)->Unit(benchmark::kMillisecond);

// The same return with the reminders on and a monthly expense due today, as at the first return of a
// day: the reminders are planned again, the expense is made and saved, the screens see the save.
static void ActivationWithRemindersAndADueExpense(benchmark::State& state)
{
    ProgramHome home;
    MemoryDefaults defaults;
    defaults.setValue(SettingKeys::reminders.key, true);
    const QString path = home.folder.filePath(QStringLiteral("data/Tavolin/Zurevi.store"));
    std::unique_ptr<TavolinApp> app = startApplication(defaults, path, AppSection::dashboard, true);
    settle(*app);
    StoreContext& context = *app->store()->storeContext();
    // The series of the store's last expense, as the expenses screen makes it.
    QUuid lastExpense;
    {
        StoreReader reader(path);
        StoredRows rows(reader, "SELECT id FROM \"Expense\" ORDER BY pk DESC LIMIT 1");
        bench::require(rows.next(), "the store holds no expense");
        lastExpense = rows.uuid(0);
    }
    auto* series = context.create<RecurringExpense>(1, Instant::now());
    series->setLabel(QStringLiteral("Hébergement"));
    series->setAmountCents(4999);
    series->setExpenseIDs({lastExpense});
    double workers = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Instant today = Calendar::current().startOfDay(QDate::currentDate());
        series->setNextDate(today);
        bench::require(context.save(), "the series could not be saved");
        waitForRest(*app);
        state.ResumeTiming();
        const double process = cpuMs(CLOCK_PROCESS_CPUTIME_ID), thread = cpuMs(CLOCK_THREAD_CPUTIME_ID);
        app->maintenance()->refreshOnActivation(true);
        settle(*app);
        workers += (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process) - (cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread);
        bench::require(today < series->nextDate(), "the due expense was not made");
    }
    state.counters["workerCpuMs"]
        = benchmark::Counter(std::max(0.0, workers), benchmark::Counter::kAvgIterations);
}
TAVOLIN_BENCHMARK(ActivationWithRemindersAndADueExpense)->Unit(benchmark::kMillisecond)->Iterations(8);

namespace {
void switchSections(benchmark::State& state, const QList<AppSection>& sections)
{
    ProgramHome home;
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app
        = startApplication(defaults, home.folder.filePath(QStringLiteral("data/Tavolin/Zurevi.store")));
    app->window()->rootView()->animateSections = false;
    settle(*app);
    // Each section opened once before: what is measured is a later switch.
    for (AppSection section : sections) {
        app->navigation()->setSection(section);
        QApplication::processEvents();
    }
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % int(sections.size());
        app->navigation()->setSection(sections[next]);
        bench::paintOnScreen(*app->window());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
} // namespace

// Between the invoices and the quotes, the heaviest lists.
static void SwitchInvoicesAndQuotes(benchmark::State& state)
{
    switchSections(state, {AppSection::invoices, AppSection::quotes});
}
TAVOLIN_BENCHMARK(SwitchInvoicesAndQuotes)->Unit(benchmark::kMillisecond);

// Through every section of the sidebar in turn (the average switch).
static void SwitchThroughEverySection(benchmark::State& state)
{
    switchSections(state, allCases<AppSection>());
}
TAVOLIN_BENCHMARK(SwitchThroughEverySection)->Unit(benchmark::kMillisecond);
