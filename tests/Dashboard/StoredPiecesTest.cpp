// The home screen's and the forecast's reading of a store file away from the window's thread: what
// they read from the columns gives the figures the entities give, a result of a store that changed
// meanwhile is dropped, and a screen that goes first receives nothing.
#include "Accounting/Pieces/StoredPieces.h"

#include "../Store/RawStore.h"
#include "Dashboard/DashboardReader.h"
#include "Dashboard/ForecastInput.h"
#include "Dashboard/views/DashboardHome.h"
#include "Dashboard/views/DashboardView.h"
#include "Dashboard/views/ForecastView.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFileFixture.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(StoredPieces, TheFileGivesTheFiguresTheEntitiesGive)
{
    for (const LegalForm form : {LegalForm::ei, LegalForm::sasu}) {
        SCOPED_TRACE(rawValue(form).toStdString());
        StoreFile file(form);
        auto fromFile = *StoreContext::open(file.path());
        ASSERT_TRUE(StoredPieces::readOffThread(*fromFile));
        const auto read = figures(*fromFile);
        for (const EntityKind kind : {EntityKind::payment, EntityKind::document, EntityKind::expense})
            EXPECT_EQ(fromFile->revision(kind), 0u) << "no entity was made to read them";
        auto entities = file.withEntities();
        ASSERT_FALSE(StoredPieces::readOffThread(*entities));
        const auto expected = figures(*entities);
        ASSERT_TRUE(read && expected);

        EXPECT_EQ(read->failure, expected->failure);
        EXPECT_EQ(read->inputs.allEntries, expected->inputs.allEntries);
        EXPECT_EQ(read->inputs.allEntries.size(), 7);
        EXPECT_EQ(read->hero, expected->hero);
        EXPECT_EQ(read->kpis, expected->kpis);
        EXPECT_EQ(read->kpis.size(), form == LegalForm::ei ? 3 : 4);
        ASSERT_EQ(read->thresholds.has_value(), expected->thresholds.has_value());
        if (read->thresholds) {
            EXPECT_EQ(read->thresholds->microRing, expected->thresholds->microRing);
            EXPECT_EQ(read->thresholds->advice, expected->thresholds->advice);
        }
        EXPECT_EQ(numbers(read->recent), numbers(expected->recent));
        EXPECT_EQ(numbers(read->inputs.overdueInvoices), numbers(expected->inputs.overdueInvoices));
        EXPECT_EQ(numbers(read->inputs.pendingQuotes), numbers(expected->inputs.pendingQuotes));
        EXPECT_EQ(read->duplicateNumbers, expected->duplicateNumbers);
        // Of the store's documents the snapshot keeps those its lists show alone.
        for (const DashboardSnapshot* snapshot : {read.get(), expected.get()}) {
            QSet<const ListedDocument*> listed;
            for (const ListedDocuments* list : {&snapshot->recent, &snapshot->inputs.unpaidInvoices,
                     &snapshot->inputs.overdueInvoices, &snapshot->inputs.pendingQuotes}) {
                for (const ListedDocument* document : *list)
                    listed.insert(document);
            }
            EXPECT_LT(listed.size(), entities->count<Document>());
            ASSERT_EQ(qsizetype(snapshot->documents->size()), listed.size());
            for (const ListedDocument& document : *snapshot->documents)
                EXPECT_TRUE(listed.contains(&document));
        }

        // The forecast's snapshot, assembled from the file on a worker or from the entities here.
        ForecastInput::Settings settings;
        settings.horizonMonths = 6;
        const auto prepared = ForecastInput::prepare(*fromFile, settings, june, paris());
        ASSERT_TRUE(prepared && *prepared);
        const std::optional<StoredPieces> pieces = StoredPieces::read(file.path(), paris(), true);
        ASSERT_TRUE(pieces);
        const auto fromPieces = ForecastInput::withStoredPieces(**prepared, *pieces, paris());
        const auto assembled = ForecastInput::assemble(*entities, settings, june, paris());
        ASSERT_TRUE(fromPieces && *fromPieces && assembled && *assembled);
        const CashForecast::Input& a = **fromPieces;
        const CashForecast::Input& b = **assembled;
        EXPECT_EQ(a.unpaidInvoices, b.unpaidInvoices);
        EXPECT_EQ(a.acceptedQuotes, b.acceptedQuotes);
        EXPECT_EQ(a.payables, b.payables);
        EXPECT_EQ(a.pastReceipts, b.pastReceipts);
        EXPECT_EQ(a.payables.size(), form == LegalForm::ei ? 0 : 1)
            << "the reversed bill leaves with its reverse";
        EXPECT_EQ(CashForecast::months(a, paris()), CashForecast::months(b, paris()));
    }
}

