// Copies of the store: names by the UTC day, one daily copy, sixty kept, never a half copy left behind.
#include "Store/StoreCopies.h"

#include "LegacyStore.h"
#include "Store/StoreContainer.h"
#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Each test gets a temporary folder with a small legacy store, runs a StoreCopies function on it,
// then judges the result by listing the copies folder or by opening the copied file with SQLite.
// Times are passed in rather than read from the clock, so the expected folder names are fixed. The
// last test stands apart from this fixture and checks how the sync setting is read from in-memory
// defaults.
class Copies : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString store() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QString copies() const { return folder.filePath(QStringLiteral("Sauvegardes")); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover working folder whose name starts with a dot
        // would be seen. Sorting by name lets tests compare whole lists and rely on positions; a
        // copies folder that does not exist gives an empty list.
        return QDir(copies()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    static QDateTime utc(int year, int month, int day, int hour, int minute)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), QTimeZone::utc());
    }
    // The three memos written here are the base of the counts below: one more insert makes 4.
    void SetUp() override { ASSERT_TRUE(writeLegacyStore(store(), 17, 3)); }
};

} // namespace

TEST_F(Copies, AFreeNameNumbersBeforeTheLastDot)
{
    const QDir dir(folder.path());
    // The number goes before the last dot, even when that dot belongs to a version: 17.0.0 becomes
    // 17.0-2.0. A name without a dot gets it at the end.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-07-manuelle", "2025-03-07-manuelle-2"},
        {"2025-03-07-avant-schema-17.0.0", "2025-03-07-avant-schema-17.0-2.0"},
        {"export.tar.gz", "export.tar-2.gz"},
    };
    for (const auto& [taken, free] : cases) {
        ASSERT_TRUE(dir.mkpath(QString::fromLatin1(taken)));
        EXPECT_EQ(StoreCopies::uniquePath(dir.filePath(QString::fromLatin1(taken))),
            dir.filePath(QString::fromLatin1(free)));
    }
    // With both the plain name and its -2 taken, the count goes on to -3 rather than giving -2-2.
    ASSERT_TRUE(dir.mkpath(QStringLiteral("2025-03-07-manuelle-2")));
    EXPECT_EQ(StoreCopies::uniquePath(dir.filePath(QStringLiteral("2025-03-07-manuelle"))),
        dir.filePath(QStringLiteral("2025-03-07-manuelle-3")));
    EXPECT_EQ(StoreCopies::uniquePath(dir.filePath(QStringLiteral("libre"))),
        dir.filePath(QStringLiteral("libre")));
}

