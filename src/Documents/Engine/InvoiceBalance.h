// What an invoice still owes once its credit notes and its payments are taken off its total: the one
// reading of it for every screen, reminder, export and suggestion, for its payment status, and for the
// VAT its payments carry.
#pragma once

#include "Foundation/SettledVAT.h"
#include "Store/StoreError.h"

#include <QHash>
#include <QList>
#include <expected>
#include <optional>

namespace tavolin {

class Document;
class StoreContext;

// The numbered credit notes of a document (drafts take nothing off), found without reading every
// document of the store.
std::expected<QList<Document*>, StoreError> issuedCreditNotes(
    const Document& document, StoreContext& context);
// The same for each of `documents` that has some: a few are looked up through the store's index, more
// in one pass over every document (a lookup goes over all of them once the context holds them all).
std::expected<QHash<const Document*, QList<Document*>>, StoreError> issuedCreditNotes(
    const QList<const Document*>& documents, StoreContext& context);
// What they take off: their totals with VAT, in the document's currency. None when the store cannot be
// read or the sum leaves the 64-bit range.
std::optional<qint64> creditedCents(const Document& document, StoreContext& context);
// The invoice's total less its credit notes less its payments; none when one of them cannot be read.
std::optional<qint64> openCents(const Document& invoice, StoreContext& context);

// The VAT rate by rate each payment of the invoice carries where VAT falls due as the money comes in
// (SettledVAT), in the order given: its share of what the invoice still owed at its date, its credit
// notes with VAT on dated before it taken off. None with VAT off; the error when the invoice's lines or
// a share leave the 64-bit range (a credit note whose lines do not add up takes nothing off).
std::expected<QList<QList<VATPart>>, MoneyError> settledVAT(
    const Document& invoice, const QList<Document*>& creditNotes, const QList<SettledVAT::Paid>& payments);

// Gives the partly paid invoices that their credit notes and payments settle together the status
// paid, and saves them: stores written before a credit note counted in the status open right. The
// number of invoices settled, or the store's error (nothing is then changed).
std::expected<int, StoreError> settleCreditedInvoices(StoreContext& context);

} // namespace tavolin
