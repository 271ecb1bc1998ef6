/*
 * Lets the user save all the data to one backup file and restore it from such a file. BackupCenter
 * holds the requests; its change signals make BackupPresenter open the matching dialog, and
 * closing that dialog clears the request. The save sheet saves the context on its own thread, has
 * a worker stage the file, then hands it to ExportCenter. The restore sheet has a worker read the
 * file for a preview, asks for confirmation, has a worker build a new store, and puts that in
 * place back on its own thread. Both sheets redraw themselves from their members, through
 * refresh() or rebuild().
 */
#include "Data/views/BackupSheets.h"

#include "Data/BackupService.h"
#include "Data/views/CountText.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/Localization.h"
#include "Foundation/WorkerPool.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"
#include "UI/ButtonStyles.h"
#include "UI/CircleIconButton.h"
#include "UI/FileChoosers.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/Sheets.h"
#include "UI/SymbolIcon.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavolin {

namespace {

constexpr int inset = 22;
constexpr int spacing = 14;
constexpr int closeButtonSize = 32;
constexpr int protectedHeight = 600;
constexpr int plainHeight = 440;
// QFuture reports progress in whole numbers, so a fraction is scaled to this range: 0.25 of the
// work shows as 250.
constexpr int progressSteps = 1000;

// The backup written as it is made into a new staged file, then, when a password is given, sealed
// piece by piece into another: neither the backup nor its container is ever held whole.
BackupResult<std::shared_ptr<const StagedFile>> stageBackup(const QString& store, const QString& version,
    const QString& password, const BackupService::Progress& progress)
{
    const QString name = QStringLiteral("sauvegarde.tavolinbackup");
    const std::shared_ptr<const StagedFile> staged = StagedFile::make(name);
    // When no staged file could be made, the path is empty and the test below returns before
    // anything is opened.
    QFile file(staged ? staged->path() : QString());
    if (!staged || !file.open(QIODevice::WriteOnly))
        return std::unexpected(BackupFormat::Writer::writeFailure());
    if (const auto written = BackupService::encodeStoreFile(store, version, progress, &file); !written)
        return std::unexpected(written.error());
    // Closing writes out what QFile still buffers, so the sealing pass, which opens the same file
    // again for reading, finds all of it.
    file.close();
    // The last point where a cancel is heard: the sealing below is given no progress callback, so
    // the bar stands full until it ends.
    if (progress && !progress(1.0)) return std::unexpected(BackupError{BackupError::cancelled});
    if (password.isEmpty()) return staged;

    const std::shared_ptr<const StagedFile> sealed = StagedFile::make(name);
    QFile container(sealed ? sealed->path() : QString());
    if (!sealed || !file.open(QIODevice::ReadOnly) || !container.open(QIODevice::WriteOnly))
        return std::unexpected(BackupFormat::Writer::writeFailure());
    const auto written = EncryptedArchive::seal(file, container, password, BackupFormat::passwordIterations);
    // The result has two levels. No value is an archive error, passed on with its own message; a
    // value that is false, like a failed flush, is reported as a write failure. On each return the
    // local handle on the unsealed file goes as well.
    if (!written) {
        return std::unexpected(
            BackupError{BackupError::archive, {}, -1, {}, EncryptedArchive::message(written.error())});
    }
    if (!*written || !container.flush()) return std::unexpected(BackupFormat::Writer::writeFailure());
    return sealed;
}

// A backup the worker handed over before a cancel reached it holds the user's data, unencrypted when
// no password seals it: it goes now. Left to its last holder, it would stay until the future's last
// copy goes, the worker's among them, which a busy machine may run much later.
void discardResult(const QFuture<BackupResult<std::shared_ptr<const StagedFile>>>& future)
{
    // resultAt() waits for a result that is not there yet, which would block the interface, so the
    // count is asked first. Then both levels are tested: a backup that succeeded, and a handle
    // that is not null.
    if (future.resultCount() == 0) return;
    if (const auto staged = future.resultAt(0); staged && *staged) (*staged)->discard();
}

QLabel* textLabel(const QString& text, qreal size, QFont::Weight weight, const QColor& color)
{
    auto* label = new QLabel(text);
    // Some of these texts are error messages, which may quote outside words. As plain text, a "<"
    // in them is shown and not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(styleFont(size, weight));
    setTextColor(label, color);
    return label;
}

// A symbol beside a wrapping text, both in one colour.
QWidget* symbolLabel(const QString& symbol, const QString& text, qreal size, QFont::Weight weight,
    const QColor& color, QLabel** textOut = nullptr)
{
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    auto* icon = new QLabel;
    // The symbol is drawn slightly larger than the text: for a size of 12.5, int(13.5) gives 13.
    icon->setPixmap(symbolPixmap(symbol, color, int(size + 1), row->devicePixelRatioF()));
    layout->addWidget(icon, 0, Qt::AlignTop);
    QLabel* label = textLabel(text, size, weight, color);
    layout->addWidget(label, 1);
    if (textOut) *textOut = label;
    return row;
}

QLineEdit* secureField()
{
    auto* field = new QLineEdit;
    field->setEchoMode(QLineEdit::Password);
    // No frame of its own: each of these fields is placed in a PremiumFieldBox.
    field->setFrame(false);
    return field;
}

QPushButton* actionButton(const QString& symbol, const QString& text, const QColor& color)
{
    auto* button = new QPushButton(paletteSymbolImage(symbol, Qt::white), text);
    PremiumButtonStyle::apply(button, color, true, false);
    // In a QDialog a push button is auto-default, so Enter in a field could press it. That is
    // turned off here, and the callers name the confirming button through setSheetConfirm().
    button->setAutoDefault(false);
    return button;
}

// The header, and under it a scrolling column inset as every sheet's content.
QVBoxLayout* scrollingColumn(QVBoxLayout* sheetLayout, QWidget** content)
{
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    *content = new QWidget;
    auto* column = new QVBoxLayout(*content);
    column->setContentsMargins(inset, inset, inset, inset);
    column->setSpacing(spacing);
    column->setAlignment(Qt::AlignTop);
    // The layout is already on the content at this point, as QScrollArea needs in order to size
    // the content with it. The scroll area then owns the content; the caller gets a plain pointer.
    scroll->setWidget(*content);
    showBackgroundThrough(scroll);
    sheetLayout->addWidget(scroll, 1);
    return column;
}

} // namespace

