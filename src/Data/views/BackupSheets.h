// The backup screens: the shared center that menus and settings ask, the presenter on the main window,
// the sheet that saves a backup file and the sheet that restores one.
#pragma once

#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Data/ChosenBackup.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QPointer>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;
class QVBoxLayout;
class QWidget;

namespace tavolin {

class AppNavigation;
class PremiumAlertModifier;
class StagedFile;
class TypingGuard;
class StoreContext;
class UserDefaults;

// A file chosen for a restore: a new id for every choice, the file kept open, and its name.
struct BackupFile {
    QUuid id = QUuid::createUuid();
    std::shared_ptr<const ChosenBackup> file; // never null
    QString name;
};

class BackupCenter : public QObject {
    Q_OBJECT
public:
    static BackupCenter& shared();

    bool showingSave() const { return m_showingSave; }
    bool choosingFile() const { return m_choosingFile; }
    const std::optional<BackupFile>& file() const { return m_file; }
    // Setting the value already held tells nobody.
    void setShowingSave(bool showing);
    void setChoosingFile(bool choosing);
    void setFile(std::optional<BackupFile> file);

Q_SIGNALS:
    void showingSaveChanged();
    void choosingFileChanged();
    void fileChanged();

private:
    bool m_showingSave = false;
    bool m_choosingFile = false;
    std::optional<BackupFile> m_file;
};

class BackupSaveSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 560;

    explicit BackupSaveSheet(StoreContext& context, QWidget* parent = nullptr);
    ~BackupSaveSheet() override;

    // What the store holds, one phrase per class (the company profile left out).
    static QString storeSummary(StoreContext& context);
    bool canSave() const;
    // Saves the context, then makes the file on a worker from the store's snapshot (sealed there too
    // when protected), written as it is made into a staged file (see StagedFile), while a bar shows how
    // far it got; then closes and hands it to the export presenter, which writes the file whole or not
    // at all and tells where it went. A failure stays on the red line; a cancel leaves the sheet as it
    // was before the click. Neither leaves a staged file.
    void save();
    // Stops the backup under way; nothing is handed over.
    void cancel();
    // Closing stops it too; before one, it asks first when a password typed would be lost.
    void reject() override;
    bool isWorking() const { return m_working; }

    QCheckBox* protectSwitch() const { return m_protect; }
    QLineEdit* passwordField() const { return m_password; }
    QLineEdit* confirmationField() const { return m_confirmation; }
    QPushButton* saveButton() const { return m_saveButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }
    QProgressBar* progressBar() const { return m_progress; }
    QLabel* errorLabel() const { return m_error; }
    QLabel* summaryLabel() const { return m_summary; }

Q_SIGNALS:
    // The bytes are ready and handed over (tests wait for it).
    void saved();
    void failed(const QString& message);
    void cancelled();

private:
    void refresh();
    using Staged = BackupResult<std::shared_ptr<const StagedFile>>;
    void finish(const Staged& file);

    StoreContext& m_context;
    TypingGuard* m_typing;
    bool m_working = false;
    QCheckBox* m_protect;
    QWidget* m_passwordPart;
    QLineEdit* m_password;
    QLineEdit* m_confirmation;
    QLabel* m_mismatch;
    QLabel* m_error;
    QLabel* m_summary;
    QPushButton* m_saveButton;
    QPushButton* m_cancelButton;
    QProgressBar* m_progress;
    QFutureWatcher<Staged>* m_task = nullptr;
    bool m_cancelRequested = false; // wins over a result not handed over yet
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// What a confirmed restore does with the backup it read: replaces the data of the open store, or puts a
// store made of it in place of a damaged store file. The new store is made on a worker from the file's
// plain bytes; only the steps before and after it run on the interface's thread.
struct BackupRestorer {
    // Before the worker: refuses at once, or saves what must be saved first (may be empty).
    std::function<std::optional<BackupError>()> prepare;
    // On the worker: touches no context.
    std::function<BackupResult<BackupService::IncomingStore>(BackupFormat::PlainSource plain)> make;
    // Back on the interface's thread: puts the new store in place (and removes its file, whatever happens).
    std::function<BackupResult<BackupService::RestoreOutcome>(const BackupService::IncomingStore&)> finish;
};

class RestoreSheet : public QDialog {
    Q_OBJECT
public:
    static constexpr int sheetWidth = 560;
    static constexpr int sheetHeight = 520;

