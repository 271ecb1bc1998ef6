/*
 * Holds the entities of one SQLite store in memory, reads their rows as late as it can and writes
 * what changed back in one transaction. Rows come one by one or a whole class at a time, and a
 * KindState per class keeps the entities, their lookup by key and the counters by which kept lists
 * and inverses are judged stale. An edit goes through willChange first, which puts the old record
 * in each open journal; save writes what the first journal names, while rollback and the nested
 * scopes restore from the snapshots. Code that changes an entity without moving these counters
 * leaves stale lists in use.
 */
#include "Store/StoreContext.h"

#include "Foundation/Localization.h"
#include "Foundation/Try.h"
#include "Store/KindState.h"
#include "Store/LogFlush.h"
#include "Store/PendingStoreCheck.h"
#include "Store/RestoredRows.h"
#include "Store/SchemaMigration.h"
#include "Store/StoreConnection.h"
#include "Store/StoreRows.h"

#include <QDebug>
#include <QSet>
#include <algorithm>
#include <sqlite3.h>

namespace tavolin {

namespace {

using StoreConnection::execute;
using StoreConnection::singleInteger;

// The touches a class keeps track of: past a few thousand, a reader reading every entity again costs
// no more than going over them.
constexpr std::size_t keptTouches = 4096;
// The rows of a class that references followed one at a time read alone, and the times the rows naming
// an entity are read, before the class is read whole.
constexpr qsizetype rowsReadAloneAtMost = 512;

// The name is wrapped as it stands, with no doubling of a quote inside it: it must be a plain
// name, as those of the schema's classes and properties passed here.
QString quoted(const QString& name)
{
    return u'"' + name + u'"';
}

// Detached, deleted and gone entities stay in `owned` after they leave the store, so a list built
// from it has to filter through this test.
bool isLive(const Entity* entity)
{
    return entity->state() == Entity::State::inserted || entity->state() == Entity::State::persisted;
}

// The column as SQLite holds it, for a value that does not read as its property's type.
QVariant rawColumn(sqlite3_stmt* statement, int column, bool& unreadable)
{
    // Set whatever the storage class turns out to be: the caller reports the value, while the
    // record keeps exactly what the file holds and a save can write it back unchanged.
    unreadable = true;
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant::fromValue(
            StoredRaw{QVariant::fromValue(qint64(sqlite3_column_int64(statement, column)))});
    case SQLITE_FLOAT:
        return QVariant::fromValue(StoredRaw{QVariant::fromValue(sqlite3_column_double(statement, column))});
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        return QVariant::fromValue(StoredRaw{
            QVariant::fromValue(QByteArray(bytes ? bytes : "", sqlite3_column_bytes(statement, column)))});
    }
    // Only text arrives here: readColumn returns on NULL before it asks for a raw value.
    default: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QVariant::fromValue(
            StoredRaw{QVariant::fromValue(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)))});
    }
    }
}

// The column as its property's type, or as it stands (StoredRaw, setting `unreadable`) when it holds none.
QVariant readColumn(sqlite3_stmt* statement, int column, ValueType type, bool& unreadable)
{
    const int storage = sqlite3_column_type(statement, column);
    // NULL becomes an invalid QVariant whatever the type, and is not counted as unreadable.
    if (storage == SQLITE_NULL) return {};
    switch (type) {
    case ValueType::text: {
        // The text is asked for before its length: sqlite3_column_bytes then counts the bytes of
        // the UTF-8 form, also when SQLite had to convert a number. Passing the length keeps text
        // that holds a zero byte whole.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QVariant::fromValue(QString::fromUtf8(text, sqlite3_column_bytes(statement, column)));
    }
    case ValueType::integer:
    // A reference is kept as the bare key; the row it names is not read here. heldTarget and
    // resolve turn the key into an entity when one is wanted.
    case ValueType::toOne:
        if (storage != SQLITE_INTEGER) return rawColumn(statement, column, unreadable);
        return QVariant::fromValue(qint64(sqlite3_column_int64(statement, column)));
    case ValueType::boolean:
        if (storage != SQLITE_INTEGER) return rawColumn(statement, column, unreadable);
        return QVariant::fromValue(sqlite3_column_int64(statement, column) != 0);
    case ValueType::date: {
        const Instant instant{sqlite3_column_double(statement, column)};
        // An integer is taken as well as a real, so a date stored as a whole number still reads.
        // Text, a blob or a number that makes no valid Instant is kept raw.
        if ((storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) || !instant.isValid())
            return rawColumn(statement, column, unreadable);
        return QVariant::fromValue(instant);
    }
    case ValueType::uuid: {
        if (storage != SQLITE_TEXT) return rawColumn(statement, column, unreadable);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        const QLatin1StringView view(text, sqlite3_column_bytes(statement, column));
        const QUuid id = QUuid::fromString(view);
        // QUuid::fromString answers a null id both for text it cannot parse and for the id made of
        // zeros. Comparing the text tells them apart: "abc" is kept raw and reported, the
        // written-out zeros are a proper value.
        if (id.isNull() && view != QLatin1StringView("00000000-0000-0000-0000-000000000000"))
            return rawColumn(statement, column, unreadable);
        return QVariant::fromValue(id);
    }
    case ValueType::data: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        // SQLite gives a null pointer for a blob of length zero. The empty literal makes it an
        // empty byte array, which stays distinct from the invalid QVariant of a NULL column.
        return QVariant::fromValue(QByteArray(bytes ? bytes : "", sqlite3_column_bytes(statement, column)));
    }
    case ValueType::toMany:
        return {};
    default: { // coded values stay as their text until read
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return QVariant::fromValue(StoredCoding{QByteArray(text, sqlite3_column_bytes(statement, column))});
    }
    }
}

} // namespace

// Takes over the connection, which the destructor closes: an opening that fails after this point
// only has to drop the context.
StoreContext::StoreContext(sqlite3* database, const QString& path)
    : m_database(database)
    , m_path(path)
{
    for (auto& kind : m_kinds)
        kind = std::make_unique<KindState>();
    // The first journal is the base level that save, rollback and hasChanges work on; scopes stack
    // above it. It must exist at all times, since front() is taken without a test. Each journal
    // gets a serial of its own, so a scope whose journal was replaced finds no match.
    m_journals.push_back(Journal{m_nextSerial++, {}, {}});
}

// The order matters: the flush on the other thread ends first, then the statements go, then the
// connection. With a statement left unfinalised, sqlite3_close_v2 would keep the connection alive
// behind the context's back.
StoreContext::~StoreContext()
{
    waitForFlushOffThread();
    for (sqlite3_stmt* statement : std::as_const(m_statements))
        sqlite3_finalize(statement);
    // Entities may refer to each other: let none reach back into a half-destroyed context.
    for (auto& kind : m_kinds) {
        // The entities in m_dropped lost their context already, in reload.
        for (auto& entity : kind->owned)
            entity->m_context = nullptr;
    }
    sqlite3_close_v2(m_database);
}

// Opens for reading and writing, makes the file when there is none, and has prepareSchema create
// or verify the tables. It updates no older store: that must be done on the file before.
std::expected<std::unique_ptr<StoreContext>, StoreError> StoreContext::open(const QString& path)
{
    sqlite3* database = nullptr;
    const int code = StoreConnection::open(
        path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, &database);
    if (code != SQLITE_OK) {
        qWarning("store: cannot open %s: %s", qUtf8Printable(path), database ? sqlite3_errmsg(database) : "");
        // SQLite may hand back a connection even when opening fails, and it must be closed; on a
        // null one the call does nothing.
        sqlite3_close_v2(database);
        return std::unexpected(StoreError::cannotOpen);
    }
    std::unique_ptr<StoreContext> context(new StoreContext(database, path));
    const auto prepared = context->prepareSchema();
    if (!prepared) return std::unexpected(prepared.error());
    // Only a writable store on disk gets a LogFlush. It stays null for an in-memory or read-only
    // context, which is why its users test it first.
    if (path != QStringLiteral(":memory:")) context->m_logFlush = std::make_unique<LogFlush>(path);
    return context;
}