// The whole read finds each payment's invoice among the documents it read, the receipts book joins it

// More paid invoices than are decoded at once, among invoices awaiting payment: each payment gets its
// own invoice's VAT, whether the invoices are read among the documents or joined in the file, and each
// invoice awaiting payment its own total.
TEST(StoredPieces, EachOfManyInvoicesGivesItsPaymentItsOwnVATOrShowsItsOwnTotal)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    constexpr int invoices = 700;
    {
        auto context = *StoreContext::open(path);
        for (int n = 0; n < invoices; ++n) {
            auto* invoice = context->create<Document>(QStringLiteral("invoice"));
            // Every third one waits for its client: its total is added up in the pass that hands the
            // paid ones' lines over, read apart from the documents' other columns.
            const bool waits = n % 3 == 1;
            invoice->setStatusRaw(waits ? QStringLiteral("issued") : QStringLiteral("paid"));
            invoice->setNumber(QStringLiteral("F-2025-%1").arg(n + 1, 4, 10, QChar('0')));
            invoice->setIssueDate(at(2025, 3, 1, 9));
            invoice->setDueDate(at(2025, 3, 31, 9));
            // 20 % of a multiple of 5 cents: the VAT is 200 + n cents, the total 1,200 + 6n.
            invoice->setLines({line(1000, 1000 + 5 * n, 0, 2000)});
            invoice->setVatEnabled(true);
            if (!waits) context->create<Payment>(at(2025, 3, 2, 10), 1200 + 6 * n)->setDocument(invoice);
        }
        ASSERT_TRUE(context->save().has_value());
    }
    const std::optional<StoredPieces> pieces = StoredPieces::read(path, paris(), false);
    const auto joined = StoredPieces::receiptsOf(path);
    ASSERT_TRUE(pieces && joined && pieces->receipts && *joined);
    EXPECT_EQ(*pieces->receipts, **joined);
    ASSERT_EQ(pieces->receipts->size(), invoices - invoices / 3);
    for (const ReceiptEntry& receipt : *pieces->receipts) {
        const qint64 n = (receipt.amountCents - 1200) / 6;
        EXPECT_EQ(receipt.vatCents, 200 + n) << receipt.invoiceNumber.toStdString();
    }
    ASSERT_EQ(qsizetype(pieces->documents.size()), invoices);
    for (const ListedDocument& document : pieces->documents) {
        const int n = document.number->sliced(7).toInt() - 1;
        if (document.status == DocumentStatus::issued)
            EXPECT_EQ(document.totalCents, 1200 + 6 * n) << document.number->toStdString();
        else
            EXPECT_EQ(document.totalCents, std::nullopt) << "a paid one's total is not added up";
    }
}
// in the file: the same receipts, also for a payment whose invoice row is gone.
TEST(StoredPieces, TheReceiptsFoundAmongTheDocumentsAreThoseJoinedInTheFile)
{
    for (const bool invoiceGone : {false, true}) {
        SCOPED_TRACE(invoiceGone ? "a payment's invoice gone" : "every invoice there");
        StoreFile file(LegalForm::ei);
        if (invoiceGone)
            executeRaw(file.path(),
                "UPDATE \"Payment\" SET document = 9999 WHERE pk = "
                "(SELECT min(pk) FROM \"Payment\" WHERE document IS NOT NULL)");
        const std::optional<StoredPieces> pieces = StoredPieces::read(file.path(), paris(), false);
        const auto joined = StoredPieces::receiptsOf(file.path());
        ASSERT_TRUE(pieces && joined && pieces->receipts && *joined);
        EXPECT_EQ(*pieces->receipts, **joined);
        const auto invoiced = std::count_if(pieces->receipts->cbegin(), pieces->receipts->cend(),
            [](const ReceiptEntry& entry) { return !entry.invoiceNumber.isEmpty(); });
        EXPECT_EQ(invoiced, invoiceGone ? 4 : 5);
    }
}

