#include "Store/StoreConnection.h"

#include "Store/FileRuns.h"
#include "Store/StoreFiles.h"

#include <QFileInfo>
#include <QStringList>
#include <sqlite3.h>

namespace tavolin {

namespace StoreConnection {

namespace {

constexpr int busyTimeoutMilliseconds = 5000;
constexpr int reportedProblems = 5;

// SQLite counts every allocation of every connection under one lock of the process (its memory
// statistics, which the program never reads): a worker reading thousands of rows then held up the
// window's thread at each allocation of its own saves and reads, longer the larger the store. Set before
// SQLite starts, as its settings must be: when the program is loaded.
[[maybe_unused]] const bool memoryStatisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

std::expected<void, CheckFailure> check(sqlite3* database, const char* pragma)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, pragma, -1, &statement, nullptr) != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(database));
        sqlite3_finalize(statement);
        return std::unexpected(CheckFailure{CheckFailure::Kind::uncheckable, reason});
    }
    QStringList problems;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        const QString line = QString::fromUtf8(text ? text : "");
        if (line != u"ok") problems.append(line);
    }
    if (code != SQLITE_DONE) problems.append(QString::fromUtf8(sqlite3_errmsg(database)));
    sqlite3_finalize(statement);
    if (problems.isEmpty()) return {};
    return std::unexpected(
        CheckFailure{CheckFailure::Kind::damaged, problems.mid(0, reportedProblems).join(u"; ")});
}

} // namespace

bool execute(sqlite3* database, const char* sql)
{
    char* errorText = nullptr;
    const int code = sqlite3_exec(database, sql, nullptr, nullptr, &errorText);
    if (code != SQLITE_OK) {
        qWarning("store: %s failed: %s", sql, errorText ? errorText : "");
        sqlite3_free(errorText);
        return false;
    }
    return true;
}

std::optional<qint64> singleInteger(sqlite3* database, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<qint64> result;
    if (sqlite3_step(statement) == SQLITE_ROW) result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return result;
}

int open(const QString& path, int flags, sqlite3** database, const char* vfs)
{
    *database = nullptr;
    // SQLite would make a new file readable by everyone; its log and journal take the file's mode.
    if ((flags & SQLITE_OPEN_CREATE) && !path.isEmpty() && path != u":memory:" && !QFileInfo::exists(path))
        StoreFiles::createPrivateFile(path);
    const int code = sqlite3_open_v2(path.toUtf8().constData(), database, flags, vfs);
    if (code != SQLITE_OK || !*database) return code == SQLITE_OK ? SQLITE_NOMEM : code;
    sqlite3_db_config(*database, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(*database, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(*database, busyTimeoutMilliseconds);
    return SQLITE_OK;
}

std::expected<void, CheckFailure> quickCheck(sqlite3* database)
{
    return check(database, "PRAGMA quick_check(100)");
}

std::expected<void, CheckFailure> integrityCheck(sqlite3* database)
{
    return check(database, "PRAGMA integrity_check(100)");
}

std::expected<void, CheckFailure> integrityCheck(const QString& path)
{
    sqlite3* database = nullptr;
    const int code
        = open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &database, FileRuns::readAheadVfs());
    if (code != SQLITE_OK) {
        const QString reason = QString::fromUtf8(sqlite3_errstr(code));
        sqlite3_close_v2(database);
        return std::unexpected(CheckFailure{CheckFailure::Kind::uncheckable, reason});
    }
    auto result = integrityCheck(database);
    sqlite3_close_v2(database);
    return result;
}

} // namespace StoreConnection

} // namespace tavolin
