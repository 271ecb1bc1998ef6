// What the quotes and invoices lists read of each document, and the reader that keeps it between
// redraws: a list of ten thousand documents then filters, counts, orders and adds up in memory that
// lies together instead of going back to each document's stored values.
#pragma once

#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"

#include <QList>
#include <QObject>
#include <QTimeZone>
#include <QUuid>
#include <optional>
#include <unordered_map>

namespace tavolin {

class Document;
class StoreContext;

struct ListedDocument {
    Document* document = nullptr;
    QUuid id;
    Instant createdAt;
    DocumentKind kind = DocumentKind::invoice;
    DocumentStatus status = DocumentStatus::draft; // an unknown status reads as draft
    std::optional<QString> number;
    qint64 numberSequence = 0;
    Instant issueDate;
    int issueYear = 0; // in the reader's calendar
    std::optional<QUuid> brandID;
    bool inEuros = false;
    QString title;
    QString clientName;
    // Read only while the document waits for its client (issued, sent or partly paid): the summary
    // line adds up nothing else. None as well when the amounts cannot be added up.
    std::optional<qint64> totalCents;
    std::optional<qint64> paidCents;
};

using ListedDocuments = QList<const ListedDocument*>;

// Reads the store's documents once and then only what changed: a document edited or put back by a
// rollback since the last read, every client name after a client changed, every paid amount after a
// payment changed. One reader serves every list of a store, so that opening a list again reads
// nothing more; what it hands out stays valid as long as the store.
class ListedDocumentReader : public QObject {
    Q_OBJECT
public:
    explicit ListedDocumentReader(StoreContext& context);
    // The one kept with the store.
    static ListedDocumentReader& of(StoreContext& context);

    // Every document of the store, unsaved ones included.
    ListedDocuments read(const Calendar& calendar = Calendar::current());

private:
    struct Kept {
        ListedDocument listed;
        quint64 revision = 0; // the document's, when it was read
    };

    int yearOf(const Instant& instant, const Calendar& calendar);
    void readDocument(ListedDocument& listed, Document& document, const Calendar& calendar);

    StoreContext& m_context;
    std::unordered_map<const Document*, Kept> m_kept;
    QTimeZone m_zone;
    std::unordered_map<int, Instant> m_yearStarts; // in m_zone
    quint64 m_clientsRevision = 0;
    quint64 m_paymentsRevision = 0;
};

} // namespace tavolin
