#include "Accounting/Pieces/StoredPieces.h"

#include "Accounting/Registers/Payables.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/ClosureCorrections.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/LegalForm.h"
#include "Foundation/ReceiptVAT.h"
#include "Foundation/SettledVAT.h"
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

// Each paid document's base and VAT rate by rate and its total, by document row, as its payments read
// them: lines that cannot be read count as none.
using InvoiceVATs = QHash<qint64, std::expected<SettledVAT::Piece, MoneyError>>;
// The numbered credit notes, by the document they credit.
using CreditNotePieces = QHash<QUuid, QList<SettledVAT::Piece>>;

// Decodes the invoices' lines handed to it a few hundred at a time on the decoding threads while the
// caller reads on, a few batches under way at most: the texts held stay bounded, and the reading never
// waits for the decoding of what it read before.
class VATDecoder {
public:
    VATDecoder() = default;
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
    using InvoiceVAT = InvoiceVATs::mapped_type;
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
        const QList<StoredDocumentLines> batch = std::exchange(m_batch, {});
        m_pending.append(
            {batch, QtConcurrent::mapped(decodingPool(), batch, [](const StoredDocumentLines& document) {
                 const auto decoded = DocumentLineText::readAmounts(document.lines);
                 return SettledVAT::piece(decoded ? *decoded : QList<DocumentLine>(), document.vatEnabled,
                     document.issueDate, document.issuedAt);
             })});
    }

    void takeOldest()
    {
        const Pending pending = m_pending.takeFirst();
        const QList<InvoiceVAT> vats = pending.decoded.results();
        for (qsizetype index = 0; index < pending.batch.size(); ++index)
            m_vats.insert(pending.batch[index].row, vats[index]);
    }

    QList<StoredDocumentLines> m_batch;
    QList<Pending> m_pending;
    InvoiceVATs m_vats;
};

// The same for every document that a payment names.
InvoiceVATs invoiceVATs(StoreReader& reader, bool& failed)
{
    VATDecoder decoder;
    StoredRows rows(reader,
        "SELECT pk, lines, vatEnabled, issueDate, issuedAt FROM \"Document\" WHERE pk IN (SELECT document "
        "FROM \"Payment\")");
    while (rows.next()) {
        const Instant issueDate{rows.real(3)};
        decoder.add({rows.integer(0), rows.bytes(1).toByteArray(), rows.integer(2) != 0, issueDate,
            rows.isNull(4) ? issueDate : Instant{rows.real(4)}});
    }
    failed = rows.failed();
    return decoder.finish();
}

// The numbered credit notes, by the document they credit, as the VAT of its payments reads them: a
// few rows, found through their own index.
std::optional<CreditNotePieces> creditNotePieces(StoreReader& reader)
{
    CreditNotePieces pieces;
    StoredRows rows(reader,
        "SELECT sourceID, issueDate, issuedAt, lines, vatEnabled FROM \"Document\" WHERE kindRaw = "
        "'creditNote' AND number IS NOT NULL AND sourceID IS NOT NULL");
    while (rows.next()) {
        const auto source = rows.optionalUuid(0);
        const auto decoded = DocumentLineText::readAmounts(rows.bytes(3));
        if (!source) continue;
        // Lines that do not add up take nothing off, as the entities' reading has it.
        const Instant issueDate{rows.real(1)};
        const auto piece = SettledVAT::piece(decoded ? *decoded : QList<DocumentLine>(), rows.integer(4) != 0,
            issueDate, rows.isNull(2) ? issueDate : Instant{rows.real(2)});
        if (piece) pieces[*source].append(*piece);
    }
    if (rows.failed()) return std::nullopt;
    return pieces;
}

