// The built-in example services that the catalogue offers to add with one click.
#pragma once

#include "Parties/CatalogCategory.h"

#include <QList>
#include <QStringList>

namespace tavolin {
class CatalogItem;
class StoreContext;
} // namespace tavolin

namespace tavolin::CatalogExamples {

struct Example {
    QString label;
    QString details;
    qint64 unitPriceCents = 0;
    QString unit;
    bool operator==(const Example&) const = default;
};

struct Group {
    CatalogCategory category;
    QList<Example> examples;
    QString id() const { return rawValue(category); }
};

// Five groups in canonical order (none for uncategorized), texts in the current language.
QList<Group> groups();

// True when one of the catalogue's labels is the example's label (plain equality, composed and
// decomposed accents alike).
bool isAdded(const Example& example, const QStringList& catalogLabels);

// Inserts a catalogue line made from the example, in the example's category. The caller saves.
CatalogItem* add(StoreContext& context, const Example& example, CatalogCategory category);

} // namespace tavolin::CatalogExamples
