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
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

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

// Records without some keys, an id in lower case, a payment before the document it refers to, a reference
// to no record, an unknown array, an array given twice (the last one holds, with an id of the first), the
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
        + documentId + R"(","clientID":")" + clientId.toLatin1() + R"(","number":"F-1"},)"
        + R"({"clientID":"00000000-0000-0000-0000-000000000001","number":null}])"
        + R"(,"memos":[{"title":"Avant"}],"memos":[{"title":"Apr\u00e8s \/ fin"}],"clients":[{"name":"Sans id"},)"
        + R"({"id":")" + clientId.toLower().toLatin1() + R"(","name":"Premier"},)"
        + R"({"id":"7F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Second"}]})";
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
    std::array<qint64, entityKindCount> counts{};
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
    restored.ids = restored.context->restoredRows()->identifiers();
    if (outcome) restored.counts = outcome->restored;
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
        EXPECT_EQ(outcome->restored, expected.counts);
        // Indexes kept for reading speed included, as a new store has them.
        EXPECT_EQ(schemaOf(path), schemaOf(folder.filePath(u"entities" + number)));
        EXPECT_TRUE(outcome->safetyCopy.contains(QStringLiteral("-avant-restauration")));
        EXPECT_EQ(QDir(outcome->safetyCopy).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{StoreFiles::storeFileName()});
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
        EXPECT_EQ(target->restoredRows()->identifiers(), expected.ids);
        // The new content reaches the store file itself off the window's thread: once that sync is over,
        // the file alone, without its log, holds it.
        target->waitForFlushOffThread();
        const QString alone = folder.filePath(u"alone" + number);
        ASSERT_TRUE(QFile::copy(path, alone));
        EXPECT_EQ(rawRows(alone, EntityKind::client), rawRows(path, EntityKind::client));
        EXPECT_EQ(rawRows(alone, EntityKind::document), rawRows(path, EntityKind::document));
        StoreCopies::removeStoreFiles(alone);
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }
}

