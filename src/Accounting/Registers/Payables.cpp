/*
 * Works on plain copies of expenses: `Item::of` takes the fields once, and the order, labels and
 * totals then need only those values, the moment and the calendar given. `isOverdue` alone decides
 * lateness, so labels and overdue totals agree for the same moment. Only `markPaid` writes to an
 * expense.
 */
#include "Accounting/Registers/Payables.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Try.h"
#include "Model/Expense.h"

#include <QCollator>
#include <algorithm>

namespace tavolin::Payables {

Item Item::of(const Expense& expense)
{
    return {expense.id(), expense.supplier(), expense.label(), expense.date(), expense.dueDate(),
        expense.amountCents()};
}

bool Item::sortsBefore(const Item& a, const Item& b)
{
    const Instant keyA = a.dueDate.value_or(a.date);
    const Instant keyB = b.dueDate.value_or(b.date);
    if (keyA != keyB) return keyA < keyB;
    // One collator per thread, since a QCollator must not be shared between threads; its locale is
    // set again at each comparison so that a change of language reaches it.
    static thread_local QCollator collator = [] {
        QCollator made(AppLanguage::current().locale());
        made.setCaseSensitivity(Qt::CaseInsensitive);
        return made;
    }();
    collator.setLocale(AppLanguage::current().locale());
    return collator.compare(a.supplier, b.supplier) < 0;
}

bool Item::isOverdue(const Instant& now, const Calendar& calendar) const
{
    return dueDate && calendar.day(*dueDate) < calendar.day(now);
}

Item::DueLabel Item::dueLabel(const Instant& now, const Calendar& calendar) const
{
    if (isOverdue(now, calendar)) return {L("En retard"), true};
    if (!dueDate) return {L("À payer"), false};
    return {L("Échéance le %1").arg(numericDayText(calendar.day(*dueDate))), false};
}

void sort(QList<Item>& items)
{
    std::stable_sort(items.begin(), items.end(), &Item::sortsBefore);
}

std::expected<Summary, MoneyError> summary(
    const QList<Item>& items, const Instant& now, const Calendar& calendar)
{
    Summary result;
    for (const Item& item : items) {
        // An addition that fails ends the summary with its error. Bills of 100,00 due yesterday
        // and 50,00 due tomorrow give 15000 in total, 10000 of it overdue.
        TRY_ASSIGN(result.totalCents, checkedAdd(result.totalCents, item.amountCents));
        ++result.count;
        if (!item.isOverdue(now, calendar)) continue;
        ++result.overdueCount;
        TRY_ASSIGN(result.overdueCents, checkedAdd(result.overdueCents, item.amountCents));
    }
    return result;
}

} // namespace tavolin::Payables

namespace tavolin {

void markPaid(Expense& expense, const Instant& paidOn, const Calendar& calendar)
{
    expense.setIsUnpaid(false);
    if (calendar.day(paidOn) == calendar.day(expense.date()))
        expense.setPaidDate(std::nullopt);
    else
        expense.setPaidDate(paidOn);
}

} // namespace tavolin
