// A store file read and written in runs: what a connection reads is the file as of its transaction,
// whatever it read ahead before another connection wrote the file; what it writes is what SQLite would
// have written page by page, and a run that cannot be written is reported.
#include "Store/FileRuns.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

using namespace tavolin;

namespace {

struct Connection {
    Connection(const QString& path, int flags, const char* vfs = nullptr)
    {
        EXPECT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &handle, flags, vfs), SQLITE_OK);
    }
    ~Connection() { sqlite3_close_v2(handle); }
    void execute(const char* sql) const
    {
        EXPECT_EQ(sqlite3_exec(handle, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(handle);
    }
    qint64 number(const char* sql) const
    {
        sqlite3_stmt* statement = nullptr;
        qint64 value = -1;
        if (sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr) == SQLITE_OK
            && sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }
    sqlite3* handle = nullptr;
};

// Every row's text, added up by its first character: a page read from an old run changes the sum.
const char* const sum = "SELECT sum(unicode(text)) FROM \"Line\"";

} // namespace

// Over a file within one run and one of many, in the log mode the stores use and in the rollback mode of
// a copy: a transaction after another connection wrote the file, its log written back into it, reads
// what was written, and the integrity check passes on the file read in runs.
TEST(FileRuns, ATransactionReadsTheFileAsItIsThenNotAsItWasReadAhead)
{
    for (const char* mode : {"WAL", "DELETE"}) {
        for (const int rows : {100, 3000}) {
            SCOPED_TRACE(std::string(mode) + ", " + std::to_string(rows) + " rows");
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
            Connection writer(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            writer.execute(QByteArray("PRAGMA journal_mode=").append(mode).constData());
            writer.execute("CREATE TABLE \"Line\" (pk INTEGER PRIMARY KEY, text TEXT NOT NULL)");
            writer.execute(
                QByteArray("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ")
                    .append(QByteArray::number(rows))
                    .append(") INSERT INTO \"Line\" (text) SELECT 'a' || zeroblob(1000) FROM n")
                    .constData());
            writer.execute("PRAGMA wal_checkpoint(TRUNCATE)");

            Connection reader(path, SQLITE_OPEN_READONLY, FileRuns::readAheadVfs());
            EXPECT_EQ(reader.number(sum), rows * 97);
            // Every page changes in the file itself, the log written back.
            writer.execute("UPDATE \"Line\" SET text = 'b' || substr(text, 2)");
            writer.execute("PRAGMA wal_checkpoint(TRUNCATE)");
            EXPECT_EQ(reader.number(sum), rows * 98);
            // Within one transaction, what it reads stays as of its start.
            const bool log = QByteArrayView(mode) == "WAL";
            reader.execute("BEGIN");
            EXPECT_EQ(reader.number(sum), rows * 98);
            if (log) {
                writer.execute("UPDATE \"Line\" SET text = 'c' || substr(text, 2)");
                writer.execute("PRAGMA wal_checkpoint(PASSIVE)");
                EXPECT_EQ(reader.number(sum), rows * 98);
            }
            reader.execute("COMMIT");
            EXPECT_EQ(reader.number(sum), rows * (log ? 99 : 98));
            EXPECT_EQ(
                reader.number("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
        }
    }
}

namespace {

// A store written the way a restore writes its new store: no journal, no sync, one transaction, a
// small cache so that pages go to the file and come back while it is written, and an index updated
// here and there.
void writeScratchStore(const QString& path, const char* vfs)
{
    Connection writer(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs);
    writer.execute("PRAGMA journal_mode=OFF");
    writer.execute("PRAGMA synchronous=OFF");
    writer.execute("PRAGMA cache_size=20");
    writer.execute("BEGIN");
    writer.execute("CREATE TABLE \"Line\" (pk INTEGER PRIMARY KEY, text TEXT NOT NULL, client INTEGER)");
    writer.execute("CREATE INDEX \"Line_client\" ON \"Line\"(client)");
    writer.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                   "INSERT INTO \"Line\" (text, client) SELECT printf('%.*c', 300 + i % 700, 'x'), "
                   "(i * 7919) % 613 FROM n");
    writer.execute("UPDATE \"Line\" SET client = client + 1 WHERE pk % 3 = 0");
    writer.execute("DELETE FROM \"Line\" WHERE pk % 5 = 0");
    // Pages of one run written again and again, in no order, as the cache lets them go.
    for (int round = 0; round < 6; ++round)
        writer.execute(QByteArray("UPDATE \"Line\" SET text = text || 'y' WHERE (pk * 31) % 97 < ")
                           .append(QByteArray::number(10 + round * 15))
                           .append(" AND pk > 1500")
                           .constData());
    writer.execute("COMMIT");
    EXPECT_EQ(FileRuns::written(writer.handle), SQLITE_OK);
}

} // namespace

// Written behind, the store is the one SQLite writes page by page: same rows, sound, and the same file.
TEST(FileRuns, AStoreWrittenInRunsIsTheOneWrittenPageByPage)
{
    QTemporaryDir folder;
    const QString runs = folder.filePath(QStringLiteral("runs.store"));
    const QString pages = folder.filePath(QStringLiteral("pages.store"));
    writeScratchStore(runs, FileRuns::writeBehindVfs());
    writeScratchStore(pages, nullptr);
    QFile a(runs), b(pages);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_GT(a.size(), 1 << 20);
    EXPECT_TRUE(a.readAll() == b.readAll());
    Connection reader(runs, SQLITE_OPEN_READONLY);
    EXPECT_EQ(reader.number("SELECT count(*) FROM \"Line\""), 1600);
    EXPECT_EQ(reader.number("SELECT count(*) FROM \"Line\" WHERE text LIKE '%y'"),
        reader.number("SELECT count(*) FROM \"Line\" WHERE pk > 1500 AND (pk * 31) % 97 < 85"));
    EXPECT_EQ(reader.number("SELECT count(*) FROM pragma_integrity_check WHERE integrity_check = 'ok'"), 1);
}

// A run that cannot be written when the commit lets the file go (the disk full, here a file size
// limit) is not lost with that unlock: `written` reports it.
TEST(FileRuns, ARunThatCannotBeWrittenAtTheCommitIsReported)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    Connection writer(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, FileRuns::writeBehindVfs());
    writer.execute("PRAGMA journal_mode=OFF");
    writer.execute("PRAGMA synchronous=OFF");
    writer.execute("BEGIN");
    writer.execute("CREATE TABLE \"Line\" (text TEXT NOT NULL)");
    // Less than a run: all of it waits until the commit lets the file go.
    writer.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30) "
                   "INSERT INTO \"Line\" SELECT printf('%.*c', 1000, 'x') FROM n");
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 16 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    sqlite3_exec(writer.handle, "COMMIT", nullptr, nullptr, nullptr);
    const int code = FileRuns::written(writer.handle);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_NE(code, SQLITE_OK);
}