// Opens a store for reading alone and changes nothing in it: no tables, log mode or reading
// indexes are set up, so only a file already at the current version is accepted.
std::expected<std::unique_ptr<StoreContext>, StoreError> StoreContext::openReadOnly(const QString& path)
{
    sqlite3* database = nullptr;
    const int code = StoreConnection::open(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, &database);
    if (code != SQLITE_OK) {
        sqlite3_close_v2(database);
        return std::unexpected(StoreError::cannotOpen);
    }
    std::unique_ptr<StoreContext> context(new StoreContext(database, path));
    const auto version = singleInteger(database, "PRAGMA user_version");
    if (!version) return std::unexpected(StoreError::cannotOpen);
    // Zero is what SQLite reports for a file whose marker was never set, an empty one included.
    if (*version == 0) return std::unexpected(StoreError::notAStore);
    // An older store is the program's to update first.
    if (*version != Schema::currentVersion) return std::unexpected(StoreError::unsupportedVersion);
    if (!execute(database, "PRAGMA foreign_keys=ON")) return std::unexpected(StoreError::cannotOpen);
    return context;
}

std::unique_ptr<StoreContext> StoreContext::inMemory()
{
    auto context = open(QStringLiteral(":memory:"));
    // No file can be at fault here and callers get no error to handle, so a failure ends the
    // program.
    if (!context) qFatal("store: an in-memory store cannot be opened");
    return std::move(*context);
}

// Brings a connection just opened to a usable state: foreign keys on, the log mode for a file,
// then either a new set of tables or a check of the version already there. It must run before any
// statement of the context.
std::expected<void, StoreError> StoreContext::prepareSchema()
{
    if (!execute(m_database, "PRAGMA foreign_keys=ON")
        || singleInteger(m_database, "PRAGMA foreign_keys") != 1)
        return std::unexpected(StoreError::cannotOpen);
    // Opening a connection reads nothing of the file; this query is the first that does. Zero
    // objects means a new store, and the count is taken before anything is created.
    const auto objects = singleInteger(m_database, "SELECT count(*) FROM sqlite_master");
    if (!objects) return std::unexpected(StoreError::cannotOpen); // not a database, or unreadable
    if (m_path != QStringLiteral(":memory:")) {
        // In the log (WAL) mode, NORMAL syncs the log at checkpoints rather than at each commit: a commit is
        // safe from a crash of the program at once, and from a power cut once flush() has run.
        if (!execute(m_database, "PRAGMA journal_mode=WAL")
            || !execute(m_database, "PRAGMA synchronous=NORMAL"))
            return std::unexpected(failure(sqlite3_errcode(m_database)));
    }
    if (*objects == 0) {
        // Tables, indexes and version marker go in together. A crash halfway leaves a file with no
        // objects, which the next opening fills; tables without their marker would be refused as
        // notAStore.
        if (!execute(m_database, "BEGIN IMMEDIATE"))
            return std::unexpected(failure(sqlite3_errcode(m_database)));
        QStringList statements = SchemaMigration::tableStatements(Schema::currentVersion)
            + SchemaMigration::readingIndexStatements();
        statements.append(QStringLiteral("PRAGMA user_version=%1").arg(Schema::currentVersion));
        for (const QString& sql : statements) {
            if (!execute(m_database, sql.toUtf8().constData())) {
                // The code is taken before ROLLBACK runs, since that statement would replace the
                // connection's last error with its own result.
                const StoreError error = failure(sqlite3_errcode(m_database));
                execute(m_database, "ROLLBACK");
                return std::unexpected(error);
            }
        }
        if (!execute(m_database, "COMMIT")) {
            const StoreError error = failure(sqlite3_errcode(m_database));
            execute(m_database, "ROLLBACK");
            return std::unexpected(error);
        }
        return {};
    }
    const auto version = singleInteger(m_database, "PRAGMA user_version");
    if (!version || *version == 0) return std::unexpected(StoreError::notAStore);
    // Older and newer versions are refused alike. StoreContainer::open runs
    // SchemaMigration::migrate on the file beforehand, so an older one does not normally get this
    // far.
    if (*version != Schema::currentVersion) return std::unexpected(StoreError::unsupportedVersion);
    // Reading goes on without them, only slower: a file that cannot take one now opens all the same.
    for (const QString& sql : SchemaMigration::readingIndexStatements()) {
        if (!execute(m_database, sql.toUtf8().constData()))
            qWarning("store: a reading index could not be added: %s", sqlite3_errmsg(m_database));
    }
    return {};
}

// Translates a SQLite code and, as a lasting effect, remembers damage: from then on save and
// setRestoredRows refuse to write. Neither rollback nor reload clears the mark.
StoreError StoreContext::failure(int code)
{
    const StoreError error = StoreRows::storeError(code);
    if (error == StoreError::damaged) m_damaged = true;
    return error;
}

// The statement belongs to m_statements, and the destructor finalises it. A caller resets it when
// done and must not finalise it; a select left between two rows would keep its read transaction
// open.
sqlite3_stmt* StoreContext::statement(const QString& sql)
{
    return StoreRows::cachedStatement(m_database, m_statements, sql);
}

// MARK: Entities

void StoreContext::adopt(std::unique_ptr<Entity> entity)
{
    // Takes over an entity that no context holds yet and makes it the newest of its class. It has
    // no key until save writes its row.
    Entity* raw = entity.get();
    Q_ASSERT(!raw->m_context);
    KindState& kind = *m_kinds[int(raw->m_kind)];
    raw->m_context = this;
    // Called while the entity is still in its earlier state, so that the snapshot holds that
    // state: undoing then takes the entity out of the store again.
    willChange(raw);
    raw->m_state = Entity::State::inserted;
    // The stamp a kept inverse must bear to be current before this insertion. With references 5
    // and membership 3 it is 8; both counters then advance, and an inverse stamped 8 gets the
    // entity appended and is stamped 10. One stamped 7 was stale already and is left to be
    // rebuilt.
    const quint64 generation = kind.references + kind.membership;
    const bool liveKept = kind.liveMembership == kind.membership;
    kind.owned.push_back(std::move(entity));
    ++kind.membership;
    ++kind.references;
    // The newest entity comes last in its class, where a new reading would put it: what is kept of the
    // class is kept up to date rather than read again over every entity (a payment recorded among tens
    // of thousands would read all of them twice).
    if (liveKept) {
        kind.live.append(raw);
        kind.liveMembership = kind.membership;
    }
    // The entities the new one names gained a source, so they count as touched at the same
    // revision.
    touchTargets(raw, raw->m_revision);
    const EntityClass& type = entityClass(raw->m_kind);
    for (int index = 0; index < type.properties.size(); ++index) {
        if (type.properties.at(index).type != ValueType::toOne) continue;
        // Class and property make one key: class 3 with property 12 gives 3012. The keys stay
        // distinct while a class has fewer than 1000 properties; inverse and referenceChanged
        // build them the same way.
        const auto cache = m_inverses.find(int(raw->m_kind) * 1000 + index);
        if (cache == m_inverses.end() || cache->generation != generation) continue;
        if (Entity* related = raw->referenceAt(index)) cache->sources[related].append(raw);
        cache->generation = kind.references + kind.membership;
    }
}

