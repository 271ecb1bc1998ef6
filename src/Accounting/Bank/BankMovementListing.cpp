#include "Accounting/Bank/BankMovementListing.h"

#include "Accounting/Bank/FrenchBank.h"
#include "Documents/Lists/ListedDocument.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/NumberFormats.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QSet>
#include <algorithm>

namespace tavolin {

QString rawValue(BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess: return QStringLiteral("À traiter");
    case BankFilter::matched: return QStringLiteral("Rapprochés");
    case BankFilter::ignored: return QStringLiteral("Ignorés");
    case BankFilter::all: return QStringLiteral("Tous");
    }
    return {};
}

QString label(BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess: return L("À traiter");
    case BankFilter::matched: return L("Rapprochés");
    case BankFilter::ignored: return L("Ignorés");
    case BankFilter::all: return L("Tous");
    }
    return {};
}

std::optional<BankFilter> bankFilterFromRaw(const QString& raw)
{
    for (BankFilter filter : allBankFilters())
        if (rawValue(filter) == raw) return filter;
    return std::nullopt;
}

QList<BankFilter> allBankFilters()
{
    return {BankFilter::toProcess, BankFilter::matched, BankFilter::ignored, BankFilter::all};
}

namespace {

void readLinks(ListedMovement& listed, const BankTransaction& transaction)
{
    const Payment* payment = transaction.payment();
    const Expense* expense = transaction.expense();
    listed.hasPayment = payment;
    listed.hasExpense = expense;
    listed.paymentLabel = payment ? payment->label() : QString();
    listed.expenseSupplier = expense ? expense->supplier() : QString();
}

void readMovement(ListedMovement& listed, BankTransaction& transaction)
{
    listed.transaction = &transaction;
    listed.id = transaction.id();
    listed.date = transaction.date();
    listed.label = transaction.label();
    listed.amountCents = transaction.amountCents();
    if (listed.account != transaction.account() || listed.accountKey.isEmpty()) {
        listed.account = transaction.account();
        listed.accountKey = accountNameKey(listed.account);
    }
    listed.ignored = transaction.isIgnored();
    readLinks(listed, transaction);
}

} // namespace

ListedMovementReader::ListedMovementReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

ListedMovementReader& ListedMovementReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<ListedMovementReader*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new ListedMovementReader(context);
}

ListedMovements ListedMovementReader::read()
{
    const quint64 movementsRevision = m_context.revision(BankTransaction::staticKind);
    const quint64 paymentsRevision = m_context.revision(Payment::staticKind);
    const quint64 expensesRevision = m_context.revision(Expense::staticKind);
    const bool linksChanged = paymentsRevision != m_paymentsRevision || expensesRevision != m_expensesRevision;
    if (movementsRevision == m_movementsRevision && !linksChanged) return m_sorted;

    const QList<BankTransaction*> transactions = m_context.fetch<BankTransaction>();
    ListedMovements listed;
    listed.reserve(transactions.size());
    for (BankTransaction* transaction : transactions) {
        // Entries stay where they are, so that what an earlier read handed out stays valid.
        auto [kept, isNew] = m_kept.try_emplace(transaction);
        Kept& entry = kept->second;
        if (isNew || entry.revision != transaction->revision()) {
            readMovement(entry.listed, *transaction);
            entry.revision = transaction->revision();
        } else if (linksChanged) {
            readLinks(entry.listed, *transaction);
        }
        listed.append(&entry.listed);
    }
    std::stable_sort(listed.begin(), listed.end(),
        [](const ListedMovement* a, const ListedMovement* b) { return b->date < a->date; });
    m_sorted = listed;
    m_movementsRevision = m_context.revision(BankTransaction::staticKind);
    m_paymentsRevision = m_context.revision(Payment::staticKind);
    m_expensesRevision = m_context.revision(Expense::staticKind);
    return m_sorted;
}

