// The cash forecast over the realistic store read from disk (10,000 documents, 20,000 payments and
// 20,000 expenses over four years, a micro-entrepreneur whose contributions are estimated), with a few
// recurring invoices and expenses. Target: the 12-month forecast of a screen already shown (the
// snapshot read again through the kept readers, then the months) under 20 ms. The first showing,
// which reads the store, is measured beside it.
#include "Dashboard/CashForecast.h"
#include "Dashboard/ForecastInput.h"
#include "Dashboard/views/ForecastView.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "FreezeMeter.h"
#include "Model/Document.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

// Mid-June of the store's last full year: open invoices, accepted quotes and receipts on both sides.
Instant now()
{
    return Instant::fromDateTime(QDateTime(QDate(2026, 6, 15), QTime(10, 0), paris.timeZone));
}

std::unique_ptr<StoreContext> openStore()
{
    auto opened = StoreContext::open(bench::realisticStorePath());
    bench::require(opened, "the realistic store could not be opened");
    StoreContext& context = **opened;
    // Kept in memory only: the store on disk is shared by every benchmark.
    for (int index = 0; index < 5; ++index) {
        auto* invoice = context.create<RecurringInvoice>(
            QStringLiteral("Maintenance %1").arg(index), 1 + index % 3, now());
        DocumentLine line;
        line.unitPriceCents = 45000 + index * 1000;
        line.vatRateBP = 2000;
        invoice->setLines({line});
    }
    for (int index = 0; index < 10; ++index) {
        auto* expense = context.create<RecurringExpense>(1, now().addingSeconds(index * 86400.0));
        expense->setSupplier(QStringLiteral("Fournisseur %1").arg(index));
        expense->setAmountCents(2000 + index * 500);
    }
    return std::move(*opened);
}

std::expected<QList<CashForecast::Month>, MoneyError> forecast(StoreContext& context)
{
    ForecastInput::Settings settings;
    settings.horizonMonths = 12;
    const auto input = ForecastInput::assemble(context, settings, now(), paris);
    bench::require(input && *input, "the forecast's input could not be read");
    return CashForecast::months(**input, paris);
}

void twelveMonthsOnAShownScreen(benchmark::State& state)
{
    bench::realisticStorePath();
    const std::unique_ptr<StoreContext> context = openStore();
    qsizetype items = 0;
    const QList<CashForecast::Month> months = forecast(*context).value();
    for (const CashForecast::Month& month : months)
        items += month.items.size();
    for (auto _ : state)
        benchmark::DoNotOptimize(forecast(*context));
    state.counters["items"] = double(items);
}
TAVOLIN_BENCHMARK(twelveMonthsOnAShownScreen)->Unit(benchmark::kMillisecond);

void twelveMonthsOnFirstShowing(benchmark::State& state)
{
    bench::realisticStorePath();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openStore();
        state.ResumeTiming();
        benchmark::DoNotOptimize(forecast(*context));
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(twelveMonthsOnFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window's longest freeze from the screen's creation on a store just opened to its months on
// screen. Target: under 50 ms (a frame, ideally).
void screenFreezeOnFirstShowing(benchmark::State& state)
{
    bench::realisticStorePath();
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openStore();
        MemoryDefaults defaults;
        state.ResumeTiming();
        bench::FreezeMeter meter;
        auto view = std::make_unique<ForecastView>(*context, defaults);
        view->setNow(now());
        view->setHorizon(12);
        view->resize(1100, 900);
        view->show();
        bench::require(bench::runUntil([&] { return view->settled(); }) && !view->months().isEmpty(),
            "the months never came");
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
}
TAVOLIN_BENCHMARK(screenFreezeOnFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(3);

// A payment recorded on an open invoice while the forecast of a store just opened is shown: the
// window's longest freeze from the save until the months include the payment (target: under 50 ms) and
// the time until then. The CPU column is the window thread's work over both.
void paymentRecordedWhileShown(benchmark::State& state)
{
    bench::realisticStorePath();
    bench::FollowedChange worst;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir folder;
        const QString home = bench::copyOfRealisticDataHome(folder.path());
        auto opened = StoreContext::open(home + QStringLiteral("/Tavolin/Zurevi.store"));
        bench::require(opened, "the copy of the realistic store could not be opened");
        std::unique_ptr<StoreContext> context = std::move(*opened);
        MemoryDefaults defaults;
        auto view = std::make_unique<ForecastView>(*context, defaults);
        view->setNow(now());
        view->setHorizon(12);
        view->resize(1100, 900);
        view->show();
        bench::require(bench::runUntil([&] { return view->settled(); }) && !view->months().isEmpty(),
            "the months never came");
        const QList<CashForecast::Month> before = view->months();
        Document& invoice = bench::invoiceToPay(*context);
        state.ResumeTiming();
        const bench::FollowedChange followed = bench::recordPaymentWhileShown(
            *context, invoice, [&] { return view->settled() && view->months() != before; });
        bench::require(followed.shown, "the payment never showed");
        worst.keepWorst(followed);
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    worst.report(state.counters);
}
TAVOLIN_BENCHMARK(paymentRecordedWhileShown)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
