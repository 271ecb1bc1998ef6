// What the quotes and invoices lists read of each document, and the reader that keeps it between
// redraws: a list of ten thousand documents then filters, counts, orders and adds up in memory that
// lies together instead of going back to each document's stored values.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QObject>
#include <QTimeZone>
#include <QUuid>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

template <typename T> class QFutureWatcher;

namespace tavolin {

class Client;
class Document;
class StoreContext;
class StoreReader;

struct ListedDocument {
    // The entity once the context holds it (every document read, or this one opened and listed since);
    // until then see ListedDocumentReader::documentOf.
    Document* document = nullptr;
    qint64 row = 0; // the stored row, 0 while not saved
    QUuid id;
    Instant createdAt;
    DocumentKind kind = DocumentKind::invoice;
    DocumentStatus status = DocumentStatus::draft; // an unknown status reads as draft
    std::optional<QString> number;
    qint64 numberSequence = 0;
    Instant issueDate;
    std::optional<Instant> issuedAt; // when it got its number: orders the documents of one day
    Instant dueDate;
    int issueYear = 0; // in the reader's calendar
    std::optional<QUuid> brandID;
    QString currencyCode;
    bool inEuros = false;
    AppLanguage printLanguage = AppLanguage::french;
    QString title;
    QString clientName;
    qint64 clientRow = 0; // the client's stored row, 0 for none (or one not saved)
    bool sent = false;
    // Read only while the document waits for its client (issued, sent or partly paid): the summary
    // line adds up nothing else. None as well when the amounts cannot be added up.
    std::optional<qint64> totalCents;
    std::optional<qint64> paidCents;
    // The client's name, the number and the title, case-folded and apart: what a search of the lists
    // goes through, a letter at a time over thousands of documents. Made again with them
    // (refreshSearchText).
    QString searchText;
    // What the numbered credit notes of the list that credit it take off (0 without any); none when one
    // of them cannot be added up.
    std::optional<qint64> creditedCents = 0;
    // For a credit note waiting for its client, as numbered ones do: the document it credits.
    std::optional<QUuid> creditedID;
};

void refreshSearchText(ListedDocument& listed);

using ListedDocuments = QList<const ListedDocument*>;

// What an invoice still owes: its total less its credit notes less its payments; none when one of
// them is not known. The lists, reminders, the bank's suggestions, the home screen and the forecast
// read it here, as the detail reads InvoiceBalance's.
std::optional<qint64> openCents(const ListedDocument& invoice);
// Gives every document of `documents` that waits for its client what the numbered credit notes among
// them take off it (`creditedCents`).
void addUpCreditNotes(const QList<ListedDocument*>& documents);

// A document's lines as stored.
struct StoredDocumentLines {
    qint64 row = 0;
    QByteArray lines;
    bool vatEnabled = false;
    Instant issueDate;
    Instant issuedAt;
};

// The documents as the lists read them, straight from the store file: the rows in the file's order
// (the totals and paid amounts of those that wait for their client filled in), the frozen client
// names of the documents no longer edited, and the paid amounts by document row (none when the
// payments could not be read). Any thread may read them through a reader of its own.
struct StoredDocuments {
    std::vector<ListedDocument> rows;
    QHash<qint64, std::optional<QString>> frozenNames;
    std::optional<QHash<qint64, std::optional<qint64>>> paid;
};
// Handed the lines of each document as the pass over them finds them, in the file's order: whoever
// decodes them need not hold all their texts at once (a few hundred megabytes for a large business,
// each page of them new memory the system has to hand over).
using StoredLinesSink = std::function<void(StoredDocumentLines)>;
// None when the file could not be read.
std::optional<StoredDocuments> readStoredDocuments(StoreReader& reader, const Calendar& calendar);
// The same, the lines of every document that a payment names (the receipts' VAT and what they pay
// beyond what is owed come from them) handed to `paidLines`, on another thread, in the pass that adds up
// the totals of the documents awaiting their client: a document's columns lie together in the file, so
// that another query for them would read every record again. That pass reads the file at `storePath`
// on a connection of its own while `reader` reads the list's columns from their index: on two cores the
// two take about as long.
std::optional<StoredDocuments> readStoredDocuments(const QString& storePath, StoreReader& reader,
    const Calendar& calendar, const StoredLinesSink& paidLines);
// The name in a frozen client copy as SQLite's json_extract(copy, '$.name') reads it from well-formed
// JSON whose top object's first "name" is a text; none otherwise. Read here, it costs a fraction of
// what SQLite's JSON functions cost for every document of the list.
std::optional<QString> frozenClientName(QByteArrayView json);
// The total with VAT of stored lines as a document reads them: unreadable lines count as none.
std::optional<qint64> totalOfStoredLines(QByteArrayView json, bool vatEnabled);

// Reads the store's documents once and then only what changed: a document edited or put back by a
// rollback since the last read, the paid amounts of the documents whose payments were made, changed,
// moved or removed (the context tells which, StoreContext::touchedSince), a document made or removed
// (the others keep their places), every client name after a client changed. A document put back in
// its place, or changes the context cannot name, have every document gone over again. One reader
// serves every list of a store, so that opening a list again reads nothing more; what it hands out
// stays valid as long as the store.
//
// On a store file whose documents the context has not read yet, the first read takes the columns the
// lists show straight from the file: making ten thousand entities and decoding their lines and frozen
// parties would cost many times more. A document opened (documentOf) is read alone, its row only, and
// the list goes on from the file's entries with the documents the context holds alone (read one at a
// time or made here) in their places, read from their entities. Once the context reads every
// document, the entries read from the file are kept for the documents that did not change, and the
// frozen client's name of a document no longer edited, which never changes, is still read from the file.
// A screen may have that first read made on a worker (readInBackground), so that the window does not
// wait for it.
class ListedDocumentReader : public QObject {
    Q_OBJECT
public:
    explicit ListedDocumentReader(StoreContext& context);
    ~ListedDocumentReader() override;
    // The one kept with the store.
    static ListedDocumentReader& of(StoreContext& context);