// Takes an entity out of the store in memory; the row goes at the next save. Null, an entity of
// another context and one that is not live are passed over, and the last of these also ends a
// cycle of cascades.
void StoreContext::remove(Entity* entity)
{
    if (!entity || entity->m_context != this || !isLive(entity)) return;
    // A deleted entity reads as related to nothing at once (nullify); cascading relationships take
    // their sources with it, so they are gathered while it is still related to them.
    const EntityClass& type = entityClass(entity->m_kind);
    // Filled before the state changes, because sourcesAlone gives an empty list for a target that
    // is not live.
    QList<Entity*> cascading;
    for (int index = 0; index < type.properties.size(); ++index) {
        const PropertyDescription& property = type.properties.at(index);
        if (property.type != ValueType::toMany) continue;
        // The source class's own rows are untouched, but their references to this entity are about
        // to read as none, so inverses kept over that class must not be taken as current.
        ++m_kinds[type.targetKinds.at(index)]->references;
        if (property.deleteRule == DeleteRule::cascade) cascading.append(entity->inverseAt(index));
    }
    willChange(entity);
    touchTargets(entity, entity->m_revision);
    // An entity that was never written has no row to delete and goes back to detached. A persisted
    // one becomes deleted, the state for which writeChanges issues a DELETE.
    entity->m_state
        = entity->m_state == Entity::State::inserted ? Entity::State::detached : Entity::State::deleted;
    KindState& kind = *m_kinds[int(entity->m_kind)];
    ++kind.membership;
    ++kind.references;
    // Sources follow once their target is marked, so a cascade that leads back here stops at the
    // isLive test. The order of the DELETE statements is not decided here but by class in
    // writeChanges.
    for (Entity* source : std::as_const(cascading))
        remove(source);
}

// Moves on with each recorded change or undo in the class, when it is read whole and at reload. A
// row read alone leaves it as it is.
quint64 StoreContext::revision(EntityKind kind) const
{
    return m_kinds[int(kind)]->revision;
}

// Revisions of different classes can be compared because they are all drawn from
// Entity::nextRevision. An empty list gives 0.
quint64 StoreContext::newestRevision(std::initializer_list<EntityKind> kinds) const
{
    quint64 newest = 0;
    for (EntityKind kind : kinds)
        newest = std::max(newest, revision(kind));
    return newest;
}

// False until a whole reading of the class has succeeded, and false again after reload.
bool StoreContext::holdsAll(EntityKind kind) const
{
    return m_kinds[int(kind)]->loaded;
}

// What is held of a class not yet read whole: rows read alone and entities made here, those no
// longer live included. Once the class is read whole the list is empty, and liveEntities is the
// way to go over it.
QList<Entity*> StoreContext::heldAlone(EntityKind kindName) const
{
    const KindState& kind = *m_kinds[int(kindName)];
    QList<Entity*> held;
    if (kind.loaded) return held;
    held.reserve(qsizetype(kind.owned.size()));
    for (const auto& entity : kind.owned)
        held.append(entity.get());
    return held;
}

// Takes in a row read without the rest of its class. Its key must not be held yet, or one row
// would have two entities; callers look in byKey first.
Entity* StoreContext::KindState::holdAlone(std::unique_ptr<Entity> entity)
{
    // Reading a row changes nothing of its class: the class's revision stays.
    entity->m_revision = revision;
    Entity* held = entity.get();
    byKey.insert(held->m_pk, held);
    readAlone.insert(held->m_pk);
    owned.push_back(std::move(entity));
    // `owned` grew, so the live list and the inverses kept for the class no longer cover it.
    ++membership;
    return held;
}

// Appends to a list that must stay in rising order of revision, since touchedSince walks it from
// the end and stops at the first entry that is old enough. The class's revision is not moved here.
void StoreContext::KindState::touch(Entity* entity, quint64 at)
{
    // An entity edited field after field is kept once.
    if (!touches.empty() && touches.back().second == entity) {
        touches.back().first = at;
        return;
    }
    // At 4096 entries the newest revision on the list is handed over as the new bound: a reader
    // that stands before it gets no list from touchedSince and reads the class again.
    if (touches.size() >= keptTouches) forgetTouches(touches.back().first);
    touches.emplace_back(at, entity);
}

// The entities touched after `revision`, deleted ones included. With touches at 5, 8 and 9, asking
// from 5 gives those of 9 and 8. No value means the list does not reach back that far and the
// caller must read everything again, whereas an empty list means nothing changed.
std::optional<QList<Entity*>> StoreContext::touchedSince(EntityKind kindName, quint64 revision) const
{
    const KindState& kind = *m_kinds[int(kindName)];
    if (revision < kind.touchesFrom) return std::nullopt;
    std::vector<Entity*> found;
    for (auto touch = kind.touches.rbegin(); touch != kind.touches.rend() && touch->first > revision; ++touch)
        found.push_back(touch->second);
    // Sorted by address only to drop duplicates: the order of the result means nothing.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return QList<Entity*>(found.begin(), found.end());
}

// The entity a reference names, without reading any row. The record holds an Entity pointer, a
// bare key or neither (no reference, or an unreadable value); a key whose row is not held gives
// null. The entity returned may no longer be live.
Entity* StoreContext::heldTarget(const Entity* source, int index) const
{
    const QVariant& value = source->m_record[index];
    if (value.metaType() == QMetaType::fromType<Entity*>()) return value.value<Entity*>();
    if (value.metaType() != QMetaType::fromType<qint64>()) return nullptr;
    return m_kinds[entityClass(source->m_kind).targetKinds.at(index)]->byKey.value(value.toLongLong());
}

// Marks the held entities that `source` names as touched, since their to-many side changes with
// it. Only their touch list learns of it: the revision of their class stays.
void StoreContext::touchTargets(const Entity* source, quint64 at)
{
    const EntityClass& type = entityClass(source->m_kind);
    for (int index = 0; index < type.properties.size(); ++index) {
        if (type.properties.at(index).type != ValueType::toOne) continue;
        if (Entity* named = heldTarget(source, index)) m_kinds[int(named->m_kind)]->touch(named, at);
    }
}

// Must run before the record, state or changed bits of an entity are altered, as the snapshot is
// taken here from what they still are.
void StoreContext::willChange(Entity* entity)
{
    if (m_logFlush) m_logFlush->changing();
    KindState& kind = *m_kinds[int(entity->m_kind)];
    entity->m_revision = kind.revision = Entity::nextRevision();
    kind.touch(entity, entity->m_revision);
    for (Journal& journal : m_journals) {
        // The first snapshot of each level stands. A name changed from A to B, then to C inside a
        // scope, leaves A in the base journal and B in the scope's: undoing the scope gives B,
        // rollback gives A.
        if (journal.snapshots.contains(entity)) continue;
        journal.snapshots.insert(entity, Snapshot{entity->m_record, entity->m_state, entity->m_changed});
        journal.order.append(entity);
    }
}

// Makes the kept inverses whose sources are of this class stale, without marking any entity as
// changed.
void StoreContext::referencesChanged(EntityKind kind)
{
    ++m_kinds[int(kind)]->references;
}

// Follows a change of one reference, once the record holds the new value: `before` is the entity
// named until then, and heldTarget reads the new one. It relies on willChange having given the
// source its new revision.
void StoreContext::referenceChanged(Entity* source, int index, Entity* before)
{
    KindState& kind = *m_kinds[int(source->m_kind)];
    const quint64 generation = kind.references + kind.membership;
    ++kind.references;
    // The entity it names now and the one it named are both touched: their side of it changed.
    if (before) m_kinds[int(before->m_kind)]->touch(before, source->m_revision);
    if (Entity* now = heldTarget(source, index)) m_kinds[int(now->m_kind)]->touch(now, source->m_revision);
    // Only the newest entity of its class moves in the kept inverses without a new reading: its place
    // at the end of the target's sources is the one a reading would give it.
    if (kind.owned.empty() || kind.owned.back().get() != source || !isLive(source)) return;
    const EntityClass& type = entityClass(source->m_kind);
    // The other references of the class did not change, but they share the counter just advanced.
    // Their inverses are only stamped anew, which spares a rebuild over the whole class.
    for (int other = 0; other < type.properties.size(); ++other) {
        if (type.properties.at(other).type != ValueType::toOne) continue;
        const auto cache = m_inverses.find(int(source->m_kind) * 1000 + other);
        if (cache == m_inverses.end() || cache->generation != generation) continue;
        if (other == index) {
            if (before) {
                const auto sources = cache->sources.find(before);
                // An emptied list is taken out, because a rebuild makes no entry for an entity
                // without sources either.
                if (sources != cache->sources.end() && sources->removeOne(source) && sources->isEmpty())
                    cache->sources.erase(sources);
            }
            if (Entity* related = source->referenceAt(index)) cache->sources[related].append(source);
        }
        cache->generation = kind.references + kind.membership;
    }
}

