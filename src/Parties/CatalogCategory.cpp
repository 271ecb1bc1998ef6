/*
 * Translates each category into its stored text, label and icon name, and turns stored text back
 * into a category. Decoding has no table of its own: fromRaw walks allCases and compares with
 * rawValue, and catalogCategoryOf adds the fallback to uncategorized. togglingHidden relies on the
 * same two functions to rebuild the hidden list. A new category must therefore go into the
 * switches and into allCases, or its stored text is not recognised.
 */
#include "Parties/CatalogCategory.h"

#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"

#include <QSet>

namespace tavolin {

QString rawValue(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return QStringLiteral("it");
    case CatalogCategory::consulting:
        return QStringLiteral("consulting");
    case CatalogCategory::creative:
        return QStringLiteral("creative");
    case CatalogCategory::services:
        return QStringLiteral("services");
    case CatalogCategory::sales:
        return QStringLiteral("sales");
    case CatalogCategory::uncategorized:
        break;
    }
    // A null QString compares equal to an empty one, so fromRaw finds uncategorized for an empty
    // text instead of returning nullopt.
    return QString();
}

QString label(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return L("Informatique et web");
    case CatalogCategory::consulting:
        return L("Conseil et formation");
    case CatalogCategory::creative:
        return L("Création et contenus");
    case CatalogCategory::services:
        return L("Services et déplacements");
    case CatalogCategory::sales:
        return L("Ventes");
    case CatalogCategory::uncategorized:
        break;
    }
    return L("Sans catégorie");
}

QString icon(CatalogCategory category)
{
    switch (category) {
    case CatalogCategory::it:
        return QStringLiteral("laptopcomputer");
    case CatalogCategory::consulting:
        return QStringLiteral("person.2.wave.2.fill");
    case CatalogCategory::creative:
        return QStringLiteral("paintbrush.pointed.fill");
    case CatalogCategory::services:
        return QStringLiteral("car.fill");
    case CatalogCategory::sales:
        return QStringLiteral("bag.fill");
    case CatalogCategory::uncategorized:
        break;
    }
    return QStringLiteral("tray.fill");
}

template <> QList<CatalogCategory> allCases<CatalogCategory>()
{
    return {CatalogCategory::it, CatalogCategory::consulting, CatalogCategory::creative,
        CatalogCategory::services, CatalogCategory::sales, CatalogCategory::uncategorized};
}

template <> std::optional<CatalogCategory> fromRaw<CatalogCategory>(const QString& raw)
{
    for (CatalogCategory category : allCases<CatalogCategory>()) {
        if (rawValue(category) == raw) return category;
    }
    return std::nullopt;
}

CatalogCategory catalogCategoryOf(const QString& stored)
{
    return fromRawOr(stored, CatalogCategory::uncategorized);
}

QStringList togglingHidden(CatalogCategory category, bool visible, const QStringList& hidden)
{
    // The set merges duplicates and makes repeating a toggle harmless. For example, hiding
    // services in the list sales, x, it, x gives it, services, sales, x.
    QSet<QString> set(hidden.begin(), hidden.end());
    if (visible)
        set.remove(rawValue(category));
    else
        set.insert(rawValue(category));
    QStringList result;
    QSet<QString> known;
    for (CatalogCategory each : allCases<CatalogCategory>()) {
        known.insert(rawValue(each));
        if (set.contains(rawValue(each))) result.append(rawValue(each));
    }
    // Unrecognised texts are carried over so that toggling one category does not erase them. They
    // are read from the original list because a QSet keeps no order.
    QSet<QString> seen;
    for (const QString& text : hidden) {
        if (!known.contains(text) && !seen.contains(text)) {
            seen.insert(text);
            result.append(text);
        }
    }
    return result;
}

QString catalogItemCountText(qint64 count)
{
    if (count == 0) return L("0 prestation");
    if (count == 1) return L("1 prestation");
    return L("%1 prestations").arg(count);
}

QString catalogPriceText(qint64 unitPriceCents, const QString& unit)
{
    // The currency stays EUR whatever the language; only the locale passed for formatting changes.
    return NumberFormats::currencyText(unitPriceCents, QStringLiteral("EUR"), AppLanguage::current().locale())
        + QStringLiteral(" / ") + unit;
}

} // namespace tavolin