// MARK: - Center

BackupCenter& BackupCenter::shared()
{
    // Made at the first call and never deleted, so it stays valid for whatever still refers to it
    // while the program ends.
    static BackupCenter* center = new BackupCenter;
    return *center;
}

void BackupCenter::setShowingSave(bool showing)
{
    // An unchanged value emits nothing. The flag must therefore go back to false when the sheet
    // closes, or the next request would be no change and open nothing.
    if (showing == m_showingSave) return;
    m_showingSave = showing;
    Q_EMIT showingSaveChanged();
}

void BackupCenter::setChoosingFile(bool choosing)
{
    if (choosing == m_choosingFile) return;
    m_choosingFile = choosing;
    Q_EMIT choosingFileChanged();
}

void BackupCenter::setFile(std::optional<BackupFile> file)
{
    // Clearing what is already clear emits nothing, but a file set is announced even when it is
    // the same one, as files are not compared. Choosing the same backup twice thus opens a fresh
    // sheet.
    if (!file && !m_file) return;
    m_file = std::move(file);
    Q_EMIT fileChanged();
}

// MARK: - Save sheet

BackupSaveSheet::BackupSaveSheet(StoreContext& context, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_typing(new TypingGuard(*this))
{
    setWindowTitle(L("Sauvegarde complète"));
    QVBoxLayout* sheet = sheetColumn(this, QSize(sheetWidth, plainHeight));
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), closeButtonSize, L("Fermer"));
    // The slot is virtual, so this runs the sheet's own reject() with its checks, not the plain
    // QDialog one.
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    sheet->addWidget(new PremiumHeader(L("Sauvegarde complète"), L("Toutes vos données dans un seul fichier"),
        QStringLiteral("externaldrive.fill.badge.checkmark"), Palette::indigo(), {close}));

    QWidget* content = nullptr;
    QVBoxLayout* column = scrollingColumn(sheet, &content);

    const QString summary = storeSummary(context);
    auto* summaryRow = symbolLabel(QStringLiteral("checklist"),
        summary.isEmpty() ? L("Aucune donnée pour l'instant.") : summary, 12.5, QFont::DemiBold,
        Palette::indigo(), &m_summary);
    column->addWidget(summaryRow);
    column->addWidget(
        textLabel(L("Profil de l'entreprise et réglages des documents, marques, clients, devis, factures et "
                    "avoirs, encaissements, dépenses et leurs justificatifs, mouvements bancaires et banque "
                    "des comptes (logos compris), prestations, temps, récurrences, contacts et leurs notes, "
                    "tâches, mémos, liens et infos. Le fichier se restaure dans Tavolin sur tout ordinateur "
                    ": Fichier › Restaurer une sauvegarde…"),
            12, QFont::Normal, Palette::secondary()));

    auto* protectRow = new QHBoxLayout;
    auto* protectTexts = new QVBoxLayout;
    protectTexts->setSpacing(2);
    protectTexts->addWidget(
        textLabel(L("Protéger par un mot de passe"), 13, QFont::DemiBold, Palette::primary()));
    protectTexts->addWidget(textLabel(L("Conseillé si le fichier quitte vos appareils : il contient vos "
                                        "clients, vos montants et votre IBAN."),
        11.5, QFont::Normal, Palette::secondary()));
    protectRow->addLayout(protectTexts, 1);
    m_protect = new QCheckBox;
    m_protect->setAccessibleName(L("Protéger par un mot de passe"));
    protectRow->addWidget(m_protect, 0, Qt::AlignVCenter);
    column->addLayout(protectRow);

    // The fields, the mismatch line and the advice sit in one widget, so refresh() shows or hides
    // them together.
    m_passwordPart = new QWidget;
    auto* passwordColumn = new QVBoxLayout(m_passwordPart);
    passwordColumn->setContentsMargins(0, 0, 0, 0);
    passwordColumn->setSpacing(spacing);
    m_password = secureField();
    m_confirmation = secureField();
    passwordColumn->addWidget(new PremiumFieldBox(
        L("Mot de passe (%1 caractères au moins)").arg(EncryptedArchive::minimumPasswordLength),
        QStringLiteral("key.fill"), Palette::indigo(), m_password));
    passwordColumn->addWidget(new PremiumFieldBox(
        L("Confirmer le mot de passe"), QStringLiteral("key.fill"), Palette::indigo(), m_confirmation));
    m_mismatch = textLabel(L("Les deux mots de passe diffèrent."), 12, QFont::Normal, Palette::red());
    passwordColumn->addWidget(m_mismatch);
    passwordColumn->addWidget(
        textLabel(L("Notez-le : sans lui, personne ne peut restaurer ce fichier, pas même vous."), 12,
            QFont::Normal, Palette::secondary()));
    column->addWidget(m_passwordPart);

    m_error = textLabel(QString(), 12, QFont::Normal, Palette::red());
    column->addWidget(m_error);
    m_saveButton = actionButton(
        QStringLiteral("square.and.arrow.down.fill"), L("Enregistrer la sauvegarde…"), Palette::indigo());
    connect(m_saveButton, &QPushButton::clicked, this, &BackupSaveSheet::save);
    setSheetConfirm(m_saveButton);
    column->addWidget(m_saveButton, 0, Qt::AlignLeft);
    auto* progressRow = new QHBoxLayout;
    progressRow->setSpacing(12);
    m_progress = new QProgressBar;
    m_progress->setRange(0, progressSteps);
    m_progress->setTextVisible(false);
    m_progress->setMaximumHeight(6);
    m_progress->setAccessibleName(L("Sauvegarde en cours"));
    progressRow->addWidget(m_progress, 1, Qt::AlignVCenter);
    m_cancelButton = new QPushButton(L("Annuler"));
    m_cancelButton->setAutoDefault(false);
    PremiumButtonStyle::apply(m_cancelButton, Palette::red(), false, false);
    connect(m_cancelButton, &QPushButton::clicked, this, &BackupSaveSheet::cancel);
    progressRow->addWidget(m_cancelButton);
    column->addLayout(progressRow);

    // Connected once all the widgets exist, because refresh() touches every one of them. The call
    // at the end gives the sheet its first state.
    connect(m_protect, &QCheckBox::toggled, this, &BackupSaveSheet::refresh);
    connect(m_password, &QLineEdit::textChanged, this, &BackupSaveSheet::refresh);
    connect(m_confirmation, &QLineEdit::textChanged, this, &BackupSaveSheet::refresh);
    refresh();
}

