// The life of quotes, invoices and credit notes: creation, issuing with legal numbering, sending,
// quote decisions and versions, deposits, payments, credit notes and corrections.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"
#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"
#include "Foundation/PaymentMethod.h"
#include "Store/StoreContext.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

class Client;
class ClosureLedger;
class Company;
class Document;
class Payment;
class UserDefaults;

// Every operation checks all its refusals before it changes anything, and either saves all it did or
// leaves the context as it found it: no draft, number or link of a failed operation stays behind.
namespace DocumentWorkflow {

// Saves what the scope recorded and keeps it; on failure the store's error, and the scope undoes it
// all when it ends (or at once with rollback()).
WorkflowResult<void> saveScope(StoreContext& context, StoreContext::ChangeScope& scope);

// The closures of the store's company, read so that they never pass for none: when the companies
// cannot be read, the ledger locks everything (ClosureLedger::unreadable). Without a company, no closure
// under `withoutCompany`.
ClosureLedger storeClosureLedger(
    StoreContext& context, AccountingBasis withoutCompany, const Calendar& calendar = Calendar::current());

// The single company profile, created (unsaved) when the store has none.
Company* currentCompany(StoreContext& context);
Filter<Document> numberedDocumentsPredicate(DocumentKind kind);
QList<Document*> numberedDocuments(DocumentKind kind, StoreContext& context);

// The one factory of new documents: a draft with the company's defaults, brand and print language,
// inserted and not saved. `defaults` is read only for the default document language.
Document* make(DocumentKind kind, Client* client, const std::optional<QUuid>& brandID,
    std::optional<AppLanguage> language, StoreContext& context, const UserDefaults* defaults = nullptr);
// A new draft copying the title, lines, notes and terms; a credit note is copied as an invoice.
Document* duplicate(const Document& source, StoreContext& context, const UserDefaults* defaults = nullptr);
// Only drafts may go: a legal number, once given, is never given again nor lost.
WorkflowResult<void> deleteDocument(Document& document, StoreContext& context);

// Issuing: checks, the next number of the kind and year in chronological order, frozen parties and
// mentions, status issued; saved.
WorkflowResult<void> issue(Document& document, const Instant& now, StoreContext& context);
// Writes the buyer, seller, legal form and mentions as they stand now (no save).
void freezeSnapshots(Document& document, Client* client, Company* company, StoreContext& context);
void refreshSnapshotsIfEditable(Document& document, StoreContext& context);

// Sending, reminders and quote decisions.
WorkflowResult<void> markSent(
    Document& document, bool isReminder, const Instant& date, StoreContext& context);
WorkflowResult<void> setQuoteStatus(
    Document& quote, DocumentStatus status, const Instant& date, StoreContext& context);
WorkflowResult<void> acceptWithSignature(Document& quote, const QByteArray& png, const QString& signer,
    const Instant& date, StoreContext& context);

// Payments. A negative amount is a refund: of what was paid beyond what the invoice owes once its credit
// notes are taken off (refundableCents), at most.
WorkflowResult<Payment*> recordPayment(Document& invoice, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context);
// The same payment made and attached without saving, for an operation that saves it together with
// changes of its own (inside its own change scope).
WorkflowResult<Payment*> addPayment(Document& invoice, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context);
// A refund of `amountCents` (positive, given back) from an invoice, or from a credit note on the invoice
// it credits, named after what it refunds; saved.
WorkflowResult<Payment*> recordRefund(Document& document, qint64 amountCents, const Instant& date,
    PaymentMethod method, const QString& reference, std::optional<qint64> documentCurrencyCents,
    StoreContext& context);
// The invoice a refund from `document` goes to: the invoice itself, or the one a credit note credits.
Document* refundedInvoice(Document& document, StoreContext& context);
// "Remboursement de l'avoir A-2025-0001" or "Remboursement Facture F-2025-0001": not translated.
QString refundLabel(const Document& document);
// Links a receipt of the receipts book to the invoice it pays, or, with a negative amount, refunds
// (`invoice` then may be a credit note: the refund goes to the invoice it credits).
WorkflowResult<void> linkPayment(Payment& payment, Document& invoice, StoreContext& context);
// The invoices of the list that can still receive a payment in euros, latest issue date first.
QList<Document*> openEuroInvoices(const QList<Document*>& documents);

// Deposits and the invoice of a quote.
WorkflowResult<Document*> createDeposit(
    Document& quote, qint64 shareBP, StoreContext& context, const UserDefaults* defaults = nullptr);
// The issued, not cancelled deposit invoices of the quote, by sequence.
QList<Document*> depositInvoices(const Document& quote, StoreContext& context);
WorkflowResult<Document*> convertToInvoice(
    Document& quote, StoreContext& context, const UserDefaults* defaults = nullptr);

// Credit notes and corrections.
WorkflowResult<Document*> createCreditNote(
    Document& invoice, StoreContext& context, const UserDefaults* defaults = nullptr);
QList<Document*> creditNotes(const Document& document, StoreContext& context);
// After a credit note is issued: its document is cancelled once its issued credit notes cover its total.
WorkflowResult<void> cancelCreditedInvoice(const Document& creditNote, StoreContext& context);
// Credit note made and issued, invoice cancelled and a replacement draft made, in one save.
WorkflowResult<Document*> correct(
    Document& invoice, const Instant& now, StoreContext& context, const UserDefaults* defaults = nullptr);

// Quote versions: a sent quote revised under the same number, issued at once.
WorkflowResult<Document*> newVersion(
    Document& quote, const Instant& now, StoreContext& context, const UserDefaults* defaults = nullptr);

} // namespace DocumentWorkflow

// The chain of quote versions: version id → the id of the version it replaced.
QHash<QUuid, QUuid> versionSourceMap(StoreContext& context);
int versionNumber(const Document& document, StoreContext& context);
Document* previousVersion(const Document& document, StoreContext& context);
// The newest version of a superseded quote; the document itself otherwise.
Document* currentVersion(Document& document, StoreContext& context);

} // namespace tavolin
