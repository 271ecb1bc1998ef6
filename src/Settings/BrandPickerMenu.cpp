/*
 * Resolves the chosen id against the stored brands, then builds the label, selection and entries
 * from the brand found.
 */
#include "Settings/BrandPickerMenu.h"

#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"

namespace tavolin::BrandPickerMenu {

QString brandText(const Brand& brand)
{
    return brand.name().isEmpty() ? L("Sans nom") : brand.name();
}

Menu make(const std::optional<QUuid>& brandID, const QList<Brand*>& brands, bool offersNone)
{
    const Brand* current = nullptr;
    if (brandID) {
        for (const Brand* candidate : brands) {
            if (candidate->id() == *brandID) {
                current = candidate;
                break;
            }
        }
    }
    Menu menu;
    menu.label = current ? brandText(*current) : L("Aucune");
    // Taken from the brand found, so an outdated id leaves no selection.
    if (current) menu.selection = current->id();
    if (offersNone) menu.entries.append({std::nullopt, L("Aucune")});
    // Relies on activeBrands leaving archived brands out; otherwise this one would appear twice.
    if (current && current->isArchived()) menu.entries.append({current->id(), brandText(*current)});
    for (const Brand* active : activeBrands(brands))
        menu.entries.append({active->id(), brandText(*active)});
    return menu;
}

} // namespace tavolin::BrandPickerMenu
