// The home screen's and the forecast's reading of a store file away from the window's thread: what
// they read from the columns gives the figures the entities give, a result of a store that changed
// meanwhile is dropped, and a screen that goes first receives nothing.
#include "../Store/RawStore.h"
#include "App/AppNavigation.h"
#include "Dashboard/DashboardReader.h"
#include "Dashboard/ForecastInput.h"
#include "Dashboard/StoredPieces.h"
#include "Dashboard/views/DashboardHome.h"
#include "Dashboard/views/DashboardView.h"
#include "Dashboard/views/ForecastView.h"
#include "DashboardTestSupport.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::paris;

namespace {

DocumentLine line(qint64 quantityMilli, qint64 unitPriceCents, qint64 discountBP, qint64 vatRateBP)
{
    DocumentLine made;
    made.label = QStringLiteral("Prestation");
    made.quantityMilli = quantityMilli;
    made.unitPriceCents = unitPriceCents;
    made.discountBP = discountBP;
    made.vatRateBP = vatRateBP;
    return made;
}

// A store file whose pieces read awkwardly: lines with discounts and odd quantities at several rates,
// a zero line, an invoice without VAT, one whose lines cannot be read, payments that split an
// invoice unevenly or have no invoice, open and overdue invoices, quotes, and bills to pay of which
// one is cancelled by its reverse entry.
struct StoreFile {
    explicit StoreFile(LegalForm form)
    {
        auto context = *StoreContext::open(path());
        auto* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumen"));
        setLegalForm(*company, form);
        company->setVatFranchise(false);
        company->setActivityStart(at(2023, 1, 1));
        Client* client = context->create<Client>(QStringLiteral("Verrerie du Rhône"), true);
        int number = 0;
        const auto add = [&](const char* kind, const char* status, QList<DocumentLine> lines, bool vat,
                             const Instant& issued) {
            auto* document = context->create<Document>(QString::fromLatin1(kind));
            document->setStatusRaw(QString::fromLatin1(status));
            document->setNumber(QStringLiteral("%1-2025-%2").arg(QChar(kind[0]).toUpper()).arg(++number, 4, 10, QChar('0')));
            document->setNumberSequence(number);
            document->setClient(client);
            document->setIssueDate(issued);
            document->setDueDate(issued.addingSeconds(30 * 86400.0));
            document->setLines(lines);
            document->setVatEnabled(vat);
            return document;
        };
        Document* mixed = add("invoice", "paid",
            {line(3000, 3333, 1250, 2000), line(1500, 999, 0, 550), line(0, 12000, 0, 2000), line(1000, -2501, 0, 1000)},
            true, at(2025, 2, 3, 9));
        Document* untaxed = add("invoice", "paid", {line(1000, 48000, 0, 2000)}, false, at(2025, 3, 3, 9));
        unreadable = add("invoice", "paid", {line(1000, 10000, 0, 2000)}, true, at(2025, 3, 10, 9));
        Document* partly = add("invoice", "partiallyPaid", {line(2000, 45050, 500, 2000)}, true, at(2025, 4, 1, 9));
        add("invoice", "issued", {line(1000, 120000, 0, 2000)}, true, at(2025, 5, 2, 9)); // overdue in June
        add("invoice", "issued", {line(1000, 7000, 0, 2000)}, true, at(2025, 6, 20, 9));
        add("quote", "sent", {line(1000, 99900, 0, 2000)}, true, at(2025, 6, 10, 9));
        add("quote", "accepted", {line(4000, 12345, 1000, 2000)}, true, at(2025, 6, 1, 9))
            ->setAcceptedAt(at(2025, 6, 5, 11));
        add("creditNote", "issued", {line(1000, 5000, 0, 2000)}, true, at(2025, 6, 12, 9));
        const auto pay = [&](Document* document, const Instant& date, qint64 cents) {
            auto* payment = context->create<Payment>(date, cents);
            payment->setPayerName(QStringLiteral("Verrerie du Rhône"));
            payment->setDocument(document);
        };
        pay(mixed, at(2025, 2, 20, 10), 7001);
        pay(mixed, at(2025, 3, 1, 10), totalInclVATCents(mixed->lines(), true).value() - 7001);
        pay(untaxed, at(2025, 3, 20, 10), 48000);
        pay(unreadable, at(2025, 3, 25, 10), 12000);
        pay(partly, at(2025, 4, 15, 10), 33333);
        pay(nullptr, at(2025, 5, 5, 10), 15000);
        pay(nullptr, at(2024, 11, 5, 10), 90000);
        context->create<Expense>(at(2025, 1, 15), 4590)->setSupplier(QStringLiteral("Papeterie"));
        for (const qint64 cents : {64000, -64000}) {
            auto* bill = context->create<Expense>(at(2025, 5, 20), cents);
            bill->setSupplier(QStringLiteral("Imprimerie Vidal"));
            bill->setReference(QStringLiteral("IV-118"));
            bill->markUnpaid();
            bill->setDueDate(at(2025, 6, 1));
        }
        auto* bill = context->create<Expense>(at(2025, 6, 2), 21000);
        bill->setSupplier(QStringLiteral("Loyer"));
        bill->markUnpaid();
        bill->setDueDate(at(2025, 6, 25));
        EXPECT_TRUE(context->save().has_value());
        const QByteArray sql = "UPDATE \"Document\" SET lines = '[{\"quantityMilli\": \"one\"}]' WHERE pk = "
            + QByteArray::number(unreadable->persistentID().pk);
        tavolin::testing::executeRaw(path(), sql.constData());
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // A second context on the file that has read the pieces as entities.
    std::unique_ptr<StoreContext> withEntities() const
    {
        auto context = *StoreContext::open(path());
        context->fetch<Payment>();
        context->fetch<Document>();
        context->fetch<Expense>();
        return context;
    }

    QTemporaryDir folder;
    Document* unreadable = nullptr;
};

const Instant june = at(2025, 6, 30, 10);

std::shared_ptr<const DashboardSnapshot> figures(StoreContext& context)
{
    DashboardReader reader(context);
    reader.request(june, paris());
    reader.wait();
    return reader.snapshot();
}

QStringList numbers(const ListedDocuments& documents)
{
    QStringList numbers;
    for (const ListedDocument* document : documents)
        numbers.append(document->number.value_or(QString()) + QLatin1Char(':') + document->clientName);
    return numbers;
}

} // namespace

TEST(StoredPieces, TheFileGivesTheFiguresTheEntitiesGive)
{
    for (const LegalForm form : {LegalForm::ei, LegalForm::sasu}) {
        SCOPED_TRACE(rawValue(form).toStdString());
        StoreFile file(form);
        auto fromFile = *StoreContext::open(file.path());
        ASSERT_TRUE(StoredPieces::applies(*fromFile));
        const auto read = figures(*fromFile);
        for (const EntityKind kind : {EntityKind::payment, EntityKind::document, EntityKind::expense})
            EXPECT_EQ(fromFile->revision(kind), 0u) << "no entity was made to read them";
        auto entities = file.withEntities();
        ASSERT_FALSE(StoredPieces::applies(*entities));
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
        EXPECT_EQ(a.payables.size(), form == LegalForm::ei ? 0 : 1) << "the reversed bill leaves with its reverse";
        EXPECT_EQ(CashForecast::months(a, paris()), CashForecast::months(b, paris()));
    }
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
    AppNavigation navigation {{}, defaults};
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
        const AppLanguage::Override english {AppLanguage::english};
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
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}
