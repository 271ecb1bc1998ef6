// The home screen over the realistic store read from disk (10,000 documents of 10 lines, 20,000
// payments and 20,000 expenses). Targets: the figures of every block from the rows the registers and
// the lists keep under 50 ms; the screen's first paint on a store just opened under 150 ms; the
// window's longest freeze from the screen's creation to its figures under 50 ms. The first read of
// the whole store is measured too (no target: a worker reads it while the window goes on).
#include "Accounting/Registers/RegisterReader.h"
#include "Dashboard/DashboardReader.h"
#include "Dashboard/views/DashboardView.h"
#include "Foundation/UserDefaults.h"
#include "FreezeMeter.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
// Mid-year in the store's last year: every block has pieces to show.
const Instant now = Instant::fromDateTime(QDateTime(QDate(2026, 6, 30), QTime(10, 0), paris.timeZone));

std::unique_ptr<StoreContext> openRealisticStore()
{
    auto context = StoreContext::open(bench::realisticStorePath());
    bench::require(context, "the realistic store could not be opened");
    return std::move(*context);
}

} // namespace

// Every figure of the screen gathered afresh (hero, key figures, thresholds, recent documents,
// numbers given twice) from the receipts, expenses and documents already read, as after a change:
// the kept rows copied on this thread, the figures worked out on a worker, waited for.
static void DashboardFigures(benchmark::State& state)
{
    std::unique_ptr<StoreContext> context = openRealisticStore();
    RegisterReader::of(*context).receipts();
    RegisterReader::of(*context).expenses();
    ListedDocumentReader::of(*context).read(paris);
    for (auto _ : state) {
        DashboardReader reader(*context);
        reader.request(now, paris);
        reader.wait();
        const DashboardSnapshot& snapshot = *reader.snapshot();
        benchmark::DoNotOptimize(snapshot.hero.grossCents);
        bench::require(
            snapshot.inputs.allEntries.size() == bench::RealisticSize::payments, "the receipts are missing");
    }
}
TAVOLIN_BENCHMARK(DashboardFigures)->Unit(benchmark::kMillisecond);

// The home screen from a store just opened: made, shown and painted once, as at start-up. Its
// figures come on the next turn of the event loop (below).
static void DashboardFirstPaint(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    MemoryDefaults defaults;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openRealisticStore();
        auto navigation = std::make_unique<AppNavigation>(QStringList{}, defaults);
        state.ResumeTiming();
        auto view = std::make_unique<DashboardView>(*context, *navigation);
        view->resize(1180, 900);
        view->show();
        bench::paintOnScreen(*view);
        bench::require(!view->loaded(), "the store was read before the first paint");
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(DashboardFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

// From a store just opened to every figure on screen, waited for: the receipts with their VAT shares,
// the expenses and the documents read from the disk for the first time (by a worker).
static void DashboardFiguresFromDisk(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    MemoryDefaults defaults;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openRealisticStore();
        auto navigation = std::make_unique<AppNavigation>(QStringList{}, defaults);
        state.ResumeTiming();
        auto view = std::make_unique<DashboardView>(*context, *navigation);
        view->resize(1180, 900);
        view->show();
        view->reload();
        bench::paintOnScreen(*view);
        bench::require(!view->kpiCards().isEmpty(), "the figures are missing");
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(DashboardFiguresFromDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's longest freeze from the screen's creation on a store just opened to every figure on
// screen, as a user opening the program sees it. Target: under 50 ms (a frame, ideally). The CPU
// column is the main thread's work over the whole wait.
static void DashboardFreezeFromDisk(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    MemoryDefaults defaults;
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openRealisticStore();
        auto navigation = std::make_unique<AppNavigation>(QStringList{}, defaults);
        state.ResumeTiming();
        bench::FreezeMeter meter;
        auto view = std::make_unique<DashboardView>(*context, *navigation);
        view->resize(1180, 900);
        view->show();
        bench::require(bench::runUntil([&] { return view->settled(); }), "the figures never came");
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
}
TAVOLIN_BENCHMARK(DashboardFreezeFromDisk)->Unit(benchmark::kMillisecond)->Iterations(3);

// One picture of the whole window's worth of the screen with its figures, for comparison with the
// freeze above: past the reading, what the window waits for is its own painting (the cards' shadows
// mostly).
static void DashboardRepaint(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    MemoryDefaults defaults;
    std::unique_ptr<StoreContext> context = openRealisticStore();
    AppNavigation navigation(QStringList{}, defaults);
    DashboardView view(*context, navigation);
    view.resize(1180, 900);
    view.show();
    bench::require(bench::runUntil([&] { return view.settled(); }), "the figures never came");
    for (auto _ : state)
        benchmark::DoNotOptimize(view.grab());
}
TAVOLIN_BENCHMARK(DashboardRepaint)->Unit(benchmark::kMillisecond);

// A payment recorded on an open invoice while the home screen of a store just opened shows its
// figures: the window's longest freeze from the save until the figures include the payment (target:
// under 50 ms) and the time until then. The CPU column is the window thread's work over both.
static void DashboardPaymentRecorded(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    MemoryDefaults defaults;
    bench::FollowedChange worst;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString home = bench::copyOfRealisticDataHome(folder.path());
        auto opened = StoreContext::open(home + QStringLiteral("/Tavolin/Zurevi.store"));
        bench::require(opened, "the copy of the realistic store could not be opened");
        std::unique_ptr<StoreContext> context = std::move(*opened);
        auto navigation = std::make_unique<AppNavigation>(QStringList{}, defaults);
        auto view = std::make_unique<DashboardView>(*context, *navigation);
        view->resize(1180, 900);
        view->show();
        bench::require(bench::runUntil([&] { return view->settled(); }), "the figures never came");
        const qsizetype before = view->reader().snapshot()->inputs.allEntries.size();
        Document& invoice = bench::invoiceToPay(*context);
        state.ResumeTiming();
        const bench::FollowedChange followed = bench::recordPaymentWhileShown(*context, invoice, [&] {
            const auto snapshot = view->reader().snapshot();
            return view->settled() && snapshot->inputs.allEntries.size() == before + 1;
        });
        bench::require(followed.shown, "the payment never showed");
        worst.keepWorst(followed);
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    worst.report(state.counters);
}
TAVOLIN_BENCHMARK(DashboardPaymentRecorded)->Unit(benchmark::kMillisecond)->Iterations(3);
