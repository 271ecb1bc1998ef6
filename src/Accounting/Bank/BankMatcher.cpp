/*
 * Guesses which record a bank movement stands for, by exact amount and then by nearest calendar
 * day, with the words of its label to choose between invoices and as a last resort. The lists it
 * reads come either from objects of the context, through gather() or pieces(), or straight from
 * the store file, through storedPieces(). Both ways drop the bills a reverse entry cancels, and
 * both fill lists of items and names that share their positions, which index() then records by
 * identifier. Amounts are whole cents and distances whole days.
 */
#include "Accounting/Bank/BankMatcher.h"

#include "Accounting/Bank/BankText.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Lists/ListedDocument.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoredRows.h"

#include <QSet>
#include <cstdlib>

namespace tavolin {

namespace {

constexpr double secondsPerDay = 86400;
constexpr int receiptDays = 5;
constexpr int paidExpenseDays = 10;
constexpr int billDays = 45;
constexpr int invoiceDays = 120;
// A client name with fewer folded letters names nobody, as it would turn up in labels by chance.
constexpr int nameLetters = 4;
// Only this many leading letters are sought, so a label that cuts a long name after them still
// names the client.
constexpr int namePrefixLetters = 12;

// The day of an instant as a count, through the calendar: one conversion per date compared.
qint64 dayNumber(const Instant& instant, const Calendar& calendar)
{
    // Day numbers make a distance a plain subtraction: 23:50 and 00:10 the next day are one day
    // apart, though twenty minutes separate them.
    return calendar.day(instant).toJulianDay();
}

// A debit of -4990 looks for an expense of 4990 not tied to a movement yet. Among those within
// their limits the nearest day wins, and of two as near the first in the list, since the
// comparison is strict.
MatchSuggestion debitSuggestion(
    qint64 amountCents, const Instant& date, const QList<ExistingItem>& expenses, const Calendar& calendar)
{
    const qint64 wanted = -amountCents;
    const qint64 movementDay = dayNumber(date, calendar);
    const ExistingItem* best = nullptr;
    qint64 bestDistance = 0;
    for (const ExistingItem& item : expenses) {
        if (item.linked || item.amountCents != wanted) continue;
        qint64 reference = 0;
        if (!item.isUnpaid) {
            reference = dayNumber(item.date, calendar);
            if (std::abs(reference - movementDay) > paidExpenseDays) continue;
        } else {
            // The bank may show the payment the day before the bill's date, not earlier.
            const Instant earliest = calendar.startOfDay(item.date).addingSeconds(-secondsPerDay);
            if (date < earliest) continue;
            // A bill is measured from its due date, or from its own date without one: due on the
            // 30th and paid on the 12th, it is 18 days off, within the 45 allowed.
            reference = dayNumber(item.dueDate.value_or(item.date), calendar);
            if (std::abs(reference - movementDay) > billDays) continue;
        }
        const qint64 distance = std::abs(reference - movementDay);
        if (!best || distance < bestDistance) {
            best = &item;
            bestDistance = distance;
        }
    }
    return best ? MatchSuggestion::of(MatchSuggestion::Kind::expense, best->id) : MatchSuggestion{};
}

// `foldedLabel` must come from BankText::letters() too, or the two texts would not compare. A name
// folded to "menuiseriedupontfreres" is sought as "menuiseriedu".
bool namesClient(const QString& foldedLabel, const QString& clientName)
{
    const QString name = BankText::letters(clientName);
    return name.size() >= nameLetters && foldedLabel.contains(name.left(namePrefixLetters));
}

// Of the unpaid expenses given, those a reverse entry cancels and the reverse entries themselves.
QSet<QUuid> replacedBills(const QList<ClosureCorrections::Piece>& unpaid)
{
    // Both sides of each match go in, the key and the piece it leads to, so neither is offered as
    // a bill to pay.
    QSet<QUuid> replaced;
    const QHash<QUuid, ClosureCorrections::Piece> reversals = ClosureCorrections::matchReversals(unpaid);
    for (auto it = reversals.begin(); it != reversals.end(); ++it) {
        replaced.insert(it.key());
        replaced.insert(it->id);
    }
    return replaced;
}

// To be called after the last append: it records positions, which any later insertion, removal or
// sort would make wrong. Being positions and not pointers, they stay right when the lists are
// copied or moved.
void index(BankMatcher::Pieces& pieces)
{
    pieces.receiptIndex.reserve(pieces.receipts.size());
    for (qsizetype at = 0; at < pieces.receipts.size(); ++at)
        pieces.receiptIndex.insert(pieces.receipts[at].id, at);
    pieces.expenseIndex.reserve(pieces.expenses.size());
    for (qsizetype at = 0; at < pieces.expenses.size(); ++at)
        pieces.expenseIndex.insert(pieces.expenses[at].id, at);
}

} // namespace

ExistingItem ExistingItem::of(const Payment& payment)
{
    // A payment is never a bill to pay and has no due date.
    return {payment.id(), payment.date(), payment.amountCents(), !payment.bankTransactions().isEmpty(), false,
        std::nullopt, payment.persistentID().pk};
}

ExistingItem ExistingItem::of(const Expense& expense)
{
    return {expense.id(), expense.date(), expense.amountCents(), !expense.bankTransactions().isEmpty(),
        expense.isUnpaid(), expense.dueDate(), expense.persistentID().pk};
}

namespace BankMatcher {

// Reversals are looked for among the unpaid expenses alone; a paid one is neither matched nor
// returned.
QList<Expense*> currentBills(const QList<Expense*>& expenses)
{
    QList<Expense*> unpaid;
    QList<ClosureCorrections::Piece> pieces;
    for (Expense* expense : expenses) {
        if (!expense->isUnpaid()) continue;
        unpaid.append(expense);
        pieces.append(ClosureCorrections::piece(*expense));
    }
    const QSet<QUuid> replaced = replacedBills(pieces);
    if (replaced.isEmpty()) return unpaid;
    QList<Expense*> kept;
    for (Expense* expense : unpaid)
        if (!replaced.contains(expense->id())) kept.append(expense);
    return kept;
}

Inputs gather(const QList<const ListedDocument*>& documents, const QList<Payment*>& payments,
    const QList<Expense*>& expenses)
{
    Pieces read = pieces(payments, expenses);
    return {openInvoices(documents), std::move(read.receipts), std::move(read.expenses)};
}

QList<OpenInvoice> openInvoices(const QList<const ListedDocument*>& documents)
{
    QList<OpenInvoice> open;
    for (const ListedDocument* document : documents) {
        if (document->kind != DocumentKind::invoice) continue;
        if (document->status != DocumentStatus::issued && document->status != DocumentStatus::partiallyPaid)
            continue;
        // An invoice whose amounts do not add up has nothing left to match exactly.
        const std::optional<qint64> remaining = openCents(*document);
        if (!remaining) continue;
        // The number comes from the loaded document when the row has one, else from the row
        // itself, and is empty when that has none.
        open.append({document->id,
            document->document ? displayNumber(*document->document) : document->number.value_or(QString()),
            document->clientName, document->issueDate, *remaining, document->row});
    }
    return open;
}

// Applies to one loaded invoice the same tests of kind, status and amount as openInvoices()
// applies to the rows, so that a list mended one invoice at a time equals one read whole. A change
// to the conditions belongs in both.
std::optional<OpenInvoice> openInvoice(const Document& invoice)
{
    if (invoice.isDeleted() || kind(invoice) != DocumentKind::invoice) return std::nullopt;
    const DocumentStatus state = status(invoice);
    if (state != DocumentStatus::issued && state != DocumentStatus::partiallyPaid) return std::nullopt;
    const std::optional<qint64> remaining
        = invoice.context() ? openCents(invoice, *invoice.context()) : std::nullopt;
    if (!remaining) return std::nullopt;
    return OpenInvoice{invoice.id(), displayNumber(invoice), clientName(invoice), invoice.issueDate(),
        *remaining, invoice.persistentID().pk};
}

Pieces pieces(const QList<Payment*>& payments, const QList<Expense*>& expenses)
{
    Pieces pieces;
    pieces.receipts.reserve(payments.size());
    pieces.receiptLabels.reserve(payments.size());
    for (const Payment* payment : payments) {
        pieces.receipts.append(ExistingItem::of(*payment));
        pieces.receiptLabels.append(payment->label());
    }
    // The bills kept are put in a set so that the pass below can follow the order given, paid and
    // unpaid expenses mixed.
    QSet<const Expense*> current;
    for (const Expense* bill : currentBills(expenses))
        current.insert(bill);
    for (const Expense* expense : expenses)
        if (!expense->isUnpaid() || current.contains(expense)) {
            pieces.expenses.append(ExistingItem::of(*expense));
            pieces.expenseSuppliers.append(expense->supplier());
        }
    index(pieces);
    return pieces;
}

// Does from the file what pieces() does from the context, with a reader of its own and no object
// of the context. The two must keep the same expenses in the same way, since either can feed the
// same suggestions.
std::optional<Pieces> storedPieces(const QString& storePath, const Calendar& calendar)
{
    StoreReader reader(storePath);
    if (!reader.isOpen()) return std::nullopt;
    reader.begin();
    Pieces pieces;
    {
        // In the order the context reads them: of two receipts as near, the first is suggested.
        StoredRows rows(reader, "SELECT id, date, amountCents, label, pk FROM \"Payment\" ORDER BY pk");
        const qsizetype count = reader.rowCount("Payment");
        pieces.receipts.reserve(count);
        pieces.receiptLabels.reserve(count);
        while (rows.next()) {
            pieces.receipts.append({rows.uuid(0), Instant{rows.real(1)}, rows.integer(2), false, false,
                std::nullopt, rows.integer(4)});
            pieces.receiptLabels.append(rows.text(3));
        }
        // A read that broke off gives nothing rather than a list cut short.
        if (rows.failed()) return std::nullopt;
    }
    StoredRows rows(reader,
        "SELECT id, date, amountCents, isUnpaid, dueDate, supplier, reference, createdAt, pk FROM "
        "\"Expense\" "
        "ORDER BY pk");
    // The expenses are all held first: a reverse entry may come in a later row than the bill it
    // cancels, so what to keep is known only after the last one.
    QList<ExistingItem> expenses;
    QList<QString> suppliers;
    QList<ClosureCorrections::Piece> unpaid;
    const qsizetype count = reader.rowCount("Expense");
    expenses.reserve(count);
    suppliers.reserve(count);
    while (rows.next()) {
        ExistingItem& expense = expenses.emplace_back();
        expense.id = rows.uuid(0);
        expense.date = Instant{rows.real(1)};
        expense.amountCents = rows.integer(2);
        expense.row = rows.integer(8);
        expense.isUnpaid = rows.integer(3) != 0;
        if (!rows.isNull(4)) expense.dueDate = Instant{rows.real(4)};
        suppliers.append(rows.text(5));
        // Only unpaid rows become candidates for a reversal, as in currentBills(). The supplier
        // just appended is this row's.
        if (expense.isUnpaid)
            unpaid.append(ClosureCorrections::Piece::fromExpense(expense.id, suppliers.last(), rows.text(6),
                expense.date, expense.amountCents, Instant{rows.real(7)}, calendar));
    }
    if (rows.failed()) return std::nullopt;
    const QSet<QUuid> replaced = replacedBills(unpaid);
    pieces.expenses.reserve(expenses.size());
    pieces.expenseSuppliers.reserve(expenses.size());
    // An expense and its supplier are kept or dropped together, which keeps the two lists in step.
    for (qsizetype at = 0; at < expenses.size(); ++at)
        if (!expenses[at].isUnpaid || !replaced.contains(expenses[at].id)) {
            pieces.expenses.append(expenses[at]);
            pieces.expenseSuppliers.append(std::move(suppliers[at]));
        }
    index(pieces);
    return pieces;
}

// Stops at the first kind that answers. A credit of 12000 on the 10th goes to an untied receipt of
// 12000 dated the 12th, even when an open invoice leaves exactly 12000 to pay: the receipt says
// the payment is already recorded.
MatchSuggestion suggestion(qint64 amountCents, const Instant& date, const QString& label,
    const Inputs& inputs, const Calendar& calendar)
{
    const qint64 movementDay = dayNumber(date, calendar);
    // A receipt of that amount recorded within a few days; a debit finds a refund given back so.
    const ExistingItem* receipt = nullptr;
    qint64 receiptDistance = 0;
    for (const ExistingItem& item : inputs.receipts) {
        // Zero is refused, or a movement of zero would be paired with a receipt of zero.
        if (item.linked || item.amountCents != amountCents || amountCents == 0) continue;
        const qint64 distance = std::abs(dayNumber(item.date, calendar) - movementDay);
        if (distance > receiptDays) continue;
        if (!receipt || distance < receiptDistance) {
            receipt = &item;
            receiptDistance = distance;
        }
    }
    if (receipt) return MatchSuggestion::of(MatchSuggestion::Kind::receipt, receipt->id);
    // Debits and zero end here, even without a match: invoices and the label are for credits only.
    if (amountCents <= 0) return debitSuggestion(amountCents, date, inputs.expenses, calendar);

    const QString folded = BankText::letters(label);
    // An invoice may be issued up to 24 hours after the movement's instant.
    const Instant latestIssue = date.addingSeconds(secondsPerDay);
    QList<const OpenInvoice*> candidates;
    QList<const OpenInvoice*> named;
    for (const OpenInvoice& invoice : inputs.openInvoices) {
        if (invoice.remainingCents != amountCents || invoice.issueDate > latestIssue) continue;
        candidates.append(&invoice);
        if (namesClient(folded, invoice.clientName)) named.append(&invoice);
    }
    // A client named in the label comes before nearness: of two invoices of the same amount issued
    // 3 and 40 days earlier, the older is chosen if the label names its client alone.
    const QList<const OpenInvoice*>& choice = named.isEmpty() ? candidates : named;
    const OpenInvoice* nearest = nullptr;
    qint64 nearestDistance = 0;
    for (const OpenInvoice* invoice : choice) {
        const qint64 distance = std::abs(dayNumber(invoice->issueDate, calendar) - movementDay);
        if (!nearest || distance < nearestDistance) {
            nearest = invoice;
            nearestDistance = distance;
        }
    }
    // The limit is tested on the chosen invoice only. When it is too old, the other candidates are
    // not tried again and the label decides.
    if (nearest && nearestDistance <= invoiceDays)
        return MatchSuggestion::of(MatchSuggestion::Kind::invoice, nearest->id);

    // For a credit that no receipt or invoice explains. The amount plays no part, and the
    // suggestion carries no identifier.
    if (folded.contains(QLatin1String("apple")) || folded.contains(QLatin1String("itunes")))
        return MatchSuggestion::of(MatchSuggestion::Kind::appStore);
    if (folded.contains(QLatin1String("stripe"))) return MatchSuggestion::of(MatchSuggestion::Kind::stripe);
    return {};
}

int dayDistance(const Instant& a, const Instant& b, const Calendar& calendar)
{
    return int(std::abs(dayNumber(a, calendar) - dayNumber(b, calendar)));
}

} // namespace BankMatcher

} // namespace tavolin
