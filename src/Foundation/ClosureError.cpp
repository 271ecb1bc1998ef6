/*
 * Turns a refusal into the sentence shown to the user, chosen by its kind. Two kinds complete
 * their sentence from a field that their factory fills: the last closed day for a closure that
 * does not move forward, and the record's name for unreadable closures.
 */
#include "Foundation/ClosureError.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"

namespace tavolin {

QString ClosureError::message() const
{
    // There is no default branch, so a compiler that checks enum switches can point out a new kind
    // left without a sentence.
    switch (kind) {
    case notAfterLastClosure:
        return L("Les comptes sont déjà clos jusqu'au %1 : une clôture ne revient jamais en arrière.")
            .arg(numericDayText(lastClosedDay));
    case notInPast:
        return L("Seule une date passée peut être close (au plus tard hier).");
    case microRegime:
        return L("Au régime de la micro-entreprise, il n'y a pas de comptes à clôturer.");
    case locked:
        return L("Cette pièce est dans une période close : elle ne se modifie plus et ne se supprime plus. "
                 "Corrigez-la par une écriture inverse.");
    case unreadableClosures:
        return L("Les clôtures enregistrées de « %1 » sont illisibles : toutes les périodes restent "
                 "verrouillées et aucune clôture ne peut être faite. Reprenez une copie intacte des données.")
            .arg(record);
    case assetPurchase:
        return L("Cet achat est immobilisé : sa correction passe par le registre des immobilisations et "
                 "votre expert-comptable (cession ou sortie du bien), pas par une écriture inverse.");
    case alreadyReversed:
        return L("Cette pièce est déjà annulée par une écriture inverse : elle ne s'annule qu'une fois.");
    }
    // Reached only when kind holds a value outside the enumeration.
    return {};
}

} // namespace tavolin
