// The declarations screen's figures over a busy year: 12,000 payments (a third on invoices of three
// lines with VAT) and 8,000 expenses in one store file on disk. Targets: the real-regime snapshot, the
// VAT card's quarters, the form 2035, the cash journal and the turnover declarations under 50 ms, as a
// redraw of the screen computes them from the entities (the register reader already holding the
// receipts' rows); and the whole store's pieces read from the file and worked out, as the screen's
// worker does on its first opening, under 300 ms, so that the figures follow the screen closely.
#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/Form2035.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include "RealisticStore.h"

#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const int year = bench::BusyYear::year;

void declarationFigures(benchmark::State& state)
{
    auto opened = StoreContext::open(bench::busyYearStorePath());
    if (!opened) std::abort();
    StoreContext& context = **opened;
    RegimeProfile profile;
    profile.activityStart = bench::busyYearDay(0);
    const Instant now = bench::busyYearDay(300);
    // Read once, as the screen shown before this redraw did.
    RegisterReader::of(context).receiptEntries();
    for (auto _ : state) {
        const RealAccountsData data = RealAccountsData::load(
            context.fetch<Payment>(), context.fetch<Expense>(), context.fetch<FixedAsset>());
        benchmark::DoNotOptimize(VATReturnCardModel::periodSummaries(data, VATReturnPeriod::quarterly, year, now, paris));
        benchmark::DoNotOptimize(Form2035::entries(Form2035::summary(data, year, paris)));
        benchmark::DoNotOptimize(CashJournal::lines(data, year, paris));
        // The screen reads the receipts' rows through the store's register reader, which keeps them
        // between redraws until a payment or an invoice changes.
        const auto receipts = RegisterReader::of(context).receiptEntries();
        if (!receipts) std::abort();
        benchmark::DoNotOptimize(ContributionDeclarations::results(LegalForm::ei, profile, *receipts, now, paris));
    }
}
BENCHMARK(declarationFigures)->Unit(benchmark::kMillisecond);

// What the screen's worker does on a first opening: both sides read from the file, then the figures.
void declarationFiguresFromTheFile(benchmark::State& state)
{
    const QString path = bench::busyYearStorePath();
    DeclarationRequest request;
    request.profile.activityStart = bench::busyYearDay(0);
    request.now = bench::busyYearDay(300);
    request.calendar = paris;
    for (auto _ : state) {
        const auto sales = storedDeclarationSales(path);
        const auto purchases = storedDeclarationPurchases(path);
        if (!sales || !purchases) std::abort();
        const DeclarationFigures figures = declarationFigures(*sales, *purchases, request);
        benchmark::DoNotOptimize(VATReturnCardModel::periodSummaries(figures.data, VATReturnPeriod::quarterly, year, request.now, paris));
        benchmark::DoNotOptimize(VATReturnCardModel::receiptYears(figures.data, paris));
    }
}
BENCHMARK(declarationFiguresFromTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
