/*
 * Turns the sales, purchases and receipts of the input into the accounting entries of one fiscal
 * year. The constructor indexes the whole input once: sales by id, valuations, party codes,
 * purchase codes and reversals. run() then posts according to the basis, joins offsets, letters
 * the accrual entries and returns them in order of validation along with the warnings. The helpers
 * below supply what postings need, such as lines, piece references, debit rows and letter groups,
 * and several hand out pointers into m_input, which therefore must not change after construction.
 */
#include "Accounting/Books/Builder.h"

#include "Accounting/Books/Labels.h"
#include "Accounting/Books/PartyCodes.h"
#include "Accounting/Books/Valuation.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/ClosureCorrections.h"
#include "Foundation/Coding.h"
#include "Foundation/Trimming.h"

#include <algorithm>

namespace tavolin::Accounting {

// Both bounds are exclusive, so the sum or difference of two accepted amounts still fits in 64
// bits. The parameter is 128 bits wide so that callers can test a result before narrowing it.
bool isBookable(__int128 cents)
{
    constexpr __int128 limit = __int128(1) << 62;
    return cents > -limit && cents < limit;
}

// The input is moved into m_input, so the ledger reads the closures from there and not from the
// emptied parameter. This needs m_input to be declared ahead of m_ledger in the class.
Builder::Builder(Input input, AccountingBasis basis, const Calendar& calendar)
    : m_input(std::move(input))
    , m_basis(basis)
    , m_days(calendar)
    , m_ledger(m_input.closures, basis, calendar)
{
    m_salesByID.reserve(m_input.sales.size());
    for (qsizetype i = 0; i < m_input.sales.size(); ++i) {
        // With a repeated id the first sale wins. The sizes then differ, for example 3 sales for 2
        // ids, and m_saleIDsUnique becomes false.
        if (!m_salesByID.contains(m_input.sales.at(i).id)) m_salesByID.insert(m_input.sales.at(i).id, i);
    }
    m_saleIDsUnique = m_salesByID.size() == m_input.sales.size();
    m_valuations = valuations(m_input);

    // Every piece of every year takes part, so that a party's code does not depend on the year exported.
    QList<Party> clients;
    clients.reserve(m_input.sales.size());
    for (const Sale& sale : std::as_const(m_input.sales))
        clients.append(sale.client);
    m_clientCodes = partyCodes(clients, QStringLiteral("C"));
    QList<Party> suppliers;
    suppliers.reserve(m_input.purchases.size());
    for (const Purchase& purchase : std::as_const(m_input.purchases))
        suppliers.append(purchase.supplier);
    m_supplierCodes = partyCodes(suppliers, QStringLiteral("F"));

    // Purchases of one day whose ids begin alike are told apart by 12 characters of their ids.
    QHash<QString, QList<qsizetype>> byShortCode;
    byShortCode.reserve(m_input.purchases.size());
    // Filled in step with the purchases: the code at index i belongs to purchase i, and
    // purchasePieceRef() depends on it.
    m_shortCodes.reserve(m_input.purchases.size());
    for (qsizetype i = 0; i < m_input.purchases.size(); ++i) {
        const Purchase& purchase = m_input.purchases.at(i);
        m_shortCodes.append(shortPurchaseCode(purchase, m_days.day(purchase.date)));
        byShortCode[m_shortCodes.last()].append(i);
    }
    for (auto group = byShortCode.cbegin(); group != byShortCode.cend(); ++group) {
        for (qsizetype i : group.value()) {
            const Purchase& purchase = m_input.purchases.at(i);
            // A purchase alone under its short code keeps that code. Where two or more share one,
            // each of them gets the longer form, not just the later ones, so the result does not
            // depend on their order.
            m_purchaseLetters.insert(purchase.id,
                group.value().size() == 1 ? group.key()
                                          : u'D' + dayCode(m_days.day(purchase.date)) + u'-'
                        + Coding::uuidText(purchase.id).remove(u'-').left(12));
        }
    }

    // A negative purchase of the same supplier, reference and opposite amount cancels an earlier one.
    QList<ClosureCorrections::Piece> pieces;
    // Without a negative purchase nothing can be a reversal: the loop is skipped and the matching
    // receives an empty list.
    const bool cancels = std::any_of(m_input.purchases.cbegin(), m_input.purchases.cend(),
        [](const Purchase& purchase) { return purchase.amountCents < 0; });
    if (cancels) pieces.reserve(m_input.purchases.size());
    for (qsizetype i = 0; cancels && i < m_input.purchases.size(); ++i) {
        const Purchase& purchase = m_input.purchases.at(i);
        const QString reference = trimmedWhitespace(purchase.reference);
        // A blank reference is replaced by the short code, so purchases without a reference are
        // not all treated as sharing the same one.
        pieces.append(ClosureCorrections::Piece{purchase.id, purchase.supplier.key,
            reference.isEmpty() ? m_shortCodes.at(i) : reference, purchase.amountCents, purchase.date,
            purchase.recordedAt});
    }
    const QHash<QUuid, ClosureCorrections::Piece> matches = ClosureCorrections::matchReversals(pieces);
    for (auto match = matches.cbegin(); match != matches.cend(); ++match)
        m_reversalOf.insert(match.value().id, match.key());
}

// Postings come first, then the offsets, then the letters, which only the accrual basis has. The
// entries are sorted and moved into the result at the end, once nothing more will change them.
Result Builder::run(const FiscalYear& fiscalYear)
{
    // Account titles, categories and natures go into the books in French whatever the interface language.
    const AppLanguage::Override french(AppLanguage::french);
    m_year = fiscalYear;
    if (m_basis == AccountingBasis::accrual) {
        postSales(fiscalYear);
        postSettlements(fiscalYear);
        postPurchases(fiscalYear);
    } else {
        postCashReceipts(fiscalYear);
        postCashExpenses(fiscalYear);
    }
    joinOffsets();
    if (m_basis == AccountingBasis::accrual) letter(fiscalYear.end);
    m_priorLines.clear();

    struct Kept {
        Instant validatedAt;
        Instant date;
        qsizetype index;
    };
    QList<Kept> kept;
    kept.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries.at(i);
        kept.append(Kept{entry.validatedAt, entry.date, i});
    }
    // Validation time comes first and the piece's date second: an entry dated 1 March but
    // validated on the 3rd follows one dated and validated on the 2nd. The sort is stable, so full
    // ties keep the order of posting.
    std::stable_sort(kept.begin(), kept.end(), [](const Kept& a, const Kept& b) {
        if (a.validatedAt != b.validatedAt) return a.validatedAt < b.validatedAt;
        return a.date < b.date;
    });

