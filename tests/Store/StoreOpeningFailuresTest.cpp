// Every way the store file can fail to open, met on a real file: the file is left as it was, the user
// reads what happened and what to do in their language (SQLite's own report kept apart), and only the
// files that a copy or a backup should replace are offered for it. A store made to take the file's place
// waits beside it until no connection holds the file; whatever a kill interrupts, the next opening puts
// it there, and neither file is ever lost.
#include "LegacyStore.h"
#include "Model/Client.h"
#include "RawStore.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class StoreOpeningFailures : public ::testing::Test {
protected:
    QTemporaryDir folder;
    MemoryDefaults defaults;

    QString store() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QString copies() const { return folder.filePath(QStringLiteral("Sauvegardes")); }
    StoreContainer::Options options(int day = 3)
    {
        StoreContainer::Options result;
        result.storePath = store();
        result.copiesFolder = copies();
        result.defaults = &defaults;
        result.now = QDateTime(QDate(2025, 5, day), QTime(9, 0), QTimeZone::utc());
        result.syncEnabled = false;
        return result;
    }
    // A store with a client named `name`, its day's copy made on 2 May.
    void makeStore(const QString& name)
    {
        auto container = StoreContainer::open(options(2));
        ASSERT_TRUE(container);
        (*container)->context().create<Client>(name);
        ASSERT_TRUE((*container)->context().save());
        ASSERT_TRUE(StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-05-02")));
    }
    QString clientOf(const QString& path) const { return queryRaw(path, "SELECT name FROM Client"); }
};

} // namespace

TEST_F(StoreOpeningFailures, EachFailureSaysWhatHappenedAndWhatToDoAndWhetherABackupMayTakeItsPlace)
{
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        StoreOpenError error;
        bool replaceable;
        bool offersTheCopy;
    };
    const QList<Case> cases = {
        {"a store whose first pages were overwritten with random bytes",
            [](const QString& path) { overwriteStart(path, 8192); }, StoreOpenError::notADatabase, true,
            true},
        {"a store with a page zeroed by a failing disk",
            [](const QString& path) { zeroPageOf(path, "Client"); }, StoreOpenError::damaged, true, true},
        {"another program's database",
            [](const QString& path) {
                QFile::remove(path);
                Database(path).execute(QStringLiteral("CREATE TABLE notes (text TEXT)"));
            },
            StoreOpenError::unmarked, true, true},
        {"a marker that does not match the tables",
            [](const QString& path) { executeRaw(path, "PRAGMA user_version = 5"); },
            StoreOpenError::tablesDoNotMatch, true, true},
        {"a newer release's store", [](const QString& path) { executeRaw(path, "PRAGMA user_version = 99"); },
            StoreOpenError::newerVersion, false, false},
        {"an update that fails",
            [](const QString& path) {
                QFile::remove(path);
                ASSERT_TRUE(writeLegacyStore(path, 14));
                // Stage 16 makes this table: its name is taken.
                ASSERT_TRUE(
                    Database(path).execute(QStringLiteral("CREATE VIEW \"BankAccountProfile\" AS SELECT 1")));
            },
            StoreOpenError::migrationFailed, true, false},
    };
    for (const Case& failing : cases) {
        SCOPED_TRACE(failing.what);
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        makeStore(QStringLiteral("Durand"));
        failing.make(store());
        const QByteArray before = fileDigest(store());
        const auto opened = StoreContainer::open(options());
        ASSERT_FALSE(opened);
        const StoreOpenFailure& failure = opened.error();
        EXPECT_EQ(failure.error, failing.error);
        EXPECT_EQ(failure.storePath, store());
        EXPECT_EQ(failure.canBeReplaced(), failing.replaceable);
        EXPECT_EQ(failure.goodCopy.isEmpty(), !failing.offersTheCopy);
        EXPECT_FALSE(failure.message().isEmpty());
        EXPECT_FALSE(failure.advice().isEmpty());
        // SQLite's report, in English, stays out of the sentences the user reads.
        if (!failure.report().isEmpty()) {
            EXPECT_FALSE(failure.message().contains(failure.detail));
            EXPECT_TRUE(failure.report().contains(failure.detail));
        }
        EXPECT_EQ(failing.offersTheCopy, failure.advice().contains(u"est intacte"));
        EXPECT_EQ(fileDigest(store()), before);
    }
}

