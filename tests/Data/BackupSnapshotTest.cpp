// A backup made on a worker from a store file holds the store as it was when the backup began, whatever
// is saved meanwhile, tells its progress, stops when asked and leaves no working copy behind.
#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupRows.h"
#include "Data/BackupService.h"
#include "Model/Client.h"
#include "Model/Memo.h"
#include "Store/StoreContext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <thread>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The data a backup holds, without the moment it was made.
QByteArray content(const BackupResult<QByteArray>& file)
{
    if (!file) return {};
    auto document = BackupFormat::decode(*file);
    if (!document) return {};
    document->createdAt = Instant{0};
    const auto bytes = BackupFormat::encode(*document);
    return bytes ? *bytes : QByteArray();
}

// Edits of classes that the backup reads after its first one: a renamed client, a memo gone, a new one.
void changeAndSave(StoreContext& context)
{
    context.fetch<Client>().first()->setName(QStringLiteral("Renommé pendant la sauvegarde"));
    context.remove(context.fetch<Memo>().first());
    context.create<Memo>(QStringLiteral("Nouveau"), QStringLiteral("écrit pendant la sauvegarde"));
    ASSERT_TRUE(context.save());
}

} // namespace

// The working copy goes into the temporary folder: one of the test's own, to see it emptied.
class BackupSnapshot : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_temporary.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("TMPDIR", m_previous);
        EXPECT_TRUE(QDir(m_temporary.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .isEmpty());
    }
    QTemporaryDir m_folder;

private:
    QTemporaryDir m_temporary;
    QByteArray m_previous;
};

TEST_F(BackupSnapshot, ASaveDuringTheBackupDoesNotShowInIt)
{
    const QString path = m_folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = std::move(*StoreContext::open(path));
    fillStore(*context);
    const QByteArray before = content(BackupService::encodeStore(*context, QStringLiteral("2.0")));
    ASSERT_FALSE(before.isEmpty());

    // The worker stops at its first report until the interface has saved its edits.
    std::promise<void> started;
    std::promise<void> edited;
    QList<double> fractions;
    BackupResult<QByteArray> during;
    std::thread worker([&] {
        during = BackupService::encodeStoreFile(path, QStringLiteral("2.0"), [&](double fraction) {
            if (fractions.isEmpty()) {
                started.set_value();
                edited.get_future().wait();
            }
            fractions.append(fraction);
            return true;
        });
    });
    started.get_future().wait();
    changeAndSave(*context);
    edited.set_value();
    worker.join();

    EXPECT_EQ(content(during), before);
    EXPECT_TRUE(std::is_sorted(fractions.begin(), fractions.end()));
    ASSERT_FALSE(fractions.isEmpty());
    EXPECT_EQ(fractions.last(), 1.0);
    // The next backup holds the edits.
    const QByteArray after = content(BackupService::encodeStoreFile(path, QStringLiteral("2.0")));
    EXPECT_FALSE(after.isEmpty());
    EXPECT_NE(after, before);
}

TEST_F(BackupSnapshot, ACancelOrAStoreThatCannotBeReadEndsWithNothingLeft)
{
    const QString path = m_folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = std::move(*StoreContext::open(path));
    fillStore(*context);
    int calls = 0;
    const auto stopped
        = BackupService::encodeStoreFile(path, QString(), [&calls](double) { return ++calls < 3; });
    ASSERT_FALSE(stopped);
    EXPECT_EQ(stopped.error().kind, BackupError::cancelled);
    EXPECT_EQ(calls, 3);

    QFile notAStore(m_folder.filePath(QStringLiteral("notes.store")));
    ASSERT_TRUE(notAStore.open(QIODevice::WriteOnly));
    notAStore.write(QByteArray(8192, 'x'));
    notAStore.close();
    for (const QString& unreadable :
        {notAStore.fileName(), m_folder.filePath(QStringLiteral("absent.store"))}) {
        const auto failed = BackupService::encodeStoreFile(unreadable, QString());
        ASSERT_FALSE(failed) << unreadable.toStdString();
        EXPECT_EQ(failed.error().kind, BackupError::store);
        EXPECT_FALSE(failed.error().message().isEmpty());
    }
}

// Written into a file as it is made, the backup is the one made in memory, by either road: straight from
// the store file's rows, or through a context.
TEST_F(BackupSnapshot, AFileWrittenAsTheBackupIsMadeHoldsTheBackupMadeInMemory)
{
    const QString path = m_folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = std::move(*StoreContext::open(path));
    fillStore(*context);
    ASSERT_TRUE(BackupRows::encode(path, QString(), {})) << "the rows' road refused the store";
    const QByteArray held = content(BackupService::encodeStoreFile(path, QStringLiteral("2.0")));
    ASSERT_FALSE(held.isEmpty());
    EXPECT_EQ(content(BackupService::encodeSnapshot(*context, QStringLiteral("2.0"))), held);
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows ? "from the rows" : "through a context");
        QFile file(m_folder.filePath(QStringLiteral("staged")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        const auto streamed = rows
            ? BackupService::encodeStoreFile(path, QStringLiteral("2.0"), {}, &file)
            : BackupService::encodeSnapshot(*context, QStringLiteral("2.0"), {}, &file);
        ASSERT_TRUE(streamed) << streamed.error().message().toStdString();
        EXPECT_TRUE(streamed->isEmpty()) << "the bytes were held as well";
        file.close();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(content(file.readAll()), held);
    }
}

// A full disk under the file being written: the backup fails with words that say so, at once.
TEST_F(BackupSnapshot, AFullDiskFailsTheBackupWithItsMessage)
{
    const QString path = m_folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(path));
        fillStore(*context);
    }
    QFile full(QStringLiteral("/dev/full"));
    ASSERT_TRUE(full.open(QIODevice::WriteOnly));
    const auto failed = BackupService::encodeStoreFile(path, QString(), {}, &full);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, BackupError::store);
    EXPECT_EQ(failed.error().message(), BackupFormat::Writer::writeFailure().message());
    EXPECT_TRUE(failed.error().message().contains(QStringLiteral("disque plein")));
}
