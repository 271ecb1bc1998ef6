/*
 * Drives the exports from the interface: a readable folder, an encrypted file, and the opening of
 * such a file. Whatever reads the store runs on the interface's thread and keeps the window alive
 * by processing events from a progress callback. Sealing and decrypting work on copies of bytes
 * and password, so they go to a worker, and a watcher owned by the application brings the result
 * back. In both sheets m_working marks the time from the click to that result: it blocks a second
 * start, disables the button and lets the sheet close without a question. A success closes the
 * sheet and then offers the file; a failure leaves it open for another try.
 */
#include "Data/views/ExportSheets.h"

#include "Data/Export/ExportService.h"
#include "Foundation/ChosenFile.h"
#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/KeyboardAccess.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/SymbolIcon.h"

#include <QApplication>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {

constexpr int contentPadding = 22;
constexpr int itemSpacing = 14;

// The label has no parent yet: the layout it is added to gives it one, and with it an owner.
QLabel* textLine(const QColor& color)
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setFont(styleFont(12));
    setTextColor(label, color);
    return label;
}

QLineEdit* secureField()
{
    auto* field = new QLineEdit;
    field->setEchoMode(QLineEdit::Password);
    return field;
}

// The padded column takes all the remaining height of the sheet's column, which owns it from here
// on.
QVBoxLayout* formColumn(QVBoxLayout* column)
{
    auto* items = new QVBoxLayout;
    items->setContentsMargins(contentPadding, contentPadding, contentPadding, contentPadding);
    items->setSpacing(itemSpacing);
    column->addLayout(items, 1);
    return items;
}

// The button comes without a text: the refresh of each sheet sets it, as it changes while the work
// runs.
QPushButton* makeActionButton(const QString& symbol, const QColor& color)
{
    auto* button = new QPushButton;
    button->setIcon(paletteSymbolImage(symbol, Qt::white));
    // Qt makes push buttons in a dialog auto-default, so that Enter may press them; that is turned
    // off here, and each sheet names its confirm button through setSheetConfirm.
    button->setAutoDefault(false);
    PremiumButtonStyle::apply(button, color, true, false);
    return button;
}

CircleIconButton* closeButton(QDialog* sheet)
{
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), 32, L("Fermer"));
    // The call is virtual, so the cross goes through the sheet's own reject and its question about
    // typed text.
    QObject::connect(close, &QAbstractButton::clicked, sheet, &QDialog::reject);
    return close;
}

} // namespace

