/*
 * Builds the books' input from the store file with plain SQL. Both input functions open a reader
 * and begin on it before the first query; the checked one first scans for unreadable values, then
 * both go through readInput, which reads sales, payments, expenses and assets in turn and passes
 * the lists with the base to makeInput. The first read that fails ends the whole attempt with no
 * input. Sales take two stages: rows are copied out one by one, then their encoded columns are
 * decoded in parallel.
 */
#include "Accounting/Books/StoredInput.h"

#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/Trimming.h"
#include "Model/Entity.h"
#include "Store/StoredRows.h"
#include "Store/UnreadableRecords.h"

#include <QSet>
#include <QtConcurrent/QtConcurrentMap>
#include <functional>

namespace tavolin::Accounting {

namespace {

// One row with its encoded columns still undecoded. They are held as byte arrays because the
// decoding starts after the query has moved past the row. Each decoding task writes to its own
// element alone, the failure flag included, so no lock is needed.
struct StoredSale {
    SaleValues values;
    QByteArray lines;
    QByteArray frozen; // the client copy, read only where the name comes from it
    bool failed = false;
};

std::optional<QList<SaleValues>> readSales(StoreReader& reader)
{
    QList<StoredSale> stored;
    StoredRows rows(reader,
        "SELECT d.id, d.kindRaw, d.statusRaw, d.number, d.issueDate, d.issuedAt, c.id, c.name, "
        "d.clientSnapshot, "
        "d.title, d.operationCategoryRaw, d.invoiceTypeRaw, d.sourceID, d.vatEnabled, d.lines, "
        "d.currencyCode, "
        "d.vatEURCents FROM \"Document\" AS d LEFT JOIN \"Client\" AS c ON c.pk = d.client "
        "WHERE d.number IS NOT NULL ORDER BY d.pk");
    while (rows.next()) {
        // The query has already dropped rows without a number, hence the constant true.
        // storedUnreadableInput selects its sales with the same condition and the same test; the
        // two must change together, or the check would cover other sales than the books use.
        if (!isSale(rows.text(1), true, rows.text(2))) continue;
        StoredSale& sale = stored.emplace_back();
        SaleValues& values = sale.values;
        values.id = rows.uuid(0);
        values.kindRaw = rows.text(1);
        values.number = rows.text(3);
        values.issueDate = Instant{rows.real(4)};
        if (!rows.isNull(5)) values.issuedAt = Instant{rows.real(5)};
        // The join leaves these columns null for a document with no client row; the client ID then
        // stays unset.
        if (!rows.isNull(6)) {
            values.clientID = rows.uuid(6);
            values.clientName = rows.text(7);
        }
        // A client name made of blanks alone counts as missing. In the other cases the copy stays
        // null, which tells the decoding stage to skip it.
        if (!rows.isNull(8) && (!values.clientID || trimmedBlanks(values.clientName).isEmpty()))
            sale.frozen = rows.bytes(8).toByteArray();
        values.title = rows.text(9);
        values.operationCategoryRaw = rows.text(10);
        values.invoiceTypeRaw = rows.text(11);
        values.sourceID = rows.optionalUuid(12);
        values.vatEnabled = rows.integer(13) != 0;
        sale.lines = rows.bytes(14).toByteArray();
        values.currencyCode = rows.text(15);
        values.vatEURCents = rows.optionalInteger(16);
    }
    // The loop also ends when a read fails, so this test is what tells a complete list from a
    // truncated one.
    if (rows.failed()) return std::nullopt;
    // The call returns only once every element is processed, so the list can be read right after
    // it, and it must not grow or shrink meanwhile.
    QtConcurrent::blockingMap(decodingPool(), stored, [](StoredSale& sale) {
        // The books keep the amounts alone (makeInput); a line below zero may deduct a deposit, which
        // its label tells.
        auto lines = DocumentLineText::readAmounts(sale.lines);
        const auto negative
            = [](const DocumentLine& line) { return line.unitPriceCents < 0 || line.quantityMilli < 0; };
        // The cheaper read of amounts serves most cases; a line with, say, a unit price of -5000
        // has the same bytes read again in full. The second result replaces the first, so the test
        // below covers a failure of either.
        if (lines && std::any_of(lines->cbegin(), lines->cend(), negative))
            lines = DocumentLineText::read(sale.lines);
        if (!lines) {
            sale.failed = true;
            return;
        }
        sale.values.lines = std::move(*lines);
        if (sale.frozen.isNull()) return;
        const auto frozen = EntityCoding::decode(ValueType::partySnapshot, sale.frozen);
        if (!frozen)
            sale.failed = true;
        else
            sale.values.frozenName = frozen->value<PartySnapshot>().name;
    });
    QList<SaleValues> sales;
    sales.reserve(stored.size());
    for (StoredSale& sale : stored) {
        // One undecodable sale rejects the whole list rather than leaving a gap in the books. The
        // list is still in the query's order, whichever thread finished first.
        if (sale.failed) return std::nullopt;
        sales.append(std::move(sale.values));
    }
    return sales;
}

std::optional<QList<PaymentValues>> readPayments(StoreReader& reader)
{
    QList<PaymentValues> payments;
    StoredRows rows(reader,
        "SELECT p.id, p.date, p.createdAt, p.amountCents, p.documentCurrencyCents, p.methodRaw, p.reference, "
        "p.label, p.payerName, d.id, p.vatRateBP, p.vatCents, p.importKey FROM \"Payment\" AS p LEFT JOIN "
        "\"Document\" AS d ON d.pk = p.document ORDER BY p.pk");
    while (rows.next()) {
        // Values are given by position, so the column order, the indexes and the members of
        // PaymentValues have to change together. A payment tied to no document has a null d.id and
        // keeps an empty optional.
        payments.append(PaymentValues{rows.uuid(0), Instant{rows.real(1)}, Instant{rows.real(2)},
            rows.integer(3), rows.optionalInteger(4), rows.text(5), rows.text(6), rows.text(7), rows.text(8),
            rows.optionalUuid(9), rows.optionalInteger(10), rows.optionalInteger(11), rows.optionalText(12)});
    }
    if (rows.failed()) return std::nullopt;
    return payments;
}

std::optional<QList<ExpenseValues>> readExpenses(StoreReader& reader)
{
    QList<ExpenseValues> expenses;
    StoredRows rows(reader,
        "SELECT id, date, createdAt, supplier, label, categoryRaw, amountCents, vatCents, "
        "professionalShareBP, "
        "methodRaw, isUnpaid, paidDate, reference FROM \"Expense\" ORDER BY pk");
    while (rows.next()) {
        ExpenseValues& expense = expenses.emplace_back();
        expense.id = rows.uuid(0);
        expense.date = Instant{rows.real(1)};
        expense.createdAt = Instant{rows.real(2)};
        expense.supplier = rows.text(3);
        expense.label = rows.text(4);
        expense.categoryRaw = rows.text(5);
        expense.amountCents = rows.integer(6);
        expense.vatCents = rows.integer(7);
        expense.professionalShareBP = rows.integer(8);
        expense.methodRaw = rows.text(9);
        expense.isUnpaid = rows.integer(10) != 0;
        // A null date stays unset; read as a number it would pass for a real instant.
        if (!rows.isNull(11)) expense.paidDate = Instant{rows.real(11)};
        expense.reference = rows.text(12);
    }
    if (rows.failed()) return std::nullopt;
    return expenses;
}

std::optional<QList<AssetValues>> readAssets(StoreReader& reader)
{
    QList<AssetValues> assets;
    StoredRows rows(
        reader, "SELECT expenseID, kindRaw, label, acquisitionDate FROM \"FixedAsset\" ORDER BY pk");
    while (rows.next())
        assets.append(AssetValues{rows.optionalUuid(0), rows.text(1), rows.text(2), Instant{rows.real(3)}});
    if (rows.failed()) return std::nullopt;
    return assets;
}

std::optional<Input> readInput(StoreReader& reader, Input base)
{
    const auto sales = readSales(reader);
    if (!sales) return std::nullopt;
    const auto payments = readPayments(reader);
    if (!payments) return std::nullopt;
    const auto expenses = readExpenses(reader);
    if (!expenses) return std::nullopt;
    const auto assets = readAssets(reader);
    if (!assets) return std::nullopt;
    return makeInput(std::move(base), *sales, *payments, *expenses, *assets);
}

} // namespace

std::optional<Input> storedInput(const QString& storePath, Input base)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    // Comes before the first query so that the four reads share one transaction and see the same
    // state of the file.
    reader.begin();
    return readInput(reader, std::move(base));
}

