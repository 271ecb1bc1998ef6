// Settling a bank movement: tying it to the receipt or expense it stands for, making that piece from
// it, or setting it aside. Each operation is whole: it saves once, and on any failure the context is
// as before (no payment without its link, nothing for a later save to write).
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/Instant.h"
#include "Foundation/PaymentMethod.h"

namespace tavolin {

class BankTransaction;
class Document;
class Expense;
class Payment;
class StoreContext;

namespace BankSettlement {

// The credit recorded by the document engine as a payment of the invoice, and linked.
WorkflowResult<Payment*> encash(Document& invoice, BankTransaction& transaction, StoreContext& context);
// A receipt made from the credit (label, payer, method given; the movement's label as reference).
WorkflowResult<Payment*> recordReceipt(BankTransaction& transaction, const QString& label,
    const QString& payerName, PaymentMethod method, StoreContext& context);
WorkflowResult<Payment*> recordAppStoreSales(BankTransaction& transaction, StoreContext& context);
WorkflowResult<Payment*> recordReceiptWithoutInvoice(BankTransaction& transaction, StoreContext& context);
WorkflowResult<void> linkReceipt(Payment& receipt, BankTransaction& transaction, StoreContext& context);
// Links the debit to the expense; a bill to pay is marked paid on the movement's day (or on the first
// open day when the bill lies in a closed period).
WorkflowResult<void> linkExpense(Expense& expense, BankTransaction& transaction, StoreContext& context,
    const Instant& now = Instant::now());
WorkflowResult<Expense*> createExpense(BankTransaction& transaction, StoreContext& context);
// Removes both links and deletes nothing; refused while the receipt or the expense is locked.
WorkflowResult<void> unlink(BankTransaction& transaction, StoreContext& context);
WorkflowResult<void> setIgnored(BankTransaction& transaction, bool ignored, StoreContext& context);

// The texts stored on App Store receipts, as they stand in every language.
QString appStoreLabel();
QString appStorePayer();

} // namespace BankSettlement

} // namespace tavolin
