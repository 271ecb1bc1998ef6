/*
 * Builds a client from name and kind, or from a tag, and lists the documents and recurring
 * invoices that refer to it by casting Entity's inverse lists to their concrete types.
 */
#include "Model/Client.h"

#include "Model/Document.h"
#include "Model/RecurringInvoice.h"

namespace tavolin {

Client::Client(const QString& name, bool isCompany)
    : Entity(staticKind)
{
    setName(name);
    setIsCompany(isCompany);
}

Client::Client(Materializing tag)
    : Entity(staticKind, tag)
{ }

QList<Document*> Client::documents() const
{
    return downcast<Document>(inverseAt(int(Property::documents)));
}
QList<RecurringInvoice*> Client::recurringInvoices() const
{
    return downcast<RecurringInvoice>(inverseAt(int(Property::recurringInvoices)));
}

} // namespace tavolin
