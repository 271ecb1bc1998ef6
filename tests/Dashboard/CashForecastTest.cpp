/*
 * These tests pin how a hand-built input becomes a cash forecast, without a store or the system
 * clock. items() turns open invoices, recurrences, quotes, bills and contributions into signed
 * items sorted by date, and months() spreads the items over calendar months and carries a running
 * balance from one to the next. Each call takes the Paris calendar, because a day or month starts
 * at local midnight. Results are read through value(), or through error() where the sums overflow.
 */
#include "Dashboard/CashForecast.h"

#include "DashboardTestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::CashForecast;
using tavolin::testing::at;
using tavolin::testing::paris;

namespace {

// 15 June 2025 in Paris, mid-afternoon: the forecast starts from the start of that day.
Input juneInput(int horizon = 3)
{
    Input input;
    // The clock stands at 15:30, so a late item dated with the raw time instead of the start of
    // the day fails the comparisons with today.
    input.today = at(2025, 6, 15, 15, 30);
    // The current month counts as the first: a horizon of 3 covers June, July and August and ends
    // on 1 September, which is itself outside.
    input.horizonMonths = horizon;
    input.profile.activityStart = at(2024, 1, 1);
    return input;
}

// Midnight of the day in juneInput(), not its 15:30: this is the date that overdue items are moved
// to.
const Instant today = at(2025, 6, 15);

// Takes value() without looking for an error, so it suits only inputs whose amounts stay in range.
QList<Item> itemsOf(const Input& input)
{
    return items(input, paris()).value();
}

QStringList idsOf(const QList<Item>& items)
{
    QStringList ids;
    for (const Item& item : items)
        ids.append(item.id);
    return ids;
}

QList<Instant> datesOf(const QList<Item>& items)
{
    QList<Instant> dates;
    for (const Item& item : items)
        dates.append(item.date);
    return dates;
}

} // namespace

TEST(CashForecastModel, TheHorizonCountsTheCurrentMonthAndNeverLessThanOne)
{
    // Horizons of -4, 0 and 1 all end on 1 July, since anything below one month is raised to the
    // current one. Twelve months from June 2025 end on 1 June 2026.
    const struct {
        int horizon;
        qsizetype months;
        Instant end;
    } cases[] = {{-4, 1, at(2025, 7, 1)}, {0, 1, at(2025, 7, 1)}, {1, 1, at(2025, 7, 1)},
        {3, 3, at(2025, 9, 1)}, {12, 12, at(2026, 6, 1)}};
    for (const auto& example : cases) {
        Input input = juneInput(example.horizon);
        input.startingBalanceCents = 125000;
        EXPECT_EQ(horizonEnd(input, paris()), example.end) << example.horizon;
        const QList<Month> result = months(input, paris()).value();
        // Stops here on a wrong count, since first() and last() below need a list that is not
        // empty.
        ASSERT_EQ(result.size(), example.months) << example.horizon;
        EXPECT_EQ(result.first().start, at(2025, 6, 1));
        for (const Month& month : result) {
            EXPECT_TRUE(month.items.isEmpty());
            EXPECT_EQ(month.inflowCents, 0);
            EXPECT_EQ(month.outflowCents, 0);
            EXPECT_EQ(month.balanceCents, 125000) << "an empty forecast keeps the typed balance";
        }
        // The last month starts one month before the end: for 12 months, June 2025 plus 11 gives 1
        // May 2026.
        EXPECT_EQ(
            result.last().start, paris().startOfDay(QDate(2025, 6, 1).addMonths(int(example.months) - 1)));
    }
}

