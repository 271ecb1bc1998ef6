// Typing in one line of a long document: the lines model writes the line into the document and the
// totals by rate are computed again.
#include "Documents/Editor/EditorLinesModel.h"
#include "Documents/Editor/EditorTotals.h"
#include "Model/Document.h"
#include "SetUp.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

QList<DocumentLine> lines(int count)
{
    static const qint64 rates[] = {2000, 1000, 550, 0};
    QList<DocumentLine> result;
    for (int index = 0; index < count; ++index) {
        DocumentLine line;
        line.label = QStringLiteral("Prestation %1").arg(index);
        line.details = QStringLiteral("Détail de la prestation numéro %1").arg(index);
        line.quantityMilli = 1000 + index * 250;
        line.unitPriceCents = 1999 + index * 37;
        line.discountBP = index % 3 == 0 ? 1000 : 0;
        line.vatRateBP = rates[index % 4];
        result.append(line);
    }
    return result;
}

void TypingInALineOfA200LineDocument(benchmark::State& state)
{
    Document document;
    document.setVatEnabled(true);
    document.setLines(lines(200));
    // The model works on the document through this pointer, so the document is declared first and
    // outlives it.
    EditorLinesModel model(&document);
    qint64 price = 100;
    for (auto _ : state) {
        DocumentLine line = model.lines().at(100);
        // Price and label both change at each turn, so setLine() is not handed the line it already
        // holds.
        line.unitPriceCents = ++price;
        line.label += u'x';
        model.setLine(100, line);
        benchmark::DoNotOptimize(model.totals().totalCents);
    }
}
TAVOLIN_BENCHMARK(TypingInALineOfA200LineDocument)->Unit(benchmark::kMicrosecond);

// The computation alone, without model or document, to set beside the typing figure above.
void TotalsOf200Lines(benchmark::State& state)
{
    const QList<DocumentLine> all = lines(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(EditorTotals::of(all, true));
}
TAVOLIN_BENCHMARK(TotalsOf200Lines)->Unit(benchmark::kMicrosecond);

} // namespace
