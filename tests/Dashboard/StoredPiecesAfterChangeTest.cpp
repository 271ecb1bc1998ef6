// The home screen's and the forecast's figures after a change saved on a store read from its file: the
// worker reads the saved file again, the window's thread decodes none of the pieces, the figures hold
// the change and equal those the entities give, and figures read before a later change never show.
#include "Accounting/Pieces/StoredPieces.h"
#include "Dashboard/ForecastInput.h"
#include "Dashboard/views/ForecastView.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "StoreFileFixture.h"
#include "UI/SpringValue.h"

#include <QTest>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <functional>
#include <tuple>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

using Change = StoreChange;

const QList<Change> changes = savedReceiptChanges()
    + QList<Change>{
        {"a bill to pay recorded",
            [](StoreContext& context) {
                auto* bill = context.create<Expense>(at(2025, 6, 3), 33000);
                bill->setSupplier(QStringLiteral("Atelier Ferrand"));
                bill->markUnpaid();
                bill->setDueDate(at(2025, 7, 3));
                ASSERT_TRUE(context.save());
            }},
        {"the client renamed",
            [](StoreContext& context) {
                context.fetch<Client>().value(0)->setName(QStringLiteral("Cristallerie du Rhône"));
                ASSERT_TRUE(context.save());
            }},
    };

struct Digest {
    QList<ReceiptEntry> entries;
    QList<ExpenseEntry> expenses;
    HeroFigures hero;
    QList<KPIFigure> kpis;
    QStringList recent, overdue, pending, duplicates;
    std::optional<QString> failure;
    bool operator==(const Digest&) const = default;
};

Digest digest(const DashboardSnapshot& snapshot)
{
    // The year's expenses are added up and counted: the file gives them in its order, the register
    // latest first.
    QList<ExpenseEntry> expenses = snapshot.inputs.yearExpenses;
    std::sort(expenses.begin(), expenses.end(), [](const ExpenseEntry& a, const ExpenseEntry& b) {
        return std::tuple(a.date, a.amountCents, a.supplier) < std::tuple(b.date, b.amountCents, b.supplier);
    });
    return {snapshot.inputs.allEntries, expenses, snapshot.hero, snapshot.kpis, numbers(snapshot.recent),
        numbers(snapshot.inputs.overdueInvoices), numbers(snapshot.inputs.pendingQuotes),
        snapshot.duplicateNumbers, snapshot.failure};
}

void expectSameFigures(const Digest& a, const Digest& b)
{
    EXPECT_EQ(a.entries, b.entries);
    EXPECT_EQ(a.expenses, b.expenses);
    EXPECT_EQ(a.hero, b.hero);
    EXPECT_EQ(a.kpis, b.kpis);
    EXPECT_EQ(a.recent, b.recent);
    EXPECT_EQ(a.overdue, b.overdue);
    EXPECT_EQ(a.pending, b.pending);
    EXPECT_EQ(a.duplicates, b.duplicates);
    EXPECT_EQ(a.failure, b.failure);
}

void expectSameForecast(const CashForecast::Input& a, const CashForecast::Input& b)
{
    EXPECT_EQ(a.unpaidInvoices, b.unpaidInvoices);
    EXPECT_EQ(a.acceptedQuotes, b.acceptedQuotes);
    EXPECT_EQ(a.payables, b.payables);
    EXPECT_EQ(a.pastReceipts, b.pastReceipts);
    EXPECT_EQ(CashForecast::months(a, paris()), CashForecast::months(b, paris()));
}

ForecastInput::Settings sixMonths()
{
    ForecastInput::Settings settings;
    settings.horizonMonths = 6;
    return settings;
}

} // namespace

TEST(StoredPiecesAfterAChange, TheWorkerReadsTheSavedFileAndItsFiguresAreThoseOfTheEntities)
{
    for (const LegalForm form : {LegalForm::ei, LegalForm::sasu}) {
        for (const StoreChange& change : changes) {
            SCOPED_TRACE(rawValue(form).toStdString() + ": " + change.name);
            StoreFile file(form);
            auto context = *StoreContext::open(file.path());
            const auto before = figures(*context);
            ASSERT_TRUE(before);
            change.apply(*context);
            ASSERT_FALSE(context->hasChanges());

            ASSERT_TRUE(StoredPieces::readOffThread(*context));
            const auto after = figures(*context);
            EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread decoded no piece";
            const auto entities = file.withEntities();
            const auto expected = figures(*entities);
            ASSERT_TRUE(after && expected);
            EXPECT_NE(digest(*after), digest(*before)) << "the figures hold the change";
            expectSameFigures(digest(*after), digest(*expected));
            ASSERT_EQ(after->thresholds.has_value(), expected->thresholds.has_value());
            if (after->thresholds) {
                EXPECT_EQ(after->thresholds->microRing, expected->thresholds->microRing);
            }

            // The forecast's snapshot from the saved file, as its screen's worker assembles it.
            const auto prepared = ForecastInput::prepare(*context, sixMonths(), june, paris());
            const std::optional<StoredPieces> pieces = StoredPieces::read(file.path(), paris(), true);
            ASSERT_TRUE(prepared && *prepared && pieces);
            const auto fromFile = ForecastInput::withStoredPieces(**prepared, *pieces, paris());
            const auto assembled = ForecastInput::assemble(*entities, sixMonths(), june, paris());
            ASSERT_TRUE(fromFile && *fromFile && assembled && *assembled);
            expectSameForecast(**fromFile, **assembled);
            // Assembled here, the receipts and bills come from the file too.
            const auto here = ForecastInput::assemble(*context, sixMonths(), june, paris());
            ASSERT_TRUE(here && *here);
            expectSameForecast(**here, **assembled);
            EXPECT_FALSE(RegisterReader::of(*context).holdsRows());
        }
    }
}

