/*
 * Cancels, replaces and deletes stored expenses and receipts while respecting what a closure has
 * locked. A change opens a Scope before touching the store and ends in
 * DocumentWorkflow::saveScope, whose error is passed on. In the deletion and the corrections,
 * refusals and overflow checks come before the Scope, so nothing has been created or removed when
 * they return. A correction leaves the original as it is and adds an opposite entry.
 * ClosureCorrections::matchReversals later pairs the two, which blocks a second correction and
 * removes both from the bills to pay.
 */
#include "Accounting/Closure/ClosureActions.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/ClosureCorrections.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "Store/StoreContext.h"

#include <QSet>

namespace tavolin {

namespace {

using Scope = StoreContext::ChangeScope;

// The smallest 64-bit value has no positive counterpart, so negating it would overflow; it is
// returned as an error. 1250 gives -1250.
WorkflowResult<qint64> opposite(qint64 cents)
{
    if (cents == std::numeric_limits<qint64>::min())
        return std::unexpected(WorkflowError(WorkflowError::amountOverflow));
    return -cents;
}

QString pieceReference(const Expense& expense, const Calendar& calendar)
{
    return ClosureCorrections::pieceRef(expense.reference(), expense.date(), expense.id(), calendar);
}

// The result is keyed by the id of the cancelled piece and holds the piece that cancels it;
// reversal() depends on that direction.
QHash<QUuid, ClosureCorrections::Piece> pairs(const QList<Expense*>& expenses)
{
    QList<ClosureCorrections::Piece> pieces;
    pieces.reserve(expenses.size());
    for (const Expense* expense : expenses)
        pieces.append(ClosureCorrections::piece(*expense));
    return ClosureCorrections::matchReversals(pieces);
}

// A receipt as reversal matching sees it: its reverse entry keeps the invoice, the payer and the
// reference, so these stand for the expense's supplier and piece reference.
ClosureCorrections::Piece piece(const Payment& payment)
{
    const Document* invoice = payment.document();
    // The invoice id and the trimmed reference are joined by a bar. Without an invoice the first
    // half is empty, so a reference " CHQ 12 " gives "|CHQ 12" and still pairs with its reverse.
    const QString key = (invoice ? invoice->id().toString(QUuid::WithoutBraces) : QString())
        + QLatin1Char('|') + payment.reference().trimmed();
    return {payment.id(), ClosureCorrections::supplierKey(payment.payerName()), key, payment.amountCents(),
        payment.date(), payment.createdAt()};
}

// Returns a pointer taken from the list, or null when no piece has that id.
template <typename Piece> Piece* found(const QUuid& id, const QList<Piece*>& among)
{
    for (Piece* candidate : among)
        if (candidate->id() == id) return candidate;
    return nullptr;
}

// The booking day is worked out separately under each ledger, because a closure can move it. A
// piece already locked before does not count.
bool newlyLocked(const PaymentDates& dates, const ClosureLedger& before, const ClosureLedger& after)
{
    return after.closure(after.bookingDate(dates.date, dates.createdAt), dates.createdAt)
        && !before.closure(before.bookingDate(dates.date, dates.createdAt), dates.createdAt);
}

} // namespace

bool isFixedAssetLocked(const FixedAsset& asset, const ClosureLedger& ledger, StoreContext& context)
{
    if (isLocked(ledger, asset)) return true;
    const std::optional<QUuid> expenseID = asset.expenseID();
    // A null id is treated like no purchase expense at all, which spares the fetch.
    if (!expenseID || expenseID->isNull()) return false;
    const QList<Expense*> bought
        = context.fetch<Expense>([&expenseID](const Expense& expense) { return expense.id() == *expenseID; });
    return !bought.isEmpty() && isLocked(ledger, *bought.first());
}

std::optional<PeriodClosure> lockingClosure(const ClosureLedger& ledger, const Document& document)
{
    if (kind(document) == DocumentKind::quote || !document.number()) return std::nullopt;
    // Booked as the books do: on its issue day, recorded when it was issued.
    const Instant recorded = document.issuedAt().value_or(document.issueDate());
    // A document without an issuing instant is taken as recorded on its issue date.
    return ledger.closure(ledger.bookingDate(document.issueDate(), recorded), recorded);
}

ClosureLedger closureLedger(StoreContext& context)
{
    // Companies that cannot be read lock everything, like closures that cannot be read.
    return DocumentWorkflow::storeClosureLedger(context, AccountingBasis::accrual);
}

namespace ClosureActions {

// Builds a trial ledger from a copy of the closures plus the proposed one, with the same basis and
// calendar, and counts the pieces locked there but not in the current ledger. The company keeps
// its own list unchanged.
int closeThrough(const Company& company, const Instant& through, const Instant& now, StoreContext& context)
{
    const ClosureLedger before = closureLedger(company);
    const auto closing = before.closing(through, now);
    if (!closing) return 0;
    QList<PeriodClosure> closures = before.closures();
    closures.append(*closing);
    const ClosureLedger after(closures, before.basis(), before.calendar());
    int count = 0;
    for (const Expense* expense : context.fetch<Expense>())
        if (isLocked(after, *expense) && !isLocked(before, *expense)) ++count;
    for (const Payment* payment : context.fetch<Payment>())
        if (newlyLocked(pieceDates(*payment), before, after)) ++count;
    for (const FixedAsset* asset : context.fetch<FixedAsset>()) {
        const AssetDates dates = pieceDates(*asset);
        // An asset is counted by its acquisition date and recording time, not through the expense
        // that bought it.
        if (newlyLocked({dates.acquisitionDate, dates.createdAt}, before, after)) ++count;
    }
    return count;
}

WorkflowResult<void> close(
    Company& company, const Instant& through, const Instant& now, StoreContext& context)
{
    // Opened before the company changes, so that the new closure belongs to what saveScope saves.
    Scope scope(context);
    if (auto closed = tavolin::close(company, through, now); !closed)
        return std::unexpected(WorkflowError::closure(closed.error()));
    return DocumentWorkflow::saveScope(context, scope);
}

WorkflowResult<void> deletePayment(Payment& payment, StoreContext& context)
{
    if (isLocked(closureLedger(context), payment))
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::locked)));
    Scope scope(context);
    // Read before the removal, since the receipt should not be used afterwards. It is null for a
    // receipt without invoice.
    Document* invoice = payment.document();
    context.remove(&payment);
    // Refreshed after the removal, so that the status no longer rests on the deleted receipt.
    if (invoice) refreshPaymentStatus(*invoice, context);
    return DocumentWorkflow::saveScope(context, scope);
}

