#include "Documents/Engine/InvoiceBalance.h"

#include "Documents/Engine/DocumentState.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Try.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

std::expected<QList<Document*>, StoreError> issuedCreditNotes(const Document& document, StoreContext& context)
{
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
    const MoneyResult open = DocumentFields::openCents(*total, *credited, *paid);
    return open ? std::optional(*open) : std::nullopt;
}

std::expected<QList<QList<VATPart>>, MoneyError> settledVAT(
    const Document& invoice, const QList<Document*>& creditNotes, const QList<SettledVAT::Paid>& payments)
{
    if (!invoice.vatEnabled()) return QList<QList<VATPart>>(payments.size());
    SettledVAT::Piece owed;
    TRY_ASSIGN(owed, SettledVAT::piece(invoice.lines(), invoice.issueDate()));
    QList<SettledVAT::Piece> credits;
    for (const Document* note : creditNotes) {
        if (!note->vatEnabled()) continue;
        if (const auto credit = SettledVAT::piece(note->lines(), note->issueDate())) credits.append(*credit);
    }
    return SettledVAT::shares(owed, credits, payments);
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
    StoreContext::ChangeScope scope(context);
    int settled = 0;
    for (Entity* entity : *candidates) {
        auto* invoice = static_cast<Document*>(entity);
        refreshPaymentStatus(*invoice, context);
        if (status(*invoice) == DocumentStatus::paid) ++settled;
    }
    if (settled == 0) return 0;
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    scope.commit();
    return settled;
}

} // namespace tavolin
