// Expenses made from a file dropped on the purchases register or chosen with "Importer": a supplier's
// e-invoice fills the expense at once (or opens the one already recorded), a PDF or a picture becomes
// the receipt of a new expense that the receipt reader fills later, any other file is refused and makes
// nothing. The file itself is kept as the expense's receipt.
#pragma once

#include "Accounting/Registers/ReceiptFiles.h"
#include "Accounting/Registers/ReceiptReader.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Store/StoreError.h"

#include <QByteArray>
#include <expected>

namespace tavolin {

class Expense;
class StoreContext;

namespace ExpenseImport {

// A dropped or imported file, read and judged off the window's thread.
struct File {
    QString name; // the file's own name, without its folder
    std::expected<QByteArray, ReceiptFiles::ReadFailure> bytes; // or why it could not be read
    std::optional<EInvoiceReader::SupplierInvoice> invoice; // the supplier's e-invoice it is
    std::optional<ReceiptFiles::Refusal> refusal; // neither an e-invoice nor a receipt
};

// Reads the file and judges it (a PDF parsed, a photo decoded): no store, no text, any thread.
File examine(const QString& path);

struct Outcome {
    Expense* expense = nullptr; // the expense to open: new, or the one already recording the invoice;
                                // none for a file refused as a receipt
    bool created = false;
    std::optional<QString> error; // the line to show; none clears an earlier one only for an e-invoice
    bool clearsError = false;
    std::optional<QByteArray> toRead; // bytes to hand to the receipt reader
};

// Inserts the expense and its receipt from a file examined before; nothing is saved.
Outcome addExpense(StoreContext& context, const std::optional<File>& file, const RegisterCompany& company,
    bool payables, const Instant& now, const Calendar& calendar = Calendar::current());

// Applies a reading that landed after the work in the background, to the expense still in the store,
// and saves; nothing when the expense was deleted meanwhile.
std::expected<bool, StoreError> applyReading(StoreContext& context, const QUuid& expenseID,
    const ReceiptReader::Reading& reading, const RegisterCompany& company);

// The bytes of a stored receipt: its record, else its file in the receipts folder of older releases.
std::optional<QByteArray> receiptBytes(const QString& storedName, StoreContext& context);

} // namespace ExpenseImport

} // namespace tavolin
