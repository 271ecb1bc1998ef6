/*
 * Writes rows into SQLite straight from property values, without making entities. The functions of
 * StoreRows work on a statement or connection their caller owns; StoreBuilder uses them to fill a
 * new file. create() opens the file, begins a transaction and makes the tables, insert(),
 * setReference() and removeAll() then run prepared statements kept in m_statements, and finish()
 * commits and closes. The whole build is one transaction on one connection, and m_finished decides
 * at the end whether the destructor keeps the file or removes it.
 */
#include "Store/StoreRows.h"

#include "Model/Entity.h"
#include "Store/FileRuns.h"
#include "Store/RestoredRows.h"
#include "Store/SchemaMigration.h"
#include "Store/StoreConnection.h"
#include "Store/StoreCopies.h"

#include <QFile>
#include <sqlite3.h>

namespace tavolin {

namespace StoreRows {

namespace {

// For table and column names, which cannot be bound as parameters; values go through the bind
// functions instead.
QString quoted(const QString& name)
{
    return u'"' + name + u'"';
}

// The type held by the variant picks the storage, not the property's declared type. The match is
// exact: a qint64 is bound as an integer, while an int would fall to the default and be bound as
// text.
bool bindRaw(sqlite3_stmt* statement, int position, const QVariant& raw)
{
    switch (raw.metaType().id()) {
    case QMetaType::LongLong:
        return sqlite3_bind_int64(statement, position, raw.toLongLong()) == SQLITE_OK;
    case QMetaType::Double:
        return sqlite3_bind_double(statement, position, raw.toDouble()) == SQLITE_OK;
    case QMetaType::QByteArray: {
        const QByteArray bytes = raw.toByteArray();
        // SQLITE_TRANSIENT has SQLite take its own copy, since `bytes` is gone when this function
        // returns and the statement is stepped later.
        return sqlite3_bind_blob64(
                   statement, position, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    default: {
        const QByteArray text = raw.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    }
}

} // namespace

bool bindValue(
    sqlite3_stmt* statement, int position, const PropertyDescription& property, const QVariant& value)
{
    // This test comes before the switch because an invalid variant would convert to an empty text
    // or a zero there, and the column would lose the difference between absent and empty.
    if (!value.isValid()) return sqlite3_bind_null(statement, position) == SQLITE_OK;
    // A StoredRaw also goes ahead of the property's type, so its value keeps the storage it
    // carries even where that is not the one the type would give.
    if (value.metaType() == QMetaType::fromType<StoredRaw>())
        return bindRaw(statement, position, value.value<StoredRaw>().value);
    switch (property.type) {
    case ValueType::text: {
        const QByteArray text = value.toString().toUtf8();
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    case ValueType::integer:
        return sqlite3_bind_int64(statement, position, value.toLongLong()) == SQLITE_OK;
    case ValueType::boolean:
        return sqlite3_bind_int64(statement, position, value.toBool() ? 1 : 0) == SQLITE_OK;
    case ValueType::date:
        return sqlite3_bind_double(statement, position, value.value<Instant>().secondsSinceReference)
            == SQLITE_OK;
    case ValueType::uuid: {
        const QByteArray text = Coding::uuidText(value.value<QUuid>()).toLatin1();
        return sqlite3_bind_text(statement, position, text.constData(), int(text.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    case ValueType::data: {
        const QByteArray bytes = value.toByteArray();
        // Binding a null pointer as a blob gives NULL in SQLite; a zeroblob of length 0 gives an
        // empty blob whatever the array's pointer is.
        if (bytes.isEmpty()) // an empty value is not an absent one
            return sqlite3_bind_zeroblob(statement, position, 0) == SQLITE_OK;
        return sqlite3_bind_blob64(
                   statement, position, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    default: {
        // A StoredCoding already carries its JSON and is written as it is; other values are
        // encoded now. StoreBuilder::insert() binds to-one sides itself, as a pk, and sends none
        // of them here.
        const QByteArray json = value.metaType() == QMetaType::fromType<StoredCoding>()
            ? value.value<StoredCoding>().json
            : EntityCoding::encode(property.type, value);
        return sqlite3_bind_text(statement, position, json.constData(), int(json.size()), SQLITE_TRANSIENT)
            == SQLITE_OK;
    }
    }
}

// The statements of all classes are built at the first call and kept, so the reference stays good
// and later calls cost an array access. Static initialisation lets several threads make that first
// call.
const QString& insertStatement(EntityKind kind)
{
    static const auto all = [] {
        std::array<QString, entityKindCount> statements;
        for (int index = 0; index < entityKindCount; ++index) {
            const EntityClass& type = entityClass(EntityKind(index));
            QStringList columns, placeholders;
            for (const PropertyDescription& property : type.properties) {
                // The placeholders follow the properties that have a column, and
                // StoreBuilder::insert() skips the same ones when it counts positions. With
                // properties a, b, c where b has no column, the text ends in ("a","c") VALUES
                // (?,?), and c is bound at 2. Changing one loop without the other would put values
                // in the wrong columns.
                if (!property.hasColumn()) continue;
                columns.append(quoted(property.name));
                placeholders.append(QStringLiteral("?"));
            }
            statements[index] = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(quoted(type.name), columns.join(u','), placeholders.join(u','));
        }
        return statements;
    }();
    return all[int(kind)];
}

StoreError storeError(int code)
{
    // Extended result codes keep the primary code in their low byte: 1032
    // (SQLITE_READONLY_DBMOVED) & 0xff is 8, SQLITE_READONLY. Call this with a failure only, as
    // SQLITE_OK would come out as saveFailed.
    switch (code & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return StoreError::damaged;
    case SQLITE_FULL:
        return StoreError::diskFull;
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return StoreError::readOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return StoreError::busy;
    default:
        return StoreError::saveFailed;
    }
}

sqlite3_stmt* cachedStatement(sqlite3* database, QHash<QString, sqlite3_stmt*>& cache, const QString& sql)
{
    // Since one statement is shared by all uses of the same text, asking for it again resets it: a
    // caller still stepping through its rows would lose its place.
    if (sqlite3_stmt* cached = cache.value(sql)) {
        sqlite3_reset(cached);
        sqlite3_clear_bindings(cached);
        return cached;
    }
    sqlite3_stmt* prepared = nullptr;
    // A failed preparation is not cached, so the next call tries again. SQLITE_PREPARE_PERSISTENT
    // tells SQLite that the statement will be kept for long and used often.
    if (!database
        || sqlite3_prepare_v3(
               database, sql.toUtf8().constData(), -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr)
            != SQLITE_OK) {
        if (database) qWarning("store: cannot prepare %s: %s", qUtf8Printable(sql), sqlite3_errmsg(database));
        return nullptr;
    }
    cache.insert(sql, prepared);
    return prepared;
}

} // namespace StoreRows

namespace {

using StoreRows::storeError;

} // namespace

std::expected<std::unique_ptr<StoreBuilder>, StoreError> StoreBuilder::create(const QString& path)
{
    // Needed because SQLITE_OPEN_CREATE would open an existing file without complaint. It also
    // comes before the builder exists, whose destructor would otherwise delete a file that was not
    // made here.
    if (QFile::exists(path)) return std::unexpected(StoreError::cannotOpen);
    sqlite3* database = nullptr;
    // Written in runs: no other connection opens the file until it is whole.
    const int opened = StoreConnection::open(
        path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, &database, FileRuns::writeBehindVfs());
    // Owned from here: a failure below removes what was made.
    std::unique_ptr<StoreBuilder> builder(new StoreBuilder(database, path));
    if (opened != SQLITE_OK) return std::unexpected(storeError(opened));
    // A scratch file until it is whole: no journal, no sync.
    QStringList statements{QStringLiteral("PRAGMA journal_mode=OFF"),
        QStringLiteral("PRAGMA synchronous=OFF"), QStringLiteral("PRAGMA cache_size=-8192"),
        QStringLiteral("BEGIN")};
    statements.append(SchemaMigration::tableStatements(Schema::currentVersion));
    // The indexes kept for reading speed, as a new store has them, kept as the rows go in: a restore
    // writes the rows on a thread that waits for the reading most of the time.
    statements.append(SchemaMigration::readingIndexStatements());
    // The version is written in the same transaction as the tables and rows it describes.
    statements.append(QStringLiteral("PRAGMA user_version=%1").arg(Schema::currentVersion));
    for (const QString& sql : std::as_const(statements)) {
        const int code = sqlite3_exec(database, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return std::unexpected(storeError(code));
    }
    return builder;
}

StoreBuilder::StoreBuilder(sqlite3* database, const QString& path)
    : m_database(database)
    , m_path(path)
{ }

StoreBuilder::~StoreBuilder()
{
    // Closed first, so that the connection no longer holds the files when they are removed. After
    // a successful finish() both steps have nothing left to do.
    close();
    if (!m_finished) StoreCopies::removeStoreFiles(m_path);
}

void StoreBuilder::close()
{
    // Statements are finalized before the connection closes, as sqlite3_close_v2 would otherwise
    // keep it alive until the last one goes. m_inserts points to the same statements, so it is
    // only cleared. Calling close() twice does no harm.
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    m_statements.clear();
    m_inserts.fill(nullptr);
    if (m_database) sqlite3_close_v2(m_database);
    m_database = nullptr;
}

sqlite3_stmt* StoreBuilder::statement(const QString& sql)
{
    return StoreRows::cachedStatement(m_database, m_statements, sql);
}

// For statements that return no rows. A null statement is accepted and reported as saveFailed, so
// the result of statement() can be passed in unchecked. The code is kept before the reset, which
// makes the statement ready for its next use but leaves its bindings in place.
std::expected<void, StoreError> StoreBuilder::run(sqlite3_stmt* statement)
{
    if (!statement) return std::unexpected(StoreError::saveFailed);
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) return std::unexpected(storeError(code));
    return {};
}

namespace {

// The text a value holds already as its column's bytes: a text as its UTF-8, a coded value as its text.
const QByteArray* columnText(const PropertyDescription& property, const QVariant& value)
{
    if (property.type == ValueType::text && value.metaType() == QMetaType::fromType<QByteArray>())
        return static_cast<const QByteArray*>(value.constData());
    if (value.metaType() == QMetaType::fromType<StoredCoding>())
        return &static_cast<const StoredCoding*>(value.constData())->json;
    return nullptr;
}

} // namespace

// `values` needs an entry for every property of the class, including those without a column, since
// it is read by property index; at() throws on a shorter one.
std::expected<qint64, StoreError> StoreBuilder::insert(EntityKind kind, const std::vector<QVariant>& values)
{
    // A reference into m_inserts, so that the assignment below fills the slot: the statement text
    // is looked up in the hash for the first row of a class and not for the following ones.
    sqlite3_stmt*& insert = m_inserts[size_t(kind)];
    if (!insert) insert = statement(StoreRows::insertStatement(kind));
    if (!insert) return std::unexpected(StoreError::saveFailed);
    sqlite3_clear_bindings(insert); // reset by run()
    const EntityClass& type = entityClass(kind);
    // SQLite counts parameters from 1, and `position` moves on only for properties with a column,
    // so it falls behind `index` after the first one without.
    int position = 1;
    for (int index = 0; index < type.properties.size(); ++index) {
        const PropertyDescription& property = type.properties.at(index);
        if (!property.hasColumn()) continue;
        const QVariant& value = values.at(size_t(index));
        bool bound;
        if (property.type == ValueType::toOne) {
            bound = value.isValid() ? sqlite3_bind_int64(insert, position, value.toLongLong()) == SQLITE_OK
                                    : sqlite3_bind_null(insert, position) == SQLITE_OK;
        } else if (const QByteArray* text = columnText(property, value)) {
            // Bound where it stands: `values` outlives the step, and the next insert unbinds it first.
            bound = sqlite3_bind_text(insert, position, text->constData(), int(text->size()), SQLITE_STATIC)
                == SQLITE_OK;
        } else {
            bound = StoreRows::bindValue(insert, position, property, value);
        }
        if (!bound) return std::unexpected(StoreError::saveFailed);
        ++position;
    }
    if (const auto done = run(insert); !done) return std::unexpected(done.error());
    return sqlite3_last_insert_rowid(m_database);
}

// `propertyIndex` counts in the class's properties, not in its columns. Rows that refer to each
// other can thus be inserted first and linked once both keys are known. A `pk` that no row has is
// not reported: an UPDATE that changes nothing also ends in SQLITE_DONE.
std::expected<void, StoreError> StoreBuilder::setReference(
    EntityKind kind, int propertyIndex, qint64 pk, std::optional<qint64> targetPk)
{
    const EntityClass& type = entityClass(kind);
    sqlite3_stmt* update = statement(
        QStringLiteral("UPDATE %1 SET %2=? WHERE pk=?")
            .arg(StoreRows::quoted(type.name), StoreRows::quoted(type.properties.at(propertyIndex).name)));
    if (!update) return std::unexpected(StoreError::saveFailed);
    if (targetPk)
        sqlite3_bind_int64(update, 1, *targetPk);
    else
        sqlite3_bind_null(update, 1);
    sqlite3_bind_int64(update, 2, pk);
    return run(update);
}

std::expected<void, StoreError> StoreBuilder::removeAll(EntityKind kind)
{
    const QString& name = entityClass(kind).name;
    if (const auto removed = run(statement(QStringLiteral("DELETE FROM %1").arg(StoreRows::quoted(name))));
        !removed)
        return removed;
    // The rows that follow take the keys from 1 again, as in a store that never held the others.
    sqlite3_stmt* reset = statement(QStringLiteral("DELETE FROM sqlite_sequence WHERE name=?"));
    if (!reset) return std::unexpected(StoreError::saveFailed);
    const QByteArray utf8 = name.toUtf8();
    sqlite3_bind_text(reset, 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
    return run(reset);
}

// Uses the builder's own connection and so its open transaction; it has to come before finish(),
// which closes that connection.
std::expected<void, StoreError> StoreBuilder::writeRestoredRows(const RestoredRows& rows)
{
    return rows.write(m_database);
}

std::expected<void, StoreError> StoreBuilder::finish()
{
    // A second call ends here, since close() has cleared the connection.
    if (!m_database) return std::unexpected(StoreError::saveFailed);
    const QStringList statements{QStringLiteral("COMMIT"), QStringLiteral("PRAGMA synchronous=FULL"),
        QStringLiteral("PRAGMA journal_mode=DELETE")};
    for (const QString& sql : std::as_const(statements)) {
        const int code = sqlite3_exec(m_database, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) return std::unexpected(storeError(code));
    }
    // The last run waited until the commit's unlock, which tells SQLite of no failure.
    if (const int code = FileRuns::written(m_database); code != SQLITE_OK)
        return std::unexpected(storeError(code));
    close();
    // Not synced here: its pages are read back from the system's cache, and the step that gives it the
    // store's name syncs it first (StoreCopies::replaceWith).
    m_finished = true;
    return {};
}

} // namespace tavolin
