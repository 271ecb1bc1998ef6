// The bank at the size of a busy account kept for years: 100,000 stored movements, a statement of
// 20,000 lines read, fingerprinted and checked against them (target: under 500 ms), and the match
// suggestions of 1,000 movements against 5,000 open pieces (target: under 200 ms). Both run on a
// store read from disk, through the paths the bank screen takes.
#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const QDate firstDay(2020, 1, 1);
const QString account = QStringLiteral("Compte professionnel");

// The bytes of a Latin-1 statement: banner rows, the title row, then `count` lines from `first`.
QByteArray statement(int first, int count)
{
    QByteArray text = "Relev\xE9 de compte;;;\r\nCompte n\xB0 12345678901;;;\r\nDate;Libell\xE9;D\xE9" "bit euros;Cr\xE9" "dit euros\r\n";
    for (int line = first; line < first + count; ++line) {
        const QDate day = firstDay.addDays(line / 40);
        const bool credit = line % 7 == 0;
        const QByteArray amount = QByteArray::number(1000 + line % 90000) + "," + QByteArray::number(10 + line % 90);
        text += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";"
            + (credit ? "VIR SEPA RECU /DE CLIENT " : "CB  COMMER\xC7" "ANT ") + QByteArray::number(line % 997) + " REF "
            + QByteArray::number(line) + ";" + (credit ? QByteArray() : "-" + amount) + ";"
            + (credit ? amount : QByteArray()) + "\r\n";
    }
    return text;
}

BankStatementParser::Lines readLines(const QByteArray& bytes)
{
    const CSVTable rows = BankStatementParser::rows(BankStatementParser::decodeText(bytes));
    const auto title = BankStatementParser::titleRow(rows);
    if (!title) qFatal("bench: no title row");
    return BankStatementParser::lines(rows.mid(title->index), title->mapping, account, paris);
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// 100,000 movements, all from the first statements of the account.
QString movementsStore()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Banque.store"));
        auto context = std::move(*StoreContext::open(file));
        const BankStatementParser::Lines stored = readLines(statement(0, 100000));
        for (const ParsedBankLine& line : stored.lines)
            context->create<BankTransaction>(account, line.date, line.label, line.amountCents, line.fingerprint);
        if (!context->save()) qFatal("bench: the store could not be filled");
        return file;
    }();
    return path;
}

std::unique_ptr<StoreContext> open(const QString& path)
{
    auto context = StoreContext::open(path);
    if (!context) qFatal("bench: the store could not be opened");
    return std::move(*context);
}

// 2,000 open invoices, 1,500 receipts and 1,500 expenses, and 1,000 movements to match.
QString piecesStore()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Pieces.store"));
        auto context = std::move(*StoreContext::open(file));
        QList<Client*> clients;
        for (int i = 0; i < 300; ++i)
            clients << context->create<Client>(QStringLiteral("Client numéro %1").arg(i));
        for (int i = 0; i < 2000; ++i) {
            Document* invoice = context->create<Document>(QStringLiteral("invoice"));
            invoice->setStatusRaw(QString::fromLatin1(i % 4 == 0 ? "partiallyPaid" : "issued"));
            invoice->setNumber(QStringLiteral("F-2025-%1").arg(i, 4, 10, QLatin1Char('0')));
            invoice->setNumberSequence(i);
            invoice->setIssueDate(paris.startOfDay(QDate(2025, 1, 1).addDays(i % 300)));
            invoice->setCurrencyCode(QStringLiteral("EUR"));
            invoice->setClient(clients[i % clients.size()]);
            DocumentLine line;
            line.label = QStringLiteral("Prestation");
            line.quantityMilli = 1000;
            line.unitPriceCents = 10000 + i * 7;
            invoice->setLines({line});
        }
        for (int i = 0; i < 1500; ++i) {
            Payment* payment = context->create<Payment>(paris.startOfDay(QDate(2025, 1, 1).addDays(i % 300)), 5000 + i * 3);
            payment->setLabel(QStringLiteral("Recette %1").arg(i));
            Expense* expense = context->create<Expense>(paris.startOfDay(QDate(2025, 1, 1).addDays(i % 300)), 2000 + i * 5);
            expense->setSupplier(QStringLiteral("Fournisseur %1").arg(i % 200));
            if (i % 3 == 0) {
                expense->setIsUnpaid(true);
                expense->setDueDate(paris.startOfDay(QDate(2025, 2, 1).addDays(i % 300)));
            }
        }
        for (int i = 0; i < 1000; ++i) {
            const bool credit = i % 2 == 0;
            const qint64 amount = credit ? 10000 + (i * 13 % 2000) * 7 : -(2000 + (i * 11 % 1500) * 5);
            context->create<BankTransaction>(account, paris.startOfDay(QDate(2025, 1, 1).addDays(i % 330)),
                credit ? QStringLiteral("VIR SEPA CLIENT NUMERO %1").arg(i % 300) : QStringLiteral("CB FOURNISSEUR"),
                amount, QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0')));
        }
        if (!context->save()) qFatal("bench: the store could not be filled");
        return file;
    }();
    return path;
}

} // namespace

