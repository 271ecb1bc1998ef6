/*
 * Fills a movement from its statement values through the setters, and gives typed access to its
 * two links, which Entity holds as untyped references. The full Payment and Expense headers are
 * needed here because the casts down from Entity require complete types.
 */
#include "Model/BankTransaction.h"

#include "Model/Expense.h"
#include "Model/Payment.h"

namespace tavolin {

BankTransaction::BankTransaction(const QString& account, Instant date, const QString& label,
    qint64 amountCents, const QString& fingerprint)
    : Entity(staticKind)
{
    setAccount(account);
    setDate(date);
    setLabel(label);
    setAmountCents(amountCents);
    setFingerprint(fingerprint);
}

BankTransaction::BankTransaction(Materializing tag)
    : Entity(staticKind, tag)
{ }

Payment* BankTransaction::payment() const
{
    // The cast is unchecked: it relies on this index holding nothing but a Payment, which the
    // parameter type of setPayment ensures on the writing side.
    return static_cast<Payment*>(referenceAt(int(Property::payment)));
}
void BankTransaction::setPayment(Payment* value)
{
    setReferenceAt(int(Property::payment), value);
}
Expense* BankTransaction::expense() const
{
    return static_cast<Expense*>(referenceAt(int(Property::expense)));
}
void BankTransaction::setExpense(Expense* value)
{
    setReferenceAt(int(Property::expense), value);
}

} // namespace tavolin
