/*
 * Derives from Schema's description of each version the SQL that creates a store's tables and the
 * SQL that brings an older store up to date, and runs the latter. inspect() checks a file's
 * version and tables on a read-only connection. migrate() takes the version its caller found,
 * checks it again under a write lock and runs stageStatements() for one version after another in a
 * single transaction. The file's user_version is the mark these steps rely on, so it has to change
 * in the same transaction as the tables it describes.
 */
#include "Store/SchemaMigration.h"

#include "Foundation/Localization.h"
#include "Store/StoreConnection.h"

#include <QSet>
#include <sqlite3.h>

namespace tavolin {

namespace {

// SQLite's own quoting, so that no name or default text is ever pasted into SQL as it stands.
QString sqliteQuoted(const char* format, const QString& value)
{
    // Even a null QString gives a valid pointer here, so %Q writes '' and not NULL.
    const QByteArray utf8 = value.toUtf8();
    char* quoted = sqlite3_mprintf(format, utf8.constData());
    const QString result = QString::fromUtf8(quoted);
    // Memory from sqlite3_mprintf belongs to the caller and goes back through sqlite3_free.
    sqlite3_free(quoted);
    return result;
}

QString identifier(const QString& name)
{
    // %w doubles the double quotes inside the name: a"b becomes "a""b".
    return sqliteQuoted("\"%w\"", name);
}

QString textLiteral(const QString& text)
{
    // %Q adds the single quotes itself and doubles those inside: l'an becomes 'l''an'.
    return sqliteQuoted("%Q", text);
}

// The SQL text of a column's default. A default that is not a literal falls back to a neutral
// value of the type, such as 0 or an empty text. An empty result means that the type has no
// constant here, and columnDefinition() then writes no DEFAULT.
QString defaultLiteral(const PropertyDescription& property)
{
    const DefaultValue& value = property.defaultValue;
    const bool literal = value.kind == DefaultValue::literal;
    switch (property.type) {
    case ValueType::text:
        return textLiteral(literal ? value.value.toString() : QString());
    case ValueType::integer:
        return QString::number(literal ? value.value.toLongLong() : 0);
    case ValueType::boolean:
        return literal && value.value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return isCoded(property.type) ? textLiteral(QStringLiteral("[]")) : QString();
    }
}

// Describes the connection's latest failure, so it has to run before another call on that
// connection replaces the error.
QString lastError(sqlite3* database)
{
    // The low byte is the primary code, also when the connection reports extended ones:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 255 = 5, which is SQLITE_BUSY.
    switch (sqlite3_errcode(database) & 0xff) {
    case SQLITE_FULL:
        return L("le disque est plein");
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
        return L("le fichier ne peut pas être modifié");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return L("les données sont utilisées par un autre programme");
    default:
        return QString::fromUtf8(sqlite3_errmsg(database));
    }
}

bool execute(sqlite3* database, const QString& sql)
{
    return sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The tables of the database and their columns; nullopt when it cannot be read.
std::optional<QHash<QString, QSet<QString>>> tables(sqlite3* database)
{
    sqlite3_stmt* statement = nullptr;
    // One row comes back for each pair of table and column. SQLite's own tables come along too,
    // and tablesMatch() leaves them aside.
    const char* sql = "SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p WHERE "
                      "m.type = 'table'";
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) return std::nullopt;
    QHash<QString, QSet<QString>> result;
    int code;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const auto text = [&](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        };
        result[text(0)].insert(text(1));
    }
    // Finalized before the code is looked at, so that a failed read does not leave the statement
    // open.
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) return std::nullopt;
    return result;
}

// True when each class of that version has a table with exactly its columns and no other known
// class has one. Tables that belong to no class, such as RestoredRows, are ignored, and so are
// column types and indexes.
bool tablesMatch(const QHash<QString, QSet<QString>>& found, int version)
{
    const QStringList expected = Schema::entities(version);
    for (int index = 0; index < entityKindCount; ++index) {
        const QString entity = Schema::entityName(EntityKind(index));
        if (!expected.contains(entity) && found.contains(entity)) return false; // a table of a later version
    }
    for (const QString& entity : expected) {
        QSet<QString> columns{QStringLiteral("pk")};
        for (const PropertyDescription& property : Schema::properties(entity, version)) {
            if (property.hasColumn()) columns.insert(property.name);
        }
        // A missing table gives an empty set, which cannot equal one that holds at least pk.
        if (found.value(entity) != columns) return false;
    }
    return true;
}

// Looks for the name in the same class one version earlier, because `since` alone does not tell a
// new column from one whose default changed.
bool existedBefore(const PropertyDescription& property, int version)
{
    for (const PropertyDescription& earlier : Schema::properties(property.entity, version - 1)) {
        if (earlier.name == property.name) return true;
    }
    return false;
}