TEST(CashForecastModel, OpenInvoicesComeAtTheirDueDateOrTodayWhenLate)
{
    Input input = juneInput();
    // Three of the six are left out: the amounts 0 and -500 have nothing to collect, and a due
    // date equal to the horizon end is already outside it.
    input.unpaidInvoices = {
        {QStringLiteral("F-2025-0001"), QStringLiteral("Atelier Nord"), at(2025, 6, 14, 18), 42000}, // late
        {QStringLiteral("F-2025-0002"), QStringLiteral("Café Blanc"), at(2025, 7, 3, 10), 120000},
        {QStringLiteral("F-2025-0003"), QStringLiteral("Paid in full"), at(2025, 7, 3), 0},
        {QStringLiteral("F-2025-0004"), QStringLiteral("Overpaid"), at(2025, 7, 3), -500},
        {QStringLiteral("F-2025-0005"), QStringLiteral("Beyond"), at(2025, 9, 1), 9900}, // at the horizon end
        {QStringLiteral("F-2025-0006"), QStringLiteral("Due today"), at(2025, 6, 15), 100},
    };
    const QList<Item> result = items(input, paris()).value();
    ASSERT_EQ(result.size(), 3);
    // The late invoice and the one due today share midnight of 15 June, so they stay in input
    // order, ahead of July. Only an invoice that is moved loses its own time: the July one keeps
    // 10:00.
    EXPECT_EQ(result[0],
        (Item{QStringLiteral("facture-F-2025-0001"), today, QStringLiteral("Atelier Nord"),
            QStringLiteral("Facture F-2025-0001 · en retard"), 42000, Kind::invoice, false}));
    // Due at 00:00 while the clock says 15:30: lateness is judged against the start of the day,
    // not the current time.
    EXPECT_EQ(result[1].detail, QStringLiteral("Facture F-2025-0006")) << "due today is not late";
    EXPECT_EQ(result[2],
        (Item{QStringLiteral("facture-F-2025-0002"), at(2025, 7, 3, 10), QStringLiteral("Café Blanc"),
            QStringLiteral("Facture F-2025-0002"), 120000, Kind::invoice, false}));
}

TEST(CashForecastModel, RecurrencesRepeatUntilTheHorizonWithPastOccurrencesExpectedToday)
{
    // In the first case 10 March, April, May and June are past, which gives four entries today,
    // then July and August; 10 September is beyond the end. An interval of 0 has to act as 1, as
    // adding no months would repeat one date. After 31 January each step starts from the previous
    // date, so 28 February leads to 28 March and not back to the 31st.
    const struct {
        const char* name;
        Instant today;
        int horizon;
        Instant next;
        qint64 interval;
        QList<Instant> dates;
    } cases[] = {
        {"three months late, monthly", at(2025, 6, 15, 15), 3, at(2025, 3, 10, 9), 1,
            {today, today, today, today, at(2025, 7, 10), at(2025, 8, 10)}},
        {"an interval of 0 acts as 1", at(2025, 6, 15), 3, at(2025, 7, 2), 0,
            {at(2025, 7, 2), at(2025, 8, 2)}},
        {"quarterly", at(2025, 6, 15), 12, at(2025, 6, 20), 3,
            {at(2025, 6, 20), at(2025, 9, 20), at(2025, 12, 20), at(2026, 3, 20)}},
        {"the 31st keeps the shortened day", at(2025, 1, 10), 5, at(2025, 1, 31, 8), 1,
            {at(2025, 1, 31), at(2025, 2, 28), at(2025, 3, 28), at(2025, 4, 28), at(2025, 5, 28)}},
        {"next date at the horizon end", at(2025, 6, 15), 3, at(2025, 9, 1), 1, {}},
    };
    for (const auto& example : cases) {
        Input input = juneInput(example.horizon);
        // Replaces the June date of juneInput(), because the case of the 31st has to start in
        // January.
        input.today = example.today;
        input.recurringInvoices
            = {{QStringLiteral("Studio"), QString(), example.next, example.interval, 1000}};
        EXPECT_EQ(datesOf(items(input, paris()).value()), example.dates) << example.name;
    }
}

TEST(CashForecastModel, ARecurrenceYieldsAtMostSixtyDatesCountingThoseMovedToToday)
{
    Input input = juneInput(12);
    // From 5 January 2019 to 5 June 2025 there are 78 monthly dates in the past. The limit is used
    // up at the 60th, 5 December 2023, so no date of the coming months is reached and every item
    // falls today.
    input.recurringExpenses
        = {{QStringLiteral("OVHcloud"), QStringLiteral("Hébergement"), at(2019, 1, 5), 1, 1999}};
    const QList<Item> result = items(input, paris()).value();
    ASSERT_EQ(result.size(), maximumOccurrences);
    for (const Item& item : result) {
        EXPECT_EQ(item.date, today);
        // Expenses are stored as positive amounts and become negative items.
        EXPECT_EQ(item.amountCents, -1999);
    }
}