// An open expense is accepted as well as a locked one: the closure found here only feeds the note.
WorkflowResult<Expense*> correctExpense(Expense& expense, const Instant& now, StoreContext& context)
{
    const QUuid id = expense.id();
    // An asset without a purchase expense holds an empty optional, which equals no id and so does
    // not match.
    if (!context.fetch<FixedAsset>([&id](const FixedAsset& asset) { return asset.expenseID() == id; })
             .isEmpty())
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::assetPurchase)));
    if (reversal(expense, context.fetch<Expense>()))
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::alreadyReversed)));
    const ClosureLedger ledger = closureLedger(context);
    const Calendar& calendar = ledger.calendar();
    // Both opposites are computed before anything is created, so an overflow leaves no half-built
    // entry. An expense of 12000 cents with 2000 of VAT gives -12000 and -2000.
    qint64 amount = 0;
    qint64 vat = 0;
    if (auto value = opposite(expense.amountCents()))
        amount = *value;
    else
        return std::unexpected(value.error());
    if (auto value = opposite(expense.vatCents()))
        vat = *value;
    else
        return std::unexpected(value.error());

    // The label and the note are stored with the entry, so the words composed here stay in French
    // like the literals below, whatever the interface language. The override lasts until the
    // function returns.
    AppLanguage::Override french(AppLanguage::french);
    Scope scope(context);
    // Dated today rather than on the expense's own day, which may lie in a closed period.
    auto* reverse = context.create<Expense>(calendar.startOfDay(now), amount);
    reverse->setVatCents(vat);
    reverse->setSupplier(expense.supplier());
    reverse->setLabel(ClosureCorrections::cancellationLabel(expense.label(), label(category(expense))));
    reverse->setCategoryRaw(expense.categoryRaw());
    reverse->setMethodRaw(expense.methodRaw());
    reverse->setProfessionalShareBP(expense.professionalShareBP());
    reverse->setBrandID(expense.brandID());
    const QString reference = pieceReference(expense, calendar);
    reverse->setReference(reference);
    reverse->setNotes(
        ClosureCorrections::reverseEntryNote(QStringLiteral("la dépense ") + reference, expense.date(),
            expense.supplier(), expense.amountCents(), lockingClosure(ledger, expense), calendar));
    // The reverse of an unpaid expense must be unpaid too. expensesExcludingReplaced() matches
    // unpaid pieces only, so a paid reverse would leave the cancelled bill among those to pay.
    if (expense.isUnpaid()) {
        reverse->markUnpaid();
        reverse->setDueDate(expense.dueDate());
    }
    // The ledger weighs the recording time along with the date when it books and locks a piece, so
    // both come from the same instant.
    reverse->setCreatedAt(now);
    if (auto saved = DocumentWorkflow::saveScope(context, scope); !saved)
        return std::unexpected(saved.error());
    return reverse;
}