EncryptedExportSheet::EncryptedExportSheet(StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_typing(new TypingGuard(*this))
{
    setWindowTitle(L("Export chiffré"));
    QVBoxLayout* column = sheetColumn(this, QSize(520, 420));
    column->addWidget(
        new PremiumHeader(L("Export chiffré"), L("Toutes vos données, protégées par un mot de passe"),
            QStringLiteral("lock.doc.fill"), Palette::indigo(), {closeButton(this)}));
    QVBoxLayout* items = formColumn(column);

    m_password = secureField();
    m_password->setObjectName(QStringLiteral("exportPassword"));
    items->addWidget(new PremiumFieldBox(
        L("Mot de passe (%1 caractères au moins)").arg(EncryptedArchive::minimumPasswordLength),
        QStringLiteral("key.fill"), Palette::indigo(), m_password));
    m_confirmation = secureField();
    m_confirmation->setObjectName(QStringLiteral("exportConfirmation"));
    items->addWidget(new PremiumFieldBox(
        L("Confirmer le mot de passe"), QStringLiteral("key.fill"), Palette::indigo(), m_confirmation));
    m_mismatch = textLine(Palette::red());
    // The text is set once; refresh only shows or hides the line.
    m_mismatch->setText(L("Les deux mots de passe diffèrent."));
    items->addWidget(m_mismatch);
    QLabel* note = textLine(Palette::secondary());
    // clang-format off
    note->setText(L("Notez ce mot de passe : sans lui, personne ne peut ouvrir l'export, ni vous ni Tavolin. Pour le relire : Fichier › Ouvrir un export chiffré."));
    // clang-format on
    items->addWidget(note);
    m_error = textLine(Palette::red());
    m_error->hide();
    items->addWidget(m_error);
    m_button = makeActionButton(QStringLiteral("lock.fill"), Palette::indigo());
    setSheetConfirm(m_button);
    items->addWidget(m_button, 0, Qt::AlignLeft);
    items->addStretch(1);

    connect(m_password, &QLineEdit::textChanged, this, &EncryptedExportSheet::refresh);
    connect(m_confirmation, &QLineEdit::textChanged, this, &EncryptedExportSheet::refresh);
    connect(m_button, &QPushButton::clicked, this, &EncryptedExportSheet::encrypt);
    // Must come last: it touches the mismatch line, both fields and the button, and gives the
    // button its first text and its disabled state.
    refresh();
}

// The length is the one EncryptedArchive perceives, not the size of the QString. The comparison is
// exact on the stored characters: an "é" typed as one character differs from an "e" followed by a
// combining accent.
bool EncryptedExportSheet::canSubmit(const QString& password, const QString& confirmation)
{
    return EncryptedArchive::perceivedLength(password) >= EncryptedArchive::minimumPasswordLength
        && password == confirmation;
}

void EncryptedExportSheet::refresh()
{
    // Nothing is said until the confirmation has been started; the button is disabled all the
    // same, since an empty confirmation cannot equal a long enough password.
    m_mismatch->setVisible(!m_confirmation->text().isEmpty() && m_confirmation->text() != m_password->text());
    m_button->setText(m_working ? L("Chiffrement…") : L("Chiffrer et enregistrer"));
    m_button->setEnabled(!m_working && canSubmit(m_password->text(), m_confirmation->text()));
}

void EncryptedExportSheet::reject()
{
    // Once the password is in use, closing drops nothing typed.
    if (m_working) {
        QDialog::reject();
        return;
    }
    // The base class is named on purpose: calling reject() here would come back into this override
    // and ask again.
    m_typing->close([this] { QDialog::reject(); });
}

void EncryptedExportSheet::showProgress(int done, int total)
{
    // A total of zero is skipped, as it would divide by zero. The product is computed in 64 bits
    // so that a large count cannot overflow, and the division rounds down: 3 of 8 shows 37 %.
    if (total > 0) m_button->setText(L("Chiffrement… %1 %").arg(qint64(done) * 100 / total));
    // The export runs here, where the store lives; the sheet keeps drawing but takes no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void EncryptedExportSheet::encrypt()
{
    if (m_working) return;
    // Taken once, before any event is processed, so that the export and the sealing use the same
    // password.
    const QString password = m_password->text();
    m_working = true;
    refresh();
    // Draws the disabled button and its new text before the store work holds this thread.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    (void)m_context.save(); // what cannot be saved is exported as the store holds it

    ExportService::WriteOptions options;
    // Called during zippedExport, on this thread, so the sheet may be touched directly.
    options.progress = [this](int done, int total) { showProgress(done, total); };
    const ExportService::Result<QByteArray> zip = ExportService::zippedExport(m_context, password, options);
    if (!zip) {
        m_error->setText(ExportService::message(zip.error()));
        m_error->show();
        // Cleared before refresh, which otherwise would keep the button disabled; the typed
        // passwords remain for another try.
        m_working = false;
        refresh();
        Q_EMIT finished(false);
        return;
    }
    // Replaces the last percentage: the sealing that follows reports no progress.
    m_button->setText(L("Chiffrement…"));
    // Read before the sealing starts, so the file name does not depend on how long that takes.
    const Instant now = Instant::now();
    // The watcher outlives a sheet closed meanwhile: the finished file is still offered for saving.
    auto* watcher = new QFutureWatcher<ExportService::Result<QByteArray>>(qApp);
    // Becomes null when the sheet is destroyed, hence the test before each use below.
    QPointer<EncryptedExportSheet> sheet(this);
    // The application is the context, not the sheet: the lambda runs on the interface's thread and
    // stays connected when the sheet is gone. It is connected before setFuture so that a quick end
    // is not missed.
    connect(watcher, &QFutureWatcherBase::finished, qApp, [watcher, sheet, now] {
        // Copied out of the watcher, which is then free to be deleted once control is back in the
        // event loop.
        const ExportService::Result<QByteArray> sealed = watcher->result();
        watcher->deleteLater();
        if (sealed) {
            if (sheet) {
                sheet->m_working = false;
                sheet->accept();
            }
            // Done whether or not the sheet still exists, and after it has closed, so that the two
            // do not overlap.
            ExportCenter::exportData(
                *sealed, ExportService::encryptedFileName(now), QStringLiteral("tavolin"), true);
        } else if (sheet) {
            sheet->m_error->setText(ExportService::message(sealed.error()));
            sheet->m_error->show();
            sheet->m_working = false;
            sheet->refresh();
        }
        // Tested anew, because the sheet closes itself above and may have been destroyed since.
        if (sheet) Q_EMIT sheet->finished(bool(sealed));
    });
    // The worker gets its own values and touches neither the sheet nor the store. Both types share
    // their data implicitly, so the copies are cheap.
    watcher->setFuture(runOnWorker([zip = *zip, password] { return ExportService::seal(zip, password); }));
}

// The sheet keeps the archive's bytes, so a wrong password can be followed by another without
// reading the file again.
DecryptExportSheet::DecryptExportSheet(const QByteArray& archive, QWidget* parent)
    : QDialog(parent)
    , m_archive(archive)
    , m_typing(new TypingGuard(*this))
{
    setWindowTitle(L("Ouvrir un export chiffré"));
    QVBoxLayout* column = sheetColumn(this, QSize(520, 300));
    column->addWidget(
        new PremiumHeader(L("Ouvrir un export chiffré"), L("Déchiffré en un dossier compressé (zip)"),
            QStringLiteral("lock.open.fill"), Palette::teal(), {closeButton(this)}));
    QVBoxLayout* items = formColumn(column);
    m_password = secureField();
    m_password->setObjectName(QStringLiteral("decryptPassword"));
    items->addWidget(new PremiumFieldBox(
        L("Mot de passe de l'export"), QStringLiteral("key.fill"), Palette::teal(), m_password));
    m_error = textLine(Palette::red());
    m_error->hide();
    items->addWidget(m_error);
    m_button = makeActionButton(QStringLiteral("lock.open.fill"), Palette::teal());
    setSheetConfirm(m_button);
    items->addWidget(m_button, 0, Qt::AlignLeft);
    items->addStretch(1);
    connect(m_password, &QLineEdit::textChanged, this, &DecryptExportSheet::refresh);
    connect(m_button, &QPushButton::clicked, this, &DecryptExportSheet::decrypt);
    refresh();
}

void DecryptExportSheet::refresh()
{
    m_button->setText(m_working ? L("Déchiffrement…") : L("Déchiffrer et enregistrer"));
    // Only an empty password is held back; no minimum length is asked here, as the attempt itself
    // tells whether the password fits.
    m_button->setEnabled(!m_working && !m_password->text().isEmpty());
}

void DecryptExportSheet::reject()
{
    // As in the export sheet, the password is already in use, so there is nothing to ask.
    if (m_working) {
        QDialog::reject();
        return;
    }
    m_typing->close([this] { QDialog::reject(); });
}

void DecryptExportSheet::decrypt()
{
    if (m_working) return;
    m_working = true;
    refresh();
    // Same arrangement as in encrypt: the application owns the watcher, so the decrypted file is
    // offered even when the sheet was closed meanwhile.
    auto* watcher = new QFutureWatcher<ExportService::Result<QByteArray>>(qApp);
    QPointer<DecryptExportSheet> sheet(this);
    connect(watcher, &QFutureWatcherBase::finished, qApp, [watcher, sheet] {
        const ExportService::Result<QByteArray> opened = watcher->result();
        watcher->deleteLater();
        if (opened) {
            if (sheet) {
                sheet->m_working = false;
                sheet->accept();
            }
            // A protected backup holds a backup file, not a zip archive: it is named for what it is.
            const ExportService::PayloadName name
                = ExportService::decryptedFileName(ExportService::payloadKind(*opened));
            ExportCenter::exportData(*opened, name.name, name.extension, true);
        } else if (sheet) {
            sheet->m_error->setText(ExportService::message(opened.error()));
            sheet->m_error->show();
            sheet->m_working = false;
            sheet->refresh();
        }
        if (sheet) Q_EMIT sheet->finished(bool(opened));
    });
    // The password is read from the field now, on the interface's thread; the worker sees only
    // copies.
    watcher->setFuture(runOnWorker([archive = m_archive, password = m_password->text()] {
        return ExportService::decryptExport(archive, password);
    }));
}

namespace DataExportActions {

void exportAll(QWidget* parent, StoreContext& context, std::function<void(const QString&)> failed)
{
    (void)context.save(); // what cannot be saved is exported as the store holds it
    // A range of 0 to 0 makes a busy indicator, until the first progress call brings a total.
    QProgressDialog progress(L("Export des documents…"), L("Annuler"), 0, 0, parent);
    // The export runs here, where the store lives: only the shown dialog takes input meanwhile (its
    // cancel button), so that nothing else reaches the store.
    progress.setWindowModality(Qt::ApplicationModal);
    // An export that ends within 400 ms shows no dialog at all.
    progress.setMinimumDuration(400);
    // By default the dialog would reset and hide itself on reaching its maximum; it has to stay
    // until the export has returned.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    ExportService::WriteOptions options;
    options.progress = [&progress](int done, int total) {
        // The maximum goes first, so that the value falls within the range.
        progress.setMaximum(total);
        progress.setValue(done);
        progress.setLabelText(L("Export des documents… %1 sur %2").arg(done).arg(total));
        // User input is let in only once the dialog is visible, since only then does its modality
        // keep clicks away from the other windows. Before that, input waits.
        QCoreApplication::processEvents(
            progress.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    };
    options.cancelled = [&progress] { return progress.wasCanceled(); };
    const auto done = ExportService::exportAll(
        context, [](const QString& folder) { return bool(ExportCenter::exportFolder(folder, true)); },
        options);
    // Closing counts as a cancel for Qt, so it comes after the export; the outcome is read from
    // the result, not from the dialog.
    progress.close();
    // A cancelled export ends silently: neither the callback nor the alert is used.
    if (!done && done.error().error != ExportService::ExportError::cancelled) {
        const QString text = L("Échec de l'export : %1").arg(ExportService::message(done.error()));
        if (failed) {
            failed(text);
            return;
        }
        // On the heap, because open() returns at once and the box must outlive this function; it
        // deletes itself when closed.
        auto* box
            = new QMessageBox(QMessageBox::Warning, QStringLiteral("Tavolin"), text, QMessageBox::Ok, parent);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
}

void presentEncryptedExport(QWidget* parent, StoreContext& context)
{
    auto* sheet = new EncryptedExportSheet(context, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

void chooseEncryptedExport(QWidget* parent)
{
    const QString path
        = FileChoosers::chooseFileToOpen(parent, FileKind::encryptedExport, L("Ouvrir un export chiffré"));
    // An empty path means that no file was chosen, and nothing happens.
    if (!path.isEmpty()) openEncryptedExport(parent, path);
}

// The returned sheet deletes itself when closed, so a caller that keeps the pointer must allow for
// that.
QWidget* openEncryptedExport(QWidget* parent, const QString& path)
{
    const auto bytes = ChosenFile::read(path, largestEncryptedExportBytes);
    if (!bytes) {
        const QString name = QFileInfo(path).fileName();
        QString why;
        switch (bytes.error().kind) {
        case ChosenFileFailure::notAFile:
            why = L("« %1 » n'est pas un fichier ordinaire : choisissez un export enregistré sur le disque.")
                      .arg(name);
            break;
        case ChosenFileFailure::tooLarge:
            // The figure in this sentence is written by hand: 2 << 30 is 2,147,483,648 bytes, and
            // a change of the limit must be made here too.
            why = L("« %1 » dépasse 2 Go : ce n'est pas un export chiffré de Tavolin.").arg(name);
            break;
        case ChosenFileFailure::unreadable:
            why = L("« %1 » n'a pas pu être lu : %2").arg(name, bytes.error().systemWords);
            break;
        }
        showFailure(parent, L("Impossible d'ouvrir l'export chiffré"), why);
        return nullptr;
    }
    auto* sheet = new DecryptExportSheet(*bytes, parent);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    return sheet;
}

} // namespace DataExportActions

} // namespace tavolin
