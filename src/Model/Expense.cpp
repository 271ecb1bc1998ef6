/*
 * Builds an expense either new, through the date and amount setters, or bare for materialize, and
 * reads its bank transactions from the inverse side.
 */
#include "Model/Expense.h"

#include "Model/BankTransaction.h"

namespace tavolin {

Expense::Expense(Instant date, qint64 amountCents)
    : Entity(staticKind)
{
    setDate(date);
    setAmountCents(amountCents);
}

Expense::Expense(Materializing tag)
    : Entity(staticKind, tag)
{ }

QList<BankTransaction*> Expense::bankTransactions() const
{
    return downcast<BankTransaction>(inverseAt(int(Property::bankTransactions)));
}

} // namespace tavolin
