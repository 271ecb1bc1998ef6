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

// The document written by the writer into the file at `path`, and read back.
QByteArray writtenThroughAFile(const BackupDocument& document, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    BackupFormat::Writer writer(document.createdAt, document.appVersion, &file);
    for (EntityKind kind : BackupFormat::documentOrder()) {
        writer.beginArray(kind);
        for (const BackupRecord& record : document.of(kind))
            writer.add(kind, record);
        writer.endArray();
    }
    const auto finished = writer.finish();
    if (!finished || !finished->isEmpty()) return {};
    file.close();
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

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
    // The same writer into a file, as the save sheet stages a backup.
    QTemporaryDir staging;
    EXPECT_TRUE(writtenThroughAFile(*document, staging.filePath(QStringLiteral("plain"))) == earlier)
        << "the writer makes other bytes into a file";

    // The whole road: restored into a store file, then backed up from it as the save sheet does.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(path));
        MemoryDefaults defaults;
        const auto restored = BackupService::restore(*document, *context, defaults, {});
        ASSERT_TRUE(restored) << restored.error().message().toStdString();
    }
    for (const bool staged : {false, true}) {
        SCOPED_TRACE(staged ? "written into a file" : "held in memory");
        QByteArray written;
        if (staged) {
            QFile file(folder.filePath(QStringLiteral("staged")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            const auto streamed = BackupService::encodeStoreFile(path, document->appVersion, {}, &file);
            ASSERT_TRUE(streamed) << streamed.error().message().toStdString();
            EXPECT_TRUE(streamed->isEmpty());
            file.close();
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            written = file.readAll();
        } else {
            const auto held = BackupService::encodeStoreFile(path, document->appVersion);
            ASSERT_TRUE(held);
            written = *held;
        }
        auto rewritten = BackupFormat::decode(written);
        ASSERT_TRUE(rewritten);
        rewritten->createdAt = document->createdAt;
        const auto bytes = BackupFormat::encode(*rewritten);
        ASSERT_TRUE(bytes);
        EXPECT_TRUE(*bytes == earlier) << "the store's backup differs from the earlier file";
    }
}
