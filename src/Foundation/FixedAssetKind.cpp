/*
 * Converts each kind of fixed asset to a fixed raw name and to a localized label, and turns raw
 * text back into a kind, with a fallback for text that names none.
 */
#include "Foundation/FixedAssetKind.h"

#include "Foundation/Localization.h"

namespace tavolin {

// The switch has no default: a kind added without a case here would be written as "other" and lose
// its identity when read back. These names are independent of the labels, so a label can be
// reworded without touching raw values.
QString rawValue(FixedAssetKind kind)
{
    switch (kind) {
    case FixedAssetKind::computer:
        return QStringLiteral("computer");
    case FixedAssetKind::software:
        return QStringLiteral("software");
    case FixedAssetKind::officeEquipment:
        return QStringLiteral("officeEquipment");
    case FixedAssetKind::furniture:
        return QStringLiteral("furniture");
    case FixedAssetKind::fittings:
        return QStringLiteral("fittings");
    case FixedAssetKind::vehicle:
        return QStringLiteral("vehicle");
    case FixedAssetKind::other:
        break;
    }
    return QStringLiteral("other");
}

QString label(FixedAssetKind kind)
{
    switch (kind) {
    case FixedAssetKind::computer:
        return L("Matériel informatique");
    case FixedAssetKind::software:
        return L("Logiciel");
    case FixedAssetKind::officeEquipment:
        return L("Matériel de bureau");
    case FixedAssetKind::furniture:
        return L("Mobilier");
    case FixedAssetKind::fittings:
        return L("Agencements et installations");
    case FixedAssetKind::vehicle:
        return L("Véhicule");
    case FixedAssetKind::other:
        break;
    }
    return L("Autre bien");
}

template <> QList<FixedAssetKind> allCases<FixedAssetKind>()
{
    // Kept by hand in the order of the enum; a new kind has to be added here too.
    return {FixedAssetKind::computer, FixedAssetKind::software, FixedAssetKind::officeEquipment,
        FixedAssetKind::furniture, FixedAssetKind::fittings, FixedAssetKind::vehicle, FixedAssetKind::other};
}

template <> std::optional<FixedAssetKind> fromRaw<FixedAssetKind>(const QString& raw)
{
    return caseWithRawValue<FixedAssetKind>(raw);
}

namespace FixedAssetFields {

FixedAssetKind kind(const QString& kindRaw)
{
    // Unknown text gives a usable kind, where fromRaw leaves the caller an empty optional to
    // handle.
    return fromRawOr(kindRaw, FixedAssetKind::other);
}

} // namespace FixedAssetFields

} // namespace tavolin
