// Why a document charges no VAT: the seller's franchise, or, for a seller registered for VAT, the
// exemption the operation falls under; each reason has its printed mention.
#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace tavolin {

enum class VATExemption { franchise, exportOutsideEU, intraEUReverseCharge, other };

// The mentions of the two exemptions a registered seller meets most; their text names the reason.
inline constexpr const char16_t* exportOutsideEUMention = u"Exonération de TVA, article 262 I du CGI";
inline constexpr const char16_t* intraEUReverseChargeMention = u"Autoliquidation";

// The reason a document's mention states. Either fixed mention names its own; a franchise wording, or
// any text of a seller under the franchise, is the franchise; any other text is another exemption's
// own; an empty mention from a registered seller states none yet.
std::optional<VATExemption> vatExemptionOf(const QString& mention, bool sellerUnderFranchise);

// The mention a registered seller's document prints for the reason chosen in the editor; `otherText`
// is the text typed for another exemption. (A seller under the franchise prints the company's mention.)
QString mentionOf(VATExemption reason, const QString& otherText);

// The reasons a registered seller chooses from, in the editor's order.
QList<VATExemption> registeredSellerExemptions();

// The reason as the editor names it.
QString label(VATExemption reason);

} // namespace tavolin
