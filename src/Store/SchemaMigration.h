// Recognising a store of any schema version and bringing it to the current one, stage by stage.
#pragma once

#include "Model/Schema.h"
#include "Store/StoreOpenError.h"

#include <expected>

struct sqlite3;

namespace tavolin {

namespace SchemaMigration {

// The version marker of an open database after checking that its tables are those of that version:
// 1 to the current version. Reads only.
std::expected<int, StoreOpenFailure> checkedVersion(sqlite3* database);

// Opens the file read-only and returns its checked version; the file is not changed.
std::expected<int, StoreOpenFailure> inspect(const QString& path);

// Runs every stage from the database's version to the current one in one transaction (new tables,
// added columns with the default their version declares, the marker); on failure nothing is written.
std::expected<void, StoreOpenFailure> migrate(sqlite3* database, int fromVersion);
// The same on a file.
std::expected<void, StoreOpenFailure> migrate(const QString& path, int fromVersion);

// SQL of one stage, for tests and benchmarks: the statements that take a store from version - 1 to version.
QStringList stageStatements(int version);
// The one table builder, of new stores and of the tables a stage adds alike: the tables of one version
// in an empty database, with identifiers and default texts quoted by SQLite.
QStringList tableStatements(int version);
// Indexes kept for reading speed alone, on the current tables: no version marks them, so that a
// program of any version opens a store with or without them. Each open of a writable store adds the
// ones missing (CREATE INDEX IF NOT EXISTS).
QStringList readingIndexStatements();
// A column definition ("\"name\" TEXT NOT NULL DEFAULT 'x'"); empty for a to-many side.
QString columnDefinition(const PropertyDescription& property, int version);

} // namespace SchemaMigration

} // namespace tavolin
