// Reading a store file in runs: what a connection reads is the file as of its transaction, whatever it
// read ahead before another connection wrote the file.
#include "Store/ReadAhead.h"

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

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
TEST(ReadAhead, ATransactionReadsTheFileAsItIsThenNotAsItWasReadAhead)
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

            Connection reader(path, SQLITE_OPEN_READONLY, ReadAhead::vfsName());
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
