#include "Documents/Editor/EditorCatalogMenu.h"

#include "Foundation/NumberFormats.h"
#include "Model/CatalogItem.h"

namespace tavolin::EditorCatalogMenu {

Content content(const QList<CatalogItem*>& itemsByLabel, const QStringList& hiddenCategories)
{
    QList<Group> groups;
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        if (hiddenCategories.contains(rawValue(category))) continue;
        Group group{category, {}};
        for (CatalogItem* item : itemsByLabel) {
            if (!item->isArchived() && catalogCategoryOf(item->category()) == category)
                group.items.append(item);
        }
        if (!group.items.isEmpty()) groups.append(group);
    }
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