TEST_F(StoreOpeningFailures, ADamagedFilesReportIsKeptApartFromItsMessage)
{
    makeStore(QStringLiteral("Durand"));
    zeroPageOf(store(), "Client");
    const auto opened = StoreContainer::open(options());
    ASSERT_FALSE(opened);
    const StoreOpenFailure& failure = opened.error();
    ASSERT_EQ(failure.error, StoreOpenError::damaged);
    EXPECT_TRUE(failure.detail.contains(u"in database main") || failure.detail.contains(u"Tree")
        || failure.detail.contains(u"page"))
        << failure.detail.toStdString();
    EXPECT_EQ(failure.message(),
        QStringLiteral("Le fichier des données est endommagé : une partie de son contenu ne se lit plus. "
                       "Tavolin ne l'ouvre pas, pour ne rien y écrire ; il n'a pas été modifié."));
    EXPECT_TRUE(failure.report().startsWith(store()));
}

// Run as root, the tests would pass any check of rights: the opening is tried by a child process that
// runs as nobody.
TEST_F(StoreOpeningFailures, AFileThisUserMayNotWriteIsNotMistakenForAForeignFile)
{
    makeStore(QStringLiteral("Durand"));
    // Readable by its owner alone, and written by nobody.
    QFile::setPermissions(folder.path(), QFile::Permissions(0x7777));
    QFile::setPermissions(store(), QFile::ReadOwner);
    const QByteArray before = fileDigest(store());
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
        const auto opened = StoreContainer::open(options());
        ::_exit(!opened && opened.error().error == StoreOpenError::noAccess && !opened.error().canBeReplaced()
                ? 0
                : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(fileDigest(store()), before);

    const StoreOpenFailure refused{StoreOpenError::noAccess, store(), {}, store()};
    EXPECT_TRUE(refused.message().contains(store()));
    EXPECT_TRUE(refused.advice().contains(u"relancez Tavolin"));
}

TEST_F(StoreOpeningFailures, TheFailuresABackupShouldNotReplaceSayWhy)
{
    for (const StoreOpenError error :
        {StoreOpenError::cannotCreateFolder, StoreOpenError::cannotMoveOldFolder, StoreOpenError::noAccess,
            StoreOpenError::newerVersion, StoreOpenError::copyFailed, StoreOpenError::cannotOpen}) {
        const StoreOpenFailure failure{error, QStringLiteral("x"), {}, store()};
        SCOPED_TRACE(failure.message().toStdString());
        EXPECT_FALSE(failure.canBeReplaced());
        EXPECT_TRUE(failure.advice().contains(u"sauvegarde")) << failure.advice().toStdString();
    }
    // Nor a file the failure does not name.
    EXPECT_FALSE((StoreOpenFailure{StoreOpenError::damaged, QStringLiteral("x")}).canBeReplaced());
}

// A replacement waiting beside the store goes into its place at the next opening, the file there kept
// beside it with its log; at whatever step a kill stopped the putting in place, nothing is lost.
TEST_F(StoreOpeningFailures, AReplacementLeftWaitingGoesInPlaceAtTheNextOpening)
{
    enum class Stop { beforeAnything, afterTheLink, afterTheLog, withTheNameFree };
    for (const Stop stop :
        {Stop::beforeAnything, Stop::afterTheLink, Stop::afterTheLog, Stop::withTheNameFree}) {
        SCOPED_TRACE(int(stop));
        QDir(folder.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder.path()));
        makeStore(QStringLiteral("Restauré"));
        ASSERT_TRUE(QFile::rename(store(), StoreCopies::replacementPath(store())));
        overwriteStart(store(), 4096);
        const QByteArray bad = fileDigest(store());
        QFile log(store() + QStringLiteral("-wal"));
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("journal d'avant");
        log.close();
        const QString earlier = store() + QStringLiteral("-endommage-20250503-085900");
        switch (stop) {
        case Stop::beforeAnything:
            break;
        case Stop::afterTheLink:
            ASSERT_EQ(
                ::link(QFile::encodeName(store()).constData(), QFile::encodeName(earlier).constData()), 0);
            break;
        case Stop::afterTheLog:
            ASSERT_EQ(
                ::link(QFile::encodeName(store()).constData(), QFile::encodeName(earlier).constData()), 0);
            ASSERT_TRUE(QFile::rename(store() + QStringLiteral("-wal"), earlier + QStringLiteral("-wal")));
            break;
        case Stop::withTheNameFree:
            ASSERT_TRUE(QFile::rename(store() + QStringLiteral("-wal"), earlier + QStringLiteral("-wal")));
            ASSERT_TRUE(QFile::rename(store(), earlier));
            break;
        }

        auto opened = StoreContainer::open(options());
        ASSERT_TRUE(opened) << opened.error().message().toStdString();
        EXPECT_EQ((*opened)->context().fetch<Client>().first()->name(), u"Restauré");
        opened->reset();
        EXPECT_FALSE(QFileInfo::exists(StoreCopies::replacementPath(store())));
        // The bad file and its log are kept beside, under one name, whatever the kill interrupted: a
        // swap done again keeps the name its link gave, never one more.
        const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("*endommage*")});
        ASSERT_EQ(kept.size(), 2) << kept.join(u' ').toStdString();
        const QString aside = folder.filePath(kept.first());
        EXPECT_EQ(kept.last(), kept.first() + QStringLiteral("-wal"));
        EXPECT_EQ(fileDigest(aside), bad);
        struct stat status { };
        ASSERT_EQ(::stat(QFile::encodeName(aside).constData(), &status), 0);
        EXPECT_EQ(status.st_nlink, 1u) << "the bad file has other names";
        QFile keptLog(aside + QStringLiteral("-wal"));
        ASSERT_TRUE(keptLog.open(QIODevice::ReadOnly));
        EXPECT_EQ(keptLog.readAll(), "journal d'avant");
    }
}