BackupSaveSheet::~BackupSaveSheet()
{
    *m_alive = false;
    // The worker holds nothing of the sheet: stopped, it ends by itself at its next record.
    if (m_task) {
        // The worker is not waited for: it has its own copies of the path, version and password,
        // so it may outlive the sheet. A result already delivered is discarded here; a later one
        // goes with its last handle.
        m_task->future().cancel();
        discardResult(m_task->future());
    }
}

QString BackupSaveSheet::storeSummary(StoreContext& context)
{
    return CountText::joined(BackupService::storeCounts(context));
}

bool BackupSaveSheet::canSave() const
{
    // Without protection there is nothing to check, even if text remains in the hidden fields.
    if (!m_protect->isChecked()) return true;
    // The length comes from perceivedLength() and not from QString::size(), which counts UTF-16
    // units and so gives 2 for a single emoji.
    return EncryptedArchive::perceivedLength(m_password->text()) >= EncryptedArchive::minimumPasswordLength
        && m_password->text() == m_confirmation->text();
}

// Derives the state of the widgets from m_working, the checkbox and the texts. Code that changes
// m_working or the error text must call it afterwards.
void BackupSaveSheet::refresh()
{
    const bool protect = m_protect->isChecked();
    m_passwordPart->setVisible(protect);
    // Nothing is said while the confirmation is empty, though saving stays disabled. Once typing
    // starts the line shows until both match: "abc" against "abcd" shows it.
    m_mismatch->setVisible(!m_confirmation->text().isEmpty() && m_confirmation->text() != m_password->text());
    m_error->setVisible(!m_error->text().isEmpty());
    m_saveButton->setText(m_working ? L("Préparation…") : L("Enregistrer la sauvegarde…"));
    m_saveButton->setEnabled(canSave() && !m_working);
    m_saveButton->setVisible(!m_working);
    m_progress->setVisible(m_working);
    m_cancelButton->setVisible(m_working);
    m_protect->setEnabled(!m_working);
    m_password->setEnabled(!m_working);
    m_confirmation->setEnabled(!m_working);
    // The height is fixed for each of the two forms, so ticking the box grows the sheet from 440
    // to 600 to make room for the fields.
    setFixedHeight(protect ? protectedHeight : plainHeight);
}