TEST(CashForecastModel, RecurringItemsNameTheirPlaceAndDateAndExpensesAlwaysGoOut)
{
    Input input = juneInput();
    input.recurringInvoices
        = {{QStringLiteral("Studio Lys"), QStringLiteral("Facture récurrente · Maintenance"),
               at(2025, 7, 1, 9), 1, 0},
            {QStringLiteral("Café Blanc"), QString(), at(2025, 8, 5), 2, -300}};
    input.recurringExpenses
        = {{QStringLiteral("Loyer"), QStringLiteral("Bureau"), at(2025, 7, 1), 1, -65000}};
    const QList<Item> result = items(input, paris()).value();
    // An id is made of the source, the position in that source's list and the seconds since 1970
    // of the local midnight. The first invoice is entered at 09:00, yet 1751320800 is 1 July 00:00
    // in Paris. The position keeps two recurrences of the same day apart. At one instant, invoices
    // come before expenses.
    EXPECT_EQ(idsOf(result),
        (QStringList{QStringLiteral("recurrente-0-1751320800.0"), QStringLiteral("depense-0-1751320800.0"),
            QStringLiteral("recurrente-0-1753999200.0"), QStringLiteral("depense-0-1753999200.0"),
            QStringLiteral("recurrente-1-1754344800.0")}));
    EXPECT_EQ(result[0].date, at(2025, 7, 1)) << "an occurrence is dated at the start of its day";
    EXPECT_EQ(result[0].amountCents, 0) << "recurring amounts are not filtered";
    EXPECT_EQ(result[0].detail, QStringLiteral("Facture récurrente · Maintenance"));
    EXPECT_EQ(result[1].amountCents, -65000) << "a negative stored expense still goes out";
    EXPECT_EQ(result[1].kind, Kind::recurringExpense);
    // A recurring invoice keeps the sign it was stored with, unlike an expense, which is made
    // negative whatever its sign.
    EXPECT_EQ(result[4].amountCents, -300);
    EXPECT_EQ(result[4].kind, Kind::recurringInvoice);
}

TEST(CashForecastModel, AcceptedQuotesAreProbableAndOnlyCountedWhenAsked)
{
    Input input = juneInput();
    input.includesContributions = true;
    // The first quote's date has passed, so it moves to today, but its text does not call it late.
    // The quote of 0 is dropped, and the last one keeps its 11:00.
    input.acceptedQuotes
        = {{QStringLiteral("D-2025-0007"), QStringLiteral("Garage Morin"), at(2025, 6, 8), 300000},
            {QStringLiteral("D-2025-0008"), QStringLiteral("Zero"), at(2025, 7, 8), 0},
            {QStringLiteral("D-2025-0009"), QStringLiteral("Later"), at(2025, 7, 8, 11), 50000}};
    const QList<Item> counted = items(input, paris()).value();
    ASSERT_GE(counted.size(), 2);
    EXPECT_EQ(counted[0],
        (Item{QStringLiteral("devis-D-2025-0007"), today, QStringLiteral("Garage Morin"),
            QStringLiteral("Devis D-2025-0007 accepté, à facturer"), 300000, Kind::quote, true}));
    EXPECT_EQ(counted[1].date, at(2025, 7, 8, 11));
    // Their expected turnover raises the contributions of the second quarter, due on 31 July.
    ASSERT_EQ(counted.size(), 3);
    EXPECT_EQ(counted[2].kind, Kind::urssaf);

    // The first call left this field alone and still got the quotes, so they are counted by
    // default. Without them there is no turnover left to estimate contributions on, hence the
    // empty list.
    input.includeQuotes = false;
    EXPECT_TRUE(items(input, paris()).value().isEmpty()) << "neither the quotes nor their contributions";
}

TEST(CashForecastModel, BillsToPayComeAtTheirDueDayOrTodayWhenLate)
{
    Input input = juneInput();
    const QUuid id = QUuid::fromString(QStringLiteral("{6f1c2a3b-0d4e-4f50-8a61-7b8c9d0e1f2a}"));
    // These cover, in order, a bill with no due date, one due two weeks ago, one due this evening
    // and one of 0, which is dropped. They share an id on purpose: bills are not merged by it.
    input.payables = {
        {id, QString(), QString(), at(2025, 7, 4, 14), std::nullopt, 12000},
        {id, QStringLiteral("Orange"), QStringLiteral("FA-778"), at(2025, 5, 2), at(2025, 6, 1), 4599},
        {id, QStringLiteral("Free"), QString(), at(2025, 6, 1), at(2025, 6, 15, 20), 2999},
        {id, QStringLiteral("Nothing"), QString(), at(2025, 6, 1), at(2025, 6, 20), 0},
    };
    const QList<Item> result = items(input, paris()).value();
    ASSERT_EQ(result.size(), 3);
    // The id is written in capitals without braces. This bill comes second in the input but first
    // here, because items are sorted after late ones have moved to today.
    EXPECT_EQ(result[0],
        (Item{QStringLiteral("a-payer-6F1C2A3B-0D4E-4F50-8A61-7B8C9D0E1F2A"), today, QStringLiteral("Orange"),
            QStringLiteral("Facture FA-778 · en retard"), -4599, Kind::payable, false}));
    EXPECT_EQ(result[1].detail, QStringLiteral("Facture du fournisseur · à payer")) << "due later today";
    EXPECT_EQ(result[1].date, today);
    EXPECT_EQ(result[2].date, at(2025, 7, 4)) << "without due date: the start of its own day";
    // An empty supplier name and an empty bill number each get a general text in their place.
    EXPECT_EQ(result[2].label, QStringLiteral("Dépense à payer"));
    EXPECT_EQ(result[2].detail, QStringLiteral("Facture du fournisseur · à payer"));
}

