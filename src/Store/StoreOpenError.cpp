#include "Store/StoreOpenError.h"

#include "Foundation/Localization.h"

namespace tavolin {

QString StoreOpenFailure::message() const
{
    switch (error) {
    case StoreOpenError::cannotCreateFolder:
        return L("Le dossier des données ne peut pas être créé (%1).").arg(detail);
    case StoreOpenError::cannotMoveOldFolder:
        return L("Le dossier des données d'une version précédente ne peut pas être déplacé (%1).")
            .arg(detail);
    case StoreOpenError::notADatabase:
        return L("Ce fichier n'est pas un fichier de données de Tavolin, ou il est illisible ; il n'a pas été modifié.");
    case StoreOpenError::unmarked:
        return L("Ce fichier ne porte aucun numéro de version de données : il n'a pas été écrit par Tavolin et n'a pas été modifié.");
    case StoreOpenError::newerVersion:
        return L("Ces données sont au format %1, plus récent que celui que cette version de Tavolin sait lire ; mettez Tavolin à jour. Le fichier n'a pas été modifié.")
            .arg(detail);
    case StoreOpenError::tablesDoNotMatch:
        return L("Les tables de ces données ne correspondent pas au format %1 qu'elles annoncent ; le fichier n'a pas été modifié.")
            .arg(detail);
    case StoreOpenError::copyFailed:
        return L("La copie de sécurité à faire avant la mise à jour des données a échoué (%1) ; les données n'ont pas été mises à jour et le fichier n'a pas été modifié.")
            .arg(detail);
    case StoreOpenError::migrationFailed:
        return L(
            "La mise à jour des données a échoué (%1) ; elle a été annulée et le fichier est resté tel quel.")
            .arg(detail);
    case StoreOpenError::cannotOpen:
        return detail;
    case StoreOpenError::damaged:
        return L("Le fichier des données est endommagé (%1). Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.")
            .arg(detail);
    }
    return {};
}

} // namespace tavolin
