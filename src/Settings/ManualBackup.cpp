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

std::expected<QString, QString> backupNow(
    StoreContext& context, const QString& copiesFolder, const QDateTime& now)
{
    if (context.hasChanges()) {
        if (const auto saved = context.save(); !saved)
            return std::unexpected(L("les dernières modifications n'ont pas pu être enregistrées (%1)")
                                       .arg(message(saved.error())));
    }
    const auto copied = StoreCopies::backupStore(context.path(), copiesFolder, copyName(now));
    if (!copied) return std::unexpected(message(copied.error()));
    return QFileInfo(*copied).fileName();
}

QString statusText(const std::expected<QString, QString>& outcome)
{
    if (outcome) return L("Sauvegarde créée : %1").arg(*outcome);
    return L("Échec de la sauvegarde : %1").arg(outcome.error());
}

} // namespace tavolin::ManualBackup