QStringList createTable(const QString& entity, int version)
{
    // AUTOINCREMENT keeps SQLite from handing out a deleted row's id again, which RestoredRows
    // relies on.
    QStringList columns{QStringLiteral("pk INTEGER PRIMARY KEY AUTOINCREMENT")};
    QStringList indexes;
    for (const PropertyDescription& property : Schema::properties(entity, version)) {
        if (!property.hasColumn()) continue;
        columns.append(SchemaMigration::columnDefinition(property, version));
        // When foreign keys are enforced, deleting a target row makes SQLite look for the rows
        // that refer to it; the index spares it a pass over the whole table.
        if (property.type == ValueType::toOne)
            indexes.append(QStringLiteral("CREATE INDEX %1 ON %2(%3)")
                               .arg(identifier(entity + u'_' + property.name), identifier(entity),
                                   identifier(property.name)));
    }
    // The table comes first, since the indexes are made on it.
    return QStringList{QStringLiteral("CREATE TABLE %1 (%2)")
                           .arg(identifier(entity), columns.join(QStringLiteral(", ")))}
    + indexes;
}

} // namespace

namespace SchemaMigration {

QString columnDefinition(const PropertyDescription& property, int version)
{
    if (!property.hasColumn()) return {};
    QString definition = identifier(property.name) + u' ' + Schema::sqlType(property.type);
    if (property.type == ValueType::toOne) {
        DeleteRule rule = DeleteRule::nullify; // declared on the to-many side
        // The rule is taken from the property of the target that this one names as its inverse;
        // when none is found, deleting the target clears the reference.
        for (const PropertyDescription& other : Schema::properties(property.target, version)) {
            if (other.name == property.inverse) rule = other.deleteRule;
        }
        // Returned without NOT NULL or DEFAULT: SET NULL must be able to clear the column, and
        // while foreign keys are enforced SQLite adds a REFERENCES column to an existing table
        // only if its default is null.
        return definition
            + QStringLiteral(" REFERENCES %1(pk) ON DELETE %2")
                  .arg(identifier(property.target),
                      rule == DeleteRule::cascade ? QStringLiteral("CASCADE") : QStringLiteral("SET NULL"));
    }
    if (!property.optional) {
        definition += QStringLiteral(" NOT NULL");
        // SQLite refuses to add a NOT NULL column without a non-null default to a table that holds
        // rows, so stageStatements() depends on this literal. A required integer with no literal
        // default ends in NOT NULL DEFAULT 0.
        const QString literal = defaultLiteral(property);
        if (!literal.isEmpty()) definition += QStringLiteral(" DEFAULT ") + literal;
    }
    return definition;
}

QStringList tableStatements(int version)
{
    // The classes may come in any order, since SQLite accepts a REFERENCES to a table that is made
    // later.
    QStringList statements;
    for (const QString& entity : Schema::entities(version))
        statements += createTable(entity, version);
    return statements;
}

// Indexes that belong to no version: tablesMatch() does not look at them, and IF NOT EXISTS lets
// the statements run again on a store that has them. SQLite uses the partial one only for queries
// whose conditions imply its WHERE.
QStringList readingIndexStatements()
{
    // The documents lists' first read: a ten-line document's row runs over a page, and the columns
    // the lists show lie past its lines and frozen parties, so that reading them from the table visits
    // every page of it. The index holds them (the frozen client's copy for its name, the lines not),
    // in the file's order.
    return {QStringLiteral("CREATE INDEX IF NOT EXISTS \"Document_listed\" ON \"Document\"(pk, \"id\", "
                           "\"createdAt\", \"kindRaw\", \"statusRaw\", \"number\", \"numberSequence\", "
                           "\"issueDate\", \"dueDate\", \"issuedAt\", \"sentAt\", \"brandID\", "
                           "\"currencyCode\", \"languageCode\", \"title\", \"client\", \"clientSnapshot\")"),
        // What an invoice still owes takes off its credit notes: those of one invoice, and the few of
        // the whole store that the lists read, are found without a pass over every document.
        QStringLiteral("CREATE INDEX IF NOT EXISTS \"Document_creditNotes\" ON \"Document\"(\"sourceID\", "
                       "\"number\") WHERE \"kindRaw\" = 'creditNote'")};
}

// The statements that lead from the version before to `version`, found by comparing the two
// descriptions. A new table gets the columns of that version alone: if it is made at 3 and gains a
// column at 4, stage 4 adds the column, and its ALTER TABLE would fail if the column were there
// already.
QStringList stageStatements(int version)
{
    QStringList statements;
    const QStringList before = Schema::entities(version - 1);
    for (const QString& entity : Schema::entities(version)) {
        if (!before.contains(entity)) {
            statements += createTable(entity, version);
            continue;
        }
        // A property whose default alone changed keeps its column and the values it holds.
        for (const PropertyDescription& property : Schema::properties(entity, version)) {
            if (property.hasColumn() && property.since == version && !existedBefore(property, version))
                statements.append(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                                      .arg(identifier(entity), columnDefinition(property, version)));
        }
    }
    // user_version lies in the database file and follows the transaction, so a rollback takes the
    // mark back along with the tables.
    statements.append(QStringLiteral("PRAGMA user_version = %1").arg(version));
    return statements;
}

std::expected<int, StoreOpenFailure> checkedVersion(sqlite3* database)
{
    // Counting the objects makes SQLite read the schema, which fails on a file that is not a
    // database.
    const auto objects = StoreConnection::singleInteger(database, "SELECT count(*) FROM sqlite_master");
    const auto version = StoreConnection::singleInteger(database, "PRAGMA user_version");
    if (!objects || !version) return std::unexpected(StoreOpenFailure{StoreOpenError::notADatabase, {}});
    if (*version == 0) return std::unexpected(StoreOpenFailure{StoreOpenError::unmarked, {}});
    // Tested before the tables, because this program has no description of a later version to
    // compare them with.
    if (*version > Schema::currentVersion)
        return std::unexpected(
            StoreOpenFailure{StoreOpenError::newerVersion, Schema::versionIdentifier(int(*version))});
    // user_version is signed, so a negative mark can occur. Past this line the version lies
    // between 1 and the current one.
    if (*version < 1) return std::unexpected(StoreOpenFailure{StoreOpenError::unmarked, {}});
    const auto found = tables(database);
    if (!found) return std::unexpected(StoreOpenFailure{StoreOpenError::notADatabase, {}});
    if (!tablesMatch(*found, int(*version)))
        return std::unexpected(
            StoreOpenFailure{StoreOpenError::tablesDoNotMatch, Schema::versionIdentifier(int(*version))});
    return int(*version);
}

std::expected<int, StoreOpenFailure> inspect(const QString& path)
{
    sqlite3* database = nullptr;
    const int code = StoreConnection::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &database);
    if (code != SQLITE_OK) {
        // A failed SQLite open can still leave a connection to close, and sqlite3_close_v2 accepts
        // null.
        sqlite3_close_v2(database);
        return std::unexpected(StoreOpenFailure{StoreOpenError::notADatabase, {}});
    }
    auto result = checkedVersion(database);
    sqlite3_close_v2(database);
    return result;
}

