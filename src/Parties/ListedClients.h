// What the clients list reads of each client, and the reader that keeps it between redraws: a client is
// read again only when it changed, the numbered documents are counted again only when documents
// changed, and the list's order is kept, so that a search through thousands of clients filters values
// that lie together.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QCollatorSortKey>
#include <QHash>
#include <QList>
#include <QObject>
#include <optional>
#include <unordered_map>

namespace tavolin {

class Client;
class StoreContext;

struct ListedClient {
    Client* client = nullptr;
    QString title; // the name, or "Sans nom"
    QString detail; // contact, e-mail and town
    qint64 documentCount = 0;
    bool isCompany = false;

    // What the search and the archive toggle look at (ClientListing::visibleClients).
    QString name() const { return m_name; }
    QString contactName() const { return m_contactName; }
    QString email() const { return m_email; }
    bool isArchived() const { return m_archived; }
    // The name, contact name and e-mail case-folded, so that a keystroke's search compares plain
    // characters (visibleListedClients); folded at the first search, not when the list opens.
    const QString& foldedSearchText() const;

private:
    friend class ListedClientReader;
    mutable QString m_folded;
    mutable bool m_foldedReady = false;
    QString m_name;
    QString m_contactName;
    QString m_email;
    bool m_archived = false;
};

using ListedClients = QList<const ListedClient*>;

// The clients kept by the archive toggle and a search, as ClientListing::visibleClients keeps them
// (case ignored, accents and spaces counted), in the same order.
ListedClients visibleListedClients(const ListedClients& clients, bool showArchived, const QString& search);

class ListedClientReader : public QObject {
    Q_OBJECT
public:
    explicit ListedClientReader(StoreContext& context);
    // The one kept with the store.
    static ListedClientReader& of(StoreContext& context);

    // Every client of the store, unsaved ones included, by name in the current language's collation.
    // What it hands out stays valid until the next read.
    const ListedClients& read();
    // Moves forward whenever a read hands out something new (a client, its texts, the order or the
    // counts changed); an unchanged generation means the same list with the same values.
    quint64 generation() const { return m_generation; }

private:
    struct Kept {
        ListedClient listed;
        quint64 revision = 0;
        std::optional<QCollatorSortKey> sortKey;
    };

    void countDocuments();

    StoreContext& m_context;
    std::unordered_map<const Client*, Kept> m_kept;
    ListedClients m_ordered;
    quint64 m_documentsRevision = ~quint64(0);
    quint64 m_clientsRevision = 0;
    quint64 m_generation = 0;
    std::optional<AppLanguage> m_language;
    QHash<qint64, qint64> m_counts; // numbered documents per client row
    bool m_countsChanged = true;
};

} // namespace tavolin
