// The form of a payment received on an issued invoice: what it starts with, when it may be recorded,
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
    // Starts with the amount still due already filled in (see `prefill`), dated `now`.
    PaymentEntry(Document& invoice, StoreContext& context, const Instant& now = Instant::now(),
        const Calendar& calendar = Calendar::current());

    Document& invoice() const { return m_invoice; }
    // Only the exact code "EUR" is a euro invoice; any other code asks for both amounts.
    bool isEuroInvoice() const;
    // What is still due in the document's currency: total less the payments so far, never below zero.
    qint64 amountDueCents() const;
    // The euro amount of a euro invoice, the document-currency amount of any other, set to what is due.
    // The euro amount actually received in a foreign currency is the user's to type.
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
    QString subtitle() const;
    QString amountCaption() const;
    QString foreignAmountCaption() const;

private:
    Document& m_invoice;
    StoreContext& m_context;
    Calendar m_calendar;
};

} // namespace tavolin
