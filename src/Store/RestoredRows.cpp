/*
 * Keeps a set of row ids per class as runs and carries it to and from a table of the database on
 * the caller's connection. Within a class the runs ascend, do not overlap and do not touch, so
 * that equal sets have equal runs. runsOf(), without() and read() each build that form; contains()
 * needs it for its binary search, and count() so as to count no row twice.
 */
#include "Store/RestoredRows.h"

#include "Store/StoreRows.h"

#include <algorithm>
#include <sqlite3.h>

namespace tavolin {

namespace {

// Out of the entities' tables: the schema's checks and the backups look at those alone, so that a
// release that does not know this table opens and backs up the store as before.
constexpr const char* createTable = "CREATE TABLE IF NOT EXISTS \"RestoredRows\" (\"entity\" TEXT NOT NULL, "
                                    "\"first\" INTEGER NOT NULL, \"last\" INTEGER NOT NULL)";

// A prepared statement, finalized with the object.
class Statement {
public:
    Statement(sqlite3* database, const char* sql)
    {
        // On failure the statement stays null and the code tells why, so code() is looked at
        // before anything is bound or stepped.
        m_code = sqlite3_prepare_v2(database, sql, -1, &m_statement, nullptr);
    }
    // sqlite3_finalize does nothing on null, so a failed preparation needs no case of its own.
    ~Statement() { sqlite3_finalize(m_statement); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return m_statement; }
    int code() const { return m_code; }

private:
    sqlite3_stmt* m_statement = nullptr;
    int m_code = SQLITE_OK;
};

} // namespace

// Sorts the ids, then lengthens the last run while the next id repeats its end or comes right
// after it: 7, 3, 4, 4, 5 gives 3 to 5 and 7 to 7.
QList<RestoredRows::Run> RestoredRows::runsOf(QList<qint64> pks)
{
    std::sort(pks.begin(), pks.end());
    QList<Run> runs;
    for (const qint64 pk : std::as_const(pks)) {
        if (!runs.isEmpty() && pk <= runs.last().last + 1)
            runs.last().last = std::max(runs.last().last, pk);
        else
            runs.append(Run{pk, pk});
    }
    return runs;
}

RestoredRows RestoredRows::of(const QList<PersistentIdentifier>& identifiers)
{
    std::array<QList<qint64>, entityKindCount> pks;
    for (const PersistentIdentifier& identifier : identifiers) {
        // Ids of 0 or less are left out, as read() leaves out runs that start there, so that a set
        // comes back from the file as it was written.
        if (const auto kind = Schema::entityKind(identifier.entityName); kind && identifier.pk > 0)
            pks[int(*kind)].append(identifier.pk);
    }
    RestoredRows rows;
    for (int kind = 0; kind < entityKindCount; ++kind)
        rows.m_runs[kind] = runsOf(std::move(pks[kind]));
    return rows;
}

bool RestoredRows::isEmpty() const
{
    return std::all_of(m_runs.cbegin(), m_runs.cend(), [](const QList<Run>& runs) { return runs.isEmpty(); });
}

bool RestoredRows::contains(EntityKind kind, qint64 pk) const
{
    const QList<Run>& runs = m_runs[int(kind)];
    // The first run that ends at or after the id holds it, or none does.
    const auto run = std::lower_bound(runs.cbegin(), runs.cend(), pk,
        [](const Run& candidate, qint64 value) { return candidate.last < value; });
    // With runs 3 to 5 and 9 to 12, the search for 7 lands on 9 to 12, which starts after 7, so 7
    // is not held.
    return run != runs.cend() && run->first <= pk;
}

bool RestoredRows::contains(const PersistentIdentifier& identifier) const
{
    const auto kind = Schema::entityKind(identifier.entityName);
    return kind && contains(*kind, identifier.pk);
}

qint64 RestoredRows::count() const
{
    qint64 total = 0;
    for (const QList<Run>& runs : m_runs) {
        // Both ends belong to the run: 3 to 5 is 5 - 3 + 1 = 3 rows.
        for (const Run& run : runs)
            total += run.last - run.first + 1;
    }
    return total;
}

RestoredRows RestoredRows::without(const QList<PersistentIdentifier>& identifiers) const
{
    std::array<QList<qint64>, entityKindCount> removed;
    for (const PersistentIdentifier& identifier : identifiers) {
        if (const auto kind = Schema::entityKind(identifier.entityName))
            removed[int(*kind)].append(identifier.pk);
    }
    RestoredRows rows;
    for (int kind = 0; kind < entityKindCount; ++kind) {
        QList<qint64>& gone = removed[kind];
        if (gone.isEmpty()) {
            rows.m_runs[kind] = m_runs[kind];
            continue;
        }
        std::sort(gone.begin(), gone.end());
        // Each run cut at the ids it loses, in one pass over both sorted lists.
        auto next = gone.cbegin();
        // `run` is a copy that shrinks from the front, and `next` carries over from run to run
        // since both lists ascend. When 3 to 9 loses 3 and 6, the 3 only moves the start to 4; the
        // 6 adds 4 to 5 and moves the start to 7; 7 to 9 is added at the end.
        for (Run run : m_runs[kind]) {
            while (next != gone.cend() && *next < run.first)
                ++next;
            while (next != gone.cend() && *next <= run.last) {
                // An id given twice finds the start already past it, so it adds nothing and sets
                // the same start again.
                if (*next > run.first) rows.m_runs[kind].append(Run{run.first, *next - 1});
                run.first = *next + 1;
                ++next;
            }
            // A run that lost its last id now starts past its end and has nothing left to add.
            if (run.first <= run.last) rows.m_runs[kind].append(run);
        }
    }
    return rows;
}

QList<PersistentIdentifier> RestoredRows::identifiers() const
{
    QList<PersistentIdentifier> all;
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const QString name = Schema::entityName(EntityKind(kind));
        // This makes one entry per row, so the list is as long as count() says, while the set
        // itself holds only the ends of its runs.
        for (const Run& run : m_runs[kind]) {
            for (qint64 pk = run.first; pk <= run.last; ++pk)
                all.append(PersistentIdentifier{name, pk});
        }
    }
    return all;
}

