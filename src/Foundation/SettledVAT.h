// What an invoice's payments carry of its sales and VAT, rate by rate, and the VAT its issue makes due.
// A payment carries its share of what the invoice still owes at its date, the credit notes dated before
// it taken off; what it pays beyond that is the client's money, no sale. A refund takes back first what
// the credit notes left to give back (in their proportions), then that money, then what was paid (in
// the proportions it was paid in). Once payments, refunds and credit notes settle the invoice, its
// payments have carried its VAT net of the credit notes to the cent, and a credit note never moves the
// VAT of a payment made before it. Every reader of the VAT (the return, the books, the receipts book)
// fills an `Invoice` and asks `carried`, so that one rule holds everywhere.
#pragma once

#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "Foundation/OperationCategory.h"

#include <QList>
#include <expected>
#include <optional>

namespace tavolin::SettledVAT {

// An invoice, or a credit note of it: its base and VAT rate by rate (none with VAT off) and its total
// with VAT.
struct Piece {
    Instant date; // its issue date
    Instant recordedAt; // when it was numbered: a piece numbered after the closure of its day is late
    QList<VATPart> parts;
    qint64 totalCents = 0;

    bool operator==(const Piece&) const = default;
};

// A document's lines as its payments read them; the error when they do not add up.
std::expected<Piece, MoneyError> piece(
    const QList<DocumentLine>& lines, bool vatEnabled, const Instant& date, const Instant& recordedAt = {});

struct Paid {
    Instant date;
    qint64 amountCents = 0; // in euros; negative for a refund
    // In the invoice's currency when it is not in euros (its shares are then taken of that amount and
    // turned into euros in the payment's proportion); none for a euro invoice.
    std::optional<qint64> documentCents;
    qsizetype receipt = -1; // where the caller wants what it carries

    bool operator==(const Paid&) const = default;
};

// Whether the VAT of an invoice falls due when it is issued: goods (their delivery, which the invoice
// dates) and services under the option for débits. An invoice of goods and services without a split by
// line is declared whole at its date, so that nothing of it is declared late.
bool dueOnIssue(OperationCategory category, bool vatOnDebits);

// An invoice as its payments' VAT reads it: its credit notes (numbered) and its payments, in the order
// its receipts were given (payments of one instant are taken in that order).
struct Invoice {
    Piece piece;
    QList<Piece> creditNotes;
    QList<Paid> payments;
    bool vatDueOnIssue = false;
    bool mixed = false; // goods and services: declared whole at its date
};

// What one payment carries: the sales and VAT it settles rate by rate (negative for what a refund takes
// back; parts of no VAT left out), and what of it is the client's money beyond what was owed (paid in,
// or, negative, paid back).
struct Carried {
    QList<VATPart> parts;
    qint64 heldCents = 0;
    bool vatDueOnIssue = false; // its VAT was declared with its invoice

    bool operator==(const Carried&) const = default;
    // The VAT of its parts; the error beyond the 64-bit range.
    MoneyResult vatCents() const;
};

// What each payment of each invoice carries, at the `receipt` place of its `Paid` among `receiptCount`
// (places no payment names carry nothing). Shares are rounded half away from zero. The first share that
// cannot be worked out (beyond the 64-bit range) is the error given back beside them; the payments of
// its invoice then carry nothing.
struct CarriedAll {
    QList<Carried> byReceipt;
    std::optional<MoneyError> failure;
};
CarriedAll carried(const QList<Invoice>& invoices, qsizetype receiptCount);
// The same for one invoice, in the order of its payments.
std::expected<QList<Carried>, MoneyError> carried(const Invoice& invoice);

// The VAT an invoice whose VAT falls due on issue makes due at its date, and each of its credit notes
// takes back at theirs (negative); none for any other invoice.
struct Issued {
    Instant date;
    Instant recordedAt;
    QList<VATPart> parts; // parts of no VAT left out
    bool mixed = false;

    bool operator==(const Issued&) const = default;
};
QList<Issued> issued(const Invoice& invoice);

} // namespace tavolin::SettledVAT