// The company's activity, which gives the category of a document that stored none; none when the file
// cannot be read.
std::optional<ActivityCategory> storedActivity(StoreReader& reader)
{
    StoredRows rows(reader, "SELECT activityCategoryRaw FROM \"Company\" ORDER BY pk LIMIT 1");
    const QString raw = rows.next() ? rows.text(0) : QString();
    if (rows.failed()) return std::nullopt;
    return CompanyFields::activityCategory(raw);
}

// Whether a document's VAT falls due on issue, from its stored columns, as `settledInvoice` reads it.
bool storedDueOnIssue(bool vatEnabled, const QString& currency, const QString& categoryRaw, bool vatOnDebits,
    ActivityCategory activity)
{
    return vatEnabled && currency == u"EUR"
        && SettledVAT::dueOnIssue(DocumentFields::operationCategory(categoryRaw, activity), vatOnDebits);
}

// What the numbered invoices whose VAT falls due on issue make due, and their credit notes take back,
// paid or not. Their lines are read only once their columns say so: a seller of services reads none.
std::optional<QList<SettledVAT::Issued>> readIssuedVAT(
    StoreReader& reader, const CreditNotePieces& credits, ActivityCategory activity)
{
    struct Due {
        qint64 row;
        QUuid id;
        bool mixed;
    };
    QList<Due> due;
    StoredRows rows(reader,
        "SELECT pk, id, operationCategoryRaw, vatOnDebits FROM \"Document\" WHERE kindRaw NOT IN ('quote', "
        "'creditNote') AND number IS NOT NULL AND vatEnabled AND currencyCode = 'EUR' ORDER BY pk");
    while (rows.next()) {
        const QString category = rows.text(2);
        if (!storedDueOnIssue(true, QStringLiteral("EUR"), category, rows.integer(3) != 0, activity))
            continue;
        due.append({rows.integer(0), rows.uuid(1),
            DocumentFields::operationCategory(category, activity) == OperationCategory::mixed});
    }
    if (rows.failed()) return std::nullopt;
    QList<SettledVAT::Issued> made;
    if (due.isEmpty()) return made;
    QByteArray query = "SELECT pk, lines, issueDate, issuedAt FROM \"Document\" WHERE pk IN (";
    for (const Due& invoice : std::as_const(due))
        query += QByteArray::number(invoice.row) + ',';
    query.back() = ')';
    query += " ORDER BY pk";
    StoredRows lines(reader, query.constData());
    qsizetype next = 0;
    while (lines.next()) {
        const qint64 row = lines.integer(0);
        while (next < due.size() && due[next].row < row)
            ++next;
        if (next == due.size() || due[next].row != row) continue;
        const auto decoded = DocumentLineText::readAmounts(lines.bytes(1));
        const Instant issueDate{lines.real(2)};
        const auto piece = SettledVAT::piece(decoded ? *decoded : QList<DocumentLine>(), true, issueDate,
            lines.isNull(3) ? issueDate : Instant{lines.real(3)});
        if (!piece) continue;
        SettledVAT::Invoice invoice;
        invoice.piece = *piece;
        invoice.creditNotes = credits.value(due[next].id);
        invoice.vatDueOnIssue = true;
        invoice.mixed = due[next].mixed;
        made.append(SettledVAT::issued(invoice));
    }
    if (lines.failed()) return std::nullopt;
    return made;
}

// What a receipt shows of its document.
struct PaidDocument {
    qint64 row = 0;
    std::optional<QString> number;
    QUuid id;
    DocumentKind kind = DocumentKind::invoice;
    qint64 clientRow = 0;
    bool inEuros = true;
    bool vatDueOnIssue = false;
};

// A payment's date, payer, nature, amount, method, reference and amount in its invoice's currency: the
// first seven columns of `rows`.
void readEntry(const StoredRows& rows, StoredReceipt& receipt)
{
    ReceiptEntry& entry = receipt.entry;
    entry.date = Instant{rows.real(0)};
    entry.payer = rows.text(1);
    entry.nature = rows.text(2);
    entry.amountCents = rows.integer(3);
    entry.method = PaymentFields::method(rows.text(4));
    entry.reference = rows.text(5);
    receipt.documentCurrencyCents = rows.optionalInteger(6);
}

