/*
 * Holds the editable state of one payment or refund until it is recorded. The constructor settles
 * which invoice is concerned, then fills in the amount due; the caller edits the public fields,
 * asks canConfirm, and confirm hands them to DocumentWorkflow. The captions and the limit text are
 * worked out from the same kind and invoice at each call. Documents and context are held by
 * reference, so they must outlive the entry.
 */
#include "Documents/Detail/PaymentEntry.h"

#include "Documents/Detail/RecurringEntry.h"
#include "Documents/Editor/EditorHeader.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

namespace {

// Only a refund looks for another document: a payment keeps the one it was given. The fallback
// keeps the result a valid reference when no invoice is found, and amountDueCents then relies on
// the document's kind to notice it.
Document& paidOrRefunded(Document& document, StoreContext& context, PaymentEntry::Kind kind)
{
    if (kind == PaymentEntry::Kind::payment) return document;
    Document* invoice = DocumentWorkflow::refundedInvoice(document, context);
    return invoice ? *invoice : document;
}

} // namespace

PaymentEntry::PaymentEntry(
    Document& document, StoreContext& context, const Instant& now, const Calendar& calendar, Kind kind)
    : date(now)
    , m_document(document)
    , m_invoice(paidOrRefunded(document, context, kind))
    , m_context(context)
    , m_calendar(calendar)
    , m_kind(kind)
{
    // Runs in the body because it reads the invoice, the context and the kind, which must all be
    // set first.
    prefill();
}

bool PaymentEntry::isEuroInvoice() const
{
    return !EditorHeader::isForeignCurrency(m_invoice);
}

qint64 PaymentEntry::amountDueCents() const
{
    if (isRefund()) {
        // Reached with a credit note whose invoice was not found: with nothing to measure the
        // refund against, the amount is zero.
        if (tavolin::kind(m_invoice) != DocumentKind::invoice) return 0;
        return refundableCents(m_invoice, m_context).value_or(0);
    }
    const std::optional<qint64> due = openCents(m_invoice, m_context);
    // An overpaid invoice has a negative open amount, shown as zero: 100.00 due with 120.00 paid
    // gives 0, not -20.00. An amount that cannot be worked out gives zero too.
    return due ? std::max<qint64>(*due, 0) : 0;
}

void PaymentEntry::prefill()
{
    // In the currency of the invoice. For a credit note of 50.00 when 30.00 may be given back, the
    // refund starts at 30.00; when 80.00 may be, it starts at 50.00.
    qint64 due = amountDueCents();
    // A credit note's refund gives back that credit note, unless less is left to give back.
    if (isRefund() && tavolin::kind(m_document) == DocumentKind::creditNote)
        due = std::min(due, std::max<qint64>(totalCents(m_document).value_or(0), 0));
    if (isEuroInvoice())
        amountCents = due;
    else
        foreignCents = due;
}

bool PaymentEntry::canConfirm() const
{
    // The euro amount is needed in both cases, because confirm passes it on whatever the currency.
    // confirm does not repeat this test, so the caller makes it first.
    return amountCents > 0 && (isEuroInvoice() || foreignCents > 0);
}

void PaymentEntry::setDay(const QDate& day)
{
    date = RecurringEntry::onDay(date, day, m_calendar);
}

QDate PaymentEntry::day() const
{
    return m_calendar.day(date);
}

ClosureLedger PaymentEntry::ledger() const
{
    return DocumentWorkflow::storeClosureLedger(m_context, AccountingBasis::accrual, m_calendar);
}

std::optional<Instant> PaymentEntry::lateBookingDate(const Instant& now) const
{
    const ClosureLedger closures = ledger();
    const Instant booking = closures.bookingDate(date, now);
    // A booking date equal to the start of the chosen day means that no closure moved it. The
    // comparison is with the start of the day, not with `date`, which carries a time.
    if (booking == m_calendar.startOfDay(date)) return std::nullopt;
    return booking;
}

WorkflowResult<Payment*> PaymentEntry::confirm()
{
    // Empty for a euro invoice, so that a leftover foreignCents is not recorded with it.
    const std::optional<qint64> documentCurrency
        = isEuroInvoice() ? std::nullopt : std::optional<qint64>(foreignCents);
    // A refund is recorded on the document it was opened from, which may be the credit note,
    // whereas a payment goes to the invoice.
    if (isRefund())
        return DocumentWorkflow::recordRefund(
            m_document, amountCents, date, method, reference, documentCurrency, m_context);
    return DocumentWorkflow::recordPayment(
        m_invoice, amountCents, date, method, reference, documentCurrency, m_context);
}

QString PaymentEntry::title() const
{
    return isRefund() ? L("Remboursement au client") : L("Paiement reçu");
}

QString PaymentEntry::subtitle() const
{
    if (isRefund() && tavolin::kind(m_document) == DocumentKind::creditNote)
        return L("Avoir %1 · facture %2").arg(displayNumber(m_document), displayNumber(m_invoice));
    return L("Facture %1").arg(displayNumber(m_invoice));
}

QString PaymentEntry::amountCaption() const
{
    if (isRefund())
        return isEuroInvoice() ? L("Montant remboursé (€)")
                               : L("Montant remboursé en euros (livre des recettes)");
    return isEuroInvoice() ? L("Montant (€)") : L("Montant reçu en euros (livre des recettes)");
}

QString PaymentEntry::foreignAmountCaption() const
{
    if (isRefund()) return L("Montant remboursé en %1").arg(m_invoice.currencyCode());
    return L("Montant réglé en %1").arg(m_invoice.currencyCode());
}

QString PaymentEntry::dateCaption() const
{
    return isRefund() ? L("Date du remboursement") : L("Date d'encaissement");
}

QString PaymentEntry::limitText() const
{
    if (!isRefund()) return {};
    return L("Au plus %1 : ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits.")
        .arg(moneyText(amountDueCents(), m_invoice.currencyCode(), AppLanguage::current()));
}

} // namespace tavolin
