/*
 * Maps a StoreError to the French text that tells the user what happened, each text passing
 * through L for localization.
 */
#include "Store/StoreError.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString message(StoreError error)
{
    // There is no default case, so a compiler with switch warnings on can point out an enumerator
    // added without a text here.
    switch (error) {
    case StoreError::cannotOpen:
        return L("Impossible d'ouvrir les données : le fichier est inaccessible ou endommagé.");
    case StoreError::notAStore:
        return L("Ce fichier n'est pas un fichier de données de Tavolin.");
    case StoreError::unsupportedVersion:
        return L(
            "Ces données ont été enregistrées par une version de Tavolin que celle-ci ne sait pas ouvrir.");
    case StoreError::readFailed:
        return L("La lecture des données a échoué.");
    case StoreError::saveFailed:
        // This text and the diskFull one promise that nothing was written, so they fit only a save
        // whose transaction was undone.
        return L("L'enregistrement a échoué ; aucune modification n'a été écrite.");
    case StoreError::diskFull:
        return L("Le disque est plein ; aucune modification n'a été écrite.");
    case StoreError::readOnly:
        return L("Les données ne peuvent pas être modifiées : le fichier est en lecture seule.");
    case StoreError::busy:
        return L("Les données sont utilisées par un autre programme ; réessayez dans un instant.");
    case StoreError::referenceOutsideStore:
        return L(
            "Un élément renvoie à un autre qui n'a pas été ajouté aux données ; rien n'a été enregistré.");
    // The text also promises that the user's edits are kept, so code returning this error must not
    // discard them.
    case StoreError::changedElsewhere:
        return L("Un élément a été modifié ou supprimé par un autre programme depuis sa lecture ; rien n'a "
                 "été enregistré et vos modifications sont conservées.");
    case StoreError::damaged:
        return L("Le fichier des données est endommagé : plus rien n'y est écrit. Reprenez la dernière bonne "
                 "copie du dossier Sauvegardes.");
    }
    // Reached only by a value outside the enumerators, which gives an empty string.
    return {};
}

} // namespace tavolin
