// What the brands card and the brand editor decide without a screen: a new brand's colour and default
// flag, the row texts, the editor's snapshot, the default checkbox, and what closing the editor does.
#pragma once

#include "Foundation/NamedColor.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <QVariantList>
#include <optional>

namespace tavolin {

class Brand;
class StoreContext;

namespace BrandEditing {

// A name counts once spaces and tabs are gone from its ends; line breaks count as a name.
bool hasName(const QString& name);
// What the editor saves as the name.
QString savedName(const QString& name);
// The thirteen edited values, in the editor's order.
QVariantList snapshot(const Brand& brand);

// The colour of the next brand: the palette order, from the number of brands already stored.
NamedColor colorForNewBrand(qsizetype existingBrands);
// Inserts a brand with no name, the next colour, and the default flag when it is the first one; the
// context is not saved.
Brand* addBrand(StoreContext& context);

// "Sans nom" only for the empty name; a name of spaces shows as it is.
QString rowName(const QString& name);
// The web site, the e-mail and the document count (once counted), the empty ones left out, joined by " · ".
QString detailsLine(const QString& website, const QString& email, std::optional<qsizetype> documentCount);
// The number of documents of every kind and status that carry each brand.
QHash<QUuid, qsizetype> documentCounts(StoreContext& context);

// The checkbox "Marque par défaut des nouveaux documents": on for the effective default brand.
bool isDefaultBrand(const Brand& brand, const QList<Brand*>& brands);
// On: this brand alone is flagged; off: only its own flag goes.
void setDefaultBrand(Brand& brand, const QList<Brand*>& brands, bool on);

enum class Closing {
    keep, // saved with its trimmed name
    discard, // a brand made by this opening, still unnamed and unused: it goes again
    askForName, // an existing brand left unnamed: kept, and the editor says a name is missing
};
Closing closing(bool createdHere, bool hasName, bool isUsed);

} // namespace BrandEditing

} // namespace tavolin
