// Who may read the store and the store files the program writes beside it: the user alone, whatever the
// mask a desktop session starts programs with, and an existing store only narrowed when others may reach it.
#include "LegacyStore.h"
#include "Model/Memo.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "Store/StoreRows.h"
#include "TestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The permission bits of a file; -1 when there is none.
int mode(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return -1;
    return int(info.st_mode & 07777);
}

class FileModes : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Debian's usual mask: files readable by everyone unless the program says otherwise.
    const mode_t previousMask = ::umask(022);
    ~FileModes() override { ::umask(previousMask); }

    QString store() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    StoreContainer::Options options() const
    {
        StoreContainer::Options result;
        result.storePath = store();
        result.copiesFolder = folder.filePath(QStringLiteral("Sauvegardes"));
        result.now = QDateTime(QDate(2025, 3, 7), QTime(9, 0), QTimeZone::utc());
        return result;
    }
};

} // namespace

TEST_F(FileModes, ANewStoreAndItsLogAreTheUsersAlone)
{
    auto container = StoreContainer::open(options());
    ASSERT_TRUE(container);
    (*container)->context().create<Memo>();
    ASSERT_TRUE((*container)->context().save());
    for (const char* suffix : {"", "-wal", "-shm"})
        EXPECT_EQ(mode(store() + QLatin1StringView(suffix)), 0600) << suffix;
}

TEST_F(FileModes, AnExistingStoreIsNarrowedOnlyWhenOtherUsersMayReachIt)
{
    const std::pair<int, int> cases[] = {
        {0644, 0600}, // as an older release or a copy by hand left it
        {0666, 0600},
        {0604, 0600},
        {0640, 0640}, // the user's own choice, which leaves others out
        {0600, 0600},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        StoreCopies::removeStoreFiles(store());
        ASSERT_TRUE(writeLegacyStore(store(), Schema::currentVersion));
        ASSERT_EQ(::chmod(QFile::encodeName(store()).constData(), mode_t(before)), 0);
        const auto container = StoreContainer::open(options());
        ASSERT_TRUE(container);
        EXPECT_EQ(mode(store()), after);
        EXPECT_EQ(mode(store() + QStringLiteral("-wal")), after);
    }
}

TEST_F(FileModes, EveryStoreFileWrittenBesideTheStoreIsTheUsersAlone)
{
    ASSERT_TRUE(writeLegacyStore(store(), Schema::currentVersion));
    // A restore's new store, while it is written.
    {
        auto builder = StoreBuilder::create(StoreCopies::restoreScratchPath(store()));
        ASSERT_TRUE(builder);
        EXPECT_EQ(mode(StoreCopies::restoreScratchPath(store())), 0600);
        ASSERT_TRUE((*builder)->finish());
        EXPECT_EQ(mode(StoreCopies::restoreScratchPath(store())), 0600);
    }
    // A copy made in its hidden folder, before its check.
    const auto copy
        = StoreCopies::copyStore(store(), options().copiesFolder, QStringLiteral("2025-03-07-manuelle"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(mode(QDir(copy->folder).filePath(QStringLiteral("Zurevi.store"))), 0600);
    const auto kept = StoreCopies::keepChecked(*copy);
    ASSERT_TRUE(kept);
    // A copy taken back, and the replacement waiting for the next start.
    ASSERT_TRUE(
        StoreCopies::replaceWithCopy(*kept, store(), options().now, StoreCopies::Replacing::atNextStart));
    EXPECT_EQ(mode(StoreCopies::replacementPath(store())), 0600);
    // A working copy for a backup made on a worker.
    const QString working = folder.filePath(QStringLiteral("copie de travail.store"));
    ASSERT_TRUE(StoreCopies::workingCopy(store(), working));
    EXPECT_EQ(mode(working), 0600);
}
