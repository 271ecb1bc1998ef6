// What a killed export leaves (working folders, folders half-written beside the destination) goes at the
// next start, and the user's data leave the program readable by the user alone.
#include "Data/Export/UnfinishedExports.h"

#include "Data/Export/ExportService.h"
#include "Shell/ExportCenter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavolin;

namespace {

void makeFolderWithData(const QString& path)
{
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/Tavolin 2026-12-15/Documents")));
    QFile data(path + QStringLiteral("/Tavolin 2026-12-15/donnees.json"));
    ASSERT_TRUE(data.open(QIODevice::WriteOnly));
    data.write("{}");
}

int mode(const QString& path)
{
    struct stat status { };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) return -1;
    return int(status.st_mode & 0777);
}

} // namespace

TEST(UnfinishedExports, TheWorkingFoldersOfGoneProgramsAndOlderVersionsGo)
{
    QTemporaryDir temporary;
    const QDir folder(temporary.path());
    const QString uuid = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
    struct Case {
        QString name;
        bool removed;
    };
    const QList<Case> cases = {
        {QStringLiteral("tavolin-export-999999999-") + uuid, true}, // its program is gone
        {QStringLiteral("tavolin-export-%1-").arg(QCoreApplication::applicationPid()) + uuid,
            false}, // running
        {QStringLiteral("export-") + uuid, true}, // an older version's
        {QStringLiteral("export-") + uuid.toLower(), false}, // not a name this program gives
        {QStringLiteral("export-notes"), false},
        {QStringLiteral("tavolin-export-12-") + uuid + QStringLiteral("-copy"), false},
    };
    for (const Case& test : cases)
        makeFolderWithData(folder.filePath(test.name));
    // A link under a name of ours is never followed.
    QTemporaryDir elsewhere;
    makeFolderWithData(elsewhere.filePath(QStringLiteral("kept")));
    const QString link = folder.filePath(QStringLiteral("export-1B4E28BA-2FA1-11D2-883F-0016D3CCA427"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath(QStringLiteral("kept")), link));

    UnfinishedExports::removeLeftovers({}, folder.path());
    for (const Case& test : cases)
        EXPECT_EQ(QFileInfo::exists(folder.filePath(test.name)), !test.removed) << test.name.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(
        QFileInfo::exists(elsewhere.filePath(QStringLiteral("kept/Tavolin 2026-12-15/donnees.json"))));

    // The export's own working folder carries the name that tells its program.
    const auto working = ExportService::makeTemporaryFolder();
    ASSERT_TRUE(working);
    EXPECT_TRUE(QFileInfo(*working).fileName().startsWith(
        QStringLiteral("tavolin-export-%1-").arg(QCoreApplication::applicationPid())));
    EXPECT_EQ(mode(*working), 0700);
    UnfinishedExports::removeLeftovers({}, QFileInfo(*working).absolutePath());
    EXPECT_TRUE(QFileInfo::exists(*working)) << "an export of a running program stays";
    ExportService::removeTemporaryFolder(*working);
}

