// The books of a busy year read from a store on disk: 5,000 invoices and credit notes, 8,000 payments
// and 10,000 expenses of one year (with the year before, whose pieces the engine reads too) turned
// into the year's entries. Target: under 300 ms from the open store, memory in proportion to the entries.
#include "Accounting/Books/Builder.h"
#include "Accounting/Books/Input.h"
#include "Accounting/Books/Run.h"
#include "Accounting/Books/StoredInput.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const FiscalYear year2025{paris.startOfDay(QDate(2025, 1, 1)), paris.startOfDay(QDate(2025, 12, 31))};

Instant dayOfYear(int year, int day, int hour = 10)
{
    return paris.startOfDay(QDate(year, 1, 1).addDays(day)).addingSeconds(3600.0 * hour);
}

// The store file, written once per program run.
const QString& storePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Zurevi.store"));
        auto opened = StoreContext::open(file);
        bench::require(opened, "the store could not be made");
        StoreContext& context = **opened;
        QRandomGenerator random(26);
        Company* company = context.create<Company>();
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setVatFranchise(false);
        company->setClosures({{paris.startOfDay(QDate(2025, 6, 30)), dayOfYear(2025, 200)}});

        QList<Client*> clients;
        for (int i = 0; i < 400; ++i)
            clients << context.create<Client>(QStringLiteral("Client numéro %1 SARL").arg(i));
        QList<Document*> invoices;
        for (int i = 0; i < 5000; ++i) {
            const bool credit = i % 20 == 19;
            Document* document
                = context.create<Document>(QString::fromLatin1(credit ? "creditNote" : "invoice"));
            document->setStatusRaw(QStringLiteral("issued"));
            document->setNumber(
                QStringLiteral("%1-2025-%2").arg(credit ? u'A' : u'F').arg(i, 5, 10, QLatin1Char('0')));
            document->setIssueDate(dayOfYear(2025, int(random.bounded(365))));
            document->setIssuedAt(document->issueDate().addingSeconds(600));
            document->setClient(clients.at(int(random.bounded(clients.size()))));
            document->setVatEnabled(true);
            document->setCurrencyCode(QString::fromLatin1(i % 50 == 0 ? "USD" : "EUR"));
            if (i % 50 == 0) document->setVatEURCents(random.bounded(40000));
            QList<DocumentLine> lines;
            for (int line = 0; line < 4; ++line) {
                DocumentLine documentLine;
                documentLine.label = QStringLiteral("Prestation %1").arg(line);
                documentLine.quantityMilli = 1000 + random.bounded(5000);
                documentLine.unitPriceCents = 2000 + random.bounded(100000);
                documentLine.vatRateBP = line == 3 ? 550 : 2000;
                lines << documentLine;
            }
            document->setLines(lines);
            if (credit && !invoices.isEmpty()) document->setSourceID(invoices.last()->id());
            if (!credit) invoices << document;
        }
        for (int i = 0; i < 8000; ++i) {
            Payment* payment = context.create<Payment>(
                dayOfYear(2025, int(random.bounded(365))), qint64(1000 + random.bounded(200000)));
            payment->setCreatedAt(payment->date().addingSeconds(3600));
            payment->setMethodRaw(QString::fromLatin1(i % 7 == 0 ? "cash" : "transfer"));
            if (i % 10 != 0) {
                Document* document = invoices.at(int(random.bounded(invoices.size())));
                payment->setDocument(document);
                if (document->currencyCode() != u"EUR")
                    payment->setDocumentCurrencyCents(payment->amountCents());
            } else {
                payment->setLabel(QStringLiteral("Vente comptoir"));
            }
        }
        const QStringList suppliers{
            "EDF", "Orange", "SNCF", "Amazon", "OVH", "Papeterie Dupont", "Garage Martin"};
        for (int i = 0; i < 10000; ++i) {
            const qint64 amount = 500 + random.bounded(300000);
            Expense* expense = context.create<Expense>(dayOfYear(2025, int(random.bounded(365))), amount);
            expense->setCreatedAt(expense->date().addingSeconds(7200));
            expense->setSupplier(
                suppliers.at(i % suppliers.size()) + (i % 3 == 0 ? QStringLiteral(" ") : QString()));
            expense->setLabel(QStringLiteral("Achat %1").arg(i));
            expense->setCategoryRaw(QString::fromLatin1(i % 40 == 0 ? "vatPayment" : "telecom"));
            expense->setVatCents(amount / 6);
            expense->setMethodRaw(QString::fromLatin1(i % 5 == 0 ? "cash" : "card"));
            expense->setIsUnpaid(i % 11 == 0);
            if (i % 200 == 0) {
                FixedAsset* asset
                    = context.create<FixedAsset>(QStringLiteral("Ordinateur"), amount, expense->date());
                asset->setExpenseID(expense->id());
            }
        }
        bench::require(context.save(), "the store could not be filled");
        return file;
    }();
    return path;
}

