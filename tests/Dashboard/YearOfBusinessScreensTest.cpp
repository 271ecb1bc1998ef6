// The home screen and the cash forecast of a store file holding a year of business, read as a user
// opens it: twelve months of invoices and their payments, expenses, a recurring invoice, recurring
// expenses, an overdue invoice, one partly paid, an accepted quote and one awaiting its answer. The
// dates follow today's, so that the pictures always show a current year; the figures checked below
// are worked out from the fixture's own amounts.
#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Dashboard/views/DashboardCards.h"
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
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

// Days, hours and years in the fixture and in the checks all go through this calendar, so that
// both sides agree on where a day or a year begins.
Calendar calendar()
{
    return Calendar::current();
}

QDate todayDate()
{
    return calendar().day(Instant::now());
}

// The hour is read in the calendar's own time zone, so that taking the day of the result gives
// `day` back. Ten o'clock stays clear of both midnights.
Instant on(const QDate& day, int hour = 10)
{
    return Instant::fromDateTime(QDateTime(day, QTime(hour, 0), calendar().timeZone));
}

// Counted in calendar days and set at ten o'clock, not in steps of 24 hours from now: zero days
// can therefore lie a few hours ahead when the tests run early in the morning.
Instant daysFromToday(int days)
{
    return on(todayDate().addDays(days));
}

bool inThisYear(const Instant& instant)
{
    return calendar().day(instant).year() == todayDate().year();
}

// The net amounts of the invoices of the last twelve months, the oldest first (in cents).
constexpr qint64 monthlyInvoices[]
    = {180000, 95000, 240000, 120000, 310000, 150000, 200000, 175000, 260000, 140000};
constexpr qint64 overdueNet = 240000;
constexpr qint64 partlyPaidNet = 150000;
// Paid as it stands in both versions of the year, never passed through gross(): 100000 cents stay
// due under franchise, and 180000 - 50000 = 130000 with VAT.
constexpr qint64 deposit = 50000;
constexpr qint64 acceptedQuoteNet = 320000;
constexpr qint64 pendingQuoteNet = 125000;
constexpr qint64 maintenanceNet = 35000; // the recurring invoice, monthly
constexpr qint64 software = 7199; // an expense on the 8th of every month
constexpr qint64 laptop = 129900;
constexpr qint64 hosting = 1299; // the recurring expenses: monthly hosting, yearly insurance
constexpr qint64 insurance = 42000;
constexpr qint64 printerBill = 64000; // bills to pay, for a company
constexpr qint64 phoneBill = 5999;

