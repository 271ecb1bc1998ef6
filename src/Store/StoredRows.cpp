/*
 * Reads columns of the store through a read-only connection, one query at a time. A StoreReader
 * owns the connection and, after begin(), a read transaction that lasts until its destructor; a
 * StoredRows prepares one query on it and is stepped with next(). The column methods read the
 * current row, so they are called only after next() has returned true. Errors are not thrown: they
 * show in failed() and lastError().
 */
#include "Store/StoredRows.h"

#include "Store/FileRuns.h"
#include "Store/StoreConnection.h"

#include <QFileInfo>
#include <sqlite3.h>

namespace tavolin {

StoreReader::StoreReader(const QString& storePath)
{
    if (storePath.isEmpty() || storePath == u":memory:" || !QFileInfo::exists(storePath)) return;
    // SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking of the connection, so two threads must
    // not use one reader at the same time.
    if (StoreConnection::open(
            storePath, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &m_database, FileRuns::readAheadVfs())
        != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it has to be closed; closing
        // null does nothing.
        sqlite3_close_v2(m_database);
        m_database = nullptr;
    }
}

StoreReader::~StoreReader()
{
    if (m_inTransaction) sqlite3_exec(m_database, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close_v2(m_database);
}

void StoreReader::begin()
{
    if (!m_database || m_inTransaction) return;
    // A plain BEGIN takes no lock yet: the state that later queries see is fixed by the first read
    // after it.
    m_inTransaction = sqlite3_exec(m_database, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

qsizetype StoreReader::rowCount(const char* table)
{
    const QByteArray query = QByteArray("SELECT count(*) FROM \"") + table + '"';
    StoredRows count(*this, query.constData());
    return count.next() ? qsizetype(count.integer(0)) : 0;
}

QString StoreReader::lastError() const
{
    return m_database ? QString::fromUtf8(sqlite3_errmsg(m_database))
                      : QStringLiteral("the store is not open");
}

StoredRows::StoredRows(StoreReader& reader, const char* sql)
{
    if (reader.m_database
        && sqlite3_prepare_v2(reader.m_database, sql, -1, &m_statement, nullptr) != SQLITE_OK) {
        qWarning("store reading: %s: %s", sql, sqlite3_errmsg(reader.m_database));
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
    // A reader that is not open counts as a failure too, so that its empty result is not taken for
    // an empty table.
    m_failed = !m_statement;
}

StoredRows::~StoredRows()
{
    sqlite3_finalize(m_statement);
}

// Stop at the first false: SQLite starts a finished statement over when it is stepped again.
bool StoredRows::next()
{
    if (!m_statement || m_failed) return false;
    const int code = sqlite3_step(m_statement);
    if (code != SQLITE_ROW && code != SQLITE_DONE) m_failed = true;
    return code == SQLITE_ROW;
}

bool StoredRows::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

StoredRows::Storage StoredRows::storage(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Storage::integer;
    case SQLITE_FLOAT:
        return Storage::real;
    case SQLITE_TEXT:
        return Storage::text;
    case SQLITE_BLOB:
        return Storage::blob;
    default:
        return Storage::null;
    }
}

qint64 StoredRows::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double StoredRows::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

// A number is turned into text in place by this call, so ask storage() or isNull() first. An empty
// blob comes as a null pointer, hence the size of 0.
QByteArrayView StoredRows::bytes(int column) const
{
    const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
    return QByteArrayView(data, data ? sqlite3_column_bytes(m_statement, column) : 0);
}

// NULL and an empty text both come out empty; optionalText() tells them apart.
QString StoredRows::text(int column) const
{
    return QString::fromUtf8(bytes(column));
}

std::optional<QString> StoredRows::optionalText(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(text(column));
}

std::optional<qint64> StoredRows::optionalInteger(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(integer(column));
}

// Text that is not a UUID gives a null QUuid, and optionalUuid() returns that too: its nullopt
// stands for NULL alone.
QUuid StoredRows::uuid(int column) const
{
    return QUuid::fromString(QLatin1StringView(bytes(column)));
}

std::optional<QUuid> StoredRows::optionalUuid(int column) const
{
    return isNull(column) ? std::nullopt : std::optional(uuid(column));
}

} // namespace tavolin