TEST(StoredPiecesAfterAChange, UnsavedChangesOrKeptRowsAreReadThroughTheContext)
{
    StoreFile file(LegalForm::sasu);
    auto context = *StoreContext::open(file.path());
    EXPECT_TRUE(StoredPieces::readOffThread(*context));
    // The file lacks an unsaved change: the figures come from the context, which holds it.
    auto* payment = context->create<Payment>(at(2025, 6, 29, 10), 55500);
    EXPECT_FALSE(StoredPieces::applies(*context));
    const auto unsaved = figures(*context);
    ASSERT_TRUE(unsaved);
    EXPECT_EQ(unsaved->inputs.allEntries.size(), 8);
    context->remove(payment);
    EXPECT_TRUE(StoredPieces::applies(*context)) << "a payment made and taken out leaves nothing to save";
    // The registers keep their rows now: a change costs only what changed, read through them.
    EXPECT_TRUE(RegisterReader::of(*context).holdsRows());
    EXPECT_FALSE(StoredPieces::readOffThread(*context));
    const auto kept = figures(*context);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->inputs.allEntries.size(), 7);
}

TEST(StoredPiecesAfterAChange, FiguresReadBeforeALaterChangeAreDroppedForTheNewerOnes)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    DashboardReader reader(*context);
    reader.request(june, paris());
    reader.wait();
    ASSERT_EQ(reader.snapshot()->inputs.allEntries.size(), 7);

    // A first change read again from the file, and a second saved while the worker reads.
    context->create<Payment>(at(2025, 6, 27, 10), 11100);
    ASSERT_TRUE(context->save());
    reader.request(june, paris());
    ASSERT_TRUE(reader.busy());
    context->create<Payment>(at(2025, 6, 28, 10), 22200);
    ASSERT_TRUE(context->save());
    reader.wait();
    EXPECT_EQ(reader.dropped(), 1);
    EXPECT_FALSE(RegisterReader::of(*context).holdsRows());
    ASSERT_TRUE(reader.snapshot());
    EXPECT_EQ(reader.snapshot()->inputs.allEntries.size(), 9);
    EXPECT_EQ(reader.snapshot()->inputs.allEntries.last().amountCents, 22200);
}

TEST(StoredPiecesAfterAChange, TheForecastScreenShowsTheSavedChangeFromItsWorkerAndNeverAnOlderRead)
{
    SpringValue::setAnimationsEnabled(false);
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    MemoryDefaults defaults;
    const auto expected = [&file] {
        const auto input = ForecastInput::assemble(*file.withEntities(), sixMonths(), june, paris());
        return CashForecast::months(**input, paris()).value();
    };
    const auto record = [&context](const QString& number, qint64 cents) {
        Document* invoice = documentNumbered(*context, number);
        ASSERT_TRUE(DocumentWorkflow::recordPayment(*invoice, cents, at(2025, 6, 28, 10),
            PaymentMethod::transfer, QString(), std::nullopt, *context));
    };

    ForecastView view(*context, defaults);
    view.setNow(june);
    view.show();
    // A change saved while the first read is under way: its months are not shown.
    record(QStringLiteral("I-2025-0005"), 50000);
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view.settled(); }, 10000));
    EXPECT_EQ(view.months(), expected());

    // Two changes, the second saved once the first one's read started: the screen goes from the
    // months it showed straight to those of both changes.
    const QList<CashForecast::Month> shown = view.months();
    record(QStringLiteral("I-2025-0006"), 4000);
    QCoreApplication::processEvents();
    record(QStringLiteral("I-2025-0006"), 4400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.settled() && view.months() != shown; }, 10000));
    EXPECT_EQ(view.months(), expected());
    EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread decoded no piece";
    EXPECT_TRUE(view.failure().isEmpty());
}

TEST(StoredPiecesAfterAChange, TheRecentDocumentsReadFromTheFileShowTheirTotalsAsSaved)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    ListedDocumentReader& reader = ListedDocumentReader::of(*context);
    const auto totalOf = [&](const DashboardSnapshot& snapshot) -> std::optional<qint64> {
        for (const ListedDocument& document : *snapshot.documents)
            if (document.number == QStringLiteral("I-2025-0006")) return reader.totalOf(document);
        ADD_FAILURE() << "the invoice is missing";
        return std::nullopt;
    };
    EXPECT_EQ(totalOf(*figures(*context)), 8400);
    documentNumbered(*context, QStringLiteral("I-2025-0006"))->setLines({line(1000, 9000, 0, 2000)});
    ASSERT_TRUE(context->save());
    EXPECT_EQ(totalOf(*figures(*context)), 10800);
}

// On a two-core machine the worker pool holds two threads; readers running there that hand their
// decoding to the same pool would wait for it forever.
TEST(StoredPiecesAfterAChange, AReaderOnAFullWorkerPoolStillFinishes)
{
    StoreFile file(LegalForm::ei);
    QThreadPool* shared = workerPool();
    const int threads = shared->maxThreadCount();
    shared->setMaxThreadCount(1);
    QFuture<bool> read = QtConcurrent::run(shared, [path = file.path()] {
        const std::optional<StoredPieces> pieces = StoredPieces::read(path, paris(), true);
        return pieces && !pieces->documents.empty();
    });
    const bool finished = QTest::qWaitFor([&] { return read.isFinished(); }, 60000);
    shared->setMaxThreadCount(threads); // lets a stuck reader's decoding run, so the test can end
    EXPECT_TRUE(finished) << "the reader waited for decoding that had no thread to run on";
    EXPECT_TRUE(read.result());
}
