// The save and restore sheets as a user goes through them: a protected backup saved, then restored
// over other data after its password.
#include "Data/views/BackupSheets.h"

#include "BackupTestData.h"
#include "Data/BackupService.h"
#include "Data/views/CountText.h"
#include "DropTyping.h"
#include "Foundation/EncryptedArchive.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Memo.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/PremiumAlert.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

// The tests' counts come from here: 1 document, 2 clients, 1 memo. The company is not counted in
// the sheets' summary, and the document's client lets a test see that the link survives a restore.
std::unique_ptr<StoreContext> sampleStore()
{
    auto context = tavolin::testing::storeFile();
    context->create<Company>()->setName(QStringLiteral("Atelier Lune"));
    auto* client = context->create<Client>(QStringLiteral("Boulangerie Martin"));
    auto* document = context->create<Document>();
    document->setClient(client);
    context->create<Client>(QStringLiteral("Cabinet Roux"));
    context->create<Memo>(QStringLiteral("Idées"), QStringLiteral("Relancer / appeler"));
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot stand in a function
    // that returns one.
    EXPECT_TRUE(context->save());
    return context;
}

// Keeps the permission bits alone, so a regular file of mode 0100600 gives 0600. A path that
// cannot be read gives -1, which equals no permission.
int mode(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
    return int(status.st_mode & 0777);
}