// The rows are written on a thread of their own while the file is read: in the order read, array
// beginnings included, whatever the size of the batches; a write that fails stops the reading and is
// the restore's reason; a refused file drops what waits.
TEST(StreamingRestore, RowsWrittenWhileTheFileIsReadKeepTheirOrderAndStopAtAFailure)
{
    class Recorder final : public RecordSink {
    public:
        QStringList taken;
        int failAt = -1; // the record, counted from 0, whose writing fails
        std::function<void()> beforeEach;

        void beginArray(EntityKind kind) override { taken.append(u"[" + Schema::entityName(kind)); }
        std::optional<BackupError> add(EntityKind kind, BackupRecord&& record) override
        {
            if (beforeEach) beforeEach();
            const int number = int(taken.size());
            taken.append(Schema::entityName(kind) + u':' + record.values.value(0)->toString());
            if (number == failAt)
                return BackupError{BackupError::store, {}, -1, {}, QStringLiteral("disque plein")};
            return std::nullopt;
        }
        bool takesColumnText() const override { return true; }
    };
    const auto record = [](int number, qsizetype bytes = 0) {
        BackupRecord made;
        made.values = {QVariant(QString::number(number)), QVariant(QByteArray(bytes, 'x'))};
        return made;
    };

    {
        Recorder recorder;
        QStringList sent;
        BackupFormat::QueuedSink queued(recorder);
        EXPECT_TRUE(queued.takesColumnText());
        const auto send = [&](EntityKind kind, int from, int to, qsizetype bytes = 0) {
            queued.beginArray(kind);
            sent.append(u"[" + Schema::entityName(kind));
            for (int number = from; number < to; ++number) {
                EXPECT_FALSE(queued.add(kind, record(number, bytes)));
                sent.append(Schema::entityName(kind) + u':' + QString::number(number));
            }
        };
        send(EntityKind::memo, 0, 700);
        send(EntityKind::attachment, 0, 5, 700'000); // batches cut by their size
        send(EntityKind::memo, 700, 1000); // an array given again
        EXPECT_EQ(queued.finish(), std::nullopt);
        EXPECT_EQ(recorder.taken, sent);
    }
    {
        Recorder recorder;
        recorder.failAt = 300;
        BackupFormat::QueuedSink queued(recorder);
        std::optional<BackupError> stopped;
        int sent = 0;
        for (; sent < 5000 && !stopped; ++sent)
            stopped = queued.add(EntityKind::memo, record(sent));
        ASSERT_TRUE(stopped);
        EXPECT_EQ(stopped->detail, QStringLiteral("disque plein"));
        EXPECT_LT(sent, 5000);
        ASSERT_TRUE(queued.finish());
        EXPECT_EQ(queued.finish()->detail, QStringLiteral("disque plein"));
        // Nothing after the failed record was written.
        EXPECT_EQ(recorder.taken.size(), 301);
    }
    {
        Recorder recorder;
        std::atomic<bool> released = false;
        recorder.beforeEach = [&] {
            while (!released)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        {
            BackupFormat::QueuedSink queued(recorder);
            for (int number = 0; number < 600; ++number)
                queued.add(EntityKind::memo, record(number));
            released = true;
        } // dropped: no finish()
        EXPECT_LT(recorder.taken.size(), 600);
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
        EXPECT_TRUE(context->restoredRows()->isEmpty());
        QDir(path + QStringLiteral("-restauration")).removeRecursively();
        EXPECT_EQ(leftovers(folder.path()), QStringList());
    }

    // A good file, but no safety copy can be made (a file stands where its folder goes): nothing is
    // restored, and the new store written meanwhile goes.
    const QString blocked = folder.filePath(QStringLiteral("Sauvegardes"));
    QFile occupying(blocked);
    ASSERT_TRUE(occupying.open(QIODevice::WriteOnly));
    occupying.close();
    MemoryDefaults defaults;
    const auto outcome = BackupService::restoreFile(
        good, *context, defaults, {blocked, QDateTime::currentDateTimeUtc(), false});
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, BackupError::safetyCopyFailed);
    expectSameStores(*reference, *context);
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-restauration")));
    QFile::remove(blocked);
    EXPECT_EQ(leftovers(folder.path()), QStringList());
}

// A store whose safety copy fails its check (its file holds damage) is not replaced, though the copy's
// check ends only while the new pages are being put in place: the commit waits for it. Nothing is left
// of the copy, nor of the new store.
TEST(StreamingRestore, AStoreWhoseSafetyCopyFailsItsCheckIsNotReplaced)
{
    QTemporaryDir folder;
    const QString other = folder.filePath(QStringLiteral("other.store"));
    {
        auto context = std::move(*StoreContext::open(other));
        context->create<Client>(QStringLiteral("Client de la sauvegarde"));
        ASSERT_TRUE(context->save());
    }
    const QByteArray good = backupOf(other);
    ASSERT_FALSE(good.isEmpty());
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(path));
        fillStore(*context);
        ASSERT_TRUE(context->save());
    }
    const QString clientsBefore = queryRaw(path, "SELECT group_concat(name, '|') FROM \"Client\"");
    zeroPageOf(path, "Document");

    auto context = std::move(*StoreContext::open(path));
    MemoryDefaults defaults;
    const QString copies = folder.filePath(QStringLiteral("Sauvegardes"));
    const auto outcome = BackupService::restoreFile(
        good, *context, defaults, {copies, QDateTime::currentDateTimeUtc(), false});
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error().kind, BackupError::safetyCopyFailed);
    const BackupError damaged{BackupError::safetyCopyFailed, {}, -1, {}, message(StoreCopyError::damaged)};
    EXPECT_EQ(outcome.error().message(), damaged.message());
    context.reset();
    EXPECT_EQ(queryRaw(path, "SELECT group_concat(name, '|') FROM \"Client\""), clientsBefore);
    EXPECT_TRUE(QDir(copies).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path + QStringLiteral("-restauration")));
}
