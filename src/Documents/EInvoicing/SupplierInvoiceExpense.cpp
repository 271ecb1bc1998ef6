/*
 * Finds the expense that already records a supplier's invoice, or fills an expense from that
 * invoice. Both sides use expenseLabel, so the label that fill stores is one by which
 * existingExpense can find it later. What has no field of its own, or none under the given
 * accounting basis, goes into the notes.
 */
#include "Documents/EInvoicing/SupplierInvoiceExpense.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Expense.h"

#include <QCollator>
#include <QSet>

namespace tavolin::EInvoiceReader {

Expense* existingExpense(const SupplierInvoice& invoice, const QList<Expense*>& expenses)
{
    // The label may have been stored while the app ran in another language, so it is built in each
    // one. The override lasts for one pass of the loop.
    QSet<QString> labels;
    for (AppLanguage language : AppLanguage::allCases()) {
        AppLanguage::Override bound(language);
        labels.insert(expenseLabel(invoice));
    }
    QCollator collator(AppLanguage::current().locale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    for (Expense* expense : expenses) {
        // The supplier must match first, ignoring case, since two suppliers can use the same
        // invoice number.
        if (collator.compare(expense->supplier(), invoice.supplier) != 0) continue;
        if (labels.contains(expense->label())) return expense;
        // Without the test for emptiness, an invoice with no number would match an expense with no
        // reference.
        if (!invoice.number.isEmpty() && expense->reference() == invoice.number) return expense;
    }
    return nullptr;
}

void fill(Expense& expense, const SupplierInvoice& invoice, bool vatApplies, AccountingBasis basis,
    const Instant& today, const Calendar& calendar)
{
    expense.setSupplier(invoice.supplier);
    expense.setLabel(expenseLabel(invoice));
    if (invoice.issueDate) expense.setDate(calendar.startOfDay(*invoice.issueDate));
    expense.setAmountCents(invoice.totalCents);
    expense.setReference(invoice.number);
    const bool inEuros = invoice.currency == u"EUR";
    if (vatApplies && inEuros) expense.setVatCents(invoice.vatCents);
    // Under the micro basis the due date goes only into the notes, further down.
    if (basis != AccountingBasis::micro) {
        const std::optional<Instant> due
            = invoice.dueDate ? std::optional<Instant>(calendar.startOfDay(*invoice.dueDate)) : std::nullopt;
        expense.setDueDate(due);
        // A due date of today still counts as unpaid; a past or missing one leaves the payment
        // state untouched.
        if (!invoice.isCreditNote && invoice.totalCents > 0 && due && *due >= calendar.startOfDay(today))
            expense.markUnpaid();
    }

    QStringList notes{L("Facture électronique %1").arg(invoice.format)};
    if (!invoice.supplierSIREN.isEmpty()) notes.append(QStringLiteral("SIREN ") + invoice.supplierSIREN);
    if (invoice.vatCents != 0) {
        const QString vat = NumberFormats::currencyText(
            invoice.vatCents, QStringLiteral("EUR"), AppLanguage::current().locale());
        notes.append(L("dont TVA %1").arg(vat));
    }
    if (!inEuros) notes.append(L("montant en %1").arg(invoice.currency));
    if (basis == AccountingBasis::micro && invoice.dueDate)
        notes.append(L("échéance %1").arg(numericDayText(*invoice.dueDate)));
    expense.setNotes(notes.join(QStringLiteral(" · ")));
}

} // namespace tavolin::EInvoiceReader