// A web developer's year as a store file: Claire Dubois, micro-entrepreneur in liberal services under
// VAT franchise, with the business creator's relief running; or the same pieces for a single-member
// company charging VAT, with two bills to pay.
struct YearOfBusiness {
    // Writes the whole year through a context of its own, saves it and lets that context go. The
    // tests then open the same path again, so the figures they read have been through the file.
    // `vat` is set before the body runs, since gross() and document() read it.
    explicit YearOfBusiness(LegalForm form)
        : vat(form != LegalForm::ei)
    {
        auto context = *StoreContext::open(path());
        const QDate today = todayDate();
        // Months are added to the first of the month because that day exists in each of them;
        // counting from a 31st would be pulled back to the end of shorter months.
        const QDate thisMonth(today.year(), today.month(), 1);
        auto* company = context->create<Company>();
        company->setName(vat ? QStringLiteral("Studio Dubois SASU") : QStringLiteral("Claire Dubois"));
        setLegalForm(*company, form);
        setActivityCategory(*company, ActivityCategory::bncSSI);
        company->setVatFranchise(!vat);
        company->setPaymentTermDays(30);
        company->setDeclarationPeriodRaw(QStringLiteral("quarterly"));
        company->setSiren(QStringLiteral("912345678"));
        company->setAddressLine1(QStringLiteral("12 quai Saint-Vincent"));
        company->setCity(QStringLiteral("Lyon"));
        company->setShareCapitalCents(100000);
        // On 20 May this gives 1 June of last year, and the relief set below then ends on the
        // coming 1 June. Whatever the day, the end is the first of next month, hence still ahead.
        const QDate started = thisMonth.addMonths(-11);
        company->setActivityStart(on(started, 0));
        if (!vat) {
            company->setAcreEnd(on(started.addYears(1), 0)); // twelve months: always running today
            // In basis points: 5000 takes half off the rate, the same 5000 the home screen's test
            // uses to work out the expected rate.
            company->setAcreReductionBP(5000);
        }

        Client* nord = context->create<Client>(QStringLiteral("Atelier Nord"));
        Client* martin = context->create<Client>(QStringLiteral("Boulangerie Martin"));
        Client* verre = context->create<Client>(QStringLiteral("Verrerie du Rhône"));
        Client* lys = context->create<Client>(QStringLiteral("Studio Lys"));
        // The order matters to the loop below, which deals the invoices out by index % 4: the
        // first, fifth and ninth go to the first client.
        const QList<Client*> clients{nord, martin, verre, lys};

        // Ten months paid twenty days after their invoice.
        for (int index = 0; index < 10; ++index) {
            // Index 0 falls eleven months back and index 9 two months back. The latest payment,
            // twenty days after the first of that month, is thus already past on any day the tests
            // run.
            const Instant issued = on(thisMonth.addMonths(index - 11));
            Document* invoice
                = document(*context, "invoice", "paid", issued, clients[index % 4], monthlyInvoices[index]);
            // Counted in seconds, so a clock change in between moves the hour from ten to nine or
            // eleven but leaves the day as it is.
            invoice->setDueDate(issued.addingSeconds(30 * 86400.0));
            const Instant paidOn = issued.addingSeconds(20 * 86400.0);
            auto* payment = context->create<Payment>(paidOn, gross(monthlyInvoices[index]));
            payment->setDocument(invoice);
            payment->setPayerName(clients[index % 4]->name());
            // Noted beside the stored payment, so that the tests can add up what they expect
            // without asking the code under test.
            payments.append({paidOn, gross(monthlyInvoices[index])});
        }
        Document* overdue = document(*context, "invoice", "issued", daysFromToday(-42), martin, overdueNet);
        // Issued 42 days ago with a term of thirty, so twelve days late: the one overdue invoice
        // the cards, the rows and the forecast are checked against.
        overdue->setDueDate(daysFromToday(-12));
        // Kept for the forecast's test, which finds this invoice by an id built from its number.
        // document() has just set that number, so there is one to read.
        overdueNumber = *overdue->number();
        Document* partly
            = document(*context, "invoice", "partiallyPaid", daysFromToday(-6), verre, partlyPaidNet);
        partly->setDueDate(daysFromToday(24));
        auto* part = context->create<Payment>(daysFromToday(-2), deposit);
        part->setDocument(partly);
        part->setPayerName(verre->name());
        // In the first days of January this payment belongs to last year; yearTotal() then leaves
        // it out of the expected receipts.
        payments.append({daysFromToday(-2), deposit});
        Document* accepted
            = document(*context, "quote", "accepted", daysFromToday(-15), verre, acceptedQuoteNet);
        accepted->setAcceptedAt(daysFromToday(-10));
        accepted->setDueDate(daysFromToday(15));
        Document* pending = document(*context, "quote", "sent", daysFromToday(-3), nord, pendingQuoteNet);
        pending->setDueDate(daysFromToday(27));
        // Its 99000 cents enter no expected figure: a draft counted by a card or by the forecast
        // would show as a wrong total.
        Document* draft = document(*context, "invoice", "draft", daysFromToday(0), lys, 99000);
        // document() gives a number to whatever it makes, so the draft's is taken away again.
        // Being the last document made, it leaves no gap in the numbering.
        draft->setNumber(std::nullopt);

        // The first one is due on the 5th of next month, never in the current one, so a forecast
        // of six months holds five of them. Year and month both come from the shifted date, which
        // carries December over into January.
        auto* maintenance = context->create<RecurringInvoice>(QStringLiteral("Maintenance du site"), 1,
            on(QDate(thisMonth.addMonths(1).year(), thisMonth.addMonths(1).month(), 5), 9));
        maintenance->setClient(lys);
        maintenance->setLines({line(maintenanceNet)});

        for (int index = 0; index < 12; ++index) {
            const Instant day = on(thisMonth.addMonths(index - 11).addDays(7));
            // The last turn is the 8th of the current month. Before that day at ten o'clock it
            // lies ahead and is skipped, so the file holds eleven or twelve of these expenses
            // depending on the date.
            if (day > Instant::now()) continue;
            auto* expense = context->create<Expense>(day, software);
            expense->setSupplier(QStringLiteral("Adobe"));
            expense->setLabel(QStringLiteral("Creative Cloud"));
            expenses.append({day, software});
        }
        // The 15th of the month four months back: from January to April that is last year, and the
        // amount drops out of the year's expenses.
        const Instant bought = on(thisMonth.addMonths(-4).addDays(14));
        auto* computer = context->create<Expense>(bought, laptop);
        computer->setSupplier(QStringLiteral("LDLC"));
        computer->setLabel(QStringLiteral("Ordinateur portable"));
        expenses.append({bought, laptop});
        if (vat) {
            auto* printer = context->create<Expense>(daysFromToday(-33), printerBill);
            printer->setSupplier(QStringLiteral("Imprimerie Vidal"));
            printer->setReference(QStringLiteral("FV-2291"));
            printer->markUnpaid();
            // Three days late, whereas the other bill has ten days left: the card for bills to pay
            // must count both but call only this one overdue.
            printer->setDueDate(daysFromToday(-3));
            auto* phone = context->create<Expense>(daysFromToday(-5), phoneBill);
            phone->setSupplier(QStringLiteral("Orange"));
            phone->markUnpaid();
            phone->setDueDate(daysFromToday(10));
            // Bills not yet paid go into the expected expenses as well: the company's expenses
            // card is checked against a total that includes them.
            expenses.append({daysFromToday(-33), printerBill});
            expenses.append({daysFromToday(-5), phoneBill});
        }

        auto* hostingPlan = context->create<RecurringExpense>(
            1, on(QDate(thisMonth.addMonths(1).year(), thisMonth.addMonths(1).month(), 8)));
        hostingPlan->setSupplier(QStringLiteral("OVHcloud"));
        hostingPlan->setLabel(QStringLiteral("Hébergement"));
        hostingPlan->setAmountCents(hosting);
        // Every twelve months from a date 70 days ahead: the first falls within the six months of
        // the forecast and the next well beyond, so it is expected once.
        auto* cover = context->create<RecurringExpense>(12, daysFromToday(70));
        cover->setLabel(QStringLiteral("Responsabilité civile professionnelle"));
        cover->setAmountCents(insurance);
        // An EXPECT, since a constructor cannot hold the fatal ASSERT macros, which return from
        // the function they stand in.
        EXPECT_TRUE(context->save());
    }

