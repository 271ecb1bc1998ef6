/*
 * Gives each activity a stable text for storage and a localized label for display, and finds the
 * activity again from its stored text. Reading back goes through the list of cases and rawValue(),
 * so the two directions share one spelling.
 */
#include "Foundation/ActivityCategory.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString rawValue(ActivityCategory category)
{
    switch (category) {
    case ActivityCategory::bncSSI:
        return QStringLiteral("bncSSI");
    case ActivityCategory::bncCIPAV:
        return QStringLiteral("bncCIPAV");
    case ActivityCategory::bicCommercialServices:
        return QStringLiteral("bicCommercialServices");
    case ActivityCategory::bicServices:
        return QStringLiteral("bicServices");
    case ActivityCategory::bicSales:
        return QStringLiteral("bicSales");
    }
    // Reached only by a value outside the enumeration, which gives an empty text.
    return {};
}

QString label(ActivityCategory category)
{
    switch (category) {
    case ActivityCategory::bncSSI:
        return L("Libéral non réglementé (BNC, SSI)");
    case ActivityCategory::bncCIPAV:
        return L("Libéral réglementé (BNC, CIPAV)");
    case ActivityCategory::bicCommercialServices:
        return L("Prestations de services commerciales (BIC)");
    case ActivityCategory::bicServices:
        return L("Prestations de services artisanales (BIC)");
    case ActivityCategory::bicSales:
        return L("Vente de marchandises (BIC)");
    }
    return {};
}

// An activity left out of this list could be written but not read back, since fromRaw() searches
// here.
template <> QList<ActivityCategory> allCases<ActivityCategory>()
{
    return {ActivityCategory::bncSSI, ActivityCategory::bncCIPAV, ActivityCategory::bicCommercialServices,
        ActivityCategory::bicServices, ActivityCategory::bicSales};
}

template <> std::optional<ActivityCategory> fromRaw<ActivityCategory>(const QString& raw)
{
    // The comparison is exact and case-sensitive: "bicSales" is found, "BICSALES" gives nothing.
    for (ActivityCategory category : allCases<ActivityCategory>()) {
        if (rawValue(category) == raw) return category;
    }
    return std::nullopt;
}

} // namespace tavolin