void BackupSaveSheet::save()
{
    // m_task follows one task at a time, so a second call during a backup must do nothing.
    if (m_working || !canSave()) return;
    // The context is saved here, where it lives; a worker then reads the store file (a copy of it as of
    // one moment), writes the backup and seals it (a slow key derivation).
    if (const auto saved = m_context.save(); !saved) {
        // Nothing has started yet: finish() shows the message and emits failed(), as it does for a
        // failure in the worker.
        finish(std::unexpected(BackupError{BackupError::store, {}, -1, {}, message(saved.error())}));
        return;
    }
    const QString version = QCoreApplication::applicationVersion();
    m_working = true;
    m_progress->setValue(0);
    // Cleared for each run, otherwise a cancel of the previous backup would make the finished
    // handler throw this one away.
    m_cancelRequested = false;
    refresh();
    // An empty password tells stageBackup() not to seal. Text left in the fields after the box was
    // unticked is therefore not passed on.
    const QString password = m_protect->isChecked() ? m_password->text() : QString();
    m_task = new QFutureWatcher<Staged>(this);
    connect(m_task, &QFutureWatcherBase::progressValueChanged, m_progress, &QProgressBar::setValue);
    // Connected before setFuture(), so that even a task that ends at once is noticed. The watcher
    // is captured by value because m_task is cleared inside.
    connect(m_task, &QFutureWatcherBase::finished, this, [this, task = m_task] {
        task->deleteLater();
        m_task = nullptr;
        // The sheet's own flag is tested as well as the future, since a cancel may arrive after
        // the worker has finished but before this handler runs. The progress callback refuses only
        // once the promise is cancelled, so a BackupError::cancelled ends here and is not shown as
        // a failure.
        if (m_cancelRequested || task->future().isCanceled() || task->future().resultCount() == 0) {
            discardResult(task->future());
            m_working = false;
            refresh();
            Q_EMIT cancelled();
            return;
        }
        finish(task->result());
    });
    // The staged file goes with the last handle: a failure, a cancel or a result nobody takes removes it.
    m_task->setFuture(QtConcurrent::run(
        workerPool(),
        [](QPromise<Staged>& promise, const QString& store, const QString& version, const QString& password) {
            lowerWorkerPriority();
            promise.setProgressRange(0, progressSteps);
            // The callback both reports and asks: returning false makes stageBackup() stop. It may
            // hold the promise by reference because it is used only during this call.
            promise.addResult(stageBackup(store, version, password, [&promise](double fraction) {
                promise.setProgressValue(int(fraction * progressSteps));
                return !promise.isCanceled();
            }));
        },
        m_context.path(), version, password));
}

void BackupSaveSheet::cancel()
{
    if (!m_task) return;
    // This only asks. m_working stays true and the sheet keeps its progress bar until the finished
    // handler runs, which resets the state and emits cancelled().
    m_cancelRequested = true;
    m_task->future().cancel();
}

void BackupSaveSheet::reject()
{
    // A backup under way stops at once: the password typed is in use already.
    if (m_working) {
        cancel();
        // The worker may still be running when the sheet closes. If the sheet is deleted before
        // the finished handler runs, the destructor takes care of the task.
        QDialog::reject();
        return;
    }
    // The closing is passed as a callback and calls the base class, so it does not come back into
    // this function.
    m_typing->close([this] { QDialog::reject(); });
}

void BackupSaveSheet::finish(const Staged& file)
{
    m_working = false;
    if (!file) {
        m_error->setText(file.error().message());
        refresh();
        Q_EMIT failed(file.error().message());
        return;
    }
    m_error->clear();
    refresh();
    // The sheet closes before the file is handed over. With WA_DeleteOnClose the deletion waits
    // for the event loop, so the members, the file and the signal below can still be used.
    accept();
    ExportCenter::exportStaged(*file, BackupFormat::fileName(QDateTime::currentDateTimeUtc()),
        QStringLiteral("tavolinbackup"), true);
    Q_EMIT saved();
}

// MARK: - Restore sheet

RestoreSheet::RestoreSheet(BackupFile file, StoreContext& context, UserDefaults& defaults,
    AppNavigation* navigation, QWidget* parent)
    : RestoreSheet(std::move(file),
        BackupRestorer{[&context, navigation = QPointer<AppNavigation>(navigation)] {
                           // The pointer is a QPointer because the navigation may be null, or gone
                           // by the time the user confirms. The selected document belongs to the
                           // data about to be replaced, so the selection is dropped first.
                           if (navigation) navigation->setSelectedDocumentID(std::nullopt);
                           return BackupService::prepareRestore(context);
                       },
            [store = context.path()](BackupFormat::PlainSource plain) {
                // This step runs on a worker: it has a copy of the store's path and does not touch
                // the context.
                BackupService::RestoreOptions options;
                options.copiesFolder = StoreFiles::copiesFolder();
                return BackupService::makeIncoming(plain, store, options);
            },
            [&context, &defaults](const BackupService::IncomingStore& incoming) {
                // This step runs on the sheet's thread, so it may use the context and the
                // defaults, which must both outlive the sheet.
                return BackupService::putInPlace(incoming, context, defaults, {});
            }},
        L("Toutes les données actuelles de Tavolin seront remplacées par celles de ce fichier. Avant, une "
          "copie de sécurité est rangée dans le dossier Sauvegardes de l'app."),
        parent)
{ }

