// The password container on a backup-sized payload, and lock questions over a year of pieces.
#include "Foundation/ClosureLedger.h"
#include "Foundation/EncryptedArchive.h"
#include "SetUp.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

// Passed only to seal; open is called with just the container and the password.
constexpr quint32 backupRounds = 600000;
const QString password = QStringLiteral("un mot de passe de sauvegarde");

QByteArray tenMegabytes()
{
    // Left uninitialized because fillRange overwrites all of it: 10,485,760 bytes are exactly
    // 2,621,440 quint32 values, so no tail stays unset. A size that is not a multiple of 4 would
    // leave one.
    QByteArray data(10 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same payload on every run, so timings stay comparable.
    QRandomGenerator generator(7);
    generator.fillRange(reinterpret_cast<quint32*>(data.data()), data.size() / 4);
    return data;
}

} // namespace

// Target: under 1.5 s on one core.
static void SealTenMegabytesWith600000Rounds(benchmark::State& state)
{
    const QByteArray plaintext = tenMegabytes();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncryptedArchive::seal(plaintext, password, backupRounds));
}
TAVOLIN_BENCHMARK(SealTenMegabytesWith600000Rounds)->Unit(benchmark::kMillisecond)->Iterations(3);

// Target: under 1.5 s on one core.
static void OpenTenMegabytesWith600000Rounds(benchmark::State& state)
{
    // Sealed once before the loop, so the timing covers opening alone.
    const QByteArray container = EncryptedArchive::seal(tenMegabytes(), password, backupRounds).value();
    for (auto _ : state)
        benchmark::DoNotOptimize(EncryptedArchive::open(container, password));
}
TAVOLIN_BENCHMARK(OpenTenMegabytesWith600000Rounds)->Unit(benchmark::kMillisecond)->Iterations(3);

// Target: under 50 ms for 50,000 pieces.
static void IsLockedForFiftyThousandPieces(benchmark::State& state)
{
    const Calendar paris = Calendar::inZone("Europe/Paris");
    QList<PeriodClosure> closures;
    for (int month = 1; month <= 12; ++month) {
        // First of the next month minus one day, which handles month lengths: February gives 1
        // March, then 29 February 2024.
        const QDate last = QDate(2024, month, 1).addMonths(1).addDays(-1);
        // January's pair is 31 January at 0:00 and 10 February at 1:00.
        closures.append({paris.startOfDay(last), paris.startOfDay(last.addDays(10)).addingSeconds(3600)});
    }
    const ClosureLedger ledger(closures, AccountingBasis::accrual, paris);
    QList<PaymentDates> payments;
    QList<ExpenseDates> expenses;
    const Instant yearStart = paris.startOfDay(QDate(2024, 1, 1));
    QRandomGenerator generator(11);
    for (int i = 0; i < 25000; ++i) {
        // 2024 is a leap year, hence 366 days; bounded excludes its upper limit, so no date
        // reaches 2025.
        const Instant date = yearStart.addingSeconds(generator.bounded(366 * 86400));
        // Up to 40 days later, so some pieces are recorded after their month's closure instant:
        // one dated 20 January and recorded 25 days later falls on 14 February, past 10 February.
        const Instant recorded = date.addingSeconds(generator.bounded(40 * 86400));
        payments.append({date, recorded});
        expenses.append({date, i % 3 == 0, date.addingSeconds(86400 * 5), recorded});
    }
    for (auto _ : state) {
        int locked = 0;
        for (const PaymentDates& payment : payments)
            locked += ledger.isLocked(payment) ? 1 : 0;
        for (const ExpenseDates& expense : expenses)
            locked += ledger.isLocked(expense) ? 1 : 0;
        // Using the count keeps the compiler from dropping the isLocked calls.
        benchmark::DoNotOptimize(locked);
    }
}
TAVOLIN_BENCHMARK(IsLockedForFiftyThousandPieces)->Unit(benchmark::kMillisecond);