TEST(CashForecastModel, ContributionsAreEstimatedOnReceivedAndExpectedTurnoverOfEachPeriodDueInTheHorizon)
{
    // A quarterly declarant in social-security liberal professions (24.6 % and 0.2 % in 2025).
    Input input;
    input.today = at(2025, 4, 30, 10);
    input.horizonMonths = 4; // April to July: the first quarter is due today, the second on 31 July
    input.includesContributions = true;
    input.profile.activityStart = at(2024, 1, 1);
    ReceiptEntry received;
    received.date = at(2025, 2, 10);
    // The amount includes the VAT: 12 000,00 less 2 000,00 leaves the 10 000,00 of turnover that
    // contributions are reckoned on.
    received.amountCents = 1200000;
    received.vatCents = 200000;
    ReceiptEntry older = received;
    older.date = at(2024, 12, 20); // due on 31 January: before today
    input.pastReceipts = {older, received};
    input.unpaidInvoices = {{QStringLiteral("F-1"), QStringLiteral("Atelier Nord"), at(2025, 5, 20), 50000}};
    input.recurringExpenses = {{QStringLiteral("Loyer"), QString(), at(2025, 5, 1), 1, 60000}};

    const QList<Item> result = items(input, paris()).value();
    // The list also holds the open invoice and the rents, so the estimates are picked out by kind.
    QList<Item> estimates;
    for (const Item& item : result)
        if (item.kind == Kind::urssaf) estimates.append(item);
    ASSERT_EQ(estimates.size(), 2);
    // 24.6 % and 0.2 % make 24.8 %, and 24.8 % of 10 000,00 is 2 480,00. The due day is today, and
    // it still counts although the clock is already at 10:00.
    EXPECT_EQ(estimates[0],
        (Item{QStringLiteral("urssaf-1745964000.0"), at(2025, 4, 30), QStringLiteral("Cotisations URSSAF"),
            QStringLiteral("Estimation, chiffre d'affaires de la période : 10\u202f000,00\u00a0€"), -248000,
            Kind::urssaf, false}));
    EXPECT_EQ(estimates[1].date, at(2025, 7, 31));
    EXPECT_EQ(estimates[1].amountCents, -12400) << "the open invoice's 500 € expected in May, and no expense";
    EXPECT_EQ(
        estimates[1].detail, QStringLiteral("Estimation, chiffre d'affaires de la période : 500,00\u00a0€"));

    // The rents stay in the input, so the loop below has items to check and shows that expenses
    // alone bring no contributions.
    input.pastReceipts.clear();
    input.unpaidInvoices.clear();
    for (const Item& item : itemsOf(input))
        EXPECT_NE(item.kind, Kind::urssaf) << "a period without turnover owes nothing";
    input.pastReceipts = {received};
    input.includesContributions = false;
    for (const Item& item : itemsOf(input))
        EXPECT_NE(item.kind, Kind::urssaf) << "only micro-entrepreneurs";
}

TEST(CashForecastModel, ItemsOfOneInstantKeepTheOrderOfTheirSources)
{
    Input input;
    input.today = at(2025, 4, 30, 12);
    input.horizonMonths = 1;
    input.includesContributions = true;
    input.profile.activityStart = at(2024, 1, 1);
    ReceiptEntry received;
    received.date = at(2025, 2, 10);
    received.amountCents = 100000;
    input.pastReceipts = {received};
    // Each source gets a date that falls on or moves to 30 April, so the order rests on ties
    // alone. The next monthly dates, 1 and 3 May, are past the one-month horizon. The fields are
    // filled in another order than the one expected, which comes from items() itself.
    input.payables = {{QUuid::createUuid(), QStringLiteral("Orange"), QString(), at(2025, 4, 1), {}, 3000}};
    input.recurringExpenses = {{QStringLiteral("Loyer"), QString(), at(2025, 4, 1), 1, 60000}};
    input.acceptedQuotes = {{QStringLiteral("D-1"), QStringLiteral("Client"), at(2025, 4, 2), 1000}};
    input.recurringInvoices = {{QStringLiteral("Studio"), QString(), at(2025, 4, 3), 1, 1000}};
    input.unpaidInvoices = {{QStringLiteral("F-1"), QStringLiteral("Client"), at(2025, 4, 4), 1000}};
    const QList<Item> result = items(input, paris()).value();
    QList<Kind> kinds;
    for (const Item& item : result) {
        EXPECT_EQ(item.date, at(2025, 4, 30));
        kinds.append(item.kind);
    }
    EXPECT_EQ(kinds,
        (QList<Kind>{Kind::invoice, Kind::recurringInvoice, Kind::quote, Kind::recurringExpense,
            Kind::payable, Kind::urssaf}));
}

