// The unit of work over the SQLite store: entities are edited in place, then saved together or not at all.
#pragma once

#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QHash>
#include <QObject>
#include <array>
#include <expected>
#include <functional>
#include <initializer_list>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace tavolin {

template <typename T> using Filter = std::function<bool(const T&)>;
template <typename T>
using Ordering = std::function<bool(const T&, const T&)>; // true when the first comes before the second

// Orderings by one property read through its getter, e.g. ascending(&Document::issueDate).
template <typename T, typename Value> Ordering<T> ascending(Value (T::*getter)() const)
{
    return [getter](const T& a, const T& b) { return (a.*getter)() < (b.*getter)(); };
}
template <typename T, typename Value> Ordering<T> descending(Value (T::*getter)() const)
{
    return [getter](const T& a, const T& b) { return (b.*getter)() < (a.*getter)(); };
}

class LogFlush;
class RestoredRows;
class SavedElsewhere;

class StoreContext : public QObject {
    Q_OBJECT
public:
    class ChangeScope;

    // Opens the store file, creating the tables of the current schema when the file is new or empty.
    // ":memory:" opens a store that lives as long as the context.
    static std::expected<std::unique_ptr<StoreContext>, StoreError> open(const QString& path);
    static std::unique_ptr<StoreContext> inMemory(); // for tests and previews
    // Opens an existing store of the current version for reading only: nothing is made or changed, and
    // a save fails. For a short look while the program is not running.
    static std::expected<std::unique_ptr<StoreContext>, StoreError> openReadOnly(const QString& path);
    ~StoreContext() override;

    QString path() const { return m_path; }

    // Takes the entity into this context; it is written by the next save.
    template <typename T> T* insert(std::unique_ptr<T> entity)
    {
        T* raw = entity.get();
        adopt(std::unique_ptr<Entity>(std::move(entity)));
        return raw;
    }
    template <typename T, typename... Arguments> T* create(Arguments&&... arguments)
    {
        return insert(std::make_unique<T>(std::forward<Arguments>(arguments)...));
    }
    // Deletes the entity at the next save; relationships follow their delete rules at once.
    void remove(Entity* entity);

    // The entities of one class that the context holds (saved ones and unsaved inserts, without the
    // deleted ones), filtered and in a stable order; unsaved edits count.
    template <typename T> QList<T*> fetch() { return Entity::downcast<T>(liveEntities(T::staticKind)); }
    template <typename T> QList<T*> fetch(const Filter<T>& filter, const Ordering<T>& ordering = {})
    {
        // The filtering and the sort run out of line on entities: every class and caller then costs
        // the compiler two small adapters, not a sort algorithm of its own (see HACKING.md).
        EntityFilter entityFilter;
        if (filter) {
            entityFilter = [&filter](const Entity& entity) { return filter(static_cast<const T&>(entity)); };
        }
        EntityOrdering entityOrdering;
        if (ordering) {
            entityOrdering = [&ordering](const Entity& a, const Entity& b) {
                return ordering(static_cast<const T&>(a), static_cast<const T&>(b));
            };
        }
        return Entity::downcast<T>(fetchEntities(T::staticKind, entityFilter, entityOrdering));
    }
    template <typename T> qsizetype count() { return liveEntities(T::staticKind).size(); }
    template <typename T> qsizetype count(const Filter<T>& filter)
    {
        if (!filter) return count<T>();
        return fetch<T>(filter).size();
    }
    // Every entity of a class, by kind, for code that handles all classes alike (backups); the read
    // error when the class cannot be read.
    std::expected<QList<Entity*>, StoreError> fetchAll(EntityKind kind);
    // The same reads for callers that must not guess (numbering, locks, the books, upkeep that
    // writes): a class that could not be read from the store is the error, never an empty list.
    template <typename T> std::expected<QList<T*>, StoreError> fetchChecked()
    {
        if (!ensureLoaded(T::staticKind)) return std::unexpected(readError());
        return fetch<T>();
    }
    template <typename T>
    std::expected<QList<T*>, StoreError> fetchChecked(
        const Filter<T>& filter, const Ordering<T>& ordering = {})
    {
        if (!ensureLoaded(T::staticKind)) return std::unexpected(readError());
        return fetch<T>(filter, ordering);
    }
    template <typename T> std::expected<qsizetype, StoreError> countChecked()
    {
        if (!ensureLoaded(T::staticKind)) return std::unexpected(readError());
        return count<T>();
    }
    template <typename T> std::expected<qsizetype, StoreError> countChecked(const Filter<T>& filter)
    {
        if (!ensureLoaded(T::staticKind)) return std::unexpected(readError());
        return count<T>(filter);
    }
    // Whether every row of the class could be read (loading it when not yet done).
    std::expected<void, StoreError> readable(EntityKind kind);
    // The entity with that identifier, or nullptr when there is none (or it is deleted).
    Entity* entity(const PersistentIdentifier& identifier);
    // The live entities of a class whose stored property holds `value`, as they stand now (unsaved
    // edits count). While the class is not read whole, only the file's rows that hold it are read,
    // `narrowing` (SQL on the class's columns, true of every such row) letting an index serve them:
    // the credit notes of one invoice among ten thousand documents. The read error when the file
    // could not be read.
    std::expected<QList<Entity*>, StoreError> holding(
        EntityKind kind, int property, const QVariant& value, const char* narrowing = nullptr);
    // The rows the last restore inserted (Store/RestoredRows.h), as the store file holds them, and their
    // replacement, written in a transaction of its own (refused, as a save is, on a damaged store).
    std::expected<RestoredRows, StoreError> restoredRows();
    std::expected<void, StoreError> setRestoredRows(const RestoredRows& rows);