    Result result;
    result.entries.reserve(kept.size());
    qint64 priorYearSettlements = 0;
    for (const Kept& item : std::as_const(kept)) {
        Entry& entry = m_entries[item.index];
        const bool isSettlement
            = entry.origin.kind == Origin::receipt || entry.origin.kind == Origin::settlement;
        // Counts settlements whose piece is dated before the year began. This and the kind are
        // read before the entry is moved out below. The count ends up in a single warning, given
        // on the accrual basis only.
        if (isSettlement && entry.pieceDate < fiscalYear.start) ++priorYearSettlements;
        result.entries.append(std::move(entry));
    }
    m_entries.clear();
    if (m_basis == AccountingBasis::accrual && priorYearSettlements != 0) {
        Warning warning{Warning::priorYearSettlements};
        warning.count = priorYearSettlements;
        m_warnings.append(warning);
    }
    for (const LooseAsset& asset : std::as_const(m_input.looseAssets)) {
        if (!inYear(fiscalYear, asset.date)) continue;
        Warning warning{Warning::assetWithoutPurchase};
        warning.label = asset.label;
        m_warnings.append(warning);
    }
    result.warnings = m_warnings;
    result.closures = m_ledger.closures();
    return result;
}

// Returns null for a missing or unknown id. The pointer leads into m_input.sales and is not owned
// by the caller.
const Sale* Builder::sale(const std::optional<QUuid>& id) const
{
    if (!id) return nullptr;
    const auto found = m_salesByID.constFind(*id);
    return found == m_salesByID.cend() ? nullptr : &m_input.sales.at(*found);
}

