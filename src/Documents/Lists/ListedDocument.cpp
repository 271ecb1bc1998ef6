#include "Documents/Lists/ListedDocument.h"

#include "Documents/Engine/DocumentState.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentEditability.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/JsonText.h"
#include "Foundation/ReleaseOffThread.h"
#include "Foundation/WorkerPool.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>
#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>
#include <future>
#include <iterator>
#include <limits>
#include <unordered_set>

namespace tavolin {

namespace {

constexpr qint64 referenceJulianDay = 2451911; // 2001-01-01

std::optional<qint64> amount(const MoneyResult& result)
{
    return result ? std::optional(*result) : std::nullopt;
}

bool awaitsClient(DocumentStatus status)
{
    return status == DocumentStatus::issued || status == DocumentStatus::sent
        || status == DocumentStatus::partiallyPaid;
}

bool editable(const ListedDocument& listed)
{
    return DocumentFields::isEditable(listed.number.has_value(), listed.kind, listed.status, listed.sent);
}

// Only what the list shows: the planner then reads it from the index that holds these columns in
// the file's order (Document_listed), a fraction of the table's pages.
const char* const documentColumns
    = "SELECT d.pk, d.id, d.createdAt, d.kindRaw, d.statusRaw, d.number, d.numberSequence, d.issueDate, "
      "d.dueDate, d.brandID, d.currencyCode, d.languageCode, d.title, d.client, d.sentAt IS NOT NULL, "
      "d.clientSnapshot IS NULL, d.clientSnapshot, d.issuedAt FROM \"Document\" AS d";

// Converting through the time zone costs a microsecond a date: the year is found from the day in UTC,
// one year off at most, and the first instants of the years around it, kept in `starts`.
int yearIn(const Instant& instant, const Calendar& calendar, std::unordered_map<int, Instant>& starts)
{
    const auto yearStart = [&](int year) {
        auto [start, isNew] = starts.try_emplace(year);
        if (isNew) start->second = calendar.startOfDay(QDate(year, 1, 1));
        return start->second;
    };
    const double days = std::floor(instant.secondsSinceReference / 86400.0);
    if (!std::isfinite(days) || std::abs(days) > 1e7) return calendar.day(instant).year();
    const int year = QDate::fromJulianDay(referenceJulianDay + qint64(days)).year();
    if (instant < yearStart(year)) return year - 1;
    if (instant >= yearStart(year + 1)) return year + 1;
    return year;
}

// A document that waits for its client, at `index` of the rows read: its amount is added up from its
// lines, read afterwards as they come, without a copy.
struct Waiting {
    qsizetype index;
    std::optional<qint64> total;
};

// The documents that a payment names: the home screen splits their VAT by rate, and leaves out what
// was paid beyond what they owe.
const char* const paid = "pk IN (SELECT document FROM \"Payment\")";
// The documents `awaitsClient` names.
const char* const waitsForClient = "statusRaw IN ('issued', 'sent', 'partiallyPaid')";

// The totals of the documents in `waiting` (in the file's order, as `rows`), looked up by their key, so
// that only their pages are read.
bool readLines(StoreReader& reader, const std::vector<ListedDocument>& rows, QList<Waiting>& waiting)
{
    if (waiting.isEmpty()) return true;
    QByteArray query = "SELECT pk, lines, vatEnabled FROM \"Document\" WHERE pk IN (";
    for (const Waiting& entry : std::as_const(waiting))
        query += QByteArray::number(rows[size_t(entry.index)].row) + ',';
    query.back() = ')';
    query += " ORDER BY pk";
    StoredRows found(reader, query.constData());
    qsizetype next = 0;
    while (found.next()) {
        const qint64 row = found.integer(0);
        while (next < waiting.size() && rows[size_t(waiting[next].index)].row < row)
            ++next;
        if (next < waiting.size() && rows[size_t(waiting[next].index)].row == row)
            waiting[next].total = totalOfStoredLines(found.bytes(1), found.integer(2) != 0);
    }
    return !found.failed();
}

// The totals of the documents that wait for their client, by row, and the lines of the paid documents
// handed to `paidLines`: one pass over most of the table, in the file's order. The lines of the
// waiting ones are kept and then decoded by several threads at once.
std::optional<QHash<qint64, std::optional<qint64>>> readWaitingTotals(
    StoreReader& reader, const StoredLinesSink& paidLines)
{
    struct Kept {
        qint64 row;
        QByteArray lines;
        bool vatEnabled;
    };
    QList<Kept> kept;
    const QByteArray query = QByteArray("SELECT pk, lines, vatEnabled, ") + paid + ", " + waitsForClient
        + " FROM \"Document\" WHERE " + waitsForClient + " OR (" + paid + ") ORDER BY pk";
    StoredRows found(reader, query.constData());
    while (found.next()) {
        const qint64 row = found.integer(0);
        const QByteArray lines = found.bytes(1).toByteArray();
        if (found.integer(4) != 0) kept.append({row, lines, found.integer(2) != 0});
        if (found.integer(3) != 0) paidLines({row, lines, found.integer(2) != 0, {}, {}});
    }
    if (found.failed()) return std::nullopt;
    const QList<std::optional<qint64>> totals = QtConcurrent::blockingMapped(decodingPool(), kept,
        [](const Kept& waiting) { return totalOfStoredLines(waiting.lines, waiting.vatEnabled); });
    QHash<qint64, std::optional<qint64>> byRow;
    byRow.reserve(kept.size());
    for (qsizetype index = 0; index < kept.size(); ++index)
        byRow.insert(kept[index].row, totals[index]);
    return byRow;
}

// The documents that the numbered credit notes among `rows` (in the file's order) credit: a few rows
// of the whole store, read through their own index.
bool readCreditedIDs(StoreReader& reader, std::vector<ListedDocument>& rows)
{
    StoredRows notes(reader,
        "SELECT pk, sourceID FROM \"Document\" WHERE kindRaw = 'creditNote' AND number IS NOT NULL "
        "AND sourceID IS NOT NULL");
    while (notes.next()) {
        const qint64 row = notes.integer(0);
        const auto found = std::lower_bound(rows.begin(), rows.end(), row,
            [](const ListedDocument& listed, qint64 wanted) { return listed.row < wanted; });
        if (found != rows.end() && found->row == row) found->creditedID = notes.optionalUuid(1);
    }
    return !notes.failed();
}

using PaidAmounts = std::optional<QHash<qint64, std::optional<qint64>>>;

// Added up as the payments come, in the file's order as the documents' own sum takes them: a sum too
// large for the money helpers stays none.
PaidAmounts readPaidAmounts(StoreReader& reader)
{
    if (!reader.isOpen()) return std::nullopt;
    QHash<qint64, std::optional<qint64>> paid;
    StoredRows rows(reader,
        "SELECT document, amountCents, documentCurrencyCents FROM \"Payment\" WHERE document IS NOT NULL");
    while (rows.next()) {
        auto sum = paid.find(rows.integer(0));
        if (sum == paid.end()) sum = paid.insert(rows.integer(0), qint64(0));
        if (*sum) *sum = amount(DocumentFields::paidCents(**sum, {rows.integer(1), rows.optionalInteger(2)}));
    }
    if (rows.failed()) return std::nullopt;
    return paid;
}

} // namespace

std::optional<qint64> totalOfStoredLines(QByteArrayView json, bool vatEnabled)
{
    const auto lines = DocumentLineText::readAmounts(json);
    return amount(totalInclVATCents(lines ? *lines : QList<DocumentLine>(), vatEnabled));
}

std::optional<qint64> openCents(const ListedDocument& invoice)
{
    if (!invoice.totalCents || !invoice.creditedCents || !invoice.paidCents) return std::nullopt;
    return amount(DocumentFields::openCents(*invoice.totalCents, *invoice.creditedCents, *invoice.paidCents));
}

void addUpCreditNotes(const QList<ListedDocument*>& documents)
{
    // Credit notes are few: what they take off is gathered first, by the document they credit.
    QHash<QUuid, std::optional<qint64>> credited;
    for (const ListedDocument* note : documents) {
        if (note->kind != DocumentKind::creditNote || !note->number || !note->creditedID) continue;
        auto sum = credited.find(*note->creditedID);
        if (sum == credited.end()) sum = credited.insert(*note->creditedID, qint64(0));
        if (*sum) *sum = note->totalCents ? amount(checkedAdd(**sum, *note->totalCents)) : std::nullopt;
    }
    for (ListedDocument* document : documents)
        document->creditedCents = credited.value(document->id, qint64(0));
}

namespace {

// Documents by their stored row, the last one included.
struct RowSpan {
    qint64 first = std::numeric_limits<qint64>::min();
    qint64 last = std::numeric_limits<qint64>::max();
};

// The documents of a span with their totals, before their clients' names are known: the client's row
// waits in `clientRow` and the frozen copy's name beside it, by index.
struct SpanRead {
    std::vector<ListedDocument> rows;
    std::vector<std::optional<QString>> frozen;
    QHash<qint64, std::optional<QString>> frozenNames;
};

std::optional<QHash<qint64, QString>> readClientNames(StoreReader& reader)
{
    QHash<qint64, QString> names;
    StoredRows clients(reader, "SELECT pk, name FROM \"Client\"");
    while (clients.next())
        names.insert(clients.integer(0), clients.text(1));
    if (clients.failed()) return std::nullopt;
    return names;
}

// With `linesApart`, the totals of the documents that wait for their client are left for a pass over
// the lines made apart (`readWaitingTotals`).
std::optional<SpanRead> readSpan(
    StoreReader& reader, const Calendar& calendar, RowSpan span, qsizetype expected, bool linesApart = false)
{
    SpanRead read;
    std::unordered_map<int, Instant> yearStarts;
    QList<Waiting> waiting;
    read.rows.reserve(size_t(expected));
    read.frozen.reserve(size_t(expected));
    const QByteArray query = QByteArray(documentColumns) + " WHERE d.pk BETWEEN "
        + QByteArray::number(span.first) + " AND " + QByteArray::number(span.last) + " ORDER BY d.pk";
    StoredRows rows(reader, query.constData());
    while (rows.next()) {
        ListedDocument& listed = read.rows.emplace_back();
        listed.row = rows.integer(0);
        listed.id = rows.uuid(1);
        listed.createdAt = Instant{rows.real(2)};
        listed.kind = DocumentFields::kind(rows.text(3));
        listed.status = DocumentFields::status(rows.text(4));
        listed.number = rows.optionalText(5);
        listed.numberSequence = rows.optionalInteger(6).value_or(0);
        listed.issueDate = Instant{rows.real(7)};
        listed.dueDate = Instant{rows.real(8)};
        listed.issueYear = yearIn(listed.issueDate, calendar, yearStarts);
        listed.brandID = rows.optionalUuid(9);
        listed.currencyCode = rows.text(10);
        listed.inEuros = listed.currencyCode == u"EUR";
        listed.printLanguage = languageOfLocaleCode(rows.text(11)).value_or(AppLanguage::french);
        listed.title = rows.text(12);
        listed.sent = rows.integer(14) != 0;
        if (!rows.isNull(17)) listed.issuedAt = Instant{rows.real(17)};
        if (!rows.isNull(13)) listed.clientRow = rows.integer(13);
        // A frozen copy that is not a readable object with a text name reads as none.
        std::optional<QString>& frozen = read.frozen.emplace_back();
        if (rows.integer(15) == 0) frozen = frozenClientName(rows.bytes(16));
        if (!editable(listed) && (rows.integer(15) != 0 || frozen))
            read.frozenNames.insert(listed.row, frozen);
        if (!linesApart && awaitsClient(listed.status))
            waiting.append(Waiting{qsizetype(read.rows.size()) - 1, {}});
    }
    if (rows.failed() || !readLines(reader, read.rows, waiting) || !readCreditedIDs(reader, read.rows)) {
        qWarning("document list: the store file could not be read: %s", qUtf8Printable(reader.lastError()));
        return std::nullopt;
    }
    for (const Waiting& entry : std::as_const(waiting))
        read.rows[size_t(entry.index)].totalCents = entry.total;
    return read;
}

// The span's documents named: the live name, when the client is there, for the documents still
// edited and those whose client has none frozen.
StoredDocuments named(SpanRead span, const QHash<qint64, QString>& clientNames, PaidAmounts paid)
{
    StoredDocuments stored{std::move(span.rows), std::move(span.frozenNames), std::move(paid)};
    for (size_t index = 0; index < stored.rows.size(); ++index) {
        ListedDocument& listed = stored.rows[index];
        std::optional<QString> live;
        if (listed.clientRow != 0) {
            if (const auto name = clientNames.constFind(listed.clientRow); name != clientNames.cend())
                live = *name;
            else
                listed.clientRow = 0;
        }
        listed.clientName = DocumentFields::clientName(editable(listed), live, span.frozen[index]);
        refreshSearchText(listed);
        if (awaitsClient(listed.status) && stored.paid) listed.paidCents = stored.paid->value(listed.row, 0);
    }
    return stored;
}

} // namespace

void refreshSearchText(ListedDocument& listed)
{
    // Apart by a character no search holds: a search never runs from one into the next.
    constexpr QChar apart(u'\0');
    const QString text = listed.clientName + apart + listed.number.value_or(QString()) + apart + listed.title;
    listed.searchText = text.toCaseFolded();
}

namespace {

void addUpCreditNotes(StoredDocuments& stored)
{
    QList<ListedDocument*> documents;
    documents.reserve(qsizetype(stored.rows.size()));
    for (ListedDocument& listed : stored.rows)
        documents.append(&listed);
    tavolin::addUpCreditNotes(documents);
}

} // namespace

std::optional<StoredDocuments> readStoredDocuments(StoreReader& reader, const Calendar& calendar)
{
    // The queries below must see the same save.
    reader.begin();
    std::optional<QHash<qint64, QString>> clientNames = readClientNames(reader);
    if (!clientNames) return std::nullopt;
    std::optional<SpanRead> span = readSpan(reader, calendar, {}, reader.rowCount("Document"));
    if (!span) return std::nullopt;
    StoredDocuments stored = named(std::move(*span), *clientNames, readPaidAmounts(reader));
    addUpCreditNotes(stored);
    return stored;
}

std::optional<StoredDocuments> readStoredDocuments(
    const QString& storePath, StoreReader& reader, const Calendar& calendar, const StoredLinesSink& paidLines)
{
    // The pass over the lines, most of the table, runs meanwhile on a connection of its own, maybe one
    // save later: a save between the two moves the revisions the caller read at, and it reads again,
    // as after any save. On the workers rather than the decoding threads, which it waits for.
    QFuture<std::optional<QHash<qint64, std::optional<qint64>>>> lines
        = runOnWorker([&storePath, &paidLines]() -> std::optional<QHash<qint64, std::optional<qint64>>> {
              StoreReader own(storePath);
              if (!own.isOpen()) return std::nullopt;
              own.begin();
              return readWaitingTotals(own, paidLines);
          });
    reader.begin();
    std::optional<QHash<qint64, QString>> clientNames = readClientNames(reader);
    std::optional<SpanRead> span;
    if (clientNames) span = readSpan(reader, calendar, {}, reader.rowCount("Document"), true);
    PaidAmounts paid = span ? readPaidAmounts(reader) : std::nullopt;
    // Taken even when this side failed: the pass uses what is on this stack.
    const std::optional<QHash<qint64, std::optional<qint64>>> totals = lines.takeResult();
    if (!span || !totals) return std::nullopt;
    for (ListedDocument& listed : span->rows)
        if (awaitsClient(listed.status)) listed.totalCents = totals->value(listed.row);
    StoredDocuments stored = named(std::move(*span), *clientNames, std::move(paid));
    addUpCreditNotes(stored);
    return stored;
}

namespace {

// The lists' first read, on connections of their own: they read the index and then the lines of rows
// here and there. The screen waits for nothing else: the documents are read in two halves at once, one of
// them beside the clients' names, the other beside the payments, and each half takes the other's.
std::optional<std::vector<StoredDocuments>> readListedFile(const QString& path, const Calendar& calendar)
{
    StoreReader reader(path);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    const qsizetype count = reader.rowCount("Document");
    qint64 middle = 0;
    {
        StoredRows bounds(reader, "SELECT min(pk), max(pk) FROM \"Document\"");
        if (!bounds.next()) return std::nullopt;
        middle = bounds.integer(0) + (bounds.integer(1) - bounds.integer(0)) / 2;
    }
    // The later half is read as of one save as well, maybe the next one: a save meanwhile moves the
    // revisions the caller read at, and it drops this read, as after any save.
    std::promise<std::optional<QHash<qint64, QString>>> namesRead;
    std::promise<PaidAmounts> paidRead;
    std::shared_future<std::optional<QHash<qint64, QString>>> clientNames = namesRead.get_future().share();
    std::shared_future<PaidAmounts> paid = paidRead.get_future().share();
    QFuture<std::optional<StoredDocuments>> later = QtConcurrent::run(decodingPool(), [&] {
        StoreReader own(path);
        own.begin();
        paidRead.set_value(readPaidAmounts(own));
        if (!own.isOpen()) return std::optional<StoredDocuments>();
        std::optional<SpanRead> span = readSpan(own, calendar, {middle + 1, RowSpan{}.last}, count / 2 + 1);
        if (!span || !clientNames.get()) return std::optional<StoredDocuments>();
        return std::optional(named(std::move(*span), *clientNames.get(), paid.get()));
    });
    namesRead.set_value(readClientNames(reader));
    std::optional<SpanRead> span;
    if (clientNames.get()) span = readSpan(reader, calendar, {RowSpan{}.first, middle}, count / 2 + 1);
    // Taken even when this half failed: the other one uses what is on this stack.
    std::optional<StoredDocuments> laterHalf = later.takeResult();
    if (!span || !laterHalf) return std::nullopt;
    std::vector<StoredDocuments> halves;
    halves.push_back(named(std::move(*span), *clientNames.get(), paid.get()));
    halves.push_back(std::move(*laterHalf));
    return halves;
}

} // namespace

std::optional<QString> frozenClientName(QByteArrayView json)
{
    JsonText::Reader reader(json);
    if (!reader.consume('{')) return std::nullopt;
    std::optional<QString> name;
    bool seen = false;
    if (!reader.consume('}')) {
        do {
            JsonText::Span key;
            bool escaped = false;
            if (!reader.string(key, escaped) || !reader.expect(':')) return std::nullopt;
            if (!escaped && key.view() == "name" && !seen) {
                seen = true;
                if (reader.peek() == '"') {
                    JsonText::Span value;
                    if (!reader.string(value, escaped)) return std::nullopt;
                    name = JsonText::stringText(value, escaped);
                    continue;
                }
            }
            if (!reader.skipValue(1)) return std::nullopt;
        } while (reader.consume(','));
        if (!reader.expect('}')) return std::nullopt;
    }
    if (!reader.atEnd()) return std::nullopt;
    return name;
}

ListedDocumentReader::ListedDocumentReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

// A read still running goes on alone: it holds only values, and its watcher goes with the reader.
ListedDocumentReader::~ListedDocumentReader() = default;

ListedDocumentReader& ListedDocumentReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedDocumentReader*>(QString(), Qt::FindDirectChildrenOnly))
        return *kept;
    return *new ListedDocumentReader(context);
}