// What a receipt shows of its document.
void setDocument(StoredReceipt& receipt, const PaidDocument& document)
{
    receipt.documentRow = document.row;
    receipt.documentID = document.id;
    receipt.documentKind = document.kind;
    receipt.clientRow = document.clientRow;
    receipt.documentInEuros = document.inEuros;
    receipt.vatDueOnIssue = document.vatDueOnIssue;
    receipt.entry.invoiceNumber = document.number.value_or(QString());
}

// What each receipt carries of its document (SettledVAT), as `carriedByPayments` reads it from the
// entities: the payments of a document taken together in the order given, the document's credit notes
// dated before each taken off. With `carried`, the same whole for each receipt. The first share that
// cannot be worked out is the error; the receipts of its document then carry none.
std::optional<MoneyError> carryVAT(QList<StoredReceipt>& receipts, const InvoiceVATs& vats,
    const CreditNotePieces& credits, QList<SettledVAT::Carried>* carried = nullptr)
{
    QHash<qint64, QList<qsizetype>> byDocument;
    for (qsizetype index = 0; index < receipts.size(); ++index)
        if (vats.contains(receipts[index].documentRow)) byDocument[receipts[index].documentRow].append(index);
    std::optional<MoneyError> failure;
    QList<SettledVAT::Invoice> invoices;
    invoices.reserve(byDocument.size());
    for (auto group = byDocument.cbegin(); group != byDocument.cend(); ++group) {
        const auto& piece = *vats.constFind(group.key());
        if (!piece) {
            if (!failure) failure = piece.error();
            continue;
        }
        const StoredReceipt& first = receipts[group.value().first()];
        SettledVAT::Invoice& invoice = invoices.emplace_back();
        invoice.piece = *piece;
        invoice.creditNotes = credits.value(first.documentID);
        invoice.vatDueOnIssue = first.vatDueOnIssue;
        for (const qsizetype index : group.value()) {
            const StoredReceipt& receipt = receipts[index];
            invoice.payments.append({receipt.entry.date, receipt.entry.amountCents,
                receipt.documentInEuros ? std::nullopt : receipt.documentCurrencyCents, index});
        }
    }
    SettledVAT::CarriedAll all = SettledVAT::carried(invoices, receipts.size());
    for (qsizetype index = 0; index < receipts.size(); ++index) {
        // A receipt without invoice keeps the VAT of its own rate.
        if (!vats.contains(receipts[index].documentRow)) continue;
        const SettledVAT::Carried& each = all.byReceipt[index];
        const MoneyResult vat = each.vatCents();
        if (!vat && !all.failure) all.failure = vat.error();
        receipts[index].entry.vatCents = vat.value_or(0);
        receipts[index].entry.heldCents = each.heldCents;
    }
    if (carried) *carried = std::move(all.byReceipt);
    return failure ? failure : all.failure;
}

void sortByDate(QList<StoredReceipt>& receipts)
{
    std::stable_sort(receipts.begin(), receipts.end(),
        [](const StoredReceipt& a, const StoredReceipt& b) { return a.entry.date < b.entry.date; });
}

