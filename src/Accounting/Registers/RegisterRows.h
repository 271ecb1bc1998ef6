// The rows of the receipts book and of the purchases register, built afresh from payments and
// expenses, and the sums the screens, the books, the declarations and the dashboard read of them.
#pragma once

#include "Foundation/ExpenseCategory.h"
#include "Foundation/Money.h"
#include "Foundation/ReceiptEntry.h"
#include "Foundation/SettledVAT.h"

#include <QList>
#include <array>
#include <expected>

namespace tavolin {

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

// The row of a payment, with what it carries of its invoice (SettledVAT): its share, rate by rate, of
// what its invoice still owed at its date, the credit notes dated before it taken off, and what it paid
// beyond that. Without a document, the VAT of its own rate (ownVAT).
std::expected<ReceiptEntry, MoneyError> receiptEntry(const Payment& payment);
// The VAT a receipt without invoice holds at the rate chosen on it; 0 with a document (its VAT is the
// invoice's) and where the rate is not known.
MoneyResult ownVAT(const Payment& payment);
// The row of a payment whose share is already known.
ReceiptEntry receiptEntry(const Payment& payment, const SettledVAT::Carried& carried);
ReceiptEntry receiptEntry(const Payment& payment, qint64 vatCents);
ExpenseEntry expenseEntry(const Expense& expense);

// The rows dated inside the interval, earliest first; rows of the same instant keep their order.
QList<ReceiptEntry> sortEntriesByDate(const QList<ReceiptEntry>& entries, const DateInterval& interval);
// Turnover net of VAT (the client's money left out) per month of the year; rows of other years are
// left out.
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
