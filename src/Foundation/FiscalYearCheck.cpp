/*
 * Builds the first fiscal year from the closing settings, measures its length in calendar days and
 * tells whether the chosen closing was set aside; it also converts the purchases filter to and
 * from text.
 */
#include "Foundation/FiscalYearCheck.h"

#include <algorithm>

namespace tavolin {

namespace FiscalYearCheck {

First first(const Instant& activityStart, int closingMonth, int closingDay,
    const std::optional<Instant>& chosenFirstClosing, const Calendar& calendar)
{
    // Accrual, because firstFiscalYear heeds a chosen closing day on that basis alone.
    const FiscalYearSettings settings{
        activityStart, AccountingBasis::accrual, closingMonth, closingDay, chosenFirstClosing};
    First check;
    check.year = firstFiscalYear(settings, calendar);

    const QDate start = calendar.day(check.year.start);
    // The end is the last day itself, so lengths run to the day after: 20 January to 31 December
    // 2025 gives 12 months, cut to 11 since 20 January 2026 is past 1 January, and the 12 days
    // left add none.
    const QDate dayAfterEnd = calendar.day(check.year.end).addDays(1);
    int months = (dayAfterEnd.year() - start.year()) * 12 + dayAfterEnd.month() - start.month();
    if (start.addMonths(months) > dayAfterEnd) --months;
    const qint64 days = start.addMonths(months).daysTo(dayAfterEnd);
    check.roundedMonths = std::max(1, months + (days >= 15 ? 1 : 0));
    check.isTooLong = dayAfterEnd > start.addMonths(24);
    check.ignoresChosenEnd
        = chosenFirstClosing && calendar.startOfDay(*chosenFirstClosing) < calendar.startOfDay(activityStart);
    return check;
}

} // namespace FiscalYearCheck

QString rawValue(ExpenseListFilter filter)
{
    return filter == ExpenseListFilter::toPay ? QStringLiteral("toPay") : QStringLiteral("all");
}

template <> QList<ExpenseListFilter> allCases<ExpenseListFilter>()
{
    return {ExpenseListFilter::all, ExpenseListFilter::toPay};
}

template <> std::optional<ExpenseListFilter> fromRaw<ExpenseListFilter>(const QString& raw)
{
    return caseWithRawValue<ExpenseListFilter>(raw);
}

} // namespace tavolin
