/*
 * Builds the category list with its visibility and counts, and writes one category's visibility
 * back to the company. Reading takes the first company found and creates none, while writing goes
 * through the current company and saves at once.
 */
#include "Documents/Editor/CatalogCategoriesChoice.h"

#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Parties/CatalogMenu.h"
#include "Store/StoreContext.h"

namespace tavolin::CatalogCategoriesChoice {

QList<Row> rows(const QList<CatalogItem*>& items, StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    const QStringList hidden
        = companies.isEmpty() ? QStringList() : companies.first()->hiddenCatalogCategories();
    QList<Row> result;
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        Row row{category, !hidden.contains(rawValue(category)), 0};
        for (const CatalogItem* item : items) {
            // Archived items are not counted, but a category left with no active item still gets
            // its row, with 0.
            if (!item->isArchived() && catalogCategoryOf(item->category()) == category) ++row.count;
        }
        result.append(row);
    }
    return result;
}

std::expected<void, StoreError> setCategory(StoreContext& context, CatalogCategory category, bool visible)
{
    Company* company = DocumentWorkflow::currentCompany(context);
    company->setHiddenCatalogCategories(
        togglingHidden(category, visible, company->hiddenCatalogCategories()));
    return context.save();
}

} // namespace tavolin::CatalogCategoriesChoice
