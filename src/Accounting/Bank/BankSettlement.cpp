/*
 * Ties a bank movement to the payment or expense it settles, creates that piece from the movement
 * when there is none yet, or takes the tie away again. Each public operation that writes opens a
 * change scope, alters the movement and its piece inside it, and hands the scope to saveScope,
 * whose result decides success. Reading the closures and refusing a locked piece come before the
 * scope opens, so a refusal has nothing to undo.
 */
#include "Accounting/Bank/BankSettlement.h"

#include "Accounting/Registers/Payables.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/Try.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

namespace tavolin::BankSettlement {

namespace {

using Scope = StoreContext::ChangeScope;

// The closures of the store's company; none without a company, everything locked when unreadable.
ClosureLedger ledger(StoreContext& context)
{
    // Both linkExpense and unlink take their closures from here, so they judge locks on the same
    // accrual basis.
    return DocumentWorkflow::storeClosureLedger(context, AccountingBasis::accrual);
}

// The refusal of a locked piece; when the closures cannot be read, that is what the user is told.
WorkflowError locked(const ClosureLedger& closures)
{
    // An unreadable ledger makes pieces count as locked too, so it is tested first: the plain
    // locked error would hide the real cause.
    if (const auto& record = closures.unreadableRecord())
        return WorkflowError::closure(ClosureError::unreadable(*record));
    return WorkflowError::closure(ClosureError::of(ClosureError::locked));
}

} // namespace

QString appStoreLabel()
{
    return QStringLiteral("Ventes App Store — virement Apple");
}

QString appStorePayer()
{
    return QStringLiteral("Apple Distribution International");
}

WorkflowResult<Payment*> encash(Document& invoice, BankTransaction& transaction, StoreContext& context)
{
    // Opened before addPayment, so the payment and its link belong to one scope. If addPayment
    // refuses, TRY_ASSIGN returns its error before the movement is touched.
    Scope scope(context);
    Payment* payment = nullptr;
    TRY_ASSIGN(payment,
        DocumentWorkflow::addPayment(invoice, transaction.amountCents(), transaction.date(),
            PaymentMethod::transfer, transaction.label(), std::nullopt, context));
    // The source is not among the arguments of addPayment, so it is set afterwards, still ahead of
    // the save.
    payment->setSourceRaw(rawValue(PaymentSource::bankImport));
    transaction.setPayment(payment);
    TRY_CHECK(DocumentWorkflow::saveScope(context, scope));
    return payment;
}

WorkflowResult<Payment*> recordReceipt(BankTransaction& transaction, const QString& label,
    const QString& payerName, PaymentMethod method, StoreContext& context)
{
    // The receipt is created inside the scope, so a failed save covers the new payment as well as
    // the link to it.
    Scope scope(context);
    Payment* payment = context.create<Payment>(transaction.date(), transaction.amountCents());
    payment->setLabel(label);
    payment->setPayerName(payerName);
    setMethod(*payment, method);
    payment->setReference(transaction.label());
    payment->setSourceRaw(rawValue(PaymentSource::bankImport));
    transaction.setPayment(payment);
    TRY_CHECK(DocumentWorkflow::saveScope(context, scope));
    return payment;
}

WorkflowResult<Payment*> recordAppStoreSales(BankTransaction& transaction, StoreContext& context)
{
    return recordReceipt(transaction, appStoreLabel(), appStorePayer(), PaymentMethod::appStore, context);
}

WorkflowResult<Payment*> recordReceiptWithoutInvoice(BankTransaction& transaction, StoreContext& context)
{
    // With no invoice to name the receipt, the movement's label serves as both label and
    // reference, and the payer stays empty.
    return recordReceipt(transaction, transaction.label(), QString(), PaymentMethod::transfer, context);
}

WorkflowResult<void> linkReceipt(Payment& receipt, BankTransaction& transaction, StoreContext& context)
{
    Scope scope(context);
    transaction.setPayment(&receipt);
    return DocumentWorkflow::saveScope(context, scope);
}

WorkflowResult<void> linkExpense(
    Expense& expense, BankTransaction& transaction, StoreContext& context, const Instant& now)
{
    const ClosureLedger closures = ledger(context);
    // Without its closures, no date can be told open: the bill would be marked paid at no real date.
    if (expense.isUnpaid() && closures.unreadableRecord()) return std::unexpected(locked(closures));
    Scope scope(context);
    transaction.setExpense(&expense);
    // An expense that is already paid gains only the link: its paid date stays, and unreadable
    // closures do not stop it.
    if (expense.isUnpaid()) {
        // The lock is tested before markPaid changes the bill. A bill in a closed period takes the
        // first open date computed from the movement's day, instead of that day itself.
        if (isLocked(closures, expense)) {
            markPaid(expense, closures.firstOpenDate(transaction.date()), closures.calendar());
        } else {
            markPaid(expense, transaction.date(), closures.calendar());
            // Called once the paid date is set, so it judges the expense as it will be saved; this
            // is the only use of now.
            restampIfLocked(closures, expense, now);
        }
    }
    return DocumentWorkflow::saveScope(context, scope);
}

WorkflowResult<Expense*> createExpense(BankTransaction& transaction, StoreContext& context)
{
    qint64 amount = 0;
    // A debit is negative and an expense is stored with the opposite sign: -4250 cents gives 4250.
    // The lowest 64-bit value has no opposite, so it is refused before anything is created.
    const MoneyResult opposite = checkedSubtract(0, transaction.amountCents());
    if (!opposite) return std::unexpected(WorkflowError(WorkflowError::amountOverflow));
    amount = *opposite;
    Scope scope(context);
    Expense* expense = context.create<Expense>(transaction.date(), amount);
    expense->setSupplier(transaction.label());
    setPaymentMethod(*expense, PaymentMethod::card);
    transaction.setExpense(expense);
    TRY_CHECK(DocumentWorkflow::saveScope(context, scope));
    return expense;
}

WorkflowResult<void> unlink(BankTransaction& transaction, StoreContext& context)
{
    // Both pieces are checked before either link is cleared, so a lock on one keeps the other link
    // too. A movement without links passes both tests.
    const ClosureLedger closures = ledger(context);
    if (const Payment* payment = transaction.payment(); payment && isLocked(closures, *payment))
        return std::unexpected(locked(closures));
    if (const Expense* expense = transaction.expense(); expense && isLocked(closures, *expense))
        return std::unexpected(locked(closures));
    Scope scope(context);
    transaction.setPayment(nullptr);
    transaction.setExpense(nullptr);
    return DocumentWorkflow::saveScope(context, scope);
}

WorkflowResult<void> setIgnored(BankTransaction& transaction, bool ignored, StoreContext& context)
{
    Scope scope(context);
    transaction.setIsIgnored(ignored);
    return DocumentWorkflow::saveScope(context, scope);
}

} // namespace tavolin::BankSettlement
