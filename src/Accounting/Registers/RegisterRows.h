// The rows of the receipts book and of the purchases register, built afresh from payments and
// expenses, and the sums the screens, the books, the declarations and the dashboard read of them.
#pragma once

#include "Foundation/ExpenseCategory.h"
#include "Foundation/Money.h"
#include "Foundation/ReceiptEntry.h"

#include <QList>
#include <array>
#include <expected>

namespace tavolin {

class Document;
struct DocumentLine;
class Expense;
class Payment;

// One line of the purchases register: the amount as entered, VAT included.
struct ExpenseEntry {
    Instant date;
    QString supplier;
    QString label;
    ExpenseCategory category = ExpenseCategory::other;
    qint64 amountCents = 0;
    PaymentMethod method = PaymentMethod::other;
    bool hasAttachment = false;

    bool operator==(const ExpenseEntry&) const = default;
};

using MonthlyTotals = std::array<qint64, 12>; // January first

namespace Registers {

// The VAT a payment carries: its share of its document's VAT, in proportion of the document's total;
// 0 without a document, with VAT off, or with a total of 0. Rounded half away from zero.
MoneyResult vatShare(qint64 amountCents, qint64 documentVATCents, qint64 documentTotalCents);
// The VAT of every rate of a document and its total, as the share above reads them.
struct DocumentVAT {
    qint64 vatCents = 0;
    qint64 totalCents = 0;
};
std::expected<DocumentVAT, MoneyError> documentVAT(const Document& document);
// The same from lines already read.
std::expected<DocumentVAT, MoneyError> documentVAT(const QList<DocumentLine>& lines, bool vatEnabled);

std::expected<ReceiptEntry, MoneyError> receiptEntry(const Payment& payment);
// The row of a payment whose document's VAT is already known (none: no document, or VAT off).
std::expected<ReceiptEntry, MoneyError> receiptEntry(
    const Payment& payment, const std::optional<DocumentVAT>& vat);
ExpenseEntry expenseEntry(const Expense& expense);

// The rows dated inside the interval, earliest first; rows of the same instant keep their order.
QList<ReceiptEntry> sortEntriesByDate(const QList<ReceiptEntry>& entries, const DateInterval& interval);
// Turnover net of VAT per month of the year; rows of other years are left out.
std::expected<MonthlyTotals, MoneyError> monthlyTotals(
    const QList<ReceiptEntry>& entries, int year, const Calendar& calendar);
// The same over rows kept elsewhere (a screen's year of a store's rows, without copying them).
std::expected<MonthlyTotals, MoneyError> monthlyTotals(
    const QList<const ReceiptEntry*>& entries, int year, const Calendar& calendar);
// Net of VAT, whatever the dates.
MoneyResult netTotal(const QList<ReceiptEntry>& entries);
// Amounts as recorded, VAT included.
MoneyResult amountTotal(const QList<ReceiptEntry>& entries);
MoneyResult amountTotal(const QList<const ReceiptEntry*>& entries);
MoneyResult amountTotal(const QList<ExpenseEntry>& entries);

} // namespace Registers

} // namespace tavolin
