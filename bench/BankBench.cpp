// The bank at the size of a busy account kept for years: 100,000 stored movements, a statement of
// 20,000 lines read, fingerprinted and checked against them (target: under 500 ms), and the match
// suggestions of 1,000 movements against 5,000 open pieces (target: under 200 ms). Both run on a
// store read from disk, through the paths the bank screen takes.
//
// The bank screen inside the running program, on the realistic store with statements imported for a
// while: its first open and a later switch to it with movements to process, and a movement matched
// to its suggestion by a click on the row's button. Target: the window never frozen 50 ms or more
// (`longestFreezeMs`, the worst iteration) at TAVOLIN_BENCH_SCALE=4 on two cores:
//   TAVOLIN_BENCH_SCALE=4 taskset -c 6,7 build-bench/bench/BankBench --benchmark_filter=Screen
#include "Accounting/Bank/BankMovementListing.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/views/BankMovementList.h"
#include "Accounting/Bank/views/BankView.h"
#include "BenchApplication.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const QDate firstDay(2020, 1, 1);
const QString account = QStringLiteral("Compte professionnel");

// The bytes of a Latin-1 statement: banner rows, the title row, then `count` lines from `first`.
QByteArray statement(int first, int count)
{
    QByteArray text = "Relev\xE9 de compte;;;\r\nCompte n\xB0 12345678901;;;\r\nDate;Libell\xE9;D\xE9"
                      "bit euros;Cr\xE9"
                      "dit euros\r\n";
    for (int line = first; line < first + count; ++line) {
        const QDate day = firstDay.addDays(line / 40);
        const bool credit = line % 7 == 0;
        const QByteArray amount
            = QByteArray::number(1000 + line % 90000) + "," + QByteArray::number(10 + line % 90);
        text += day.toString(QStringLiteral("dd/MM/yyyy")).toLatin1() + ";"
            + (credit ? "VIR SEPA RECU /DE CLIENT "
                      : "CB  COMMER\xC7"
                        "ANT ")
            + QByteArray::number(line % 997) + " REF " + QByteArray::number(line) + ";"
            + (credit ? QByteArray() : "-" + amount) + ";" + (credit ? amount : QByteArray()) + "\r\n";
    }
    return text;
}

BankStatementParser::Lines readLines(const QByteArray& bytes)
{
    const CSVTable rows = BankStatementParser::rows(BankStatementParser::decodeText(bytes));
    const auto title = BankStatementParser::titleRow(rows);
    bench::require(title, "no title row");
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
        auto context = bench::take(StoreContext::open(file), "the store could not be opened");
        const BankStatementParser::Lines stored = readLines(statement(0, 100000));
        for (const ParsedBankLine& line : stored.lines)
            context->create<BankTransaction>(
                account, line.date, line.label, line.amountCents, line.fingerprint);
        bench::require(context->save(), "the store could not be filled");
        return file;
    }();
    return path;
}

std::unique_ptr<StoreContext> open(const QString& path)
{
    auto context = StoreContext::open(path);
    bench::require(context, "the store could not be opened");
    return std::move(*context);
}

// 2,000 open invoices, 1,500 receipts and 1,500 expenses, and 1,000 movements to match.
QString piecesStore()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("Pieces.store"));
        auto context = bench::take(StoreContext::open(file), "the store could not be opened");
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
            Payment* payment = context->create<Payment>(
                paris.startOfDay(QDate(2025, 1, 1).addDays(i % 300)), 5000 + i * 3);
            payment->setLabel(QStringLiteral("Recette %1").arg(i));
            Expense* expense = context->create<Expense>(
                paris.startOfDay(QDate(2025, 1, 1).addDays(i % 300)), 2000 + i * 5);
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
                credit ? QStringLiteral("VIR SEPA CLIENT NUMERO %1").arg(i % 300)
                       : QStringLiteral("CB FOURNISSEUR"),
                amount, QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0')));
        }
        bench::require(context->save(), "the store could not be filled");
        return file;
    }();
    return path;
}

// The statement's file, written once.
QString statementFile()
{
    static const QString path = [] {
        const QString file = folder().filePath(QStringLiteral("releve.csv"));
        QFile out(file);
        bench::require(out.open(QIODevice::WriteOnly) && out.write(statement(90000, 20000)) > 0,
            "the statement could not be written"); // half already stored
        return file;
    }();
    return path;
}

} // namespace

// What the bank screen's worker does first: the statement's file read and parsed, its lines sorted
// against the fingerprints of the store file (read through a connection of its own).
static void PrepareAStatementOf20000Lines(benchmark::State& state)
{
    const QString store = movementsStore();
    const QString file = statementFile();
    for (auto _ : state) {
        const BankStatementImport::PreparedImport prepared
            = BankStatementImport::prepareFile(file, account, store, paris);
        bench::require(prepared.fresh && prepared.fresh->duplicates == 10000, "wrong duplicate count");
    }
}
TAVOLIN_BENCHMARK(PrepareAStatementOf20000Lines)->Unit(benchmark::kMillisecond);

