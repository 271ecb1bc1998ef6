// Totals of a long document and the text forms of amounts.
#include "Foundation/DocumentLine.h"
#include "Foundation/Money.h"
#include "SetUp.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

// The lines are built once, outside the timed loop, so each iteration measures only the VAT
// breakdown and the total.
static void TotalsOfATwoHundredLineDocument(benchmark::State& state)
{
    QList<DocumentLine> lines;
    for (int i = 0; i < 200; ++i) {
        DocumentLine line;
        line.quantityMilli = 1000 + i * 250;
        line.unitPriceCents = 1999 + i;
        line.discountBP = i % 3 == 0 ? 1000 : 0;
        line.vatRateBP = i % 2 == 0 ? 2000 : 550;
        lines.append(line);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(vatBreakdown(lines));
        benchmark::DoNotOptimize(totalInclVATCents(lines, true));
    }
}
TAVOLIN_BENCHMARK(TotalsOfATwoHundredLineDocument);

static void ParseAndFormatAnAmount(benchmark::State& state)
{
    const QLocale french(QStringLiteral("fr_FR"));
    for (auto _ : state) {
        // This locale is rebuilt, and timed, in each iteration, unlike `french`.
        const auto cents
            = parseCents(QStringLiteral("1 234,56 €"), QLocale(QLocale::French, QLocale::France));
        // A failed parse doesn't stop the run: 0 is formatted instead.
        benchmark::DoNotOptimize(plainAmountText(cents.value_or(0), french));
    }
}
TAVOLIN_BENCHMARK(ParseAndFormatAnAmount);
