// The declarations screen's figures over a busy year: 12,000 payments (a third on invoices of three
// lines with VAT) and 8,000 expenses in one store file on disk. Targets: the real-regime snapshot, the
// VAT card's quarters, the form 2035, the cash journal and the turnover declarations under 50 ms, as a
// redraw of the screen computes them from the entities (the register reader already holding the
// receipts' rows); and the whole store's pieces read from the file and worked out, as the screen's
// worker does on its first opening, under 300 ms, so that the figures follow the screen closely.
#include "Accounting/Books/Run.h"
#include "Accounting/Declarations/ContributionDeclarations.h"
#include "Accounting/Declarations/Form2035.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Declarations/VATReturnCardModel.h"
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "Accounting/Export/AccountantExport.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Accounting/Registers/RegisterReader.h"
#include "FreezeMeter.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Store/StoreContext.h"
#include "UI/Fonts.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const int year = bench::BusyYear::year;

void declarationFigures(benchmark::State& state)
{
    auto opened = StoreContext::open(bench::busyYearStorePath());
    bench::require(opened, "the busy year's store could not be opened");
    StoreContext& context = **opened;
    RegimeProfile profile;
    profile.activityStart = bench::busyYearDay(0);
    const Instant now = bench::busyYearDay(300);
    // Read once, as the screen shown before this redraw did.
    RegisterReader::of(context).receiptEntries();
    for (auto _ : state) {
        const RealAccountsData data = RealAccountsData::load(
            context.fetch<Payment>(), context.fetch<Expense>(), context.fetch<FixedAsset>());
        benchmark::DoNotOptimize(
            VATReturnCardModel::periodSummaries(data, VATReturnPeriod::quarterly, year, now, paris));
        const auto summary = Form2035::summary(data, year, paris);
        if (!summary) std::abort();
        benchmark::DoNotOptimize(Form2035::entries(*summary));
        benchmark::DoNotOptimize(CashJournal::lines(data, year, paris));
        // The screen reads the receipts' rows through the store's register reader, which keeps them
        // between redraws until a payment or an invoice changes.
        const auto receipts = RegisterReader::of(context).receiptEntries();
        bench::require(receipts, "the receipts could not be read");
        benchmark::DoNotOptimize(
            ContributionDeclarations::results(LegalForm::ei, profile, *receipts, now, paris));
    }
}
TAVOLIN_BENCHMARK(declarationFigures)->Unit(benchmark::kMillisecond);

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
        bench::require(sales && purchases, "the declarations' pieces could not be read from the file");
        const DeclarationFigures figures = declarationFigures(*sales, *purchases, request);
        benchmark::DoNotOptimize(VATReturnCardModel::periodSummaries(
            figures.data, VATReturnPeriod::quarterly, year, request.now, paris));
        benchmark::DoNotOptimize(VATReturnCardModel::receiptYears(figures.data, paris));
    }
}
TAVOLIN_BENCHMARK(declarationFiguresFromTheFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The busy year's store with its company at the real regime (a single-member company keeping accrual
// books), so that the screen shows the accountant's card: a copy, the other measures reading the
// micro-entrepreneur's.
const QString& companyStorePath()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString copy = folder.filePath(QStringLiteral("Zurevi.store"));
        bench::require(
            QFile::copy(bench::busyYearStorePath(), copy), "the busy year's store could not be copied");
        auto opened = StoreContext::open(copy);
        bench::require(opened, "the copy of the busy year's store could not be opened");
        Company* company = (*opened)->fetch<Company>().value(0);
        bench::require(company, "the store holds no company");
        setLegalForm(*company, LegalForm::sasu);
        company->setVatFranchise(false);
        company->setSiren(QStringLiteral("732 829 320"));
        bench::require((*opened)->save(), "the company could not be saved");
        return copy;
    }();
    return path;
}

// What the accountant's card did on the window's thread when it was made, before the books moved to a
// worker: the store checked for unreadable values and the year's books made from the entities, on a
// store just opened.
void accountantReadinessOnTheWindowThread(benchmark::State& state)
{
    const QString path = companyStorePath();
    const FiscalYear year{paris.startOfDay(QDate(bench::BusyYear::year, 1, 1)),
        paris.startOfDay(QDate(bench::BusyYear::year, 12, 31))};
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = StoreContext::open(path);
        bench::require(opened, "the busy year's store could not be opened");
        StoreContext& context = **opened;
        Company& company = *context.fetch<Company>().first();
        state.ResumeTiming();
        benchmark::DoNotOptimize(AccountantExport::unreadableRefusal(context, company));
        benchmark::DoNotOptimize(Accounting::run(context, company, year, paris));
    }
}
TAVOLIN_BENCHMARK(accountantReadinessOnTheWindowThread)->Unit(benchmark::kMillisecond)->Iterations(3);

// The window's longest freeze from the screen's creation for the company on a store just opened to its
// figures and the accountant card's readiness on screen. Target: under 50 ms. The time column is the
// whole wait, worker included.
void DeclarationsOpeningForACompany(benchmark::State& state)
{
    registerApplicationFonts();
    const QString path = companyStorePath();
    const Instant now = bench::busyYearDay(300);
    double longest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto opened = StoreContext::open(path);
        bench::require(opened, "the busy year's store could not be opened");
        std::unique_ptr<StoreContext> context = std::move(*opened);
        state.ResumeTiming();
        bench::FreezeMeter meter;
        auto view = std::make_unique<DeclarationsView>(*context, nullptr, now);
        view->resize(1100, 900);
        view->show();
        const bool shown = bench::runUntil([&] {
            const auto* card = view->findChild<AccountantExportCard*>();
            return view->showsFigures() && card && card->readiness();
        });
        bench::require(shown, "the figures or the accountant card's readiness never came");
        longest = std::max(longest, meter.longestMs());
        state.PauseTiming();
        bench::closeScreen(view, context);
        state.ResumeTiming();
    }
    state.counters["longestFreezeMs"] = longest;
}
TAVOLIN_BENCHMARK(DeclarationsOpeningForACompany)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

} // namespace
