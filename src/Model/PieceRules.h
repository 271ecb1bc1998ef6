// The typed reads of payments and expenses, and what a closure locks of payments, expenses and
// fixed assets.
#pragma once

#include "Foundation/ClosureCorrections.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/ExpenseCategory.h"
#include "Foundation/PaymentMethod.h"

namespace tavolin {

class Expense;
class FixedAsset;
class Payment;

ExpenseCategory category(const Expense& expense);
PaymentMethod paymentMethod(const Expense& expense);
void setPaymentMethod(Expense& expense, PaymentMethod method);
PaymentMethod method(const Payment& payment);
void setMethod(Payment& payment, PaymentMethod method);
PaymentSource source(const Payment& payment);
// When the expense was paid: none while unpaid.
std::optional<Instant> settlementDate(const Expense& expense);

PaymentDates pieceDates(const Payment& payment);
ExpenseDates pieceDates(const Expense& expense);
AssetDates pieceDates(const FixedAsset& asset);

// The ledger's questions asked of a payment, an expense or a fixed asset.
template <typename Piece>
concept DatedPiece = requires(const Piece& piece)
{
    pieceDates(piece);
};

template <DatedPiece Piece>
std::optional<PeriodClosure> lockingClosure(const ClosureLedger& ledger, const Piece& piece)
{
    return ledger.lockingClosure(pieceDates(piece));
}
template <DatedPiece Piece> bool isLocked(const ClosureLedger& ledger, const Piece& piece)
{
    return ledger.isLocked(pieceDates(piece));
}
template <DatedPiece Piece>
std::optional<Instant> lateEntryDate(const ClosureLedger& ledger, const Piece& piece)
{
    return ledger.lateEntryDate(pieceDates(piece));
}
QList<Instant> lockDates(const ClosureLedger& ledger, const Expense& expense);
bool isLockedUnpaid(const ClosureLedger& ledger, const Expense& expense);
bool isDisposalLocked(const ClosureLedger& ledger, const FixedAsset& asset);

// The piece as it stands now would be locked: it becomes a late entry recorded `now`.
void restampIfLocked(const ClosureLedger& ledger, Payment& payment, const Instant& now);
void restampIfLocked(const ClosureLedger& ledger, Expense& expense, const Instant& now);
void restampIfLocked(const ClosureLedger& ledger, FixedAsset& asset, const Instant& now);

namespace ClosureCorrections {
Piece piece(const Expense& expense, const Calendar& calendar = Calendar::current());
} // namespace ClosureCorrections

} // namespace tavolin
