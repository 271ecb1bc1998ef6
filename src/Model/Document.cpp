#include "Model/Document.h"

#include "Model/Client.h"
#include "Model/Payment.h"

namespace tavolin {

Document::Document(const QString& kindRaw)
    : Entity(staticKind)
{
    setKindRaw(kindRaw);
}

Document::Document(Materializing tag)
    : Entity(staticKind, tag)
{ }

Client* Document::client() const
{
    return static_cast<Client*>(referenceAt(int(Property::client)));
}
void Document::setClient(Client* value)
{
    setReferenceAt(int(Property::client), value);
}
QList<Payment*> Document::payments() const
{
    return downcast<Payment>(inverseAt(int(Property::payments)));
}

} // namespace tavolin
