// The restore made straight from a file's records: the store the entity path makes, read in pieces of
// any size, and a refused file leaves the store as it was with no new file behind.
#include "../Store/RawStore.h"
#include "BackupTestData.h"
#include "Data/BackupFile.h"
#include "Data/BackupReader.h"
#include "Data/BackupService.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/Schema.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"
#include "Store/SyncCleanup.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

QByteArray fixtureFile()
{
    QFile file(QStringLiteral(TAVOLIN_FIXTURES_DIR "/backup/every-class.tavolinbackup"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray backupOf(const QString& storePath)
{
    const auto bytes = BackupService::encodeStoreFile(storePath, QStringLiteral("2.0"));
    return bytes ? *bytes : QByteArray();
}

// Records without some keys, an id given twice in two cases, a payment before the document it refers to,
// a reference to no record, an unknown key and array, an array given twice (the last one holds), the
// clients among them, after the documents that refer to one of them.
QByteArray unusualDocument()
{
    QJsonObject root = minimalDocument();
    const QString clientId = QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    root["clients"] = QJsonArray{QJsonObject{{"id", clientId}, {"name", "Ancien"}}};
    root["companies"] = QJsonArray{QJsonObject{}};
    root.remove("fixedAssets");
    root.remove("documents");
    root.remove("payments");
    root.insert("somethingNew", QJsonArray{1, 2});
    QByteArray json = QJsonDocument(root).toJson(QJsonDocument::Compact);
    json.chop(1);
    const QByteArray documentId = "0F9619FF-8B86-D011-B42D-00C04FC964F1";
    json += R"(,"payments":[{"documentID":")" + documentId + R"(","amountCents":100}],"documents":[{"id":")"
        + documentId + R"(","clientID":")" + clientId.toLatin1() + R"(","number":"F-1","unknownKey":3},)"
        + R"({"clientID":"00000000-0000-0000-0000-000000000001","number":null}])"
        + R"(,"memos":[{"title":"Avant"}],"memos":[{"title":"Apr\u00e8s \/ fin"}],"clients":[{"name":"Sans id"},)"
        + R"({"id":")" + clientId.toLower().toLatin1() + R"(","name":"Premier"},{"id":")"
        + clientId.toLatin1() + R"(","name":"Second"}]})";
    return plainFile(json);
}

// What the unusual document gives, property by property where it does not leave a value to the
// initializer (a new id, the moment).
void expectUnusualDocument(StoreContext& expected, StoreContext& actual)
{
    for (int kind = 0; kind < entityKindCount; ++kind)
        EXPECT_EQ(actual.fetchAll(EntityKind(kind))->size(), expected.fetchAll(EntityKind(kind))->size());
    QStringList names;
    for (Client* client : actual.fetch<Client>())
        names.append(client->name());
    EXPECT_EQ(
        names, (QStringList{QStringLiteral("Sans id"), QStringLiteral("Premier"), QStringLiteral("Second")}));
    const QList<Document*> documents = actual.fetch<Document>();
    ASSERT_EQ(documents.size(), 2);
    EXPECT_EQ(documents[0]->number(), QStringLiteral("F-1"));
    ASSERT_TRUE(documents[0]->client());
    EXPECT_EQ(documents[0]->client()->name(), QStringLiteral("Premier"));
    EXPECT_FALSE(documents[1]->client());
    EXPECT_FALSE(documents[1]->number());
    ASSERT_EQ(actual.fetch<Payment>().size(), 1);
    EXPECT_EQ(actual.fetch<Payment>()[0]->document(), documents[0]);
    EXPECT_EQ(actual.fetch<Payment>()[0]->amountCents(), 100);
    ASSERT_EQ(actual.fetch<Memo>().size(), 1);
    EXPECT_EQ(actual.fetch<Memo>()[0]->title(), QStringLiteral("Après / fin"));
}

// The store made by the entity path from `bytes` into a new file, and its restored ids.
struct Restored {
    std::unique_ptr<StoreContext> context;
    QList<PersistentIdentifier> ids;
    QString summary;
};

Restored throughEntities(const QByteArray& bytes, const QString& path)
{
    Restored restored;
    restored.context = std::move(*StoreContext::open(path));
    MemoryDefaults defaults;
    const auto document = BackupFormat::decode(bytes);
    EXPECT_TRUE(document) << document.error().message().toStdString();
    if (!document) return restored;
    const auto outcome = BackupService::restore(*document, *restored.context, defaults, {});
    EXPECT_TRUE(outcome);
    restored.ids = SyncCleanup::restoredObjectIDs(defaults);
    restored.summary = outcome ? outcome->summary : QString();
    return restored;
}