QList<EntityKind> RestoredRows::kinds() const
{
    QList<EntityKind> kinds;
    for (int kind = 0; kind < entityKindCount; ++kind) {
        if (!m_runs[kind].isEmpty()) kinds.append(EntityKind(kind));
    }
    return kinds;
}

std::expected<RestoredRows, StoreError> RestoredRows::read(sqlite3* database)
{
    // A store without the table is no error, but preparing a SELECT on it would fail, so its
    // presence is asked first.
    Statement exists(
        database, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'RestoredRows'");
    if (exists.code() != SQLITE_OK) return std::unexpected(StoreRows::storeError(exists.code()));
    // count(*) gives one row whatever it finds, so any other answer is a failure.
    const int found = sqlite3_step(exists.get());
    if (found != SQLITE_ROW) return std::unexpected(StoreRows::storeError(found));
    RestoredRows rows;
    if (sqlite3_column_int64(exists.get(), 0) == 0) return rows;
    // The order by start lets the folding below compare each run with the last one kept alone.
    Statement runs(database,
        "SELECT \"entity\", \"first\", \"last\" FROM \"RestoredRows\" ORDER BY \"entity\", \"first\"");
    if (runs.code() != SQLITE_OK) return std::unexpected(StoreRows::storeError(runs.code()));
    int code;
    while ((code = sqlite3_step(runs.get())) == SQLITE_ROW) {
        // sqlite3_column_text gives a null pointer for an SQL NULL, or when memory runs out.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(runs.get(), 0));
        const auto kind = Schema::entityKind(QString::fromUtf8(text ? text : ""));
        const Run run{sqlite3_column_int64(runs.get(), 1), sqlite3_column_int64(runs.get(), 2)};
        // Runs of a class that is gone, or written by hand upside down, name nothing.
        if (kind && run.first > 0 && run.first <= run.last) rows.m_runs[int(*kind)].append(run);
    }
    // The loop also ends on an error; without this check a partly read table would pass for the
    // whole set.
    if (code != SQLITE_DONE) return std::unexpected(StoreRows::storeError(code));
    // Overlapping runs, if any, folded as of() would.
    for (QList<Run>& list : rows.m_runs) {
        QList<Run> folded;
        for (const Run& run : std::as_const(list)) {
            // A run can lie inside the one before it, so the greater end is kept: 3 to 8 and 5 to
            // 6 give 3 to 8, while 3 to 5 and 6 to 9 give 3 to 9.
            if (!folded.isEmpty() && run.first <= folded.last().last + 1)
                folded.last().last = std::max(folded.last().last, run.last);
            else
                folded.append(run);
        }
        list = std::move(folded);
    }
    return rows;
}

std::expected<void, StoreError> RestoredRows::write(sqlite3* database) const
{
    // The table is made first, for the DELETE to find it. A failure here or in an insertion can
    // leave the rows half replaced, so the caller has to roll its transaction back.
    for (const char* sql : {createTable, "DELETE FROM \"RestoredRows\""}) {
        if (const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
            return std::unexpected(StoreRows::storeError(code));
    }
    Statement insert(
        database, "INSERT INTO \"RestoredRows\" (\"entity\", \"first\", \"last\") VALUES (?, ?, ?)");
    if (insert.code() != SQLITE_OK) return std::unexpected(StoreRows::storeError(insert.code()));
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const QByteArray name = Schema::entityName(EntityKind(kind)).toUtf8();
        for (const Run& run : m_runs[kind]) {
            // A statement that was stepped takes new bindings only once it is reset; on the first
            // turn this changes nothing.
            sqlite3_reset(insert.get());
            // SQLITE_STATIC makes SQLite use the bytes where they lie, so `name` has to outlive
            // the steps for its class's runs.
            sqlite3_bind_text(insert.get(), 1, name.constData(), int(name.size()), SQLITE_STATIC);
            sqlite3_bind_int64(insert.get(), 2, run.first);
            sqlite3_bind_int64(insert.get(), 3, run.last);
            if (const int code = sqlite3_step(insert.get()); code != SQLITE_DONE)
                return std::unexpected(StoreRows::storeError(code));
        }
    }
    return {};
}

} // namespace tavolin