ListedDocumentReader::Kept& ListedDocumentReader::newEntry()
{
    m_entries.push_back(std::make_unique<Kept>());
    return *m_entries.back();
}

int ListedDocumentReader::yearOf(const Instant& instant, const Calendar& calendar)
{
    return yearIn(instant, calendar, m_yearStarts);
}

void ListedDocumentReader::useZone(const Calendar& calendar)
{
    if (calendar.timeZone == m_zone) return;
    m_zone = calendar.timeZone;
    m_yearStarts.clear();
    for (const auto& entry : m_entries)
        entry->listed.issueYear = yearOf(entry->listed.issueDate, calendar);
}

ListedDocuments ListedDocumentReader::read(const Calendar& calendar)
{
    useZone(calendar);
    ListedDocuments listed;
    if (!readsFile()) {
        listed = keepsFileEntries() ? readFile(calendar) : readEntities(calendar);
    } else {
        // The worker is further on than a read started now would be.
        if (m_job) {
            m_job->disconnect(this);
            m_job->waitForFinished();
            finished(true);
        }
        listed = readFile(calendar);
    }
    // A credit note made, issued or removed changes what its invoice owes without touching the invoice:
    // what credit notes take off is added up again over the list as it is now (the entries are ours).
    QList<ListedDocument*> entries;
    entries.reserve(listed.size());
    for (const ListedDocument* entry : std::as_const(listed))
        entries.append(const_cast<ListedDocument*>(entry));
    addUpCreditNotes(entries);
    return listed;
}