// The receipts, earliest first, each payment joined in the file with its document; with `sales`, the
// same rows as the real regime reads them (what each payment carries of its invoice's VAT rate by rate),
// in the file's order, and what the invoices declared on issue make due.
std::optional<std::expected<QList<StoredReceipt>, MoneyError>> readReceiptRows(
    StoreReader& reader, StoredSales* sales = nullptr)
{
    bool failed = false;
    const InvoiceVATs vats = invoiceVATs(reader, failed);
    if (failed) return std::nullopt;
    const std::optional<ActivityCategory> activity = storedActivity(reader);
    if (!activity) return std::nullopt;
    StoredRows rows(reader,
        "SELECT p.date, p.payerName, p.label, p.amountCents, p.methodRaw, p.reference, "
        "p.documentCurrencyCents, d.pk, d.number, p.pk, p.createdAt, d.id, d.kindRaw, d.client, "
        "d.currencyCode, d.vatEnabled, d.operationCategoryRaw, d.vatOnDebits, p.vatRateBP, p.vatCents "
        "FROM \"Payment\" AS p LEFT JOIN \"Document\" AS d ON d.pk = p.document ORDER BY p.pk");
    QList<StoredReceipt> receipts;
    receipts.reserve(reader.rowCount("Payment"));
    QList<RealReceipt>* realReceipts = sales ? &sales->receipts : nullptr;
    const qsizetype firstReal = realReceipts ? realReceipts->size() : 0;
    std::optional<MoneyError> failure;
    while (rows.next()) {
        StoredReceipt& receipt = receipts.emplace_back();
        ReceiptEntry& entry = receipt.entry;
        readEntry(rows, receipt);
        receipt.paymentRow = rows.integer(9);
        receipt.createdAt = Instant{rows.real(10)};
        std::optional<PaidDocument> document;
        if (!rows.isNull(7)) {
            const QString currency = rows.text(14);
            document = PaidDocument{rows.integer(7), rows.optionalText(8), rows.uuid(11),
                DocumentFields::kind(rows.text(12)), rows.optionalInteger(13).value_or(0), currency == u"EUR",
                storedDueOnIssue(
                    rows.integer(15) != 0, currency, rows.text(16), rows.integer(17) != 0, *activity)};
        }
        if (realReceipts) {
            RealReceipt& real = realReceipts->emplace_back();
            real.date = entry.date;
            real.recordedAt = receipt.createdAt;
            real.payer = entry.payer;
            real.nature = entry.nature;
            real.method = entry.method;
            real.amountCents = entry.amountCents;
            real.reference = (document ? document->number : std::nullopt).value_or(entry.reference);
        }
        if (document) {
            setDocument(receipt, *document);
            continue;
        }
        // Without invoice, the VAT of the rate chosen on the receipt, as RealReceipt::from reads it.
        const std::optional<qint64> rate = rows.optionalInteger(18);
        const auto own = ReceiptVAT::parts(entry.amountCents, rate, rows.optionalInteger(19));
        if (!own) failure = own.error();
        entry.vatCents = own && !own->isEmpty() ? own->constFirst().vatCents : 0;
        if (realReceipts) {
            realReceipts->last().vat = own.value_or(QList<VATPart>());
            realReceipts->last().vatUnknown = !own || !rate;
        }
    }
    if (rows.failed()) return std::nullopt;
    const auto credits = creditNotePieces(reader);
    if (!credits) return std::nullopt;
    if (sales) {
        auto issued = readIssuedVAT(reader, *credits, *activity);
        if (!issued) return std::nullopt;
        sales->invoiced = std::move(*issued);
    }
    if (!vats.isEmpty()) {
        QList<SettledVAT::Carried> carried;
        if (const auto carriedFailure = carryVAT(receipts, vats, *credits, realReceipts ? &carried : nullptr))
            failure = carriedFailure;
        // A receipt without invoice keeps its own VAT.
        for (qsizetype index = 0; realReceipts && index < carried.size(); ++index) {
            if (receipts[index].documentRow == 0) continue;
            RealReceipt& real = (*realReceipts)[firstReal + index];
            real.vat = std::move(carried[index].parts);
            real.heldCents = carried[index].heldCents;
            real.vatOnIssue = carried[index].vatDueOnIssue;
        }
    }
    if (failure) return std::unexpected(*failure);
    sortByDate(receipts);
    return receipts;
}

