/*
 * Hands URLs to the desktop launcher without blocking and shows an alert when opening fails. The
 * callbacks hold the view through a QPointer, so a view deleted before the answer gets no alert.
 * revealInFileManager() asks the file manager over D-Bus and falls back to openExternally() with
 * the parent folder.
 */
#include "UI/DesktopOpening.h"

#include "Foundation/DesktopLauncher.h"
#include "Foundation/Localization.h"
#include "UI/PremiumAlert.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFileInfo>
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

void openAddress(QWidget* view, const QUrl& url)
{
    QPointer<QWidget> asker(view);
    DesktopLauncher::shared().openLater(url, [asker, url](bool opened) {
        if (opened || !asker) return;
        showFailure(asker, L("Le lien n'a pas pu s'ouvrir"),
            L("Aucune application n'a ouvert %1. Vérifiez qu'un navigateur est installé.")
                .arg(url.toDisplayString()));
    });
}

void revealInFileManager(QWidget* view, const QString& path)
{
    QPointer<QWidget> asker(view);
    // Needed by both fallbacks: for /data/notes.txt it is /data, and a relative path is resolved
    // against the current directory.
    const QUrl parent = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openExternally(view, parent);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"), QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("ShowItems"));
    // ShowItems takes URIs, not plain paths, followed by a startup id, which is left empty.
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // The watcher has no parent, so the handler has to release it, on success as well as on error.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    QObject::connect(
        watcher, &QDBusPendingCallWatcher::finished, watcher, [asker, parent](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            if (done->isError() && asker) openExternally(asker, parent);
        });
}

} // namespace tavolin
