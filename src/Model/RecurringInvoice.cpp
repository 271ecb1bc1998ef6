/*
 * Builds a recurring invoice on top of Entity's numbered property slots and gives typed access to
 * its client reference.
 */
#include "Model/RecurringInvoice.h"

#include "Model/Client.h"

namespace tavolin {

RecurringInvoice::RecurringInvoice(const QString& title, qint64 intervalMonths, Instant nextDate)
    : Entity(staticKind)
{
    setTitle(title);
    setIntervalMonths(intervalMonths);
    setNextDate(nextDate);
}

RecurringInvoice::RecurringInvoice(Materializing tag)
    : Entity(staticKind, tag)
{ }

Client* RecurringInvoice::client() const
{
    // The downcast is unchecked; it relies on setClient() accepting only a Client pointer for this
    // slot.
    return static_cast<Client*>(referenceAt(int(Property::client)));
}
void RecurringInvoice::setClient(Client* value)
{
    setReferenceAt(int(Property::client), value);
}

} // namespace tavolin
