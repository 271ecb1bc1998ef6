// What a closed period allows on stored pieces: the store's ledger, deleting an open receipt, the
// reverse entries of an expense or a receipt, the copy that replaces a cancelled expense, and the bills
// to pay once corrected expenses are left out. Each change is saved at once, or not made at all.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/ClosureLedger.h"

#include <QList>

namespace tavolin {

class Expense;
class Payment;
class StoreContext;

// The ledger of the store's company; without one, nothing is locked (accrual, no closures).
ClosureLedger closureLedger(StoreContext& context);

namespace ClosureActions {

// Deletes the receipt and refreshes its invoice's payment status; refused while the receipt is locked.
WorkflowResult<void> deletePayment(Payment& payment, StoreContext& context);
// The expense cancelled by a new one dated today, of the opposite amounts; refused for a purchase
// that became a fixed asset, whose correction goes through the asset register.
WorkflowResult<Expense*> correctExpense(Expense& expense, const Instant& now, StoreContext& context);
// A copy of a cancelled expense recorded now, where the user types the corrected values.
WorkflowResult<Expense*> replacementExpense(const Expense& expense, const Instant& now, StoreContext& context);
// The receipt cancelled by a new one dated today, linked to the same invoice.
WorkflowResult<Payment*> correctPayment(Payment& payment, const Instant& now, StoreContext& context);
// The expense of the list that cancels this one.
Expense* reversal(const Expense& expense, const QList<Expense*>& among);

} // namespace ClosureActions

// The unpaid expenses, in order, less those a reverse entry cancels and those reverse entries.
QList<Expense*> expensesExcludingReplaced(const QList<Expense*>& expenses);

} // namespace tavolin