TEST_F(Copies, ACopyIsAWholeConsistentStoreInAPrivateFolder)
{
    // A write still in the log (WAL) must be in the copy.
    Database open(store());
    // The connection must stay open until the copy is made: when the last connection closes,
    // SQLite normally writes the log back into the file, and the test would no longer cover a row
    // held in the log.
    ASSERT_TRUE(open.execute(QStringLiteral("PRAGMA journal_mode=WAL")));
    ASSERT_TRUE(open.execute(QStringLiteral(
        "INSERT INTO \"Memo\" (id, title, createdAt, updatedAt) VALUES ('X', 'dans le journal', 0, 0)")));
    const auto copy = StoreCopies::backupStore(
        store(), copies(), StoreCopies::dateText(utc(2025, 3, 7, 9, 0)) + StoreCopies::manualSuffix());
    ASSERT_TRUE(copy);
    EXPECT_EQ(QFileInfo(*copy).fileName(), u"2025-03-07-manuelle");
    // The expected value is an empty set of flags: neither the group nor others may list or enter
    // the folder.
    EXPECT_EQ(QFileInfo(*copy).permissions()
            & (QFile::ReadGroup | QFile::ReadOther | QFile::ExeGroup | QFile::ExeOther),
        QFile::Permissions());
    const QString file = QDir(*copy).filePath(QStringLiteral("Zurevi.store"));
    EXPECT_EQ(QFileInfo(file).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    Database copied(file, SQLITE_OPEN_READONLY);
    // Three memos from SetUp and the one inserted through the log.
    EXPECT_EQ(copied.value(QStringLiteral("SELECT count(*) FROM \"Memo\"")).toInt(), 4);
    EXPECT_EQ(copied.value(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
}

// The copy is the last save even while a reader holds an older one, so that the log cannot all be
// written back into the file: the file alone is then not the store.
TEST_F(Copies, ACopyHoldsTheLastSaveWhileAReaderHoldsAnOlderOne)
{
    Database writer(store());
    ASSERT_TRUE(writer.execute(QStringLiteral("PRAGMA journal_mode=WAL")));
    Database reader(store(), SQLITE_OPEN_READONLY);
    ASSERT_TRUE(reader.execute(QStringLiteral("BEGIN")));
    // This read is more than a check. BEGIN alone takes no snapshot in SQLite; the first SELECT
    // does, and from then on the reader holds the state with 3 memos.
    EXPECT_EQ(reader.value(QStringLiteral("SELECT count(*) FROM \"Memo\"")).toInt(), 3);
    // Committed after the reader's snapshot, so a checkpoint cannot carry this row into the main
    // file while the reader's transaction lasts.
    ASSERT_TRUE(writer.execute(QStringLiteral(
        "INSERT INTO \"Memo\" (id, title, createdAt, updatedAt) VALUES ('Y', 'après la lecture', 0, 0)")));
    const auto copy = StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-03-07"));
    ASSERT_TRUE(copy);
    Database copied(QDir(*copy).filePath(QStringLiteral("Zurevi.store")), SQLITE_OPEN_READONLY);
    EXPECT_EQ(copied.value(QStringLiteral("SELECT count(*) FROM \"Memo\"")).toInt(), 4);
    EXPECT_EQ(copied.value(QStringLiteral("PRAGMA integrity_check")).toString(), u"ok");
    // The reader's transaction ends only here, so it was open during the whole copy.
    EXPECT_TRUE(reader.execute(QStringLiteral("COMMIT")));
}

TEST_F(Copies, AFailedCopyLeavesNothingThatLooksLikeACopy)
{
    QFile notAStore(store());
    ASSERT_TRUE(notAStore.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // 13 bytes repeated 500 times make 6500 bytes of text with no SQLite header, so the source
    // exists and can be read but is not a database.
    notAStore.write(QByteArray("pas une base\n").repeated(500));
    notAStore.close();
    const auto copy = StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-03-07"));
    EXPECT_FALSE(copy);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(u' ').toStdString();
    // A missing source is an error here, whereas dailyBackup accepts it as nothing to do.
    EXPECT_FALSE(StoreCopies::backupStore(
        folder.filePath(QStringLiteral("absent.store")), copies(), QStringLiteral("x")));
}

TEST_F(Copies, OneDailyCopyPerUtcDayWhateverKindCameFirst)
{
    // 00:30 in Paris in winter is 23:30 UTC of the day before.
    const QDateTime parisHalfPastMidnight
        = QDateTime(QDate(2025, 1, 15), QTime(0, 30), QTimeZone("Europe/Paris"));
    ASSERT_TRUE(StoreCopies::dailyBackup(store(), copies(), parisHalfPastMidnight));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("2025-01-14")});
    // Noon on the 14th falls on the same UTC day as the copy above, so the call succeeds without
    // adding a folder.
    ASSERT_TRUE(StoreCopies::dailyBackup(store(), copies(), utc(2025, 1, 14, 12, 0)));
    EXPECT_EQ(entries().size(), 1);
    // A manual copy whose name starts with the day counts as that day's copy, so the daily call
    // that follows adds nothing.
    ASSERT_TRUE(StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-01-15-manuelle")));
    ASSERT_TRUE(StoreCopies::dailyBackup(store(), copies(), utc(2025, 1, 15, 18, 0)));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("2025-01-14"), QStringLiteral("2025-01-15-manuelle")}));
    // No store yet: nothing to copy.
    EXPECT_TRUE(StoreCopies::dailyBackup(
        folder.filePath(QStringLiteral("absent.store")), copies(), utc(2025, 1, 16, 8, 0)));
    EXPECT_EQ(entries().size(), 2);
}

