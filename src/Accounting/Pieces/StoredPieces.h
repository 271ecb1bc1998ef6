// The payments, documents and expenses the home screen and the cash forecast work on, read straight
// from the store file through a connection of their own: any thread may read them, so that years of
// pieces are read and decoded away from the window's thread. They are the store as it is only while
// the context has read or made none of these pieces (`applies`).
#pragma once

#include "Accounting/Declarations/RealAccounts.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Accounting/Registers/RegisterRows.h"
#include "Documents/Lists/ListedDocument.h"

#include <QHash>
#include <QUuid>
#include <optional>
#include <vector>

namespace tavolin {

class Payment;
class StoreContext;

// A receipt as the receipts book lists it: its register entry and what its row shows and opens.
struct StoredReceipt {
    ReceiptEntry entry;
    Instant createdAt; // a closure locks by it too
    qint64 paymentRow = 0; // in the file; 0 for a payment not saved yet
    Payment* payment = nullptr; // when read through the context
    qint64 documentRow = 0; // 0 without a document
    QUuid documentID;
    DocumentKind documentKind = DocumentKind::invoice;
    qint64 clientRow = 0; // the document's client, 0 for none
    std::optional<qint64> documentCurrencyCents; // as the payment stored it
    bool documentInEuros = true;
    bool vatDueOnIssue = false; // its document's VAT fell due when it was issued
};

// An expense as the register and the bills to pay read it.
struct StoredExpense {
    qint64 row = 0;
    QUuid id;
    ExpenseEntry entry;
    bool isUnpaid = false;
    std::optional<Instant> dueDate;
    QString reference;
    Instant createdAt;
    qint64 vatCents = 0;
    std::optional<Instant> paidDate;
};

// An accepted quote's acceptance date and total with VAT (none when its lines do not add up).
struct StoredQuote {
    std::optional<Instant> acceptedAt;
    std::optional<qint64> totalCents;
};

// The receipts as the registers list them, with the same payments as the real regime reads them.
struct StoredSales {
    std::expected<QList<ReceiptEntry>, MoneyError> entries
        = QList<ReceiptEntry>{}; // as `receiptsOf` gives them
    QList<RealReceipt> receipts; // the same VAT rate by rate, in the file's order
    QList<SettledVAT::Issued> invoiced; // what the invoices whose VAT falls due on issue make due
};

struct StoredPieces {
    std::vector<ListedDocument> documents; // as the lists read them, in the file's order
    // Every receipt, earliest first (same instants in the file's order), with what it carries of what
    // its invoice still owed, credit notes taken off (SettledVAT); a share beyond the 64-bit range is
    // the error.
    std::expected<QList<ReceiptEntry>, MoneyError> receipts = QList<ReceiptEntry>{};
    QList<StoredExpense> expenses; // in the file's order
    QHash<qint64, StoredQuote> acceptedQuotes; // by document row, when asked for

    // Whether the file holds these pieces as they are: a store on disk whose context holds no unsaved
    // change of a payment, document, expense or client (a save reaches the file before it returns).
    static bool applies(const StoreContext& context);
    // Whether a screen reads its pieces from the file on a worker rather than through the context's
    // kept readers: where the file holds them and the registers' rows are not kept yet (their first
    // read would make and decode every payment, invoice and expense on the window's thread; once kept,
    // they read only what changed).
    static bool readOffThread(StoreContext& context);
    // None when the file cannot be read. The documents and payments are those of one save; the
    // expenses, read at the same time, may be those of the save after it: a caller drops what it read
    // when the store's revisions moved meanwhile. With `expensesDated`, only the expenses dated inside
    // it and those still to pay are read (the home screen's year and bills to pay).
    static std::optional<StoredPieces> read(const QString& storePath, const Calendar& calendar,
        bool acceptedQuotes, std::optional<DateInterval> expensesDated = std::nullopt);
    // Only the receipts, or only the expenses, as `read` gives them.
    static std::optional<std::expected<QList<ReceiptEntry>, MoneyError>> receiptsOf(const QString& storePath);
    static std::optional<QList<StoredExpense>> expensesOf(const QString& storePath);
    // The expenses as the purchases register lists them (RegisterReader::expenses), latest first.
    static std::optional<QList<ListedExpense>> listedExpensesOf(const QString& storePath);
    static std::optional<StoredSales> salesOf(const QString& storePath);
    // The receipts as the receipts book lists them, in the order of `receiptsOf`.
    static std::optional<std::expected<QList<StoredReceipt>, MoneyError>> receiptRowsOf(
        const QString& storePath);
};

// The unpaid expenses, less those a later correction replaced: the bills still to pay.
QList<StoredExpense> payableExpenses(const QList<StoredExpense>& expenses, const Calendar& calendar);

} // namespace tavolin