// The home screen reads of the expenses only those of its year, to the instant in the company's time
// zone, and the bills still to pay whatever their date: its expenses card and bills to pay are those
// the entities give.
TEST(StoredPieces, TheHomeReadsTheExpensesOfItsYearAndTheBillsToPay)
{
    StoreFile file(LegalForm::sasu);
    const DateInterval year = DateInterval::year(2025, paris());
    {
        auto context = *StoreContext::open(file.path());
        const struct {
            Instant date;
            qint64 cents;
            bool unpaid;
        } expenses[] = {
            {Instant{year.start.secondsSinceReference - 0.5}, 1100, false},
            {year.start, 2200, false},
            {Instant{year.end.secondsSinceReference - 0.5}, 3300, false},
            {year.end, 4400, false},
            {at(2023, 9, 1), 5500, true},
        };
        for (const auto& made : expenses) {
            auto* expense = context->create<Expense>(made.date, made.cents);
            expense->setSupplier(QStringLiteral("Atelier %1").arg(made.cents));
            if (made.unpaid) expense->markUnpaid();
        }
        ASSERT_TRUE(context->save().has_value());
    }
    const std::optional<StoredPieces> pieces = StoredPieces::read(file.path(), paris(), false, year);
    ASSERT_TRUE(pieces);
    QList<qint64> read;
    for (const StoredExpense& expense : pieces->expenses)
        read.append(expense.entry.amountCents);
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, (QList<qint64>{-64000, 2200, 3300, 4590, 5500, 21000, 64000}));

    auto fromFile = *StoreContext::open(file.path());
    ASSERT_TRUE(StoredPieces::readOffThread(*fromFile));
    const auto shown = figures(*fromFile);
    const auto expected = figures(*file.withEntities());
    ASSERT_TRUE(shown && expected);
    EXPECT_EQ(shown->failure, expected->failure);
    EXPECT_EQ(shown->kpis, expected->kpis);
    EXPECT_EQ(shown->inputs.yearExpenses.size(), 6);
    EXPECT_EQ(expected->inputs.yearExpenses.size(), 6);
}

TEST(StoredPieces, FiguresOfAStoreThatChangedMeanwhileAreDroppedAndWorkedOutAgain)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    DashboardReader reader(*context);
    reader.request(june, paris());
    ASSERT_TRUE(reader.busy());
    // A payment recorded while the worker reads the file.
    context->create<Payment>(at(2025, 6, 29, 10), 55500);
    ASSERT_TRUE(context->save());
    reader.wait();
    EXPECT_EQ(reader.dropped(), 1);
    ASSERT_TRUE(reader.snapshot());
    EXPECT_EQ(reader.snapshot()->inputs.allEntries.size(), 8);
    EXPECT_EQ(reader.snapshot()->inputs.allEntries.last().amountCents, 55500);

    // Nothing changed: a request reads nothing.
    const int gatherings = reader.gatherings();
    reader.request(june, paris());
    EXPECT_FALSE(reader.busy());
    EXPECT_EQ(reader.gatherings(), gatherings);
}

