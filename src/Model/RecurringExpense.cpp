/*
 * Builds a recurring expense either new, with its interval and next date, or bare for materialize.
 */
#include "Model/RecurringExpense.h"

namespace tavolin {

RecurringExpense::RecurringExpense(qint64 intervalMonths, Instant nextDate)
    : Entity(staticKind)
{
    setIntervalMonths(intervalMonths);
    setNextDate(nextDate);
}

RecurringExpense::RecurringExpense(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