    // Inside the temporary folder, which goes away with this object: a test declares the year
    // before the context it opens on this path, so that the context is closed first.
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // Adds the 20 % of VAT in whole cents, multiplying before dividing: 150000 becomes 180000.
    // Under franchise the net comes back unchanged.
    qint64 gross(qint64 net) const { return vat ? net * 12 / 10 : net; }

    // One unit (1000 thousandths) at the whole net price, so the line's net is the amount given.
    // The rate is set under franchise too; there the document's own switch turns VAT off.
    static DocumentLine line(qint64 netCents)
    {
        DocumentLine made;
        made.label = QStringLiteral("Développement web");
        made.quantityMilli = 1000;
        made.unitPriceCents = netCents;
        made.vatRateBP = 2000;
        return made;
    }

    // Invoices and quotes share one counter, which does not restart with the year: the first
    // invoice of 2025 would be F-2025-0001, and the accepted quote, thirteenth document made,
    // D-2025-0013. The year is that of the issue date, not today's.
    Document* document(StoreContext& context, const char* kind, const char* status, const Instant& issued,
        Client* client, qint64 netCents)
    {
        auto* made = context.create<Document>(QString::fromLatin1(kind));
        made->setStatusRaw(QString::fromLatin1(status));
        const QString prefix = QString::fromLatin1(kind) == QStringLiteral("quote") ? QStringLiteral("D")
                                                                                    : QStringLiteral("F");
        made->setNumber(QStringLiteral("%1-%2-%3")
                            .arg(prefix)
                            .arg(calendar().day(issued).year())
                            .arg(++numbered, 4, 10, QLatin1Char('0')));
        made->setIssueDate(issued);
        made->setClient(client);
        made->setVatEnabled(vat);
        made->setLines({line(netCents)});
        return made;
    }

