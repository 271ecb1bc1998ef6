#include "Accounting/Pieces/StoredPieces.h"

#include "Accounting/Registers/Payables.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/ClosureCorrections.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QFileInfo>
#include <QFuture>
#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <utility>

namespace tavolin {

namespace {

// Each invoice's VAT and total as Registers::documentVAT reads the entity, and where asked its VAT
// rate by rate as the real regime's receipts read it: lines that cannot be read count as none.
struct InvoiceVAT {
    std::expected<Registers::DocumentVAT, MoneyError> vat = Registers::DocumentVAT{};
    std::optional<DocumentVATParts> parts;
};

using InvoiceVATs = QHash<qint64, InvoiceVAT>;

// Decodes the invoices' lines handed to it a few hundred at a time on the decoding threads while the
// caller reads on, a few batches under way at most: the texts held stay bounded, and the reading never
// waits for the decoding of what it read before.
class VATDecoder {
public:
    explicit VATDecoder(bool withParts)
        : m_withParts(withParts)
    { }
    ~VATDecoder()
    {
        // A reading that fails midway leaves no thread decoding texts gone with it.
        for (Pending& pending : m_pending)
            pending.decoded.waitForFinished();
    }
    VATDecoder(const VATDecoder&) = delete;
    VATDecoder& operator=(const VATDecoder&) = delete;

    void add(StoredDocumentLines document)
    {
        m_batch.append(std::move(document));
        if (m_batch.size() == batchSize) startBatch();
    }
    // Every VAT, by document row, once all is decoded.
    InvoiceVATs finish()
    {
        startBatch();
        while (!m_pending.isEmpty())
            takeOldest();
        return std::move(m_vats);
    }

private:
    struct Pending {
        QList<StoredDocumentLines> batch;
        QFuture<InvoiceVAT> decoded;
    };
    // Enough documents for the threads to share, few enough that their texts stay in memory already
    // handed over.
    static constexpr qsizetype batchSize = 256;
    static constexpr qsizetype underWay = 4;

    void startBatch()
    {
        if (m_batch.isEmpty()) return;
        if (m_pending.size() == underWay) takeOldest();
        const bool withParts = m_withParts;
        const QList<StoredDocumentLines> batch = std::exchange(m_batch, {});
        m_pending.append({batch,
            QtConcurrent::mapped(decodingPool(), batch, [withParts](const StoredDocumentLines& document) {
                const auto decoded = DocumentLineText::readAmounts(document.lines);
                const QList<DocumentLine> lines = decoded ? *decoded : QList<DocumentLine>();
                InvoiceVAT vat{Registers::documentVAT(lines, true), std::nullopt};
                if (withParts) vat.parts = DocumentVATParts::of(lines);
                return vat;
            })});
    }

    void takeOldest()
    {
        const Pending pending = m_pending.takeFirst();
        const QList<InvoiceVAT> vats = pending.decoded.results();
        for (qsizetype index = 0; index < pending.batch.size(); ++index)
            m_vats.insert(pending.batch[index].row, vats[index]);
    }