// Its first half, reading and fingerprinting the lines; the rest is the sorting against the file.
static void ReadAStatementOf20000Lines(benchmark::State& state)
{
    const QByteArray bytes = statement(90000, 20000);
    for (auto _ : state)
        benchmark::DoNotOptimize(readLines(bytes));
}
TAVOLIN_BENCHMARK(ReadAStatementOf20000Lines)->Unit(benchmark::kMillisecond);

// For the record: the whole import of 10,000 new lines as the screen runs it, prepared and saved by the
// worker, then taken in by the window's context, which had listed the movements (`adoptMs`: the
// window's part).
static void ImportAStatementOf20000LinesAndSaveTheNewOnes(benchmark::State& state)
{
    const QString file = statementFile();
    double adoptMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString copy = folder().filePath(QStringLiteral("Copie.store"));
        QFile::remove(copy);
        bench::require(QFile::copy(movementsStore(), copy), "the store could not be copied");
        auto context = open(copy);
        ListedMovementReader::of(*context).read();
        state.ResumeTiming();
        BankStatementImport::WrittenImport written = BankStatementImport::importElsewhere(
            [&] { return BankStatementImport::prepareFile(file, account, copy, paris); }, account, copy,
            false);
        bench::require(written.summary && written.summary->imported == 10000, "wrong import count");
        QElapsedTimer clock;
        clock.start();
        context->adoptSavedElsewhere(std::move(written.saved));
        adoptMs = std::max(adoptMs, double(clock.nsecsElapsed()) / 1e6);
    }
    state.counters["adoptMs"] = adoptMs;
}
TAVOLIN_BENCHMARK(ImportAStatementOf20000LinesAndSaveTheNewOnes)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A redraw after a change: the inputs gathered again (the receipts and expenses read from the file
// by a worker, waited for here), then one suggestion per movement.
static void SuggestionsOf1000MovementsAgainst5000Pieces(benchmark::State& state)
{
    auto context = open(piecesStore());
    const ListedMovements movements = ListedMovementReader::of(*context).read();
    bench::require(movements.size() == 1000, "wrong movement count");
    int found = 0;
    for (auto _ : state) {
        BankSuggestions suggestions(*context);
        suggestions.wait();
        found = 0;
        for (const ListedMovement* movement : movements)
            if (suggestions.suggestion(*movement).kind != MatchSuggestion::Kind::none) ++found;
    }
    state.counters["suggested"] = found;
}
TAVOLIN_BENCHMARK(SuggestionsOf1000MovementsAgainst5000Pieces)->Unit(benchmark::kMillisecond);

// MARK: The screen in the running program

namespace {

// The realistic store with statements imported for a while: 2,000 credits tied to their receipts
// and 2,000 debits to their expenses, 20 movements set aside, and 200 still to process, of which a
// receipt, a paid expense or an open invoice answers 40 each; the others match nothing. Made once per
// run, then copied over the program's own copy.
void withMovements(const QString& storePath)
{
    static QTemporaryDir made;
    static const QString prepared = [] {
        const QString file = made.filePath(QStringLiteral("Banque.store"));
        bench::require(QFile::copy(bench::realisticStorePath(), file), "no realistic store");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        auto context = open(file);
        const QList<Payment*> payments = context->fetch<Payment>();
        const QList<Expense*> expenses = context->fetch<Expense>(
            [](const Expense& expense) { return !expense.isUnpaid() && expense.amountCents() > 0; });
        const QList<Document*> invoices = BankListing::openInvoices(context->fetch<Document>());
        bench::require(payments.size() >= 4000 && expenses.size() >= 4000 && invoices.size() >= 40,
            "too few pieces to match");
        int fingerprints = 0;
        const auto add = [&](const Instant& date, const QString& label, qint64 cents) {
            return context->create<BankTransaction>(account, date, label, cents,
                QStringLiteral("%1").arg(++fingerprints, 64, 10, QLatin1Char('0')));
        };
        for (int index = 0; index < 2000; ++index) {
            Payment* payment = payments[index];
            add(payment->date(), QStringLiteral("VIR SEPA RECU /DE ") + payment->payerName(),
                payment->amountCents())
                ->setPayment(payment);
            Expense* expense = expenses[index];
            add(expense->date(), QStringLiteral("CB ") + expense->supplier(), -expense->amountCents())
                ->setExpense(expense);
        }
        for (int index = 0; index < 20; ++index)
            add(payments[index]->date(), QStringLiteral("VIR INTERNE %1").arg(index), 100000 + index)
                ->setIsIgnored(true);
        const Instant latest = paris.startOfDay(QDate(2026, 3, 31));
        for (int index = 0; index < 40; ++index) {
            const Payment* payment = payments[2000 + index * 37];
            add(payment->date(), QStringLiteral("VIR SEPA RECU /DE ") + payment->payerName(),
                payment->amountCents());
            const Expense* expense = expenses[2000 + index * 37];
            add(expense->date(), QStringLiteral("CB ") + expense->supplier(), -expense->amountCents());
            const Document* invoice = invoices[index * (invoices.size() / 40)];
            const MoneyResult total = totalCents(*invoice);
            const MoneyResult paid = paidCents(*invoice);
            bench::require(total && paid, "an invoice without its amounts");
            add(invoice->issueDate().addingSeconds(15 * 86400), QStringLiteral("VIR ") + clientName(*invoice),
                *total - *paid);
            add(latest.addingSeconds(-index * 86400), QStringLiteral("FRAIS TENUE DE COMPTE %1").arg(index),
                -(1001 + index));
            add(latest.addingSeconds(-index * 86400), QStringLiteral("REMISE CHEQUE %1").arg(index),
                1000001 + index);
        }
        bench::require(context->save(), "the movements could not be saved");
        return file;
    }();
    QFile::remove(storePath);
    bench::require(QFile::copy(prepared, storePath), "the store could not be copied");
    QFile::setPermissions(storePath, QFile::ReadOwner | QFile::WriteOwner);
}

BankView& bankScreen(bench::RunningProgram& program)
{
    auto* view = qobject_cast<BankView*>(program.screen());
    bench::require(view, "the bank section shows another screen");
    return *view;
}

// The rows of the first screenful with a suggestion's button: none while the suggestions are coming.
int suggestedRows(BankView& view)
{
    BankMovementList& list = *view.list();
    int suggested = 0;
    for (int row = 0; row < list.rows().rowCount(); ++row) {
        if (!list.viewport()->rect().intersects(list.rowRect(row))) break;
        if (!list.delegate().content(list.rows().index(row)).suggestionTitle.isEmpty()) ++suggested;
    }
    return suggested;
}

} // namespace

// The first open of the bank in a freshly started program, until the suggestions are shown.
static void BankScreenFirstOpenWithMovementsToProcess(benchmark::State& state)
{
    bench::Worst worst;
    int suggested = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto program = std::make_unique<bench::RunningProgram>(withMovements);
        state.ResumeTiming();
        {
            bench::FreezeMeter meter;
            program->open(AppSection::bank);
            bench::settleScreen();
            worst.keep(meter);
        }
        state.PauseTiming();
        suggested = suggestedRows(bankScreen(*program));
        program.reset();
        state.ResumeTiming();
    }
    bench::require(suggested > 0, "no suggestion was shown");
    state.counters["suggested"] = suggested;
    worst.report(state);
}
TAVOLIN_BENCHMARK(BankScreenFirstOpenWithMovementsToProcess)->Unit(benchmark::kMillisecond)->Iterations(3);

