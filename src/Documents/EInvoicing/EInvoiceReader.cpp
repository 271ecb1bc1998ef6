/*
 * Turns the bytes of a supplier's electronic invoice into a SupplierInvoice, or into the reason it
 * was refused. A PDF is searched for embedded XML files, which are decoded under one shared size
 * budget; other input goes straight to parse, which picks the CII or UBL reader from the root
 * element. Both readers gather the stated totals, have holdsTogether check them, and give credit
 * notes their negative sign last. Absent or unreadable dates and VAT do not stop the reading, but
 * a missing number or total does.
 */
#include "Documents/EInvoicing/EInvoiceReader.h"

#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/Trimming.h"

// qpdf's modern interface only (std::shared_ptr instead of its PointerHolder).
#define POINTERHOLDER_TRANSITION 4
#include <algorithm>
#include <exception>
#include <numeric>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <set>
#include <stdexcept>

namespace tavolin {

// A value outside the listed cases gives an empty text.
QString message(EInvoiceError error)
{
    // One literal per message, as the translation check reads them.
    // clang-format off
    switch (error) {
    case EInvoiceError::notAnInvoice:
        return L("Ce fichier n'est pas une facture électronique lisible (XML CII ou UBL, ou PDF Factur-X).");
    case EInvoiceError::tooLarge:
        return L("La facture électronique contenue dans ce fichier dépasse 20 Mo : elle n'a pas été lue.");
    case EInvoiceError::tooComplex:
        return L("La structure XML de ce fichier est anormalement profonde ou volumineuse : il n'a pas été lu.");
    case EInvoiceError::doctypeRefused:
        return L("Ce fichier XML contient une déclaration de type de document (DOCTYPE), refusée par sécurité : il n'a pas été lu.");
    case EInvoiceError::implausibleAmounts:
        return L("Les montants de cette facture électronique sont démesurés ou ne s'additionnent pas (lignes, total HT, TVA, total TTC) : elle n'a pas été importée.");
    }
    // clang-format on
    return {};
}

namespace EInvoiceReader {

namespace {

// The root of the tree has depth 0, so eight levels are read and deeper ones are ignored.
constexpr int maximumNameTreeDepth = 7;

// One entry of the embedded-files name tree, not decoded yet.
struct EmbeddedStream {
    // The key in the name tree, which read tests for ".xml", not the file name written in the file
    // specification.
    QString name;
    // Reads from the QPDF it came from, so it must be decoded while that document is alive.
    QPDFObjectHandle stream;
};

// Collects the decoded bytes of a stream and gives up as soon as they pass the budget, so that a
// small compressed stream cannot unfold into gigabytes.
class CappedBuffer : public Pipeline {
public:
    // The null next pipeline makes this the end of the chain. `out` is expected to start empty,
    // because its whole size counts against the budget.
    CappedBuffer(QByteArray& out, qsizetype budget)
        : Pipeline("capped buffer", nullptr)
        , out_(out)
        , budget_(budget)
    { }

