// The list of the rows a restore inserted: kept out of the settings file that every start reads, and still
// all the duplicate clean-up needs to find each restored record.
#include "../Store/RawStore.h"
#include "BackupTestData.h"
#include "Data/BackupService.h"
#include "Foundation/FileDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"
#include "Store/SyncCleanup.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(RestoredList, ARestoreOfManyRowsLeavesTheSettingsFileSmallAndTheCleanUpFindsEveryRestoredRecord)
{
    // Thirty thousand rows: ten thousand clients with two invoices each.
    constexpr int clients = 10'000;
    QJsonObject root = minimalDocument();
    QJsonArray clientRecords, documentRecords;
    QList<QUuid> clientIds;
    QString returningDocumentId;
    for (int index = 0; index < clients; ++index) {
        clientIds.append(QUuid::createUuid());
        const QString id = clientIds.last().toString(QUuid::WithoutBraces).toUpper();
        clientRecords.append(QJsonObject{{"id", id}, {"name", QStringLiteral("Client %1").arg(index)}});
        for (int invoice = 0; invoice < 2; ++invoice) {
            const QString documentId = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            if (index == clients / 4 && invoice == 1) returningDocumentId = documentId;
            documentRecords.append(QJsonObject{{"id", documentId}, {"clientID", id},
                {"number", QStringLiteral("F-%1-%2").arg(index).arg(invoice)}});
        }
    }
    root["clients"] = clientRecords;
    root["documents"] = documentRecords;
    const QByteArray backup = fileOf(root);

    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    const QString settings = folder.filePath(QStringLiteral("Tavolin.conf"));
    {
        auto context = std::move(*StoreContext::open(store));
        context->create<Company>()->setName(QStringLiteral("Atelier"));
        ASSERT_TRUE(context->save());
        FileDefaults defaults(settings);
        const auto restored = BackupService::restoreFile(backup, *context, defaults,
            {folder.filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false});
        ASSERT_TRUE(restored) << restored.error().message().toStdString();
        defaults.sync();
    }
    // What the next start reads before its window paints, and the desktop search at every search.
    EXPECT_LT(QFileInfo(settings).size(), 1024);

    // Another device brings back restored records, the first, one amid them and the last of their class:
    // each restored copy goes, and what pointed to it moves to the one that came back.
    auto context = std::move(*StoreContext::open(store));
    FileDefaults defaults(settings);
    const QList<int> returning{0, clients / 2, clients - 1};
    QList<Client*> returned;
    for (int index : returning) {
        returned.append(context->create<Client>(QStringLiteral("Revenu d'ailleurs")));
        returned.last()->setId(clientIds[index]);
    }
    context->create<Document>()->setId(QUuid(returningDocumentId)); // and an invoice
    ASSERT_TRUE(context->save());
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 4);
    for (qsizetype index = 0; index < returning.size(); ++index) {
        const QUuid id = clientIds[returning[index]];
        EXPECT_EQ(context->fetch<Client>([&](const Client& client) { return client.id() == id; }),
            QList<Client*>{returned[index]});
        EXPECT_EQ(returned[index]->documents().size(), 2);
    }
    EXPECT_EQ(context->count<Client>(), clients);
    EXPECT_EQ(context->count<Document>(), 2 * clients);
    // Nothing else is taken for a twin: the records that came back are no restored ones.
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
}