// A restore, or a copy taken back, killed while it wrote its new store beside a file that cannot be
// opened: that new store (a whole copy of the data) goes at the next start, the file stays as it was.
TEST_F(StoreOpeningFailures, TheNewStoreOfAKilledRestoreGoesAtTheNextStartThoughTheStoreCannotOpen)
{
    makeStore(QStringLiteral("Atelier"));
    overwriteStart(store(), 8192);
    const QByteArray bad = fileDigest(store());
    const QStringList leftovers{StoreCopies::restoreScratchPath(store()),
        StoreCopies::restoreScratchPath(store()) + QStringLiteral("-journal"),
        StoreCopies::copyScratchPath(store())};
    for (const QString& path : leftovers) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(64 * 1024, 'x'));
    }
    for (int start = 1; start <= 2; ++start) {
        const auto opened = StoreContainer::open(options());
        ASSERT_FALSE(opened);
        EXPECT_EQ(opened.error().error, StoreOpenError::notADatabase);
        for (const QString& path : leftovers)
            EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString() << " at start " << start;
        EXPECT_EQ(fileDigest(store()), bad);
    }
}

TEST_F(StoreOpeningFailures, AReplacementForTheNextStartLeavesTheFileInPlaceMeanwhile)
{
    makeStore(QStringLiteral("Ancien"));
    const QString copy = QDir(copies()).filePath(QStringLiteral("2025-05-02"));
    {
        auto container = StoreContainer::open(options());
        ASSERT_TRUE(container);
        (*container)->context().fetch<Client>().first()->setName(QStringLiteral("Plus tard"));
        ASSERT_TRUE((*container)->context().save());
        // This run still holds the file: the copy waits.
        const auto staged = StoreCopies::replaceWithCopy(copy, store(),
            QDateTime(QDate(2025, 5, 3), QTime(9, 30), QTimeZone::utc()),
            StoreCopies::Replacing::atNextStart);
        ASSERT_TRUE(staged);
        EXPECT_TRUE(staged->isEmpty());
        EXPECT_EQ((*container)->context().fetch<Client>().first()->name(), u"Plus tard");
        EXPECT_TRUE(QFileInfo::exists(StoreCopies::replacementPath(store())));
        EXPECT_FALSE(QFileInfo::exists(StoreCopies::copyScratchPath(store())));
    }
    auto opened = StoreContainer::open(options(4));
    ASSERT_TRUE(opened);
    EXPECT_EQ((*opened)->context().fetch<Client>().first()->name(), u"Ancien");
    opened->reset();
    EXPECT_EQ(
        clientOf(folder.filePath(QStringLiteral("Zurevi.store-endommage-20250504-090000"))), u"Plus tard");
}
