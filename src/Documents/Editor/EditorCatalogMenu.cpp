/*
 * Shapes the grouped catalogue items into the editor's menu and writes the title of each entry.
 */
#include "Documents/Editor/EditorCatalogMenu.h"

#include "Foundation/NumberFormats.h"
#include "Model/CatalogItem.h"
#include "Parties/CatalogMenu.h"

namespace tavolin::EditorCatalogMenu {

Content content(const QList<CatalogItem*>& itemsByLabel, const QStringList& hiddenCategories)
{
    QList<Group> groups;
    for (const auto& group : CatalogMenu::groups(itemsByLabel, hiddenCategories))
        groups.append({group.category, group.items});
    // A single group is flattened, so its category is dropped; with no group at all both lists
    // stay empty and isEmpty() is true.
    if (groups.size() == 1) return {groups.first().items, {}};
    return {{}, groups};
}

QString itemTitle(const CatalogItem& item)
{
    return item.label() + QStringLiteral(" — ")
        + NumberFormats::currencyText(
            item.unitPriceCents(), QStringLiteral("EUR"), AppLanguage::current().locale());
}

} // namespace tavolin::EditorCatalogMenu