ListedDocumentReader::Stamp ListedDocumentReader::stamp() const
{
    // The payments the file's paid amounts hold belong to the state too: a read started and ended at the
    // same state is taken whatever payments the context had read before.
    return {m_context.path(), m_zone, m_context.revision(Document::staticKind),
        m_context.revision(Payment::staticKind), paymentsInFile()};
}

bool ListedDocumentReader::readInBackground(const Calendar& calendar)
{
    useZone(calendar);
    if (m_fileRead || m_fileUnreadable || !readsFile()) return false;
    // A read started at another state of the store is dropped when it ends, and `ready` asks again.
    if (m_job) return true;
    m_jobStamp = stamp();
    m_job = new QFutureWatcher<FileRead>(this);
    connect(m_job, &QFutureWatcherBase::finished, this, [this] { finished(false); });
    m_job->setFuture(runOnWorker([path = m_jobStamp.path, calendar]() -> FileRead {
        return fileEntries(readListedFile(path, calendar));
    }));
    return true;
}

void ListedDocumentReader::wait()
{
    while (m_job) {
        m_job->disconnect(this);
        m_job->waitForFinished();
        finished(false);
    }
}

void ListedDocumentReader::finished(bool announceLater)
{
    if (!m_job) return;
    // Taken out of the watcher: entries read for a store that moved on meanwhile are freed on a
    // worker, not with the watcher on the window's thread.
    FileRead read = m_job->future().takeResult();
    m_job->deleteLater();
    m_job = nullptr;
    // A file that cannot be read leaves the documents to the context from now on.
    if (!read) m_fileUnreadable = true;
    // Taken only while nothing read the file meanwhile and it still holds the documents as they are.
    else if (!m_fileRead && readsFile() && m_jobStamp == stamp()) {
        m_fileRead = true;
        keepFileRead(*read);
        m_paymentsRevision = m_jobStamp.paymentsInFile;
    }
    releaseOffThread(std::move(read));
    // From inside another caller's read, the screens hear of it once that caller is done.
    if (announceLater)
        QMetaObject::invokeMethod(this, &ListedDocumentReader::ready, Qt::QueuedConnection);
    else
        Q_EMIT ready();
}

