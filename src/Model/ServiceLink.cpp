/*
 * Creates service links by writing each constructor argument into its Entity slot; the properties
 * not passed, the id and creation date, are left as Entity set them.
 */
#include "Model/ServiceLink.h"

namespace tavolin {

ServiceLink::ServiceLink(const QString& name, const QString& url, const QString& details,
    const QString& symbol, const QString& colorRaw, const QString& category, qint64 order, bool isFavorite)
    : Entity(staticKind)
{
    setName(name);
    setUrl(url);
    setDetails(details);
    setSymbol(symbol);
    setColorRaw(colorRaw);
    setCategory(category);
    setOrder(order);
    setIsFavorite(isFavorite);
}

ServiceLink::ServiceLink(Materializing tag)
    : Entity(staticKind, tag)
{ }

} // namespace tavolin
