/*
 * Sums the net receipts of a calendar year and names the box of the return for an activity. The
 * two-year view runs the same sum twice, for the year of now and the one before.
 */
#include "Accounting/Declarations/IncomeTax.h"

#include "Foundation/Try.h"

namespace tavolin {

QString IncomeTax::boxCode(ActivityCategory category)
{
    switch (category) {
    case ActivityCategory::bncSSI:
    case ActivityCategory::bncCIPAV:
        return QStringLiteral("5HQ");
    case ActivityCategory::bicCommercialServices:
    case ActivityCategory::bicServices:
        return QStringLiteral("5KP");
    case ActivityCategory::bicSales:
        return QStringLiteral("5KO");
    }
    return QStringLiteral("5HQ");
}

MoneyResult IncomeTax::yearAmount(const QList<ReceiptEntry>& entries, int year, const Calendar& calendar)
{
    // Added up in place: a copy of the year's rows would cost more than the sum.
    const DateInterval span = DateInterval::year(year, calendar);
    qint64 total = 0;
    for (const ReceiptEntry& entry : entries) {
        // The year is tested first, so an entry of another year cannot make this sum fail.
        if (!span.contains(entry.date)) continue;
        qint64 net = 0;
        TRY_ASSIGN(net, entry.netCents());
        TRY_ASSIGN(total, checkedAdd(total, net));
    }
    return total;
}

IncomeTax::Years IncomeTax::around(
    const QList<ReceiptEntry>& entries, const Instant& now, const Calendar& calendar)
{
    // Each year keeps its own result: an error in one leaves the other readable.
    const int year = calendar.day(now).year();
    return {year, yearAmount(entries, year - 1, calendar), yearAmount(entries, year, calendar)};
}

} // namespace tavolin
