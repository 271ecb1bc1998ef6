/*
 * Builds a catalogue line from label, price and unit through its setters, or from a tag alone.
 */
#include "Model/CatalogItem.h"

namespace tavolin {

CatalogItem::CatalogItem(const QString& label, qint64 unitPriceCents, const QString& unit)
    : Entity(staticKind)
{
    setLabel(label);
    setUnitPriceCents(unitPriceCents);
    setUnit(unit);
}

CatalogItem::CatalogItem(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
