// Opening a version-1 store of 10,000 documents at the current version (checks, copy, update), and copying
// a 50 MB store.
#include "Model/Schema.h"
#include "SetUp.h"
#include "Store/SchemaMigration.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUuid>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace tavolin;

namespace {

// Runs statements that need no parameters and return no rows to this code. A failure goes to
// bench::failSetUp with the SQL and SQLite's message, so a half-built store is not measured.
void execute(sqlite3* database, const QString& sql)
{
    if (sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        bench::failSetUp(sql + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(database)));
}

// Fills `sql` with each row's values from `bind` in one transaction.
void insertRows(
    sqlite3* database, const char* sql, int count, const std::function<void(sqlite3_stmt*, int)>& bind)
{
    // One compiled statement serves all the rows. No transaction is opened here: the callers run
    // BEGIN before and COMMIT after, without which SQLite would commit every row on its own.
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    // Rows count from 1, and the callers build their references on it: a payment names its
    // document by the row number itself.
    for (int row = 1; row <= count; ++row) {
        // A reset makes the statement ready to run again but keeps its bound values, so `bind`
        // must set each parameter on every row or the previous row's value is written again.
        sqlite3_reset(statement);
        bind(statement, row);
        // An INSERT that returns no rows ends with SQLITE_DONE, so any other code is a failure.
        if (sqlite3_step(statement) != SQLITE_DONE)
            bench::failSetUp(QStringLiteral("insert failed: ") + QString::fromUtf8(sqlite3_errmsg(database)));
    }
    // Needed before the callers' sqlite3_close, which refuses to close a connection that still has
    // a live statement.
    sqlite3_finalize(statement);
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    // SQLITE_TRANSIENT makes SQLite copy the bytes during the call; the callers pass temporaries
    // that are gone before sqlite3_step runs. The length is in bytes, so accented UTF-8 text is
    // stored whole.
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// A store as version 1 left it: 500 clients, 10,000 documents of three lines, one payment each.
void writeVersionOneStore(const QString& path)
{
    sqlite3* database = nullptr;
    sqlite3_open(path.toUtf8().constData(), &database);
    // The tables, the 20,500 rows and the version number are committed together, which spares a
    // disk sync per insert.
    execute(database, QStringLiteral("BEGIN"));
    for (const QString& sql : SchemaMigration::tableStatements(1))
        execute(database, sql);
    // Every document stores these same bytes, so the line ids repeat from one document to the
    // next.
    const QByteArray lines
        = R"([{"id":"8C1A6B2E-1B4C-4E0B-9B53-3F1A2B3C4D5E","label":"Développement de l'application","quantityMilli":12500,"unitPriceCents":45000,"vatRateBP":2000,"unit":"heure"},{"id":"9C1A6B2E-1B4C-4E0B-9B53-3F1A2B3C4D5E","label":"Hébergement annuel","quantityMilli":1000,"unitPriceCents":12000,"vatRateBP":2000,"unit":"unité"},{"id":"AC1A6B2E-1B4C-4E0B-9B53-3F1A2B3C4D5E","label":"Maintenance","quantityMilli":3000,"unitPriceCents":9000,"vatRateBP":2000,"unit":"mois"}])";
    insertRows(database,
        R"(INSERT INTO "Client" (id, name, city, createdAt) VALUES (?, ?, 'Lyon', 700000000))", 500,
        [](sqlite3_stmt* statement, int row) {
            bindText(statement, 1, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
            bindText(statement, 2, "Client n° " + QByteArray::number(row));
        });
    insertRows(database,
        R"(INSERT INTO "Document" (id, number, issueDate, dueDate, createdAt, lines, client, notes) VALUES (?, ?, ?, ?, ?, ?, ?, 'Merci de votre confiance.'))",
        10000, [&](sqlite3_stmt* statement, int row) {
            bindText(statement, 1, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
            bindText(statement, 2, "F-2024-" + QByteArray::number(row));
            // Each document is issued an hour after the one before, so 10,000 of them span about
            // 416 days. The due date is 2,592,000 seconds later, which is 30 days.
            sqlite3_bind_double(statement, 3, 700000000 + row * 3600.0);
            sqlite3_bind_double(statement, 4, 702592000 + row * 3600.0);
            sqlite3_bind_double(statement, 5, 700000000 + row * 3600.0);
            bindText(statement, 6, lines);
            // Gives 1 to 500, the numbers of the clients inserted above: row 499 goes to client
            // 500 and row 500 to client 1, which leaves 20 documents per client.
            sqlite3_bind_int64(statement, 7, row % 500 + 1);
        });
    insertRows(database,
        R"(INSERT INTO "Payment" (id, date, amountCents, createdAt, document) VALUES (?, ?, ?, ?, ?))", 10000,
        [](sqlite3_stmt* statement, int row) {
            bindText(statement, 1, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
            // A million seconds after the issue date of the document with the same row number,
            // about eleven and a half days.
            sqlite3_bind_double(statement, 2, 701000000 + row * 3600.0);
            sqlite3_bind_int64(statement, 3, 612000);
            sqlite3_bind_double(statement, 4, 701000000 + row * 3600.0);
            sqlite3_bind_int64(statement, 5, row);
        });
    // The version lives in the database header and is written by the same transaction as the rows.
    execute(database, QStringLiteral("PRAGMA user_version = 1"));
    execute(database, QStringLiteral("COMMIT"));
    sqlite3_close(database);
}

} // namespace

// The whole opening of an older store: checks, the copy before the update, the update, then the context.
static void OpenAVersionOneStoreOfTenThousandDocuments(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString original = folder.filePath(QStringLiteral("v1.store"));
    // Built once, outside the timed loop. Each round works on a copy, because opening updates the
    // file and a second opening would find nothing left to update.
    writeVersionOneStore(original);
    StoreContainer::Options options;
    options.storePath = folder.filePath(QStringLiteral("Zurevi.store"));
    options.now = QDateTime::currentDateTimeUtc();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // QFile::copy does not overwrite an existing file, so the store of the previous round has
        // to go first.
        QFile::remove(options.storePath);
        QFile::copy(original, options.storePath);
        // A new folder for each round, so that no round meets the copies made by an earlier one.
        options.copiesFolder = folder.filePath(QStringLiteral("Sauvegardes-%1").arg(++run));
        state.ResumeTiming();
        // The container is destroyed at the end of the round, so its closing is timed too and is
        // over before the next round removes the file.
        auto container = StoreContainer::open(options);
        if (!container) bench::failSetUp(container.error().message());
        benchmark::DoNotOptimize(container);
    }
}
TAVOLIN_BENCHMARK(OpenAVersionOneStoreOfTenThousandDocuments)->Unit(benchmark::kMillisecond);

// The update alone, every stage from 1 to 17 in one transaction.
static void MigrateAVersionOneStoreOfTenThousandDocuments(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString original = folder.filePath(QStringLiteral("v1.store"));
    writeVersionOneStore(original);
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    for (auto _ : state) {
        // Restoring the version-1 file is not timed. It is needed each round, since the call below
        // is told to start from version 1.
        state.PauseTiming();
        QFile::remove(path);
        QFile::copy(original, path);
        state.ResumeTiming();
        bench::require(SchemaMigration::migrate(path, 1), "migration failed");
    }
}
TAVOLIN_BENCHMARK(MigrateAVersionOneStoreOfTenThousandDocuments)->Unit(benchmark::kMillisecond);

// 250 attachments of 204,800 bytes hold 51.2 MB of data, before what SQLite adds around them.
static void CopyAFiftyMegabyteStore(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        sqlite3* database = nullptr;
        sqlite3_open(path.toUtf8().constData(), &database);
        // SQLite cannot switch to or from WAL inside a transaction, so this comes before BEGIN.
        execute(database, QStringLiteral("PRAGMA journal_mode=WAL"));
        execute(database, QStringLiteral("BEGIN"));
        for (const QString& sql : SchemaMigration::tableStatements(Schema::currentVersion))
            execute(database, sql);
        QByteArray receipt(200 * 1024, '\0');
        // A pattern that repeats every 251 bytes instead of a run of zeros. The largest product,
        // 204,799 * 7919, is about 1.62 billion and still fits an int.
        for (int index = 0; index < receipt.size(); ++index)
            receipt[index] = char((index * 7919) % 251);
        insertRows(database,
            R"(INSERT INTO "Attachment" (id, fileName, data, createdAt) VALUES (?, ?, ?, 0))", 250,
            [&](sqlite3_stmt* statement, int row) {
                bindText(statement, 1, QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toUtf8());
                bindText(statement, 2, QByteArray::number(row) + ".pdf");
                // SQLITE_STATIC makes no copy: `receipt` must stay alive and unchanged until the
                // last row is inserted, which it does by outliving insertRows.
                sqlite3_bind_blob(statement, 3, receipt.constData(), int(receipt.size()), SQLITE_STATIC);
            });
        // Has to name the same version as the tables created above from Schema::currentVersion, so
        // the two change together.
        execute(database, QStringLiteral("PRAGMA user_version = 17"));
        execute(database, QStringLiteral("COMMIT"));
        // Closing the last connection moves the WAL's content into the main file, so the size read
        // below counts the rows.
        sqlite3_close(database);
    }
    state.counters["MB"] = double(QFileInfo(path).size()) / 1e6;
    const QString copies = folder.filePath(QStringLiteral("Sauvegardes"));
    for (auto _ : state) {
        const auto copy = StoreCopies::backupStore(path, copies, QStringLiteral("2025-03-07-manuelle"));
        bench::require(copy, "copy failed");
        // The copy is deleted off the clock. Every round asks for the same copy name, and the
        // folder would otherwise keep 50 MB.
        state.PauseTiming();
        QDir(*copy).removeRecursively();
        state.ResumeTiming();
    }
}
TAVOLIN_BENCHMARK(CopyAFiftyMegabyteStore)->Unit(benchmark::kMillisecond);