TEST(StoredPieces, TheScreenSaysItsFiguresAreComingThenShowsThemAndAScreenGoneReceivesNothing)
{
    SpringValue::setAnimationsEnabled(false);
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
    {
        DashboardView view(*context, navigation);
        view.resize(1000, 900);
        view.show();
        EXPECT_FALSE(view.loaded());
        EXPECT_TRUE(view.hero()->headlineText().isEmpty()) << "no zero shown as a figure";
        EXPECT_TRUE(view.kpiCards().isEmpty());
        view.grab().save(tavolin::testing::galleryPath(QStringLiteral("dashboard-fr-loading.png")));
        ASSERT_TRUE(QTest::qWaitFor([&view] { return view.settled(); }, 10000));
        EXPECT_FALSE(view.hero()->headlineText().isEmpty());
        EXPECT_EQ(view.kpiCards().size(), 3);
        EXPECT_TRUE(view.block(QStringLiteral("recentDocuments")));
    }
    {
        const AppLanguage::Override english{AppLanguage::english};
        auto fresh = *StoreContext::open(file.path());
        DashboardView view(*fresh, navigation);
        view.resize(620, 900);
        view.show();
        view.grab().save(tavolin::testing::galleryPath(QStringLiteral("dashboard-en-narrow-loading.png")));
        ASSERT_TRUE(QTest::qWaitFor([&view] { return view.settled(); }, 10000));
        EXPECT_EQ(view.kpiCards()[0]->figure().title, QStringLiteral("To collect"));

        ForecastView forecast(*fresh, defaults);
        forecast.setNow(june);
        forecast.resize(1100, 900);
        forecast.show();
        EXPECT_FALSE(forecast.loaded());
        EXPECT_EQ(forecast.figures()[0].value, QStringLiteral("…"));
        forecast.grab().save(tavolin::testing::galleryPath(QStringLiteral("forecast-en-wide-loading.png")));
        ASSERT_TRUE(QTest::qWaitFor([&forecast] { return forecast.settled(); }, 10000));
        EXPECT_FALSE(forecast.months().isEmpty());
        EXPECT_TRUE(forecast.failure().isEmpty());
        EXPECT_EQ(forecast.figures()[0].title, QStringLiteral("Expected inflows"));
        forecast.grab().save(tavolin::testing::galleryPath(QStringLiteral("forecast-en-wide-from-file.png")));
    }
    // Gone while its worker reads: the worker ends alone and nothing reaches the screen.
    auto other = *StoreContext::open(file.path());
    {
        DashboardView view(*other, navigation);
        view.reader().request(june, paris());
        ASSERT_TRUE(view.reader().busy());
    }
    workerPool()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

// Work that reads the whole store waits for the figures under way: it runs once they are in, once only,
// and also when the screen goes before them; with no figures under way it runs at once.
TEST(StoredPieces, OtherWorkOnTheWholeStoreWaitsForTheFiguresUnderWay)
{
    SpringValue::setAnimationsEnabled(false);
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
    QObject receiver;
    QList<bool> runs; // whether the figures were in, at each run
    auto view = std::make_unique<DashboardView>(*context, navigation);
    const auto record = [&runs, &view] { runs.append(view && view->loaded()); };
    view->afterFiguresUnderWay(&receiver, record);
    EXPECT_EQ(runs, QList<bool>{false}) << "none under way before the screen shows";

    view->resize(1000, 900);
    view->show();
    view->reader().request(june, paris());
    ASSERT_TRUE(view->reader().busy());
    view->afterFiguresUnderWay(&receiver, record);
    EXPECT_EQ(runs.size(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->settled(); }, 10000));
    QCoreApplication::processEvents(); // a second run, were one queued
    EXPECT_EQ(runs, (QList<bool>{false, true}));

    // The screen goes while its figures are read: the work runs after that event.
    auto other = *StoreContext::open(file.path());
    view = std::make_unique<DashboardView>(*other, navigation);
    view->reader().request(june, paris());
    ASSERT_TRUE(view->reader().busy());
    view->afterFiguresUnderWay(&receiver, record);
    view.reset();
    EXPECT_EQ(runs.size(), 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs.size() == 3; }, 10000));
    workerPool()->waitForDone();
    QCoreApplication::processEvents(); // a second run, were one queued
    EXPECT_EQ(runs, (QList<bool>{false, true, false}));
}
