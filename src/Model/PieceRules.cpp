/*
 * Turns the stored values of payments, expenses and fixed assets into typed ones and puts the
 * closure questions to the ledger. For those, pieceDates() copies the dates of a record as they
 * are now into a small value, and the ledger judges that value without seeing the entity. An
 * edited date therefore counts from the next question on, and restampIfLocked() has to run after
 * the edit it should judge.
 */
#include "Model/PieceRules.h"

#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"

namespace tavolin {

ExpenseCategory category(const Expense& expense)
{
    return ExpenseFields::category(expense.categoryRaw());
}

PaymentMethod paymentMethod(const Expense& expense)
{
    return PaymentFields::method(expense.methodRaw());
}

void setPaymentMethod(Expense& expense, PaymentMethod method)
{
    expense.setMethodRaw(rawValue(method));
}

PaymentMethod method(const Payment& payment)
{
    return PaymentFields::method(payment.methodRaw());
}

void setMethod(Payment& payment, PaymentMethod method)
{
    payment.setMethodRaw(rawValue(method));
}

PaymentSource source(const Payment& payment)
{
    return PaymentFields::source(payment.sourceRaw());
}

// Goes through ExpenseDates instead of reading paidDate() directly, so the unpaid flag is weighed
// too.
std::optional<Instant> settlementDate(const Expense& expense)
{
    return pieceDates(expense).settlementDate();
}

// Filled by position, and both values are of type Instant: swapping them would still compile.
PaymentDates pieceDates(const Payment& payment)
{
    return {payment.date(), payment.createdAt()};
}

// Carries the flag beside the paid date, as an empty paid date alone does not say that the bill is
// open.
ExpenseDates pieceDates(const Expense& expense)
{
    return {expense.date(), expense.isUnpaid(), expense.paidDate(), expense.createdAt()};
}

AssetDates pieceDates(const FixedAsset& asset)
{
    return {asset.acquisitionDate(), asset.disposalDate(), asset.createdAt()};
}

QList<Instant> lockDates(const ClosureLedger& ledger, const Expense& expense)
{
    return ledger.lockDates(pieceDates(expense));
}

bool isLockedUnpaid(const ClosureLedger& ledger, const Expense& expense)
{
    return ledger.isLockedUnpaid(pieceDates(expense));
}

bool isDisposalLocked(const ClosureLedger& ledger, const FixedAsset& asset)
{
    return ledger.isDisposalLocked(pieceDates(asset));
}

namespace {
// Shared by the three overloads below; it fits a type that has a pieceDates() overload,
// createdAt() and setCreatedAt().
template <typename Piece> void restamp(const ClosureLedger& ledger, Piece& piece, const Instant& now)
{
    const Instant recorded = ledger.restampedCreatedAt(pieceDates(piece), now);
    // Writes only on a difference: if the ledger gives back the stored 3 March, the record is left
    // untouched; if it gives now, createdAt becomes now.
    if (recorded != piece.createdAt()) piece.setCreatedAt(recorded);
}
} // namespace

void restampIfLocked(const ClosureLedger& ledger, Payment& payment, const Instant& now)
{
    restamp(ledger, payment, now);
}

void restampIfLocked(const ClosureLedger& ledger, Expense& expense, const Instant& now)
{
    restamp(ledger, expense, now);
}

void restampIfLocked(const ClosureLedger& ledger, FixedAsset& asset, const Instant& now)
{
    restamp(ledger, asset, now);
}

namespace ClosureCorrections {
// Takes the expense's own date, not its settlement date, and the full amount without the separate
// VAT figure.
Piece piece(const Expense& expense, const Calendar& calendar)
{
    return Piece::fromExpense(expense.id(), expense.supplier(), expense.reference(), expense.date(),
        expense.amountCents(), expense.createdAt(), calendar);
}
} // namespace ClosureCorrections

} // namespace tavolin
