// What a user feels of the program as the business grows: every figure below over the realistic store
// read from disk, at the scale chosen by TAVOLIN_BENCH_SCALE (1, 2, 4 or 8 times a real business's size;
// each scale writes its own store once, which takes minutes at 4). Run on two cores, as on a modest
// machine:
//   TAVOLIN_BENCH_SCALE=1 taskset -c 0,1 build-bench/bench/GrowthBench
//   TAVOLIN_BENCH_SCALE=4 taskset -c 0,1 build-bench/bench/GrowthBench
// Targets at 4 times (20,000 clients, 40,000 documents, 80,000 payments and expenses): the clients
// screen opens under 150 ms, a search keystroke under 30 ms, the invoices section first opens under
// 300 ms, the window is painted under 0.4 s and settled (every home figure in) under 0.8 s, a later
// start paints under 0.3 s whatever the desktop's settings portal does, and nothing
// freezes the window over 50 ms (`longestFreezeMs`). The clients screen's first opening in a process
// (`firstMs`) is only that when this benchmark runs first, as it does without a filter.
#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/views/BankView.h"
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "Accounting/Pieces/StoredPieces.h"
#include "BenchApplication.h"
#include "ClientsSearch.h"
#include "Dashboard/views/DashboardView.h"
#include "Data/views/BackupSheets.h"
#include "Documents/views/DocumentsView.h"
#include "Foundation/WorkerPool.h"
#include "FreezeMeter.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/PartiesViewSupport.h"
#include "ProgramProcess.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QThreadPool>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

constexpr QSize screenSize{980, 760};

std::unique_ptr<StoreContext> openRealisticStore()
{
    auto context = StoreContext::open(bench::realisticStorePath());
    bench::require(context, "the realistic store could not be opened");
    return std::move(*context);
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

bool workersIdle()
{
    return workerPool()->activeThreadCount() == 0;
}

void scaleCounter(benchmark::State& state)
{
    state.counters["scale"] = bench::realisticScale();
}

} // namespace

