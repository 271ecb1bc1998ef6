/*
 * Projects cash over whole calendar months: items() turns the sources in Input into dated, signed
 * items, and months() folds them into monthly sums and a running balance. Both derive their window
 * from monthStart and monthCount, so the months cover exactly the items kept. Contributions are
 * estimated last, from the income already in the list and the past receipts. The sort by date must
 * come before the monthly split, which reads the list only once.
 */
#include "Dashboard/CashForecast.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"

#include <QHashFunctions>
#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace tavolin {

namespace CashForecast {

namespace {

// Seconds between 1970-01-01 and the store's reference day, 2001-01-01 (UTC).
constexpr double referenceSince1970 = 978307200.0;

Instant addingMonths(const Instant& instant, qint64 months, const Calendar& calendar)
{
    return Instant::fromDateTime(calendar.dateTime(instant).addMonths(int(months)));
}

Instant monthStart(const Instant& instant, const Calendar& calendar)
{
    const QDate day = calendar.day(instant);
    return calendar.startOfDay(QDate(day.year(), day.month(), 1));
}

int monthCount(const Input& input)
{
    return std::max(input.horizonMonths, 1);
}

QString euroText(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

// Minus the magnitude: a recurring expense is money out whatever the sign it was stored with.
MoneyResult outflow(qint64 amountCents)
{
    // Works towards the negative side because it holds every magnitude: the lowest qint64 has no
    // positive counterpart. 4500 becomes -4500, and -4500 stays as it is.
    return amountCents < 0 ? MoneyResult(amountCents) : checkedSubtract(0, amountCents);
}

// Estimates the contributions falling due in the window. It reads `items` as the expected income,
// so the incoming items must be there first; the sort has to follow, since its own items go at the
// end.
std::expected<void, MoneyError> appendContributions(QList<Item>& items, const Input& input,
    const Instant& today, const Instant& end, const Calendar& calendar)
{
    QList<DeclarationSlot> slots;
    // A declaration due today still counts; one due exactly at `end` belongs to the month after
    // the window.
    for (const DeclarationSlot& slot : input.profile.declarationSlots(end, calendar))
        if (!(slot.dueDate < today) && slot.dueDate < end) slots.append(slot);
    if (slots.isEmpty()) return {};
    // Only receipts of those periods count: years of past receipts are not copied at every redraw.
    DateInterval periods{slots.first().start, slots.first().end};
    for (const DeclarationSlot& slot : std::as_const(slots)) {
        periods.start = std::min(periods.start, slot.start);
        periods.end = std::max(periods.end, slot.end);
    }
    // The receipts already cashed, then those expected, each counted in the period of its date.
    QList<ReceiptEntry> receipts = ReceiptEntry::filter(input.pastReceipts, periods);
    for (const Item& item : std::as_const(items)) {
        // Expenses and bills carry negative amounts, so only income passes. An overdue invoice
        // counts on today, the date its item was given, not on its due date.
        if (item.amountCents < 1 || !periods.contains(item.date)) continue;
        ReceiptEntry expected;
        expected.date = item.date;
        expected.payer = item.label;
        expected.nature = item.detail;
        expected.amountCents = item.amountCents;
        expected.method = PaymentMethod::transfer;
        receipts.append(expected);
    }
    for (const DeclarationSlot& slot : std::as_const(slots)) {
        DeclarationResult result;
        TRY_ASSIGN(result, DeclarationResult::compute(slot, receipts, input.profile, calendar));
        qint64 contributions = 0;
        TRY_ASSIGN(contributions, checkedAdd(result.socialCents, result.trainingCents));
        // Nothing to pay gives no item. Past this test the sum is positive, so negating it below
        // cannot overflow.
        if (contributions <= 0) continue;
        items.append(
            {QStringLiteral("urssaf-") + secondsText(slot.dueDate), slot.dueDate, L("Cotisations URSSAF"),
                L("Estimation, chiffre d'affaires de la période : %1").arg(euroText(result.turnoverCents)),
                -contributions, Kind::urssaf, false});
    }
    return {};
}

} // namespace

// The bound is exclusive: with today on 15 March and 6 months, 1 March plus 6 gives 1 September,
// so March to August are covered.
Instant horizonEnd(const Input& input, const Calendar& calendar)
{
    return addingMonths(monthStart(input.today, calendar), monthCount(input), calendar);
}

// Steps from the stored date, not from the one moved to today, so the rhythm is kept. Monthly from
// 10 January, with today 15 March and `end` 1 June: the first three dates all become 15 March,
// then 10 April and 10 May follow.
QList<Instant> occurrences(
    const Recurrence& recurrence, const Instant& today, const Instant& end, const Calendar& calendar)
{
    QList<Instant> dates;
    // An interval of 0 would repeat one date, and a negative one would walk backwards, until the
    // cap stopped the loop.
    const qint64 interval = std::max<qint64>(recurrence.intervalMonths, 1);
    // Counted from the previous occurrence: the 31st, then the last day of a shorter month, which the
    // later ones keep.
    for (Instant next = recurrence.nextDate; next < end && dates.size() < maximumOccurrences;
         next = addingMonths(next, interval, calendar)) {
        // One that should already have happened is expected today.
        dates.append(std::max(calendar.startOfDay(next), today));
    }
    return dates;
}

QString secondsText(const Instant& instant)
{
    // Room for any finite double written without exponent.
    char buffer[400];
    const double seconds = instant.secondsSinceReference + referenceSince1970;
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed);
    if (written.ec != std::errc()) return QString::number(seconds);
    // to_chars writes no terminating zero, hence the length taken from written.ptr. The reference
    // day itself comes out as 978307200 and gets its ".0" below.
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    if (!text.contains(u'.')) text += QStringLiteral(".0");
    return text;
}

// The blocks run in the order of Kind, which the stable sort then keeps for items of one date. An
// amount that overflows fails the call, without a partial list.
std::expected<QList<Item>, MoneyError> items(const Input& input, const Calendar& calendar)
{
    const Instant today = calendar.startOfDay(input.today);
    const Instant end = horizonEnd(input, calendar);
    QList<Item> all;

    for (const UnpaidInvoice& invoice : input.unpaidInvoices) {
        if (invoice.remainingCents < 1) continue;
        // Measured against the start of today, so an invoice due today is not late. A late one
        // moves to today, which keeps it inside the window.
        const bool overdue = invoice.dueDate < today;
        all.append({QStringLiteral("facture-") + invoice.number, overdue ? today : invoice.dueDate,
            invoice.client,
            overdue ? L("Facture %1 · en retard").arg(invoice.number) : L("Facture %1").arg(invoice.number),
            invoice.remainingCents, Kind::invoice, false});
    }
    // The index keeps the identifiers of two recurrences with the same dates apart. It is the
    // position in the input list, so reordering that list changes them.
    for (qsizetype index = 0; index < input.recurringInvoices.size(); ++index) {
        const Recurrence& recurrence = input.recurringInvoices[index];
        const QString prefix = QStringLiteral("recurrente-%1-").arg(index);
        for (const Instant& date : occurrences(recurrence, today, end, calendar))
            all.append({prefix + secondsText(date), date, recurrence.label, recurrence.detail,
                recurrence.amountCents, Kind::recurringInvoice, false});
    }
    if (input.includeQuotes) {
        for (const AcceptedQuote& quote : input.acceptedQuotes) {
            if (quote.amountCents < 1) continue;
            all.append({QStringLiteral("devis-") + quote.number, std::max(today, quote.expectedDate),
                quote.client, L("Devis %1 accepté, à facturer").arg(quote.number), quote.amountCents,
                Kind::quote, true});
        }
    }
    for (qsizetype index = 0; index < input.recurringExpenses.size(); ++index) {
        const Recurrence& recurrence = input.recurringExpenses[index];
        qint64 amount = 0;
        TRY_ASSIGN(amount, outflow(recurrence.amountCents));
        const QString prefix = QStringLiteral("depense-%1-").arg(index);
        for (const Instant& date : occurrences(recurrence, today, end, calendar))
            all.append({prefix + secondsText(date), date, recurrence.label, recurrence.detail, amount,
                Kind::recurringExpense, false});
    }
    for (const Payable& payable : input.payables) {
        if (payable.amountCents < 1) continue;
        // Cut to the start of the day before comparing, so a bill due at some hour today is not
        // late. Without a due date, the bill's own date is used.
        const Instant day = calendar.startOfDay(payable.dueDate.value_or(payable.date));
        const bool overdue = day < today;
        const QString base = payable.reference.isEmpty() ? L("Facture du fournisseur")
                                                         : L("Facture %1").arg(payable.reference);
        all.append({QStringLiteral("a-payer-") + payable.id.toString(QUuid::WithoutBraces).toUpper(),
            overdue ? today : day, payable.supplier.isEmpty() ? L("Dépense à payer") : payable.supplier,
            overdue ? L("%1 · en retard").arg(base) : L("%1 · à payer").arg(base), -payable.amountCents,
            Kind::payable, false});
    }
    if (input.includesContributions) TRY_CHECK(appendContributions(all, input, today, end, calendar));

    // Occurrences and contributions already stop before `end`; this drops the invoices, quotes and
    // bills dated later.
    all.removeIf([&end](const Item& item) { return !(item.date < end); });
    sortByDate(all);
    return all;
}

// Walks the sorted items with one cursor kept across the months, so an item lands in a single
// month. From a starting balance of 100000, a month with 50000 in and 20000 out closes at 130000,
// where the next one begins.
std::expected<QList<Month>, MoneyError> months(const Input& input, const Calendar& calendar)
{
    QList<Item> all;
    TRY_ASSIGN(all, items(input, calendar));
    QList<Month> result;
    Instant start = monthStart(input.today, calendar);
    qint64 balance = input.startingBalanceCents;
    qsizetype next = 0; // the items are sorted: each month takes the ones that follow
    const int count = monthCount(input);
    for (int index = 0; index < count; ++index) {
        Month month;
        month.start = start;
        const Instant end = addingMonths(start, 1, calendar);
        for (; next < all.size() && all[next].date < end; ++next) {
            const Item& item = all[next];
            if (item.amountCents > 0)
                TRY_ASSIGN(month.inflowCents, checkedAdd(month.inflowCents, item.amountCents));
            // Subtracting the negative amount keeps the outflow positive: 0 - (-4500) gives 4500.
            // An item of 0 changes neither sum but is still listed.
            if (item.amountCents < 0)
                TRY_ASSIGN(month.outflowCents, checkedSubtract(month.outflowCents, item.amountCents));
            month.items.append(item);
        }
        TRY_ASSIGN(balance, checkedAdd(balance, month.inflowCents));
        TRY_ASSIGN(balance, checkedSubtract(balance, month.outflowCents));
        month.balanceCents = balance;
        result.append(std::move(month));
        start = end;
    }
    return result;
}

void sortByDate(QList<Item>& items)
{
    std::stable_sort(
        items.begin(), items.end(), [](const Item& a, const Item& b) { return a.date < b.date; });
}

// Covers the same fields as the equality of Item, so equal items hash alike; the two have to
// change together.
size_t qHash(const Item& item, size_t seed)
{
    return qHashMulti(seed, item.id, item.date.secondsSinceReference, item.label, item.detail,
        item.amountCents, rawValue(item.kind), item.isProbable);
}

QString rawValue(Kind kind)
{
    // Without a default, the compiler can warn when a new Kind has no name here. A value outside
    // the enum gives an empty text.
    switch (kind) {
    case Kind::invoice:
        return QStringLiteral("invoice");
    case Kind::recurringInvoice:
        return QStringLiteral("recurringInvoice");
    case Kind::quote:
        return QStringLiteral("quote");
    case Kind::recurringExpense:
        return QStringLiteral("recurringExpense");
    case Kind::payable:
        return QStringLiteral("payable");
    case Kind::urssaf:
        return QStringLiteral("urssaf");
    }
    return {};
}

} // namespace CashForecast

template <> QList<CashForecast::Kind> allCases<CashForecast::Kind>()
{
    using CashForecast::Kind;
    return {Kind::invoice, Kind::recurringInvoice, Kind::quote, Kind::recurringExpense, Kind::payable,
        Kind::urssaf};
}

template <> std::optional<CashForecast::Kind> fromRaw<CashForecast::Kind>(const QString& raw)
{
    return caseWithRawValue<CashForecast::Kind>(raw);
}

} // namespace tavolin