    struct Dated {
        Instant date;
        qint64 cents;
    };
    // Keeps only the entries of the current calendar year, as the home screen's figures do. How
    // many that is depends on the day of the run: in January most of the twelve months belong to
    // last year.
    qint64 yearTotal(const QList<Dated>& list) const
    {
        qint64 total = 0;
        for (const Dated& entry : list)
            if (inThisYear(entry.date)) total += entry.cents;
        return total;
    }
    qsizetype yearCount(const QList<Dated>& list) const
    {
        qsizetype count = 0;
        for (const Dated& entry : list)
            if (inThisYear(entry.date)) ++count;
        return count;
    }

    QTemporaryDir folder;
    // Stands for the legal form as well: true for the company charging VAT, false for the sole
    // trader under franchise.
    bool vat;
    int numbered = 0;
    QString overdueNumber;
    QList<Dated> payments;
    QList<Dated> expenses;
};

// Each test gets a fresh fixture and builds its own store file. The helpers wait for a screen to
// settle, grow it to its full height and save its picture; the figures are then read from the same
// view, so the checks and the picture tell of one state.
class YearOfBusinessScreens : public ::testing::Test {
protected:
    void SetUp() override { SpringValue::setAnimationsEnabled(false); }
    // The palette belongs to the whole application: without this, a test that turns it dark would
    // leave the following ones dark as well.
    void TearDown() override { QApplication::setPalette(light); }

    // Lays a screen out at a width once its figures came from the file, and grabs its whole height.
    static void shoot(QWidget& view, int width, const QString& name)
    {
        view.resize(width, 900);
        view.show();
        // Grown by what is left to scroll until the page fits: narrow rows wrap once they have their width.
        for (int pass = 0; pass < 6; ++pass) {
            // The new size reaches the layouts and scroll bars through events; read before them,
            // the overflow would still be that of the former size.
            QCoreApplication::processEvents();
            int overflow = 0;
            for (const QScrollArea* area : view.findChildren<QScrollArea*>())
                if (area->widget()) overflow = std::max(overflow, area->verticalScrollBar()->maximum());
            if (overflow == 0) break;
            // With 350 pixels left to scroll, a height of 900 becomes 1250 and is measured again,
            // as the taller page may lay itself out anew. Six passes bound the loop should it
            // never come to rest.
            view.resize(width, view.height() + overflow);
        }
        view.grab().save(galleryPath(name));
    }

