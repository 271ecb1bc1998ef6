// What a closed period allows on stored pieces: the store's ledger, deleting an open receipt, the
// reverse entries of an expense or a receipt, the copy that replaces a cancelled expense, and the bills
// to pay once corrected expenses are left out. Each change is saved at once, or not made at all.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/ClosureLedger.h"

#include <QList>

namespace tavolin {

class Company;
class Document;
class Expense;
class FixedAsset;
class Payment;
class StoreContext;

// The ledger of the store's company; without one, nothing is locked (accrual, no closures); companies
// that cannot be read lock everything (DocumentWorkflow::storeClosureLedger).
ClosureLedger closureLedger(StoreContext& context);
// Locked by a closure itself, or through the purchase expense it was bought with.
bool isFixedAssetLocked(const FixedAsset& asset, const ClosureLedger& ledger, StoreContext& context);
// The closure that validated an issued invoice or credit note in the books; none for a quote or a draft.
std::optional<PeriodClosure> lockingClosure(const ClosureLedger& ledger, const Document& document);

namespace ClosureActions {

// How many expenses, receipts and fixed assets a closure through that day would newly lock; 0 when
// the closure is refused. Changes nothing.
int closeThrough(const Company& company, const Instant& through, const Instant& now, StoreContext& context);
// Closes the books through that day and saves; on a refusal or a failed save no closure is left behind.
WorkflowResult<void> close(
    Company& company, const Instant& through, const Instant& now, StoreContext& context);

// Deletes the receipt and refreshes its invoice's payment status; refused while the receipt is locked.
WorkflowResult<void> deletePayment(Payment& payment, StoreContext& context);
// The expense cancelled by a new one dated today, of the opposite amounts; refused for a purchase
// that became a fixed asset, whose correction goes through the asset register, and for an expense
// already cancelled (a piece is reversed once).
WorkflowResult<Expense*> correctExpense(Expense& expense, const Instant& now, StoreContext& context);
// A copy of a cancelled expense recorded now, where the user types the corrected values.
WorkflowResult<Expense*> replacementExpense(
    const Expense& expense, const Instant& now, StoreContext& context);
// The receipt cancelled by a new one dated today, linked to the same invoice; refused when it is
// already cancelled.
WorkflowResult<Payment*> correctPayment(Payment& payment, const Instant& now, StoreContext& context);
// The expense of the list that cancels this one.
Expense* reversal(const Expense& expense, const QList<Expense*>& among);
// The receipt of the list that cancels this one: same invoice, payer and reference, opposite amount.
Payment* reversal(const Payment& payment, const QList<Payment*>& among);

} // namespace ClosureActions

// The unpaid expenses, in order, less those a reverse entry cancels and those reverse entries.
QList<Expense*> expensesExcludingReplaced(const QList<Expense*>& expenses);

} // namespace tavolin