    // Moves forward whenever an entity of that class changes, comes, goes or comes back (see
    // Entity::revision); 0 while nothing of it was read or made.
    quint64 revision(EntityKind kind) const;
    // The newest revision among those classes: it moves whenever one of them does. A screen that notes
    // it when it shows them can tell, once a sheet over it closes, whether anything is left to take in
    // that no save or rollback has already shown it.
    quint64 newestRevision(std::initializer_list<EntityKind> kinds) const;
    // The entities of the class touched after `revision` (a revision of any class, read before):
    // their own values changed, they came, went or came back (their revision moved), or a to-one
    // reference of another entity came to them or left them (set, or made or removed with its
    // entity), so that a side they read as a relationship changed. Each once, in no order. None when
    // the context cannot tell (the class was read whole or dropped since, or more was touched than it
    // keeps track of): a reader then goes over every entity, as it did for its first read. Entities
    // that only read a removed entity as gone are not among them; that entity's class moved.
    std::optional<QList<Entity*>> touchedSince(EntityKind kind, quint64 revision) const;
    // Whether the context has read the class as a whole (a fetch, or a relationship that needed it).
    bool holdsAll(EntityKind kind) const;
    // While it has not: the entities of the class it holds all the same, rows read one at a time
    // (`entity`) and inserts, in the order they came, deleted ones included (their state says so);
    // none once it has. What a reader that keeps what the file holds takes in on top of it.
    QList<Entity*> heldAlone(EntityKind kind) const;

    bool hasChanges() const;
    // Whether an entity of that class has a change the store file does not hold yet.
    bool hasChanges(EntityKind kind) const;
    // Writes every insert, change and deletion in one transaction. On failure nothing is written and
    // the context keeps its unsaved changes. A successful save ends every open change scope.
    std::expected<void, StoreError> save();
    // Forgets every unsaved change: inserts leave, deletions come back, values return to their saved state.
    void rollback();
    // Makes every saved change durable on the disk now. A save is safe from a crash of the program as soon
    // as it returns; against a power cut, its log is synced a moment after the last save on a thread of
    // its own (flushOffThread, started by the event loop), so that saving while the user types costs the
    // window no disk sync.
    void flush();
    // The same on a connection of its own on another thread, for a log too large to sync on the window's
    // thread (the whole store after a restore). flush() leaves it alone while it runs; the context waits
    // for it when it goes.
    void flushOffThread();
    // Waits for both: the flush under way, and the start of the log that a file store begins on a
    // thread of its own at its first change.
    void waitForFlushOffThread();
    // Drops everything the context holds, unsaved changes included, so that the next read sees the store
    // as it is now (after another program or a restore changed it), then emits `reloaded`. Entities
    // handed out before stay valid objects but leave the context (state gone): holders fetch again.
    void reload();

    // The saved entities of a class this context holds, handed over whole to the context of another
    // connection to the same file (see adoptSavedElsewhere); they leave this one. For a context opened
    // on a worker to write a batch: with unsaved changes of that class, nothing is handed over.
    SavedElsewhere handOver(EntityKind kind);
    // Takes in entities another context saved to this store file (on a worker, through its own
    // connection) as if this context had saved them: no row is read again, each class's revision moves
    // and `saved` names it, so that lists and figures refresh. A row this context already read from
    // the file since keeps its entity. Emits nothing when `rows` is empty or of another file.
    void adoptSavedElsewhere(SavedElsewhere rows);

