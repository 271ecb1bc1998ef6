/*
 * Converts between the exemption mention stored as text and the reason it stands for, and names
 * the reasons for the editor. The text is the only trace of the reason here, so vatExemptionOf
 * must recognise what mentionOf returns.
 */
#include "Documents/Engine/VATExemption.h"

#include "Foundation/DocumentTemplate.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"

namespace tavolin {

std::optional<VATExemption> vatExemptionOf(const QString& mention, bool sellerUnderFranchise)
{
    // The two fixed mentions come before the seller's status, so they keep their own reason even
    // under the franchise. The comparison is exact: from a registered seller, "Autoliquidation"
    // with a trailing space counts as another exemption.
    if (mention == QStringView(exportOutsideEUMention)) return VATExemption::exportOutsideEU;
    if (mention == QStringView(intraEUReverseChargeMention)) return VATExemption::intraEUReverseCharge;
    if (sellerUnderFranchise || mention == QLatin1String(vatExemptionMentionUntil2026)
        || mention == QString::fromUtf8(vatExemptionMentionFrom2027))
        return VATExemption::franchise;
    if (trimmedWhitespace(mention).isEmpty()) return std::nullopt;
    return VATExemption::other;
}

QString mentionOf(VATExemption reason, const QString& otherText)
{
    switch (reason) {
    case VATExemption::exportOutsideEU:
        return QString::fromUtf16(exportOutsideEUMention);
    case VATExemption::intraEUReverseCharge:
        return QString::fromUtf16(intraEUReverseChargeMention);
    // Neither reason has a fixed text here, so both hand back the text the caller supplied.
    case VATExemption::franchise:
    case VATExemption::other:
        break;
    }
    return otherText;
}

QList<VATExemption> registeredSellerExemptions()
{
    return {VATExemption::exportOutsideEU, VATExemption::intraEUReverseCharge, VATExemption::other};
}

QString label(VATExemption reason)
{
    switch (reason) {
    case VATExemption::franchise:
        return L("Franchise en base de TVA");
    case VATExemption::exportOutsideEU:
        return L("Export hors UE");
    case VATExemption::intraEUReverseCharge:
        return L("Autoliquidation (entreprise de l'UE)");
    case VATExemption::other:
        return L("Autre exonération");
    }
    return {};
}

} // namespace tavolin
