// The store at the size of a busy business: 10,000 documents of 10 lines, 5,000 clients,
// 20,000 payments and 20,000 expenses.
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Instant firstDay{725846400}; // 2024-01-01

QString storePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = folder.filePath(QStringLiteral("Zurevi.store"));
        auto context = bench::take(StoreContext::open(file), "the store could not be opened");
        QList<Client*> clients;
        for (int i = 0; i < 5000; ++i) {
            Client* client = context->create<Client>(QStringLiteral("Client %1").arg(i));
            client->setCity(QStringLiteral("Lyon"));
            client->setEmail(QStringLiteral("client%1@exemple.fr").arg(i));
            clients.append(client);
        }
        QList<Document*> documents;
        for (int i = 0; i < 10000; ++i) {
            Document* document = context->create<Document>();
            // Issue dates in scrambled order, so that sorting has work to do.
            document->setIssueDate(firstDay.addingSeconds(double((i * 7919) % 10000) * 3600));
            document->setTitle(QStringLiteral("Prestation %1").arg(i));
            document->setNumber(QStringLiteral("F-2024-%1").arg(i, 5, 10, QLatin1Char('0')));
            QList<DocumentLine> lines;
            for (int line = 0; line < 10; ++line) {
                DocumentLine documentLine;
                documentLine.label = QStringLiteral("Journée de développement %1").arg(line);
                documentLine.details = QStringLiteral("Analyse, développement et tests");
                documentLine.quantityMilli = 1000 + line * 500;
                documentLine.unitPriceCents = 45000 + line;
                documentLine.vatRateBP = 2000;
                lines.append(documentLine);
            }
            document->setLines(lines);
            document->setClient(clients.at(i % clients.size()));
            documents.append(document);
        }
        for (int i = 0; i < 20000; ++i) {
            Payment* payment = context->create<Payment>(firstDay.addingSeconds(i * 1800.0), 12000 + i);
            payment->setDocument(documents.at(i % documents.size()));
            payment->setLabel(QStringLiteral("Virement"));
        }
        for (int i = 0; i < 20000; ++i) {
            Expense* expense = context->create<Expense>(firstDay.addingSeconds(i * 1800.0), 3000 + i);
            expense->setSupplier(QStringLiteral("Fournisseur %1").arg(i % 300));
            expense->setLabel(QStringLiteral("Fournitures"));
        }
        bench::require(context->save(), "the store could not be filled");
        return file;
    }();
    return path;
}

std::unique_ptr<StoreContext> openStore()
{
    auto context = StoreContext::open(storePath());
    bench::require(context, "the store could not be opened");
    return std::move(*context);
}

} // namespace

// Target: under 300 ms.
static void OpenAndFetchEveryDocumentByIssueDate(benchmark::State& state)
{
    storePath();
    for (auto _ : state) {
        auto context = openStore();
        const QList<Document*> documents = context->fetch<Document>({}, ascending(&Document::issueDate));
        bench::require(documents.size() == 10000, "wrong document count");
        benchmark::DoNotOptimize(documents.first()->title());
    }
}
TAVOLIN_BENCHMARK(OpenAndFetchEveryDocumentByIssueDate)->Unit(benchmark::kMillisecond);

// Saves one changed document per round (its title and a quantity of a line), then syncs the log to the
// disk when `flush`.
static void saveOneChangedDocument(benchmark::State& state, bool flush)
{
    auto context = openStore();
    QList<Document*> documents = context->fetch<Document>();
    int round = 0;
    for (auto _ : state) {
        Document* document = documents.at(round % documents.size());
        document->setTitle(QStringLiteral("Titre %1").arg(++round));
        QList<DocumentLine> lines = document->lines();
        lines.first().quantityMilli += 1000;
        document->setLines(lines);
        bench::require(context->save(), "save failed");
        if (flush) context->flush();
    }
}

// Target: under 2 ms. The store is on disk; the save writes the two columns it changed, and its log is
// synced to the disk a moment after the last save (StoreContext::flush), not during each save.
static void SaveOneChangedDocument(benchmark::State& state)
{
    saveOneChangedDocument(state, false);
}
TAVOLIN_BENCHMARK(SaveOneChangedDocument)->Unit(benchmark::kMillisecond);

// The same with the sync that makes each save durable at once.
static void SaveOneChangedDocumentAndFlush(benchmark::State& state)
{
    saveOneChangedDocument(state, true);
}
TAVOLIN_BENCHMARK(SaveOneChangedDocumentAndFlush)->Unit(benchmark::kMillisecond);

// Target: under 1 s.
static void InsertTenThousandExpensesInOneSave(benchmark::State& state)
{
    auto context = openStore();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            Expense* expense = context->create<Expense>(firstDay.addingSeconds(i * 60.0), 1500 + i);
            expense->setSupplier(QStringLiteral("Papeterie"));
            expense->setLabel(QStringLiteral("Ramettes"));
            expense->setVatCents(250);
        }
        bench::require(context->save(), "save failed");
    }
}
TAVOLIN_BENCHMARK(InsertTenThousandExpensesInOneSave)->Unit(benchmark::kMillisecond)->Iterations(5);