// Each account is resolved with the overrides on first use and kept in the slot of its key's
// ordinal; later calls return the same object.
const Account& Builder::account(AccountKey key)
{
    std::optional<Account>& slot = m_accounts[key.ordinal()];
    if (!slot) slot = key.account(m_input.overrides);
    return *slot;
}

// A line never carries a negative figure: debiting -500 gives a credit of 500. Amounts are
// expected within the isBookable() range, where changing the sign cannot overflow.
Line Builder::debit(AccountKey key, qint64 amount, const QString& label)
{
    Line line;
    line.account = account(key);
    line.label = label;
    if (amount >= 0)
        line.debitCents = amount;
    else
        line.creditCents = -amount;
    return line;
}

// Swapping the two sides of a debit keeps the sign rule: crediting 500 gives a credit of 500, and
// crediting -500 a debit of 500.
Line Builder::credit(AccountKey key, qint64 amount, const QString& label)
{
    Line line = debit(key, amount, label);
    std::swap(line.debitCents, line.creditCents);
    return line;
}

// Compares the start of the day, with both ends included, so a piece of 18:30 on the last day
// belongs to the year even if year.end is that day's midnight.
bool Builder::inYear(const FiscalYear& year, const Instant& date)
{
    const Instant day = m_days.startOfDay(date);
    return year.start <= day && day <= year.end;
}

// An entry is not validated before its own day: recorded on 5 March for 10 March, it takes 10
// March at 00:00; recorded on 12 March, it takes the moment of recording.
Instant Builder::validation(const Instant& date, const Instant& recordedAt)
{
    return std::max(m_days.startOfDay(date), recordedAt);
}

// Stays silent for a date outside the year, so exporting one year does not warn about the pieces
// of another.
void Builder::warnOutOfRange(const FiscalYear& year, const Instant& date, const QString& piece)
{
    if (!inYear(year, date)) return;
    Warning warning{Warning::amountsOutOfRange};
    warning.piece = piece;
    m_warnings.append(warning);
}

QString Builder::receiptPieceRef(const Receipt& receipt)
{
    const QString reference = trimmedWhitespace(receipt.reference);
    if (!reference.isEmpty()) return reference;
    return u'R' + dayCode(m_days.day(receipt.date)) + u'-' + shortID(receipt.id);
}

QString Builder::purchasePieceRef(const Purchase& purchase)
{
    const QString reference = trimmedWhitespace(purchase.reference);
    if (!reference.isEmpty()) return reference;
    // The index is the distance from the start of the list, so the argument must be an element of
    // m_input.purchases itself. A copy would give a meaningless index.
    return m_shortCodes.at(&purchase - m_input.purchases.constData());
}

std::optional<QList<DebitRow>> Builder::purchaseDebits(const Purchase& purchase) const
{
    return purchaseDebits(purchase, purchaseLabel(purchase));
}