    // Values that were found unreadable so far, and the last failed read.
    QList<UnreadableValue> unreadableValues() const { return m_unreadable; }
    std::optional<StoreError> lastReadError() const { return m_lastReadError; }
    // SQLite found the file damaged during a read or a write: every later save is refused.
    bool isDamaged() const { return m_damaged; }

Q_SIGNALS:
    // After a save: the names of the entity classes whose rows it inserted, changed or deleted.
    void saved(const QStringList& entityNames);
    // After a rollback that undid something: the entity classes concerned.
    void rolledBack(const QStringList& entityNames);
    // After reload(): the entity classes the context held; their entities are gone from it.
    void reloaded(const QStringList& entityNames);
    // A read failed, a stored value could not be decoded, or an unreadable value was kept instead of
    // being replaced; the message is for the user.
    void readFailed(const QString& message);

private:
    friend class Entity;
    struct KindState;
    struct Snapshot {
        std::vector<QVariant> record;
        Entity::State state;
        quint64 changed;
    };
    struct Journal {
        quint64 serial = 0;
        QHash<Entity*, Snapshot> snapshots;
        QList<Entity*> order; // first-touch order, so that saves write rows in a stable order
    };
    struct InverseCache {
        quint64 generation = ~quint64(0);
        quint64 revision = ~quint64(0); // of the class, for what sourcesAlone found
        QHash<const Entity*, QList<Entity*>> sources;
    };

    StoreContext(sqlite3* database, const QString& path);
    std::expected<void, StoreError> prepareSchema();

    using EntityFilter = std::function<bool(const Entity&)>;
    using EntityOrdering = std::function<bool(const Entity&, const Entity&)>;
    QList<Entity*> fetchEntities(EntityKind kind, const EntityFilter& filter, const EntityOrdering& ordering);

    void adopt(std::unique_ptr<Entity> entity);
    void willChange(Entity* entity);
    void referencesChanged(EntityKind kind);
    // The entity `source`'s to-one value at `index` names, as held: nothing is read for it.
    Entity* heldTarget(const Entity* source, int index) const;
    // The entities `source`'s to-one values name, as held, touched at `at`.
    void touchTargets(const Entity* source, quint64 at);
    // `source`'s reference at `index` changed; `before` is what it named until then.
    void referenceChanged(Entity* source, int index, Entity* before);
    const QList<Entity*>& liveEntities(EntityKind kind);
    bool ensureLoaded(EntityKind kind);
    Entity* resolve(EntityKind kind, qint64 pk);
    // The entity of that row read alone from the file, held from then on; nullptr when there is none.
    Entity* readAlone(EntityKind kind, qint64 pk);
    QList<Entity*> inverse(const Entity* target, EntityKind sourceKind, int sourceProperty);
    // While the sources' class is not read: the sources of `target` with only the rows that name it
    // read (a document's payments as its screen opens); none when the file could not be read.
    std::optional<QList<Entity*>> sourcesAlone(
        const Entity* target, EntityKind sourceKind, int sourceProperty);
    std::expected<std::optional<QByteArray>, StoreError> readElsewhere(const Entity* entity, int index);
    void reportUnreadable(const UnreadableValue& value);
    void refuseOverwrite(const UnreadableValue& value);
    void reportReadFailure(int code);
    StoreError readError() const { return m_lastReadError.value_or(StoreError::readFailed); }

    // The entities a journal recorded, each once, in the order they were first touched.
    static QList<Entity*> touched(const Journal& journal);
    quint64 openJournal();
    bool closeJournal(quint64 serial, bool undo);
    QStringList restore(const Journal& journal);

    std::expected<void, StoreError> writeChanges(QHash<Entity*, qint64>& newKeys);
    sqlite3_stmt* statement(const QString& sql);
    StoreError failure(int code);

    sqlite3* m_database = nullptr;
    QString m_path;
    std::array<std::unique_ptr<KindState>, entityKindCount> m_kinds;
    std::vector<Journal> m_journals; // [0]: every change since the last save; then the open scopes
    quint64 m_nextSerial = 1;
    QHash<int, InverseCache> m_inverses;
    QHash<int, InverseCache> m_sourcesAlone; // while the sources' class is not read
    QHash<QString, sqlite3_stmt*> m_statements;
    QList<UnreadableValue> m_unreadable;
    std::optional<StoreError> m_lastReadError;
    bool m_damaged = false;
    std::unique_ptr<LogFlush> m_logFlush; // a file store's: its log synced off the window's thread
    std::vector<std::unique_ptr<Entity>> m_dropped; // entities of before a reload, kept for their holders
};

// Edits, inserts and deletions made while a scope is open are undone when it ends without commit(),
// so that a failed operation leaves the context as it found it. Scopes nest.
class StoreContext::ChangeScope {
public:
    explicit ChangeScope(StoreContext& context);
    ~ChangeScope();
    ChangeScope(const ChangeScope&) = delete;
    ChangeScope& operator=(const ChangeScope&) = delete;

    void commit(); // keep the changes (they stay unsaved until the context is saved)
    void rollback(); // undo them now

private:
    StoreContext* m_context;
    quint64 m_serial;
    bool m_open = true;
};

} // namespace tavolin
