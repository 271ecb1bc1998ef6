// Which catalogue categories the editor's catalogue menu offers, as the company stores the choice.
#pragma once

#include "Documents/Editor/EditorServices.h"
#include "Store/StoreError.h"

#include <QList>
#include <expected>

namespace tavolin {

class CatalogItem;
class StoreContext;

namespace CatalogCategoriesChoice {

struct Row {
    CatalogCategory category;
    bool visible = true;
    qint64 count = 0; // active lines of the category
};

// All six categories in their order; every one is visible while there is no company.
QList<Row> rows(const QList<CatalogItem*>& items, StoreContext& context);
// Shows or hides one category on the company (created when missing) and saves.
std::expected<void, StoreError> setCategory(StoreContext& context, CatalogCategory category, bool visible);

} // namespace CatalogCategoriesChoice
} // namespace tavolin