    bool m_withParts = false;
    QList<StoredDocumentLines> m_batch;
    QList<Pending> m_pending;
    InvoiceVATs m_vats;
};

// The same for every document with VAT on that a payment names.
InvoiceVATs invoiceVATs(StoreReader& reader, bool withParts, bool& failed)
{
    VATDecoder decoder(withParts);
    StoredRows rows(reader,
        "SELECT pk, lines FROM \"Document\" WHERE vatEnabled AND pk IN (SELECT document FROM \"Payment\")");
    while (rows.next())
        decoder.add({rows.integer(0), rows.bytes(1).toByteArray()});
    failed = rows.failed();
    return decoder.finish();
}

// The numbered credit notes with VAT on, by the document they credit, as the VAT of its payments
// reads them: a few rows, found through their own index.
std::optional<QHash<QUuid, QList<SettledVAT::Piece>>> creditNotePieces(StoreReader& reader)
{
    QHash<QUuid, QList<SettledVAT::Piece>> pieces;
    StoredRows rows(reader,
        "SELECT sourceID, issueDate, lines FROM \"Document\" WHERE kindRaw = 'creditNote' AND number IS "
        "NOT NULL AND sourceID IS NOT NULL AND vatEnabled");
    while (rows.next()) {
        const auto source = rows.optionalUuid(0);
        const auto decoded = DocumentLineText::readAmounts(rows.bytes(2));
        if (!source) continue;
        if (const auto piece = vatPiece(decoded ? *decoded : QList<DocumentLine>(), Instant{rows.real(1)}))
            pieces[*source].append(*piece);
    }
    if (rows.failed()) return std::nullopt;
    return pieces;
}

// What a receipt shows of its document.
struct PaidDocument {
    qint64 row = 0;
    std::optional<QString> number;
    QUuid id;
    DocumentKind kind = DocumentKind::invoice;
    qint64 clientRow = 0;
};

// A payment's date, payer, nature, amount, method and reference: the first six columns of `rows`.
void readEntry(const StoredRows& rows, ReceiptEntry& entry)
{
    entry.date = Instant{rows.real(0)};
    entry.payer = rows.text(1);
    entry.nature = rows.text(2);
    entry.amountCents = rows.integer(3);
    entry.method = PaymentFields::method(rows.text(4));
    entry.reference = rows.text(5);
}

// A receipt's document and its share of the document's VAT (none where VAT is off); a share that
// cannot be worked out is kept in `failure`.
void setDocument(StoredReceipt& receipt, const PaidDocument& document, const InvoiceVATs& vats,
    std::optional<MoneyError>& failure)
{
    receipt.documentRow = document.row;
    receipt.documentID = document.id;
    receipt.documentKind = document.kind;
    receipt.clientRow = document.clientRow;
    receipt.entry.invoiceNumber = document.number.value_or(QString());
    const auto vat = vats.constFind(document.row);
    if (vat == vats.cend()) return; // VAT off
    const MoneyResult share = vat->vat
        ? Registers::vatShare(receipt.entry.amountCents, vat->vat->vatCents, vat->vat->totalCents)
        : MoneyResult(std::unexpected(vat->vat.error()));
    if (share)
        receipt.entry.vatCents = *share;
    else
        failure = share.error();
}

void sortByDate(QList<StoredReceipt>& receipts)
{
    std::stable_sort(receipts.begin(), receipts.end(),
        [](const StoredReceipt& a, const StoredReceipt& b) { return a.entry.date < b.entry.date; });
}

// The receipts, earliest first, each payment joined in the file with its document; with
// `realReceipts`, the same rows as the real regime reads them (each payment's share of its invoice's
// VAT rate by rate), in the file's order.
std::optional<std::expected<QList<StoredReceipt>, MoneyError>> readReceiptRows(
    StoreReader& reader, QList<RealReceipt>* realReceipts = nullptr)
{
    bool failed = false;
    const InvoiceVATs vats = invoiceVATs(reader, realReceipts != nullptr, failed);
    if (failed) return std::nullopt;
    StoredRows rows(reader,
        "SELECT p.date, p.payerName, p.label, p.amountCents, p.methodRaw, p.reference, d.pk, d.number, "
        "p.pk, p.createdAt, d.id, d.kindRaw, d.client "
        "FROM \"Payment\" AS p LEFT JOIN \"Document\" AS d ON d.pk = p.document ORDER BY p.pk");
    QList<StoredReceipt> receipts;
    receipts.reserve(reader.rowCount("Payment"));
    std::optional<MoneyError> failure;
    // The payments of each document with VAT on, in the file's order: they carry its VAT together.
    struct Paying {
        QUuid id;
        QList<qsizetype> receipts;
    };
    QHash<qint64, Paying> paidWithVAT;
    while (rows.next()) {
        StoredReceipt& receipt = receipts.emplace_back();
        ReceiptEntry& entry = receipt.entry;
        readEntry(rows, entry);
        receipt.paymentRow = rows.integer(8);
        receipt.createdAt = Instant{rows.real(9)};
        std::optional<PaidDocument> document;
        if (!rows.isNull(6))
            document = PaidDocument{rows.integer(6), rows.optionalText(7), rows.uuid(10),
                DocumentFields::kind(rows.text(11)), rows.optionalInteger(12).value_or(0)};
        if (realReceipts) {
            const auto vat = document ? vats.constFind(document->row) : vats.cend();
            if (vat != vats.cend() && vat->parts) {
                auto& group = paidWithVAT[document->row];
                group.id = document->id;
                group.receipts.append(realReceipts->size());
            }
            RealReceipt& real = realReceipts->emplace_back();
            real.date = entry.date;
            real.recordedAt = receipt.createdAt;
            real.payer = entry.payer;
            real.nature = entry.nature;
            real.method = entry.method;
            real.amountCents = entry.amountCents;
            real.reference = (document ? document->number : std::nullopt).value_or(entry.reference);
        }
        if (document) setDocument(receipt, *document, vats, failure);
    }
    if (rows.failed()) return std::nullopt;
    if (realReceipts && !paidWithVAT.isEmpty()) {
        const auto credits = creditNotePieces(reader);
        if (!credits) return std::nullopt;
        for (auto group = paidWithVAT.cbegin(); group != paidWithVAT.cend(); ++group) {
            const DocumentVATParts& parts = *vats.value(group.key()).parts;
            QList<SettledVAT::Paid> paid;
            for (const qsizetype index : group->receipts)
                paid.append({(*realReceipts)[index].date, (*realReceipts)[index].amountCents});
            const QList<QList<VATPart>> carried
                = paymentsVAT({Instant{}, parts.parts, parts.totalCents}, credits->value(group->id), paid);
            for (qsizetype at = 0; at < group->receipts.size(); ++at)
                (*realReceipts)[group->receipts[at]].vat = carried[at];
        }
    }
    if (failure) return std::unexpected(*failure);
    sortByDate(receipts);
    return receipts;
}

// The payments alone, in the file's order, each with the row of the document it names in
// `documentRow` (0 for none) until `withDocuments` finds it.
std::optional<QList<StoredReceipt>> readPayments(StoreReader& reader)
{
    StoredRows rows(reader,
        "SELECT date, payerName, label, amountCents, methodRaw, reference, document, pk, createdAt "
        "FROM \"Payment\" ORDER BY pk");
    QList<StoredReceipt> receipts;
    receipts.reserve(reader.rowCount("Payment"));
    while (rows.next()) {
        StoredReceipt& receipt = receipts.emplace_back();
        readEntry(rows, receipt.entry);
        receipt.documentRow = rows.optionalInteger(6).value_or(0);
        receipt.paymentRow = rows.integer(7);
        receipt.createdAt = Instant{rows.real(8)};
    }
    if (rows.failed()) return std::nullopt;
    return receipts;
}

// The entries of `receipts`, earliest first, the file's order kept among those of one instant: their
// dates are sorted with their places, rather than every receipt moved whole at each step of a sort.
QList<ReceiptEntry> entriesByDate(QList<StoredReceipt>& receipts)
{
    std::vector<std::pair<Instant, qsizetype>> order;
    order.reserve(size_t(receipts.size()));
    for (qsizetype index = 0; index < receipts.size(); ++index)
        order.emplace_back(receipts[index].entry.date, index);
    std::stable_sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ReceiptEntry> entries;
    entries.reserve(receipts.size());
    for (const auto& [date, index] : order)
        entries.append(std::move(receipts[index].entry));
    return entries;
}

// The receipts of `payments`, earliest first, their documents found among those the lists read rather
// than joined in the file, where each payment would read its document's whole record again, lines and
// frozen parties included. Their client is then the one the lists know (none when its row is gone),
// and their VAT comes from the lines read in the same pass (`readStoredDocuments`).
std::expected<QList<ReceiptEntry>, MoneyError> withDocuments(
    QList<StoredReceipt> payments, const StoredDocuments& documents, const InvoiceVATs& vats)
{
    QHash<qint64, const ListedDocument*> byRow;
    byRow.reserve(qsizetype(documents.rows.size()));
    for (const ListedDocument& document : documents.rows)
        byRow.insert(document.row, &document);
    std::optional<MoneyError> failure;
    for (StoredReceipt& receipt : payments) {
        const auto found = receipt.documentRow != 0 ? byRow.constFind(receipt.documentRow) : byRow.cend();
        receipt.documentRow = 0;
        if (found == byRow.cend()) continue;
        const ListedDocument& listed = **found;
        setDocument(
            receipt, {listed.row, listed.number, listed.id, listed.kind, listed.clientRow}, vats, failure);
    }
    if (failure) return std::unexpected(*failure);
    return entriesByDate(payments);
}

QList<ReceiptEntry> entriesOf(QList<StoredReceipt>& receipts)
{
    QList<ReceiptEntry> entries;
    entries.reserve(receipts.size());
    for (StoredReceipt& receipt : receipts)
        entries.append(std::move(receipt.entry));
    return entries;
}

std::optional<std::expected<QList<ReceiptEntry>, MoneyError>> readReceipts(
    StoreReader& reader, QList<RealReceipt>* realReceipts = nullptr)
{
    auto receipts = readReceiptRows(reader, realReceipts);
    if (!receipts) return std::nullopt;
    if (!*receipts) return std::unexpected(receipts->error());
    return entriesOf(**receipts);
}

// Every expense, or with `dated` those dated inside it and those still to pay.
std::optional<QList<StoredExpense>> readExpenses(
    StoreReader& reader, const std::optional<DateInterval>& dated = std::nullopt)
{
    QByteArray query
        = "SELECT id, date, supplier, label, categoryRaw, amountCents, methodRaw, "
          "attachmentFileName IS NOT NULL, isUnpaid, dueDate, reference, createdAt, pk, vatCents, "
          "paidDate FROM \"Expense\"";
    // The dates are stored as the instants' own numbers: compared in the file as DateInterval::contains
    // compares them.
    if (dated)
        query += " WHERE isUnpaid OR (date >= "
            + QByteArray::number(dated->start.secondsSinceReference, 'g', 17) + " AND date < "
            + QByteArray::number(dated->end.secondsSinceReference, 'g', 17) + ")";
    query += " ORDER BY pk";
    StoredRows rows(reader, query.constData());
    QList<StoredExpense> expenses;
    expenses.reserve(reader.rowCount("Expense"));
    while (rows.next()) {
        StoredExpense& expense = expenses.emplace_back();
        expense.id = rows.uuid(0);
        expense.entry.date = Instant{rows.real(1)};
        expense.entry.supplier = rows.text(2);
        expense.entry.label = rows.text(3);
        expense.entry.category = ExpenseFields::category(rows.text(4));
        expense.entry.amountCents = rows.integer(5);
        expense.entry.method = PaymentFields::method(rows.text(6));
        expense.entry.hasAttachment = rows.integer(7) != 0;
        expense.isUnpaid = rows.integer(8) != 0;
        if (!rows.isNull(9)) expense.dueDate = Instant{rows.real(9)};
        expense.reference = rows.text(10);
        expense.createdAt = Instant{rows.real(11)};
        expense.row = rows.integer(12);
        expense.vatCents = rows.integer(13);
        if (!rows.isNull(14)) expense.paidDate = Instant{rows.real(14)};
    }
    if (rows.failed()) return std::nullopt;
    return expenses;
}

std::optional<QHash<qint64, StoredQuote>> readAcceptedQuotes(StoreReader& reader)
{
    struct Stored {
        qint64 row;
        std::optional<Instant> acceptedAt;
        QByteArray lines;
        bool vatEnabled;
    };
    QList<Stored> stored;
    StoredRows rows(reader,
        "SELECT pk, acceptedAt, lines, vatEnabled FROM \"Document\" "
        "WHERE kindRaw = 'quote' AND statusRaw = 'accepted'");
    while (rows.next())
        stored.append({rows.integer(0), rows.isNull(1) ? std::nullopt : std::optional(Instant{rows.real(1)}),
            rows.bytes(2).toByteArray(), rows.integer(3) != 0});
    if (rows.failed()) return std::nullopt;
    QHash<qint64, StoredQuote> quotes;
    for (const Stored& quote : stored)
        quotes.insert(quote.row, {quote.acceptedAt, totalOfStoredLines(quote.lines, quote.vatEnabled)});
    return quotes;
}

} // namespace

bool StoredPieces::applies(const StoreContext& context)
{
    for (const EntityKind kind :
        {Payment::staticKind, Document::staticKind, Expense::staticKind, Client::staticKind})
        if (context.hasChanges(kind)) return false;
    const QString path = context.path();
    return path != u":memory:" && QFileInfo::exists(path);
}

bool StoredPieces::readOffThread(StoreContext& context)
{
    return applies(context) && !RegisterReader::of(context).holdsRows();
}

std::optional<StoredPieces> StoredPieces::read(const QString& storePath, const Calendar& calendar,
    bool acceptedQuotes, std::optional<DateInterval> expensesDated)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    // The payments and the expenses are read meanwhile, as of one save, on a connection of their own.
    // Should a save come between the two readings, the revisions the caller read at have moved, and it
    // reads again, as after any save.
    struct Others {
        std::optional<QList<StoredReceipt>> payments;
        std::optional<QList<StoredExpense>> expenses;
    };
    QFuture<Others> others = QtConcurrent::run(decodingPool(), [storePath, expensesDated] {
        StoreReader own(storePath);
        Others read;
        if (!own.isOpen()) return read;
        own.begin();
        read.payments = readPayments(own);
        if (read.payments) read.expenses = readExpenses(own, expensesDated);
        return read;
    });
    // The documents, and the accepted quotes, as of one save.
    reader.begin();
    StoredPieces pieces;
    VATDecoder decoder(false);
    std::optional<StoredDocuments> documents = readStoredDocuments(storePath, reader, calendar,
        [&decoder](StoredDocumentLines lines) { decoder.add(std::move(lines)); });
    if (!documents) return std::nullopt;
    const InvoiceVATs vats = decoder.finish();
    if (acceptedQuotes) {
        auto quotes = readAcceptedQuotes(reader);
        if (!quotes) return std::nullopt;
        pieces.acceptedQuotes = std::move(*quotes);
    }
    Others read = others.takeResult();
    if (!read.payments || !read.expenses) return std::nullopt;
    pieces.receipts = withDocuments(std::move(*read.payments), *documents, vats);
    pieces.documents = std::move(documents->rows);
    pieces.expenses = std::move(*read.expenses);
    return pieces;
}

