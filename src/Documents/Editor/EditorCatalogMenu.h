// The editor's "Depuis les prestations" menu: the catalogue lines it offers, flat or by category.
#pragma once

#include "Documents/Editor/EditorServices.h"

#include <QList>
#include <QStringList>

namespace tavolin {

class CatalogItem;

namespace EditorCatalogMenu {

struct Group {
    CatalogCategory category;
    QList<CatalogItem*> items;
};

struct Content {
    QList<CatalogItem*> flat; // exactly one category offered: its lines without a submenu
    QList<Group> groups; // two or more
    bool isEmpty() const { return flat.isEmpty() && groups.isEmpty(); }
};

// Active items by label, leaving out the hidden categories (the empty text hides the uncategorised).
Content content(const QList<CatalogItem*>& itemsByLabel, const QStringList& hiddenCategories);
// "Label — 45,00 €": always in euros, in the interface language.
QString itemTitle(const CatalogItem& item);

} // namespace EditorCatalogMenu
} // namespace tavolin
