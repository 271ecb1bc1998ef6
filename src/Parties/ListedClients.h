// What the clients list reads of each client, and the reader that keeps it between redraws: a client is
// read again only when it changed, the numbered documents are counted again only when documents
// changed, and the list's order is kept, so that a search through thousands of clients filters values
// that lie together. While the context holds no client the entries come straight from the store file,
// and while it holds no document the rows shown count theirs there, each when first asked.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace tavolin {

class Client;
class NameCollation;
class StoreContext;
class StoreReader;

struct ListedClient {
    // The entity once the context holds the clients; until then see ListedClientReader::clientOf.
    Client* client = nullptr;
    qint64 row = 0; // the stored row, 0 while not saved
    QString title; // the name, or "Sans nom"
    QString detail; // contact, e-mail and town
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
    ~ListedClientReader() override;
    // The one kept with the store.
    static ListedClientReader& of(StoreContext& context);

    // Every client of the store, unsaved ones included, by name in the current language's collation.
    // What it hands out stays valid until the next read.
    const ListedClients& read();
    // Moves forward whenever a read hands out something new (a client, its texts, the order or the
    // counts changed); an unchanged generation means the same list with the same values.
    quint64 generation() const { return m_generation; }

    // The client's entity; nullptr for one that is gone. While the context holds no client only its
    // row is read.
    Client* clientOf(const ListedClient& listed);
    // Its numbered documents, as of the last read.
    qint64 documentCountOf(const ListedClient& listed);
    // Its picture; read from the file for an entry read there (a client this context never changed).
    std::optional<QByteArray> photoOf(const ListedClient& listed);

private:
    struct Kept {
        ListedClient listed;
        quint64 revision = 0;
        QByteArray sortKey;
    };
    struct StoredClient;

    bool readsFile() const;
    bool readFile(const NameCollation& collation);
    // Whether the clients' last change was made in this context, to a client it holds.
    bool changedHere() const;
    // The file's entries with those of the clients the context holds one at a time in their place.
    void takeHeld(const NameCollation& collation);
    void readEntities(const NameCollation& collation, bool languageChanged);
    void order(std::vector<const Kept*>& entries);
    void countDocuments();
    StoreReader& file();

    StoreContext& m_context;
    std::unordered_map<const Client*, Kept> m_kept;
    // Entries read from the file, in its order, until the context holds the clients; by stored row
    // once the entities come.
    std::vector<Kept> m_fileEntries;
    std::unordered_map<qint64, Kept*> m_fileRows;
    bool m_fileRead = false;
    bool m_fileFailed = false; // the context reads them instead
    bool m_fileOld = false; // clients were saved elsewhere since the file was read
    bool m_read = false;
    bool m_reloaded = false;
    ListedClients m_ordered;
    quint64 m_documentsRevision = ~quint64(0);
    quint64 m_clientsRevision = 0;
    quint64 m_generation = 0;
    std::optional<AppLanguage> m_language;
    // Numbered documents per client, counted from the context's documents; or, while it holds none,
    // per client row from the file, for the rows asked.
    std::optional<QHash<const Client*, qint64>> m_counts;
    QHash<qint64, qint64> m_fileCounts;
    std::unique_ptr<StoreReader> m_file;
};

} // namespace tavolin