// Bytes in use on the heap.
qint64 heapBytes()
{
    return qint64(mallinfo2().uordblks);
}

} // namespace

// From the file on disk: a fresh context reads and decodes the four lists, the snapshot is made, the
// engine runs.
static void BooksOfAYearFromTheStoreOnDisk(benchmark::State& state)
{
    const QString path = storePath();
    qsizetype entries = 0;
    for (auto _ : state) {
        auto context = StoreContext::open(path);
        Company* company = (*context)->fetch<Company>().first();
        const auto result = Accounting::run(**context, *company, year2025, paris);
        entries = result->entries.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["entries"] = double(entries);
}
TAVOLIN_BENCHMARK(BooksOfAYearFromTheStoreOnDisk)->Unit(benchmark::kMillisecond);

// What the accountant card's worker does: the snapshot read from the file through a connection of its
// own (only the numbered sales and the columns the engine reads), then the engine.
static void BooksOfAYearFromTheFile(benchmark::State& state)
{
    const QString path = storePath();
    auto context = StoreContext::open(path);
    const Accounting::Input base = Accounting::companyInput(*(*context)->fetch<Company>().first());
    qsizetype entries = 0;
    for (auto _ : state) {
        auto input = Accounting::storedInput(path, base);
        bench::require(input, "the books could not be read from the file");
        const auto result
            = Accounting::Builder(std::move(*input), AccountingBasis::accrual, paris).run(year2025);
        entries = result.entries.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["entries"] = double(entries);
}
TAVOLIN_BENCHMARK(BooksOfAYearFromTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine alone on a snapshot already made, and the heap its result holds, per entry.
static void BooksEngineOnASnapshot(benchmark::State& state)
{
    auto context = StoreContext::open(storePath());
    Company* company = (*context)->fetch<Company>().first();
    const Accounting::Input input = *Accounting::readInput(**context, *company);
    const qint64 before = heapBytes();
    const Accounting::Result kept = Accounting::Builder(input, AccountingBasis::accrual, paris).run(year2025);
    const qint64 bytes = heapBytes() - before;
    for (auto _ : state)
        benchmark::DoNotOptimize(Accounting::Builder(input, AccountingBasis::accrual, paris).run(year2025));
    state.counters["entries"] = double(kept.entries.size());
    state.counters["resultMB"] = double(bytes) / 1e6;
    state.counters["bytesPerEntry"] = double(bytes) / double(std::max<qsizetype>(1, kept.entries.size()));
}
TAVOLIN_BENCHMARK(BooksEngineOnASnapshot)->Unit(benchmark::kMillisecond);

// The program's own case: its store is open and the pieces were read before (the lists show them), so
// each run reads the entities the context holds, makes the snapshot and runs the engine.
static void BooksOfAYearFromAnOpenStore(benchmark::State& state)
{
    auto context = StoreContext::open(storePath());
    Company* company = (*context)->fetch<Company>().first();
    benchmark::DoNotOptimize(Accounting::run(**context, *company, year2025, paris));
    for (auto _ : state)
        benchmark::DoNotOptimize(Accounting::run(**context, *company, year2025, paris));
}
TAVOLIN_BENCHMARK(BooksOfAYearFromAnOpenStore)->Unit(benchmark::kMillisecond);
