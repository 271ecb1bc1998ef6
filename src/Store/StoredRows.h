// Plain reading of stored columns for the lists' first read and the search index: a read-only
// connection of its own to the store file (any thread may use it), a query, its rows as texts and
// numbers; no entity is made and no coded value decoded unless the caller asks. Writing stays with
// the store context.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QUuid>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace tavolin {

class StoredRows;

class StoreReader {
public:
    // Opens the file read-only; ":memory:" and a missing file give a reader that is not open. The pages
    // are copied into SQLite's cache, a run of them at a time where the reads follow each other
    // (`FileRuns::readAheadVfs`), never mapped: a mapped page read stays in the process's resident memory
    // as long as the connection, so that a pass over the whole store would count the whole file there,
    // and on some virtual machines the first touch of each mapped page costs more than its copy.
    explicit StoreReader(const QString& storePath);
    ~StoreReader();
    StoreReader(const StoreReader&) = delete;
    StoreReader& operator=(const StoreReader&) = delete;

    bool isOpen() const { return m_database; }
    // Every query between begin() and the end of the reader sees the store as of one save.
    void begin();
    // How many rows a table holds (0 when unknown), to make room for them at once: a list grown row by
    // row moves every row read so far at each step, into memory the system has to hand over.
    qsizetype rowCount(const char* table);
    QString lastError() const;

private:
    friend class StoredRows;
    sqlite3* m_database = nullptr;
    bool m_inTransaction = false;
};

// The rows of one query; identifiers in the query are double-quoted, texts single-quoted.
class StoredRows {
public:
    StoredRows(StoreReader& reader, const char* sql);
    ~StoredRows();
    StoredRows(const StoredRows&) = delete;
    StoredRows& operator=(const StoredRows&) = delete;

    bool valid() const { return m_statement; }
    // Moves to the next row; false at the end or on an error (then failed() is set).
    bool next();
    bool failed() const { return m_failed; }

    bool isNull(int column) const;
    // How SQLite holds the column's value in this row.
    enum class Storage { integer, real, text, blob, null };
    Storage storage(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    // The stored bytes, valid until the next row.
    QByteArrayView bytes(int column) const;
    QString text(int column) const;
    std::optional<QString> optionalText(int column) const;
    std::optional<qint64> optionalInteger(int column) const;
    QUuid uuid(int column) const;
    std::optional<QUuid> optionalUuid(int column) const;

private:
    sqlite3_stmt* m_statement = nullptr;
    bool m_failed = false;
};

} // namespace tavolin