    // A screen shot before is settled already: the wait is for the new width too, and what it lays out.
    static void shootDashboard(DashboardView& view, int width, const QString& name)
    {
        view.resize(width, 900);
        view.show();
        // Being settled is not enough when a view is shot again at another width, as it still is
        // from the last time. A failure here ends the helper before the picture is taken.
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.settled() && view.width() == width; }, 10000));
        ASSERT_TRUE(tavolin::testing::screensSettle());
        shoot(view, width, name);
    }

    static void shootForecast(ForecastView& view, int width, const QString& name)
    {
        view.resize(width, 900);
        view.show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return view.settled() && view.width() == width; }, 10000));
        ASSERT_TRUE(tavolin::testing::screensSettle());
        shoot(view, width, name);
    }

    // Read while the fixture is being built, hence before the test's body can change the palette.
    QPalette light = QApplication::palette();
    MemoryDefaults defaults;
    // Declared after `defaults`, which it is built from: members are initialised in the order of
    // their declaration.
    AppNavigation navigation{{}, defaults};
};

// The items of all the months in one list, month after month, for totals that do not care which
// month an item falls in.
QList<CashForecast::Item> allItems(const ForecastView& view)
{
    QList<CashForecast::Item> items;
    for (const CashForecast::Month& month : view.months())
        items += month.items;
    return items;
}

} // namespace

TEST_F(YearOfBusinessScreens, MicroEntrepreneurWithReliefSeesTheYearsFiguresOnTheHomeScreen)
{
    YearOfBusiness year(LegalForm::ei);
    auto context = *StoreContext::open(year.path());
    // This year's payments only, and under franchise without VAT: the one amount the hero, its net
    // and both threshold rings must agree on.
    const qint64 received = year.yearTotal(year.payments);
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        // Set before the view is made and held for the whole turn, so that the texts the view
        // builds come out in this language.
        const AppLanguage::Override shown{language};
        const QString code = language == AppLanguage::french ? QStringLiteral("fr") : QStringLiteral("en");
        DashboardView view(*context, navigation);
        shootDashboard(view, 1180, QStringLiteral("year-dashboard-%1-wide.png").arg(code));
        // The page ends under its last block: no empty band to scroll through below a wide screen.
        const QScrollArea* area = view.findChild<QScrollArea*>();
        ASSERT_TRUE(area && area->widget());
        const QWidget* last = view.block(QStringLiteral("overdueInvoices"));
        ASSERT_TRUE(last);
        // The block's lower edge is brought into the page's coordinates, whatever it is nested in;
        // at most 40 pixels may remain under it.
        EXPECT_LE(area->widget()->height() - last->mapTo(area->widget(), QPoint(0, last->height())).y(), 40);

        // Under VAT franchise every receipt is its own net; the relief halves the whole rate.
        const HeroFigures& hero = view.hero()->figures();
        EXPECT_EQ(hero.grossCents, received);
        EXPECT_EQ(hero.netCents, received);
        HeroCompany unrelieved = *view.snapshot().heroCompany;
        // Done on a copy of the snapshot's company: without an end date for the relief, the same
        // function gives the full rate, and the test needs no rate written into it.
        unrelieved.acreEnd.reset();
        const qint64 fullRate = HeroFigures::contributionRate(unrelieved, Instant::now(), calendar()).value();
        // The reduction is rounded to the nearest basis point, halves upwards, and then taken off:
        // a full rate of 2461 gives a reduction of 1231 and leaves 1230.
        EXPECT_EQ(hero.contributionRateBP, fullRate - (fullRate * 5000 + 5000) / 10000);
        // A rate of 10000 is the whole amount, and adding 5000 before dividing rounds to the
        // nearest cent.
        EXPECT_EQ(hero.contributionCents, (received * *hero.contributionRateBP + 5000) / 10000);
        EXPECT_EQ(hero.restCents, received - hero.contributionCents);
        EXPECT_EQ(view.hero()->pillTexts().size(), 2);

        ASSERT_EQ(view.kpiCards().size(), 3);
        // 240000 + 150000 - 50000 = 340000 cents: what is still due on the two open invoices,
        // without the draft.
        EXPECT_EQ(view.kpiCards()[0]->figure().valueCents, overdueNet + partlyPaidNet - deposit);
        EXPECT_EQ(view.kpiCards()[0]->figure().detail,
            language == AppLanguage::french ? QStringLiteral("dont 1 en retard")
                                            : QStringLiteral("of which 1 overdue"));
        EXPECT_EQ(view.kpiCards()[1]->figure().valueCents, pendingQuoteNet)
            << "the accepted quote waits no more";
        EXPECT_EQ(view.kpiCards()[2]->figure().valueCents, year.yearTotal(year.expenses));

        auto* thresholds = view.block(QStringLiteral("thresholdsCard"));
        ASSERT_TRUE(thresholds);
        const QList<ThresholdRing*> rings = thresholds->findChildren<ThresholdRing*>();
        ASSERT_EQ(rings.size(), 2) << "the micro ceiling and the VAT franchise";
        for (const ThresholdRing* ring : rings)
            EXPECT_EQ(ring->figure().valueCents, received);

        auto* deadlines = view.block(QStringLiteral("deadlinesCard"));
        ASSERT_TRUE(deadlines);
        const QList<DeadlineRow*> rows = deadlines->findChildren<DeadlineRow*>();
        ASSERT_FALSE(rows.isEmpty());
        // A minus sign would mean that a count of days below zero had slipped into the wording.
        for (const DeadlineRow* row : rows)
            EXPECT_FALSE(row->relativeText().contains(u'-')) << row->relativeText().toStdString();

        // A missing block comes back null, passes through the cast and is caught by the next line.
        auto* recent = static_cast<RecentDocuments*>(view.block(QStringLiteral("recentDocuments")));
        ASSERT_TRUE(recent);
        // The file holds fifteen documents; the list shows five.
        ASSERT_EQ(recent->rows().size(), 5);
        EXPECT_EQ(recent->rows().first()->accessibleName(), QStringLiteral("Atelier Nord"))
            << "the quote sent last";
        ASSERT_EQ(view.overdueRows().size(), 1);

        shootDashboard(view, 860, QStringLiteral("year-dashboard-%1-medium.png").arg(code));
        shootDashboard(view, 640, QStringLiteral("year-dashboard-%1-narrow.png").arg(code));
        EXPECT_TRUE(view.hero()->stacked());
    }
    // Changed before the view is made, so that it is built in dark colours from the start;
    // TearDown puts the light palette back.
    QApplication::setPalette(tavolin::testing::darkPalette());
    DashboardView dark(*context, navigation);
    shootDashboard(dark, 1180, QStringLiteral("year-dashboard-fr-dark-wide.png"));
    EXPECT_EQ(dark.hero()->figures().grossCents, received);
}

