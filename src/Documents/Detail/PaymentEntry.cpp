#include "Documents/Detail/PaymentEntry.h"

#include "Documents/Detail/RecurringEntry.h"
#include "Documents/Editor/EditorHeader.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/Localization.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

namespace tavolin {

PaymentEntry::PaymentEntry(
    Document& invoice, StoreContext& context, const Instant& now, const Calendar& calendar)
    : date(now)
    , m_invoice(invoice)
    , m_context(context)
    , m_calendar(calendar)
{
    prefill();
}

bool PaymentEntry::isEuroInvoice() const
{
    return !EditorHeader::isForeignCurrency(m_invoice);
}

qint64 PaymentEntry::amountDueCents() const
{
    const std::optional<qint64> due = openCents(m_invoice, m_context);
    return due ? std::max<qint64>(*due, 0) : 0;
}

void PaymentEntry::prefill()
{
    if (isEuroInvoice())
        amountCents = amountDueCents();
    else
        foreignCents = amountDueCents();
}

bool PaymentEntry::canConfirm() const
{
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
    const std::optional<qint64> documentCurrency
        = isEuroInvoice() ? std::nullopt : std::optional<qint64>(foreignCents);
    return DocumentWorkflow::recordPayment(
        m_invoice, amountCents, date, method, reference, documentCurrency, m_context);
}

QString PaymentEntry::subtitle() const
{
    return L("Facture %1").arg(displayNumber(m_invoice));
}

QString PaymentEntry::amountCaption() const
{
    return isEuroInvoice() ? L("Montant (€)") : L("Montant reçu en euros (livre des recettes)");
}

QString PaymentEntry::foreignAmountCaption() const
{
    return L("Montant réglé en %1").arg(m_invoice.currencyCode());
}

} // namespace tavolin
