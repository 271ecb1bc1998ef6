/*
 * Compares the form's values with their first snapshot and supplies its texts.
 */
#include "Parties/CatalogItemForm.h"

#include "Foundation/Localization.h"

namespace tavolin::CatalogItemForm {

QString title(const QString& label)
{
    return label.isEmpty() ? L("Nouvelle prestation") : label;
}

bool canSave(const std::optional<CatalogItemFields>& baseline, const CatalogItemFields& current)
{
    // The baseline is tested first because dereferencing an empty optional is undefined.
    return baseline && *baseline != current && !current.label.isEmpty();
}

QString missingLabelMessage()
{
    return L("Indiquez le libellé de la prestation.");
}

} // namespace tavolin::CatalogItemForm