    // Every document of the store, unsaved ones included.
    ListedDocuments read(const Calendar& calendar = Calendar::current());
    // Whether `read` would have to read the file first; if so, reads it on a worker and returns true
    // until its entries are in (`ready` then follows: ask again). A read made meanwhile by `read`, or a
    // change of the documents or payments while the worker ran, leaves its result unused.
    bool readInBackground(const Calendar& calendar = Calendar::current());
    bool reading() const { return m_job; }
    // Waits for the worker's read and takes its entries (tests).
    void wait();
    // The document's entity; nullptr for one that is gone. While the list works from the file, only
    // that document's row is read, otherwise the context reads every document.
    Document* documentOf(const ListedDocument& listed);
    // The total with VAT of a listed document, for the rows shown; none when it cannot be added up.
    std::optional<qint64> totalOf(const ListedDocument& listed);
    // The document's client; nullptr when none (while the context holds no client, only its row is read).
    Client* clientOf(const ListedDocument& listed);
    // What a row shows of its client: the picture and whether it is a company (no client: none, and
    // a company), read from the file while the context holds no client.
    struct ClientPicture {
        std::optional<QByteArray> photo;
        bool isCompany = true;
    };
    ClientPicture clientPictureOf(const ListedDocument& listed);

Q_SIGNALS:
    // The worker's read is over (its entries taken, or left when the store moved on meanwhile).
    void ready();

private:
    struct Kept {
        ListedDocument listed;
        quint64 revision = 0; // the document's, when it was read from it
        quint64 pass = 0; // the reading of every entity that listed it last
    };

    // What the worker's read was started at: the store file and the documents' and payments' revisions.
    struct Stamp {
        QString path;
        QTimeZone zone;
        quint64 documents = 0;
        quint64 payments = 0;
        quint64 paymentsInFile = 0; // see paymentsInFile()
        bool operator==(const Stamp&) const = default;
    };
    // The file's entries as the reader keeps them, made on the worker: the window's thread only takes
    // them over. None when the file could not be read.
    struct FileEntries {
        std::vector<std::unique_ptr<Kept>> entries;
        std::unordered_map<qint64, Kept*> byRow;
        QList<Kept*> order;
        QHash<qint64, std::optional<qint64>> totals;
        QHash<qint64, std::optional<QString>> frozenNames;
        std::optional<QHash<qint64, std::optional<qint64>>> paid;
    };
    using FileRead = std::shared_ptr<FileEntries>;
    // From the file's documents as read in parts, in their order.
    static FileRead fileEntries(std::optional<std::vector<StoredDocuments>> stored);

    int yearOf(const Instant& instant, const Calendar& calendar);
    void useZone(const Calendar& calendar);
    Stamp stamp() const;
    bool readsFile() const;
    // The payments' revision whose paid amounts the file holds now.
    quint64 paymentsInFile() const;
    // Whether the file's entries, with the documents held alone taken in, are still the list.
    bool keepsFileEntries() const;
    // The paid amounts of the documents whose payments moved since the entries were read; false when
    // only a reading of every entity can tell.
    bool readPaidAgain();
    bool readPaidFromFile();
    // The list of the file's entries with the documents the context holds alone taken in.
    ListedDocuments takeHeld(const Calendar& calendar, bool clientsChanged);
    void keepFileRead(FileEntries& read);
    void finished(bool announceLater);
    ListedDocuments readFile(const Calendar& calendar);
    ListedDocuments readEntities(const Calendar& calendar);
    std::optional<ListedDocuments> updatedEntities(const Calendar& calendar);
    void readDocument(ListedDocument& listed, Document& document, const Calendar& calendar);
    bool sameStoredFields(const ListedDocument& listed, const Document& document) const;
    QString clientNameOf(const Document& document);
    std::optional<qint64> paidOf(const Document& document);
    void readFrozenNames(StoreReader& reader);
    Kept& newEntry();

    StoreContext& m_context;
    std::vector<std::unique_ptr<Kept>> m_entries; // every entry ever handed out, so that none dangles
    std::unordered_map<const Document*, Kept*> m_byDocument;
    std::unordered_map<qint64, Kept*> m_byRow; // entries read from the file
    QList<Kept*> m_fileOrder; // the file's documents, in its order
    bool m_fileRead = false;
    QTimeZone m_zone;
    std::unordered_map<int, Instant> m_yearStarts; // in m_zone
    quint64 m_clientsRevision = 0;
    quint64 m_paymentsRevision = 0;
    // The last reading of every entity, in the context's order, and the documents' revision it was
    // brought up to date at; m_pass counts those readings (0: none yet).
    ListedDocuments m_listed;
    quint64 m_documentsRevision = 0;
    quint64 m_pass = 0;
    // By document row, read once from the file: a frozen copy does not change once its document is
    // no longer edited.
    std::optional<QHash<qint64, std::optional<QString>>> m_frozenNames;
    // By document row, from the file while the documents are read from it.
    std::optional<QHash<qint64, std::optional<qint64>>> m_storedPaid;
    // By document row, the totals read from the file for the rows shown.
    QHash<qint64, std::optional<qint64>> m_storedTotals;
    quint64 m_totalsRevision = 0; // the documents' revision m_storedTotals holds for
    std::unique_ptr<StoreReader> m_file;
    QFutureWatcher<FileRead>* m_job = nullptr;
    Stamp m_jobStamp;
    bool m_fileUnreadable = false;
};

} // namespace tavolin
