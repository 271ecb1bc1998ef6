/*
 * Builds the alert that ends an export, shows it at once and returns it still owned by its own
 * dismissal, so a caller may use the pointer only while the alert is up.
 */
#include "UI/ExportNotice.h"

#include "Foundation/Localization.h"
#include "UI/DesktopOpening.h"
#include "UI/PremiumAlert.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace tavolin {

namespace {

// A long folder path has no spaces to wrap at: it may break after each separator.
QString wrappablePath(const QString& path)
{
    QString text = QDir::toNativeSeparators(path);
    // A zero-width space follows each separator. This text is for display only; the button's
    // action captures the plain path.
    text.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200b));
    return text;
}

} // namespace

PremiumAlertModifier* showExportDone(QWidget* view, const QString& path)
{
    const QFileInfo saved(path);
    // The view may be destroyed while the notice is up; the pointer then reads null and the button
    // does nothing.
    QPointer<QWidget> asker(view);
    auto* notice = premiumAlert(view, L("Export terminé"),
        L("« %1 » est enregistré dans le dossier %2.")
            .arg(saved.fileName(), wrappablePath(saved.absolutePath())),
        L("Afficher dans le dossier"), false, QStringLiteral("checkmark.circle.fill"), true,
        [asker, path = saved.absoluteFilePath()] {
            if (asker) revealInFileManager(asker, path);
        });
    notice->setObjectName(QStringLiteral("exportDone"));
    notice->setCancelTitle(L("OK"));
    QObject::connect(notice, &PremiumAlertModifier::presentedChanged, notice, [notice](bool presented) {
        // Deleted later, since the notice is still emitting this signal.
        if (!presented) notice->deleteLater();
    });
    notice->setPresented(true);
    return notice;
}

} // namespace tavolin
