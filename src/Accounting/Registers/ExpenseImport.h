// Expenses made from a file dropped on the purchases register or chosen with "Importer": a supplier's
// e-invoice fills the expense at once (or opens the one already recorded), a PDF or a picture becomes
// the receipt of a new expense that the receipt reader fills later, any other file is refused and makes
// nothing. The file itself is kept as the expense's receipt.
#pragma once

#include "Accounting/Registers/ReceiptReader.h"
#include "Accounting/Registers/RegisterScreens.h"

#include "Store/StoreError.h"

#include <QByteArray>
#include <expected>

namespace tavolin {

class Expense;
class StoreContext;

namespace ExpenseImport {

struct File {
    QString name; // the file's own name, without its folder
    std::expected<QByteArray, QString> bytes; // or why it could not be read
};

struct Outcome {
    Expense* expense = nullptr; // the expense to open: new, or the one already recording the invoice;
                                // none for a file refused as a receipt
    bool created = false;
    std::optional<QString> error; // the line to show; none clears an earlier one only for an e-invoice
    bool clearsError = false;
    std::optional<QByteArray> toRead; // bytes to hand to the receipt reader
};

// Inserts the expense and its receipt; nothing is saved.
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