RestoreSheet::RestoreSheet(BackupFile file, BackupRestorer restorer, const QString& replacing,
    QWidget* parent, const QString& confirming)
    : QDialog(parent)
    , m_file(std::move(file))
    , m_restorer(std::move(restorer))
    , m_replacing(replacing)
    , m_encrypted(m_file.file->isEncrypted())
{
    // The file handle must not be null: the initialiser list has already used it. The restorer
    // brings three steps: prepare, which may be left empty, make, which runs on a worker, and
    // finish, which runs back on this thread.
    setWindowTitle(L("Restaurer une sauvegarde"));
    QVBoxLayout* sheet = sheetColumn(this, QSize(sheetWidth, sheetHeight));
    auto* close = new CircleIconButton(QStringLiteral("xmark"), Palette::red(), closeButtonSize, L("Fermer"));
    connect(close, &QAbstractButton::clicked, this, &QDialog::reject);
    sheet->addWidget(new PremiumHeader(L("Restaurer une sauvegarde"), m_file.name,
        QStringLiteral("arrow.counterclockwise.circle.fill"), Palette::orange(), {close}));
    m_contentLayout = scrollingColumn(sheet, &m_content);

    const QString message = !confirming.isEmpty()
        ? confirming
        : L("Les données actuelles de Tavolin sur cet ordinateur seront remplacées par celles de la "
            "sauvegarde. Une copie de sécurité est faite avant.");
    // Made once and kept outside the block that rebuild() replaces. askToRestore() presents it,
    // and its action is what calls restore().
    m_confirmation = premiumAlert(this, L("Remplacer toutes les données ?"), message, L("Remplacer"), true,
        QStringLiteral("arrow.counterclockwise.circle.fill"), true, [this] { restore(); });
    // A password typed and not yet tried; one in use is gone from the field.
    setTypingToDrop(*this, [this] { return m_password && !m_password->text().isEmpty() && !m_working; });
    rebuild();
    // A plain file is read at once; a protected one waits for its password.
    if (!m_encrypted) load();
}

RestoreSheet::~RestoreSheet()
{
    *m_alive = false;
    // A new store made meanwhile is never put in place: its file goes.
    if (m_restoring) {
        // Disconnected first, so that the finished handler cannot put the store in place from a
        // sheet being destroyed. Then the worker is waited for, since its result is what tells
        // which file to remove.
        m_restoring->disconnect(this);
        m_restoring->waitForFinished();
        if (const auto made = m_restoring->result(); made) StoreCopies::removeStoreFiles(made->path);
    }
}

void RestoreSheet::reject()
{
    // No leaving while the new store is being made: the close button, Escape and the window's own
    // closing all come through here. A file that is merely being read does not hold the sheet
    // open.
    if (m_restoring) return;
    if (holdsTypingToDrop(*this)) {
        askToDropTyping(*this, [this] { QDialog::reject(); });
        return;
    }
    QDialog::reject();
}

