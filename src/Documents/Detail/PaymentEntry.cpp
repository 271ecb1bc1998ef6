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

Document& paidOrRefunded(Document& document, StoreContext& context, PaymentEntry::Kind kind)
{
    if (kind == PaymentEntry::Kind::payment) return document;
    // The money applied is the invoice's, as the money refunded.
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
    if (isApplication()) {
        m_targets = DocumentWorkflow::invoicesToApplyTo(document, context);
        m_target = m_targets.isEmpty() ? nullptr : m_targets.first();
    }
    prefill();
}

void PaymentEntry::setTarget(Document* invoice)
{
    m_target = m_targets.contains(invoice) ? invoice : nullptr;
    prefill();
}

QString PaymentEntry::targetLabel(const Document& invoice) const
{
    const qint64 owed = std::max<qint64>(openCents(invoice, m_context).value_or(0), 0);
    return L("%1 — reste %2")
        .arg(displayNumber(invoice), moneyText(owed, invoice.currencyCode(), AppLanguage::current()));
}

bool PaymentEntry::isEuroInvoice() const
{
    return !EditorHeader::isForeignCurrency(m_invoice);
}

qint64 PaymentEntry::amountDueCents() const
{
    if (isRefund() || isApplication()) {
        if (tavolin::kind(m_invoice) != DocumentKind::invoice) return 0;
        const qint64 held = refundableCents(m_invoice, m_context).value_or(0);
        if (isRefund()) return held;
        if (!m_target) return 0;
        return std::min(held, std::max<qint64>(openCents(*m_target, m_context).value_or(0), 0));
    }
    const std::optional<qint64> due = openCents(m_invoice, m_context);
    return due ? std::max<qint64>(*due, 0) : 0;
}

void PaymentEntry::prefill()
{
    qint64 due = amountDueCents();
    // A credit note's refund or application moves no more than that credit note.
    if (m_kind != Kind::payment && tavolin::kind(m_document) == DocumentKind::creditNote)
        due = std::min(due, std::max<qint64>(totalCents(m_document).value_or(0), 0));
    if (isEuroInvoice())
        amountCents = due;
    else
        foreignCents = due;
}

bool PaymentEntry::canConfirm() const
{
    if (isApplication()) return amountCents > 0 && m_target;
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
    if (booking == m_calendar.startOfDay(date)) return std::nullopt;
    return booking;
}

WorkflowResult<Payment*> PaymentEntry::confirm()
{
    if (isApplication()) {
        if (!m_target) return std::unexpected(WorkflowError(WorkflowError::notAnInvoice));
        const auto applied
            = DocumentWorkflow::applyCredit(m_document, *m_target, amountCents, date, m_context);
        if (!applied) return std::unexpected(applied.error());
        return applied->paid;
    }
    const std::optional<qint64> documentCurrency
        = isEuroInvoice() ? std::nullopt : std::optional<qint64>(foreignCents);
    if (isRefund())
        return DocumentWorkflow::recordRefund(
            m_document, amountCents, date, method, reference, documentCurrency, m_context);
    return DocumentWorkflow::recordPayment(
        m_invoice, amountCents, date, method, reference, documentCurrency, m_context);
}

QString PaymentEntry::title() const
{
    if (isApplication()) return L("Imputation sur facture");
    return isRefund() ? L("Remboursement au client") : L("Paiement reçu");
}

QString PaymentEntry::subtitle() const
{
    if (m_kind != Kind::payment && tavolin::kind(m_document) == DocumentKind::creditNote)
        return L("Avoir %1 · facture %2").arg(displayNumber(m_document), displayNumber(m_invoice));
    return L("Facture %1").arg(displayNumber(m_invoice));
}

QString PaymentEntry::amountCaption() const
{
    if (isApplication()) return L("Montant imputé (€)");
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
    if (isApplication()) return L("Date de l'imputation");
    return isRefund() ? L("Date du remboursement") : L("Date d'encaissement");
}

QString PaymentEntry::limitText() const
{
    const AppLanguage language = AppLanguage::current();
    if (isApplication()) {
        const qint64 held = refundableCents(m_invoice, m_context).value_or(0);
        if (!m_target) return L("Aucune autre facture de ce client n'attend de paiement.");
        const qint64 owed = std::max<qint64>(openCents(*m_target, m_context).value_or(0), 0);
        return L("Au plus %1 : ce que le client a payé au-delà de la facture %2, avoirs déduits (%3), sans "
                 "dépasser ce que la facture %4 doit encore (%5).")
            .arg(moneyText(amountDueCents(), QStringLiteral("EUR"), language), displayNumber(m_invoice),
                moneyText(held, QStringLiteral("EUR"), language), displayNumber(*m_target),
                moneyText(owed, QStringLiteral("EUR"), language));
    }
    if (!isRefund()) return {};
    return L("Au plus %1 : ce que le client a payé au-delà de ce que la facture doit encore, avoirs déduits.")
        .arg(moneyText(amountDueCents(), m_invoice.currencyCode(), language));
}

} // namespace tavolin
