// What a bank movement most likely stands for: the payment of an open invoice, a receipt or an
// expense already recorded, a bill to pay, an App Store or a Stripe payout, or nothing.
#pragma once

#include "Foundation/Instant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class Document;
class Expense;
class Payment;
struct ListedDocument;

struct MatchSuggestion {
    enum class Kind { invoice, receipt, expense, appStore, stripe, none };
    Kind kind = Kind::none;
    QUuid id; // the invoice, receipt or expense

    static MatchSuggestion of(Kind kind, const QUuid& id = {}) { return {kind, id}; }
    bool operator==(const MatchSuggestion&) const = default;
};

struct OpenInvoice {
    QUuid id;
    QString number; // as shown
    QString clientName; // as shown
    Instant issueDate;
    qint64 remainingCents = 0; // total less its credit notes and what was paid; may be 0 or negative
    qint64 row = 0; // the stored row, 0 while not saved
};

// A recorded receipt or expense as the matcher reads it.
struct ExistingItem {
    QUuid id;
    Instant date;
    qint64 amountCents = 0;
    bool linked = false; // tied to a bank movement already
    bool isUnpaid = false; // a bill still to pay
    std::optional<Instant> dueDate;
    qint64 row = 0; // the stored row, 0 while not saved

    static ExistingItem of(const Payment& payment);
    static ExistingItem of(const Expense& expense);
};

namespace BankMatcher {

// Everything a suggestion reads, gathered once from the store's lists.
struct Inputs {
    QList<OpenInvoice> openInvoices; // issued or partly paid invoices
    QList<ExistingItem> receipts; // every payment
    QList<ExistingItem> expenses; // every expense but the bills a correction replaced
};
Inputs gather(const QList<const ListedDocument*>& documents, const QList<Payment*>& payments,
    const QList<Expense*>& expenses);
QList<OpenInvoice> openInvoices(const QList<const ListedDocument*>& documents);
// The invoice as the list of open ones shows it; none when it is not open or its amounts do not add up.
std::optional<OpenInvoice> openInvoice(const Document& invoice);

// The receipts and expenses of the inputs with what a suggestion's line names of each (a receipt's
// label, an expense's supplier), found again by identifier.
struct Pieces {
    QList<ExistingItem> receipts;
    QList<ExistingItem> expenses;
    QList<QString> receiptLabels; // of each receipt
    QList<QString> expenseSuppliers; // of each expense
    QHash<QUuid, qsizetype> receiptIndex;
    QHash<QUuid, qsizetype> expenseIndex;
};
// In the context's order, each tied to a movement or not as the context holds them.
Pieces pieces(const QList<Payment*>& payments, const QList<Expense*>& expenses);
// As the store file holds them, in its order, none marked as tied to a movement: the caller marks
// those its movements name. None when the file cannot be read. Any thread may read them.
std::optional<Pieces> storedPieces(const QString& storePath, const Calendar& calendar);

// Debits look for a refund recorded within 5 days (a receipt of that negative amount), then an expense
// (paid within 10 days, or a bill due within 45 days); credits for a receipt within 5 days, then an
// invoice left to pay of exactly that amount (its client named in the label first) issued within 120
// days, then an App Store or Stripe payout by the label.
MatchSuggestion suggestion(qint64 amountCents, const Instant& date, const QString& label,
    const Inputs& inputs, const Calendar& calendar = Calendar::current());
// Whole calendar days between the two days, without sign.
int dayDistance(const Instant& a, const Instant& b, const Calendar& calendar = Calendar::current());

// The bills still to pay that no reverse entry cancels, in the order given.
QList<Expense*> currentBills(const QList<Expense*>& expenses);

} // namespace BankMatcher

} // namespace tavolin
