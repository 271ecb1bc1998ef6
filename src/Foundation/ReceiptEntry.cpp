/*
 * Selects receipts by date and sums their sales in checked cents, where the first failing step
 * ends the sum with its error.
 */
#include "Foundation/ReceiptEntry.h"

#include "Foundation/Try.h"

namespace tavolin {

DateInterval DateInterval::year(int year, const Calendar& calendar)
{
    // Midnight opening the next 1 January belongs to the next year alone, as `contains` excludes
    // the end.
    return {calendar.startOfDay(QDate(year, 1, 1)), calendar.startOfDay(QDate(year + 1, 1, 1))};
}

QList<ReceiptEntry> ReceiptEntry::filter(const QList<ReceiptEntry>& entries, const DateInterval& interval)
{
    QList<ReceiptEntry> kept;
    for (const ReceiptEntry& entry : entries) {
        if (interval.contains(entry.date)) kept.append(entry);
    }
    return kept;
}

MoneyResult ReceiptEntry::netCents() const
{
    qint64 net = 0;
    // An amount of 12000 with VAT 2000 and 1000 held nets 9000.
    TRY_ASSIGN(net, checkedSubtract(amountCents, vatCents));
    return checkedSubtract(net, heldCents);
}

MoneyResult ReceiptEntry::netTotal(const QList<ReceiptEntry>& entries)
{
    qint64 total = 0;
    for (const ReceiptEntry& entry : entries) {
        qint64 net = 0;
        TRY_ASSIGN(net, entry.netCents());
        TRY_ASSIGN(total, checkedAdd(total, net));
    }
    return total;
}

} // namespace tavolin