// The live entities of a class, in the order they are held. The list belongs to the context and
// changes with the class, so a caller that may load or edit meanwhile needs a copy. A failed
// reading is not told here: what was already held is returned.
const QList<Entity*>& StoreContext::liveEntities(EntityKind kindName)
{
    ensureLoaded(kindName);
    KindState& kind = *m_kinds[int(kindName)];
    if (kind.liveMembership != kind.membership) {
        kind.live.clear();
        kind.live.reserve(qsizetype(kind.owned.size()));
        for (const auto& entity : kind.owned) {
            if (isLive(entity.get())) kind.live.append(entity.get());
        }
        kind.liveMembership = kind.membership;
    }
    return kind.live;
}

// The same list for a caller that must tell an empty class from one that could not be read.
std::expected<QList<Entity*>, StoreError> StoreContext::fetchAll(EntityKind kind)
{
    if (!ensureLoaded(kind)) return std::unexpected(readError());
    return liveEntities(kind);
}

// A missing filter keeps every live entity, a missing ordering keeps the order of the class, and
// entities that compare equal stay in that order too.
QList<Entity*> StoreContext::fetchEntities(
    EntityKind kind, const EntityFilter& filter, const EntityOrdering& ordering)
{
    QList<Entity*> result;
    const QList<Entity*> live = liveEntities(kind); // a copy: a filter may load what changes the list
    for (Entity* entity : live) {
        if (!filter || filter(*entity)) result.append(entity);
    }
    if (ordering) {
        std::stable_sort(
            result.begin(), result.end(), [&](const Entity* a, const Entity* b) { return ordering(*a, *b); });
    }
    return result;
}

// Answers by reading the whole class, so a success also means that later calls find it loaded.
std::expected<void, StoreError> StoreContext::readable(EntityKind kind)
{
    if (!ensureLoaded(kind)) return std::unexpected(readError());
    return {};
}

// Builds the SELECT and, beside it, which property each column holds: pk is column 0, and
// indexes.at(n) stands in column n + 1. If property 1 is to-many and property 2 is stored
// externally, `indexes` is 0 and 3, and column 2 holds property 3. The list must come in empty.
QString StoreContext::KindState::select(const EntityClass& type, const char* where, QList<int>& indexes)
{
    QStringList columns{QStringLiteral("pk")};
    for (int index = 0; index < type.properties.size(); ++index) {
        const PropertyDescription& property = type.properties.at(index);
        if (!property.hasColumn() || property.externalStorage) continue;
        columns.append(quoted(property.name));
        indexes.append(index);
    }
    return QStringLiteral("SELECT %1 FROM %2 %3")
        .arg(columns.join(u','), quoted(type.name), QLatin1String(where));
}

// Makes an entity of the row the statement stands on; the caller still has to hold it. Unreadable
// values are gathered rather than reported, since readFailed can run code that uses this context
// while the statement is in the middle of its rows.
std::unique_ptr<Entity> StoreContext::KindState::entityOfRow(StoreContext* context, const EntityClass& type,
    sqlite3_stmt* select, const QList<int>& indexes, QList<UnreadableValue>& unreadable)
{
    const qint64 pk = sqlite3_column_int64(select, 0);
    std::unique_ptr<Entity> entity = type.materialize();
    entity->m_context = context;
    entity->m_pk = pk;
    entity->m_state = Entity::State::persisted;
    for (int column = 0; column < indexes.size(); ++column) {
        const int index = indexes.at(column);
        bool unreadableColumn = false;
        entity->m_record[index]
            = readColumn(select, column + 1, type.properties.at(index).type, unreadableColumn);
        if (unreadableColumn)
            unreadable.append(UnreadableValue{type.name, pk, type.properties.at(index).name,
                DecodingError{type.properties.at(index).name}});
    }
    for (int index = 0; index < type.properties.size(); ++index) {
        // Set even when the column is NULL, as the SELECT leaves it out: whether there are bytes
        // is known only when readElsewhere asks.
        if (type.properties.at(index).externalStorage)
            entity->m_record[index] = QVariant::fromValue(StoredElsewhere{});
    }
    return entity;
}

// Null for an unknown class, for a key of 0 or less (not saved yet), for a row that is not there
// and for an entity that was removed.
Entity* StoreContext::entity(const PersistentIdentifier& identifier)
{
    const auto kind = Schema::entityKind(identifier.entityName);
    if (!kind || identifier.pk <= 0) return nullptr;
    KindState& state = *m_kinds[int(*kind)];
    Entity* found = state.byKey.value(identifier.pk);
    // One row wanted while its class is not read yet: only that row is read, since reading the
    // thousands of others would freeze the window for what a single statement finds.
    if (!found) found = state.loaded ? resolve(*kind, identifier.pk) : readAlone(*kind, identifier.pk);
    // A removed entity stays in byKey, so its row is not read a second time as a new entity; the
    // test for liveness turns it into null here.
    return found && isLive(found) ? found : nullptr;
}

// The live entities whose property equals `value`. SQL only brings in matching rows not held yet;
// the answer comes from the records in memory, so unsaved edits count. `narrowing` is raw SQL that
// limits the rows read, not the answer: a held entity that does not satisfy it is still returned,
// and a loaded class ignores it.
std::expected<QList<Entity*>, StoreError> StoreContext::holding(
    EntityKind kindName, int property, const QVariant& value, const char* narrowing)
{
    KindState& kind = *m_kinds[int(kindName)];
    const EntityClass& type = entityClass(kindName);
    // Past a few hundred rows read one at a time, a pass over many is under way: the class is read whole.
    if (!kind.loaded && kind.readAlone.size() < rowsReadAloneAtMost) {
        QList<int> indexes;
        QByteArray where = "WHERE " + quoted(type.properties.at(property).name).toUtf8() + "=?";
        if (narrowing) where += QByteArray(" AND ") + narrowing;
        sqlite3_stmt* select = statement(KindState::select(type, where.constData(), indexes));
        if (!select || !StoreRows::bindValue(select, 1, type.properties.at(property), value)) {
            if (select) sqlite3_reset(select);
            reportReadFailure(sqlite3_errcode(m_database));
            return std::unexpected(readError());
        }
        QList<UnreadableValue> unreadable;
        int code;
        while ((code = sqlite3_step(select)) == SQLITE_ROW) {
            // A row held already stays as it is: its value may have moved since.
            if (kind.byKey.contains(sqlite3_column_int64(select, 0))) continue;
            kind.holdAlone(KindState::entityOfRow(this, type, select, indexes, unreadable));
        }
        sqlite3_reset(select);
        // Reported after the reset, when whoever receives the signal may use the same statement
        // again.
        for (const UnreadableValue& found : std::as_const(unreadable))
            reportUnreadable(found);
        if (code != SQLITE_DONE) {
            reportReadFailure(code);
            return std::unexpected(readError());
        }
    } else if (!ensureLoaded(kindName)) {
        return std::unexpected(readError());
    }
    QList<Entity*> found;
    for (const auto& owned : kind.owned) {
        Entity* entity = owned.get();
        // The comparison is between QVariants, so `value` must have the form the record holds: an
        // Instant for a date, for example, not a number.
        if (isLive(entity) && entity->m_record.at(size_t(property)) == value) found.append(entity);
    }
    return found;
}