void RestoreSheet::rebuild()
{
    // Kept before the field goes, so that after a wrong password the new field shows what was
    // typed and it can be corrected.
    if (m_password) m_typedPassword = m_password->text();
    // These widgets die with the old block. Null pointers tell load() and the check for typed text
    // that there is no field now.
    m_password = nullptr;
    m_openButton = nullptr;
    m_replaceButton = nullptr;
    // Each state is one block, made afresh: nothing of the previous state stays drawn under it.
    if (m_block) {
        m_block->hide();
        // rebuild() can be called from a signal of a button or field inside this very block, so
        // the block must outlive the call and is deleted later.
        m_block->deleteLater();
    }
    m_block = new QWidget;
    auto* column = new QVBoxLayout(m_block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    m_contentLayout->addWidget(m_block);

    // The order matters. After a restore m_backup is still set, so m_done is tested first. A plain
    // file not yet read, or one that failed, matches no case and gets just the bar or the error
    // below.
    if (m_done)
        addResultBlock(column);
    else if (!m_backup && m_encrypted)
        addPasswordBlock(column);
    else if (m_backup)
        addPreviewBlock(column);
    // Reading the file, or making the new store: a bar that runs.
    if (m_working && !m_done && (m_backup || !m_encrypted)) {
        // A range of 0 to 0 makes Qt show a busy bar without a value. A protected file being
        // opened gets none: its button says so instead.
        auto* progress = new QProgressBar;
        progress->setRange(0, 0);
        progress->setTextVisible(false);
        progress->setMaximumHeight(6);
        column->addWidget(progress);
    }
    if (m_errorText) column->addWidget(textLabel(*m_errorText, 12, QFont::Normal, Palette::red()));
    m_block->show();
}

void RestoreSheet::addPasswordBlock(QVBoxLayout* column)
{
    column->addWidget(textLabel(
        L("Cette sauvegarde est protégée par un mot de passe."), 13, QFont::DemiBold, Palette::primary()));
    m_password = secureField();
    m_password->setText(m_typedPassword);
    column->addWidget(
        new PremiumFieldBox(L("Mot de passe"), QStringLiteral("key.fill"), Palette::orange(), m_password));
    // Enter may reach load() through the field and through the confirming button. The second call
    // returns at once, because m_working is already set.
    connect(m_password, &QLineEdit::returnPressed, this, &RestoreSheet::load);
    m_openButton = actionButton(
        QStringLiteral("lock.open.fill"), m_working ? L("Ouverture…") : L("Ouvrir"), Palette::orange());
    auto enable = [this] { m_openButton->setEnabled(!m_password->text().isEmpty() && !m_working); };
    setSheetConfirm(m_openButton);
    connect(m_password, &QLineEdit::textChanged, this, enable);
    // Called once by hand, since the text was put in the field before the signal was connected.
    enable();
    connect(m_openButton, &QPushButton::clicked, this, &RestoreSheet::load);
    column->addWidget(m_openButton, 0, Qt::AlignLeft);
    m_password->setFocus();
}

void RestoreSheet::addPreviewBlock(QVBoxLayout* column)
{
    auto* heading = new QHBoxLayout;
    heading->setSpacing(12);
    heading->addWidget(
        new IconChip(QStringLiteral("externaldrive.fill.badge.checkmark"), Palette::indigo(), 38));
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    titles->addWidget(textLabel(L("Sauvegarde du %1")
                                    .arg(formattedDate(m_backup->createdAt.toDateTime(), DateStyle::longStyle,
                                        DateStyle::shortStyle)),
        14, QFont::Bold, Palette::primary()));
    titles->addWidget(
        textLabel(m_backup->appVersion.isEmpty() ? QStringLiteral("Tavolin")
                                                 : QStringLiteral("Tavolin ") + m_backup->appVersion,
            11.5, QFont::Normal, Palette::secondary()));
    heading->addLayout(titles, 1);
    column->addLayout(heading);

    const QString summary = CountText::joined(*m_backup);
    column->addWidget(textLabel(
        summary.isEmpty() ? L("Sauvegarde vide.") : summary, 12.5, QFont::DemiBold, Palette::primary()));
    column->addWidget(symbolLabel(QStringLiteral("exclamationmark.triangle.fill"), m_replacing, 12,
        QFont::DemiBold, Palette::orange()));
    // Unlike the buttons of the other blocks, this one is not given to setSheetConfirm(), and a
    // click on it only opens the confirmation.
    m_replaceButton = actionButton(QStringLiteral("arrow.counterclockwise"),
        m_working ? L("Restauration…") : L("Remplacer mes données"), Palette::red());
    m_replaceButton->setEnabled(!m_working);
    connect(m_replaceButton, &QPushButton::clicked, this, &RestoreSheet::askToRestore);
    column->addWidget(m_replaceButton, 0, Qt::AlignLeft);
}

void RestoreSheet::addResultBlock(QVBoxLayout* column)
{
    column->addWidget(symbolLabel(QStringLiteral("checkmark.seal.fill"), L("Restauration terminée"), 15,
        QFont::Bold, Palette::green()));
    column->addWidget(textLabel(*m_done, 12.5, QFont::Normal, Palette::primary()));
    auto* close = actionButton(QStringLiteral("checkmark"), L("Fermer"), Palette::green());
    // Closes through accept(), so the checks in reject() are not run for a restore that is done.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setSheetConfirm(close);
    column->addWidget(close, 0, Qt::AlignLeft);
}

void RestoreSheet::load()
{
    if (m_working) return;
    // Read before rebuild(), which replaces the field. A plain file has no field, and the password
    // stays empty.
    const QString password = m_password ? m_password->text() : QString();
    m_working = true;
    rebuild();
    // Reading touches no store: the whole of it (key derivation, inflating, checking) runs in a worker.
    using Loaded = std::pair<QByteArray, BackupResult<BackupDocument>>;
    auto* watcher = new QFutureWatcher<Loaded>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        Loaded read = watcher->result();
        watcher->deleteLater();
        m_working = false;
        if (read.second) {
            // The opened bytes are kept for restore(), so the password is not needed a second
            // time. For a plain file they are empty, and the restore reads the file again.
            m_plain = std::move(read.first);
            m_backup = std::move(*read.second);
            m_errorText.reset();
        } else {
            // m_backup stays empty, so rebuild() returns to the password block with the error
            // under it, and the user can try again.
            m_errorText = read.second.error().message();
        }
        rebuild();
        Q_EMIT loadFinished();
    });
    // The worker has its own copies and does not refer to the sheet, which may be closed during
    // the reading. The watcher is a child of the sheet, so the handler above then no longer runs.
    watcher->setFuture(runOnWorker([file = m_file.file, encrypted = m_encrypted, password]() -> Loaded {
        if (!encrypted) {
            // Read in pieces, here and again by the restore: the file is never held whole.
            const auto reading = file->reading();
            auto header = BackupFormat::preview(*reading);
            // Asked after the reading, because a test made before it would miss a change that came
            // during it.
            if (header && !file->unchanged())
                return {QByteArray(), std::unexpected(BackupError{BackupError::damaged})};
            return {QByteArray(), std::move(header)};
        }
        if (password.isEmpty())
            return {QByteArray(), std::unexpected(BackupError{BackupError::passwordRequired})};
        // The container is opened whole.
        const auto sealed = file->readAll();
        if (!sealed) return {QByteArray(), std::unexpected(sealed.error())};
        auto plain = BackupFormat::open(*sealed, password);
        if (!plain) return {QByteArray(), std::unexpected(plain.error())};
        auto header = BackupFormat::preview(*plain);
        return {std::move(*plain), std::move(header)};
    }));
}

void RestoreSheet::askToRestore()
{
    if (m_backup && !m_working) m_confirmation->setPresented(true);
}