TEST_F(YearOfBusinessScreens, MicroEntrepreneurWithReliefSeesItsForecast)
{
    YearOfBusiness year(LegalForm::ei);
    auto context = *StoreContext::open(year.path());
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        const AppLanguage::Override shown{language};
        const QString code = language == AppLanguage::french ? QStringLiteral("fr") : QStringLiteral("en");
        ForecastView view(*context, defaults);
        shootForecast(view, 1180, QStringLiteral("year-forecast-%1-wide.png").arg(code));
        ASSERT_EQ(view.months().size(), 6);
        const QList<CashForecast::Item> items = allItems(view);

        // Today: the overdue invoice; the partly paid one at its due date; the accepted quote after the
        // payment term; five months of maintenance and hosting; the insurance once; contributions.
        qint64 inflow = 0, outflow = 0, contributions = 0;
        int maintenance = 0, hostingMonths = 0;
        for (const CashForecast::Item& item : items) {
            if (item.amountCents > 0)
                inflow += item.amountCents;
            else
                outflow -= item.amountCents;
            if (item.kind == CashForecast::Kind::urssaf) contributions -= item.amountCents;
            if (item.kind == CashForecast::Kind::recurringInvoice) ++maintenance;
            if (item.label == QStringLiteral("OVHcloud")) ++hostingMonths;
        }
        EXPECT_EQ(maintenance, 5);
        EXPECT_EQ(hostingMonths, 5);
        // 340000 still due, 320000 for the accepted quote and 5 x 35000 of maintenance make 835000
        // cents. The quote awaiting its answer and the draft must not be in it.
        EXPECT_EQ(inflow, overdueNet + partlyPaidNet - deposit + acceptedQuoteNet + 5 * maintenanceNet);
        // The contributions are summed from the items themselves, so this proves that nothing else
        // goes out besides hosting and insurance: 6495 + 42000 cents.
        EXPECT_EQ(outflow, 5 * hosting + insurance + contributions);
        EXPECT_GT(contributions, 0);
        ASSERT_FALSE(view.months().first().items.isEmpty());
        const CashForecast::Item& first = view.months().first().items.first();
        EXPECT_EQ(first.id, QStringLiteral("facture-") + year.overdueNumber);
        // Due twelve days ago, the invoice is placed at the start of today, so a late payment
        // opens the forecast instead of falling before it.
        EXPECT_EQ(first.date, calendar().startOfDay(Instant::now()));
        EXPECT_TRUE(first.detail.endsWith(
            language == AppLanguage::french ? QStringLiteral(" · en retard") : QStringLiteral(" · overdue")))
            << first.detail.toStdString();
        qint64 balance = 0;
        for (const CashForecast::Month& month : view.months())
            balance += month.inflowCents - month.outflowCents;
        // The last balance is the running sum of all six months, starting from nothing.
        EXPECT_EQ(view.months().last().balanceCents, balance);
        shootForecast(view, 860, QStringLiteral("year-forecast-%1-medium.png").arg(code));
        shootForecast(view, 620, QStringLiteral("year-forecast-%1-narrow.png").arg(code));
    }
}

