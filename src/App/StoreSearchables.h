// The documents and clients of a store file as the search index shows them, read through a connection
// of its own so that a worker thread may read them while the program goes on: no entity is made, and a
// document's lines and frozen client are decoded again only when their stored text changed.
#pragma once

#include "App/ShellStore.h"
#include "Foundation/Instant.h"
#include "Store/StoreError.h"

#include <QHash>
#include <expected>

namespace tavolin {

class StoreSearchables {
public:
    explicit StoreSearchables(QString storePath);

    // What the file holds now (its saved state), with the texts in the current language and the days
    // in the calendar given. One reading at a time. A failed read is logged with SQLite's words.
    std::expected<SearchableValues, StoreError> read(const Calendar& calendar);

    // A value decoded from a stored text, and the hash of that text.
    struct Kept {
        size_t stored = 0;
        qint64 value = 0;
        std::optional<QString> text;
    };

private:
    QString m_path;
    QHash<qint64, Kept> m_totals; // by document row: the total with VAT, from the lines
    QHash<qint64, Kept> m_frozenNames; // by document row: the name of the frozen client
};

} // namespace tavolin
