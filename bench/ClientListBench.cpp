// The clients screen over the realistic store read from disk (5,000 clients): opening it (reading the
// clients, building the list, painting it) under 150 ms, and a search keystroke (filtering, the list
// updated and painted) under 30 ms.
#include "ClientsSearch.h"
#include "Parties/views/ClientsView.h"
#include "Parties/views/PartiesViewSupport.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"
#include "UI/WindowSearchField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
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

void paint(QWidget& widget)
{
    bench::paintOnScreen(widget);
}

} // namespace

// From a store just opened: the screen made, shown and painted once.
static void ClientsScreenOpen(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    for (auto _ : state) {
        std::unique_ptr<StoreContext> context = openRealisticStore();
        auto view = std::make_unique<ClientsView>(*context);
        view->resize(screenSize);
        view->show();
        // Until the list is in: the clients come from the file on a worker.
        bench::require(bench::runUntil([&] { return !view->reading(); }), "the clients never came");
        paint(*view);
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(ClientsScreenOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// One more letter typed in the search field, once the typing has paused: the list filtered and
// painted. The searches narrow and widen in turn ("d", "du", "dup", "du").
static void ClientsSearchKeystroke(benchmark::State& state)
{
    bench::clientsSearchKeystrokes(state, screenSize);
}
TAVOLIN_BENCHMARK(ClientsSearchKeystroke)->Unit(benchmark::kMillisecond);