std::optional<std::expected<QList<ReceiptEntry>, MoneyError>> StoredPieces::receiptsOf(
    const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    return readReceipts(reader);
}

std::optional<StoredSales> StoredPieces::salesOf(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    StoredSales sales;
    auto entries = readReceipts(reader, &sales.receipts);
    if (!entries) return std::nullopt;
    sales.entries = std::move(*entries);
    return sales;
}

std::optional<std::expected<QList<StoredReceipt>, MoneyError>> StoredPieces::receiptRowsOf(
    const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    return readReceiptRows(reader);
}

std::optional<QList<StoredExpense>> StoredPieces::expensesOf(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    return readExpenses(reader);
}

std::optional<QList<ListedExpense>> StoredPieces::listedExpensesOf(const QString& storePath)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    std::optional<QList<StoredExpense>> expenses = readExpenses(reader);
    if (!expenses) return std::nullopt;
    QList<ListedExpense> listed;
    listed.reserve(expenses->size());
    for (StoredExpense& expense : *expenses)
        listed.append(
            {nullptr, expense.row, expense.id, std::move(expense.entry), expense.isUnpaid, expense.dueDate,
                expense.vatCents, std::move(expense.reference), expense.paidDate, expense.createdAt});
    // Latest first, the file's order kept among expenses of one instant, as the context's list is.
    std::stable_sort(listed.begin(), listed.end(),
        [](const ListedExpense& a, const ListedExpense& b) { return b.entry.date < a.entry.date; });
    return listed;
}