// Reads one row by its key, which the caller has already looked for in byKey. A row that is not
// there gives null without a report; only a failing statement is reported.
Entity* StoreContext::readAlone(EntityKind kindName, qint64 pk)
{
    KindState& state = *m_kinds[int(kindName)];
    const EntityClass& type = entityClass(kindName);
    QList<int> indexes;
    sqlite3_stmt* select = statement(KindState::select(type, "WHERE pk=?", indexes));
    if (!select) {
        reportReadFailure(sqlite3_errcode(m_database));
        return nullptr;
    }
    sqlite3_bind_int64(select, 1, pk);
    const int code = sqlite3_step(select);
    if (code != SQLITE_ROW) {
        sqlite3_reset(select);
        if (code != SQLITE_DONE) reportReadFailure(code);
        return nullptr;
    }
    QList<UnreadableValue> unreadable;
    // The values are copied into the entity while the statement is still on its row: the pointers
    // SQLite gave are no longer valid after the reset.
    Entity* found = state.holdAlone(KindState::entityOfRow(this, type, select, indexes, unreadable));
    sqlite3_reset(select);
    for (const UnreadableValue& value : std::as_const(unreadable))
        reportUnreadable(value);
    return found;
}

// The entity behind a stored key, read if need be. With 512 rows of the class read alone, the next
// one not held makes the whole class be read. The entity may be one that was removed: callers test
// that.
Entity* StoreContext::resolve(EntityKind kindName, qint64 pk)
{
    KindState& kind = *m_kinds[int(kindName)];
    if (Entity* held = kind.byKey.value(pk)) return held;
    // A reference followed while its class is not read reads its row alone (a document's client as
    // its sheet opens), until so many were read one by one that a pass over many references is under
    // way: the class is then read whole, in one statement rather than thousands.
    if (!kind.loaded && kind.readAlone.size() < rowsReadAloneAtMost) return readAlone(kindName, pk);
    ensureLoaded(kindName);
    return kind.byKey.value(pk);
}

// Reads a class whole, once. The rows are gathered aside and join the class only when the
// statement has run to its end, so a failure leaves the class as it was and a later call tries
// again.
bool StoreContext::ensureLoaded(EntityKind kindName)
{
    KindState& kind = *m_kinds[int(kindName)];
    if (kind.loaded) return true;
    const EntityClass& type = entityClass(kindName);
    QList<int> indexes;
    sqlite3_stmt* select = statement(KindState::select(type, "ORDER BY pk", indexes));
    if (!select) {
        reportReadFailure(sqlite3_errcode(m_database));
        return false;
    }
    std::vector<std::unique_ptr<Entity>> loaded;
    // Rows read one at a time before keep their entity and take their place in the file's order.
    std::vector<std::pair<std::size_t, Entity*>> readBefore;
    QList<UnreadableValue> unreadable;
    int code;
    while ((code = sqlite3_step(select)) == SQLITE_ROW) {
        const qint64 pk = sqlite3_column_int64(select, 0);
        // A key already held is one of two things. A row read alone leaves an empty place here for
        // its entity; an entity made and saved by this context keeps the place it has in `owned`.
        if (Entity* known = kind.byKey.value(pk)) {
            if (kind.readAlone.contains(pk)) {
                readBefore.emplace_back(loaded.size(), known);
                loaded.push_back(nullptr);
            }
            continue; // otherwise inserted by this context and saved before its class was read
        }
        loaded.push_back(KindState::entityOfRow(this, type, select, indexes, unreadable));
    }
    sqlite3_reset(select);
    if (code != SQLITE_DONE) {
        qWarning("store: reading %s failed: %s", qUtf8Printable(type.name), sqlite3_errmsg(m_database));
        reportReadFailure(code);
        return false;
    }
    for (const auto& [at, known] : readBefore) {
        // The search finds its entity, since holdAlone puts it in `owned` along with its key in
        // readAlone. For rows 1, 2 and 3 with 2 read before, `loaded` is 1, empty, 3, and the
        // entity of row 2 moves into the second place.
        const auto owned = std::find_if(kind.owned.begin(), kind.owned.end(),
            [known](const std::unique_ptr<Entity>& entity) { return entity.get() == known; });
        loaded[at] = std::move(*owned);
    }
    // The moves above left null pointers in `owned`; later loops over it dereference each entry.
    std::erase_if(kind.owned, [](const std::unique_ptr<Entity>& entity) { return !entity; });
    kind.readAlone.clear();
    kind.owned.reserve(kind.owned.size() + loaded.size());
    // The whole class counts as changed now. The touches are forgotten with it, as a list of
    // single entities could not tell a reader about all the rows that just arrived.
    kind.revision = Entity::nextRevision();
    kind.forgetTouches(kind.revision);
    for (auto& entity : loaded) {
        entity->m_revision = kind.revision;
        kind.byKey.insert(entity->m_pk, entity.get());
        kind.owned.push_back(std::move(entity));
    }
    kind.loaded = true;
    ++kind.membership;
    ++kind.references;
    // Reported last, with the class marked as loaded: a receiver that asks for its entities finds
    // them instead of starting a second reading.
    for (const UnreadableValue& value : std::as_const(unreadable))
        reportUnreadable(value);
    return true;
}

// The entities of a class that name `target` through one reference. While the class is not read
// whole, sourcesAlone tries to answer with the rows that matter; if it declines, the class is read
// and an inverse of all its references is built and kept.
QList<Entity*> StoreContext::inverse(const Entity* target, EntityKind sourceKind, int sourceProperty)
{
    if (!m_kinds[int(sourceKind)]->loaded) {
        if (auto sources = sourcesAlone(target, sourceKind, sourceProperty)) return *std::move(sources);
    }
    ensureLoaded(sourceKind);
    InverseCache& cache = m_inverses[int(sourceKind) * 1000 + sourceProperty];
    KindState& kind = *m_kinds[int(sourceKind)];
    // One sum can stand for both counters because neither goes back: a step of either makes it
    // larger.
    if (cache.generation != kind.references + kind.membership) {
        cache.sources.clear();
        for (Entity* source : liveEntities(sourceKind)) {
            if (Entity* related = source->referenceAt(sourceProperty)) cache.sources[related].append(source);
        }
        cache.generation = kind.references + kind.membership;
    }
    return cache.sources.value(target);
}