// Call correctExpense() first: nothing here checks that the expense was cancelled, yet the note
// says so. The copy keeps the original date, even in a closed period, and only its recording time
// is new.
WorkflowResult<Expense*> replacementExpense(const Expense& expense, const Instant& now, StoreContext& context)
{
    // Copied by value because the ledger is a temporary that ends with this statement; a reference
    // into it could dangle. The corrections keep their ledger in a variable and can hold a
    // reference.
    const Calendar calendar = closureLedger(context).calendar();
    Scope scope(context);
    auto* copy = context.create<Expense>(expense.date(), expense.amountCents());
    copy->setSupplier(expense.supplier());
    copy->setLabel(expense.label());
    copy->setCategoryRaw(expense.categoryRaw());
    copy->setMethodRaw(expense.methodRaw());
    copy->setVatCents(expense.vatCents());
    copy->setProfessionalShareBP(expense.professionalShareBP());
    copy->setBrandID(expense.brandID());
    copy->setReference(expense.reference());
    copy->setIsUnpaid(expense.isUnpaid());
    copy->setDueDate(expense.dueDate());
    copy->setPaidDate(expense.paidDate());
    // Only the names are copied, so both expenses point to the same attachment. Removing the file
    // for one would take it from the other.
    copy->setAttachmentFileName(expense.attachmentFileName());
    copy->setAttachmentOriginalName(expense.attachmentOriginalName());
    copy->setNotes(QStringLiteral("Remplace la dépense ") + pieceReference(expense, calendar)
        + QStringLiteral(" annulée par écriture inverse."));
    copy->setCreatedAt(now);
    if (auto saved = DocumentWorkflow::saveScope(context, scope); !saved)
        return std::unexpected(saved.error());
    return copy;
}

