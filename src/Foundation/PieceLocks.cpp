// What a closure locks of payments, expenses and fixed assets, and where their late entries are booked.
#include "Foundation/ClosureLedger.h"

namespace tavolin {

std::optional<Instant> ClosureLedger::lateDay(const Instant& date, const Instant& recordedAt) const
{
    // Booked on the first open day of its recording when its date was already closed then.
    const auto open = firstOpenDay(recordedAt);
    // If the first open day at recording was 1 April, a piece dated 20 March is booked on 1 April.
    // One dated 1 April is not late, as the comparison is strict.
    if (open && date < *open) return open;
    return std::nullopt;
}

QList<Instant> ClosureLedger::lockDates(const ExpenseDates& expense) const
{
    const auto settlement = expense.settlementDate();
    // On a cash basis an unsettled expense has no date that counts, so the empty list means
    // nothing can lock it.
    if (m_basis == AccountingBasis::cash) return settlement ? QList<Instant>{*settlement} : QList<Instant>{};
    QList<Instant> dates{expense.date};
    if (settlement) dates.append(*settlement);
    return dates;
}

std::optional<PeriodClosure> ClosureLedger::lockingClosure(const ExpenseDates& expense) const
{
    for (const Instant& date : lockDates(expense)) {
        // Tests the day the expense is booked on: the late day if there is one, else its own date.
        // The first date that is closed decides, so outside cash the expense's date comes before
        // its settlement.
        if (auto found = closure(lateDay(date, expense.createdAt).value_or(date), expense.createdAt))
            return found;
    }
    return std::nullopt;
}

std::optional<PeriodClosure> ClosureLedger::lockingClosure(const PaymentDates& payment) const
{
    // A payment has a single date, so the accounting basis plays no part.
    return closure(lateDay(payment.date, payment.createdAt).value_or(payment.date), payment.createdAt);
}

std::optional<PeriodClosure> ClosureLedger::lockingClosure(const AssetDates& asset) const
{
    return closure(
        lateDay(asset.acquisitionDate, asset.createdAt).value_or(asset.acquisitionDate), asset.createdAt);
}

bool ClosureLedger::isDisposalLocked(const AssetDates& asset) const
{
    // The acquisition alone decides whether an asset is locked, so the disposal date needs its own
    // test.
    return asset.disposalDate && isLocked(asset) && isClosed(*asset.disposalDate);
}

bool ClosureLedger::isLockedUnpaid(const ExpenseDates& expense) const
{
    return expense.isUnpaid && m_basis != AccountingBasis::cash && isLocked(expense);
}

std::optional<Instant> ClosureLedger::lateEntryDate(const ExpenseDates& expense) const
{
    // A locked expense reports no late entry, even when it was booked late.
    if (isLocked(expense)) return std::nullopt;
    // Outside cash the expense's own date is used, though its settlement can also lock it.
    const std::optional<Instant> relevant
        = m_basis == AccountingBasis::cash ? expense.settlementDate() : expense.date;
    if (!relevant) return std::nullopt;
    return lateDay(*relevant, expense.createdAt);
}

std::optional<Instant> ClosureLedger::lateEntryDate(const PaymentDates& payment) const
{
    if (isLocked(payment)) return std::nullopt;
    return lateDay(payment.date, payment.createdAt);
}

std::optional<Instant> ClosureLedger::lateEntryDate(const AssetDates& asset) const
{
    if (isLocked(asset)) return std::nullopt;
    return lateDay(asset.acquisitionDate, asset.createdAt);
}

Instant ClosureLedger::restampedCreatedAt(const ExpenseDates& expense, const Instant& now) const
{
    // lateDay() works from the creation time, so a locked expense stamped with `now` is treated as
    // recorded now, while an unlocked one keeps its booking day.
    return isLocked(expense) ? now : expense.createdAt;
}

Instant ClosureLedger::restampedCreatedAt(const PaymentDates& payment, const Instant& now) const
{
    return isLocked(payment) ? now : payment.createdAt;
}

Instant ClosureLedger::restampedCreatedAt(const AssetDates& asset, const Instant& now) const
{
    return isLocked(asset) ? now : asset.createdAt;
}

} // namespace tavolin
