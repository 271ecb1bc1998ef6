// The rows of both registers kept between redraws: a year of twenty thousand pieces is read once, then
// only the payments, expenses and invoices that changed since the last read are read again.
#pragma once

#include "Accounting/Registers/RegisterRows.h"
#include "Foundation/ClosureLedger.h"

#include <QObject>
#include <QUuid>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tavolin {

class Document;
class Expense;
class Payment;
class StoreContext;

struct ListedReceipt {
    Payment* payment = nullptr;
    ReceiptEntry entry;
};

// An expense as the purchases register lists it; read from the store file, it has no entity.
struct ListedExpense {
    Expense* expense = nullptr; // when read through the context
    qint64 row = 0; // in the file; 0 for an expense not saved yet
    QUuid id;
    ExpenseEntry entry;
    bool isUnpaid = false;
    std::optional<Instant> dueDate;
    qint64 vatCents = 0;
    QString reference;
    std::optional<Instant> paidDate;
    Instant createdAt;

    bool operator==(const ListedExpense&) const = default;
};

// The dates a closure can lock, as those of the expense itself.
ExpenseDates pieceDates(const ListedExpense& expense);

class RegisterReader : public QObject {
    Q_OBJECT
public:
    explicit RegisterReader(StoreContext& context);
    // The one kept with the store.
    static RegisterReader& of(StoreContext& context);

    // Every receipt of the store, earliest first (same instants in the store's order). A VAT share that
    // leaves the 64-bit range is an error.
    std::expected<QList<ListedReceipt>, MoneyError> receipts();
    // The same rows as plain register entries (the declarations' and the dashboard's input), made
    // again only when the receipts' list changed.
    std::expected<QList<ReceiptEntry>, MoneyError> receiptEntries();
    // Every expense of the store, latest first.
    QList<ListedExpense> expenses();
    // Whether both lists were read already: a read after a change then goes only over what changed,
    // where a first read makes and decodes every payment, invoice and expense.
    bool holdsRows() const { return m_receiptsRevision != ~quint64(0) && m_expensesRevision != ~quint64(0); }

private:
    struct KeptReceipt {
        quint64 revision = 0;
        const Document* document = nullptr;
        quint64 documentRevision = 0;
        quint64 seen = 0; // the read that last met it
        quint64 changed = 0; // the read that last changed its row
        qsizetype index = -1; // its place in the list handed out last
        ReceiptEntry entry;
        std::optional<MoneyError> failure; // its own VAT could not be worked out
    };
    // What an invoice's payments carry together, kept for the pieces it was worked out from: the
    // invoice's revision, then each payment's and each credit note's address and revision.
    struct KeptInvoice {
        std::vector<quint64> stamp;
        quint64 seen = 0;
        std::expected<QList<SettledVAT::Carried>, MoneyError> carried = QList<SettledVAT::Carried>{};
    };
    struct KeptExpense {
        quint64 revision = 0;
        quint64 seen = 0;
        ListedExpense listed;
    };

    StoreContext& m_context;
    std::unordered_map<const Payment*, KeptReceipt> m_receipts;
    std::unordered_map<const Document*, KeptInvoice> m_invoices;
    std::unordered_map<const Expense*, KeptExpense> m_expenses;
    quint64 m_reads = 0;
    quint64 m_receiptsRevision = ~quint64(0);
    quint64 m_documentsRevision = ~quint64(0);
    quint64 m_expensesRevision = ~quint64(0);
    std::expected<QList<ListedReceipt>, MoneyError> m_receiptList = QList<ListedReceipt>{};
    QList<ListedExpense> m_expenseList;
    QList<ReceiptEntry> m_entryList;
    std::optional<std::pair<quint64, quint64>> m_entriesMade; // the revisions the plain entries were made at
};

} // namespace tavolin
