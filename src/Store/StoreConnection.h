// SQLite connections as the store opens them, and the checks that tell a sound file from a damaged one.
#pragma once

#include <QString>
#include <expected>
#include <optional>

struct sqlite3;

namespace tavolin {

namespace StoreConnection {

// Opens a connection with `flags` (SQLITE_OPEN_...) and gives it the settings every connection of the
// program has: double-quoted text is an identifier only (a missing column is an error, never the
// text of its name), and a busy timeout. A file it makes (SQLITE_OPEN_CREATE) is readable and writable
// by the user alone, and so are the log and journal SQLite keeps beside it. Returns the SQLite result code;
// `*database` is set even on failure and must be closed with sqlite3_close_v2. `vfs`: the file layer's name,
// the system's when none.
int open(const QString& path, int flags, sqlite3** database, const char* vfs = nullptr);

// Runs the statements; a failure is logged with SQLite's message.
bool execute(sqlite3* database, const char* sql);
// The first column of the first row a query gives; nothing when it cannot run or gives no row.
std::optional<qint64> singleInteger(sqlite3* database, const char* sql);

// What SQLite's check of a database found: it could not be checked (not opened, the check not run),
// or it is damaged. `report` is SQLite's own words, its first lines, for the log and the folded details.
struct CheckFailure {
    enum class Kind { uncheckable, damaged };
    Kind kind = Kind::damaged;
    QString report;
};

// The damage SQLite finds in a database; nothing when it finds none. quickCheck reads every page and
// the table structure (fast); integrityCheck also compares every index with its table.
std::expected<void, CheckFailure> quickCheck(sqlite3* database);
std::expected<void, CheckFailure> integrityCheck(sqlite3* database);
// The same on a file, opened read-only and read ahead (Store/FileRuns.h).
std::expected<void, CheckFailure> integrityCheck(const QString& path);

} // namespace StoreConnection

} // namespace tavolin
