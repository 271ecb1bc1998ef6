/*
 * Reads an invoice's balance from its total, its numbered credit notes and its payments, and
 * prepares the same data for the VAT rule in SettledVAT. The credit note lookups come first:
 * creditedCents adds up what they return, openCents takes that and the payments off the total, and
 * refundableCents turns a negative balance into a refund limit. On the VAT side, carriedByPayments
 * groups payments by invoice, converts them through settledInvoice and settledPaid, and hands them
 * over in one call. A failed read or sum comes back as an error or an empty optional, so callers
 * can tell it from a zero balance. Only settleCreditedInvoices writes to the store.
 */
#include "Documents/Engine/InvoiceBalance.h"

#include "Documents/Engine/DocumentState.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Try.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

namespace tavolin {

std::expected<QList<Document*>, StoreError> issuedCreditNotes(const Document& document, StoreContext& context)
{
    // The lookup goes by source id and the SQL condition narrows it to credit notes; whether a
    // note is numbered is decided below, on the object itself, which is where drafts drop out.
    const auto found = context.holding(Document::staticKind, int(Document::Property::sourceID),
        QVariant::fromValue(document.id()), "\"kindRaw\" = 'creditNote'");
    if (!found) return std::unexpected(found.error());
    QList<Document*> notes;
    for (Entity* entity : *found) {
        auto* note = static_cast<Document*>(entity);
        if (kind(*note) == DocumentKind::creditNote && note->number()) notes.append(note);
    }
    return notes;
}

std::expected<QHash<const Document*, QList<Document*>>, StoreError> issuedCreditNotes(
    const QList<const Document*>& documents, StoreContext& context)
{
    QHash<const Document*, QList<Document*>> notes;
    constexpr qsizetype lookedUpAtMost = 32;
    // With 32 documents not all held, this makes up to 32 lookups; with 33, or once the context
    // holds them all, the single pass below runs instead. Both ways leave a document without
    // credit notes out of the result, so callers must expect a missing key.
    if (documents.size() <= lookedUpAtMost && !context.holdsAll(Document::staticKind)) {
        for (const Document* document : documents) {
            auto found = issuedCreditNotes(*document, context);
            if (!found) return std::unexpected(found.error());
            if (!found->isEmpty()) notes.insert(document, std::move(*found));
        }
        return notes;
    }
    QHash<QUuid, const Document*> byID;
    byID.reserve(documents.size());
    for (const Document* document : documents)
        byID.insert(document->id(), document);
    const auto all = context.fetchChecked<Document>();
    if (!all) return std::unexpected(all.error());
    for (Document* note : *all) {
        const std::optional<QUuid> source = note->sourceID();
        if (!source || kind(*note) != DocumentKind::creditNote || !note->number()) continue;
        // A note whose source is not in the list gets a null pointer here and is skipped. The
        // entry is created on the first match, which keeps documents without notes absent.
        if (const Document* credited = byID.value(*source)) notes[credited].append(note);
    }
    return notes;
}

std::optional<qint64> creditedCents(const Document& document, StoreContext& context)
{
    const auto notes = issuedCreditNotes(document, context);
    if (!notes) return std::nullopt;
    qint64 credited = 0;
    for (const Document* note : *notes) {
        const MoneyResult total = totalCents(*note);
        // A failed total is passed on as the sum, so the one check below covers both a bad total
        // and an overflow. Notes of 3000 and 2000 give 5000; no notes give 0, not an empty result.
        const MoneyResult sum = total ? checkedAdd(credited, *total) : total;
        if (!sum) return std::nullopt;
        credited = *sum;
    }
    return credited;
}

std::optional<qint64> openCents(const Document& invoice, StoreContext& context)
{
    const MoneyResult total = totalCents(invoice);
    const MoneyResult paid = paidCents(invoice);
    const std::optional<qint64> credited = creditedCents(invoice, context);
    if (!total || !paid || !credited) return std::nullopt;
    // The result keeps its sign: a total of 12000 with 2000 credited and 11000 paid gives -1000,
    // and refundableCents relies on that negative value.
    const MoneyResult open = DocumentFields::openCents(*total, *credited, *paid);
    return open ? std::optional(*open) : std::nullopt;
}

Document* creditedInvoice(const Document& creditNote, StoreContext& context)
{
    const std::optional<QUuid> source = creditNote.sourceID();
    if (!source) return nullptr;
    // The SQL condition only excludes credit notes, so a quote with this id can still come back;
    // the kind check in the loop turns it away.
    const auto found = context.holding(Document::staticKind, int(Document::Property::id),
        QVariant::fromValue(*source), "\"kindRaw\" <> 'creditNote'");
    if (!found) return nullptr;
    for (Entity* entity : *found) {
        auto* invoice = static_cast<Document*>(entity);
        if (kind(*invoice) == DocumentKind::invoice) return invoice;
    }
    return nullptr;
}

std::optional<qint64> refundableCents(const Document& invoice, StoreContext& context)
{
    const std::optional<qint64> open = openCents(invoice, context);
    if (!open) return std::nullopt;
    // An open amount of -1000 allows a refund of 1000; an open amount of 500 allows none.
    return *open < 0 ? -*open : 0;
}

std::expected<SettledVAT::Invoice, MoneyError> settledInvoice(
    const Document& invoice, const QList<Document*>& creditNotes, ActivityCategory companyActivity)
{
    SettledVAT::Invoice read;
    TRY_ASSIGN(read.piece,
        SettledVAT::piece(invoice.lines(), invoice.vatEnabled(), invoice.issueDate(),
            invoice.issuedAt().value_or(invoice.issueDate())));
    for (const Document* note : creditNotes) {
        const auto credit = SettledVAT::piece(note->lines(), note->vatEnabled(), note->issueDate(),
            note->issuedAt().value_or(note->issueDate()));
        // One unreadable note is left out here and the invoice still goes through, whereas in
        // creditedCents it empties the whole sum.
        if (credit) read.creditNotes.append(*credit);
    }
    const OperationCategory category
        = DocumentFields::operationCategory(invoice.operationCategoryRaw(), companyActivity);
    // Only a euro invoice with VAT is declared from its lines; any other keeps its VAT on its payments.
    read.vatDueOnIssue = invoice.vatEnabled() && invoice.currencyCode() == u"EUR"
        && SettledVAT::dueOnIssue(category, invoice.vatOnDebits());
    read.mixed = category == OperationCategory::mixed;
    return read;
}

SettledVAT::Paid settledPaid(const Payment& payment, qsizetype receipt)
{
    const Document* document = payment.document();
    // The amount in the document's currency is passed on only for an invoice not in euros; a
    // payment without a document counts as euros.
    const bool foreign = document && document->currencyCode() != u"EUR";
    return {payment.date(), payment.amountCents(), foreign ? payment.documentCurrencyCents() : std::nullopt,
        receipt};
}

ActivityCategory companyActivity(StoreContext& context)
{
    const QList<Company*> companies = context.fetch<Company>();
    return companies.isEmpty() ? ActivityCategory::bicServices : activityCategory(*companies.first());
}

SettledVAT::CarriedAll carriedByPayments(const QList<const Payment*>& payments, StoreContext& context)
{
    // Each invoice's payments carry its VAT together: a payment's share follows what the ones before it
    // and the credit notes left owed.
    QHash<const Document*, QList<qsizetype>> byDocument;
    // Positions are kept rather than pointers because they become the receipts that put each
    // result back in the caller's order. If payments 0 and 2 pay one invoice and payment 1
    // another, the groups are [0, 2] and [1].
    for (qsizetype index = 0; index < payments.size(); ++index)
        if (const Document* document = payments[index]->document()) byDocument[document].append(index);
    if (byDocument.isEmpty()) return {QList<SettledVAT::Carried>(payments.size()), std::nullopt};
    const QHash<const Document*, QList<Document*>> notes
        = issuedCreditNotes(byDocument.keys(), context).value_or(QHash<const Document*, QList<Document*>>());
    const ActivityCategory activity = companyActivity(context);
    QList<SettledVAT::Invoice> invoices;
    std::optional<MoneyError> failure;
    for (auto group = byDocument.cbegin(); group != byDocument.cend(); ++group) {
        auto invoice = settledInvoice(*group.key(), notes.value(group.key()), activity);
        // An invoice that cannot be read is skipped with its payments while the others go on; only
        // the first such error met is kept.
        if (!invoice) {
            if (!failure) failure = invoice.error();
            continue;
        }
        for (const qsizetype index : group.value())
            invoice->payments.append(settledPaid(*payments[index], index));
        invoices.append(std::move(*invoice));
    }
    SettledVAT::CarriedAll all = SettledVAT::carried(invoices, payments.size());
    // An error from the calculation itself takes precedence over one met while reading the
    // invoices.
    if (!all.failure) all.failure = failure;
    return all;
}

std::expected<int, StoreError> settleCreditedInvoices(StoreContext& context)
{
    // Only a partly paid invoice that a numbered credit note names can be settled without its
    // status saying so; the lists' index finds them without reading every document.
    const auto candidates = context.holding(Document::staticKind, int(Document::Property::statusRaw),
        QVariant(rawValue(DocumentStatus::partiallyPaid)),
        "pk IN (SELECT pk FROM \"Document\" WHERE \"statusRaw\" = 'partiallyPaid' AND \"id\" IN "
        "(SELECT \"sourceID\" FROM \"Document\" WHERE \"kindRaw\" = 'creditNote' AND \"number\" IS NOT "
        "NULL))");
    if (!candidates) return std::unexpected(candidates.error());
    // Opened before the first status changes, so that leaving without commit undoes what the loop
    // did.
    StoreContext::ChangeScope scope(context);
    int settled = 0;
    for (Entity* entity : *candidates) {
        auto* invoice = static_cast<Document*>(entity);
        refreshPaymentStatus(*invoice, context);
        // The refresh may leave an invoice partly paid, so only those that actually became paid
        // are counted.
        if (status(*invoice) == DocumentStatus::paid) ++settled;
    }
    // With nothing settled, the scope ends uncommitted and no save takes place.
    if (settled == 0) return 0;
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return settled;
}

} // namespace tavolin
