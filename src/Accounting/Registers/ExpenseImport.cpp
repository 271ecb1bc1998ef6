/*
 * Work is split in two: `examine` turns a path into plain values, then `addExpense` turns those
 * values into a record in the store context, looking first for an invoice already recorded and
 * stopping at a refusal before anything is created. A picture or PDF that is no e-invoice comes
 * back in `toRead`; what is later read from it goes through `applyReading`, which finds the
 * expense again by its id. `addExpense` leaves saving to its caller, while `applyReading` saves as
 * soon as the reading changed something.
 */
#include "Accounting/Registers/ExpenseImport.h"

#include "Documents/EInvoicing/SupplierInvoiceExpense.h"
#include "Foundation/Localization.h"
#include "Model/Attachment.h"
#include "Model/Expense.h"
#include "Store/AttachmentFiles.h"
#include "Store/StoreContext.h"
#include "Store/StoreFiles.h"

#include <QFileInfo>

namespace tavolin::ExpenseImport {

File examine(const QString& path)
{
    File file{QFileInfo(path).fileName(), ReceiptFiles::read(path), std::nullopt, std::nullopt};
    if (!file.bytes) return file;
    // `judge` is asked only when the e-invoice reader fails, so `invoice` and `refusal` are never
    // both set; a PDF with pages or a picture that decodes leaves both empty.
    if (auto invoice = EInvoiceReader::read(*file.bytes))
        file.invoice = *invoice;
    else
        file.refusal = ReceiptFiles::judge(*file.bytes);
    return file;
}

Outcome addExpense(StoreContext& context, const std::optional<File>& file, const RegisterCompany& company,
    bool payables, const Instant& now, const Calendar& calendar)
{
    Outcome outcome;
    const std::optional<EInvoiceReader::SupplierInvoice> invoice = file ? file->invoice : std::nullopt;
    if (invoice) {
        const QList<Expense*> expenses = context.fetch<Expense>({}, descending(&Expense::date));
        if (Expense* existing = EInvoiceReader::existingExpense(*invoice, expenses)) {
            outcome.expense = existing;
            outcome.error = (invoice->isCreditNote ? L("L'avoir %1 de %2 est déjà dans vos dépenses.")
                                                   : L("La facture %1 de %2 est déjà dans vos dépenses."))
                                .arg(invoice->number, invoice->supplier);
            return outcome;
        }
    }
    // Only a file the program can show and read is kept: anything else makes no expense either.
    if (!invoice && file && file->bytes && file->refusal) {
        outcome.error = ReceiptFiles::message(*file->refusal, file->name);
        return outcome;
    }
    auto* expense = context.create<Expense>(now, 0);
    outcome.expense = expense;
    outcome.created = true;
    if (file) {
        // A file that could not be read carries no refusal, so it passes the check above: the
        // expense is still made, without a receipt and with the reason as its error.
        if (!file->bytes) {
            outcome.error = L("Justificatif non copié : %1").arg(file->bytes.error().message());
        } else {
            expense->setAttachmentFileName(
                AttachmentFiles::storeAttachment(*file->bytes, file->name, context));
            expense->setAttachmentOriginalName(file->name);
            expense->setLabel(QFileInfo(file->name).completeBaseName());
        }
    }
    // Only an expense added without a file starts unpaid here; its due date derives from the date
    // `create` gave it.
    if (!invoice && !file && payables) {
        expense->markUnpaid();
        expense->setDueDate(PurchasesRegister::defaultDueDate(expense->date(), calendar));
    }
    if (invoice) {
        EInvoiceReader::fill(*expense, *invoice, company.vatRegistered(), company.basis, now, calendar);
        outcome.clearsError = true;
    } else if (file && file->bytes) {
        outcome.toRead = *file->bytes;
    }
    return outcome;
}

std::expected<bool, StoreError> applyReading(StoreContext& context, const QUuid& expenseID,
    const ReceiptReader::Reading& reading, const RegisterCompany& company)
{
    const QList<Expense*> found
        = context.fetch<Expense>([&expenseID](const Expense& expense) { return expense.id() == expenseID; });
    if (found.isEmpty()) return false;
    // The reading's date replaces the one set at creation. False covers both a deleted expense and
    // a reading that adds nothing, and neither saves.
    if (!ReceiptReader::apply(reading, *found.first(), true, company.vatRegistered())) return false;
    if (auto saved = context.save(); !saved) return std::unexpected(saved.error());
    return true;
}

std::optional<QByteArray> receiptBytes(const QString& storedName, StoreContext& context)
{
    // A record without data falls through to the file on disk.
    if (const Attachment* record = AttachmentFiles::fetch(storedName, context))
        if (std::optional<QByteArray> data = record->data()) return data;
    const std::optional<QString> path
        = AttachmentFiles::pathInside(StoreFiles::attachmentsFolder(), storedName);
    if (!path) return std::nullopt;
    return AttachmentFiles::readFile(*path);
}

} // namespace tavolin::ExpenseImport
