/*
 * Checks what BankMatcher proposes for a bank movement, given its amount in cents, its date, its
 * label and lists of open invoices, receipts and expenses. Small builders turn a number into an id
 * and a day offset into a Paris instant, so a table row reads as a scenario and its expected
 * result names the winning id. Credits, debits and the day count that windows are measured in each
 * have their own test. Rows run through one helper with a fixed date, so results don't depend on
 * the clock.
 */
#include "Accounting/Bank/BankMatcher.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

using Kind = MatchSuggestion::Kind;

const Calendar paris = Calendar::inZone("Europe/Paris");
const Instant today = paris.startOfDay(QDate(2025, 6, 15));

// The days are added to the calendar date before it becomes an instant, so the result is the start
// of a Paris day even across a clock change: -120 gives 15 February, in winter time, while 15 June
// is in summer time.
Instant daysFromToday(int days)
{
    return paris.startOfDay(QDate(2025, 6, 15).addDays(days));
}

// The number fills the last group of the id in twelve decimal digits, so uuid(2) ends in
// 000000000002 and equal numbers give equal ids.
QUuid uuid(int number)
{
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0')));
}

OpenInvoice invoice(int id, const char* client, int issuedDaysFromToday, qint64 remaining)
{
    return {uuid(id), QStringLiteral("F-2025-%1").arg(id), QString::fromUtf8(client),
        daysFromToday(issuedDaysFromToday), remaining};
}

ExistingItem receipt(int id, int daysFromTodayValue, qint64 amount, bool linked = false)
{
    return {uuid(id), daysFromToday(daysFromTodayValue), amount, linked, false, std::nullopt};
}

ExistingItem paidExpense(int id, int days, qint64 amount, bool linked = false)
{
    return {uuid(id), daysFromToday(days), amount, linked, false, std::nullopt};
}

// The fifth value is what separates a bill to pay from an expense already paid: true here, false
// in paidExpense. Without dueDays the bill has no due date at all.
ExistingItem bill(int id, int days, qint64 amount, std::optional<int> dueDays = std::nullopt)
{
    return {uuid(id), daysFromToday(days), amount, false, true,
        dueDays ? std::optional(daysFromToday(*dueDays)) : std::nullopt};
}

MatchSuggestion suggest(
    qint64 amount, const char* label, const BankMatcher::Inputs& inputs, Instant date = today)
{
    return BankMatcher::suggestion(amount, date, QString::fromUtf8(label), inputs, paris);
}

} // namespace