ListedDocumentReader::FileRead ListedDocumentReader::fileEntries(
    std::optional<std::vector<StoredDocuments>> stored)
{
    if (!stored || stored->empty()) return nullptr;
    auto read = std::make_shared<FileEntries>();
    read->paid = std::move(stored->front().paid);
    size_t count = 0;
    for (const StoredDocuments& part : *stored)
        count += part.rows.size();
    read->entries.reserve(count);
    read->byRow.reserve(count);
    read->order.reserve(qsizetype(count));
    for (StoredDocuments& part : *stored) {
        if (read->frozenNames.isEmpty())
            read->frozenNames = std::move(part.frozenNames);
        else
            read->frozenNames.insert(part.frozenNames);
        for (ListedDocument& row : part.rows) {
            Kept& entry = *read->entries.emplace_back(std::make_unique<Kept>());
            entry.listed = std::move(row);
            if (awaitsClient(entry.listed.status))
                read->totals.insert(entry.listed.row, entry.listed.totalCents);
            read->byRow.emplace(entry.listed.row, &entry);
            read->order.append(&entry);
        }
    }
    return read;
}

void ListedDocumentReader::keepFileRead(FileEntries& read)
{
    m_frozenNames = std::move(read.frozenNames);
    m_storedPaid = std::move(read.paid);
    m_storedTotals = std::move(read.totals);
    m_byRow = std::move(read.byRow);
    m_fileOrder = std::move(read.order);
    if (m_entries.empty())
        m_entries = std::move(read.entries);
    else
        std::move(read.entries.begin(), read.entries.end(), std::back_inserter(m_entries));
}

