// What the clients list reads of each client, and the reader that keeps it between redraws: a client is
// read again only when it changed, the numbered documents are counted again only when documents
// changed, and the list's order is kept, so that a search through thousands of clients filters values
// that lie together. While the context holds no client the entries come straight from the store file,
// and while it holds no document the rows shown count theirs there, each when first asked.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QByteArray>
#include <QFutureWatcher>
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
    // Whether the next read() reads every client from the store file (the context holds none yet, or
    // the file or the language changed): tens of thousands of rows, which a screen has read on a worker
    // first (readAhead) rather than freeze the window.
    bool readNeedsFile() const;
    // Reads the file's entries on a worker for the next read(), then emits `readAheadEnded` on this
    // thread (the entries taken, or dropped when the store moved on meanwhile: ask readNeedsFile again).
    // Nothing when one is under way. A read() meanwhile waits for it rather than read the file twice.
    void readAhead();
    // A worker still reading (its entries, once in, wait for the next read()).
    bool readingAhead() const { return m_ahead && !m_ahead->future().isFinished(); }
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

Q_SIGNALS:
    void readAheadEnded();

private:
    struct Kept {
        ListedClient listed;
        quint64 revision = 0;
        QByteArray sortKey;
    };
    struct StoredClient;

    // The file's entries and their order, read on any thread; none when the file cannot be read.
    struct FileList {
        std::vector<Kept> entries;
        std::vector<quint32> order; // indexes into `entries`: the list is copied on its way back
        AppLanguage language;
    };
    static std::optional<FileList> readFileList(StoreReader& reader, AppLanguage language);
    bool readsFile() const;
    bool readFile(AppLanguage language);
    // Waits for the read under way and takes its entries when they still hold.
    bool takeAhead(AppLanguage language);
    std::optional<FileList> dropAhead();
    // Whether the clients' last change was made in this context, to a client it holds.
    bool changedHere() const;
    // The file's entries with those of the clients the context holds one at a time in their place.
    void takeHeld(const NameCollation& collation);
    void readEntities(const NameCollation& collation, bool languageChanged);
    void order(std::vector<const Kept*>& entries);
    static std::vector<const Kept*> ordered(std::vector<const Kept*>& entries);
    // The file's entries in their order with `held` in the places of the rows they replace (none:
    // removed) and `added` after them, each placed where the whole order puts it, without sorting
    // every entry again; false when that order is not kept.
    bool placeAmongFileEntries(
        const std::unordered_map<qint64, const Kept*>& held, const std::vector<const Kept*>& added);
    // Takes a file list's entries and their order.
    void take(FileList list);
    void countDocuments();
    StoreReader& file();

    StoreContext& m_context;
    std::unordered_map<const Client*, Kept> m_kept;
    // Entries read from the file, in its order, until the context holds the clients; by stored row
    // once the entities come.
    std::vector<Kept> m_fileEntries;
    std::vector<const Kept*> m_fileOrder; // the file's entries alone, in the list's order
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
    QFutureWatcher<std::optional<FileList>>* m_ahead = nullptr;
    // Moves forward when the file may hold other clients than a read under way saw.
    quint64 m_fileEpoch = 0;
    quint64 m_aheadEpoch = 0;
    bool m_aheadFailed = false;
};

} // namespace tavolin