BankSuggestions::BankSuggestions(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

BankSuggestions& BankSuggestions::of(StoreContext& context)
{
    if (auto* kept = context.findChild<BankSuggestions*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new BankSuggestions(context);
}

void BankSuggestions::refresh()
{
    const std::array<quint64, 5> revisions{m_context.revision(Document::staticKind),
        m_context.revision(Payment::staticKind), m_context.revision(Expense::staticKind),
        m_context.revision(BankTransaction::staticKind), m_context.revision(Client::staticKind)};
    if (m_ready && revisions == m_revisions) return;
    const ListedDocuments documents = ListedDocumentReader::of(m_context).read();
    const QList<Payment*> payments = m_context.fetch<Payment>();
    const QList<Expense*> expenses = m_context.fetch<Expense>();
    m_inputs = BankMatcher::gather(documents, payments, expenses);
    m_invoiceIndex.clear();
    for (qsizetype index = 0; index < m_inputs.openInvoices.size(); ++index)
        m_invoiceIndex.insert(m_inputs.openInvoices[index].id, index);
    m_payments.clear();
    for (Payment* payment : payments)
        m_payments.insert(payment->id(), payment);
    m_expenses.clear();
    for (Expense* expense : expenses)
        m_expenses.insert(expense->id(), expense);
    m_suggestions.clear();
    // Reading may have loaded what it read: the state kept is the one after reading.
    m_revisions = {m_context.revision(Document::staticKind), m_context.revision(Payment::staticKind),
        m_context.revision(Expense::staticKind), m_context.revision(BankTransaction::staticKind),
        m_context.revision(Client::staticKind)};
    m_ready = true;
}

const BankMatcher::Inputs& BankSuggestions::inputs()
{
    refresh();
    return m_inputs;
}

MatchSuggestion BankSuggestions::suggestion(const ListedMovement& movement)
{
    refresh();
    const auto found = m_suggestions.constFind(movement.id);
    if (found != m_suggestions.constEnd()) return *found;
    const MatchSuggestion made
        = BankMatcher::suggestion(movement.amountCents, movement.date, movement.label, m_inputs);
    m_suggestions.insert(movement.id, made);
    return made;
}

const OpenInvoice* BankSuggestions::openInvoice(const QUuid& id)
{
    refresh();
    const auto found = m_invoiceIndex.constFind(id);
    return found == m_invoiceIndex.constEnd() ? nullptr : &m_inputs.openInvoices[*found];
}

Payment* BankSuggestions::payment(const QUuid& id)
{
    refresh();
    return m_payments.value(id);
}

Expense* BankSuggestions::expense(const QUuid& id)
{
    refresh();
    return m_expenses.value(id);
}

namespace BankListing {

bool passes(const ListedMovement& movement, BankFilter filter)
{
    switch (filter) {
    case BankFilter::toProcess: return movement.isToProcess();
    case BankFilter::matched: return movement.isLinked();
    case BankFilter::ignored: return movement.ignored;
    case BankFilter::all: return true;
    }
    return true;
}

ListedMovements visible(
    const ListedMovements& movements, BankFilter filter, const std::optional<QString>& accountFilter)
{
    const std::optional<QString> key = accountFilter ? std::optional(accountNameKey(*accountFilter)) : std::nullopt;
    ListedMovements shown;
    for (const ListedMovement* movement : movements)
        if ((!key || movement->accountKey == *key) && passes(*movement, filter)) shown.append(movement);
    return shown;
}

int toProcessCount(const ListedMovements& movements)
{
    return int(std::count_if(movements.begin(), movements.end(),
        [](const ListedMovement* movement) { return movement->isToProcess(); }));
}

QString toProcessText(int count)
{
    return L("%1 mouvement(s) à traiter").arg(countText(count));
}

QStringList accountNames(
    const ListedMovements& movements, const QList<BankAccountProfile*>& profiles, const QString& storedName)
{
    // The same text gives the same key: each spelling is handed on once, newest first.
    QStringList fromMovements;
    QSet<QString> spellings;
    for (const ListedMovement* movement : movements)
        if (!spellings.contains(movement->account)) {
            spellings.insert(movement->account);
            fromMovements.append(movement->account);
        }
    QStringList fromProfiles;
    for (const BankAccountProfile* profile : profiles)
        if (!profile->isCompanyAccount()) fromProfiles.append(profile->accountName());
    return tavolin::accountNames(fromMovements, fromProfiles, storedName);
}

QHash<QString, BankBadge> accountBadges(const QStringList& names, const QList<BankAccountProfile*>& profiles)
{
    QHash<QString, BankBadge> badges;
    for (const QString& name : names) {
        const QString key = accountNameKey(name);
        if (badges.contains(key)) continue;
        const BankAccountProfile* profile = BankProfiles::profile(name, profiles);
        badges.insert(key, profile ? BankProfiles::badge(*profile) : BankBadge::unknown());
    }
    return badges;
}

BankBadge badge(const QHash<QString, BankBadge>& badges, const QString& account)
{
    return badges.value(accountNameKey(account), BankBadge::unknown());
}

std::optional<QString> keptAccountFilter(const std::optional<QString>& filter, const QStringList& names)
{
    if (!filter) return filter;
    const QString key = accountNameKey(*filter);
    for (const QString& name : names)
        if (accountNameKey(name) == key) return filter;
    return std::nullopt;
}

QList<Document*> openInvoices(const QList<Document*>& documents)
{
    QList<Document*> open;
    for (Document* document : documents) {
        const DocumentStatus state = status(*document);
        if (kind(*document) == DocumentKind::invoice
            && (state == DocumentStatus::issued || state == DocumentStatus::partiallyPaid))
            open.append(document);
    }
    return open;
}

QList<Expense*> billsToSettle(const QList<Expense*>& expenses)
{
    QList<Expense*> bills;
    for (Expense* bill : BankMatcher::currentBills(expenses))
        if (bill->bankTransactions().isEmpty()) bills.append(bill);
    std::stable_sort(bills.begin(), bills.end(), [](const Expense* a, const Expense* b) {
        return a->dueDate().value_or(a->date()) < b->dueDate().value_or(b->date());
    });
    return bills;
}

QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

QString invoiceEntry(const Document& invoice)
{
    const MoneyResult total = totalCents(invoice);
    const MoneyResult paid = paidCents(invoice);
    const MoneyResult remaining = total && paid ? checkedSubtract(*total, *paid) : total;
    return L("%1 — %2 — reste %3")
        .arg(displayNumber(invoice), clientName(invoice), remaining ? euros(*remaining) : QStringLiteral("—"));
}

QString expenseEntry(const Expense& expense)
{
    QStringList parts;
    parts.append(expense.supplier().isEmpty() ? L("Sans fournisseur") : expense.supplier());
    const QString reference = expense.reference().isEmpty() ? expense.label() : expense.reference();
    if (!reference.isEmpty()) parts.append(reference);
    parts.append(euros(expense.amountCents()));
    return parts.join(QStringLiteral(" — "));
}

QString suggestionText(const MatchSuggestion& suggestion, BankSuggestions& suggestions)
{
    switch (suggestion.kind) {
    case MatchSuggestion::Kind::invoice:
        if (const OpenInvoice* invoice = suggestions.openInvoice(suggestion.id))
            return L("Règlement probable de %1 (%2)").arg(invoice->number, invoice->clientName);
        return {};
    case MatchSuggestion::Kind::receipt:
        if (const Payment* payment = suggestions.payment(suggestion.id))
            return L("Correspond à la recette « %1 »").arg(payment->label());
        return {};
    case MatchSuggestion::Kind::expense:
        if (const Expense* expense = suggestions.expense(suggestion.id))
            return L("Correspond à la dépense « %1 »").arg(expense->supplier());
        return {};
    case MatchSuggestion::Kind::appStore: return L("Virement Apple : ventes App Store");
    case MatchSuggestion::Kind::stripe: return L("Versement Stripe");
    case MatchSuggestion::Kind::none: return {};
    }
    return {};
}

} // namespace BankListing

} // namespace tavolin