TEST_F(Copies, SixtyEntriesAreKeptAndHiddenOnesAreLeftAlone)
{
    QDir dir;
    const QDate first(2025, 1, 1);
    // The folders run from 2025-01-01 to 2025-03-01, which leaves 7 March without a copy and the
    // visible count exactly at the limit.
    for (int day = 0; day < 60; ++day)
        ASSERT_TRUE(dir.mkpath(copies() + u'/' + first.addDays(day).toString(Qt::ISODate)));
    ASSERT_TRUE(dir.mkpath(copies() + QStringLiteral("/.cachée")));
    ASSERT_EQ(entries().size(), 61);
    const QString oldest = entries().at(1); // after the hidden one
    ASSERT_TRUE(StoreCopies::dailyBackup(store(), copies(), utc(2025, 3, 7, 8, 0)));
    const QStringList after = entries();
    // The new copy makes 61 visible folders, the oldest goes, and 60 remain; the hidden one brings
    // the list to 61.
    EXPECT_EQ(after.size(), 61);
    EXPECT_TRUE(after.contains(QStringLiteral(".cachée")));
    EXPECT_FALSE(after.contains(oldest));
    EXPECT_TRUE(after.contains(QStringLiteral("2025-03-07")));
}

TEST_F(Copies, TheCopyBeforeASchemaChangeFollowsTheSettingAndIsNamedByTheCurrentVersion)
{
    MemoryDefaults defaults;
    const QDateTime now = utc(2025, 3, 7, 8, 0);
    // The defaults are still empty: with no version recorded, a copy is made.
    ASSERT_TRUE(StoreCopies::backupBeforeSchemaChange(defaults, store(), copies(), now));
    const QString current = Schema::versionIdentifier(Schema::currentVersion);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("2025-03-07-avant-schema-") + current});
    EXPECT_EQ(defaults.string(QStringLiteral("lastOpenedSchemaVersion")), current);
    // The recorded version now equals the current one, so no second copy is made.
    ASSERT_TRUE(StoreCopies::backupBeforeSchemaChange(defaults, store(), copies(), now));
    EXPECT_EQ(entries().size(), 1);
    // That copy stands for the day: no daily copy besides it.
    ASSERT_TRUE(StoreCopies::dailyBackup(store(), copies(), now));
    EXPECT_EQ(entries().size(), 1);
    // A failed copy leaves the setting as it was, so the next start copies again.
    MemoryDefaults fresh;
    QFile::remove(
        copies() + QStringLiteral("/2025-03-07-avant-schema-") + current + QStringLiteral("/Zurevi.store"));
    QDir(copies()).removeRecursively();
    // A plain file takes the path of the copies folder, so the folder cannot be created and the
    // copy must fail.
    QFile blocker(copies());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(StoreCopies::backupBeforeSchemaChange(fresh, store(), copies(), now));
    EXPECT_FALSE(fresh.contains(QStringLiteral("lastOpenedSchemaVersion")));
}

TEST(StoreContainerSettings, SyncIsOnUnlessTheSettingHoldsFalse)
{
    MemoryDefaults defaults;
    EXPECT_TRUE(syncEnabledSetting(defaults));
    // Text that does not mean false, here "non", leaves sync on, as does a missing setting; the
    // text "false" turns it off just as the boolean does.
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), QStringLiteral("non"));
    EXPECT_TRUE(syncEnabledSetting(defaults));
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), QStringLiteral("false"));
    EXPECT_FALSE(syncEnabledSetting(defaults));
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), true);
    EXPECT_TRUE(syncEnabledSetting(defaults));
    defaults.setValue(QStringLiteral("iCloudSyncEnabled"), false);
    EXPECT_FALSE(syncEnabledSetting(defaults));
}