quint64 ListedDocumentReader::paymentsInFile() const
{
    // Payments changed and not saved yet are the context's alone: the paid amounts read from the file
    // are then good for none of its revisions.
    return m_context.hasChanges(Payment::staticKind) ? 0 : m_context.revision(Payment::staticKind);
}

bool ListedDocumentReader::keepsFileEntries() const
{
    // The file still holds every document as it is but those the context read or made one at a time:
    // nothing else touched a document since (a batch saved through another connection, a reload or
    // more touches than the context keeps track of say they cannot tell).
    return m_fileRead && m_pass == 0 && !m_context.holdsAll(Document::staticKind)
        && m_context.touchedSince(Document::staticKind, 0).has_value();
}

bool ListedDocumentReader::readsFile() const
{
    // Only while the context holds no document: the file then has them all as they are.
    return m_context.revision(Document::staticKind) == 0;
}

ListedDocuments ListedDocumentReader::readFile(const Calendar& calendar)
{
    const bool clientsChanged = m_context.revision(Client::staticKind) != m_clientsRevision;
    if (!m_fileRead) {
        m_fileRead = true;
        // The context reads them instead.
        const quint64 payments = paymentsInFile();
        const FileRead read = fileEntries(readListedFile(m_context.path(), calendar));
        if (!read) return readEntities(calendar);
        keepFileRead(*read);
        m_paymentsRevision = payments;
    }
    if (clientsChanged) {
        // A client renamed here (saved or not) shows at once in the documents still edited.
        for (Kept* entry : std::as_const(m_fileOrder)) {
            ListedDocument& listed = entry->listed;
            if (!editable(listed) || listed.clientRow == 0) continue;
            if (const Client* client = clientOf(listed)) {
                listed.clientName = client->name();
                refreshSearchText(listed);
            }
        }
        m_clientsRevision = m_context.revision(Client::staticKind);
    }
    if (m_context.revision(Payment::staticKind) != m_paymentsRevision && !readPaidAgain())
        return readEntities(calendar);
    return takeHeld(calendar, clientsChanged);
}

bool ListedDocumentReader::readPaidAgain()
{
    // The documents a payment made, changed, moved or removed since names, now or before.
    const quint64 since = m_paymentsRevision;
    const auto paying = m_context.touchedSince(Payment::staticKind, since);
    const auto touched = m_context.touchedSince(Document::staticKind, since);
    if (!paying || !touched) return readPaidFromFile();
    std::unordered_set<Document*> looked;
    for (Entity* document : *touched)
        looked.insert(static_cast<Document*>(document));
    for (Entity* payment : *paying)
        if (Document* document = static_cast<Payment*>(payment)->document()) looked.insert(document);
    for (Document* document : looked) {
        // One whose entry is not its own yet, or that changed itself, is read whole by takeHeld.
        const auto found = m_byDocument.find(document);
        if (found == m_byDocument.end() || found->second->revision != document->revision()) continue;
        ListedDocument& listed = found->second->listed;
        if (awaitsClient(listed.status)) listed.paidCents = paidOf(*document);
    }
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    return true;
}