void RestoreSheet::restore()
{
    // Needs a preview already read: the user must have seen what the backup holds before it
    // replaces anything.
    if (!m_backup || m_working) return;
    // The common end of a refusal, a failed build and a failed replacement. It emits
    // restoreFinished() alone, while a success emits restored() before it.
    const auto failed = [this](const BackupError& error) {
        m_working = false;
        m_errorText = BackupService::failureMessage(error);
        rebuild();
        Q_EMIT restoreFinished();
    };
    if (m_restorer.prepare) {
        // prepare() returns an optional error, so a value here means a refusal. It runs before the
        // worker starts, and a refusal leaves no new store to remove.
        if (const auto refused = m_restorer.prepare()) return failed(*refused);
    }
    m_working = true;
    rebuild();
    m_restoring = new QFutureWatcher<BackupResult<BackupService::IncomingStore>>(this);
    connect(m_restoring, &QFutureWatcherBase::finished, this, [this, failed] {
        const BackupResult<BackupService::IncomingStore> made = m_restoring->result();
        m_restoring->deleteLater();
        // Cleared before finish(). From here on the destructor no longer treats the new store as
        // one to remove, and reject() lets the sheet close again.
        m_restoring = nullptr;
        if (!made) return failed(made.error());
        const auto outcome = m_restorer.finish(*made);
        if (!outcome) return failed(outcome.error());
        m_working = false;
        // Must be set before restored() is emitted, as BackupPresenter reads outcome() in its
        // handler to find the safety copy.
        m_outcome = *outcome;
        const QString summary = CountText::joined(outcome->restored, CountText::Grouping::backup);
        // Setting m_done is what moves the sheet to the result block at the next rebuild(). An
        // empty summary means that the backup held nothing to count.
        m_done = summary.isEmpty() ? L("La sauvegarde était vide : Tavolin est remis à zéro.")
                                   : L("Restauré : %1.").arg(summary);
        m_errorText.reset();
        rebuild();
        Q_EMIT restored();
        Q_EMIT restoreFinished();
    });
    m_restoring->setFuture(runOnWorker([make = m_restorer.make, file = m_file.file, encrypted = m_encrypted,
                                           plain = m_plain]() -> BackupResult<BackupService::IncomingStore> {
        // A protected backup is restored from the bytes load() opened; a plain one is read again,
        // in pieces, from the file kept open. Capturing m_plain copies no data, as QByteArray
        // shares it.
        if (encrypted) return make(plain);
        const auto reading = file->reading();
        auto made = make(*reading);
        // Written since it was chosen: what was read is not what the preview showed, nor whole.
        if (made && !file->unchanged()) {
            // The new store is already on the disk, and an error result does not carry its path,
            // so it has to be removed here.
            StoreCopies::removeStoreFiles(made->path);
            return std::unexpected(BackupError{BackupError::damaged});
        }
        return made;
    }));
}

// MARK: - Presenter

BackupPresenter::BackupPresenter(QWidget* window, StoreContext* context, UserDefaults& defaults,
    AppNavigation* navigation, std::function<void()> afterRestore)
    : QObject(window)
    , m_window(window)
    , m_context(context)
    , m_defaults(defaults)
    , m_navigation(navigation)
    , m_afterRestore(std::move(afterRestore))
{
    // The center outlives this object, and with it as receiver the connections end when it goes.
    // The signals come for a request set and for one cleared, so each handler first looks at the
    // state.
    BackupCenter& center = BackupCenter::shared();
    connect(&center, &BackupCenter::showingSaveChanged, this, &BackupPresenter::showSave);
    connect(&center, &BackupCenter::choosingFileChanged, this, &BackupPresenter::chooseFile);
    connect(&center, &BackupCenter::fileChanged, this, &BackupPresenter::showRestore);
}

void BackupPresenter::showSave()
{
    BackupCenter& center = BackupCenter::shared();
    if (!center.showingSave() || m_saveSheet) return;
    if (!m_context) {
        // Put back to false, or the next request would change nothing and emit no signal. This
        // calls showSave() again, which returns at its first test.
        center.setShowingSave(false);
        return;
    }
    m_saveSheet = new BackupSaveSheet(*m_context, m_window);
    m_saveSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_saveSheet, &QDialog::finished, this, [] { BackupCenter::shared().setShowingSave(false); });
    m_saveSheet->open();
}

