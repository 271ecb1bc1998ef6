// Rendering printed documents and report tables to PDF. Targets: a one-page invoice under 25 ms,
// a 200-line invoice under 300 ms, a cached render under 1 ms, the template chooser's seven
// miniatures (sample models and pages) under 300 ms together.
#include "../tests/Documents/PrintSamples.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/TablePDF.h"
#include "Documents/Rendering/TemplateSample.h"
#include "Model/Company.h"
#include "SetUp.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <poppler-qt6.h>

using namespace tavolin;

namespace {
int pageCount(const QByteArray& pdf)
{
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(pdf);
    return document ? document->numPages() : 0;
}
} // namespace

// A whole invoice (parties, lines, totals, mentions, payment QR) that fits one page.
static void OnePageInvoice(benchmark::State& state)
{
    PrintModel model = samples::servicesInvoice();
    model.lines.resize(2);
    model.lines[0].details.clear();
    model.paymentLink.clear();
    const auto rendered = DocumentPDF::render(model);
    // $TAVOLIN_BENCH_OUTPUT keeps the PDF for a look at its pages.
    if (rendered && qEnvironmentVariableIsSet("TAVOLIN_BENCH_OUTPUT")) {
        QFile file(qEnvironmentVariable("TAVOLIN_BENCH_OUTPUT"));
        if (file.open(QIODevice::WriteOnly)) file.write(*rendered);
    }
    if (!rendered || pageCount(*rendered) != 1) {
        state.SkipWithError("the one-page invoice does not render on one page");
        return;
    }
    state.counters["pages"] = pageCount(*rendered);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentPDF::render(model));
}
// The pages are drawn on a thread of their own: the CPU column counts every thread of the process.
TAVOLIN_BENCHMARK(OnePageInvoice)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

static void TwoHundredLineInvoice(benchmark::State& state)
{
    const PrintModel model = samples::longInvoice(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentPDF::render(model));
}
TAVOLIN_BENCHMARK(TwoHundredLineInvoice)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

static void CachedInvoice(benchmark::State& state)
{
    const PrintModel model = samples::longInvoice(200);
    (void)DocumentPDF::data(model);
    for (auto _ : state)
        benchmark::DoNotOptimize(DocumentPDF::data(model));
}
TAVOLIN_BENCHMARK(CachedInvoice)->Unit(benchmark::kMicrosecond);

static void ReportTableOfFortyFiveRows(benchmark::State& state)
{
    ReportTable table;
    table.title = QStringLiteral("Livre des recettes 2026");
    table.columns = {{QStringLiteral("Date"), 0.2, false}, {QStringLiteral("Client"), 0.6, false},
        {QStringLiteral("Montant"), 0.2, true}};
    for (int i = 0; i < 45; ++i)
        table.rows.append(
            {QStringLiteral("01/01/2026"), QStringLiteral("Client %1").arg(i), QStringLiteral("100,00 €")});
    for (auto _ : state)
        benchmark::DoNotOptimize(TablePDF::render(table, QStringLiteral("Lumen")));
}
TAVOLIN_BENCHMARK(ReportTableOfFortyFiveRows)->Unit(benchmark::kMillisecond);

static void SevenTemplateThumbnails(benchmark::State& state)
{
    Company company;
    company.setName(QStringLiteral("Marie Durand"));
    company.setTradeName(QStringLiteral("Atelier Durand"));
    company.setVatMention(QStringLiteral("TVA non applicable, art. 293 B du CGI"));
    for (auto _ : state) {
        for (const DocumentTemplate look : allCases<DocumentTemplate>())
            benchmark::DoNotOptimize(
                TemplateSample::thumbnail(TemplateSample::samplePrintModel(look, company), 2));
    }
}
TAVOLIN_BENCHMARK(SevenTemplateThumbnails)->Unit(benchmark::kMillisecond);