QList<StoredExpense> payableExpenses(const QList<StoredExpense>& expenses, const Calendar& calendar)
{
    QList<const StoredExpense*> unpaid;
    QList<ClosureCorrections::Piece> pieces;
    for (const StoredExpense& expense : expenses) {
        if (!expense.isUnpaid) continue;
        unpaid.append(&expense);
        pieces.append(ClosureCorrections::Piece::fromExpense(expense.id, expense.entry.supplier,
            expense.reference, expense.entry.date, expense.entry.amountCents, expense.createdAt, calendar));
    }
    // A reverse entry and the bill it cancels both leave the bills to pay.
    QSet<QUuid> paired;
    const auto matches = ClosureCorrections::matchReversals(pieces);
    for (auto match = matches.cbegin(); match != matches.cend(); ++match) {
        paired.insert(match.key());
        paired.insert(match->id);
    }
    QList<StoredExpense> kept;
    for (const StoredExpense* expense : unpaid)
        if (!paired.contains(expense->id)) kept.append(*expense);
    // In the bills' own order, as the purchases register lists them.
    const auto item = [](const StoredExpense& expense) {
        return Payables::Item{expense.id, expense.entry.supplier, expense.entry.label, expense.entry.date,
            expense.dueDate, expense.entry.amountCents};
    };
    std::stable_sort(kept.begin(), kept.end(), [&item](const StoredExpense& a, const StoredExpense& b) {
        return Payables::Item::sortsBefore(item(a), item(b));
    });
    return kept;
}

} // namespace tavolin