// Answers for one target without reading the whole class. No value means the caller must read it
// whole, either because 512 targets were looked up already or because the statement failed.
std::optional<QList<Entity*>> StoreContext::sourcesAlone(
    const Entity* target, EntityKind sourceKind, int sourceProperty)
{
    if (!isLive(target)) return QList<Entity*>();
    KindState& kind = *m_kinds[int(sourceKind)];
    // What was found stands while no entity of the class changed, came or went: the rows read below
    // name this entity alone and leave what was found for the others as it was.
    InverseCache& cache = m_sourcesAlone[int(sourceKind) * 1000 + sourceProperty];
    if (cache.generation != kind.references + kind.membership || cache.revision != kind.revision)
        cache.sources.clear();
    if (const auto found = cache.sources.constFind(target); found != cache.sources.cend()) return *found;
    // A pass over many entities' sides is under way: the class is read whole, in one statement.
    if (kind.sourcesLookedUp >= rowsReadAloneAtMost) return std::nullopt;
    const EntityClass& type = entityClass(sourceKind);
    QList<UnreadableValue> unreadable;
    // The rows that name a saved entity, found through the index of their reference; those held
    // already stay as they are, since their reference may have moved since.
    if (target->m_pk > 0) {
        // Counts look-ups, not rows, so a pass over entities that have no sources reaches the
        // limit as well. An unsaved target has no key that a row could name, and costs nothing.
        ++kind.sourcesLookedUp;
        QList<int> indexes;
        const QByteArray where = "WHERE " + quoted(type.properties.at(sourceProperty).name).toUtf8() + "=?";
        sqlite3_stmt* select = statement(KindState::select(type, where.constData(), indexes));
        if (!select) {
            reportReadFailure(sqlite3_errcode(m_database));
            return std::nullopt;
        }
        sqlite3_bind_int64(select, 1, target->m_pk);
        int code;
        while ((code = sqlite3_step(select)) == SQLITE_ROW) {
            const qint64 pk = sqlite3_column_int64(select, 0);
            if (kind.byKey.contains(pk)) continue;
            kind.holdAlone(KindState::entityOfRow(this, type, select, indexes, unreadable));
        }
        sqlite3_reset(select);
        if (code != SQLITE_DONE) {
            for (const UnreadableValue& value : std::as_const(unreadable))
                reportUnreadable(value);
            reportReadFailure(code);
            return std::nullopt;
        }
    }
    // Every source held now that names it, in the order a reading of the whole class gives: those
    // made here first, then the file's rows.
    QList<Entity*> made;
    // Entities made here come first even when saved since: with one made here under key 9 and rows
    // 7 and 4 read from the file, the result is 9, 4, 7. ensureLoaded would place them the same
    // way.
    QList<Entity*> read;
    for (const auto& owned : kind.owned) {
        Entity* source = owned.get();
        if (!isLive(source) || heldTarget(source, sourceProperty) != target) continue;
        (kind.readAlone.contains(source->m_pk) ? read : made).append(source);
    }
    std::sort(read.begin(), read.end(), [](const Entity* a, const Entity* b) { return a->m_pk < b->m_pk; });
    made += read;
    // Stamped after the reading, because holdAlone advanced membership for each row it took in.
    cache.generation = kind.references + kind.membership;
    cache.revision = kind.revision;
    cache.sources.insert(target, made);
    for (const UnreadableValue& value : std::as_const(unreadable))
        reportUnreadable(value);
    return made;
}

// Fetches the bytes the class's SELECT leaves out, anew at each call: the record keeps its marker.
// No bytes means the column is NULL or the row is not there, an empty array means an empty blob,
// and a failed statement is an error.
std::expected<std::optional<QByteArray>, StoreError> StoreContext::readElsewhere(
    const Entity* entity, int index)
{
    const EntityClass& type = entityClass(entity->m_kind);
    sqlite3_stmt* select = statement(QStringLiteral("SELECT %1 FROM %2 WHERE pk=?")
                                         .arg(quoted(type.properties.at(index).name), quoted(type.name)));
    if (!select) {
        reportReadFailure(sqlite3_errcode(m_database));
        return std::unexpected(readError());
    }
    sqlite3_bind_int64(select, 1, entity->m_pk);
    const int code = sqlite3_step(select);
    std::optional<QByteArray> bytes;
    if (code == SQLITE_ROW) {
        bool unreadable = false;
        const QVariant value = readColumn(select, 0, ValueType::data, unreadable);
        if (value.isValid()) bytes = value.toByteArray();
    }
    sqlite3_reset(select);
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        reportReadFailure(code);
        return std::unexpected(readError());
    }
    return bytes;
}

// Tells of an unreadable value once: class, key and property identify it, and the list lasts until
// reload.
void StoreContext::reportUnreadable(const UnreadableValue& value)
{
    for (const UnreadableValue& known : std::as_const(m_unreadable)) {
        if (known.entityName == value.entityName && known.pk == value.pk && known.property == value.property)
            return;
    }
    qWarning("store: %s %lld: %s cannot be read", qUtf8Printable(value.entityName), value.pk,
        qUtf8Printable(value.property));
    // Noted before the signal, so that a receiver that reads the same value again sets off no
    // second report.
    m_unreadable.append(value);
    Q_EMIT readFailed(value.message());
}

// Unlike reportUnreadable this speaks at each call, since the user has to learn that this
// particular change was not applied.
void StoreContext::refuseOverwrite(const UnreadableValue& value)
{
    qWarning("store: %s %lld: %s is unreadable and was not replaced", qUtf8Printable(value.entityName),
        value.pk, qUtf8Printable(value.property));
    Q_EMIT readFailed(L("%1 La modification n'a pas été appliquée.").arg(value.message()));
}

// Reduces SQLite's code to damaged or readFailed and stores it before the signal goes out. Going
// through failure() also stops later saves when the file is damaged.
void StoreContext::reportReadFailure(int code)
{
    const StoreError error
        = failure(code) == StoreError::damaged ? StoreError::damaged : StoreError::readFailed;
    m_lastReadError = error;
    Q_EMIT readFailed(message(error));
}

// MARK: Saving and undoing

bool StoreContext::hasChanges() const
{
    // The first journal is enough, as willChange records in each open level. An entity set back by
    // hand to its old value still counts as changed; undoing a scope can take it out again.
    const Journal& journal = m_journals.front();
    for (auto snapshot = journal.snapshots.cbegin(); snapshot != journal.snapshots.cend(); ++snapshot) {
        // An entity inserted and taken out again before a save leaves nothing to write.
        if (snapshot->state != Entity::State::detached || snapshot.key()->m_state != Entity::State::detached)
            return true;
    }
    return false;
}

bool StoreContext::hasChanges(EntityKind kind) const
{
    const Journal& journal = m_journals.front();
    for (auto snapshot = journal.snapshots.cbegin(); snapshot != journal.snapshots.cend(); ++snapshot) {
        if (snapshot.key()->m_kind != kind) continue;
        if (snapshot->state != Entity::State::detached || snapshot.key()->m_state != Entity::State::detached)
            return true;
    }
    return false;
}

using StoreRows::bindValue;
using StoreRows::insertStatement;

// The journal's entities in the order they were first changed. `order` may name one whose snapshot
// closeJournal has dropped, or name it twice when it was changed again afterwards, so both cases
// are filtered out.
QList<Entity*> StoreContext::touched(const Journal& journal)
{
    QList<Entity*> result;
    QSet<Entity*> seen;
    result.reserve(journal.snapshots.size());
    for (Entity* entity : journal.order) {
        if (journal.snapshots.contains(entity) && !seen.contains(entity)) {
            seen.insert(entity);
            result.append(entity);
        }
    }
    return result;
}