    void write(unsigned char const* data, size_t length) override
    {
        // The length is compared with the room left instead of being added to the size, so the sum
        // cannot overflow. With 10 bytes of budget and 8 held, a block of 3 is refused whole. The
        // flag outlives the exception and tells decode why the stream stopped.
        if (overflowed_ || qsizetype(length) > budget_ - out_.size()) {
            overflowed_ = true;
            throw std::length_error("embedded file over the size limit");
        }
        out_.append(reinterpret_cast<const char*>(data), qsizetype(length));
    }
    // Nothing is held back between writes, so there is nothing to flush.
    void finish() override { }
    bool overflowed() const { return overflowed_; }

private:
    QByteArray& out_;
    qsizetype budget_;
    bool overflowed_ = false;
};

// Walks the tree depth first, appending to `into` in the order met. Nodes written directly in
// their parent have no object number to remember, so for them the depth limit alone ends the
// descent.
void collectEmbeddedFiles(
    QPDFObjectHandle node, QList<EmbeddedStream>& into, int depth, std::set<QPDFObjGen>& visited)
{
    if (depth > maximumNameTreeDepth || !node.isDictionary()) return;
    // A node reached twice (a loop, or kids repeated) would only multiply the work.
    if (node.isIndirect() && !visited.insert(node.getObjGen()).second) return;
    QPDFObjectHandle kids = node.getKey("/Kids");
    if (kids.isArray()) {
        for (QPDFObjectHandle kid : kids.aitems()) {
            if (kid.isDictionary()) collectEmbeddedFiles(kid, into, depth + 1, visited);
        }
    }
    QPDFObjectHandle names = node.getKey("/Names");
    if (!names.isArray()) return;
    const int count = names.getArrayNItems();
    // The array alternates keys and file specifications. The bound `index + 1` drops a last key
    // that has no value, and a malformed pair is skipped without losing the others.
    for (int index = 0; index + 1 < count; index += 2) {
        QPDFObjectHandle key = names.getArrayItem(index);
        QPDFObjectHandle fileSpec = names.getArrayItem(index + 1);
        if (!key.isString() || !fileSpec.isDictionary()) continue;
        QPDFObjectHandle files = fileSpec.getKey("/EF");
        if (!files.isDictionary()) continue;
        QPDFObjectHandle stream = files.getKey("/F");
        // /UF is the entry for the Unicode file name; it is tried when /F holds no stream.
        if (!stream.isStream()) stream = files.getKey("/UF");
        if (!stream.isStream()) continue;
        into.append(EmbeddedStream{QString::fromStdString(key.getUTF8Value()), stream});
    }
}

QList<EmbeddedStream> embeddedStreams(QPDF& document)
{
    QList<EmbeddedStream> entries;
    // The attachments hang from the document catalog. Anything other than a dictionary here gives
    // an empty list.
    QPDFObjectHandle tree = document.getRoot().getKey("/Names").getKey("/EmbeddedFiles");
    std::set<QPDFObjGen> visited;
    collectEmbeddedFiles(tree, entries, 0, visited);
    return entries;
}

enum class Decoding { decoded, failed, overBudget };

// The stream's data with its filters applied, within what is left of the budget.
Decoding decode(QPDFObjectHandle stream, QByteArray& out, qsizetype& budget)
{
    // Each call expects an empty `out`. The budget is passed by reference and shared by all the
    // files of one PDF: with 10 MB left, a file of 6 MB leaves 4 MB for the next ones, so many
    // small files cannot add up to more than one large file could.
    CappedBuffer buffer(out, budget);
    bool succeeded = false;
    try {
        // The generalized level undoes general-purpose filters such as Flate and LZW, but not
        // image compression.
        succeeded = stream.pipeStreamData(&buffer, nullptr, 0, qpdf_dl_generalized, true);
    } catch (const std::exception&) {
        succeeded = false;
    }
    // Charged even when decoding failed, since the partial bytes were unpacked all the same.
    budget -= out.size();
    // Tested before `succeeded`, because an overflow also leaves that false and would otherwise
    // pass for a damaged stream.
    if (buffer.overflowed()) return Decoding::overBudget;
    return succeeded ? Decoding::decoded : Decoding::failed;
}

void openPDF(QPDF& document, const QByteArray& pdf)
{
    document.setSuppressWarnings(true);
    // qpdf reads from the caller's buffer without copying it, so `pdf` must stay alive and
    // unchanged as long as the document. The text is only the name used in qpdf's messages.
    document.processMemoryFile("supplier invoice", pdf.constData(), size_t(pdf.size()));
}

// Both structural limits share one message. Malformed XML counts as no invoice at all, which lets
// read go on to report a more telling refusal from another attachment.
EInvoiceError readerError(XMLTreeError error)
{
    switch (error) {
    case XMLTreeError::doctype:
        return EInvoiceError::doctypeRefused;
    case XMLTreeError::tooDeep:
    case XMLTreeError::tooManyElements:
        return EInvoiceError::tooComplex;
    case XMLTreeError::malformed:
        break;
    }
    return EInvoiceError::notAnInvoice;
}

QString textOf(const XMLNode* node)
{
    // An absent element and an empty one read the same, so one isEmpty test covers both.
    return node ? node->text : QString();
}

bool isCIICreditNoteType(const QString& code)
{
    static const QStringList creditNoteCodes{QStringLiteral("381"), QStringLiteral("261"),
        QStringLiteral("262"), QStringLiteral("396"), QStringLiteral("502"), QStringLiteral("503")};
    // The text must match exactly; any other code is treated as an ordinary invoice.
    return creditNoteCodes.contains(code);
}

// The amounts a file states about itself, to check that they hold together before any is used.
struct StatedTotals {
    // Holds only the lines whose amount could be read; its size also sets the tolerance.
    QList<qint64> lineTotals;
    // For this and the other optional totals, no value means absent or unreadable, and the checks
    // that need it are skipped or count it as zero.
    std::optional<qint64> linesTotal; // sum of the lines, without VAT
    std::optional<qint64> allowances;
    std::optional<qint64> charges;
    std::optional<qint64> basis; // total without VAT
    QList<qint64> taxTotals; // one per currency (invoice and accounting); the VAT is the first
    qint64 grandTotal = 0; // with VAT
};

// An amount the element states; nothing when it is absent or unreadable.
std::optional<qint64> amountOf(const XMLNode* node)
{
    return parseAmount(node ? &node->text : nullptr);
}

// Null nodes are accepted and skipped, so callers can pass the result of a lookup directly.
void collectAmounts(const QList<const XMLNode*>& nodes, QList<qint64>& into)
{
    for (const XMLNode* node : nodes) {
        if (const auto amount = amountOf(node)) into.append(*amount);
    }
}

bool isPlausibleAmount(qint64 cents)
{
    // Compared on both sides rather than through std::abs, which is undefined for the lowest
    // qint64.
    return cents >= -largestAmountCents && cents <= largestAmountCents;
}

// Every amount within bounds (so the sums below cannot overflow), and each stated sum within one cent
// per line of what its parts add up to.
bool holdsTogether(const StatedTotals& totals)
{
    // The lines, taxes, grand total and whichever optional totals are stated are all tested before
    // any arithmetic is done on them.
    QList<qint64> all = totals.lineTotals + totals.taxTotals;
    all.append(totals.grandTotal);
    for (const auto& amount : {totals.linesTotal, totals.allowances, totals.charges, totals.basis}) {
        if (amount) all.append(*amount);
    }
    if (!std::ranges::all_of(all, isPlausibleAmount)) return false;
    // Allows for rounding line by line. Three lines of 33.33 add up to 99.99; a stated 100.00 is
    // one cent off, within the three allowed. Without lines, one cent is still allowed.
    const qint64 tolerance = std::max<qint64>(1, totals.lineTotals.size());
    const auto near
        = [tolerance](qint64 stated, qint64 computed) { return std::abs(stated - computed) <= tolerance; };
    // A file that gives no readable line amounts has nothing to add up, and is not refused for it.
    if (totals.linesTotal && !totals.lineTotals.isEmpty()) {
        const qint64 sum = std::accumulate(totals.lineTotals.begin(), totals.lineTotals.end(), qint64(0));
        if (!near(*totals.linesTotal, sum)) return false;
    }
    // Lines of 100.00 with allowances of 10.00 and charges of 5.00 must give a basis near 95.00.
    // An absent allowance or charge counts as zero.
    if (totals.linesTotal && totals.basis
        && !near(
            *totals.basis, *totals.linesTotal - totals.allowances.value_or(0) + totals.charges.value_or(0)))
        return false;
    if (totals.basis) {
        // The VAT in the invoice's currency is one of the stated tax totals; none stated is no VAT.
        const QList<qint64> taxes = totals.taxTotals.isEmpty() ? QList<qint64>{0} : totals.taxTotals;
        // One match is enough. With a basis of 100.00, taxes of 23.00 and 20.00 and a grand total
        // of 120.00, the second tax matches and the file is accepted. The order of the taxes does
        // not matter here.
        if (std::ranges::none_of(
                taxes, [&](qint64 tax) { return near(totals.grandTotal, *totals.basis + tax); }))
            return false;
    }
    return true;
}

// A credit note states positive amounts that count against the buyer: its total and its VAT both
// come back negative, so that the VAT it carries reduces the deductible VAT.
void applyCreditNoteSign(SupplierInvoice& invoice)
{
    // Called after the amounts have been checked as the file states them. Taking the absolute
    // value first means that a credit note already written with negative amounts stays negative
    // instead of turning positive.
    if (!invoice.isCreditNote) return;
    invoice.totalCents = -std::abs(invoice.totalCents);
    invoice.vatCents = -std::abs(invoice.vatCents);
}

} // namespace

bool isPDF(const QByteArray& bytes)
{
    // The marker must be the very first bytes; anything else is read as XML.
    return bytes.startsWith("%PDF");
}

std::expected<SupplierInvoice, EInvoiceError> read(const QByteArray& bytes)
{
    if (!isPDF(bytes)) {
        // Plain XML has no decoding step to stop it, so its size is checked before it is parsed.
        if (bytes.size() > maximumDecodedBytes) return std::unexpected(EInvoiceError::tooLarge);
        return parse(bytes);
    }
    // The first refusal met is worth more to the user than "not an invoice".
    std::optional<EInvoiceError> refusal;
    // `refusal` is declared outside the try block, so a refusal already found is still reported if
    // qpdf throws on a later entry.
    try {
        QPDF document;
        openPDF(document, bytes);
        qsizetype budget = maximumDecodedBytes;
        for (const EmbeddedStream& entry : embeddedStreams(document)) {
            // Other attachments are skipped before decoding and use none of the budget. The case
            // of the extension does not matter.
            if (!entry.name.toLower().endsWith(u".xml")) continue;
            QByteArray xml;
            const Decoding decoding = decode(entry.stream, xml, budget);
            // Ends the whole search: the budget is shared, so the entries after this one are not
            // tried.
            if (decoding == Decoding::overBudget) return std::unexpected(EInvoiceError::tooLarge);
            if (decoding == Decoding::failed) continue;
            auto invoice = parse(xml);
            if (invoice) {
                // Replaces the "CII" or "UBL" that parse has set, as the invoice came inside a
                // PDF.
                invoice->format = QStringLiteral("Factur-X");
                return invoice;
            }
            // notAnInvoice is not kept, being the answer given anyway when nothing else was found;
            // keeping it would hide a later, more precise refusal.
            if (invoice.error() != EInvoiceError::notAnInvoice && !refusal) refusal = invoice.error();
        }
    } catch (const std::exception&) {
        // An unreadable PDF holds no invoice that can be read.
    }
    return std::unexpected(refusal.value_or(EInvoiceError::notAnInvoice));
}

// Takes the attachments under any name, with the same shared budget as read. Those that fail to
// decode are left out, and tooLarge is the only error returned.
std::expected<QList<EmbeddedFile>, EInvoiceError> embeddedFiles(const QByteArray& pdf)
{
    QList<EmbeddedFile> files;
    try {
        QPDF document;
        openPDF(document, pdf);
        qsizetype budget = maximumDecodedBytes;
        for (const EmbeddedStream& entry : embeddedStreams(document)) {
            QByteArray data;
            const Decoding decoding = decode(entry.stream, data, budget);
            if (decoding == Decoding::overBudget) return std::unexpected(EInvoiceError::tooLarge);
            if (decoding == Decoding::decoded) files.append(EmbeddedFile{entry.name, data});
        }
    } catch (const std::exception&) {
        // A PDF that qpdf cannot read gives an empty list rather than an error, and entries
        // gathered before the exception are dropped.
        return QList<EmbeddedFile>{};
    }
    return files;
}

std::expected<SupplierInvoice, EInvoiceError> parse(const QByteArray& xml)
{
    const auto tree = XMLTree::parse(xml);
    if (!tree) return std::unexpected(readerError(tree.error()));
    const XMLNode& root = *tree->root();
    // The root element alone decides the format; the file's name and declared type play no part.
    if (root.name == u"CrossIndustryInvoice") return readCII(root);
    if (root.name == u"Invoice" || root.name == u"CreditNote") return readUBL(root);
    return std::unexpected(EInvoiceError::notAnInvoice);
}

// Looks up the main branches first, each null when its parent is absent. The two early refusals
// below then prove which of them exist, and the later lines use those pointers without testing
// them again.
std::expected<SupplierInvoice, EInvoiceError> readCII(const XMLNode& root)
{
    const XMLNode* document = root.child(u"ExchangedDocument");
    const XMLNode* transaction = root.child(u"SupplyChainTradeTransaction");
    const XMLNode* seller
        = transaction ? transaction->path({u"ApplicableHeaderTradeAgreement", u"SellerTradeParty"}) : nullptr;
    const XMLNode* settlement
        = transaction ? transaction->child(u"ApplicableHeaderTradeSettlement") : nullptr;
    const XMLNode* summation
        = settlement ? settlement->child(u"SpecifiedTradeSettlementHeaderMonetarySummation") : nullptr;

    SupplierInvoice invoice;
    invoice.format = QStringLiteral("CII");
    invoice.number = textOf(document ? document->child(u"ID") : nullptr);
    // Passing this test proves that `document` is not null, as the number was read from it.
    if (invoice.number.isEmpty()) return std::unexpected(EInvoiceError::notAnInvoice);
    const auto total = amountOf(summation ? summation->child(u"GrandTotalAmount") : nullptr);
    // A readable total proves that `summation` exists, and with it `settlement` and `transaction`.
    // Moving the lines below above this test would allow a null pointer to be used.
    if (!total) return std::unexpected(EInvoiceError::notAnInvoice);
    StatedTotals stated;
    stated.grandTotal = *total;
    for (const XMLNode* item : transaction->childrenNamed(u"IncludedSupplyChainTradeLineItem")) {
        collectAmounts({item->path({u"SpecifiedLineTradeSettlement",
                           u"SpecifiedTradeSettlementLineMonetarySummation", u"LineTotalAmount"})},
            stated.lineTotals);
    }
    stated.linesTotal = amountOf(summation->child(u"LineTotalAmount"));
    stated.allowances = amountOf(summation->child(u"AllowanceTotalAmount"));
    stated.charges = amountOf(summation->child(u"ChargeTotalAmount"));
    stated.basis = amountOf(summation->child(u"TaxBasisTotalAmount"));
    collectAmounts(summation->childrenNamed(u"TaxTotalAmount"), stated.taxTotals);
    if (!holdsTogether(stated)) return std::unexpected(EInvoiceError::implausibleAmounts);
    const XMLNode* typeCode = document->child(u"TypeCode");
    invoice.isCreditNote = typeCode && isCIICreditNoteType(typeCode->text);
    invoice.totalCents = *total;
    invoice.supplier = textOf(seller ? seller->child(u"Name") : nullptr);
    // Kept as the file writes it; its form is not checked here.
    invoice.supplierSIREN = textOf(seller ? seller->path({u"SpecifiedLegalOrganization", u"ID"}) : nullptr);
    const XMLNode* issued = document->path({u"IssueDateTime", u"DateTimeString"});
    // A date that is missing or in another form leaves the field empty, and the invoice is still
    // read.
    invoice.issueDate = parseDate(issued ? &issued->text : nullptr, u"yyyyMMdd");
    const XMLNode* due = settlement
        ? settlement->path({u"SpecifiedTradePaymentTerms", u"DueDateDateTime", u"DateTimeString"})
        : nullptr;
    invoice.dueDate = parseDate(due ? &due->text : nullptr, u"yyyyMMdd");
    // The first tax total only, where holdsTogether accepts a match with any of them. Zero when it
    // is absent or unreadable.
    invoice.vatCents = amountOf(summation->child(u"TaxTotalAmount")).value_or(0);
    const XMLNode* currency = settlement->child(u"InvoiceCurrencyCode");
    // The euro stands in only for a missing element; one that is present but empty gives an empty
    // currency.
    invoice.currency = currency ? currency->text : QStringLiteral("EUR");
    if (!isPlausibleAmount(invoice.vatCents)) return std::unexpected(EInvoiceError::implausibleAmounts);
    applyCreditNoteSign(invoice);
    return invoice;
}

std::expected<SupplierInvoice, EInvoiceError> readUBL(const XMLNode& root)
{
    const XMLNode* party = root.path({u"AccountingSupplierParty", u"Party"});
    const XMLNode* legalEntity = party ? party->child(u"PartyLegalEntity") : nullptr;
    const XMLNode* totals = root.child(u"LegalMonetaryTotal");

    SupplierInvoice invoice;
    invoice.format = QStringLiteral("UBL");
    // UBL marks a credit note either by its root element or by a type code in an ordinary Invoice.
    invoice.isCreditNote = root.name == u"CreditNote" || textOf(root.child(u"InvoiceTypeCode")) == u"381";
    invoice.number = textOf(root.child(u"ID"));
    if (invoice.number.isEmpty()) return std::unexpected(EInvoiceError::notAnInvoice);
    const XMLNode* inclusive = totals ? totals->child(u"TaxInclusiveAmount") : nullptr;
    const XMLNode* payable = totals ? totals->child(u"PayableAmount") : nullptr;
    // PayableAmount is used only when TaxInclusiveAmount is absent. One that is present but
    // unreadable refuses the file rather than falling back to a figure with another meaning.
    const auto total = amountOf(inclusive ? inclusive : payable);
    // As in readCII, a readable total proves that `totals` is not null for the lines below.
    if (!total) return std::unexpected(EInvoiceError::notAnInvoice);
    StatedTotals stated;
    stated.grandTotal = *total;
    // Both line names are looked up whatever the root, so an Invoice that carries a credit note's
    // type code needs no special case.
    for (const QStringView lineName : {u"InvoiceLine", u"CreditNoteLine"}) {
        for (const XMLNode* line : root.childrenNamed(lineName))
            collectAmounts({line->child(u"LineExtensionAmount")}, stated.lineTotals);
    }
    // Without the amount with VAT, the total is the amount due, which prepaid sums have reduced.
    if (inclusive) {
        // For an invoice of 120.00 with 50.00 prepaid, the amount due is 70.00, which would not
        // match the basis plus VAT. These fields then stay empty, and holdsTogether checks only
        // the bounds of the lines and the total.
        stated.linesTotal = amountOf(totals->child(u"LineExtensionAmount"));
        stated.allowances = amountOf(totals->child(u"AllowanceTotalAmount"));
        stated.charges = amountOf(totals->child(u"ChargeTotalAmount"));
        stated.basis = amountOf(totals->child(u"TaxExclusiveAmount"));
        for (const XMLNode* taxTotal : root.childrenNamed(u"TaxTotal"))
            collectAmounts({taxTotal->child(u"TaxAmount")}, stated.taxTotals);
    }
    if (!holdsTogether(stated)) return std::unexpected(EInvoiceError::implausibleAmounts);
    invoice.totalCents = *total;
    const XMLNode* registrationName = legalEntity ? legalEntity->child(u"RegistrationName") : nullptr;
    // The legal name comes first and the trading name is used only when the RegistrationName
    // element is absent.
    invoice.supplier = registrationName ? registrationName->text
                                        : textOf(party ? party->path({u"PartyName", u"Name"}) : nullptr);
    invoice.supplierSIREN = textOf(legalEntity ? legalEntity->child(u"CompanyID") : nullptr);
    const XMLNode* issued = root.child(u"IssueDate");
    invoice.issueDate = parseDate(issued ? &issued->text : nullptr, u"yyyy-MM-dd");
    const XMLNode* due = root.child(u"DueDate");
    invoice.dueDate = parseDate(due ? &due->text : nullptr, u"yyyy-MM-dd");
    invoice.vatCents = amountOf(root.path({u"TaxTotal", u"TaxAmount"})).value_or(0);
    const XMLNode* currency = root.child(u"DocumentCurrencyCode");
    invoice.currency = currency ? currency->text : QStringLiteral("EUR");
    // Needed when the total came from PayableAmount: the tax amounts were then not collected, so
    // holdsTogether has not checked this one.
    if (!isPlausibleAmount(invoice.vatCents)) return std::unexpected(EInvoiceError::implausibleAmounts);
    applyCreditNoteSign(invoice);
    return invoice;
}

// Returns hundredths of the currency unit. The digits gather in an integer mantissa with a count
// of decimals, so no floating-point rounding enters: "12.5" gives mantissa 125 and scale 1, then
// 1250.
std::optional<qint64> parseAmount(const QString* input)
{
    if (!input) return std::nullopt;
    const QString text = trimmedSpacesAndTabs(*input);
    // The POSIX form only: an optional sign, digits, and an optional point with decimals.
    qsizetype position = 0;
    bool negative = false;
    if (position < text.size() && (text[position] == u'-' || text[position] == u'+'))
        negative = text[position++] == u'-';
    Decimal decimal;
    bool anyDigit = false;
    bool inFraction = false;
    for (; position < text.size(); ++position) {
        const QChar character = text[position];
        // A second point falls through to the digit test and is refused, as are a comma, a space
        // between digits and an exponent.
        if (character == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (character < u'0' || character > u'9') return std::nullopt;
        anyDigit = true;
        // Tested before the multiplication: from at most 2^100, ten times the mantissa plus a
        // digit stays below 2^104, well within 128 bits.
        if (decimal.mantissa > (__int128(1) << 100)) return std::nullopt;
        decimal.mantissa = decimal.mantissa * 10 + (character.unicode() - u'0');
        if (inFraction) ++decimal.scale;
    }
    // Refuses an empty text, a lone sign or a lone point, whereas ".5" and "5." are accepted.
    if (!anyDigit) return std::nullopt;
    if (negative) decimal.mantissa = -decimal.mantissa;
    return decimal.scaledRounded(2);
}

// In the pattern, y, M and d each stand for one digit of their field, and any other character must
// appear as it is. With "yyyy-MM-dd", "2024-03-15" gives 2024, 3 and 15.
std::optional<QDate> parseDate(const QString* input, QStringView pattern)
{
    if (!input) return std::nullopt;
    const QString text = trimmedSpacesAndTabs(*input);
    // Equal lengths make text[i] valid throughout the loop, and refuse a date followed by a time
    // or a zone.
    if (text.size() != pattern.size()) return std::nullopt;
    int year = 0;
    int month = 0;
    int day = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar symbol = pattern[i];
        const QChar character = text[i];
        int* field = symbol == u'y' ? &year : symbol == u'M' ? &month : symbol == u'd' ? &day : nullptr;
        if (!field) {
            if (character != symbol) return std::nullopt;
            continue;
        }
        if (character < u'0' || character > u'9') return std::nullopt;
        *field = *field * 10 + (character.unicode() - u'0');
    }
    const QDate date(year, month, day);
    // Digits in the right places may still name no real day, such as 31 February.
    if (!date.isValid()) return std::nullopt;
    return date;
}

QString expenseLabel(const SupplierInvoice& invoice)
{
    // Chosen from the flag and not from the sign of the total, since an ordinary invoice may also
    // state a negative amount.
    return invoice.isCreditNote ? L("Avoir %1").arg(invoice.number) : L("Facture %1").arg(invoice.number);
}

} // namespace EInvoiceReader

} // namespace tavolin
