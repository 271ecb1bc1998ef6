// Rows written without entities: the binding of a property's value as the store context saves it, and a
// new store file filled row by row (a restore made straight from a backup's records).
#pragma once

#include "Model/Schema.h"
#include "Store/StoreError.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <array>
#include <expected>
#include <memory>
#include <optional>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tavolin {

class RestoredRows;

namespace StoreRows {

// A property's value bound as its column holds it (an invalid value as NULL).
bool bindValue(
    sqlite3_stmt* statement, int position, const PropertyDescription& property, const QVariant& value);
// INSERT of every column of a class, in property order.
const QString& insertStatement(EntityKind kind);
// What an SQLite result code means for the store.
StoreError storeError(int code);
// The statement of `sql` prepared once on `database` and kept in `cache` (which owns it), reset and
// unbound for a new use; null when it cannot be prepared.
sqlite3_stmt* cachedStatement(sqlite3* database, QHash<QString, sqlite3_stmt*>& cache, const QString& sql);

} // namespace StoreRows

// A new store file of the current schema, written through a connection of its own in one transaction
// (any thread). The file only counts once finish() succeeded: until then it is a scratch file, neither
// journaled nor synced, removed with its companions when the builder goes.
class StoreBuilder {
public:
    // Fails when a file is already there or cannot be made.
    static std::expected<std::unique_ptr<StoreBuilder>, StoreError> create(const QString& path);
    ~StoreBuilder();
    StoreBuilder(const StoreBuilder&) = delete;
    StoreBuilder& operator=(const StoreBuilder&) = delete;

    const QString& path() const { return m_path; }
    // A row of that class from its values by property index (a to-one side as its target's pk, or
    // invalid; a text may come as its UTF-8 bytes; to-many sides are not read); returns its pk.
    std::expected<qint64, StoreError> insert(EntityKind kind, const std::vector<QVariant>& values);
    // Sets the to-one column `propertyIndex` of the row `pk` to the row `targetPk` of its target class
    // (none: NULL).
    std::expected<void, StoreError> setReference(
        EntityKind kind, int propertyIndex, qint64 pk, std::optional<qint64> targetPk);
    // Removes every row of that class.
    std::expected<void, StoreError> removeAll(EntityKind kind);
    // Records the rows it inserted as the restored ones (Store/RestoredRows.h), in the same transaction.
    std::expected<void, StoreError> writeRestoredRows(const RestoredRows& rows);
    // Commits and closes: the file is a whole store from now on and stays when the builder goes. It is
    // not synced: what renames it into a store's place syncs it first.
    std::expected<void, StoreError> finish();

private:
    StoreBuilder(sqlite3* database, const QString& path);
    sqlite3_stmt* statement(const QString& sql);
    std::expected<void, StoreError> run(sqlite3_stmt* statement);
    void close();

    sqlite3* m_database;
    QString m_path;
    bool m_finished = false;
    QHash<QString, sqlite3_stmt*> m_statements;
    std::array<sqlite3_stmt*, entityKindCount> m_inserts{}; // owned by m_statements
};

} // namespace tavolin