// A later switch to the bank from a screen that reads nothing.
static void BankScreenSwitchWithMovementsToProcess(benchmark::State& state)
{
    bench::RunningProgram program(withMovements);
    program.open(AppSection::bank);
    bench::settleScreen();
    bench::Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        program.leave();
        state.ResumeTiming();
        bench::FreezeMeter meter;
        program.open(AppSection::bank);
        bench::settleScreen();
        worst.keep(meter);
    }
    bench::require(suggestedRows(bankScreen(program)) > 0, "no suggestion was shown");
    worst.report(state);
}
TAVOLIN_BENCHMARK(BankScreenSwitchWithMovementsToProcess)->Unit(benchmark::kMillisecond)->Iterations(5);

// A click on the suggestion's button of the first row that has one (an invoice encashed, a receipt
// or an expense linked), until the screen shows the movement processed and the other suggestions.
static void BankScreenMatchAMovementToItsSuggestion(benchmark::State& state)
{
    bench::RunningProgram program(withMovements);
    program.open(AppSection::bank);
    bench::settleScreen();
    bench::Worst worst;
    for (auto _ : state) {
        state.PauseTiming();
        BankView& view = bankScreen(program);
        BankMovementList& list = *view.list();
        int row = 0;
        BankRowContent content;
        for (; row < list.rows().rowCount(); ++row) {
            content = list.delegate().content(list.rows().index(row));
            if (!content.suggestionTitle.isEmpty()) break;
        }
        if (row == list.rows().rowCount()) {
            state.SkipWithError("no movement with a suggestion");
            return;
        }
        const ListedMovement* movement = list.rows().movement(row);
        list.scrollTo(list.rows().index(row));
        bench::paintOnScreen(list);
        const QPointF button = list.delegate().geometry(content, list.rowRect(row)).suggestion.center();
        state.ResumeTiming();
        bench::FreezeMeter meter;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, button.toPoint());
        bench::paintOnScreen(*program.app->window());
        bench::settleScreen();
        worst.keep(meter);
        state.PauseTiming();
        if (!movement->isLinked()) {
            state.SkipWithError("the movement was not matched");
            return;
        }
        state.ResumeTiming();
    }
    worst.report(state);
}
TAVOLIN_BENCHMARK(BankScreenMatchAMovementToItsSuggestion)->Unit(benchmark::kMillisecond)->Iterations(6);
