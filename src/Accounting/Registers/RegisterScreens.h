// What the receipts book and the purchases register screens show, worked out without a window: the
// wording by company, the year choices, header lines, export names, the rows of the purchases list and
// the texts of an expense row.
#pragma once

#include "Accounting/Registers/Payables.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/ClosureLedger.h"
#include "Foundation/ExpenseCategory.h"

#include <QHash>
#include <QSet>

namespace tavolin {

class Company;
class Document;
class Expense;
struct ListedDocument;
class Payment;
class StoreContext;

// The facts of the company that the two screens read; a store without a company reads as micro.
struct RegisterCompany {
    bool exists = false;
    LegalForm legalForm = LegalForm::ei;
    AccountingBasis basis = AccountingBasis::micro;
    bool vatFranchise = true;
    qint64 defaultVATRateBP = 2000;
    QString legalName;

    static RegisterCompany of(const Company* company);
    static RegisterCompany of(StoreContext& context);
    bool vatRegistered() const { return exists && !vatFranchise; }
    bool realBasis() const { return exists && basis != AccountingBasis::micro; }
};

namespace ReceiptsBook {

struct Wording {
    QString title; // on screen, in the interface language
    QString filePrefix; // French, "Livre des recettes "
    QString subtitle; // of the PDF, French
};
Wording wording(const RegisterCompany& company);
// The selected and the current year always, then every year given, latest first, once each.
QList<int> yearChoices(int selected, int current, const QList<int>& years);
// "3 encaissement(s) · 1 234,56 €"
QString subtitle(qsizetype count, qint64 totalCents);
// The message of the reverse-entry confirmation of a receipt.
QString reverseEntryPrompt(const Payment& payment);
// The invoices still awaiting a payment, latest issue first: "F-2025-0001 — Client — reste 120,00 €".
QList<Document*> invoicesAwaitingPayment(const QList<Document*>& documents);
QString invoiceOptionLabel(const Document& invoice);
// The numbered credit notes whose invoice the client paid beyond what it owes once they are taken off,
// latest issue first, with what is left to give back: what a refund of the receipts book gives back.
struct Refundable {
    Document* creditNote = nullptr;
    qint64 cents = 0; // in the invoice's currency
};
QList<Refundable> creditNotesToRefund(const QList<Document*>& documents, StoreContext& context);
// "A-2025-0001 — Société Martin — à rembourser 240,00 €".
QString refundOptionLabel(const Refundable& refundable);
// The open euro invoices a receipt can settle, latest issue first, and their labels, read from the
// documents' list entries: the store file gives those without making every document.
QList<const ListedDocument*> openEuroInvoices(const QList<const ListedDocument*>& documents);
QString invoiceOptionLabel(const ListedDocument& invoice);
// The detail line of a receipt row: date · payer · method · invoice number or reference.
QString rowDetail(const ReceiptEntry& entry);
// The VAT rates a receipt without invoice offers, the company's default first, 0 % among them; none
// under the franchise, where a receipt holds no VAT.
QList<qint64> vatRates(const RegisterCompany& company);
// "20 %", or "Taux non indiqué" for a receipt recorded before receipts carried a rate.
QString vatRateLabel(const std::optional<qint64>& rateBP);
// "Base 100,00 € · TVA 20,00 €" of a receipt without invoice at its rate; empty while its rate is not
// known.
QString vatSplit(const Payment& payment);

} // namespace ReceiptsBook

namespace PurchasesRegister {

enum class ListFilter { all, toPay };

// Bills to pay are shown instead of the year for a company on a real basis that asked for them.
bool showsPayables(const RegisterCompany& company, ListFilter filter);
QString exportBaseName(const RegisterCompany& company, int year);

// The unpaid expenses no correction replaced, in the bills-to-pay order.
QList<ListedExpense> payableExpenses(const QList<ListedExpense>& expenses);
// The year's expenses, or the bills to pay, of the category (none: all), from `expenses` latest first
// as the register reads them.
QList<ListedExpense> displayedExpenses(const QList<ListedExpense>& expenses, bool payables, int year,
    std::optional<ExpenseCategory> category, const Calendar& calendar);
// "12 dépense(s) · 1 234,56 €" or "3 à payer · 450,00 € · dont 1 en retard".
QString subtitle(
    const QList<ListedExpense>& displayed, bool payables, const Instant& now, const Calendar& calendar);
QString toPayLabel(qsizetype count);

// Expense id → the rhythm of the first series listing it.
QHash<QUuid, PaymentFrequency> frequencies(StoreContext& context);
// The expenses a fixed asset was made from.
QSet<QUuid> capitalisedExpenses(StoreContext& context);

// The texts of one row.
QString rowTitle(const ListedExpense& expense);
QString rowDetail(const ListedExpense& expense, const std::optional<PaymentFrequency>& frequency);
QString vatLine(const ListedExpense& expense); // empty when the VAT is 0
// The expense as a bill to pay.
Payables::Item payableItem(const ListedExpense& expense);

// A new expense dated now; a bill due in 30 days while the bills to pay are shown. Inserted, not saved.
Expense* newExpense(StoreContext& context, bool payables, const Instant& now, const Calendar& calendar);
// The start of the expense's day plus 30 days.
Instant defaultDueDate(const Instant& date, const Calendar& calendar);

} // namespace PurchasesRegister

} // namespace tavolin
