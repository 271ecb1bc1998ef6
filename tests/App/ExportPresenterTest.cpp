// The export center and its save dialog: requests, content types, outcomes and atomic writes.
#include "Shell/ExportPresenter.h"

#include "Foundation/AppLanguage.h"
#include "Shell/ExportCenter.h"
#include "TestSupport.h"
#include "UI/PremiumAlert.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavolin;

namespace {

// A file that cannot be opened reads as empty, the same as one with nothing in it, so the tests
// compare with contents that are not empty.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keeps only the nine permission bits: a regular file with st_mode 0100600 gives 0600. A failed
// stat gives -1, which no real mode can equal.
int mode(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
    return int(status.st_mode & 0777);
}

// A file holding "ancien" in a folder "locked" that cannot be written into, until unlock().
QString lockedFile(const QTemporaryDir& folder, const QString& name)
{
    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    const QString path = folder.filePath(QStringLiteral("locked/") + name);
    QFile old(path);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("ancien");
    old.close();
    // The rights are taken from the folder, and only once the file is written. Mode 0500 still
    // lets the owner list and enter it, but not add, rename or remove an entry, which is what
    // replacing a file through a temporary one needs.
    QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    return path;
}

// Has to run before the fixture goes, or QTemporaryDir could not remove the file inside the locked
// folder.
void unlock(const QString& path)
{
    QFile::setPermissions(QFileInfo(path).absolutePath(),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

struct Export : ::testing::Test {
    void SetUp() override
    {
        // The center is shared by the whole program, so a request left by an earlier test would
        // still be waiting when the next presenter is made.
        ExportCenter::shared().setPending(std::nullopt);
        ASSERT_TRUE(folder.isValid());
    }
    // The presenters are local to the tests and so are destroyed before this folder and the window
    // they are given.
    QTemporaryDir folder;
    QWidget window;
    // The same object that the static export functions fill, so a test can call those and look at
    // the result here.
    ExportCenter& center = ExportCenter::shared();
};

} // namespace

TEST_F(Export, ExtensionsGiveTheirContentTypes)
{
    const std::pair<const char*, const char*> table[] = {
        {"csv", "text/csv"},
        {"pdf", "application/pdf"},
        {"zip", "application/zip"},
        {"txt", "text/plain"},
        {"tavolinbackup", "application/octet-stream"},
    };
    for (const auto& [extension, type] : table)
        EXPECT_EQ(ExportCenter::contentType(QString::fromLatin1(extension)), QString::fromLatin1(type))
            << extension;
}

TEST_F(Export, ALaterRequestReplacesTheWaitingOne)
{
    // No presenter exists in this test, so no dialog opens and the request simply waits in the
    // center.
    ExportCenter::exportData("a", QStringLiteral("Registre 2025.csv"), QStringLiteral("csv"));
    // Copied, because the second request takes the place of the one this id belongs to.
    const QUuid first = center.pending()->id;
    ExportCenter::exportData("b", QStringLiteral("Facture.pdf"), QStringLiteral("pdf"));
    ASSERT_TRUE(center.pending());
    EXPECT_NE(center.pending()->id, first);
    EXPECT_EQ(center.pending()->name, QStringLiteral("Facture.pdf"));
    EXPECT_EQ(center.pending()->type, QStringLiteral("application/pdf"));
    EXPECT_EQ(center.pending()->file.contents, QByteArray("b"));
}

TEST_F(Export, SavingWritesTheBytesAndRecordsTheOutcome)
{
    AppLanguage::Override french(AppLanguage::french);
    // Made before the request, so it is the request that opens the dialog. No events are processed
    // in between: the dialog must exist as soon as exportData returns.
    ExportPresenter presenter(&window, center);
    center.setLastMessage(QStringLiteral("avant"));
    ExportCenter::exportData("contenu", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    ASSERT_NE(presenter.dialog(), nullptr);
    presenter.dialog()->reject();
    EXPECT_FALSE(center.pending()) << "cancelling clears the request";
    EXPECT_EQ(center.lastMessage(), QStringLiteral("avant")) << "and leaves the last outcome";

    ExportCenter::exportData("contenu", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    const QString chosen = folder.filePath(QStringLiteral("Livre des recettes.csv"));
    // Starts counting after the cancelled request, so the single change expected below is that of
    // the successful save.
    QSignalSpy messages(&center, &ExportCenter::lastMessageChanged);
    presenter.dialog()->selectFile(chosen);
    // Called by name because accept() is protected in QFileDialog. This goes through the dialog as
    // its button would, while presenter.save() further down skips it.
    QMetaObject::invokeMethod(presenter.dialog(), "accept");
    EXPECT_EQ(readAll(chosen), QByteArray("contenu"));
    EXPECT_EQ(center.lastMessage(), QStringLiteral("Enregistré : Livre des recettes.csv"));
    EXPECT_FALSE(center.pending());
    EXPECT_EQ(messages.count(), 1);

    ExportCenter::exportData("nouveau", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    presenter.save(chosen);
    EXPECT_EQ(readAll(chosen), QByteArray("nouveau"));
    EXPECT_EQ(messages.count(), 1) << "the same text again is no change";
}

TEST_F(Export, AFailedWriteIsReportedAndLeavesTheOldFile)
{
    AppLanguage::Override french(AppLanguage::french);
    ExportPresenter presenter(&window, center);
    ExportCenter::exportData("x", QStringLiteral("FEC.txt"), QStringLiteral("txt"));
    // Neither "missing" nor "sub" exists, and saving does not create them. Contents held in memory
    // are given up with the failed request, unlike the staged file of the next test, which stays
    // for another try.
    presenter.save(folder.filePath(QStringLiteral("missing/sub/FEC.txt")));
    ASSERT_TRUE(center.lastMessage());
    EXPECT_TRUE(center.lastMessage()->startsWith(QStringLiteral("Échec de l'enregistrement : ")));
    EXPECT_FALSE(center.pending());

    const QString kept = lockedFile(folder, QStringLiteral("old.txt"));
    ExportCenter::exportData("nouveau", QStringLiteral("old.txt"), QStringLiteral("txt"));
    presenter.save(kept);
    unlock(kept);
    // Permission bits do not stop root, for whom the write succeeds and there is no failure to
    // check. For anyone else the old bytes must still be there and the message must report the
    // failure.
    if (readAll(kept) != QByteArray("nouveau")) { // root may write anyway
        EXPECT_EQ(readAll(kept), QByteArray("ancien"));
        EXPECT_TRUE(center.lastMessage()->startsWith(QStringLiteral("Échec")));
    }
}

// A backup staged on disk: copied in pieces where the user chooses, all or nothing and for the user alone;
// a failed write leaves the destination as it was and the file waiting for another place; the file goes
// with its request, whether saved, replaced, cleared or dropped.
TEST_F(Export, AStagedFileIsSavedWholeOrKeptForAnotherPlaceAndGoesWithItsRequest)
{
    AppLanguage::Override french(AppLanguage::french);
    ExportPresenter presenter(&window, center);
    const QString temporary = folder.filePath(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(temporary));
    // Hidden entries are listed too, so an empty result means that the staged file and the folder
    // made for it are both gone.
    const auto left = [&temporary] {
        return QDir(temporary).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    // More than one piece, and a last piece cut short.
    QByteArray bytes;
    // The numbers vary (0, 7919, 15838, and 2944 at index 13, where 102947 passes 100003), so a
    // piece repeated, lost or out of order changes the bytes. The qint64 is needed: the product
    // would overflow a 32-bit int after index 271181, which the loop passes before reaching
    // 2101473 bytes.
    for (int index = 0; bytes.size() < 2 * 1024 * 1024 + 4321; ++index)
        bytes.append(QByteArray::number(qint64(index) * 7919 % 100003)).append(',');
    // Returns only the path. The local pointer ends with the call, so from then on the file lives
    // as long as its request. The QFile closes at the same moment, which puts the last buffered
    // bytes on disk before any save.
    const auto stage = [&] {
        std::shared_ptr<StagedFile> staged = StagedFile::make(QStringLiteral("sauvegarde"), temporary);
        EXPECT_TRUE(staged);
        // ASSERT cannot be used in a lambda that returns a value, so a failure gives an empty path
        // and the caller stops on that.
        if (!staged) return QString();
        QFile file(staged->path());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
        ExportCenter::exportStaged(
            staged, QStringLiteral("Tavolin sauvegarde"), QStringLiteral("tavolinbackup"), true);
        return staged->path();
    };

    const QString staged = stage();
    ASSERT_FALSE(staged.isEmpty());
    // Only the owner may read the staged file or enter its folder, even before a destination has
    // been chosen.
    EXPECT_EQ(mode(staged), 0600);
    EXPECT_EQ(mode(QFileInfo(staged).absolutePath()), 0700);
    EXPECT_TRUE(QFileInfo(staged).absolutePath().startsWith(
        temporary + QStringLiteral("/tavolin-export-%1-").arg(QCoreApplication::applicationPid())));

    // Destinations that cannot be written (even by root): what is there stays, nothing is left beside it,
    // and the file waits for another place.
    const QString taken = folder.filePath(QStringLiteral("taken/Tavolin sauvegarde.tavolinbackup"));
    // The path of the destination is itself a folder with a file in it, so no file can be renamed
    // over it, whatever the rights of the user.
    ASSERT_TRUE(QDir().mkpath(taken));
    QFile inside(taken + QStringLiteral("/dedans.txt"));
    ASSERT_TRUE(inside.open(QIODevice::WriteOnly) && inside.write("ancien") == 6);
    inside.close();
    const QString missing = folder.filePath(QStringLiteral("missing/sub/Tavolin sauvegarde.tavolinbackup"));
    for (const QString& destination : {taken, missing}) {
        SCOPED_TRACE(destination.toStdString());
        // A new spy for each destination, so the count of one covers this save alone. The second
        // argument of the signal is true for both of these failures.
        QSignalSpy finished(&presenter, &ExportPresenter::saveFinished);
        presenter.save(destination);
        ASSERT_EQ(finished.count(), 1);
        EXPECT_TRUE(finished.first().at(1).toBool());
        EXPECT_TRUE(center.lastMessage()->startsWith(QStringLiteral("Échec de l'enregistrement : ")));
        ASSERT_TRUE(center.pending()) << "the file is kept for another place";
        // Compared inside EXPECT_TRUE so that a mismatch does not print two megabytes. The second
        // destination and the final save both need the file to come through each failure whole.
        EXPECT_TRUE(readAll(staged) == bytes);
        ASSERT_NE(presenter.dialog(), nullptr);
        EXPECT_TRUE(presenter.dialog()->isVisible()) << "the dialog opens again";
    }
    EXPECT_EQ(readAll(taken + QStringLiteral("/dedans.txt")), QByteArray("ancien"));
    // Looks in the parent folder, hidden names included, where a temporary file of the failed
    // write would have been left.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("taken")))
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QFileInfo(taken).fileName()})
        << "a half-written file was left beside it";
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));

    // Saved elsewhere: the same bytes, for the user alone; the staged file is gone.
    const QString chosen = folder.filePath(QStringLiteral("Tavolin sauvegarde.tavolinbackup"));
    presenter.save(chosen);
    EXPECT_TRUE(readAll(chosen) == bytes);
    // The copy has the same narrow rights as the staged file, not those a new file would get by
    // default.
    EXPECT_EQ(mode(chosen), 0600);
    EXPECT_FALSE(center.pending());
    EXPECT_TRUE(left().isEmpty()) << left().join(u' ').toStdString();

    // Replaced by another request, cleared, or dropped at the dialog: gone each time.
    ASSERT_FALSE(stage().isEmpty());
    // Each of the three endings starts from a newly staged file, and the path is checked first: an
    // empty folder would prove nothing if staging had failed.
    ExportCenter::exportData("autre", QStringLiteral("Livre.csv"), QStringLiteral("csv"));
    EXPECT_TRUE(left().isEmpty()) << "replaced";
    ASSERT_FALSE(stage().isEmpty());
    center.setPending(std::nullopt);
    EXPECT_TRUE(left().isEmpty()) << "cleared";
    ASSERT_FALSE(stage().isEmpty());
    ASSERT_NE(presenter.dialog(), nullptr);
    presenter.dialog()->reject();
    EXPECT_TRUE(left().isEmpty()) << "dropped";
}

TEST_F(Export, AFolderIsReadAtOnceAndSavedUnderItsName)
{
    const QString source = folder.filePath(QStringLiteral("Export lisible"));
    QDir().mkpath(source + QStringLiteral("/Factures"));
    QFile file(source + QStringLiteral("/Factures/F-2025-0001.pdf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF");
    file.close();

    ASSERT_TRUE(ExportCenter::exportFolder(source));
    ASSERT_TRUE(center.pending());
    EXPECT_EQ(center.pending()->name, QStringLiteral("Export lisible"));
    EXPECT_EQ(center.pending()->type, QStringLiteral("inode/directory"));
    // The source is removed before anything is saved, so the copy below can only come from what
    // exportFolder read into the request.
    QDir(source).removeRecursively();

    // Made after the request this time: a presenter has to take up one that is already waiting.
    ExportPresenter presenter(&window, center);
    const QString destination = folder.filePath(QStringLiteral("Copie"));
    presenter.save(destination);
    EXPECT_EQ(readAll(destination + QStringLiteral("/Factures/F-2025-0001.pdf")), QByteArray("%PDF"));

    // The folder does not exist, so the call returns an error and leaves no request behind.
    const auto missing = ExportCenter::exportFolder(folder.filePath(QStringLiteral("absent")));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), ExportError::folderUnreadable);
    EXPECT_FALSE(center.pending());
}

TEST_F(Export, EveryFileIsOfferedAndSavedWithItsExtension)
{
    // The extension is added unless the name already ends with it, in capitals or not:
    // "Facture.PDF" stays as it is. Another ending is not replaced, so "rapport.pdf" saved as csv
    // becomes "rapport.pdf.csv", and the "2026" after the last dot of a date is not taken for an
    // extension. An empty extension changes nothing.
    const struct {
        const char* name;
        const char* extension;
        const char* expected;
    } names[] = {
        {"732829320FEC20261231", "txt", "732829320FEC20261231.txt"},
        {"732829320FEC20261231.txt", "txt", "732829320FEC20261231.txt"},
        {"Tavolin – exercice 2026 – pour l'expert-comptable", "zip",
            "Tavolin – exercice 2026 – pour l'expert-comptable.zip"},
        {"Relevé 01.12.2026", "csv", "Relevé 01.12.2026.csv"},
        {"Facture.PDF", "pdf", "Facture.PDF"},
        {"rapport.pdf", "csv", "rapport.pdf.csv"},
        {"Export lisible", "", "Export lisible"},
    };
    // The names are read as UTF-8 because some hold accents and dashes that Latin-1 would garble;
    // the extensions are plain ASCII.
    for (const auto& test : names)
        EXPECT_EQ(ExportCenter::nameWithExtension(
                      QString::fromUtf8(test.name), QString::fromLatin1(test.extension)),
            QString::fromUtf8(test.expected));

    ExportPresenter presenter(&window, center);
    ExportCenter::exportData("fec", QStringLiteral("732829320FEC20261231"), QStringLiteral("txt"));
    ASSERT_TRUE(center.pending());
    EXPECT_EQ(center.pending()->name, QStringLiteral("732829320FEC20261231.txt"));
    EXPECT_EQ(presenter.dialog()->defaultSuffix(), QStringLiteral("txt"));

    // The program's own dialog adds it to a name typed without it.
    presenter.dialog()->selectFile(folder.filePath(QStringLiteral("mon fec")));
    // QFileDialog appends its default suffix to a name without one as it accepts, so "mon fec" is
    // written as "mon fec.txt".
    QMetaObject::invokeMethod(presenter.dialog(), "accept");
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("mon fec.txt"))), QByteArray("fec"));

    // A desktop's dialog may hand the name back bare.
    ExportCenter::exportData("zip", QStringLiteral("Pour l'expert-comptable"), QStringLiteral("zip"));
    // choose() takes the path as a dialog returns it and completes the name before writing. The
    // file must exist as "dossier.zip" and not under the bare name as well.
    presenter.choose(folder.filePath(QStringLiteral("dossier")));
    EXPECT_EQ(readAll(folder.filePath(QStringLiteral("dossier.zip"))), QByteArray("zip"));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("dossier"))));
}

