// One row of the receipts register as the declarations read it, and the year interval of the registers.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/Money.h"
#include "Foundation/PaymentMethod.h"

#include <QList>

namespace tavolin {

// A span of time: from `start` included to `end` excluded.
struct DateInterval {
    Instant start;
    Instant end;

    // From the start of 1 January of the year to the start of 1 January of the next one.
    static DateInterval year(int year, const Calendar& calendar);
    bool contains(const Instant& instant) const { return start <= instant && instant < end; }
    bool operator==(const DateInterval&) const = default;
};

// Built from a payment by Registers::receiptEntry; the first four fields are all the declarations need.
struct ReceiptEntry {
    Instant date; // when the money was received
    qint64 amountCents = 0; // including VAT; negative for a refund
    qint64 vatCents = 0; // the VAT share of the amount
    // Of the amount, the client's money beyond what its invoice owed (negative when paid back): no sale.
    qint64 heldCents = 0;
    QString payer;
    QString nature; // what the money was received for
    PaymentMethod method = PaymentMethod::other;
    QString reference;
    QString invoiceNumber; // empty without a numbered document

    bool operator==(const ReceiptEntry&) const = default;

    // The sale it brings in, net of VAT and of the client's money.
    MoneyResult netCents() const;

    // The rows dated inside the interval, in the order given.
    static QList<ReceiptEntry> filter(const QList<ReceiptEntry>& entries, const DateInterval& interval);
    static MoneyResult netTotal(const QList<ReceiptEntry>& entries);
};

} // namespace tavolin