TEST(UnfinishedExports, NotedFoldersBesideTheDestinationGoAndAMovedFolderComesBack)
{
    QTemporaryDir notes;
    QTemporaryDir chosen;
    const QDir destination(chosen.path());
    struct Case {
        const char* name;
        bool targetThere; // what the user had at the destination is still in its place
        bool previousThere; // it was moved aside for the replacement
    };
    const Case cases[] = {
        {"killed while writing", false, false},
        {"killed while replacing, before the new one was in place", false, true},
        {"killed after the new one was in place", true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const QString target = destination.filePath(QStringLiteral("Tavolin 2026-12-15"));
        const QString staging
            = destination.filePath(QStringLiteral(".Tavolin 2026-12-15.partial-1765790000000"));
        ASSERT_FALSE(UnfinishedExports::note(notes.path(), staging, target).isEmpty());
        makeFolderWithData(staging);
        if (test.targetThere) makeFolderWithData(target);
        if (test.previousThere) makeFolderWithData(staging + QStringLiteral("-previous"));

        UnfinishedExports::removeLeftovers(notes.path(), {});
        EXPECT_FALSE(QFileInfo::exists(staging));
        EXPECT_FALSE(QFileInfo::exists(staging + QStringLiteral("-previous")));
        EXPECT_EQ(QFileInfo::exists(target), test.targetThere || test.previousThere);
        EXPECT_TRUE(QDir(notes.path()).isEmpty());
        QDir(target).removeRecursively();
    }

    // A note that names no folder of this program's beside its target removes nothing.
    makeFolderWithData(destination.filePath(QStringLiteral("Documents")));
    UnfinishedExports::note(notes.path(), destination.filePath(QStringLiteral("Documents")),
        destination.filePath(QStringLiteral("Tavolin")));
    UnfinishedExports::removeLeftovers(notes.path(), {});
    EXPECT_TRUE(
        QFileInfo::exists(destination.filePath(QStringLiteral("Documents/Tavolin 2026-12-15/donnees.json"))));
    EXPECT_TRUE(QDir(notes.path()).isEmpty());
}

TEST(UnfinishedExports, TheUsersDataAreWrittenForTheUserAloneAndTheNoteGoesWithTheCopy)
{
    QTemporaryDir source;
    makeFolderWithData(source.path());
    auto folder = ExportedFile::readFolder(source.filePath(QStringLiteral("Tavolin 2026-12-15")));
    ASSERT_TRUE(folder);
    folder->ownerOnly = true;
    QTemporaryDir notes;
    QTemporaryDir chosen;
    const QString target = QDir(chosen.path()).filePath(QStringLiteral("Tavolin 2026-12-15"));
    for (int round = 0; round < 2; ++round) { // the second replaces the first
        ASSERT_TRUE(folder->write(target, notes.path()));
        EXPECT_TRUE(QDir(notes.path()).isEmpty());
        EXPECT_EQ(mode(target), 0700);
        QDirIterator entries(
            target, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        int files = 0;
        while (entries.hasNext()) {
            const QString path = entries.next();
            EXPECT_EQ(mode(path), entries.fileInfo().isDir() ? 0700 : 0600) << path.toStdString();
            files += entries.fileInfo().isFile();
        }
        EXPECT_EQ(files, 1);
        EXPECT_EQ(QDir(chosen.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{QStringLiteral("Tavolin 2026-12-15")});
    }

    // A backup file too, also over a file that was readable by others.
    const QString backup = QDir(chosen.path()).filePath(QStringLiteral("Tavolin sauvegarde.tavolinbackup"));
    QFile earlier(backup);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    ASSERT_TRUE(QFile::setPermissions(
        backup, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    ASSERT_TRUE(ExportedFile::regular("TAVOLIN-SAUVEGARDE-1\n", true).write(backup, notes.path()));
    EXPECT_EQ(mode(backup), 0600);
}

// A backup staged for saving when the program is killed stays in its working folder; the next start
// removes it, and leaves the staged file of a program still running.
TEST(UnfinishedExports, ABackupStagedByAKilledProgramGoesAtTheNextStart)
{
    QTemporaryDir temporary;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The killed program: its staged file made and written, no destructor run.
        const std::shared_ptr<StagedFile> staged
            = StagedFile::make(QStringLiteral("sauvegarde"), temporary.path());
        QFile file(staged ? staged->path() : QString());
        if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(100'000, 'x'));
        file.flush();
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    const QDir folder(temporary.path());
    const QStringList left = folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(QFileInfo(folder.filePath(left.first() + QStringLiteral("/sauvegarde"))).size(), 100'000);

    const std::shared_ptr<StagedFile> running
        = StagedFile::make(QStringLiteral("sauvegarde"), temporary.path());
    ASSERT_TRUE(running);
    UnfinishedExports::removeLeftovers({}, temporary.path());
    EXPECT_EQ(folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList{QFileInfo(running->folder()).fileName()});
    EXPECT_TRUE(QFileInfo::exists(running->path()));
}
