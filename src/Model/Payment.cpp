/*
 * Builds payments new or bare for materialize, and holds the relation accessors, which need the
 * full Document and BankTransaction types.
 */
#include "Model/Payment.h"

#include "Model/BankTransaction.h"
#include "Model/Document.h"

namespace tavolin {

Payment::Payment(Instant date, qint64 amountCents)
    : Entity(staticKind)
{
    setDate(date);
    setAmountCents(amountCents);
}

Payment::Payment(Materializing tag)
    : Entity(staticKind, tag)
{ }

Document* Payment::document() const
{
    // The cast is unchecked and relies on this property referring only to documents; a null
    // reference stays null.
    return static_cast<Document*>(referenceAt(int(Property::document)));
}
void Payment::setDocument(Document* value)
{
    setReferenceAt(int(Property::document), value);
}
QList<BankTransaction*> Payment::bankTransactions() const
{
    return downcast<BankTransaction>(inverseAt(int(Property::bankTransactions)));
}

} // namespace tavolin