// The import as the bank screen runs it, the store's movements already read for the screen.
static void ReadAndCheckAStatementOf20000Lines(benchmark::State& state)
{
    auto context = open(movementsStore());
    const QByteArray bytes = statement(90000, 20000); // half already stored
    ListedMovementReader::of(*context).read();
    for (auto _ : state) {
        const BankStatementParser::Lines lines = readLines(bytes);
        const auto fresh = BankStatementImport::newLines(lines.lines, *context);
        if (!fresh || fresh->duplicates != 10000) state.SkipWithError("wrong duplicate count");
    }
}
BENCHMARK(ReadAndCheckAStatementOf20000Lines)->Unit(benchmark::kMillisecond);

// Its two halves: reading and fingerprinting the lines, then checking them against the store.
static void ReadAStatementOf20000Lines(benchmark::State& state)
{
    const QByteArray bytes = statement(90000, 20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(readLines(bytes));
}
BENCHMARK(ReadAStatementOf20000Lines)->Unit(benchmark::kMillisecond);

static void Check20000LinesAgainst100000Movements(benchmark::State& state)
{
    auto context = open(movementsStore());
    const BankStatementParser::Lines lines = readLines(statement(90000, 20000));
    ListedMovementReader::of(*context).read();
    for (auto _ : state)
        benchmark::DoNotOptimize(BankStatementImport::newLines(lines.lines, *context));
}
BENCHMARK(Check20000LinesAgainst100000Movements)->Unit(benchmark::kMillisecond);

// The same from a store just opened: the 100,000 movements are read from disk first.
static void OpenTheStoreThenReadAndCheckAStatementOf20000Lines(benchmark::State& state)
{
    movementsStore();
    const QByteArray bytes = statement(90000, 20000);
    for (auto _ : state) {
        auto context = open(movementsStore());
        const BankStatementParser::Lines lines = readLines(bytes);
        const auto fresh = BankStatementImport::newLines(lines.lines, *context);
        if (!fresh || fresh->duplicates != 10000) state.SkipWithError("wrong duplicate count");
    }
}
BENCHMARK(OpenTheStoreThenReadAndCheckAStatementOf20000Lines)->Unit(benchmark::kMillisecond);

// For the record: the whole import of 10,000 new lines, with their save.
static void ImportAStatementOf20000LinesAndSaveTheNewOnes(benchmark::State& state)
{
    movementsStore();
    const QByteArray bytes = statement(90000, 20000);
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = folder().filePath(QStringLiteral("Copie.store"));
        QFile::remove(copy);
        QFile::copy(movementsStore(), copy);
        auto context = open(copy);
        context->fetch<BankTransaction>();
        state.ResumeTiming();
        const BankStatementParser::Lines lines = readLines(bytes);
        const auto summary = BankStatementImport::insertTransactions(lines, account, *context);
        if (!summary || summary->imported != 10000) state.SkipWithError("wrong import count");
    }
}
BENCHMARK(ImportAStatementOf20000LinesAndSaveTheNewOnes)->Unit(benchmark::kMillisecond)->Iterations(3);

// A redraw after a change: the inputs gathered again, then one suggestion per movement.
static void SuggestionsOf1000MovementsAgainst5000Pieces(benchmark::State& state)
{
    auto context = open(piecesStore());
    const ListedMovements movements = ListedMovementReader::of(*context).read();
    if (movements.size() != 1000) qFatal("bench: wrong movement count");
    int found = 0;
    for (auto _ : state) {
        BankSuggestions suggestions(*context);
        found = 0;
        for (const ListedMovement* movement : movements)
            if (suggestions.suggestion(*movement).kind != MatchSuggestion::Kind::none) ++found;
    }
    state.counters["suggested"] = found;
}
BENCHMARK(SuggestionsOf1000MovementsAgainst5000Pieces)->Unit(benchmark::kMillisecond);
