// What an invoice still owes once its credit notes and its payments are taken off its total: the one
// reading of it for every screen, reminder, export and suggestion, for its payment status, and for the
// VAT its payments carry.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/SettledVAT.h"
#include "Store/StoreError.h"

#include <QHash>
#include <QList>
#include <expected>
#include <optional>

namespace tavolin {

class Document;
class Payment;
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

// The invoice a credit note credits; nullptr when it names none the store holds (or cannot be read).
Document* creditedInvoice(const Document& creditNote, StoreContext& context);
// What was paid beyond what the invoice owes once its credit notes are taken off: what a refund may
// give back (0 when nothing is owed to the client); none when one of them cannot be read.
std::optional<qint64> refundableCents(const Document& invoice, StoreContext& context);

// The invoice as the VAT of its payments reads it (SettledVAT), with its numbered credit notes and no
// payment yet: the company's activity gives the category of an invoice that stored none. The error when
// its lines do not add up (a credit note whose lines do not add up takes nothing off).
std::expected<SettledVAT::Invoice, MoneyError> settledInvoice(
    const Document& invoice, const QList<Document*>& creditNotes, ActivityCategory companyActivity);
// A payment as the rule reads it, what it carries wanted at `receipt`.
SettledVAT::Paid settledPaid(const Payment& payment, qsizetype receipt);
// What each of the payments carries (SettledVAT::carried), in their order, their invoices and credit
// notes read through the context; a payment without a document carries nothing. A store that cannot be
// read leaves the credit notes out, as for an invoice without any.
SettledVAT::CarriedAll carriedByPayments(const QList<const Payment*>& payments, StoreContext& context);
// The company's activity as the category of an invoice that stored none reads it (services without a
// company).
ActivityCategory companyActivity(StoreContext& context);

// Gives the partly paid invoices that their credit notes and payments settle together the status
// paid, and saves them: stores written before a credit note counted in the status open right. The
// number of invoices settled, or the store's error (nothing is then changed).
std::expected<int, StoreError> settleCreditedInvoices(StoreContext& context);

} // namespace tavolin