// The text handed over in pieces of `size` bytes.
BackupResult<BackupDocument> readInPieces(QByteArrayView text, qsizetype size)
{
    BackupFormat::RecordCollector collector;
    BackupFormat::DocumentStream stream(collector, BackupFormat::maximumRecords);
    for (qsizetype at = 0; at < text.size(); at += size)
        stream.feed(text.sliced(at, std::min(size, text.size() - at)));
    auto read = stream.finish();
    if (read) read->records = std::move(collector.records);
    return read;
}

// Every row a query gives as the file holds it: each column's type and bytes (blobs in hex).
QStringList rawRows(const QString& path, const QByteArray& sql)
{
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &database, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QStringList rows;
    if (sqlite3_prepare_v2(database, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
        rows.append(QStringLiteral("cannot read ") + QString::fromUtf8(sql));
    while (statement && sqlite3_step(statement) == SQLITE_ROW) {
        QString row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const int type = sqlite3_column_type(statement, column);
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
            const QByteArray value(bytes, sqlite3_column_bytes(statement, column));
            row += QString::number(type) + u':'
                + (type == SQLITE_BLOB ? QString::fromLatin1(value.toHex()) : QString::fromUtf8(value))
                + u'|';
        }
        rows.append(row);
    }
    sqlite3_finalize(statement);
    sqlite3_close(database);
    return rows;
}

// Every row of a class's table.
QStringList rawRows(const QString& path, EntityKind kind)
{
    return rawRows(path, "SELECT * FROM \"" + entityClass(kind).name.toUtf8() + "\" ORDER BY pk");
}

// The tables and indexes a file holds, as SQLite keeps their statements.
QStringList schemaOf(const QString& path)
{
    return rawRows(path, "SELECT type, name, sql FROM sqlite_master ORDER BY name");
}

QStringList leftovers(const QString& folder)
{
    QStringList names
        = QDir(folder).entryList({QStringLiteral("*restauration*")}, QDir::AllEntries | QDir::Hidden);
    names += QDir::temp().entryList({QStringLiteral("tavolin-restauration-*")}, QDir::Files);
    return names;
}

} // namespace