// The bytes of the backup the sheet handed over, staged on disk.
QByteArray pendingBytes()
{
    // Empty when nothing is pending, when the file is not staged or when it cannot be read. It
    // must be called before the pending request is cleared, as the staged file goes with it.
    const auto& pending = ExportCenter::shared().pending();
    if (!pending || !pending->file.staged) return {};
    QFile file(pending->file.staged->path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The system's temporary folder is one of the test's own while it lives, to see what is left there.
class OwnTemporaryFolder {
public:
    // `file`: the temporary folder is a file of that name in the test's folder.
    explicit OwnTemporaryFolder(const QString& file = {})
        : m_previous(qgetenv("TMPDIR"))
    {
        // The members are already built here: the folder was made under the previous TMPDIR, and
        // that value is saved, before the variable changes.
        QString path = m_folder.path();
        if (!file.isEmpty()) {
            path = m_folder.filePath(file);
            QFile made(path);
            EXPECT_TRUE(made.open(QIODevice::WriteOnly));
        }
        // From here on, whatever asks for the temporary folder gets this one, so an instance has
        // to be made before the sheet whose files it watches.
        qputenv("TMPDIR", QFile::encodeName(path));
    }
    // The variable is put back before the members go, so TMPDIR does not name the folder while it
    // is being removed.
    ~OwnTemporaryFolder() { qputenv("TMPDIR", m_previous); }
    QString path() const { return m_folder.path(); }
    // What is left there, once the sheet's finished workers are deleted.
    QStringList left() const
    {
        // Objects given to deleteLater may still hold a file. Sending their deletion now, without
        // running other events, lets them release it before the folder is listed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Hidden entries count too, so a leftover whose name begins with a dot is seen. The test's
        // own folder is listed even when TMPDIR names a file inside it.
        return QDir(m_folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

QStringList labelTexts(QWidget* widget)
{
    QStringList texts;
    // The search goes through all descendants. Visibility is asked relative to the widget, so a
    // label hidden by the sheet is skipped whether or not the window itself is on screen.
    for (QLabel* label : widget->findChildren<QLabel*>()) {
        if (label->isVisibleTo(widget) && !label->text().isEmpty()) texts.append(label->text());
    }
    return texts;
}

} // namespace

TEST(BackupSheets, SaveAProtectedBackupThenRestoreItOverOtherData)
{
    auto source = sampleStore();
    BackupSaveSheet save(*source);
    save.show();
    EXPECT_EQ(save.summaryLabel()->text(),
        QStringLiteral("1 document (devis, facture ou avoir) · 2 clients · 1 mémo"));
    EXPECT_TRUE(save.canSave());
    save.grab().save(galleryPath(QStringLiteral("backup-save.png")));

    save.protectSwitch()->setChecked(true);
    // Turning the protection on makes room for the password fields, and the sheet's height
    // follows.
    EXPECT_EQ(save.height(), 600);
    // Seven characters, the same in both fields: the button stays off because the password is too
    // short, not because the two differ.
    QTest::keyClicks(save.passwordField(), QStringLiteral("7 chars"));
    QTest::keyClicks(save.confirmationField(), QStringLiteral("7 chars"));
    EXPECT_FALSE(save.saveButton()->isEnabled());
    // Only the first field changes, so the confirmation still holds the short password and the
    // sheet must say that the two differ.
    save.passwordField()->setText(QStringLiteral("secret de l'atelier"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(labelTexts(&save).contains(QStringLiteral("Les deux mots de passe diffèrent.")));
    save.grab().save(galleryPath(QStringLiteral("backup-save-password.png")));
    save.confirmationField()->setText(QStringLiteral("secret de l'atelier"));
    ASSERT_TRUE(save.saveButton()->isEnabled());

    QSignalSpy saved(&save, &BackupSaveSheet::saved);
    save.saveButton()->click();
    EXPECT_EQ(save.saveButton()->text(), QStringLiteral("Préparation…"));
    // The wait runs the event loop, through which the worker's result reaches the sheet. Twenty
    // seconds is a limit, not a delay.
    ASSERT_TRUE(saved.wait(20'000));
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->name.startsWith(QStringLiteral("Tavolin sauvegarde ")));
    EXPECT_TRUE(pending->name.endsWith(QStringLiteral(".tavolinbackup")));
    // The bytes are copied before the request is cleared. The reference above points into the
    // shared center, so it has nothing to read after the next line.
    const QByteArray bytes = pendingBytes();
    ExportCenter::shared().setPending(std::nullopt);
    ASSERT_TRUE(BackupFormat::isEncrypted(bytes));

    // A fresh profile with other data: the restore replaces it.
    auto target = tavolin::testing::storeFile();
    target->create<Client>(QStringLiteral("Ancien client"));
    ASSERT_TRUE(target->save());
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    // An identifier that no document has: the restore must clear the selection, which is checked
    // at the end.
    navigation.setSelectedDocumentID(QUuid::createUuid());
    RestoreSheet restore({QUuid::createUuid(), tavolin::testing::chosenFile(bytes),
                             QStringLiteral("Tavolin sauvegarde.tavolinbackup")},
        *target, defaults, &navigation);
    restore.show();
    // The field is there because the bytes are recognised as encrypted. A plain file gets none, as
    // the next test shows.
    ASSERT_NE(restore.passwordField(), nullptr);
    EXPECT_FALSE(restore.openButton()->isEnabled());
    QSignalSpy loaded(&restore, &RestoreSheet::loadFinished);
    // Return starts an attempt even with the button disabled, and the empty password is answered
    // with a message instead of silence.
    QTest::keyClick(restore.passwordField(), Qt::Key_Return);
    // One spy serves the three attempts: each wait returns at the next emission, so it has to
    // follow its own key or click.
    ASSERT_TRUE(loaded.wait(20'000));
    EXPECT_EQ(restore.error(), QStringLiteral("Cette sauvegarde est protégée par un mot de passe."));
    QTest::keyClicks(restore.passwordField(), QStringLiteral("mauvais mot de passe"));
    restore.openButton()->click();
    ASSERT_TRUE(loaded.wait(20'000));
    EXPECT_EQ(restore.error(), EncryptedArchive::message(EncryptedArchive::ArchiveError::wrongPassword));
    QCoreApplication::processEvents();
    restore.grab().save(galleryPath(QStringLiteral("backup-restore-password.png")));

    // Setting the text replaces the wrong password, where typing would have added to it.
    restore.passwordField()->setText(QStringLiteral("secret de l'atelier"));
    restore.openButton()->click();
    ASSERT_TRUE(loaded.wait(20'000));
    ASSERT_TRUE(restore.backup());
    EXPECT_FALSE(restore.error());
    QCoreApplication::processEvents();
    EXPECT_TRUE(labelTexts(&restore).contains(
        QStringLiteral("1 document (devis, facture ou avoir) · 2 clients · 1 mémo")));
    restore.grab().save(galleryPath(QStringLiteral("backup-restore-preview.png")));

    QSignalSpy restored(&restore, &RestoreSheet::restored);
    // The button only asks for confirmation. The data is replaced by restore(), which the test
    // calls itself after closing the question.
    restore.replaceButton()->click();
    ASSERT_TRUE(restore.confirmation()->isPresented());
    QCoreApplication::processEvents();
    restore.grab().save(galleryPath(QStringLiteral("backup-restore-confirm.png")));
    restore.confirmation()->setPresented(false);
    // Attached before restore() is called, so the end of the restore cannot be missed.
    QSignalSpy finished(&restore, &RestoreSheet::restoreFinished);
    restore.restore();
    ASSERT_TRUE(finished.wait(10'000));
    EXPECT_EQ(restored.size(), 1);
    EXPECT_EQ(restore.done(),
        QStringLiteral("Restauré : 1 document (devis, facture ou avoir) · 2 clients · 1 mémo."));
    EXPECT_FALSE(navigation.selectedDocumentID());
    QCoreApplication::processEvents();
    restore.grab().save(galleryPath(QStringLiteral("backup-restore-done.png")));

    QStringList names;
    for (Client* client : target->fetch<Client>())
        names.append(client->name());
    // The former client is gone: the restore replaces the data and does not merge it.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Boulangerie Martin"), QStringLiteral("Cabinet Roux")}));
    ASSERT_EQ(target->fetch<Document>().size(), 1);
    // The link between document and client was rebuilt in the new store, not just the two rows.
    EXPECT_EQ(target->fetch<Document>()[0]->client()->name(), QStringLiteral("Boulangerie Martin"));
}

TEST(BackupSheets, APlainFileThatIsNoBackupShowsOnlyWhy)
{
    auto context = tavolin::testing::storeFile();
    MemoryDefaults defaults;
    RestoreSheet sheet(
        {QUuid::createUuid(), tavolin::testing::chosenFile("hello"), QStringLiteral("notes.txt")}, *context,
        defaults, nullptr);
    // Without a password to ask for, the file is read with no click, so the spy is attached before
    // the event loop gets to run.
    QSignalSpy loaded(&sheet, &RestoreSheet::loadFinished);
    sheet.show();
    EXPECT_EQ(sheet.passwordField(), nullptr);
    ASSERT_TRUE(loaded.wait(10'000));
    EXPECT_EQ(sheet.error(), QStringLiteral("Ce fichier n'est pas une sauvegarde de Tavolin."));
    // The button exists only once a backup has been read, so a refused file leaves nothing to
    // press.
    EXPECT_EQ(sheet.replaceButton(), nullptr);
    QCoreApplication::processEvents();
    sheet.grab().save(galleryPath(QStringLiteral("backup-restore-not-a-backup.png")));
}

TEST(BackupSheets, TheCenterOpensTheSheetsOnItsMainWindow)
{
    auto context = sampleStore();
    MemoryDefaults defaults;
    QWidget window;
    int afterRestore = 0;
    BackupPresenter presenter(&window, context.get(), defaults, nullptr, [&] { ++afterRestore; });
    // The presenter follows the shared center: raising the flag is enough to open the sheet, and
    // closing the sheet has to lower it again, or it would still count as shown.
    BackupCenter::shared().setShowingSave(true);
    ASSERT_NE(presenter.saveSheet(), nullptr);
    presenter.saveSheet()->reject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(BackupCenter::shared().showingSave());

    const auto plain = BackupService::encodeStore(*context, {});
    ASSERT_TRUE(plain);
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("copie.tavolinbackup")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(*plain);
    // Closed before the presenter reads it, so that the bytes are on disk and not in the file's
    // buffer.
    file.close();
    // A path that cannot be opened gives no sheet at all.
    presenter.choose(folder.filePath(QStringLiteral("absent")));
    EXPECT_EQ(presenter.restoreSheet(), nullptr);
    presenter.choose(file.fileName());
    ASSERT_NE(presenter.restoreSheet(), nullptr);
    QSignalSpy loaded(presenter.restoreSheet(), &RestoreSheet::loadFinished);
    ASSERT_TRUE(loaded.wait(10'000));
    QSignalSpy finished(presenter.restoreSheet(), &RestoreSheet::restoreFinished);
    presenter.restoreSheet()->restore();
    ASSERT_TRUE(finished.wait(10'000));
    // Called once, and while the sheet is still open: it is the end of the restore that triggers
    // it, not the closing.
    EXPECT_EQ(afterRestore, 1);
    // Closing the sheet must also clear the file in the center, which is shared with the tests
    // that follow.
    presenter.restoreSheet()->reject();
    QCoreApplication::processEvents();
    EXPECT_FALSE(BackupCenter::shared().file());
}

TEST(BackupSheets, AFailedSafetyCopyIsToldAsItIs)
{
    auto context = sampleStore();
    const auto plain = BackupService::encodeStore(*context, {});
    ASSERT_TRUE(plain);
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("data.store"));
    auto target = std::move(*StoreContext::open(store));
    target->create<Client>(QStringLiteral("Ancien client"));
    ASSERT_TRUE(target->save());
    // The copies folder cannot be made: a file holds its name.
    QFile blocker(folder.filePath(QStringLiteral("Sauvegardes")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    MemoryDefaults defaults;
    RestoreSheet sheet(
        {QUuid::createUuid(), tavolin::testing::chosenFile(*plain), QStringLiteral("copie.tavolinbackup")},
        BackupRestorer{[&] { return BackupService::prepareRestore(*target); },
            [&](BackupFormat::PlainSource plain) {
                return BackupService::makeIncoming(plain, store, {blocker.fileName()});
            },
            [&](const BackupService::IncomingStore& incoming) {
                return BackupService::putInPlace(incoming, *target, defaults, {});
            }},
        QStringLiteral("Remplace les données."));
    QSignalSpy loaded(&sheet, &RestoreSheet::loadFinished);
    // The sheet is not shown: its reading starts without that, and restore() needs the backup it
    // brings.
    ASSERT_TRUE(loaded.wait(10'000));
    QSignalSpy finished(&sheet, &RestoreSheet::restoreFinished);
    sheet.restore();
    ASSERT_TRUE(finished.wait(10'000));
    ASSERT_TRUE(sheet.error());
    // The message must name the safety copy as what failed, and must not send the user to a folder
    // where no copy was made.
    EXPECT_TRUE(sheet.error()->startsWith(
        QStringLiteral("La copie de sécurité de vos données n'a pas pu être faite")))
        << sheet.error()->toStdString();
    EXPECT_FALSE(sheet.error()->contains(QStringLiteral("dans le dossier Sauvegardes")))
        << sheet.error()->toStdString();
    EXPECT_FALSE(sheet.done());
    // One client is the former one. The backup holds two, so a restore that had gone through would
    // give 2.
    EXPECT_EQ(target->fetch<Client>().size(), 1);
}

TEST(BackupSheets, TheBackupOfAStoreFileRunsBesideTheWindowAndCanBeCancelled)
{
    QTemporaryDir folder;
    // A store on disk and not in memory, since it is the backup of a store file that runs on a
    // worker.
    auto context = std::move(*StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store"))));
    context->create<Client>(QStringLiteral("Boulangerie Martin"));
    context->create<Memo>(QStringLiteral("Idées"), QStringLiteral("Relancer / appeler"));
    // The center is shared by the tests, and a request left by an earlier one would spoil the
    // checks on what is pending.
    ExportCenter::shared().setPending(std::nullopt);
    // Declared before the sheet, so it is destroyed after it and TMPDIR still names this folder
    // while the sheet lives.
    const OwnTemporaryFolder temporary;
    BackupSaveSheet save(*context);
    save.show();
    EXPECT_FALSE(save.progressBar()->isVisibleTo(&save));
    EXPECT_FALSE(save.cancelButton()->isVisibleTo(&save));

    // A cancel before the worker's result is handed over leaves nothing to write. The workers are held
    // meanwhile: on a busy machine the backup could otherwise be over before the click.
    QSignalSpy cancelled(&save, &BackupSaveSheet::cancelled);
    {
        // The hold ends with this block, after the click on cancel. The wait for the signal stands
        // outside it, with the workers free to run again.
        tavolin::testing::HeldWorkers held;
        save.saveButton()->click();
        EXPECT_TRUE(save.isWorking());
        EXPECT_TRUE(save.progressBar()->isVisibleTo(&save));
        EXPECT_FALSE(save.saveButton()->isVisibleTo(&save));
        QCoreApplication::processEvents();
        save.grab().save(galleryPath(QStringLiteral("backup-save-progress.png")));
        save.cancelButton()->click();
    }
    ASSERT_TRUE(cancelled.wait(20'000));
    EXPECT_FALSE(save.isWorking());
    EXPECT_FALSE(ExportCenter::shared().pending());
    EXPECT_TRUE(temporary.left().isEmpty())
        << "a cancelled backup left " << temporary.left().join(u' ').toStdString();
    // After a cancel the sheet is back as it was, ready for another try, and shows no error:
    // cancelling is not a failure.
    EXPECT_TRUE(save.saveButton()->isVisibleTo(&save));
    EXPECT_TRUE(save.saveButton()->isEnabled());
    EXPECT_TRUE(save.errorLabel()->text().isEmpty());

    // The unsaved client is saved before the snapshot: it is in the file.
    context->create<Client>(QStringLiteral("Cabinet Roux"));
    QSignalSpy saved(&save, &BackupSaveSheet::saved);
    save.saveButton()->click();
    ASSERT_TRUE(saved.wait(20'000));
    // The bar has reached its end when the backup is handed over, whatever steps were reported on
    // the way.
    EXPECT_EQ(save.progressBar()->value(), save.progressBar()->maximum());
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    // Written on disk as it was made, in a working folder of the program's own, for the user alone.
    ASSERT_TRUE(pending->file.staged);
    const QFileInfo staged(pending->file.staged->path());
    // Two levels are checked: the file lies directly in its working folder, and that folder
    // directly in the temporary one. The canonical path is used because the temporary folder may
    // be reached through a symbolic link.
    EXPECT_EQ(staged.absoluteDir().absolutePath(), QDir(pending->file.staged->folder()).absolutePath());
    EXPECT_EQ(QFileInfo(staged.absolutePath()).absolutePath(), QDir(temporary.path()).canonicalPath());
    EXPECT_EQ(mode(staged.filePath()), 0600);
    EXPECT_TRUE(pending->file.contents.isEmpty()) << "the bytes are held as well";
    // The staged file is decoded while the request still holds it. Clearing the request on the
    // next line lets it go.
    const auto document = BackupFormat::decode(pendingBytes());
    ExportCenter::shared().setPending(std::nullopt);
    ASSERT_TRUE(document);
    // Two clients: the one saved at the start and the one that was still unsaved at the click.
    EXPECT_EQ(CountText::joined(*document), QStringLiteral("2 clients · 1 mémo"));
    // The worker that wrote it may still hold its result a moment after handing it over: once it has
    // ended, nothing holds the file.
    EXPECT_TRUE(tavolin::testing::workersSettle());
    EXPECT_TRUE(temporary.left().isEmpty()) << "the staged file stayed after its request";
}

// The worker has handed its file over when the cancel comes (a busy machine kept the window's thread
// from taking it): the file, unencrypted, is gone when the sheet says the backup is cancelled, not once
// the last copy of the worker's result goes, which may be the worker's own, much later.
TEST(BackupSheets, ACancelAfterTheWorkerHandedItsFileOverRemovesTheFileAtOnce)
{
    QTemporaryDir folder;
    auto context = std::move(*StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store"))));
    context->create<Client>(QStringLiteral("Boulangerie Martin"));
    ExportCenter::shared().setPending(std::nullopt);
    const OwnTemporaryFolder temporary;
    BackupSaveSheet save(*context);
    save.show();
    // A value that is not empty to begin with: if the signal did not come, the check for an empty
    // list would fail instead of passing by accident.
    QStringList leftWhenCancelled{QStringLiteral("(no cancel)")};
    // The lambda runs inside the emission, so it sees the folder at that very moment. It lists the
    // folder itself because left() would first carry out pending deletions and could hide a file
    // removed too late.
    QObject::connect(&save, &BackupSaveSheet::cancelled, [&] {
        leftWhenCancelled = QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    });
    QSignalSpy cancelled(&save, &BackupSaveSheet::cancelled);
    save.saveButton()->click();
    // The worker ends, its result waiting for the window's thread, which the cancel reaches first.
    ASSERT_TRUE(waitForWorkersToEnd(20'000));
    // Makes sure the case is the intended one: without a finished file waiting here, the checks
    // below would pass and prove nothing.
    ASSERT_FALSE(QDir(temporary.path()).isEmpty()) << "the worker left no file to hand over";
    save.cancelButton()->click();
    ASSERT_TRUE(cancelled.wait(20'000));
    EXPECT_TRUE(leftWhenCancelled.isEmpty())
        << "cancelled with " << leftWhenCancelled.join(u' ').toStdString();
    EXPECT_TRUE(temporary.left().isEmpty());
    EXPECT_FALSE(ExportCenter::shared().pending());
    EXPECT_FALSE(save.isWorking());
}

// A temporary folder the backup cannot be written into (a full disk fails the same way, see
// BackupSnapshotTest): the sheet tells it and leaves nothing there, nor anything to save.
TEST(BackupSheets, ABackupThatCannotBeWrittenToDiskFailsWithItsMessageAndLeavesNothing)
{
    QTemporaryDir folder;
    auto context = std::move(*StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store"))));
    context->create<Client>(QStringLiteral("Boulangerie Martin"));
    ExportCenter::shared().setPending(std::nullopt);
    // A temporary folder that is a file: nothing can be made in it, even by root.
    const OwnTemporaryFolder temporary(QStringLiteral("pas-un-dossier"));
    BackupSaveSheet save(*context);
    save.show();
    QSignalSpy failed(&save, &BackupSaveSheet::failed);
    save.saveButton()->click();
    ASSERT_TRUE(failed.wait(20'000));
    // The expected words come from the writer itself, so the test follows the message if it is
    // reworded. The signal and the label must both carry it.
    const QString expected = BackupFormat::Writer::writeFailure().message();
    EXPECT_EQ(failed.first().first().toString(), expected);
    EXPECT_EQ(save.errorLabel()->text(), expected);
    EXPECT_TRUE(save.errorLabel()->isVisibleTo(&save));
    EXPECT_FALSE(save.isWorking());
    EXPECT_FALSE(ExportCenter::shared().pending());
    // The blocking file is alone in the folder: the failed backup added nothing beside it.
    EXPECT_EQ(temporary.left(), QStringList{QStringLiteral("pas-un-dossier")});
    // The picture once the sheet has laid out the line that appeared, as it is painted.
    QCoreApplication::processEvents();
    save.grab().save(galleryPath(QStringLiteral("backup-save-unwritable.png")));
}

TEST(BackupSheets, APasswordTypedForAProtectedBackupAsksBeforeEscapeDropsIt)
{
    using namespace tavolin::testing;
    auto context = StoreContext::inMemory();
    MemoryDefaults defaults;
    // The magic bytes are enough for the sheet to ask for a password. The 64 bytes after them are
    // filler, as no attempt to open the archive is made here.
    const QByteArray sealed = EncryptedArchive::magic() + QByteArray(64, 'x');
    // Both sides of the rule: with an empty field Escape closes the sheet at once, and with
    // something typed it has to ask first.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "nothing typed");
        RestoreSheet sheet({QUuid::createUuid(), tavolin::testing::chosenFile(sealed),
                               QStringLiteral("Tavolin sauvegarde.tavolinbackup")},
            *context, defaults, nullptr);
        // The sheet has to be the active window, or its field would not take the focus that the
        // key presses depend on.
        ASSERT_TRUE(showActive(sheet));
        ASSERT_NE(sheet.passwordField(), nullptr);
        sheet.passwordField()->setFocus();
        if (!typed) {
            pressKey(Qt::Key_Escape);
            EXPECT_FALSE(asking(sheet));
            EXPECT_FALSE(sheet.isVisible());
            continue;
        }
        QTest::keyClicks(sheet.passwordField(), QStringLiteral("secret"));
        expectAskedBeforeDropping(sheet);
    }
}
