// The VAT that an invoice's payments carry when VAT falls due as the money comes in: each payment its
// share, rate by rate, of what the invoice still owes at its date, the credit notes dated before it
// taken off. Once payments and credit notes settle the invoice, its payments have carried its VAT net
// of the credit notes to the cent, and a credit note never moves the VAT of a payment made before it.
#pragma once

#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"

#include <QList>
#include <expected>

namespace tavolin::SettledVAT {

// An invoice, or a credit note of it: its base and VAT rate by rate and its total with VAT.
struct Piece {
    Instant date; // a credit note's issue date
    QList<VATPart> parts;
    qint64 totalCents = 0;
};

// A document's lines as its payments' VAT reads them; the error when they do not add up.
std::expected<Piece, MoneyError> piece(const QList<DocumentLine>& lines, const Instant& date);

struct Paid {
    Instant date;
    qint64 amountCents = 0;
};

// The VAT parts each payment carries, in the order given (payments of one instant are taken in that
// order), parts of no VAT left out. While nothing is owed a payment carries no VAT; a refund (a negative
// amount) carries its share back; an invoice whose total is nothing or less has no proportion to share
// out. Shares are rounded half away from zero; one beyond the 64-bit range is the error.
std::expected<QList<QList<VATPart>>, MoneyError> shares(
    const Piece& invoice, const QList<Piece>& creditNotes, const QList<Paid>& payments);

} // namespace tavolin::SettledVAT
