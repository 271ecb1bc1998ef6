/*
 * Turns one failure to open the store into what the user reads and may do next. message(),
 * canBeReplaced() and advice() each switch on `error` by themselves and share nothing but the
 * fields of the struct, so they have to be kept in agreement by hand: an error whose advice offers
 * a backup is one that canBeReplaced() accepts. goodCopyDay() supplies the date advice() quotes
 * and is the one method here that looks at the disk. report() gives the technical text that
 * message() leaves out.
 */
#include "Store/StoreOpenError.h"

#include "Foundation/Localization.h"
#include "Store/StoreFiles.h"

#include <QDir>
#include <QFileInfo>

namespace tavolin {

// Where the sentence has a %1, `detail` fills it: a newerVersion failure with detail "9" reads
// "Ces données sont au format 9, ...". What `detail` holds therefore depends on the error, and
// whoever sets one must set the other to suit.
QString StoreOpenFailure::message() const
{
    switch (error) {
    case StoreOpenError::cannotCreateFolder:
        return L("Le dossier des données ne peut pas être créé (%1).").arg(detail);
    case StoreOpenError::cannotMoveOldFolder:
        return L("Le dossier des données d'une version précédente ne peut pas être déplacé (%1).")
            .arg(detail);
    case StoreOpenError::noAccess:
        return L("Tavolin n'a pas le droit de lire et de modifier %1 ; rien n'a été modifié.").arg(detail);
    case StoreOpenError::notADatabase:
        return L("Ce fichier n'est pas un fichier de données de Tavolin, ou il est illisible ; il n'a pas "
                 "été modifié.");
    case StoreOpenError::unmarked:
        return L("Ce fichier ne porte aucun numéro de version de données : il n'a pas été écrit par Tavolin "
                 "et n'a pas été modifié.");
    case StoreOpenError::newerVersion:
        return L("Ces données sont au format %1, plus récent que celui que cette version de Tavolin sait "
                 "lire ; mettez Tavolin à jour. Le fichier n'a pas été modifié.")
            .arg(detail);
    case StoreOpenError::tablesDoNotMatch:
        return L("Les tables de ces données ne correspondent pas au format %1 qu'elles annoncent ; le "
                 "fichier n'a pas été modifié.")
            .arg(detail);
    case StoreOpenError::copyFailed:
        return L("La copie de sécurité à faire avant la mise à jour des données a échoué (%1) ; les données "
                 "n'ont pas été mises à jour et le fichier n'a pas été modifié.")
            .arg(detail);
    // `detail` is left out here and for `damaged`: it holds SQLite's report, which report() hands
    // over separately.
    case StoreOpenError::migrationFailed:
        return L("La mise à jour des données au format de cette version de Tavolin a échoué ; elle a été "
                 "annulée et le fichier est resté tel quel.");
    // `detail` is not a parameter here but the whole message, so it must be fit to show to the
    // user as it stands.
    case StoreOpenError::cannotOpen:
        return detail;
    case StoreOpenError::damaged:
        return L("Le fichier des données est endommagé : une partie de son contenu ne se lit plus. Tavolin "
                 "ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié.");
    }
    // The switch has no default, so that a compiler can point out an enumerator without a case;
    // this line covers a value outside the enumeration.
    return {};
}

bool StoreOpenFailure::canBeReplaced() const
{
    switch (error) {
    case StoreOpenError::notADatabase:
    case StoreOpenError::unmarked:
    case StoreOpenError::tablesDoNotMatch:
    case StoreOpenError::migrationFailed:
    case StoreOpenError::damaged:
        // Without the path of a store file there is nothing to put a backup in place of, whatever
        // the error.
        return !storePath.isEmpty();
    case StoreOpenError::cannotCreateFolder:
    case StoreOpenError::cannotMoveOldFolder:
    case StoreOpenError::noAccess:
    case StoreOpenError::newerVersion:
    case StoreOpenError::copyFailed:
    case StoreOpenError::cannotOpen:
        return false;
    }
    // A value with no case counts as not replaceable, the answer that leaves the user's file where
    // it is.
    return false;
}

QString StoreOpenFailure::advice() const
{
    switch (error) {
    case StoreOpenError::cannotCreateFolder:
        return L("Une sauvegarde ne peut pas être restaurée sans ce dossier : vérifiez que votre dossier "
                 "personnel est accessible en écriture et qu'il reste de la place sur le disque, puis "
                 "relancez Tavolin.");
    case StoreOpenError::cannotMoveOldFolder:
        return L("Vos données sont encore dans ce dossier, et une sauvegarde ne les remplacerait pas : "
                 "vérifiez les droits sur ce dossier et sur celui qui le contient, puis relancez Tavolin.");
    case StoreOpenError::noAccess:
        return L("Une sauvegarde ne le remplacerait pas : vos données y sont sans doute intactes. Rendez ce "
                 "fichier et son dossier à votre compte (propriétaire, droits de lecture et d'écriture), "
                 "puis relancez Tavolin.");
    case StoreOpenError::newerVersion:
        return L("Une sauvegarde ne doit pas prendre la place de données plus récentes que cette version : "
                 "mettez Tavolin à jour pour les ouvrir.");
    case StoreOpenError::copyFailed:
        return L("Vos données sont intactes, et une sauvegarde ne les remplacerait pas : libérez de la place "
                 "sur le disque ou rendez le dossier Sauvegardes accessible, puis relancez Tavolin.");
    case StoreOpenError::cannotOpen:
        return L("Ce fichier a passé les contrôles, et une sauvegarde ne le remplacerait pas : fermez tout "
                 "autre programme qui l'utiliserait, vérifiez qu'il reste de la place sur le disque, puis "
                 "relancez Tavolin.");
    // The undone update left the data as they were, so trying again comes first and a backup last.
    // This error can be replaced, yet `goodCopy` is not consulted for it.
    case StoreOpenError::migrationFailed:
        return L("Libérez de la place sur le disque, puis relancez Tavolin ; si l'échec revient, envoyez le "
                 "rapport au support. En dernier recours, restaurez une sauvegarde : elle prendra la place "
                 "de ce fichier, qui sera gardé à côté sous un autre nom.");
    case StoreOpenError::damaged:
    case StoreOpenError::notADatabase:
    case StoreOpenError::unmarked:
    case StoreOpenError::tablesDoNotMatch:
        // These four errors offer the same way out, and `goodCopy` alone decides the wording:
        // empty, the user has to bring a backup file; set, the copy is offered by its date and the
        // backup file comes second.
        if (goodCopy.isEmpty())
            return L("Aucune copie intacte n'a été trouvée dans le dossier Sauvegardes. Vous pouvez "
                     "restaurer une sauvegarde enregistrée dans un fichier : elle prendra la place de ce "
                     "fichier, qui sera gardé à côté sous un autre nom.");
        return L("La copie du %1 est intacte : Tavolin peut la reprendre à la place de ce fichier, qui sera "
                 "gardé à côté sous un autre nom. Vous pouvez aussi restaurer une sauvegarde enregistrée "
                 "dans un fichier.")
            .arg(goodCopyDay());
    }
    return {};
}

// `goodCopy` is a folder, so the date is read from the store file inside it: for "/c/a" that is
// "/c/a/" followed by storeFileName().
QString StoreOpenFailure::goodCopyDay() const
{
    if (goodCopy.isEmpty()) return {};
    // The copy's store file was written when the copy was made.
    const QFileInfo store(QDir(goodCopy).filePath(StoreFiles::storeFileName()));
    return formattedDate(store.lastModified(), DateStyle::longStyle, DateStyle::shortStyle);
}

QString StoreOpenFailure::report() const
{
    // For the other errors `detail` is either part of message() already or not shown at all.
    if (error != StoreOpenError::damaged && error != StoreOpenError::migrationFailed) return {};
    if (detail.isEmpty()) return {};
    // The path comes first, then a blank line, then the report: "/d/s" and "x" give "/d/s", an
    // empty line and "x".
    return storePath.isEmpty() ? detail : storePath + QStringLiteral("\n\n") + detail;
}

} // namespace tavolin
