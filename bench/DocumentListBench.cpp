// The invoices list over the realistic store read from disk (10,000 documents of 10 lines with their
// frozen parties, 20,000 payments). Targets: the first opening of the invoices screen from a store just
// opened under 300 ms; a redraw of the list under 20 ms.
#include "Documents/Lists/DocumentList.h"
#include "Documents/views/DocumentsView.h"
#include "FreezeMeter.h"
#include "Model/Document.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

std::unique_ptr<StoreContext> openRealisticStore()
{
    auto context = StoreContext::open(bench::realisticStorePath());
    bench::require(context, "the realistic store could not be opened");
    return std::move(*context);
}

// A redraw after the filters changed or after one document was edited: the reader reads again what
// changed, and the lists are recomputed.
void redraw(benchmark::State& state, DocumentList::Filter filter, bool editsOneDocument)
{
    const Calendar calendar = Calendar::inZone("Europe/Paris");
    std::unique_ptr<StoreContext> context = openRealisticStore();
    ListedDocumentReader reader(*context);
    reader.read(calendar);
    Document* edited = context->fetch<Document>().first();
    int edits = 0;
    for (auto _ : state) {
        if (editsOneDocument) edited->setTitle(QStringLiteral("Prestation modifiée %1").arg(++edits));
        const ListedDocuments visible = DocumentList::visibleDocuments(
            DocumentList::documentsOfKind(reader.read(calendar), DocumentKind::invoice));
        benchmark::DoNotOptimize(DocumentList::filteredDocuments(visible, filter, {}));
        benchmark::DoNotOptimize(DocumentList::summaryHeader(visible, DocumentKind::invoice));
    }
}

} // namespace

static void InvoiceListRedraw(benchmark::State& state)
{
    redraw(state, {}, false);
}
TAVOLIN_BENCHMARK(InvoiceListRedraw)->Unit(benchmark::kMillisecond);

static void InvoiceListRedrawSearchYearStatus(benchmark::State& state)
{
    redraw(state, {DocumentStatus::paid, 2025, std::nullopt, QStringLiteral("atelier")}, false);
}
TAVOLIN_BENCHMARK(InvoiceListRedrawSearchYearStatus)->Unit(benchmark::kMillisecond);

static void InvoiceListRedrawAfterOneDocumentEdited(benchmark::State& state)
{
    redraw(state, {}, true);
}
TAVOLIN_BENCHMARK(InvoiceListRedrawAfterOneDocumentEdited)->Unit(benchmark::kMillisecond);

// The list's reading alone, from a store just opened: what every document of the list needs.
static void InvoiceListFirstRead(benchmark::State& state)
{
    const Calendar calendar = Calendar::inZone("Europe/Paris");
    bench::realisticStorePath();
    for (auto _ : state) {
        std::unique_ptr<StoreContext> context = openRealisticStore();
        const ListedDocuments visible = DocumentList::visibleDocuments(DocumentList::documentsOfKind(
            ListedDocumentReader::of(*context).read(calendar), DocumentKind::invoice));
        benchmark::DoNotOptimize(DocumentList::filteredDocuments(visible, {}, {}));
        benchmark::DoNotOptimize(DocumentList::summaryHeader(visible, DocumentKind::invoice));
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(InvoiceListFirstRead)->Unit(benchmark::kMillisecond)->Iterations(5);

// The invoices screen from a store just opened: made, shown and painted, then painted again once its
// rows are in (the documents are read by a worker meanwhile); `longestFreezeMs` is the window's longest
// freeze over that time.
static void InvoicesScreenFirstOpen(benchmark::State& state)
{
    registerApplicationFonts();
    bench::realisticStorePath();
    double longest = 0;
    for (auto _ : state) {
        std::unique_ptr<StoreContext> context = openRealisticStore();
        bench::FreezeMeter meter;
        auto view = std::make_unique<DocumentsView>(DocumentKind::invoice, *context);
        view->resize(980, 760);
        view->show();
        bench::paintOnScreen(*view);
        bench::require(bench::runUntil([&] { return !view->loading(); }), "the rows never came");
        bench::paintOnScreen(*view);
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
}
TAVOLIN_BENCHMARK(InvoicesScreenFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the first read builds on: the documents' entities made from the file, nothing decoded.
static void DocumentEntitiesFromDisk(benchmark::State& state)
{
    bench::realisticStorePath();
    for (auto _ : state) {
        std::unique_ptr<StoreContext> context = openRealisticStore();
        benchmark::DoNotOptimize(context->count<Document>());
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(DocumentEntitiesFromDisk)->Unit(benchmark::kMillisecond)->Iterations(5);
