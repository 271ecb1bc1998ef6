/*
 * Turns payments and expenses into plain register rows, then sorts and adds up those rows. A
 * payment without a document takes its VAT from its own rate; one with a document takes its share
 * of the invoice's VAT, worked out together with the invoice's other payments. The sums made here
 * go through checkedAdd, so a total beyond 64 bits comes back as a MoneyError. Nothing is kept
 * between calls.
 */
#include "Accounting/Registers/RegisterRows.h"

#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/ReceiptVAT.h"
#include "Foundation/Try.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"

#include <algorithm>

namespace tavolin::Registers {

MoneyResult ownVAT(const Payment& payment)
{
    if (payment.document()) return 0;
    return ReceiptVAT::total(payment.amountCents(), payment.vatRateBP(), payment.vatCents());
}

std::expected<ReceiptEntry, MoneyError> receiptEntry(const Payment& payment)
{
    const Document* document = payment.document();
    if (!document) {
        qint64 vat = 0;
        TRY_ASSIGN(vat, ownVAT(payment));
        return receiptEntry(payment, vat);
    }
    // carriedByPayments needs the context, so a document outside one gives a row with 0 VAT, not
    // an error.
    if (!document->context()) return receiptEntry(payment, 0);
    // The invoice's payments carry its VAT together: this one's share follows what the others left owed.
    const QList<Payment*> payments = document->payments();
    // The shares come back by position, so the payment's index is noted while the list is built:
    // the third of three payments gets own = 2 and reads byReceipt[2].
    QList<const Payment*> paying;
    qsizetype own = -1;
    for (const Payment* each : payments) {
        if (each == &payment) own = paying.size();
        paying.append(each);
    }
    // The payment can name a document whose list doesn't hold it; this also keeps -1 from being
    // used as an index.
    if (own < 0) return receiptEntry(payment, 0);
    const SettledVAT::CarriedAll carried = carriedByPayments(paying, *document->context());
    if (carried.failure) return std::unexpected(*carried.failure);
    return receiptEntry(payment, carried.byReceipt[own]);
}

ReceiptEntry receiptEntry(const Payment& payment, const SettledVAT::Carried& carried)
{
    // The common fields are filled with a placeholder VAT of 0, replaced just below. heldCents is
    // set on this path only; a row built from a bare VAT amount keeps its default.
    ReceiptEntry entry = receiptEntry(payment, 0);
    // Its parts were each checked to fit: their sum is the error only beyond the 64-bit range.
    entry.vatCents = carried.vatCents().value_or(0);
    entry.heldCents = carried.heldCents;
    return entry;
}

ReceiptEntry receiptEntry(const Payment& payment, qint64 vatCents)
{
    ReceiptEntry entry;
    entry.date = payment.date();
    entry.payer = payment.payerName();
    entry.nature = payment.label();
    entry.amountCents = payment.amountCents();
    entry.method = method(payment);
    entry.reference = payment.reference();
    // An unnumbered document leaves the number empty, just as having no document does.
    if (const Document* document = payment.document())
        entry.invoiceNumber = document->number().value_or(QString());
    entry.vatCents = vatCents;
    return entry;
}

ExpenseEntry expenseEntry(const Expense& expense)
{
    ExpenseEntry entry;
    entry.date = expense.date();
    entry.supplier = expense.supplier();
    entry.label = expense.label();
    entry.amountCents = expense.amountCents();
    entry.category = category(expense);
    entry.method = paymentMethod(expense);
    // Tells only that a file name is recorded; the file itself isn't looked for.
    entry.hasAttachment = expense.attachmentFileName().has_value();
    return entry;
}

QList<ReceiptEntry> sortEntriesByDate(const QList<ReceiptEntry>& entries, const DateInterval& interval)
{
    QList<ReceiptEntry> kept = ReceiptEntry::filter(entries, interval);
    const auto earlier = [](const ReceiptEntry& a, const ReceiptEntry& b) { return a.date < b.date; };
    // The registers' and the file's receipts come in that order already: a year of them is not moved
    // through a sort that would leave them where they are.
    if (!std::is_sorted(kept.cbegin(), kept.cend(), earlier))
        std::stable_sort(kept.begin(), kept.end(), earlier);
    return kept;
}

std::expected<MonthlyTotals, MoneyError> monthlyTotals(
    const QList<const ReceiptEntry*>& entries, int year, const Calendar& calendar)
{
    // Zeroed at the start, so a month without rows reads 0.
    MonthlyTotals totals{};
    // Month starts of the year once, then each row by comparison: no time-zone conversion per row.
    std::array<Instant, 13> starts;
    for (int month = 0; month < 12; ++month)
        starts[month] = calendar.startOfDay(QDate(year, month + 1, 1));
    // The thirteenth bound closes December, which then needs no case of its own.
    starts[12] = calendar.startOfDay(QDate(year + 1, 1, 1));
    for (const ReceiptEntry* entry : entries) {
        if (entry->date < starts[0] || !(entry->date < starts[12])) continue;
        // Finds the first month start strictly after the date. A row dated exactly at the start of
        // 1 March stops at starts[3], so month is 2, March's index. The check above keeps the
        // result within 0 to 11.
        const auto next = std::upper_bound(starts.begin(), starts.end(), entry->date);
        const auto month = std::distance(starts.begin(), next) - 1;
        qint64 net = 0;
        TRY_ASSIGN(net, entry->netCents());
        TRY_ASSIGN(totals[month], checkedAdd(totals[month], net));
    }
    return totals;
}

std::expected<MonthlyTotals, MoneyError> monthlyTotals(
    const QList<ReceiptEntry>& entries, int year, const Calendar& calendar)
{
    QList<const ReceiptEntry*> rows;
    rows.reserve(entries.size());
    for (const ReceiptEntry& entry : entries)
        rows.append(&entry);
    return monthlyTotals(rows, year, calendar);
}

MoneyResult netTotal(const QList<ReceiptEntry>& entries)
{
    return ReceiptEntry::netTotal(entries);
}

MoneyResult amountTotal(const QList<ReceiptEntry>& entries)
{
    // An overflow partway fails the whole total, even if later negative rows would have brought it
    // back in range.
    qint64 total = 0;
    for (const ReceiptEntry& entry : entries)
        TRY_ASSIGN(total, checkedAdd(total, entry.amountCents));
    return total;
}

MoneyResult amountTotal(const QList<const ReceiptEntry*>& entries)
{
    qint64 total = 0;
    for (const ReceiptEntry* entry : entries)
        TRY_ASSIGN(total, checkedAdd(total, entry->amountCents));
    return total;
}

MoneyResult amountTotal(const QList<ExpenseEntry>& entries)
{
    qint64 total = 0;
    for (const ExpenseEntry& entry : entries)
        TRY_ASSIGN(total, checkedAdd(total, entry.amountCents));
    return total;
}

} // namespace tavolin::Registers
