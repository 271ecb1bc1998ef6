/*
 * Turns each reason that can stop a Factur-X export into a French sentence passed through L. The
 * XML writer returns only some of these codes, and all of them get their wording here.
 */
#include "Documents/EInvoicing/FacturXError.h"

#include "Foundation/Localization.h"

namespace tavolin {

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// newly added case. A value outside the enum falls through to the empty string at the end.
QString message(FacturXError error)
{
    // One literal per message, as the translation check reads them.
    // clang-format off
    switch (error) {
    case FacturXError::notIssued:
        return L("Seule une facture ou un avoir émis peut être exporté en Factur-X.");
    case FacturXError::malformedPDF:
        return L("Le PDF produit n'a pas pu être complété (structure inattendue).");
    case FacturXError::invalidCountry:
        return L("Un code pays de la facture n'est pas un code ISO à deux lettres majuscules (FR, BE…) : le fichier Factur-X n'a pas été créé.");
    // Kept apart from invalidCountry because the remedy differs: here the country is empty and the
    // reader is told to choose one, there a code exists but has the wrong form.
    case FacturXError::unknownCountry:
        return L("Le pays du client (ou de l'entreprise) n'a pas pu être déterminé : choisissez-le dans la liste des pays de sa fiche, puis créez de nouveau le fichier Factur-X.");
    case FacturXError::invalidCurrency:
        return L("Le code devise de la facture n'est pas un code ISO à trois lettres majuscules (EUR, USD…) : le fichier Factur-X n'a pas été créé.");
    case FacturXError::amountOverflow:
        return L("Un montant de la facture dépasse la capacité de calcul : le fichier Factur-X n'a pas été créé.");
    case FacturXError::missingColorProfile:
        return L("Le profil de couleurs sRGB est introuvable : le fichier Factur-X n'a pas été créé.");
    case FacturXError::missingFileIdentifier:
        return L("Le PDF produit n'a pas d'identifiant de fichier : le fichier Factur-X n'a pas été créé.");
    case FacturXError::renderFailed:
        return L("Le PDF de la facture n'a pas pu être produit : le fichier Factur-X n'a pas été créé.");
    }
    // clang-format on
    return {};
}

} // namespace tavolin
