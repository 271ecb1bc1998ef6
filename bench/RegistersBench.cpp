// The registers at the size of a busy year: 12,000 receipts (a third on invoices of three lines) and
// 8,000 expenses in one store file on disk, opened afresh. Targets: the year's rows, monthly totals and
// CSV under 200 ms; a register screen's redraw after one edit under 20 ms; a one-page PDF receipt with
// a text layer read under 100 ms.
#include "Accounting/Registers/ReceiptReader.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/ReceiptsView.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "RealisticStore.h"
#include "SetUp.h"
#include "Store/StoreContext.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const int year = bench::BusyYear::year;

QString storePath()
{
    return bench::busyYearStorePath();
}

std::unique_ptr<StoreContext> openStore()
{
    auto opened = StoreContext::open(storePath());
    bench::require(opened, "the busy year's store could not be opened");
    return std::move(*opened);
}

// The register work of a year: every receipt row with its VAT share, the year's rows in date order
// and their twelve monthly totals, every expense row, and the two CSV files. `cold` opens the store
// file anew each time and counts reading it; otherwise the entities are in memory (the store's own
// reading is its benchmark's business) and only the rows are new.
void yearRowsTotalsAndCSV(benchmark::State& state, bool cold)
{
    storePath();
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<StoreContext> context = openStore();
        if (!cold) {
            // Loaded and read once, as a screen already shown has them.
            RegisterReader probe(*context);
            probe.receipts();
            probe.expenses();
            probe.setParent(nullptr);
        }
        state.ResumeTiming();
        RegisterReader& reader = RegisterReader::of(*context);
        const auto receipts = reader.receipts();
        QList<ReceiptEntry> entries;
        entries.reserve(receipts->size());
        for (const ListedReceipt& receipt : *receipts)
            entries.append(receipt.entry);
        const QList<ReceiptEntry> ofYear
            = Registers::sortEntriesByDate(entries, DateInterval::year(year, paris));
        benchmark::DoNotOptimize(Registers::monthlyTotals(ofYear, year, paris));
        benchmark::DoNotOptimize(Registers::receiptsCSV(ofYear, paris));
        QList<ExpenseEntry> expenses;
        for (const ListedExpense& expense : reader.expenses())
            expenses.append(expense.entry);
        benchmark::DoNotOptimize(Registers::expensesCSV(expenses, paris));
        state.PauseTiming();
        context.reset();
        state.ResumeTiming();
    }
}

void BM_YearRowsTotalsAndCSV(benchmark::State& state)
{
    yearRowsTotalsAndCSV(state, false);
}
TAVOLIN_BENCHMARK(BM_YearRowsTotalsAndCSV)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_OpenStoreThenYearRowsTotalsAndCSV(benchmark::State& state)
{
    yearRowsTotalsAndCSV(state, true);
}
TAVOLIN_BENCHMARK(BM_OpenStoreThenYearRowsTotalsAndCSV)->Unit(benchmark::kMillisecond)->Iterations(5);

// One receipt edited, then the receipts book drawn again: rows, chart, header and the visible cards.
void BM_ReceiptsRedrawAfterOneEdit(benchmark::State& state)
{
    std::unique_ptr<StoreContext> context = openStore();
    ReceiptsView view(*context, nullptr);
    view.setYear(year);
    view.resize(1100, 760);
    view.show();
    Payment* edited = context->fetch<Payment>().first();
    qint64 amount = edited->amountCents();
    for (auto _ : state) {
        edited->setAmountCents(++amount);
        view.reload();
        view.repaint();
    }
    bench::require(view.rows().size() == 12000, "the year's receipts are missing");
}
TAVOLIN_BENCHMARK(BM_ReceiptsRedrawAfterOneEdit)->Unit(benchmark::kMillisecond);

void BM_ExpensesRedrawAfterOneEdit(benchmark::State& state)
{
    std::unique_ptr<StoreContext> context = openStore();
    ExpensesView view(*context, nullptr);
    view.setYear(year);
    view.resize(1100, 760);
    view.show();
    Expense* edited = context->fetch<Expense>().first();
    qint64 amount = edited->amountCents();
    for (auto _ : state) {
        edited->setAmountCents(++amount);
        view.reload();
        view.repaint();
    }
    bench::require(view.displayed().size() == 8000, "the year's expenses are missing");
}
TAVOLIN_BENCHMARK(BM_ExpensesRedrawAfterOneEdit)->Unit(benchmark::kMillisecond);

// A one-page receipt with a text layer, read as the purchases register reads a dropped file.
void BM_ReadPDFReceipt(benchmark::State& state)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(72);
    QPainter painter(&writer);
    const QStringList lines{QStringLiteral("BOULANGERIE DU PORT"), QStringLiteral("12 quai des Pêcheurs"),
        QStringLiteral("Ticket 0042 12/05/2025"), QStringLiteral("Tarte aux pommes 18,50"),
        QStringLiteral("TVA 5,5% 1,09"), QStringLiteral("TOTAL TTC 20,90")};
    int y = 60;
    for (const QString& line : lines) {
        painter.drawText(40, y, line);
        y += 20;
    }
    painter.end();
    const Instant now = paris.startOfDay(QDate(2025, 6, 1));
    for (auto _ : state) {
        const auto reading = ReceiptReader::read(bytes, now, paris);
        bench::require(reading && *reading && (*reading)->totalCents == 2090, "the receipt was not read");
        benchmark::DoNotOptimize(reading);
    }
}
TAVOLIN_BENCHMARK(BM_ReadPDFReceipt)->Unit(benchmark::kMillisecond);

} // namespace
