// The rows a restore inserted, as the store keeps them: runs of ids, the list an older release left in the
// settings moved into the store once, and a crash at any step that neither loses the list nor merges twice.
#include "Foundation/FileDefaults.h"
#include "Model/Client.h"
#include "RawStore.h"
#include "Store/StoreContext.h"
#include "Store/SyncCleanup.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QList<PersistentIdentifier> clientRows(std::initializer_list<qint64> pks)
{
    QList<PersistentIdentifier> rows;
    for (qint64 pk : pks)
        rows.append(PersistentIdentifier{QStringLiteral("Client"), pk});
    return rows;
}

QByteArray fileText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

} // namespace

TEST(RestoredList, RunsOfIdsNameTheRowsGivenAndLoseTheOnesTakenOff)
{
    const RestoredRows rows = RestoredRows::of(clientRows({7, 3, 4, 5, 5, 9})
        + QList<PersistentIdentifier>{{QStringLiteral("Memo"), 1}, {QStringLiteral("Gone"), 2}});
    EXPECT_EQ(rows.count(), 6); // 3-5, 7, 9 and a memo; a class this version does not know names nothing
    for (qint64 pk : {3, 4, 5, 7, 9})
        EXPECT_TRUE(rows.contains(EntityKind::client, pk)) << pk;
    for (qint64 pk : {1, 2, 6, 8, 10})
        EXPECT_FALSE(rows.contains(EntityKind::client, pk)) << pk;
    EXPECT_TRUE(rows.contains(EntityKind::memo, 1));
    EXPECT_FALSE(rows.contains(EntityKind::document, 3));

    // Taken off at either end of a run, inside it, alone, and ids it never named.
    const RestoredRows left = rows.without(clientRows({3, 4, 7, 8, 100}));
    const QList<PersistentIdentifier> expected
        = clientRows({5, 9}) + QList<PersistentIdentifier>{{QStringLiteral("Memo"), 1}};
    EXPECT_EQ(left.identifiers(), expected);
    EXPECT_EQ(RestoredRows::of(clientRows({1, 2, 3, 4, 5})).without(clientRows({3})).identifiers(),
        clientRows({1, 2, 4, 5}));
    EXPECT_TRUE(RestoredRows::of(clientRows({1, 2})).without(clientRows({1, 2})).isEmpty());
}

TEST(RestoredList, AnOlderReleasesListGoesFromTheSettingsIntoTheStoreOnceWhateverCrashComesBetween)
{
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    const QString settings = folder.filePath(QStringLiteral("Tavolin.conf"));
    constexpr int restoredCount = 3000;
    const QUuid twin = QUuid::createUuid();
    {
        // The client that was there (pk 1), then the restored ones, the first of them its twin.
        auto context = std::move(*StoreContext::open(store));
        context->create<Client>(QStringLiteral("Là avant"))->setId(twin);
        context->create<Client>(QStringLiteral("Restauré"))->setId(twin);
        for (int index = 1; index < restoredCount; ++index)
            context->create<Client>(QStringLiteral("Restauré %1").arg(index));
        ASSERT_TRUE(context->save());
    }
    // The settings file as an older release wrote it: every restored row in one JSON text.
    QByteArray list = "[";
    for (int pk = 2; pk <= restoredCount + 1; ++pk)
        list += (pk > 2 ? "," : "") + QByteArray(R"({\"entity\":\"Client\",\"pk\":)") + QByteArray::number(pk)
            + "}";
    const QByteArray older = "[General]\nonboardingDone=true\nrestoredObjectIDs=\"" + list + "]\"\n";
    writeText(settings, older);

    // Moved into the store, then a crash before the settings file lost it: the next start moves it again.
    {
        auto context = std::move(*StoreContext::open(store));
        FileDefaults defaults(settings);
        EXPECT_EQ(SyncCleanup::restoredRows(*context, defaults).count(), restoredCount);
    }
    EXPECT_EQ(queryRaw(store, "SELECT group_concat(entity || ' ' || first || '-' || last) FROM RestoredRows"),
        QStringLiteral("Client 2-%1").arg(restoredCount + 1));
    writeText(settings, older);
    {
        auto context = std::move(*StoreContext::open(store));
        FileDefaults defaults(settings);
        EXPECT_EQ(SyncCleanup::run(*context, defaults), 1);
        EXPECT_EQ(context->count<Client>(), restoredCount);
    }
    EXPECT_EQ(queryRaw(store, "SELECT count(*) FROM Client WHERE pk = 1"), u"1");
    EXPECT_FALSE(fileText(settings).contains("restoredObjectIDs"));
    EXPECT_TRUE(fileText(settings).contains("onboardingDone=true"));
    EXPECT_LT(QFileInfo(settings).size(), 100);
    EXPECT_EQ(queryRaw(store, "SELECT group_concat(entity || ' ' || first || '-' || last) FROM RestoredRows"),
        QStringLiteral("Client 3-%1").arg(restoredCount + 1));

    // A crash after the clean-up's save, before the list lost the twin it deleted: the list names a row
    // that is no more, which no later row takes, and nothing is merged twice.
    executeRaw(store, "UPDATE RestoredRows SET first = 2");
    auto context = std::move(*StoreContext::open(store));
    FileDefaults defaults(settings);
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
    Client* another = context->create<Client>(QStringLiteral("D'un autre appareil"));
    another->setId(twin);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
    EXPECT_EQ(context->count<Client>(), restoredCount + 1);
}