// The clients screen over a store just opened: made, shown and painted. `firstMs` is the first
// opening in the process (nothing warmed yet), `warmMs` the later ones.
static void GrowthClientsScreenOpen(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    double first = -1, warm = 0;
    int warmCount = 0;
    for (auto _ : state) {
        std::unique_ptr<StoreContext> context = openRealisticStore();
        QElapsedTimer clock;
        clock.start();
        auto view = std::make_unique<ClientsView>(*context);
        view->resize(screenSize);
        view->show();
        // Until the list is in: the clients come from the file on a worker.
        bench::require(bench::runUntil([&] { return !view->reading(); }), "the clients never came");
        bench::paintOnScreen(*view);
        const double ms = msSince(clock);
        if (first < 0)
            first = ms;
        else
            warm += ms, ++warmCount;
        state.SetIterationTime(ms / 1e3);
        bench::closeScreen(view, context);
    }
    state.counters["firstMs"] = first;
    state.counters["warmMs"] = warmCount ? warm / warmCount : 0;
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthClientsScreenOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

// One more letter typed in the clients' search field or one erased, its pause left out: the list
// filtered and painted.
static void GrowthClientsSearchKeystroke(benchmark::State& state)
{
    bench::clientsSearchKeystrokes(state, screenSize);
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthClientsSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(20);

// The home screen's reading of the store file on its worker, alone: every piece its figures come
// from, the store read from the disk's cache.
static void GrowthHomePiecesRead(benchmark::State& state)
{
    const QString path = bench::realisticStorePath();
    for (auto _ : state) {
        std::optional<StoredPieces> pieces = StoredPieces::read(path, Calendar::current(), false);
        bench::require(pieces, "the store file could not be read");
        benchmark::DoNotOptimize(pieces);
    }
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthHomePiecesRead)->Unit(benchmark::kMillisecond)->Iterations(8);

// The window made over a copy of the store and shown on the home screen: painted (the time), then
// settled (`settledMs`: every figure of the home screen in), with the window's longest freeze from its
// first paint until then; and the start-up work over (`upkeepOverMs`: the start-up upkeep and the
// search index's first pass, and every worker).
static void GrowthWindowPaintedAndSettled(benchmark::State& state)
{
    registerApplicationFonts();
    double settled = 0, upkeepOver = 0, longest = 0;
    for (auto _ : state) {
        QTemporaryDir folder;
        bench::copyOfRealisticDataHome(folder.path());
        MemoryDefaults defaults;
        defaults.setValue(QStringLiteral("introSeen"), true);
        defaults.setValue(QStringLiteral("onboardingDone"), true);
        QElapsedTimer clock;
        clock.start();
        auto app = bench::startApplication(folder.filePath(QStringLiteral("Tavolin/Zurevi.store")), defaults);
        bench::paintOnScreen(*app->window());
        const double painted = msSince(clock);
        bench::FreezeMeter meter;
        const bool done = bench::runUntil([&] {
            auto* home = app->window()->findChild<DashboardView*>();
            return home && home->settled();
        });
        bench::require(done, "the home screen never settled");
        settled += msSince(clock);
        longest = std::max(longest, meter.longestMs());
        bench::require(bench::runUntil([&] { return !app->upkeepRunning() && workersIdle(); }),
            "the start-up work never ended");
        upkeepOver += msSince(clock);
        state.SetIterationTime(painted / 1e3);
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["settledMs"] = benchmark::Counter(settled, benchmark::Counter::kAvgIterations);
    state.counters["upkeepOverMs"] = benchmark::Counter(upkeepOver, benchmark::Counter::kAvgIterations);
    state.counters["longestFreezeMs"] = longest;
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthWindowPaintedAndSettled)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// The program started as a process until its window is painted: the day's first start (the time: the
// day's copy is due, the last run having closed the store cleanly) and a later start of the same day
// (`laterStartMs`). A first run, not measured, leaves the store closed cleanly and fills the caches.
static void GrowthProgramStart(benchmark::State& state)
{
    double later = 0;
    for (auto _ : state) {
        bench::ProgramHome home;
        bench::firstPaintSeconds(home);
        QDir(home.folder.filePath(QStringLiteral("data/Tavolin/Sauvegardes"))).removeRecursively();
        state.SetIterationTime(bench::firstPaintSeconds(home));
        later += bench::firstPaintSeconds(home) * 1e3;
    }
    state.counters["laterStartMs"] = benchmark::Counter(later, benchmark::Counter::kAvgIterations);
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthProgramStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// A later start of the day while the desktop's settings portal is absent, answers after 2 s, answers
// nonsense or never answers (`label`): the window paints without waiting for it.
static void GrowthProgramStartWithAPortal(benchmark::State& state)
{
    bench::measureFirstPaintsWithAPortal(state);
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthProgramStartWithAPortal)
    ->DenseRange(int(bench::PortalAtStart::absent), int(bench::PortalAtStart::silent))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

namespace {

// A section's first opening in a freshly started program, until `ready` holds and the screen is
// painted; the window's longest freeze meanwhile.
void sectionFirstOpen(benchmark::State& state, AppSection section, const std::function<bool(QWidget*)>& ready)
{
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<bench::RunningProgram>();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        bench::FreezeMeter meter;
        program->open(section);
        bench::require(bench::runUntil([&] { return ready(program->screen()); }),
            "the section never showed its content");
        bench::paintOnScreen(*program->app->window());
        state.SetIterationTime(msSince(clock) / 1e3);
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
    scaleCounter(state);
}

} // namespace

static void GrowthInvoicesFirstOpen(benchmark::State& state)
{
    // Until the rows are in: the documents are read by a worker.
    sectionFirstOpen(state, AppSection::invoices, [](QWidget* screen) {
        auto* view = qobject_cast<DocumentsView*>(screen);
        return view && !view->loading() && workersIdle();
    });
}
TAVOLIN_BENCHMARK(GrowthInvoicesFirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

static void GrowthDeclarationsFirstOpen(benchmark::State& state)
{
    sectionFirstOpen(state, AppSection::declarations, [](QWidget* screen) {
        auto* view = qobject_cast<DeclarationsView*>(screen);
        return view && view->showsFigures();
    });
}
TAVOLIN_BENCHMARK(GrowthDeclarationsFirstOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

namespace {

// A Latin-1 statement as banks give them: banner rows, the title row, then `count` lines from `first`.
QByteArray statement(int first, int count)
{
    QByteArray text = "Relev\xE9 de compte;;;\r\nDate;Libell\xE9;D\xE9"
                      "bit euros;Cr\xE9"
                      "dit euros\r\n";
    const QDate start(2023, 1, 1);
    for (int line = first; line < first + count; ++line) {
        const bool credit = line % 7 == 0;
        const QByteArray amount
            = QByteArray::number(1000 + line % 90000) + "," + QByteArray::number(10 + line % 90);
        text += start.addDays(line / 40).toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";"
            + (credit ? "VIR SEPA RECU /DE CLIENT " : "CB COMMERCE ") + QByteArray::number(line % 997)
            + " REF " + QByteArray::number(line) + ";" + (credit ? QByteArray() : "-" + amount) + ";"
            + (credit ? amount : QByteArray()) + "\r\n";
    }
    return text;
}

QString writtenStatement(const QString& folder, int first, int count)
{
    const QString path = QDir(folder).filePath(QStringLiteral("releve-%1.csv").arg(first));
    QFile file(path);
    bench::require(file.open(QIODevice::WriteOnly) && file.write(statement(first, count)) >= 0,
        "the statement could not be written");
    return path;
}

// Imports the statement at `path` through the bank screen; false when its result never showed.
bool importThroughScreen(BankView& view, const QString& path)
{
    const std::optional<QString> before = view.message();
    view.importStatement(path);
    return bench::runUntil([&] { return view.message() && view.message() != before && workersIdle(); });
}

} // namespace

// A statement of 5,000 lines per scale (half of them already imported) through the bank screen, on an
// account that holds 20,000 movements per scale: read, checked against the movements, saved, shown.
static void GrowthBankStatementImport(benchmark::State& state)
{
    const int stored = 20'000 * bench::realisticScale();
    const int fresh = 5'000 * bench::realisticScale();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<bench::RunningProgram>();
        program->open(AppSection::bank);
        auto* view = qobject_cast<BankView*>(program->screen());
        bench::require(
            view && importThroughScreen(*view, writtenStatement(program->folder.path(), 0, stored)),
            "the first statement was not imported");
        const QString next = writtenStatement(program->folder.path(), stored - fresh / 2, fresh);
        bench::runEventsFor(200);
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        bench::FreezeMeter meter;
        bench::require(importThroughScreen(*view, next), "the import never ended");
        bench::paintOnScreen(*program->app->window());
        state.SetIterationTime(msSince(clock) / 1e3);
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        program.reset();
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthBankStatementImport)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);

// A backup of the whole store through its sheet, from the save button until the file is handed to the
// export presenter.
static void GrowthBackup(benchmark::State& state)
{
    bench::RunningProgram program;
    double longest = 0;
    for (auto _ : state) {
        auto sheet = std::make_unique<BackupSaveSheet>(program.context(), program.app->window());
        sheet->show();
        bench::paintOnScreen(*sheet);
        bool over = false;
        QObject::connect(sheet.get(), &BackupSaveSheet::saved, [&] { over = true; });
        QObject::connect(sheet.get(), &BackupSaveSheet::failed, [&] { over = true; });
        QElapsedTimer clock;
        clock.start();
        bench::FreezeMeter meter;
        sheet->save();
        bench::require(bench::runUntil([&] { return over; }), "the backup never ended");
        state.SetIterationTime(msSince(clock) / 1e3);
        longest = std::max(longest, meter.longestMs());
        ExportCenter::shared().setPending(std::nullopt);
        sheet.reset();
        bench::runEventsFor(50);
    }
    state.counters["longestFreezeMs"] = longest;
    scaleCounter(state);
}
TAVOLIN_BENCHMARK(GrowthBackup)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