bool ListedDocumentReader::readPaidFromFile()
{
    // The context cannot name the payments that changed (they were read whole since, or came through
    // another connection): while none of them waits to be saved, the file has them as they are.
    if (m_context.hasChanges(Payment::staticKind)) return false;
    if (!m_file) m_file = std::make_unique<StoreReader>(m_context.path());
    auto paid = readPaidAmounts(*m_file);
    if (!paid) return false;
    const auto readPaid = [&paid](ListedDocument& listed) {
        if (listed.row > 0 && awaitsClient(listed.status)) listed.paidCents = paid->value(listed.row, 0);
    };
    for (Kept* entry : std::as_const(m_fileOrder))
        readPaid(entry->listed);
    for (const auto& [document, entry] : m_byDocument)
        readPaid(entry->listed);
    m_storedPaid = std::move(paid);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    return true;
}

ListedDocuments ListedDocumentReader::takeHeld(const Calendar& calendar, bool clientsChanged)
{
    // The documents the context read or made one at a time (a document opened from the list) are
    // listed from their entities, in their rows' places; the file's entries stand for the others.
    std::unordered_set<qint64> gone;
    ListedDocuments added;
    for (Entity* entity : m_context.heldAlone(Document::staticKind)) {
        auto* document = static_cast<Document*>(entity);
        const qint64 row = document->persistentID().pk;
        const auto fromFile = row > 0 ? m_byRow.find(row) : m_byRow.end();
        const bool live
            = document->state() == Entity::State::inserted || document->state() == Entity::State::persisted;
        if (!live) {
            if (fromFile != m_byRow.end()) gone.insert(row);
            continue;
        }
        auto [kept, isNew] = m_byDocument.try_emplace(document, nullptr);
        if (isNew) kept->second = fromFile != m_byRow.end() ? fromFile->second : &newEntry();
        Kept& entry = *kept->second;
        if (entry.listed.document != document || entry.revision != document->revision()) {
            readDocument(entry.listed, *document, calendar);
            entry.revision = document->revision();
        } else if (clientsChanged && fromFile == m_byRow.end()) {
            entry.listed.clientName = clientNameOf(*document);
            refreshSearchText(entry.listed);
        }
        if (fromFile == m_byRow.end()) added.append(&entry.listed);
    }
    // Those made here first, as the context lists them once it reads the file's.
    ListedDocuments listed = std::move(added);
    listed.reserve(m_fileOrder.size() + listed.size());
    for (const Kept* entry : std::as_const(m_fileOrder))
        if (gone.empty() || !gone.contains(entry->listed.row)) listed.append(&entry->listed);
    return listed;
}

bool ListedDocumentReader::sameStoredFields(const ListedDocument& listed, const Document& document) const
{
    const Client* client = document.client();
    return listed.id == document.id() && listed.kind == kind(document) && listed.status == status(document)
        && listed.number == document.number()
        && listed.numberSequence == document.numberSequence().value_or(0)
        && listed.issueDate == document.issueDate() && listed.dueDate == document.dueDate()
        && listed.createdAt == document.createdAt() && listed.issuedAt == document.issuedAt()
        && listed.brandID == document.brandID() && listed.currencyCode == document.currencyCode()
        && listed.printLanguage == printLanguage(document) && listed.title == document.title()
        && listed.sent == document.sentAt().has_value()
        && listed.clientRow == (client ? client->persistentID().pk : 0);
}

ListedDocuments ListedDocumentReader::readEntities(const Calendar& calendar)
{
    if (auto updated = updatedEntities(calendar)) return *std::move(updated);
    const QList<Document*> documents = m_context.fetch<Document>();
    const bool clientsChanged = m_context.revision(Client::staticKind) != m_clientsRevision;
    const bool paymentsChanged = m_context.revision(Payment::staticKind) != m_paymentsRevision;

    ++m_pass;
    ListedDocuments listed;
    listed.reserve(documents.size());
    for (Document* document : documents) {
        auto [kept, isNew] = m_byDocument.try_emplace(document, nullptr);
        Kept* entry = kept->second;
        bool refresh = true;
        if (isNew) {
            // A document read from the file before keeps its entry when the entity says the same.
            const qint64 row = document->persistentID().pk;
            const auto fromFile = row > 0 ? m_byRow.find(row) : m_byRow.end();
            if (fromFile != m_byRow.end() && !fromFile->second->listed.document
                && sameStoredFields(fromFile->second->listed, *document)) {
                entry = fromFile->second;
                entry->listed.document = document;
                entry->revision = document->revision();
                // What a document still edited shows may differ from its file without its stored fields
                // saying so (lines, the live client).
                if (editable(entry->listed)) readDocument(entry->listed, *document, calendar);
                refresh = !editable(entry->listed);
            } else {
                entry = &newEntry();
                readDocument(entry->listed, *document, calendar);
                entry->revision = document->revision();
                refresh = false;
            }
            kept->second = entry;
        } else if (entry->revision != document->revision()) {
            readDocument(entry->listed, *document, calendar);
            entry->revision = document->revision();
            refresh = false;
        }
        if (refresh) {
            if (clientsChanged) {
                entry->listed.clientName = clientNameOf(*document);
                refreshSearchText(entry->listed);
            }
            if (paymentsChanged && awaitsClient(entry->listed.status))
                entry->listed.paidCents = paidOf(*document);
        }
        entry->pass = m_pass;
        listed.append(&entry->listed);
    }
    // The file's entries served their purpose: what is kept is the entities' now.
    m_byRow.clear();
    m_fileOrder.clear();
    m_file.reset();
    // Reading may have loaded the clients or the payments: what is kept is what was read just now.
    m_clientsRevision = m_context.revision(Client::staticKind);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    m_documentsRevision = m_context.revision(Document::staticKind);
    m_listed = listed;
    return listed;
}

