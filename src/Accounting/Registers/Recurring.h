// Recurring invoices and expenses turned into real pieces: the due occurrences of each template,
// the runs made at start-up and on each return to the window, and the series of an expense that the
// expense editor creates, changes, ends or shortens.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/Instant.h"
#include "Foundation/PaymentMethod.h"

#include <QList>

namespace tavolin {

class Expense;
class RecurringExpense;
class StoreContext;
class UserDefaults;

namespace Recurring {

// A run takes at most this many occurrences of one template; the next run takes the rest.
inline constexpr int catchUpCap = 12;

// Months between two occurrences: the stored interval, 1 when it is below 1.
int step(qint64 intervalMonths);
// `date` plus months by calendar addition, on the month's last day when the day does not exist;
// none when the calendar cannot add them.
std::optional<Instant> addingMonths(const Instant& date, qint64 months, const Calendar& calendar);

struct Occurrences {
    QList<Instant> dates; // due, oldest first
    Instant next; // the first occurrence not taken
    bool operator==(const Occurrences&) const = default;
};
// The occurrences from `first` whose day is on or before today's, every `months` months, at most
// catchUpCap of them; each step is added to the previous occurrence.
Occurrences dueOccurrences(const Instant& first, int months, const Instant& now, const Calendar& calendar);
// The first of base + k × months (k = 1, 2...) whose day is after today's; each candidate counted from
// the base, so that the day of the month does not drift.
std::optional<Instant> nextOccurrence(
    const Instant& base, int months, const Instant& now, const Calendar& calendar);

// Each run makes every due piece and moves each template past them in one save: a failed save leaves
// no piece behind and the templates where they were, so a later run makes each piece once.
WorkflowResult<int> runDueInvoices(StoreContext& context, const Instant& now,
    const UserDefaults* defaults = nullptr, const Calendar& calendar = Calendar::current());
WorkflowResult<int> runDueExpenses(
    StoreContext& context, const Instant& now, const Calendar& calendar = Calendar::current());

// The first series listing the expense.
RecurringExpense* series(const Expense& expense, StoreContext& context);
// The expense of the series with the latest date, other than `excluding`.
Expense* latestExpense(const RecurringExpense& series, const Expense* excluding, StoreContext& context);

// Saving an expense with a frequency: `once` ends its series (its expenses stay); any other creates or
// updates the series from its latest expense, after catching up every series, and never makes past
// occurrences. Saved together, or not at all.
WorkflowResult<void> applyFrequency(PaymentFrequency frequency, Expense& expense, StoreContext& context,
    const Instant& now, const Calendar& calendar = Calendar::current());
// Deletes an open expense and takes it out of its series, which goes with its last expense.
WorkflowResult<void> deleteExpense(Expense& expense, StoreContext& context);

} // namespace Recurring

} // namespace tavolin