std::expected<void, StoreOpenFailure> migrate(sqlite3* database, int fromVersion)
{
    if (fromVersion >= Schema::currentVersion) return {};
    auto failed = [&] {
        // Read before the ROLLBACK, which would replace the connection's last error.
        const StoreOpenFailure failure{StoreOpenError::migrationFailed, lastError(database)};
        execute(database, QStringLiteral("ROLLBACK"));
        return std::unexpected(failure);
    };
    // IMMEDIATE takes the write lock at once, so that no other connection can change the file
    // between the check below and the COMMIT. When it fails, it has opened no transaction, so
    // nothing is rolled back.
    if (!execute(database, QStringLiteral("BEGIN IMMEDIATE")))
        return std::unexpected(StoreOpenFailure{StoreOpenError::migrationFailed, lastError(database)});
    // Checked again inside the transaction: another program may have changed the file meanwhile.
    const auto version = checkedVersion(database);
    if (!version) {
        execute(database, QStringLiteral("ROLLBACK"));
        return std::unexpected(version.error());
    }
    if (*version != fromVersion) {
        execute(database, QStringLiteral("ROLLBACK"));
        return std::unexpected(StoreOpenFailure{
            StoreOpenError::migrationFailed, L("le fichier a changé pendant la mise à jour")});
    }
    // From version 2 to 4 this runs stage 3, then stage 4; if stage 4 fails, stage 3 is undone
    // with it and the file stays at 2.
    for (int stage = fromVersion + 1; stage <= Schema::currentVersion; ++stage) {
        for (const QString& sql : stageStatements(stage)) {
            if (!execute(database, sql)) return failed();
        }
    }
    // A COMMIT that finds the file busy leaves the transaction open, hence the rollback in
    // failed().
    if (!execute(database, QStringLiteral("COMMIT"))) return failed();
    return {};
}

std::expected<void, StoreOpenFailure> migrate(const QString& path, int fromVersion)
{
    sqlite3* database = nullptr;
    const int code = StoreConnection::open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, &database);
    if (code != SQLITE_OK) {
        // The error text belongs to the connection, so it is copied before the close.
        const StoreOpenFailure failure{StoreOpenError::migrationFailed, lastError(database)};
        sqlite3_close_v2(database);
        return std::unexpected(failure);
    }
    auto result = migrate(database, fromVersion);
    sqlite3_close_v2(database);
    return result;
}

} // namespace SchemaMigration

} // namespace tavolin
