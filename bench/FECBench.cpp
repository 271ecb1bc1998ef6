// The FEC of a big year: 100,000 journal lines (25,000 entries of four lines, labels with accents,
// typographic quotes and a foreign name now and then) written, encoded in Latin-9 and self-checked.
// Target: under 1 s for the three together.
#include "Accounting/Export/FEC.h"
#include "SetUp.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

// Builds one fixed set of ledger entries and times three things on it: writing the export,
// validating the bytes written, and both in a row. The entries are made on the first call of
// bigYear() and shared afterwards, outside the timed loops. One time zone dates the entries,
// bounds the fiscal year and goes to the FEC calls.
const Calendar paris = Calendar::inZone("Europe/Paris");
// Has to stay below paris: globals of one file are initialised in order of definition, and this
// one uses it.
const FiscalYear year2025{paris.startOfDay(QDate(2025, 1, 1)), paris.startOfDay(QDate(2025, 12, 31))};

QList<Accounting::Entry> bigYear()
{
    static const QList<Accounting::Entry> entries = [] {
        QList<Accounting::Entry> made;
        made.reserve(25000);
        const QStringList clients{QStringLiteral("Société Lumière"),
            QStringLiteral("L’Atelier « Bois & Fer »"), QStringLiteral("Łukasz Wróbel"),
            QStringLiteral("Dupont – Conseil")};
        for (int i = 0; i < 25000; ++i) {
            Accounting::Entry entry;
            entry.journal = i % 3 == 0 ? Accounting::Journal::bank : Accounting::Journal::sales;
            // Multiplying before dividing spreads the entries in date order over the 365 days:
            // entry 68 gives 24820 / 25000 = 0, 1 January; 69 gives 1; the last, 24999, gives 364,
            // 31 December.
            entry.date = paris.startOfDay(QDate(2025, 1, 1).addDays(i * 365 / 25000));
            entry.pieceDate = entry.date;
            entry.validatedAt = entry.date;
            entry.pieceRef = QStringLiteral("F-2025-%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString& client = clients[i % clients.size()];
            entry.label = QStringLiteral("Facture ") + client;
            auto line = [&](const char* number, const char* title, qint64 debit, qint64 credit) {
                Accounting::Line made;
                made.account = Account{QString::fromLatin1(number), QString::fromUtf8(title)};
                made.debitCents = debit;
                made.creditCents = credit;
                return made;
            };
            Accounting::Line party = line("411000", "Clients", 123456, 0);
            // 400 is a multiple of the four names, so an auxiliary number keeps one name: C5 goes
            // with clients[1].
            party.auxNumber = QStringLiteral("C%1").arg(i % 400);
            party.auxLabel = client;
            // The entry balances: 100000 + 3456 + 20000 = 123456. Changing one amount means
            // changing another.
            entry.lines = {party, line("706000", "Prestations de services", 0, 100000),
                line("707000", "Ventes de marchandises", 0, 3456), line("445710", "TVA collectée", 0, 20000)};
            made.append(entry);
        }
        return made;
    }();
    return entries;
}

void BM_WriteAndCheckFEC(benchmark::State& state)
{
    const QList<Accounting::Entry> entries = bigYear();
    for (auto _ : state) {
        const QByteArray bytes = FEC::bytes(entries, AccountingBasis::accrual, paris);
        const auto issues = FEC::validate(bytes, AccountingBasis::accrual, year2025, paris);
        bench::require(issues.isEmpty(), "the FEC did not pass its check");
        benchmark::DoNotOptimize(bytes.size());
    }
    // Written by hand, so it must follow any change to the entries or their lines in bigYear().
    state.counters["lines"] = 100000;
}
TAVOLIN_BENCHMARK(BM_WriteAndCheckFEC)->Unit(benchmark::kMillisecond);

// The two halves apart, to see where the time goes.
void BM_WriteFEC(benchmark::State& state)
{
    const QList<Accounting::Entry> entries = bigYear();
    for (auto _ : state)
        benchmark::DoNotOptimize(FEC::bytes(entries, AccountingBasis::accrual, paris));
}
TAVOLIN_BENCHMARK(BM_WriteFEC)->Unit(benchmark::kMillisecond);

void BM_CheckFEC(benchmark::State& state)
{
    // Written before the loop, so that only the validation is timed.
    const QByteArray bytes = FEC::bytes(bigYear(), AccountingBasis::accrual, paris);
    for (auto _ : state)
        benchmark::DoNotOptimize(FEC::validate(bytes, AccountingBasis::accrual, year2025, paris));
}
TAVOLIN_BENCHMARK(BM_CheckFEC)->Unit(benchmark::kMillisecond);

} // namespace