TEST(StreamingRestore, GivesTheStoreOfTheEntityPathOverAStoreWithDataOfItsOwn)
{
    QTemporaryDir folder;
    const struct {
        const char* name;
        QByteArray bytes;
        bool leavesValuesToTheInitializers;
    } cases[] = {
        {"the earlier writer's file", fixtureFile(), false},
        {"a store of unusual rows", backupOf(unusualStore(folder.path())), false},
        {"a document made by hand", unusualDocument(), true},
    };
    int round = 0;
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        ASSERT_FALSE(sample.bytes.isEmpty());
        const QString number = QString::number(++round);
        const Restored expected = throughEntities(sample.bytes, folder.filePath(u"entities" + number));
        ASSERT_TRUE(expected.context);

        const QString path = folder.filePath(u"target" + number);
        auto target = std::move(*StoreContext::open(path));
        fillStore(*target);
        target->create<Client>(QStringLiteral("Client pas encore enregistré"));
        QList<Client*> before = target->fetch<Client>();
        MemoryDefaults defaults;
        const auto outcome = BackupService::restoreFile(sample.bytes, *target, defaults,
            {folder.filePath(QStringLiteral("Sauvegardes")), QDateTime::currentDateTimeUtc(), false});
        ASSERT_TRUE(outcome) << outcome.error().message().toStdString();
        EXPECT_EQ(outcome->summary, expected.summary);
        // Indexes kept for reading speed included, as a new store has them.
        EXPECT_EQ(schemaOf(path), schemaOf(folder.filePath(u"entities" + number)));
        EXPECT_TRUE(outcome->safetyCopy.contains(QStringLiteral("-avant-restauration")));
        // The copy holds the store as it was, the unsaved client saved first.
        auto copy = StoreContext::open(QDir(outcome->safetyCopy).filePath(StoreFiles::storeFileName()));
        ASSERT_TRUE(copy);
        EXPECT_EQ((*copy)->fetch<Client>().size(), before.size());
        // No entity of before stays in the context: it reads the new rows.
        for (Client* client : before)
            EXPECT_EQ(client->state(), Entity::State::gone);
        auto reopened = std::move(*StoreContext::open(path));
        for (StoreContext* actual : {target.get(), reopened.get()}) {
            if (sample.leavesValuesToTheInitializers)
                expectUnusualDocument(*expected.context, *actual);
            else
                expectSameStores(*expected.context, *actual);
        }
        // Byte for byte the columns a save writes, coded values (lines, snapshots) and links included.
        if (!sample.leavesValuesToTheInitializers) {
            for (int kind = 0; kind < entityKindCount; ++kind)
                EXPECT_EQ(rawRows(path, EntityKind(kind)),
                    rawRows(folder.filePath(u"entities" + number), EntityKind(kind)))
                    << Schema::entityName(EntityKind(kind)).toStdString();
        }
        EXPECT_EQ(SyncCleanup::restoredObjectIDs(defaults), expected.ids);
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

TEST(StreamingRestore, TheReaderTakesTheTextInPiecesOfAnySize)
{
    // The fixture's text, and text whose strings, escapes and numbers fall across the pieces' ends.
    QTemporaryDir folder;
    const QByteArray texts[]
        = {inflatedText(fixtureFile()), inflatedText(backupOf(unusualStore(folder.path())))};
    for (const QByteArray& text : texts) {
        ASSERT_FALSE(text.isEmpty());
        const auto reference = readInPieces(text, text.size());
        ASSERT_TRUE(reference);
        for (const qsizetype size : {qsizetype(1), qsizetype(2), qsizetype(7), qsizetype(4093)}) {
            SCOPED_TRACE(size);
            const auto read = readInPieces(text, size);
            ASSERT_TRUE(read) << read.error().message().toStdString();
            for (EntityKind kind : BackupFormat::documentOrder())
                EXPECT_EQ(read->count(kind), reference->count(kind));
            EXPECT_EQ(*BackupFormat::encode(*read), *BackupFormat::encode(*reference));
        }
        // Cut short anywhere, or followed by anything, the text is refused.
        for (const qsizetype cut : {text.size() / 3, text.size() - 1})
            EXPECT_FALSE(readInPieces(QByteArrayView(text).first(cut), 7));
        EXPECT_FALSE(readInPieces(QByteArray(text + "x"), 7));
        EXPECT_TRUE(readInPieces(QByteArray(text + " \n"), 7));
    }
}

TEST(StreamingRestore, ARefusedFileLeavesTheStoreAsItWasAndNoNewFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = std::move(*StoreContext::open(path));
    fillStore(*context);
    const QString kept = folder.filePath(QStringLiteral("kept.store"));
    ASSERT_TRUE(StoreCopies::workingCopy(path, kept));
    auto reference = std::move(*StoreContext::open(kept));
    const QByteArray good = backupOf(path);
    ASSERT_FALSE(good.isEmpty());

    QJsonObject badRecord = minimalDocument();
    badRecord["clients"] = QJsonArray{QJsonObject{{"name", "Bon"}}, QJsonObject{{"name", 12}}};
    QJsonObject badName = minimalDocument();
    badName["attachments"] = QJsonArray{QJsonObject{{"fileName", "../../etc/passwd"}}};
    // A whole document under a digest of other text.
    const QByteArray json = QJsonDocument(minimalDocument()).toJson(QJsonDocument::Compact);
    const QByteArray badDigest
        = plainFile(json.chopped(1) + R"(,"contentSHA256":")" + QByteArray(64, 'a') + "\"}");
    const struct {
        const char* name;
        QByteArray bytes;
        std::function<void()> arrange;
    } cases[] = {
        {"a truncated file", good.first(good.size() * 2 / 3), {}},
        {"a file cut just before its end", good.chopped(1), {}},
        {"a digest that does not match", badDigest, {}},
        {"a record with a value of another type", fileOf(badRecord), {}},
        {"a file name that is not a bare name", fileOf(badName), {}},
        {"text that is not JSON", plainFile(R"({"format":1,"clients":[{"name":"A"}] x})"), {}},
        {"not a backup", QByteArray("hello"), {}},
        {"a new store that cannot be made", good,
            [&] { ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("-restauration/occupied"))); }},
    };
    for (const auto& sample : cases) {
        SCOPED_TRACE(sample.name);
        if (sample.arrange) sample.arrange();
        MemoryDefaults defaults;
        const auto outcome = BackupService::restoreFile(sample.bytes, *context, defaults, {});
        ASSERT_FALSE(outcome);
        // The same words as the whole file read first gave.
        if (const auto read = BackupFormat::decode(sample.bytes); !read) {
            EXPECT_EQ(
                BackupService::failureMessage(outcome.error()), BackupService::failureMessage(read.error()));
        }
        expectSameStores(*reference, *context);
        auto reopened = std::move(*StoreContext::open(path));
        expectSameStores(*reference, *reopened);
        EXPECT_FALSE(SyncCleanup::hasRestoredObjectIDs(defaults));
        QDir(path + QStringLiteral("-restauration")).removeRecursively();
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}