std::optional<ListedDocuments> ListedDocumentReader::updatedEntities(const Calendar& calendar)
{
    // A client renamed shows in every document still edited; the file's entries wait to be taken over.
    if (m_pass == 0 || !m_byRow.empty() || m_context.revision(Client::staticKind) != m_clientsRevision)
        return std::nullopt;
    const quint64 documents = m_context.revision(Document::staticKind);
    const quint64 payments = m_context.revision(Payment::staticKind);
    if (documents == m_documentsRevision && payments == m_paymentsRevision) return m_listed;
    // Every touch after the last reading comes after both revisions it was made at.
    const quint64 since = std::max(m_documentsRevision, m_paymentsRevision);
    const auto touched = m_context.touchedSince(Document::staticKind, since);
    if (!touched) return std::nullopt;
    QList<Document*> looked;
    for (Entity* document : *touched)
        looked.append(static_cast<Document*>(document));
    const bool paymentsChanged = payments != m_paymentsRevision;
    if (paymentsChanged) {
        // A payment edited names its document; one made, moved or removed touched it already.
        const auto paying = m_context.touchedSince(Payment::staticKind, since);
        if (!paying) return std::nullopt;
        for (Entity* payment : *paying)
            if (Document* document = static_cast<Payment*>(payment)->document()) looked.append(document);
    }
    // Documents made come last in the context's order and those removed leave it, the others keeping
    // their places: the listing takes them in without going over every document. One put back after
    // it was no longer listed takes its place among the others: all are read.
    QSet<const Document*> made;
    QSet<const Document*> gone;
    for (Document* document : std::as_const(looked)) {
        const auto found = m_byDocument.find(document);
        Kept* entry = found != m_byDocument.end() ? found->second : nullptr;
        const bool live
            = document->state() == Entity::State::inserted || document->state() == Entity::State::persisted;
        const bool listed = entry && entry->pass == m_pass;
        if (live && !entry)
            made.insert(document);
        else if (live && !listed)
            return std::nullopt;
        else if (!live && listed)
            gone.insert(document);
    }
    if (!made.isEmpty() || !gone.isEmpty()) {
        const QList<Document*> documents = m_context.fetch<Document>();
        ListedDocuments kept;
        kept.reserve(documents.size());
        for (const ListedDocument* listed : std::as_const(m_listed))
            if (!gone.contains(listed->document)) kept.append(listed);
        if (kept.size() + made.size() != documents.size()) return std::nullopt;
        for (qsizetype index = 0; index < kept.size(); ++index)
            if (kept[index]->document != documents[index]) return std::nullopt;
        for (qsizetype index = kept.size(); index < documents.size(); ++index)
            if (!made.contains(documents[index])) return std::nullopt;
        for (const Document* document : std::as_const(gone))
            m_byDocument[document]->pass = 0;
        for (qsizetype index = kept.size(); index < documents.size(); ++index) {
            Document* document = documents[index];
            Kept& entry = newEntry();
            readDocument(entry.listed, *document, calendar);
            entry.revision = document->revision();
            entry.pass = m_pass;
            m_byDocument[document] = &entry;
            kept.append(&entry.listed);
        }
        m_listed = std::move(kept);
    }
    for (Document* document : std::as_const(looked)) {
        if (made.contains(document) || gone.contains(document)) continue;
        const auto found = m_byDocument.find(document);
        if (found == m_byDocument.end() || found->second->pass != m_pass) continue;
        Kept* entry = found->second;
        if (entry->revision != document->revision()) {
            readDocument(entry->listed, *document, calendar);
            entry->revision = document->revision();
        } else if (paymentsChanged && awaitsClient(entry->listed.status)) {
            entry->listed.paidCents = paidOf(*document);
        }
    }
    m_clientsRevision = m_context.revision(Client::staticKind);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    m_documentsRevision = m_context.revision(Document::staticKind);
    return m_listed;
}

void ListedDocumentReader::readDocument(ListedDocument& listed, Document& document, const Calendar& calendar)
{
    listed.document = &document;
    listed.row = document.persistentID().pk;
    listed.id = document.id();
    listed.createdAt = document.createdAt();
    listed.kind = kind(document);
    listed.status = status(document);
    listed.number = document.number();
    listed.numberSequence = document.numberSequence().value_or(0);
    listed.issueDate = document.issueDate();
    listed.issuedAt = document.issuedAt();
    listed.dueDate = document.dueDate();
    listed.issueYear = yearOf(listed.issueDate, calendar);
    listed.brandID = document.brandID();
    listed.currencyCode = document.currencyCode();
    listed.inEuros = listed.currencyCode == u"EUR";
    listed.printLanguage = printLanguage(document);
    listed.title = document.title();
    const Client* client = document.client();
    listed.clientRow = client ? client->persistentID().pk : 0;
    listed.sent = document.sentAt().has_value();
    listed.clientName = clientNameOf(document);
    refreshSearchText(listed);
    const bool needed = awaitsClient(listed.status);
    listed.totalCents = needed ? amount(totalCents(document)) : std::nullopt;
    listed.paidCents = needed ? paidOf(document) : std::nullopt;
    listed.creditedID = needed && listed.kind == DocumentKind::creditNote && listed.number
        ? document.sourceID()
        : std::nullopt;
}

