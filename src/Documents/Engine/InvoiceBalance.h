// What an invoice still owes once its credit notes and its payments are taken off its total: the one
// reading of it for every screen, reminder, export and suggestion, and for its payment status.
#pragma once

#include "Store/StoreError.h"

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
// What they take off: their totals with VAT, in the document's currency. None when the store cannot be
// read or the sum leaves the 64-bit range.
std::optional<qint64> creditedCents(const Document& document, StoreContext& context);
// The invoice's total less its credit notes less its payments; none when one of them cannot be read.
std::optional<qint64> openCents(const Document& invoice, StoreContext& context);

// Gives the partly paid invoices that their credit notes and payments settle together the status
// paid, and saves them: stores written before a credit note counted in the status open right. The
// number of invoices settled, or the store's error (nothing is then changed).
std::expected<int, StoreError> settleCreditedInvoices(StoreContext& context);

} // namespace tavolin
