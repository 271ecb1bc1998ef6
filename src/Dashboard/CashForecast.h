// The month-by-month cash forecast: a snapshot of what will move money (open invoices, recurrences,
// accepted quotes, bills to pay, past receipts and the regime profile) turned into dated, signed items
// and calendar months with inflows, outflows and a running balance. Pure functions over values.
#pragma once

#include "Foundation/Declarations.h"
#include "Foundation/Money.h"
#include "Foundation/RawValue.h"

#include <QList>
#include <QUuid>
#include <expected>
#include <optional>

namespace tavolin::CashForecast {

struct UnpaidInvoice {
    QString number;
    QString client;
    Instant dueDate;
    qint64 remainingCents = 0; // total with VAT less its credit notes and the payments recorded
    bool operator==(const UnpaidInvoice&) const = default;
};

struct Recurrence {
    QString label;
    QString detail;
    Instant nextDate;
    qint64 intervalMonths = 1; // below 1 counts as 1
    qint64 amountCents = 0;
    bool operator==(const Recurrence&) const = default;
};

struct AcceptedQuote {
    QString number;
    QString client;
    Instant expectedDate;
    qint64 amountCents = 0;
    bool operator==(const AcceptedQuote&) const = default;
};

struct Payable {
    QUuid id; // the expense's
    QString supplier;
    QString reference; // the supplier's invoice reference, may be empty
    Instant date;
    std::optional<Instant> dueDate;
    qint64 amountCents = 0; // to pay, positive
    bool operator==(const Payable&) const = default;
};

struct Input {
    Instant today; // the start of the current day
    int horizonMonths = 6; // counting the current month; below 1 counts as 1
    qint64 startingBalanceCents = 0;
    QList<UnpaidInvoice> unpaidInvoices;
    QList<Recurrence> recurringInvoices;
    QList<AcceptedQuote> acceptedQuotes;
    QList<Recurrence> recurringExpenses;
    QList<Payable> payables;
    RegimeProfile profile;
    QList<ReceiptEntry> pastReceipts;
    bool includeQuotes = true;
    bool includesContributions = false; // the micro-entrepreneur's contributions are estimated
};

// The origin of an item, in the order items of one instant are listed.
enum class Kind { invoice, recurringInvoice, quote, recurringExpense, payable, urssaf };

struct Item {
    QString id; // built from the source: stable from one forecast to the next
    Instant date; // never before today
    QString label; // who pays or is paid
    QString detail; // what it is
    qint64 amountCents = 0; // positive in, negative out
    Kind kind = Kind::invoice;
    bool isProbable = false; // accepted quotes only
    bool operator==(const Item&) const = default;
};

struct Month {
    Instant start; // also the month's identity
    qint64 inflowCents = 0;
    qint64 outflowCents = 0; // positive
    qint64 balanceCents = 0; // at the end of the month
    QList<Item> items; // in date order
    bool operator==(const Month&) const = default;
};

// A recurrence yields at most this many dates, those moved to today included.
inline constexpr int maximumOccurrences = 60;

// The first instant of the month after the forecast window.
Instant horizonEnd(const Input& input, const Calendar& calendar);
// Every item dated before the horizon end, by date (ties in the order produced). Sums beyond the
// 64-bit range are the error, never a wrong figure.
std::expected<QList<Item>, MoneyError> items(const Input& input, const Calendar& calendar);
// Exactly max(horizonMonths, 1) months from the month of today.
std::expected<QList<Month>, MoneyError> months(const Input& input, const Calendar& calendar);
// Stable: items of one date keep their order.
void sortByDate(QList<Item>& items);

// The dates a recurrence yields before `end`: each occurrence that should already have happened is
// expected on `today`.
QList<Instant> occurrences(
    const Recurrence& recurrence, const Instant& today, const Instant& end, const Calendar& calendar);
// The seconds since 1970 of an instant as item identifiers write them: the shortest decimal that reads
// back exactly, a whole number ending in ".0".
QString secondsText(const Instant& instant);

} // namespace tavolin::CashForecast

namespace tavolin {

namespace CashForecast {
// The case name.
QString rawValue(Kind kind);
size_t qHash(const Item& item, size_t seed = 0);
} // namespace CashForecast

template <> QList<CashForecast::Kind> allCases<CashForecast::Kind>();
template <> std::optional<CashForecast::Kind> fromRaw<CashForecast::Kind>(const QString& raw);

} // namespace tavolin
