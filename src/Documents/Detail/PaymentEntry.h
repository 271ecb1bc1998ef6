// The form of a payment received on an issued invoice, or of a refund of what was paid beyond what it
// owes (from the invoice or from one of its credit notes): what it starts with, when it may be recorded,
// where a payment dated in a closed period is booked, and the recording itself.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/Instant.h"
#include "Foundation/PaymentMethod.h"

#include <QString>
#include <optional>

namespace tavolin {

class Document;
class Payment;
class StoreContext;

class PaymentEntry {
public:
    enum class Kind { payment, refund };

    // Starts with the amount still due already filled in (see `prefill`), dated `now`. A refund is made
    // from the invoice or from a credit note of it, its amount given back written as a positive one.
    PaymentEntry(Document& document, StoreContext& context, const Instant& now = Instant::now(),
        const Calendar& calendar = Calendar::current(), Kind kind = Kind::payment);

    Kind kind() const { return m_kind; }
    bool isRefund() const { return m_kind == Kind::refund; }
    // The invoice paid or refunded (a credit note's own invoice); the document itself when a credit
    // note's invoice cannot be found.
    Document& invoice() const { return m_invoice; }
    // Only the exact code "EUR" is a euro invoice; any other code asks for both amounts.
    bool isEuroInvoice() const;
    // What is still due in the document's currency: total less the payments so far, never below zero;
    // for a refund, what may be given back (refundableCents).
    qint64 amountDueCents() const;
    // The euro amount of a euro invoice, the document-currency amount of any other, set to what is due;
    // a refund from a credit note starts with no more than the credit note. The euro amount actually
    // received in a foreign currency is the user's to type.
    void prefill();

    // The euro amount (the receipts book's), the amount in the document's currency, and the rest.
    qint64 amountCents = 0;
    qint64 foreignCents = 0;
    Instant date;
    PaymentMethod method = PaymentMethod::transfer;
    QString reference;

    // A positive euro amount and, for a foreign currency, a positive document-currency amount.
    bool canConfirm() const;
    // Sets the day from a picker, keeping the time of day already chosen.
    void setDay(const QDate& day);
    QDate day() const;

    // The company's closures (none without a company), as they stand in the context now.
    ClosureLedger ledger() const;
    // The day the payment will be booked at when its date lies in a period already closed `now`;
    // none when it is booked on its own day.
    std::optional<Instant> lateBookingDate(const Instant& now = Instant::now()) const;

    // Records the payment with the date as chosen (never the booking date) and the reference as typed.
    WorkflowResult<Payment*> confirm();

    // The sheet's texts.
    QString title() const;
    QString subtitle() const;
    QString amountCaption() const;
    QString foreignAmountCaption() const;
    QString dateCaption() const;
    // Under a refund's amount: the most it may give back, and why.
    QString limitText() const;

private:
    Document& m_document;
    Document& m_invoice;
    StoreContext& m_context;
    Calendar m_calendar;
    Kind m_kind;
};

} // namespace tavolin
