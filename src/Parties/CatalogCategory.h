// The six categories of catalogue lines, how an item's stored category reads, and the texts around them.
#pragma once

#include "Foundation/RawValue.h"

#include <QStringList>

namespace tavolin {

// Declaration order is the canonical order of sections, menus and counts.
enum class CatalogCategory { it, consulting, creative, services, sales, uncategorized };

QString rawValue(CatalogCategory category); // uncategorized is the empty string
QString label(CatalogCategory category);
// The symbol name of the category's icon.
QString icon(CatalogCategory category);
template <> std::optional<CatalogCategory> fromRaw<CatalogCategory>(const QString& raw);
template <> QList<CatalogCategory> allCases<CatalogCategory>();

// The category a stored text stands for: an empty or unrecognised text (other letter case included) is
// uncategorized.
CatalogCategory catalogCategoryOf(const QString& stored);

// The company's hidden list after showing or hiding one category: the known raw values in canonical
// order, each once, then the unrecognised texts as they came, each once.
QStringList togglingHidden(CatalogCategory category, bool visible, const QStringList& hidden);

// "0 prestation", "1 prestation", "2 prestations"...
QString catalogItemCountText(qint64 count);
// The unit price in euros in the current language's currency style, " / " and the unit as stored.
QString catalogPriceText(qint64 unitPriceCents, const QString& unit);

} // namespace tavolin
