// What the brand picker of a form offers: the label of the chosen brand and the entries of its menu.
#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class Brand;

namespace BrandPickerMenu {

struct Entry {
    std::optional<QUuid> id; // none: the entry that takes the brand away
    QString text;
};

struct Menu {
    QString label;
    std::optional<QUuid> selection; // the chosen brand while it is still stored
    QList<Entry> entries;
};

// `brands` are every stored brand, archived ones included, oldest first. The entries: "Aucune" when
// `offersNone`, then the chosen brand while it is archived (so that it stays visible), then the
// active brands. A chosen id that names no stored brand reads as no brand.
Menu make(const std::optional<QUuid>& brandID, const QList<Brand*>& brands, bool offersNone);

// The name of a brand in the picker; a brand still without a name reads "Sans nom".
QString brandText(const Brand& brand);

} // namespace BrandPickerMenu
} // namespace tavolin