void BackupPresenter::chooseFile()
{
    BackupCenter& center = BackupCenter::shared();
    // The flag also changes when the dialog closes, and that change must not open another one.
    if (!center.choosingFile()) return;
    // Without a store to restore into nor a file a backup may take the place of: why, and no chooser.
    if (!m_context && m_damagedStore.isEmpty()) {
        center.setChoosingFile(false);
        showFailure(m_window, L("Impossible de restaurer une sauvegarde"),
            m_refusal.isEmpty()
                ? L("Les données ne sont pas ouvertes : relancez Tavolin, puis restaurez la sauvegarde.")
                : m_refusal);
        return;
    }
    auto* dialog = new QFileDialog(m_window, L("Restaurer une sauvegarde"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Where backups are saved unless the user chose otherwise; never the folder the program runs in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The system may name a documents folder that does not exist, in which case the home folder is
    // used.
    dialog->setDirectory(QFileInfo(documents).isDir() ? documents : QDir::homePath());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Any file can be chosen: a backup renamed or sent by mail may have lost its extension.
    dialog->setNameFilters({L("Sauvegardes Tavolin (*.tavolinbackup)"), L("Tous les fichiers (*)")});
    FileChoosers::prepare(*dialog, FileKind::backup);
    connect(dialog, &QFileDialog::fileSelected, this, &BackupPresenter::choose);
    // Runs for a choice and for a cancel alike, so the chooser can be asked for again.
    connect(dialog, &QDialog::finished, this, [] { BackupCenter::shared().setChoosingFile(false); });
    dialog->open();
}

void BackupPresenter::choose(const QString& path)
{
    BackupFile chosen;
    chosen.name = QFileInfo(path).fileName();
    // Kept open from here on: a file put in its place or renamed meanwhile changes nothing of the restore.
    auto opened = ChosenBackup::open(path);
    if (!opened) {
        // The arg() with two values fills both places in one pass. A file whose name contains "%2"
        // is therefore shown as it is, which two chained calls would not ensure.
        showFailure(m_window, L("Impossible de restaurer une sauvegarde"),
            opened.error().kind == ChosenFileFailure::notAFile
                ? L("« %1 » n'est pas un fichier ordinaire : choisissez une sauvegarde enregistrée sur le "
                    "disque.")
                      .arg(chosen.name)
                : L("« %1 » n'a pas pu être lu : %2").arg(chosen.name, opened.error().systemWords));
        return;
    }
    chosen.file = std::move(*opened);
    // This emits fileChanged(), which leads to showRestore(): the sheet opens from here.
    BackupCenter::shared().setFile(std::move(chosen));
}

void BackupPresenter::showRestore()
{
    BackupCenter& center = BackupCenter::shared();
    if (m_restoreSheet) {
        // Disconnected before it closes: its finished signal would clear the center's file, which
        // by now is the newly chosen one.
        m_restoreSheet->disconnect(this);
        m_restoreSheet->close();
    }
    // A closing sheet clears the file, and that signal leads back here, where there is then
    // nothing to open.
    if (!center.file()) return;
    // A damaged store comes before the context: while its path is set, a backup takes that file's
    // place even if a context exists.
    if (!m_damagedStore.isEmpty()) {
        const bool atNextStart = m_replacing == StoreCopies::Replacing::atNextStart;
        m_restoreSheet = new RestoreSheet(*center.file(),
            BackupRestorer{[this]() -> std::optional<BackupError> {
                               // The store file is no longer the one that failed: it opens at the next
                               // launch.
                               if (!m_replacedDamaged) return std::nullopt;
                               return BackupError{BackupError::store, {}, -1, {},
                                   L("Relancez Tavolin pour ouvrir les données restaurées avant d'en "
                                     "restaurer d'autres.")};
                           },
                [store = m_damagedStore](BackupFormat::PlainSource plain) {
                    // Runs on a worker, so the path was copied when the sheet was made and the
                    // presenter's members are not read.
                    return BackupService::makeIncoming(
                        plain, store, {QString(), QDateTime::currentDateTimeUtc(), true});
                },
                [this](const BackupService::IncomingStore& incoming) {
                    return BackupService::replaceDamaged(
                        incoming, m_damagedStore, m_defaults, QDateTime::currentDateTimeUtc(), m_replacing);
                }},
            atNextStart
                ? L("Les données de cette sauvegarde prendront la place du fichier des données au prochain "
                    "démarrage de Tavolin ; ce fichier sera gardé à côté, sous un autre nom.")
                : L("Les données de cette sauvegarde prendront la place du fichier des données qui ne "
                    "s'ouvre pas ; ce fichier sera gardé à côté, sous un autre nom."),
            m_window,
            L("Le fichier des données qui ne s'ouvre pas sera remplacé par les données de la sauvegarde. Il "
              "n'est pas effacé : il reste à côté, sous un autre nom."));
        connect(m_restoreSheet, &RestoreSheet::restored, this, [this] {
            // From now on the prepare step above refuses another restore, even from a new sheet,
            // until the program is launched again.
            m_replacedDamaged = true;
            if (m_damagedRestored && m_restoreSheet && m_restoreSheet->outcome())
                m_damagedRestored(m_restoreSheet->outcome()->safetyCopy);
        });
    } else if (m_context) {
        m_restoreSheet = new RestoreSheet(*center.file(), *m_context, m_defaults, m_navigation, m_window);
        connect(m_restoreSheet, &RestoreSheet::restored, this, [this] {
            if (m_afterRestore) m_afterRestore();
        });
    } else {
        // There is no store to restore into, so the file is dropped. That also lets go of the
        // center's hold on it, and the nested call to showRestore() ends at once.
        center.setFile(std::nullopt);
        return;
    }
    m_restoreSheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_restoreSheet, &QDialog::finished, this, [] { BackupCenter::shared().setFile(std::nullopt); });
    m_restoreSheet->open();
}

void BackupPresenter::setDamagedStore(
    const QString& storePath, StoreCopies::Replacing when, std::function<void(const QString&)> restored)
{
    // A path that is not empty is what switches chooseFile() and showRestore() to replacing the
    // damaged file. Any earlier refusal is cleared with it.
    m_damagedStore = storePath;
    m_replacing = when;
    m_damagedRestored = std::move(restored);
    m_refusal.clear();
}

void BackupPresenter::refuseRestore(const QString& why)
{
    // Undoes setDamagedStore(). The reason is shown by chooseFile() when there is no context; with
    // one, the chooser still opens.
    m_damagedStore.clear();
    m_damagedRestored = nullptr;
    m_refusal = why;
}

} // namespace tavolin