TEST_F(Export, AnotherFileUnderTheCompletedNameIsReplacedOnlyWhenTheUserSaysSo)
{
    AppLanguage::Override french(AppLanguage::french);
    const QString existing = folder.filePath(QStringLiteral("registre.csv"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("ancien");
    file.close();
    ExportPresenter presenter(&window, center);
    // The refusal comes first because it leaves "ancien" in place for the second round. The other
    // way round, the file would already hold "nouveau" at the check before the answer.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replaced" : "kept");
        ExportCenter::exportData("nouveau", QStringLiteral("Registre"), QStringLiteral("csv"));
        // No file is called "registre", so a dialog that checks the bare name has nothing to ask
        // about. The clash appears only once the name is completed to "registre.csv", and the
        // presenter has to ask then.
        presenter.choose(folder.filePath(QStringLiteral("registre")));
        EXPECT_EQ(readAll(existing), QByteArray("ancien")) << "nothing written before the answer";
        // The question is a child of the window given to the presenter and is there as soon as
        // choose() returns, without waiting for the user.
        auto* card = window.findChild<PremiumAlertCard*>();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->request().title, QStringLiteral("Remplacer « registre.csv » ?"));
        (replace ? static_cast<QAbstractButton*>(card->confirmButton()) : card->cancelButton())->click();
        // Lets whatever the click has posted run before the file, the request and the card are
        // checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(readAll(existing), replace ? QByteArray("nouveau") : QByteArray("ancien"));
        // Holds for both answers: declining ends the request as well and does not leave it waiting
        // for another name.
        EXPECT_FALSE(center.pending());
        EXPECT_FALSE(window.findChild<PremiumAlertCard*>()) << "the question went with the answer";
    }
}