QString ListedDocumentReader::clientNameOf(const Document& document)
{
    const bool editable = isEditable(document);
    std::optional<QString> live;
    if (const Client* client = document.client()) live = client->name();
    if (editable && live) return *live;
    const qint64 row = document.persistentID().pk;
    if (!editable && row > 0) {
        if (!m_frozenNames) {
            StoreReader reader(m_context.path());
            readFrozenNames(reader);
        }
        if (const auto found = m_frozenNames->constFind(row); found != m_frozenNames->cend())
            return DocumentFields::clientName(false, live, *found);
    }
    std::optional<QString> frozen;
    if (const auto snapshot = document.clientSnapshot()) frozen = snapshot->name;
    return DocumentFields::clientName(editable, live, frozen);
}

void ListedDocumentReader::readFrozenNames(StoreReader& reader)
{
    m_frozenNames.emplace();
    // Only documents no longer edited: their frozen copy stays as it is. A copy that is not a readable
    // object with a text name is left to the entity, which says so.
    StoredRows rows(reader,
        "SELECT pk, clientSnapshot IS NULL, json_extract(clientSnapshot, '$.name') FROM \"Document\" "
        "WHERE number IS NOT NULL AND NOT (kindRaw = 'quote' AND statusRaw = 'issued' AND sentAt IS NULL) "
        "AND (clientSnapshot IS NULL OR (json_valid(clientSnapshot) "
        "AND json_type(clientSnapshot, '$.name') = 'text'))");
    while (rows.next())
        m_frozenNames->insert(
            rows.integer(0), rows.integer(1) != 0 ? std::nullopt : std::optional(rows.text(2)));
    if (rows.failed()) m_frozenNames->clear();
}

std::optional<qint64> ListedDocumentReader::paidOf(const Document& document)
{
    // While the context holds no payment, the file has them all as they are.
    const qint64 row = document.persistentID().pk;
    if (m_context.revision(Payment::staticKind) == 0 && row > 0) {
        if (!m_storedPaid) {
            StoreReader reader(m_context.path());
            m_storedPaid = readPaidAmounts(reader);
        }
        if (m_storedPaid) return m_storedPaid->value(row, 0);
    }
    return amount(paidCents(document));
}

Document* ListedDocumentReader::documentOf(const ListedDocument& listed)
{
    if (listed.document) return listed.document;
    if (listed.row <= 0) return nullptr;
    // While the list works from the file, its row alone: the one the context holds when it holds it
    // (changed, or gone), else read now. The list takes it in at its next read.
    if (keepsFileEntries() || readsFile())
        return static_cast<Document*>(m_context.entity({QStringLiteral("Document"), listed.row}));
    // Otherwise the context reads every document now; the entries read from the file take their entities.
    readEntities(Calendar{m_zone});
    return listed.document && !listed.document->isDeleted() ? listed.document : nullptr;
}

std::optional<qint64> ListedDocumentReader::totalOf(const ListedDocument& listed)
{
    if (listed.document) return amount(totalCents(*listed.document));
    // A copy read from the file by a worker after a change (the home screen's) asks for the total
    // as saved now: the totals kept from before the change may be gone by.
    if (const quint64 documents = m_context.revision(Document::staticKind); documents != m_totalsRevision) {
        m_storedTotals.clear();
        m_totalsRevision = documents;
    }
    if (const auto known = m_storedTotals.constFind(listed.row); known != m_storedTotals.cend())
        return *known;
    // The rows shown ask one by one: the connection stays open for them.
    if (!m_file) m_file = std::make_unique<StoreReader>(m_context.path());
    const QByteArray query
        = "SELECT lines, vatEnabled FROM \"Document\" WHERE pk = " + QByteArray::number(listed.row);
    StoredRows rows(*m_file, query.constData());
    std::optional<qint64> total;
    if (rows.next()) total = totalOfStoredLines(rows.bytes(0), rows.integer(1) != 0);
    if (!rows.failed()) m_storedTotals.insert(listed.row, total);
    return total;
}

ListedDocumentReader::ClientPicture ListedDocumentReader::clientPictureOf(const ListedDocument& listed)
{
    if (listed.document || m_context.revision(Client::staticKind) != 0) {
        const Client* client = clientOf(listed);
        return client ? ClientPicture{client->photoData(), client->isCompany()} : ClientPicture{};
    }
    if (listed.clientRow <= 0) return {};
    if (!m_file) m_file = std::make_unique<StoreReader>(m_context.path());
    const QByteArray query
        = "SELECT isCompany, photoData FROM \"Client\" WHERE pk = " + QByteArray::number(listed.clientRow);
    StoredRows rows(*m_file, query.constData());
    if (!rows.next()) return {};
    return ClientPicture{
        rows.isNull(1) ? std::nullopt : std::optional(rows.bytes(1).toByteArray()), rows.integer(0) != 0};
}

Client* ListedDocumentReader::clientOf(const ListedDocument& listed)
{
    if (listed.document) return listed.document->client();
    if (listed.clientRow <= 0) return nullptr;
    Entity* client = m_context.entity({QStringLiteral("Client"), listed.clientRow});
    return client ? static_cast<Client*>(client) : nullptr;
}

} // namespace tavolin