// Splits a purchase into rows that add up to its amount, or returns nothing if a figure is out of
// range. The share is out of 10000, and a company has the whole. With 12000 cents, 2000 of them
// VAT, and a share of 6000, the VAT row is 1200, the charge 6000 and the owner's row 4800. Rows of
// zero are returned too.
std::optional<QList<DebitRow>> Builder::purchaseDebits(const Purchase& purchase, const QString& label) const
{
    const qint64 share
        = m_input.isCompany ? 10000 : std::clamp<qint64>(purchase.professionalShareBP, 0, 10000);
    const __int128 amount = purchase.amountCents;
    if (!isBookable(amount) || !isBookable(purchase.vatCents)) return std::nullopt;
    const MoneyResult vat = shareOfAmount(purchase.vatCents, share);
    if (!vat) return std::nullopt;
    if (purchase.asset) {
        // The VAT that is not deducted stays in the asset's cost.
        const __int128 cost = amount - *vat;
        if (!isBookable(cost)) return std::nullopt;
        return QList<DebitRow>{{AccountKey::of(*purchase.asset), qint64(cost), label},
            {AccountKey::vatDeductibleAssets, *vat, label + QStringLiteral(" - TVA")}};
    }
    const MoneyResult net = checkedSubtract(purchase.amountCents, purchase.vatCents);
    if (!net) return std::nullopt;
    const MoneyResult charge = shareOfAmount(*net, share);
    if (!charge) return std::nullopt;
    // The owner's personal share carries its VAT, which is not deducted.
    const __int128 personal = amount - *charge - *vat;
    if (!isBookable(personal)) return std::nullopt;
    return QList<DebitRow>{{AccountKey::of(purchase.category), *charge, label},
        {AccountKey::vatDeductible, *vat, label + QStringLiteral(" - TVA")},
        {AccountKey::owner, qint64(personal), label + QStringLiteral(" - part personnelle")}};
}

// A credit note joins the group of the invoice it credits, so the two can be lettered together. If
// that invoice is not in the input, the note forms a group under its own id.
QUuid Builder::letterGroupSaleID(const Sale& sale) const
{
    if (sale.isCreditNote && sale.creditedInvoiceID && m_salesByID.contains(*sale.creditedInvoiceID))
        return *sale.creditedInvoiceID;
    return sale.id;
}

// The text is built once per sale and kept. Its "411:" prefix is what letterCode() looks for.
QString Builder::saleLetterGroup(const Sale& sale)
{
    auto found = m_saleLetterGroups.constFind(sale.id);
    if (found == m_saleLetterGroups.cend())
        found = m_saleLetterGroups.insert(
            sale.id, QStringLiteral("411:") + Coding::uuidText(letterGroupSaleID(sale)));
    return *found;
}

// Turns a group key into the code shown: the sale's number for account 411, the purchase's code
// for other accounts. A key that cannot be parsed or found is returned unchanged, so a group
// always has some code.
QString Builder::letterCode(const QString& group) const
{
    // "<account>:<id>", both halves present.
    const qsizetype colon = group.indexOf(u':');
    // A colon at -1 or 0 means no account, and one in last place means no id.
    if (colon <= 0 || colon == group.size() - 1) return group;
    const QStringView account = QStringView(group).left(colon);
    const auto id = Coding::uuidFromText(group.mid(colon + 1));
    if (!id) return group;
    if (account == u"411") {
        if (const Sale* found = sale(*id)) return found->number;
        return group;
    }
    return m_purchaseLetters.value(*id, group);
}

namespace {

// Sorts pointers and leaves the input untouched. Date, time of recording and id text are compared
// in turn, so pieces with distinct ids come out in the same order however the input was arranged.
template <typename Piece> QList<const Piece*> inOrder(const QList<Piece>& pieces)
{
    QList<const Piece*> ordered;
    ordered.reserve(pieces.size());
    for (const Piece& piece : pieces)
        ordered.append(&piece);
    std::stable_sort(ordered.begin(), ordered.end(), [](const Piece* a, const Piece* b) {
        if (a->date != b->date) return a->date < b->date;
        if (a->recordedAt != b->recordedAt) return a->recordedAt < b->recordedAt;
        return uuidTextLess(a->id, b->id);
    });
    return ordered;
}

} // namespace

QList<const Receipt*> Builder::receiptsInOrder() const
{
    return inOrder(m_input.receipts);
}

// The pointers lead to the elements of m_input.purchases, as purchasePieceRef() requires.
QList<const Purchase*> Builder::purchasesInOrder() const
{
    return inOrder(m_input.purchases);
}

} // namespace tavolin::Accounting
