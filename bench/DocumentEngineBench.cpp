// Issuing an invoice in a store of 10,000 documents, and the payment status of an invoice paid 50 times.
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

// Midnight at the start of that day in the current calendar, so the instant depends on the
// machine's time zone.
Instant dayOf(int year, int month, int day)
{
    return Calendar::current().startOfDay(QDate(year, month, day));
}

Company* completeCompany(StoreContext& context)
{
    Company* company = context.create<Company>();
    company->setName(QStringLiteral("Atelier Durand"));
    company->setSiren(QStringLiteral("123456789"));
    company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company->setPostalCode(QStringLiteral("69001"));
    company->setCity(QStringLiteral("Lyon"));
    company->setVatNumber(QStringLiteral("FR12123456789"));
    company->setVatFranchise(false);
    return company;
}

// Each line is 1.5 units at 20% VAT, the price rising by one cent per line from 120.00.
QList<DocumentLine> someLines(int count)
{
    QList<DocumentLine> lines;
    for (int index = 0; index < count; ++index) {
        DocumentLine line;
        line.label = QStringLiteral("Prestation %1").arg(index + 1);
        line.quantityMilli = 1500;
        line.unitPriceCents = 12000 + index;
        line.vatRateBP = 2000;
        lines.append(line);
    }
    return lines;
}

} // namespace

// The store is filled and saved once, before the timed loop. Each iteration then issues one more
// invoice in the same context, so the documents grow slightly in number as the measure runs.
static void IssueAnInvoiceAmongTenThousandDocuments(benchmark::State& state)
{
    QTemporaryDir folder;
    auto opened = StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
    if (!opened) {
        // The return matters: SkipWithError() only marks the benchmark as failed and does not
        // leave the function.
        state.SkipWithError("store not opened");
        return;
    }
    StoreContext& context = **opened;
    completeCompany(context);
    QList<Client*> clients;
    for (int index = 0; index < 200; ++index)
        clients.append(context.create<Client>(QStringLiteral("Client %1").arg(index), true));
    const DocumentKind kinds[] = {DocumentKind::invoice, DocumentKind::quote, DocumentKind::creditNote};
    for (int index = 0; index < 10000; ++index) {
        const DocumentKind kind = kinds[index % 3];
        auto* document = context.create<Document>(rawValue(kind));
        document->setClient(clients.at(index % clients.size()));
        document->setLines(someLines(3));
        const int year = 2020 + index / 2000;
        // The three kinds alternate, so dividing by 3 gives each kind its own unbroken sequence,
        // which runs on from one year to the next. Index 5000 is a credit note of 2022 with
        // sequence 1667, dated 1 February.
        const qint64 sequence = index / 3 + 1;
        document->setIssueDate(dayOf(year, 1 + (index / 200) % 12, 1));
        document->setNumberYear(year);
        document->setNumberSequence(sequence);
        document->setNumber(formatDocumentNumber(kind, year, sequence));
        document->setStatusRaw(QStringLiteral("issued"));
    }
    if (!context.save()) {
        state.SkipWithError("store not saved");
        return;
    }
    for (auto _ : state) {
        // Making the draft and its lines is preparation: the clock runs again just before issue(),
        // which alone is measured.
        state.PauseTiming();
        Document* draft = DocumentWorkflow::make(
            DocumentKind::invoice, clients.first(), std::nullopt, AppLanguage::french, context);
        // Dated today, after every document of the store: an issue date to come is refused.
        const QDate today = QDate::currentDate();
        draft->setIssueDate(dayOf(today.year(), today.month(), today.day()));
        draft->setLines(someLines(5));
        state.ResumeTiming();
        auto issued = DocumentWorkflow::issue(*draft, Instant::now(), context);
        // A refused issue stops the run, as its time would say nothing about issuing.
        if (!issued) bench::failSetUp(issued.error().message());
    }
}
TAVOLIN_BENCHMARK(IssueAnInvoiceAmongTenThousandDocuments)->Unit(benchmark::kMillisecond);

// Runs on a store in memory, so no disk access enters the figure. The invoice goes through the
// real workflow before its payments are attached.
static void RefreshThePaymentStatusOfFiftyPayments(benchmark::State& state)
{
    auto context = StoreContext::inMemory();
    completeCompany(*context);
    Client* client = context->create<Client>(QStringLiteral("Société Martin"), true);
    Document* invoice
        = DocumentWorkflow::make(DocumentKind::invoice, client, std::nullopt, AppLanguage::french, *context);
    invoice->setLines(someLines(10));
    invoice->setIssueDate(dayOf(2025, 1, 1));
    // The lines and the date must be set before this call, which issues the invoice as it then
    // stands.
    if (!DocumentWorkflow::issue(*invoice, Instant::now(), *context)) {
        state.SkipWithError("invoice not issued");
        return;
    }
    // Fifty payments of 1000 to 1049, all on the same day, a month after the invoice's date.
    for (int index = 0; index < 50; ++index) {
        Payment* payment = context->create<Payment>(dayOf(2025, 2, 1), 1000 + index);
        payment->setDocument(invoice);
    }
    if (!context->save()) {
        state.SkipWithError("store not saved");
        return;
    }
    for (auto _ : state) {
        // Puts the status back before each refresh, so that every iteration starts from an issued
        // invoice and not from the result of the previous one. This assignment is inside the
        // measured time.
        invoice->setStatusRaw(QStringLiteral("issued"));
        refreshPaymentStatus(*invoice, *context);
        benchmark::DoNotOptimize(invoice->statusRaw());
    }
}
TAVOLIN_BENCHMARK(RefreshThePaymentStatusOfFiftyPayments)->Unit(benchmark::kMicrosecond);
