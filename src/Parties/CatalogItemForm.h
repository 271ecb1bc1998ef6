// The catalogue item form's logic: its snapshot of six values, its title and when it may save.
#pragma once

#include "Parties/EntityAccess.h"

#include <QString>
#include <optional>

namespace tavolin {

struct CatalogItemFields {
    QString label;
    QString details;
    QString unit;
    qint64 unitPriceCents = 0;
    bool isArchived = false;
    QString category; // as stored, not decoded

    bool operator==(const CatalogItemFields&) const = default;

    template <typename Item> static CatalogItemFields of(const Item& item)
    {
        const auto& i = entityOf(item);
        return {i.label(), i.details(), i.unit(), i.unitPriceCents(), i.isArchived(), i.category()};
    }
};

namespace CatalogItemForm {

// The label as typed, or "Nouvelle prestation" while it is empty.
QString title(const QString& label);
// Saving needs a first snapshot, a change since it and a label (spaces count as one).
bool canSave(const std::optional<CatalogItemFields>& baseline, const CatalogItemFields& current);
// The note shown when "Fermer" keeps an existing line whose label was erased.
QString missingLabelMessage();

} // namespace CatalogItemForm

} // namespace tavolin