// Works on open and locked receipts alike, and negates up to three amounts: the receipt's own, the
// one in the invoice's currency and the stated VAT.
WorkflowResult<Payment*> correctPayment(Payment& payment, const Instant& now, StoreContext& context)
{
    if (reversal(payment, context.fetch<Payment>()))
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::alreadyReversed)));
    const ClosureLedger ledger = closureLedger(context);
    const Calendar& calendar = ledger.calendar();
    qint64 amount = 0;
    if (auto value = opposite(payment.amountCents()))
        amount = *value;
    else
        return std::unexpected(value.error());
    // Stays empty when the receipt has no amount in the document's currency, which keeps "none"
    // distinct from zero.
    std::optional<qint64> foreign;
    if (payment.documentCurrencyCents()) {
        if (auto value = opposite(*payment.documentCurrencyCents()))
            foreign = *value;
        else
            return std::unexpected(value.error());
    }
    // A receipt without invoice takes back the VAT it carried.
    std::optional<qint64> statedVAT;
    if (payment.vatCents()) {
        if (auto value = opposite(*payment.vatCents()))
            statedVAT = *value;
        else
            return std::unexpected(value.error());
    }
    AppLanguage::Override french(AppLanguage::french);
    Document* invoice = payment.document();
    const QString fallback
        = invoice ? QStringLiteral("Règlement ") + displayNumber(*invoice) : QStringLiteral("Recette");
    const QString piece = invoice ? QStringLiteral("l'encaissement de ") + displayNumber(*invoice)
                                  : QStringLiteral("l'encaissement");
    Scope scope(context);
    auto* reverse = context.create<Payment>(calendar.startOfDay(now), amount);
    reverse->setLabel(ClosureCorrections::cancellationLabel(payment.label(), fallback));
    reverse->setNotes(ClosureCorrections::reverseEntryNote(piece, payment.date(), payment.payerName(),
        payment.amountCents(), lockingClosure(ledger, payment), calendar));
    reverse->setDocumentCurrencyCents(foreign);
    reverse->setMethodRaw(payment.methodRaw());
    // The reference, the payer and the invoice must be carried over unchanged, because piece()
    // builds its matching keys from them. Otherwise reversal() would miss the pair and the receipt
    // could be cancelled twice.
    reverse->setReference(payment.reference());
    reverse->setPayerName(payment.payerName());
    reverse->setBrandID(payment.brandID());
    // The rate keeps its sign; the amounts alone are reversed.
    reverse->setVatRateBP(payment.vatRateBP());
    reverse->setVatCents(statedVAT);
    reverse->setCreatedAt(now);
    if (invoice) {
        // Linked before the refresh, so that the invoice's status takes the negative receipt into
        // account.
        reverse->setDocument(invoice);
        refreshPaymentStatus(*invoice, context);
    }
    if (auto saved = DocumentWorkflow::saveScope(context, scope); !saved)
        return std::unexpected(saved.error());
    return reverse;
}

// The list must hold the expense itself as well as its possible reverse, since the pairs are built
// from the list alone. Null when the expense has no reverse there.
Expense* reversal(const Expense& expense, const QList<Expense*>& among)
{
    const auto matches = pairs(among);
    const auto match = matches.find(expense.id());
    return match == matches.end() ? nullptr : found(match->id, among);
}

Payment* reversal(const Payment& payment, const QList<Payment*>& among)
{
    QList<ClosureCorrections::Piece> pieces;
    pieces.reserve(among.size());
    for (const Payment* candidate : among)
        pieces.append(piece(*candidate));
    const auto matches = ClosureCorrections::matchReversals(pieces);
    const auto match = matches.find(payment.id());
    return match == matches.end() ? nullptr : found(match->id, among);
}

} // namespace ClosureActions

// With unpaid bills of 12000 and 5000 and an unpaid reverse of -12000 matched to the first, only
// the 5000 bill is returned.
QList<Expense*> expensesExcludingReplaced(const QList<Expense*>& expenses)
{
    QList<Expense*> unpaid;
    for (Expense* expense : expenses)
        if (expense->isUnpaid()) unpaid.append(expense);
    // Paid expenses are dropped before the matching, so they cannot pair with an unpaid one.
    const auto matches = pairs(unpaid);
    if (matches.isEmpty()) return unpaid;
    // Both ends of each pair go in: the key is the cancelled expense, the value its reverse.
    // Keeping either would distort the total to pay.
    QSet<QUuid> paired;
    for (auto it = matches.begin(); it != matches.end(); ++it) {
        paired.insert(it.key());
        paired.insert(it->id);
    }
    QList<Expense*> kept;
    for (Expense* expense : unpaid)
        if (!paired.contains(expense->id())) kept.append(expense);
    return kept;
}

} // namespace tavolin
