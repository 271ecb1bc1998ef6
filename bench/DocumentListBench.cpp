// The documents lists at the size of a busy business: 10,000 invoices and credit notes of 10 lines,
// 2,000 clients and payments on a third of them; each redraw recomputes the rows and the summary.
// The target is under 20 ms for a redraw.
#include "Documents/Lists/DocumentList.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Instant firstDay{725846400}; // 2024-01-01
const char* const statuses[] = {"draft", "issued", "partiallyPaid", "paid", "cancelled"};

StoreContext& store()
{
    static const std::unique_ptr<StoreContext> context = [] {
        auto context = StoreContext::inMemory();
        QList<Client*> clients;
        for (int i = 0; i < 2000; ++i)
            clients << context->create<Client>(QStringLiteral("Client %1").arg(i));
        for (int i = 0; i < 10000; ++i) {
            Document* document
                = context->create<Document>(QString::fromLatin1(i % 10 == 0 ? "creditNote" : "invoice"));
            document->setStatusRaw(QString::fromLatin1(statuses[i % 5]));
            document->setIssueDate(firstDay.addingSeconds(double((i * 7919) % 10000) * 3600));
            document->setTitle(QStringLiteral("Prestation %1").arg(i));
            if (i % 5 != 0) {
                document->setNumber(QStringLiteral("F-2024-%1").arg(i, 5, 10, QLatin1Char('0')));
                document->setNumberSequence(i);
            }
            document->setCurrencyCode(QString::fromLatin1(i % 50 == 0 ? "USD" : "EUR"));
            document->setVatEnabled(true);
            document->setClient(clients[i % clients.size()]);
            QList<DocumentLine> lines;
            for (int line = 0; line < 10; ++line) {
                DocumentLine documentLine;
                documentLine.label = QStringLiteral("Ligne %1").arg(line);
                documentLine.quantityMilli = 1500;
                documentLine.unitPriceCents = 12345 + line;
                documentLine.vatRateBP = 2000;
                lines << documentLine;
            }
            document->setLines(lines);
            if (i % 3 == 0) {
                Payment* payment = context->create<Payment>();
                payment->setAmountCents(5000);
                payment->setDocument(document);
            }
        }
        if (!context->save()) std::abort();
        return context;
    }();
    return *context;
}

// A redraw after the filters changed or after one document was saved: the reader reads again what
// changed, and the lists are recomputed.
void redraw(benchmark::State& state, DocumentList::Filter filter, bool editsOneDocument)
{
    const Calendar calendar = Calendar::inZone("Europe/Paris");
    ListedDocumentReader reader(store());
    reader.read(calendar);
    Document* edited = store().fetch<Document>().first();
    int edits = 0;
    for (auto _ : state) {
        if (editsOneDocument) edited->setTitle(QStringLiteral("Prestation modifiée %1").arg(++edits));
        const ListedDocuments visible = DocumentList::visibleDocuments(
            DocumentList::documentsOfKind(reader.read(calendar), DocumentKind::invoice));
        benchmark::DoNotOptimize(DocumentList::filteredDocuments(visible, filter, {}));
        benchmark::DoNotOptimize(DocumentList::summaryHeader(visible, DocumentKind::invoice));
    }
    store().rollback();
}

void BM_InvoiceListUnfiltered(benchmark::State& state)
{
    redraw(state, {}, false);
}

void BM_InvoiceListSearchYearStatus(benchmark::State& state)
{
    redraw(state, {DocumentStatus::issued, 2024, std::nullopt, QStringLiteral("client 1")}, false);
}

void BM_InvoiceListAfterOneDocumentSaved(benchmark::State& state)
{
    redraw(state, {}, true);
}

// The first opening of a list: every document read once.
void BM_InvoiceListFirstRead(benchmark::State& state)
{
    const Calendar calendar = Calendar::inZone("Europe/Paris");
    for (auto _ : state) {
        ListedDocumentReader reader(store());
        const ListedDocuments visible = DocumentList::visibleDocuments(
            DocumentList::documentsOfKind(reader.read(calendar), DocumentKind::invoice));
        benchmark::DoNotOptimize(DocumentList::filteredDocuments(visible, {}, {}));
        benchmark::DoNotOptimize(DocumentList::summaryHeader(visible, DocumentKind::invoice));
    }
}

} // namespace

BENCHMARK(BM_InvoiceListUnfiltered)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceListSearchYearStatus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceListAfterOneDocumentSaved)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InvoiceListFirstRead)->Unit(benchmark::kMillisecond);