// The payments alone, in the file's order, each with the row of the document it names in
// `documentRow` (0 for none) until `withDocuments` finds it; a receipt without invoice with the VAT of
// its own rate, `failure` telling of one that cannot be worked out.
std::optional<QList<StoredReceipt>> readPayments(StoreReader& reader, std::optional<MoneyError>& failure)
{
    StoredRows rows(reader,
        "SELECT date, payerName, label, amountCents, methodRaw, reference, documentCurrencyCents, document, "
        "pk, createdAt, vatRateBP, vatCents FROM \"Payment\" ORDER BY pk");
    QList<StoredReceipt> receipts;
    receipts.reserve(reader.rowCount("Payment"));
    while (rows.next()) {
        StoredReceipt& receipt = receipts.emplace_back();
        readEntry(rows, receipt);
        receipt.documentRow = rows.optionalInteger(7).value_or(0);
        receipt.paymentRow = rows.integer(8);
        receipt.createdAt = Instant{rows.real(9)};
        if (receipt.documentRow != 0) continue;
        const MoneyResult own = ReceiptVAT::total(
            receipt.entry.amountCents, rows.optionalInteger(10), rows.optionalInteger(11));
        if (own)
            receipt.entry.vatCents = *own;
        else
            failure = own.error();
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
// and their VAT comes from the lines read in the same pass (`readStoredDocuments`) and the credit notes.
std::expected<QList<ReceiptEntry>, MoneyError> withDocuments(QList<StoredReceipt> payments,
    const StoredDocuments& documents, const InvoiceVATs& vats, const CreditNotePieces& credits)
{
    QHash<qint64, const ListedDocument*> byRow;
    byRow.reserve(qsizetype(documents.rows.size()));
    for (const ListedDocument& document : documents.rows)
        byRow.insert(document.row, &document);
    for (StoredReceipt& receipt : payments) {
        const auto found = receipt.documentRow != 0 ? byRow.constFind(receipt.documentRow) : byRow.cend();
        receipt.documentRow = 0;
        if (found == byRow.cend()) continue;
        const ListedDocument& listed = **found;
        // The home screen reads no declaration: whether its VAT fell due on issue does not matter here.
        setDocument(receipt,
            {listed.row, listed.number, listed.id, listed.kind, listed.clientRow, listed.inEuros, false});
    }
    if (const auto failure = carryVAT(payments, vats, credits)) return std::unexpected(*failure);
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
    StoreReader& reader, StoredSales* sales = nullptr)
{
    auto receipts = readReceiptRows(reader, sales);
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
    return true;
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
        std::optional<MoneyError> vatFailure;
    };
    QFuture<Others> others = QtConcurrent::run(decodingPool(), [storePath, expensesDated] {
        StoreReader own(storePath);
        Others read;
        if (!own.isOpen()) return read;
        own.begin();
        read.payments = readPayments(own, read.vatFailure);
        if (read.payments) read.expenses = readExpenses(own, expensesDated);
        return read;
    });
    // The documents, and the accepted quotes, as of one save.
    reader.begin();
    StoredPieces pieces;
    VATDecoder decoder;
    std::optional<StoredDocuments> documents = readStoredDocuments(storePath, reader, calendar,
        [&decoder](StoredDocumentLines lines) { decoder.add(std::move(lines)); });
    if (!documents) return std::nullopt;
    const InvoiceVATs vats = decoder.finish();
    const std::optional<CreditNotePieces> credits = creditNotePieces(reader);
    if (!credits) return std::nullopt;
    if (acceptedQuotes) {
        auto quotes = readAcceptedQuotes(reader);
        if (!quotes) return std::nullopt;
        pieces.acceptedQuotes = std::move(*quotes);
    }
    Others read = others.takeResult();
    if (!read.payments || !read.expenses) return std::nullopt;
    pieces.receipts = withDocuments(std::move(*read.payments), *documents, vats, *credits);
    if (read.vatFailure) pieces.receipts = std::unexpected(*read.vatFailure);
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
    auto entries = readReceipts(reader, &sales);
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