TEST(CashForecastModel, MonthsAddUpTheirFlowsAndCarryTheBalanceBelowZero)
{
    Input input = juneInput(3);
    input.startingBalanceCents = 50000;
    // The balance starts at 500,00. June adds 200,00 and takes 800,00, giving -100,00; July takes
    // 800,00, giving -900,00; August adds 1 500,00 and takes 800,00, giving -200,00.
    input.recurringExpenses = {{QStringLiteral("Loyer"), QString(), at(2025, 6, 20), 1, 80000}};
    input.unpaidInvoices = {{QStringLiteral("F-1"), QStringLiteral("A"), at(2025, 6, 25), 20000},
        {QStringLiteral("F-2"), QStringLiteral("B"), at(2025, 8, 2), 150000}};
    input.recurringInvoices = {{QStringLiteral("Zero"), QString(), at(2025, 7, 10), 12, 0}};
    const QList<Month> result = months(input, paris()).value();
    ASSERT_EQ(result.size(), 3);
    EXPECT_EQ(result[0].inflowCents, 20000);
    // Outflows are totalled as a positive amount, although the items themselves are negative.
    EXPECT_EQ(result[0].outflowCents, 80000);
    EXPECT_EQ(result[0].balanceCents, -10000);
    EXPECT_EQ(result[1].start, at(2025, 7, 1));
    EXPECT_EQ(result[1].items.size(), 2) << "an item of 0 is listed in its month";
    EXPECT_EQ(result[1].inflowCents, 0) << "and counted in neither flow";
    EXPECT_EQ(result[1].balanceCents, -90000);
    EXPECT_EQ(result[2].balanceCents, -20000);
    EXPECT_EQ(result[2].items.first().id, QStringLiteral("facture-F-2"));
}

TEST(CashForecastModel, SumsBeyondTheCentRangeAreAnErrorNotAWrongBalance)
{
    Input input = juneInput(1);
    // Only 10 cents of room are left below the largest qint64, so adding 20 000 has to be reported
    // instead of wrapping to a negative balance.
    input.startingBalanceCents = std::numeric_limits<qint64>::max() - 10;
    input.unpaidInvoices = {{QStringLiteral("F-1"), QStringLiteral("A"), at(2025, 6, 25), 20000}};
    EXPECT_EQ(months(input, paris()).error(), MoneyError::overflow);
}

TEST(CashForecastModel, KindsReadBackOnlyFromTheirExactTexts)
{
    for (Kind kind : allCases<Kind>())
        EXPECT_EQ(fromRaw<Kind>(rawValue(kind)), kind);
    EXPECT_EQ(rawValue(Kind::recurringExpense), QStringLiteral("recurringExpense"));
    // A capital, an empty text and a trailing space are all refused, and so is the prefix that
    // quote ids use, which is not the raw text of a kind.
    for (const char* text : {"Invoice", "", "urssaf ", "devis"})
        EXPECT_EQ(fromRaw<Kind>(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(CashForecastModel, IdentifierSecondsAreWrittenShortestAndExact)
{
    // Instant counts from 1 January 2001, which is 978307200 seconds after 1970, while ids count
    // from 1970. A whole number keeps its ".0", and one day before 1970 comes out negative.
    EXPECT_EQ(secondsText(Instant{0}), QStringLiteral("978307200.0"));
    EXPECT_EQ(secondsText(Instant{0.25}), QStringLiteral("978307200.25"));
    EXPECT_EQ(secondsText(Instant{-978307200 - 86400}), QStringLiteral("-86400.0"));
    const Item a{QStringLiteral("x"), today, {}, {}, 1, Kind::quote, true};
    Item b = a;
    // Equal items must hash alike to work as keys; the flag changed below takes part in the
    // equality.
    EXPECT_EQ(qHash(a), qHash(b));
    b.isProbable = false;
    EXPECT_NE(a, b);
}