TEST(BankMatcher, CreditsPreferAReceiptThenAnInvoiceThenAPayout)
{
    // The rows pin both sides of the limits. A receipt 3 days away is taken and one 6 days away is
    // not; an invoice counts from 120 days before the movement to 1 day after it. With receipts at
    // -2, 1 and 2 days, the distances are 2, 1 and 2, so uuid(3) wins.
    const struct {
        const char* name;
        BankMatcher::Inputs inputs;
        qint64 amount;
        const char* label;
        // An empty value stands for no suggestion. Payout kinds carry an empty id, since they
        // point to no existing piece.
        MatchSuggestion expected;
    } cases[] = {
        {"receipt three days earlier beats an invoice",
            {{invoice(1, "Dupont", -10, 12000)}, {receipt(2, -3, 12000)}, {}}, 12000, "VIR SEPA",
            {Kind::receipt, uuid(2)}},
        {"receipt six days away is not taken",
            {{invoice(1, "Dupont", -10, 12000)}, {receipt(2, -6, 12000)}, {}}, 12000, "VIR SEPA",
            {Kind::invoice, uuid(1)}},
        {"a linked receipt is never proposed again", {{}, {receipt(2, 0, 12000, true)}, {}}, 12000, "VIR",
            {}},
        {"the nearest receipt, the first among equals",
            {{}, {receipt(2, -2, 500), receipt(3, 1, 500), receipt(4, 2, 500)}, {}}, 500, "VIR",
            {Kind::receipt, uuid(3)}},
        {"the client named in the label wins over a nearer date",
            {{invoice(1, "Lemoine", -1, 5000), invoice(2, "Dupont", -30, 5000)}, {}, {}}, 5000,
            "VIR SEPA DUPONT", {Kind::invoice, uuid(2)}},
        {"twelve letters of a long client name are enough",
            {{invoice(1, "Lemoine", -1, 5000), invoice(2, "Dupont Martin SARL", -30, 5000)}, {}, {}}, 5000,
            "VIR DUPONT MARTIN", {Kind::invoice, uuid(2)}},
        {"a name of three letters never counts",
            {{invoice(1, "Lemoine", -1, 5000), invoice(2, "Axa", -30, 5000)}, {}, {}}, 5000, "VIR AXA",
            {Kind::invoice, uuid(1)}},
        {"an invoice issued a day after the movement still counts", {{invoice(1, "Dupont", 1, 5000)}, {}, {}},
            5000, "VIR", {Kind::invoice, uuid(1)}},
        {"one issued two days after does not", {{invoice(1, "Dupont", 2, 5000)}, {}, {}}, 5000, "VIR", {}},
        {"120 days back is the limit", {{invoice(1, "Dupont", -120, 5000)}, {}, {}}, 5000, "VIR",
            {Kind::invoice, uuid(1)}},
        {"121 days is too far", {{invoice(1, "Dupont", -121, 5000)}, {}, {}}, 5000, "VIR", {}},
        {"what is left to pay counts, not the total", {{invoice(1, "Dupont", -5, 100000)}, {}, {}}, 120000,
            "VIR", {}},
        {"Apple payouts", {}, 31245, "VIR APPLE DISTRIBUTION", {Kind::appStore, {}}},
        {"iTunes payouts", {}, 31245, "VIR ITUNES PAYOUT", {Kind::appStore, {}}},
        {"Stripe payouts", {}, 31245, "VIREMENT STRIPE PAYMENTS", {Kind::stripe, {}}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(suggest(each.amount, each.label, each.inputs), each.expected);
    }
}

TEST(BankMatcher, DebitsLookForAPaidExpenseOrABillToPay)
{
    // A paid expense counts up to 10 days away. A bill is measured by its due date when it has
    // one: dated -20 and due +20 it is 20 days away, so the paid expense 4 days away wins.
    const struct {
        const char* name;
        QList<ExistingItem> expenses;
        const char* label;
        MatchSuggestion expected;
    } cases[] = {
        {"paid ten days earlier", {paidExpense(1, -10, 4500)}, "CB", {Kind::expense, uuid(1)}},
        {"paid eleven days earlier", {paidExpense(1, -11, 4500)}, "CB", {}},
        {"already linked", {paidExpense(1, 0, 4500, true)}, "CB", {}},
        {"a bill due in 40 days", {bill(1, -5, 4500, 40)}, "PRLV", {Kind::expense, uuid(1)}},
        {"a bill due in 50 days", {bill(1, -5, 4500, 50)}, "PRLV", {}},
        {"a bill dated three days after the movement", {bill(1, 3, 4500)}, "PRLV", {}},
        {"a bill dated the day after", {bill(1, 1, 4500)}, "PRLV", {Kind::expense, uuid(1)}},
        {"the nearest by due date", {bill(1, -20, 4500, 20), paidExpense(2, -4, 4500)}, "PRLV",
            {Kind::expense, uuid(2)}},
        {"payout words mean nothing on a debit", {}, "PRLV STRIPE APPLE", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // The movement is -4500 while the expenses hold 4500: expenses are stored as positive
        // amounts and matched against the debit without its sign.
        EXPECT_EQ(suggest(-4500, each.label, {{}, {}, each.expenses}), each.expected);
    }
    // A refund given back to a client, recorded before the statement came, is what the debit stands for.
    const QList<ExistingItem> expense{paidExpense(1, -2, 4500)};
    // The refund is 3 days away and the expense only 2, yet the refund wins: a receipt with the
    // same negative amount comes before any comparison of dates with expenses.
    EXPECT_EQ(suggest(-4500, "VIR SOCIETE MARTIN", {{}, {receipt(2, -3, -4500)}, expense}),
        (MatchSuggestion{Kind::receipt, uuid(2)}));
    EXPECT_EQ(suggest(-4500, "VIR SOCIETE MARTIN", {{}, {receipt(2, -6, -4500)}, expense}),
        (MatchSuggestion{Kind::expense, uuid(1)}))
        << "six days away";
    EXPECT_EQ(suggest(4500, "VIR", {{}, {receipt(2, 0, -4500)}, {}}), MatchSuggestion{})
        << "a refund is no credit";
    // A movement of 0 is a debit.
    EXPECT_EQ(suggest(0, "VIR APPLE", {}), MatchSuggestion{});
}

TEST(BankMatcher, DayDistanceCountsCalendarDaysWithoutSign)
{
    // The two instants are one hour apart but fall on different Paris days, so the distance is 1.
    // Dividing the elapsed time by 24 hours would give 0.
    const Instant evening
        = Instant::fromDateTime(QDateTime(QDate(2025, 3, 30), QTime(23, 30), paris.timeZone));
    const Instant morning
        = Instant::fromDateTime(QDateTime(QDate(2025, 3, 31), QTime(0, 30), paris.timeZone));
    EXPECT_EQ(BankMatcher::dayDistance(evening, morning, paris), 1);
    EXPECT_EQ(BankMatcher::dayDistance(morning, evening, paris), 1);
    EXPECT_EQ(BankMatcher::dayDistance(today, daysFromToday(-45), paris), 45);
}