// Writes the changes inside the transaction save has opened. It alters no entity's key, state or
// changed bits: keys of new rows go to `newKeys`, so that a failure leaves everything still to be
// saved.
std::expected<void, StoreError> StoreContext::writeChanges(QHash<Entity*, qint64>& newKeys)
{
    const Journal& journal = m_journals.front();
    std::array<QList<Entity*>, entityKindCount> byKind;
    for (Entity* entity : touched(journal))
        byKind[int(entity->m_kind)].append(entity);

    auto keyOf = [&](Entity* target) -> std::expected<QVariant, StoreError> {
        if (!target) return QVariant();
        if (target->m_context != this) return std::unexpected(StoreError::referenceOutsideStore);
        if (!isLive(target)) return QVariant(); // deleted: the reference is nullified
        // An entity made since the last save has its key only in newKeys, and only if it was
        // inserted before the one that names it; otherwise the save fails rather than write a
        // reference to nothing.
        const qint64 pk = target->m_pk ? target->m_pk : newKeys.value(target);
        if (!pk) return std::unexpected(StoreError::referenceOutsideStore);
        return QVariant::fromValue(pk);
    };
    // Binds the columns of `columns` (a bit per property index) from position 1; returns the next.
    auto bindColumns
        = [&](sqlite3_stmt* statement, Entity* entity, quint64 columns) -> std::expected<int, StoreError> {
        const EntityClass& type = entityClass(entity->m_kind);
        int position = 1;
        for (int index = 0; index < type.properties.size(); ++index) {
            const PropertyDescription& property = type.properties.at(index);
            // Placeholders follow the order of the properties, and the UPDATE below is built with
            // the same test. A mask of 9 means properties 0 and 3: they bind at 1 and 2, and 3 is
            // returned for the key. One bit per property limits a class to 64.
            if (!property.hasColumn() || !(columns & (quint64(1) << index))) continue;
            QVariant value = entity->m_record[index];
            if (property.type == ValueType::toOne) {
                // A reference that could not be read goes back as the file held it.
                if (value.metaType() == QMetaType::fromType<StoredRaw>()) {
                    if (!bindValue(statement, position++, property, value))
                        return std::unexpected(StoreError::saveFailed);
                    continue;
                }
                if (value.metaType() == QMetaType::fromType<qint64>()) {
                    // A reference never followed: its class may not even be read. Keep the stored key
                    // unless this context has seen that row go.
                    const KindState& target = *m_kinds[type.targetKinds.at(index)];
                    const Entity* related = target.byKey.value(value.toLongLong());
                    if (target.loaded && (!related || !isLive(related))) value = QVariant();
                } else {
                    TRY_ASSIGN(value, keyOf(entity->referenceAt(index)));
                }
                if (value.isValid())
                    sqlite3_bind_int64(statement, position++, value.toLongLong());
                else
                    sqlite3_bind_null(statement, position++);
                continue;
            }
            if (property.externalStorage && value.metaType() == QMetaType::fromType<StoredElsewhere>()) {
                // The record holds only the marker, so the bytes are fetched and written back as
                // they are.
                const auto bytes = readElsewhere(entity, index);
                if (!bytes) return std::unexpected(bytes.error());
                value = *bytes ? QVariant::fromValue(**bytes) : QVariant();
            }
            if (!bindValue(statement, position++, property, value))
                return std::unexpected(StoreError::saveFailed);
        }
        return position;
    };
    // Runs the statement; an update or delete must touch exactly its own row, or another connection
    // changed the store since it was read.
    auto step = [&](sqlite3_stmt* statement, bool oneRow) -> std::expected<void, StoreError> {
        const int code = sqlite3_step(statement);
        if (code != SQLITE_DONE) {
            qWarning("store: save failed: %s", sqlite3_errmsg(m_database));
            const StoreError error = failure(code);
            sqlite3_reset(statement);
            return std::unexpected(error);
        }
        sqlite3_reset(statement);
        // Zero rows means the row with this key is gone. An INSERT is not tested, as it has no
        // earlier row to miss.
        if (oneRow && sqlite3_changes(m_database) != 1) {
            qWarning("store: save failed: a row was changed or removed by another connection");
            return std::unexpected(StoreError::changedElsewhere);
        }
        return {};
    };

    // The model order puts every related class before the classes that refer to it.
    for (int kindIndex = 0; kindIndex < entityKindCount; ++kindIndex) {
        if (byKind[kindIndex].isEmpty()) continue;
        KindState& kind = *m_kinds[kindIndex];
        const EntityClass& type = entityClass(EntityKind(kindIndex));
        for (Entity* entity : std::as_const(byKind[kindIndex])) {
            if (entity->m_state == Entity::State::inserted) {
                sqlite3_stmt* insert = statement(insertStatement(EntityKind(kindIndex)));
                if (!insert) return std::unexpected(StoreError::saveFailed);
                // A new row gets all its columns, whatever the changed bits say.
                TRY_CHECK(bindColumns(insert, entity, ~quint64(0)));
                TRY_CHECK(step(insert, false));
                // Recorded at once, so that entities written later can refer to this row.
                newKeys.insert(entity, sqlite3_last_insert_rowid(m_database));
            } else if (entity->m_state == Entity::State::persisted && entity->m_changed) {
                // Only the columns set since the last save: the bytes of a file stay where they are
                // when its name changes.
                QString& sql = kind.updates[entity->m_changed];
                if (sql.isEmpty()) {
                    QStringList assignments;
                    for (int index = 0; index < type.properties.size(); ++index) {
                        if (type.properties.at(index).hasColumn()
                            && (entity->m_changed & (quint64(1) << index)))
                            assignments.append(quoted(type.properties.at(index).name) + QStringLiteral("=?"));
                    }
                    sql = QStringLiteral("UPDATE %1 SET %2 WHERE pk=?")
                              .arg(quoted(type.name), assignments.join(u','));
                }
                sqlite3_stmt* update = statement(sql);
                if (!update) return std::unexpected(StoreError::saveFailed);
                int position = 0;
                TRY_ASSIGN(position, bindColumns(update, entity, entity->m_changed));
                // The key's placeholder is the last one, at the position bindColumns returned.
                sqlite3_bind_int64(update, position, entity->m_pk);
                TRY_CHECK(step(update, true));
            }
        }
    }
    // Deletes come after the inserts and updates and go through the classes backwards: rows that
    // refer to others leave first, as this connection enforces foreign keys.
    for (int kindIndex = entityKindCount - 1; kindIndex >= 0; --kindIndex) {
        const EntityClass& type = entityClass(EntityKind(kindIndex));
        for (Entity* entity : byKind[kindIndex]) {
            if (entity->m_state != Entity::State::deleted || entity->m_pk == 0) continue;
            sqlite3_stmt* remove
                = statement(QStringLiteral("DELETE FROM %1 WHERE pk=?").arg(quoted(type.name)));
            if (!remove) return std::unexpected(StoreError::saveFailed);
            sqlite3_bind_int64(remove, 1, entity->m_pk);
            TRY_CHECK(step(remove, true));
        }
    }
    return {};
}

// Writes everything changed since the last save, or nothing. Entities and journals are updated
// only after COMMIT has succeeded, so after a failure the changes are still pending and save can
// be called again.
std::expected<void, StoreError> StoreContext::save()
{
    if (!hasChanges()) return {};
    // The day's copy may still be checking the file: nothing is written before its verdict.
    if (PendingStoreCheck::verdict(m_path)) m_damaged = true;
    if (m_damaged) return std::unexpected(StoreError::damaged);
    if (!execute(m_database, "BEGIN IMMEDIATE")) return std::unexpected(failure(sqlite3_errcode(m_database)));
    QHash<Entity*, qint64> newKeys;
    auto written = writeChanges(newKeys);
    if (written && !execute(m_database, "COMMIT"))
        written = std::unexpected(failure(sqlite3_errcode(m_database)));
    if (!written) {
        // Needed after a failed COMMIT too: a busy one leaves the transaction open, and the next
        // BEGIN would fail.
        execute(m_database, "ROLLBACK");
        return std::unexpected(written.error());
    }

    QSet<QString> names;
    for (Entity* entity : touched(m_journals.front())) {
        KindState& kind = *m_kinds[int(entity->m_kind)];
        const bool changed = entity->m_changed != 0;
        entity->m_changed = 0;
        switch (entity->m_state) {
        case Entity::State::inserted:
            entity->m_pk = newKeys.value(entity);
            entity->m_state = Entity::State::persisted;
            kind.byKey.insert(entity->m_pk, entity);
            break;
        case Entity::State::deleted:
            entity->m_state = Entity::State::gone;
            ++kind.membership;
            break;
        case Entity::State::persisted:
            // Its changed bits were empty, so no UPDATE was run and its class is not announced for
            // its sake.
            if (!changed) continue; // touched and put back: nothing was written
            break;
        default:
            continue; // inserted and removed again: nothing was written
        }
        names.insert(entity->entityName());
    }
    // Ends the open scopes as well: their serials are no longer found, so closing them later
    // cannot undo what is now in the file.
    m_journals.clear();
    m_journals.push_back(Journal{m_nextSerial++, {}, {}});
    if (m_logFlush) m_logFlush->written();
    if (!names.isEmpty()) {
        // A set has no order of its own; sorting gives receivers a steady one. The signal comes
        // last, when the context is settled again.
        QStringList sorted(names.begin(), names.end());
        sorted.sort();
        Q_EMIT saved(sorted);
    }
    return {};
}

