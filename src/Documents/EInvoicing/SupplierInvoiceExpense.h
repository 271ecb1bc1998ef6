// Recording a supplier's e-invoice as an expense: finding one already recorded, and filling a new one.
#pragma once

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"

#include <QList>

namespace tavolin {

class Expense;

namespace EInvoiceReader {

// The first expense of the same supplier (case ignored) whose label is this invoice's label in any of
// the four languages, or whose reference is its number.
Expense* existingExpense(const SupplierInvoice& invoice, const QList<Expense*>& expenses);

// Writes the invoice into the expense; saving is the caller's business. `vatApplies` is false under the
// VAT franchise; under the micro basis the due date goes into the notes.
void fill(Expense& expense, const SupplierInvoice& invoice, bool vatApplies, AccountingBasis basis,
    const Instant& today, const Calendar& calendar = Calendar::current());

} // namespace EInvoiceReader

} // namespace tavolin
