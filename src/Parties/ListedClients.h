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

private:
    friend class ListedClientReader;
    QString m_name;
    QString m_contactName;
    QString m_email;
    bool m_archived = false;
};

using ListedClients = QList<const ListedClient*>;

class ListedClientReader : public QObject {
    Q_OBJECT
public:
    explicit ListedClientReader(StoreContext& context);
    // The one kept with the store.
    static ListedClientReader& of(StoreContext& context);

    // Every client of the store, unsaved ones included, by name in the current language's collation.
    // What it hands out stays valid until the next read.
    const ListedClients& read();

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
    std::optional<AppLanguage> m_language;
    QHash<qint64, qint64> m_counts; // numbered documents per client row
    bool m_countsChanged = true;
};

} // namespace tavolin
