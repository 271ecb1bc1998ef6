/*
 * Gives each reason for a failed PDF a localised sentence that can be shown as it is.
 */
#include "Documents/Rendering/RenderError.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString message(RenderError error)
{
    switch (error) {
    case RenderError::pdfWriterUnavailable:
        return L("Le PDF n'a pas pu être créé : le moteur d'impression n'a pas démarré.");
    case RenderError::drawingFailed:
        return L("Le PDF n'a pas pu être créé : le dessin des pages a échoué.");
    case RenderError::finishingFailed:
        return L("Le PDF n'a pas pu être créé : sa mise en forme finale a échoué.");
    case RenderError::amountOverflow:
        return L("Le PDF n'a pas pu être créé : un montant du document dépasse les limites de calcul.");
    }
    // Reached only by a value outside the cases above; the switch has no default, and the result
    // is an empty text.
    return {};
}

} // namespace tavolin