    // Over the open store: its safety copy goes into the copies folder (none under tests).
    RestoreSheet(BackupFile file, StoreContext& context, UserDefaults& defaults, AppNavigation* navigation,
        QWidget* parent = nullptr);
    // `replacing` tells, under the preview, what the restore replaces and where the data of before go;
    // `confirming` is the confirmation's message (by default, that a safety copy is made first).
    RestoreSheet(BackupFile file, BackupRestorer restorer, const QString& replacing,
        QWidget* parent = nullptr, const QString& confirming = {});
    ~RestoreSheet() override;

    // Reads the file in a worker (the key derivation, every record checked and counted, none kept); the
    // preview or the red line follows.
    void load();
    // Asks for the confirmation; confirming runs restore().
    void askToRestore();
    // Makes the new store on a worker while the bar runs, then puts it in place; `restored` or the red
    // line follows (restoreFinished either way).
    void restore();
    // Closing is refused while a restore runs: it is not stopped half-way.
    void reject() override;

    bool isWorking() const { return m_working; }
    const std::optional<BackupDocument>& backup() const { return m_backup; }
    // The outcome of the restore done, for whoever opened the sheet.
    const std::optional<BackupService::RestoreOutcome>& outcome() const { return m_outcome; }
    std::optional<QString> error() const { return m_errorText; }
    // The dialog's own done(int) stays callable beside the message of a finished restore.
    using QDialog::done;
    std::optional<QString> done() const { return m_done; }
    QLineEdit* passwordField() const { return m_password; }
    QPushButton* openButton() const { return m_openButton; }
    QPushButton* replaceButton() const { return m_replaceButton; }
    PremiumAlertModifier* confirmation() const { return m_confirmation; }

Q_SIGNALS:
    void loadFinished();
    void restoreFinished();
    // The store now holds the backup's data: screens must read it again.
    void restored();

private:
    void rebuild();
    void addPasswordBlock(QVBoxLayout* column);
    void addPreviewBlock(QVBoxLayout* column);
    void addResultBlock(QVBoxLayout* column);

    BackupFile m_file;
    BackupRestorer m_restorer;
    QString m_replacing;
    bool m_encrypted = false;
    bool m_working = false;
    std::optional<BackupDocument> m_backup; // the header and counts, no records
    // A sealed file's plain form, opened by the preview and read again by the restore; a plain file is
    // read from the file by each of them, never held.
    QByteArray m_plain;
    QFutureWatcher<BackupResult<BackupService::IncomingStore>>* m_restoring = nullptr;
    std::optional<BackupService::RestoreOutcome> m_outcome;
    std::optional<QString> m_errorText;
    std::optional<QString> m_done;
    QString m_typedPassword;
    QWidget* m_content;
    QVBoxLayout* m_contentLayout;
    QPointer<QWidget> m_block;
    QLineEdit* m_password = nullptr;
    QPushButton* m_openButton = nullptr;
    QPushButton* m_replaceButton = nullptr;
    PremiumAlertModifier* m_confirmation;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// Applied once to the main window: shows the save sheet, the file chooser and the restore sheet as the
// shared center asks.
class BackupPresenter : public QObject {
    Q_OBJECT
public:
    BackupPresenter(QWidget* window, StoreContext* context, UserDefaults& defaults, AppNavigation* navigation,
        std::function<void()> afterRestore);

    // The store file could not be opened (the window says so) and a backup may take its place: a restore
    // makes a store of the backup in place of that file (at the next start when this run still holds
    // it), keeps the file beside it and calls `restored` with its new path (empty until that start). The
    // open store, if any, is no longer restored into.
    void setDamagedStore(const QString& storePath, StoreCopies::Replacing when,
        std::function<void(const QString& keptAs)> restored);
    // The store file could not be opened and no backup should take its place: asked for a restore, the
    // window says why instead of opening the file chooser.
    void refuseRestore(const QString& why);
    // Hands a chosen file, kept open, to the center; a file that cannot be opened, or is no regular file,
    // is refused over the window with its reason.
    void choose(const QString& path);
    BackupSaveSheet* saveSheet() const { return m_saveSheet; }
    RestoreSheet* restoreSheet() const { return m_restoreSheet; }

private:
    void showSave();
    void chooseFile();
    void showRestore();

    QWidget* m_window;
    StoreContext* m_context;
    UserDefaults& m_defaults;
    QPointer<AppNavigation> m_navigation;
    std::function<void()> m_afterRestore;
    QString m_damagedStore;
    StoreCopies::Replacing m_replacing = StoreCopies::Replacing::now;
    std::function<void(const QString&)> m_damagedRestored;
    QString m_refusal;
    bool m_replacedDamaged = false;
    QPointer<BackupSaveSheet> m_saveSheet;
    QPointer<RestoreSheet> m_restoreSheet;
};

} // namespace tavolin