std::expected<RestoredRows, StoreError> StoreContext::restoredRows()
{
    auto rows = RestoredRows::read(m_database);
    // RestoredRows works on the connection directly and does not pass through failure(), so damage
    // it meets is noted here.
    if (!rows && rows.error() == StoreError::damaged) m_damaged = true;
    return rows;
}

// Writes these rows in a transaction of their own, under the same refusal as save. Pending changes
// to entities are neither written nor dropped by it.
std::expected<void, StoreError> StoreContext::setRestoredRows(const RestoredRows& rows)
{
    if (PendingStoreCheck::verdict(m_path)) m_damaged = true;
    if (m_damaged) return std::unexpected(StoreError::damaged);
    if (!execute(m_database, "BEGIN IMMEDIATE")) return std::unexpected(failure(sqlite3_errcode(m_database)));
    auto written = rows.write(m_database);
    if (written && !execute(m_database, "COMMIT"))
        written = std::unexpected(failure(sqlite3_errcode(m_database)));
    if (!written) {
        if (written.error() == StoreError::damaged) m_damaged = true;
        execute(m_database, "ROLLBACK");
        return std::unexpected(written.error());
    }
    if (m_logFlush) m_logFlush->written();
    return {};
}

// Runs on the calling thread with this connection; in-memory and read-only contexts have nothing
// to flush.
void StoreContext::flush()
{
    if (m_logFlush) m_logFlush->flush(m_database);
}

// This connection is not passed on: it was opened without SQLite's mutex and must not be used by
// two threads at once.
void StoreContext::flushOffThread()
{
    if (m_logFlush) m_logFlush->flushOffThread();
}

void StoreContext::waitForFlushOffThread()
{
    if (m_logFlush) m_logFlush->wait();
}

// Puts the journal's entities back to their snapshots and returns the class names for the signal.
// The journal itself stays, to be dropped by the caller. An entity made since becomes detached but
// remains owned, so pointers to it stay valid.
QStringList StoreContext::restore(const Journal& journal)
{
    QSet<QString> names;
    for (Entity* entity : touched(journal)) {
        const Snapshot& snapshot = journal.snapshots[entity];
        KindState& kind = *m_kinds[int(entity->m_kind)];
        // Going back to old values is a change like any other for readers, so the revision moves
        // forward instead of returning to an earlier number.
        const quint64 at = entity->m_revision = kind.revision = Entity::nextRevision();
        // What it named before and what it names again both see their side of it change.
        touchTargets(entity, at);
        entity->m_record = snapshot.record;
        entity->m_state = snapshot.state;
        entity->m_changed = snapshot.changed;
        kind.touch(entity, at);
        touchTargets(entity, at);
        // State and references may both have gone back, so the live list and the inverses of the
        // class are made stale.
        ++kind.membership;
        ++kind.references;
        names.insert(entity->entityName());
    }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Returns to the last save. The first journal has the oldest snapshots, so the levels above need
// no undoing of their own; replacing them all ends the open scopes.
void StoreContext::rollback()
{
    const QStringList names = restore(m_journals.front());
    m_journals.clear();
    m_journals.push_back(Journal{m_nextSerial++, {}, {}});
    if (!names.isEmpty()) Q_EMIT rolledBack(names);
}

// Forgets what was read so that later calls read the file again. Changes not yet saved are dropped
// without being written.
void StoreContext::reload()
{
    QStringList names;
    for (int index = 0; index < entityKindCount; ++index) {
        std::unique_ptr<KindState>& kind = m_kinds[index];
        if (kind->loaded || !kind->owned.empty()) names.append(Schema::entityName(EntityKind(index)));
        for (auto& entity : kind->owned) {
            entity->m_context = nullptr;
            entity->m_state = Entity::State::gone;
            // Kept until the context goes, so that a pointer still held elsewhere finds an entity
            // marked as gone rather than freed memory.
            m_dropped.push_back(std::move(entity));
        }
        // Counters only move forward, so that what was computed from the old entities never matches.
        auto fresh = std::make_unique<KindState>();
        fresh->membership = kind->membership + 1;
        fresh->references = kind->references + 1;
        fresh->revision = Entity::nextRevision();
        // A reader that stands at an older revision gets no list from touchedSince. Left at its
        // starting value, the bound could let it receive an empty one and believe nothing had
        // changed.
        fresh->touchesFrom = fresh->revision;
        kind = std::move(fresh);
    }
    // Both caches hold pointers to the old entities, as targets and as sources.
    m_inverses.clear();
    m_sourcesAlone.clear();
    m_journals.clear();
    m_journals.push_back(Journal{m_nextSerial++, {}, {}});
    m_unreadable.clear();
    m_lastReadError.reset();
    Q_EMIT reloaded(names);
}

// Starts a level that is empty: it will hold entities as they were at their first change from now
// on. The serial, not the position, identifies it later.
quint64 StoreContext::openJournal()
{
    m_journals.push_back(Journal{m_nextSerial++, {}, {}});
    return m_journals.back().serial;
}

// Ends a level and the ones opened inside it, keeping or undoing their changes. The search starts
// at 1 because the base level ends only by save, rollback or reload.
bool StoreContext::closeJournal(quint64 serial, bool undo)
{
    for (std::size_t level = 1; level < m_journals.size(); ++level) {
        if (m_journals[level].serial != serial) continue;
        // Every change was also recorded by each outer level, so dropping this one keeps them there.
        QStringList names;
        if (undo) {
            names = restore(m_journals[level]);
            // What was first touched inside the scope is untouched again for the outer levels.
            for (Entity* entity : touched(m_journals[level])) {
                for (std::size_t outer = 0; outer < level; ++outer) {
                    // An entity first changed inside the scope now equals the outer snapshot,
                    // which is dropped, and hasChanges no longer counts it. One changed before the
                    // scope opened still differs from the outer snapshot and stays to be saved.
                    auto snapshot = m_journals[outer].snapshots.constFind(entity);
                    if (snapshot != m_journals[outer].snapshots.cend() && snapshot->state == entity->m_state
                        && snapshot->changed == entity->m_changed && snapshot->record == entity->m_record)
                        m_journals[outer].snapshots.erase(snapshot);
                }
            }
        }
        m_journals.erase(m_journals.begin() + std::ptrdiff_t(level), m_journals.end());
        if (!names.isEmpty()) Q_EMIT rolledBack(names);
        return true;
    }
    return false; // already ended by a save or an outer scope
}

// Opens a journal level for the life of the object, which must not outlast its context.
StoreContext::ChangeScope::ChangeScope(StoreContext& context)
    : m_context(&context)
    , m_serial(context.openJournal())
{ }

// A scope left without commit, by an early return for instance, undoes its changes.
StoreContext::ChangeScope::~ChangeScope()
{
    if (m_open) rollback();
}

// Keeps the changes in the outer levels; nothing is written to the file until save. After commit,
// the destructor and rollback do nothing.
void StoreContext::ChangeScope::commit()
{
    if (m_open) m_context->closeJournal(m_serial, false);
    m_open = false;
}

// Has no effect once save, rollback or reload of the context has replaced the journals, as the
// serial is then unknown.
void StoreContext::ChangeScope::rollback()
{
    if (m_open) m_context->closeJournal(m_serial, true);
    m_open = false;
}

} // namespace tavolin
