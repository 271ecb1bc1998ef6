// Files written by the earlier, single-threaded writer: today's writer makes them again to the byte, and
// they still restore.
#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupService.h"
#include "Foundation/UserDefaults.h"
#include "Store/StoreContext.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Written by the earlier writer from a store holding every property of every class, and a receipt of
// 40 kB after the others (deflated by Huffman coding alone, between pieces deflated as usual).
const QString fixture = QStringLiteral(TAVOLIN_FIXTURES_DIR "/backup/every-class.tavolinbackup");

} // namespace

TEST(BackupCompatibility, AFileOfTheEarlierWriterIsWrittenAgainToTheByteAndRestores)
{
    QFile file(fixture);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray earlier = file.readAll();
    const auto document = BackupFormat::decode(earlier);
    ASSERT_TRUE(document);
    ASSERT_EQ(document->of(EntityKind::attachment).size(), 3);
    // The writer alone, from the records read.
    const auto again = BackupFormat::encode(*document);
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == earlier) << "the writer no longer makes the earlier bytes";

    // The whole road: restored into a store file, then backed up from it as the save sheet does.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(path));
        MemoryDefaults defaults;
        const auto restored = BackupService::restore(*document, *context, defaults, {});
        ASSERT_TRUE(restored) << restored.error().message().toStdString();
    }
    const auto written = BackupService::encodeStoreFile(path, document->appVersion);
    ASSERT_TRUE(written);
    auto rewritten = BackupFormat::decode(*written);
    ASSERT_TRUE(rewritten);
    rewritten->createdAt = document->createdAt;
    const auto bytes = BackupFormat::encode(*rewritten);
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(*bytes == earlier) << "the store's backup differs from the earlier file";
}
