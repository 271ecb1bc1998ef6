/*
 * Makes the backup the user asks for and words its outcome. backupNow() passes on whichever of the
 * two errors stopped it, save or copy, and statusText() puts the result in one line, using
 * message() for the reason.
 */
#include "Settings/ManualBackup.h"

#include "Foundation/Localization.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"

#include <QFileInfo>

namespace tavolin::ManualBackup {

QString copyName(const QDateTime& now)
{
    return StoreCopies::dateText(now) + StoreCopies::manualSuffix();
}

QString message(const Failure& failure)
{
    if (const auto* store = std::get_if<StoreError>(&failure))
        return L("les dernières modifications n'ont pas pu être enregistrées (%1)")
            .arg(tavolin::message(*store));
    // A Failure holds one of two errors, so once StoreError is ruled out std::get finds the other.
    return tavolin::message(std::get<StoreCopyError>(failure));
}

std::expected<QString, Failure> backupNow(
    StoreContext& context, const QString& copiesFolder, const QDateTime& now)
{
    // The copy is made from the store's path, so changes held only in the context would be absent
    // from it.
    if (context.hasChanges()) {
        if (const auto saved = context.save(); !saved) return std::unexpected(saved.error());
    }
    const auto copied = StoreCopies::backupStore(context.path(), copiesFolder, copyName(now));
    if (!copied) return std::unexpected(copied.error());
    return QFileInfo(*copied).fileName();
}

QString statusText(const std::expected<QString, Failure>& outcome)
{
    if (outcome) return L("Sauvegarde créée : %1").arg(*outcome);
    return L("Échec de la sauvegarde : %1").arg(message(outcome.error()));
}

} // namespace tavolin::ManualBackup
