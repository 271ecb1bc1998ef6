#include "UI/DesktopOpening.h"

#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "UI/PremiumAlert.h"

#include <QDir>
#include <QPointer>
#include <QUrl>
#include <QWidget>

namespace tavolin {

void openExternally(QWidget* view, const QUrl& url)
{
    QPointer<QWidget> asker(view);
    DesktopLauncher::shared().openLater(url, [asker, url](bool opened) {
        if (opened || !asker) return;
        if (url.isLocalFile())
            showFailure(asker, L("Le dossier n'a pas pu être ouvert"),
                L("Aucun gestionnaire de fichiers n'a répondu pour ouvrir %1.")
                    .arg(QDir::toNativeSeparators(url.toLocalFile())));
        else
            showFailure(asker, L("Le lien n'a pas pu être ouvert"),
                L("Aucune application n'a répondu pour ouvrir %1.").arg(url.toDisplayString()));
    });
}

} // namespace tavolin
