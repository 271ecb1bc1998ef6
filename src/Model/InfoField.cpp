/*
 * Builds an info field either new, with its four texts and numbers set, or bare for materialize.
 */
#include "Model/InfoField.h"

namespace tavolin {

InfoField::InfoField(const QString& label, const QString& value, const QString& group, qint64 order)
    : Entity(staticKind)
{
    setLabel(label);
    setValue(value);
    setGroup(group);
    setOrder(order);
}

InfoField::InfoField(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
