// Catalogue lines grouped by category: the sections of the catalogue screen, the groups of the document
// editor's catalogue menu and the counts per category. Items are anything with category() and
// isArchived(), held by value or by pointer.
#pragma once

#include "Parties/CatalogCategory.h"
#include "Parties/EntityAccess.h"

#include <QHash>
#include <QList>
#include <algorithm>
#include <optional>

namespace tavolin::CatalogMenu {

template <typename Item> struct Section {
    std::optional<CatalogCategory> category; // absent only for the single unlabelled section
    QList<Item> items;
};

template <typename Item> struct Group {
    CatalogCategory category;
    QList<Item> items;
};

template <typename Item> QList<Section<Item>> sections(const QList<Item>& items)
{
    if (items.isEmpty()) return {};
    const bool anyNamed = std::any_of(items.begin(), items.end(), [](const Item& item) {
        return catalogCategoryOf(entityOf(item).category()) != CatalogCategory::uncategorized;
    });
    if (!anyNamed) return {Section<Item>{std::nullopt, items}};
    QList<Section<Item>> result;
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        Section<Item> section{category, {}};
        for (const Item& item : items) {
            if (catalogCategoryOf(entityOf(item).category()) == category) section.items.append(item);
        }
        if (!section.items.isEmpty()) result.append(section);
    }
    return result;
}

// The menu leaves out archived items and the categories whose raw value is in the hidden list (the
// empty text hides the uncategorised items).
template <typename Item> QList<Group<Item>> groups(const QList<Item>& items, const QStringList& hidden)
{
    QList<Group<Item>> result;
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        if (hidden.contains(rawValue(category))) continue;
        Group<Item> group{category, {}};
        for (const Item& item : items) {
            const auto& object = entityOf(item);
            if (!object.isArchived() && catalogCategoryOf(object.category()) == category)
                group.items.append(item);
        }
        if (!group.items.isEmpty()) result.append(group);
    }
    return result;
}

// Active items per category; a category without any has no entry.
template <typename Item> QHash<CatalogCategory, qint64> countsByCategory(const QList<Item>& items)
{
    QHash<CatalogCategory, qint64> counts;
    for (const Item& item : items) {
        const auto& object = entityOf(item);
        if (!object.isArchived()) ++counts[catalogCategoryOf(object.category())];
    }
    return counts;
}

} // namespace tavolin::CatalogMenu
