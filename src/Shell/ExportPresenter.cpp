/*
 * Turns each change of the center's pending request into a save dialog, and the dialog's answer
 * into a written file. The path runs from present() to choose(), which may ask before replacing,
 * then to save(), which writes and clears the request. Clearing it signals the center's change
 * again, and present() then lets the dialog go. Dialogs and questions answer later, so each
 * carries the id of its request and is ignored once another has taken its place.
 */
#include "Shell/ExportPresenter.h"

#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Shell/ExportCenter.h"
#include "UI/FileChoosers.h"
#include "UI/PremiumAlert.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace tavolin {

namespace {

// Used both to find the starting folder and to remember it after a save, so the two agree on the
// kind. A folder, having no extension, counts as exportedFile.
FileKind kindOfExport(const PendingExport& pending)
{
    if (pending.extension.compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) return FileKind::pdf;
    if (pending.extension == QLatin1String("tavolinbackup")) return FileKind::backup;
    return FileKind::exportedFile;
}

} // namespace

ExportPresenter::ExportPresenter(QWidget* window, ExportCenter& center)
    : QObject(window)
    , m_window(window)
    , m_center(center)
{
    connect(&m_center, &ExportCenter::pendingChanged, this, &ExportPresenter::present);
}

void ExportPresenter::present()
{
    // A reference into the center, not a copy: setPending() changes what it shows.
    const auto& pending = m_center.pending();
    if (!pending) {
        // deleteLater rather than delete, since this can run inside the dialog's own fileSelected
        // signal, by way of choose(), save() and setPending().
        if (m_dialog) m_dialog->deleteLater();
        return;
    }
    if (m_dialog) {
        // A newer request replaces the one the dialog was opened for.
        m_dialog->disconnect(this);
        // The QPointer is given the new dialog just below, while the old one dies later in the
        // event loop. Having been disconnected, the old one can no longer reach this presenter.
        m_dialog->deleteLater();
    }
    m_dialog = new QFileDialog(m_window);
    m_dialog->setAcceptMode(QFileDialog::AcceptSave);
    m_dialog->setWindowModality(Qt::WindowModal);
    if (pending->file.isFolder) {
        m_dialog->setFileMode(QFileDialog::AnyFile);
    } else {
        const QMimeType type = QMimeDatabase().mimeTypeForName(pending->type);
        if (type.isValid() && !type.globPatterns().isEmpty())
            m_dialog->setNameFilters({type.filterString(), QStringLiteral("*")});
        m_dialog->setDefaultSuffix(pending->extension);
    }
    // The folder of the last save of this kind of file, else the user's documents.
    m_dialog->setDirectory(FileChoosers::startFolder(kindOfExport(*pending), UserDefaults::standard()));
    m_dialog->selectFile(pending->name);
    // Copied by value, because the lambdas run after present() has returned and the pending
    // request may be another by then.
    const QUuid id = pending->id;
    connect(m_dialog, &QFileDialog::fileSelected, this, [this, id](const QString& path) {
        if (m_center.pending() && m_center.pending()->id == id) choose(path);
    });
    connect(m_dialog, &QFileDialog::rejected, this, [this, id] {
        if (m_center.pending() && m_center.pending()->id == id) m_center.setPending(std::nullopt);
    });
    m_dialog->open();
}

void ExportPresenter::choose(const QString& path)
{
    const auto& pending = m_center.pending();
    if (!pending) return;
    // For an extension "pdf", "/d/note" becomes "/d/note.pdf", and if that exists the question
    // below is asked. A folder has no extension, so its target equals the path and is saved at
    // once.
    const QString target = ExportCenter::nameWithExtension(path, pending->extension);
    if (target == path || !QFileInfo::exists(target)) {
        save(target);
        return;
    }
    // The dialog asked about the name typed, not about this one.
    const QUuid id = pending->id;
    // The answer comes after this method has returned; the QPointer turns null if the presenter is
    // destroyed meanwhile.
    QPointer<ExportPresenter> self(this);
    auto* question = premiumAlert(m_window, L("Remplacer « %1 » ?").arg(QFileInfo(target).fileName()),
        L("Un fichier de ce nom existe déjà dans ce dossier. Le remplacer par celui-ci ?"), L("Remplacer"),
        true, QStringLiteral("exclamationmark.triangle.fill"), true, [self, id, target] {
            if (self && self->m_center.pending() && self->m_center.pending()->id == id) self->save(target);
        });
    connect(
        question, &PremiumAlertModifier::presentedChanged, question, [self, id, question](bool presented) {
            if (presented) return;
            question->deleteLater();
            // Not replacing ends the request, as closing the dialog would.
            if (self && self->m_center.pending() && self->m_center.pending()->id == id)
                self->m_center.setPending(std::nullopt);
        });
    question->setPresented(true);
}

void ExportPresenter::save(const QString& path)
{
    const auto& pending = m_center.pending();
    if (!pending) return;
    const std::expected<void, ExportError> written = pending->file.write(path);
    // Only a successful save changes the remembered folder, so the next dialog does not start
    // where writing failed. This needs the request's extension, hence its place before the request
    // is cleared.
    if (written)
        FileChoosers::remember(
            kindOfExport(*pending), QFileInfo(path).absolutePath(), UserDefaults::standard());
    const QString outcome = written
        ? localized(QStringLiteral("Enregistré : %1")).arg(QFileInfo(path).fileName())
        : localized(QStringLiteral("Échec de l'enregistrement : %1")).arg(message(written.error()));
    // A staged file (a backup, long to make again) stays for another place; the dialog opens again.
    const bool again = !written && pending->file.staged;
    m_center.setLastMessage(outcome, !written);
    if (!again) m_center.setPending(std::nullopt);
    Q_EMIT saveFinished(outcome, !written);
    if (written) Q_EMIT saved(QFileInfo(path).absoluteFilePath());
    // Called directly, because the request did not change and so the center sent no signal to open
    // the dialog.
    if (again) present();
}

} // namespace tavolin