std::optional<Input> checkedStoredInput(const QString& storePath, Input base)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    const auto unreadable = storedUnreadableInput(reader);
    // Two levels are tested: the scan itself failed, or it succeeded and found an unreadable
    // value. Input is read only when neither holds, on the same reader and in the same
    // transaction, so what was checked is what is read.
    if (!unreadable || *unreadable) return std::nullopt;
    return readInput(reader, std::move(base));
}

// The result has three outcomes: an error when the scan could not be done, an empty optional when
// every value reads, and otherwise the first value that does not. No transaction is begun here; a
// caller that goes on to read the records must have begun one.
std::expected<std::optional<UnreadableValue>, StoreError> storedUnreadableInput(StoreReader& reader)
{
    // The numbered sales, and the clients they name.
    QSet<qint64> sales;
    QSet<qint64> clients;
    {
        StoredRows rows(
            reader, "SELECT pk, kindRaw, statusRaw, client FROM \"Document\" WHERE number IS NOT NULL");
        while (rows.next()) {
            if (!isSale(rows.text(1), true, rows.text(2))) continue;
            sales.insert(rows.integer(0));
            // Only a key stored as an integer names a client to check; a null adds none.
            if (rows.storage(3) == StoredRows::Storage::integer) clients.insert(rows.integer(3));
        }
        if (!rows.valid() || rows.failed()) return std::unexpected(StoreError::readFailed);
    }
    // The order of this table decides which value is reported first. A null set means that the
    // class is checked whole, while documents and clients are limited to the keys gathered above.
    const struct {
        EntityKind kind;
        const QSet<qint64>* wanted;
    } classes[] = {{EntityKind::document, &sales}, {EntityKind::client, &clients},
        {EntityKind::payment, nullptr}, {EntityKind::expense, nullptr}, {EntityKind::fixedAsset, nullptr}};
    for (const auto& read : classes) {
        std::function<bool(qint64)> wanted;
        // The lambda copies the pointer, and the sets it points to outlive the loop.
        if (read.wanted) wanted = [set = read.wanted](qint64 pk) { return set->contains(pk); };
        auto found = UnreadableRecords::firstStored(reader, read.kind, wanted);
        // Stops at the first error or the first value found; both are returned as they came.
        if (!found || *found) return found;
    }
    return std::nullopt;
}

} // namespace tavolin::Accounting
