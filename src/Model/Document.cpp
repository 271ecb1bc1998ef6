/*
 * Converts invoice types to and from their stored text, and defines the document members that need
 * the full Client and Payment types. The client is a reference held by the document, while the
 * payments are collected from the inverse side.
 */
#include "Model/Document.h"

#include "Model/Client.h"
#include "Model/Payment.h"

namespace tavolin {

QString rawValue(InvoiceType type)
{
    switch (type) {
    case InvoiceType::standard:
        return QStringLiteral("standard");
    case InvoiceType::deposit:
        return QStringLiteral("deposit");
    case InvoiceType::final:
        return QStringLiteral("final");
    }
    return {};
}

template <> QList<InvoiceType> allCases<InvoiceType>()
{
    return {InvoiceType::standard, InvoiceType::deposit, InvoiceType::final};
}

template <> std::optional<InvoiceType> fromRaw<InvoiceType>(const QString& raw)
{
    // The list in allCases() decides what can be read back: a type missing there would be written
    // but never recognised.
    for (InvoiceType type : allCases<InvoiceType>()) {
        if (rawValue(type) == raw) return type;
    }
    return std::nullopt;
}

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