// The same year with VAT: amounts due now include the tax, the bills to pay gain a card of their
// own, and the contributions and thresholds of the sole trader must be gone.
TEST_F(YearOfBusinessScreens, ACompanyCountsItsBillsToPayAndNoContributions)
{
    YearOfBusiness year(LegalForm::sasu);
    auto context = *StoreContext::open(year.path());
    DashboardView view(*context, navigation);
    shootDashboard(view, 1180, QStringLiteral("year-dashboard-fr-company-wide.png"));
    EXPECT_EQ(view.hero()->figures().grossCents, year.yearTotal(year.payments));
    EXPECT_TRUE(view.hero()->pillTexts().isEmpty());
    ASSERT_EQ(view.kpiCards().size(), 4);
    // 390000 net is 468000 with VAT; less the deposit, 418000 cents stay due.
    EXPECT_EQ(view.kpiCards()[0]->figure().valueCents, year.gross(overdueNet + partlyPaidNet) - deposit);
    EXPECT_EQ(view.kpiCards()[1]->figure().valueCents, printerBill + phoneBill);
    EXPECT_EQ(view.kpiCards()[1]->figure().detail, QStringLiteral("dont 1 en retard (640,00\u00a0€)"));
    // The card for bills to pay comes second, which moves the expenses from index 2, where the
    // sole trader has them, to index 3.
    EXPECT_EQ(view.kpiCards()[3]->figure().valueCents, year.yearTotal(year.expenses));
    EXPECT_FALSE(view.block(QStringLiteral("thresholdsCard"))) << "neither micro nor under VAT franchise";

    ForecastView forecast(*context, defaults);
    shootForecast(forecast, 1180, QStringLiteral("year-forecast-fr-company-wide.png"));
    qint64 bills = 0;
    for (const CashForecast::Item& item : allItems(forecast)) {
        EXPECT_NE(item.kind, CashForecast::Kind::urssaf);
        // Payables are outflows with negative amounts, so subtracting them gives a positive total.
        // The late bill must be in it as well as the one still to fall due.
        if (item.kind == CashForecast::Kind::payable) bills -= item.amountCents;
    }
    EXPECT_EQ(bills, printerBill + phoneBill);
}
