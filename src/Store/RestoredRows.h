// The rows the last restore inserted, which the duplicate clean-up tells apart from the rows that were
// there before: per class, runs of consecutive persistent ids (a restore inserts each class's rows one
// after the other, so that a class is one run, or a few). They are kept in a table of the store file
// itself, "RestoredRows", written in the transaction that puts the restored rows in place, so that a
// crash never leaves the one without the other; and a row deleted since matches nothing, since the store
// never hands a row's id out again.
#pragma once

#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QList>
#include <array>
#include <expected>

struct sqlite3;

namespace tavolin {

class RestoredRows {
public:
    RestoredRows() = default;
    // Identifiers of classes this version does not know are left out.
    static RestoredRows of(const QList<PersistentIdentifier>& identifiers);

    bool isEmpty() const;
    bool contains(EntityKind kind, qint64 pk) const;
    bool contains(const PersistentIdentifier& identifier) const;
    // How many rows they name.
    qint64 count() const;
    // The same without these.
    RestoredRows without(const QList<PersistentIdentifier>& identifiers) const;
    // Every row they name, by class and id.
    QList<PersistentIdentifier> identifiers() const;
    // The classes that have some.
    QList<EntityKind> kinds() const;

    bool operator==(const RestoredRows&) const = default;

    // The table of a store file, read on any connection to it: empty when the file has none.
    static std::expected<RestoredRows, StoreError> read(sqlite3* database);
    // Replaces what the table holds (making it when needed), inside the caller's transaction.
    std::expected<void, StoreError> write(sqlite3* database) const;

private:
    struct Run {
        qint64 first = 0;
        qint64 last = 0;
        bool operator==(const Run&) const = default;
    };
    static QList<Run> runsOf(QList<qint64> pks);
    std::array<QList<Run>, entityKindCount> m_runs;
};

} // namespace tavolin
