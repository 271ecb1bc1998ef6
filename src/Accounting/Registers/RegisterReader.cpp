#include "Accounting/Registers/RegisterReader.h"

#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <algorithm>

namespace tavolin {

RegisterReader::RegisterReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

RegisterReader& RegisterReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<RegisterReader*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new RegisterReader(context);
}

std::expected<QList<ListedReceipt>, MoneyError> RegisterReader::receipts()
{
    const quint64 payments = m_context.revision(EntityKind::payment);
    const quint64 documents = m_context.revision(EntityKind::document);
    if (payments == m_receiptsRevision && documents == m_documentsRevision) return m_receiptList;
    m_receiptsRevision = payments;
    m_documentsRevision = documents;

    // The VAT of an invoice is worked out once however many payments it received.
    std::unordered_map<const Document*, std::expected<Registers::DocumentVAT, MoneyError>> vats;
    std::unordered_map<const Payment*, KeptReceipt> kept;
    const QList<Payment*> all = m_context.fetch<Payment>();
    kept.reserve(size_t(all.size()));
    QList<ListedReceipt> list;
    list.reserve(all.size());
    std::optional<MoneyError> failure;
    for (Payment* payment : all) {
        const Document* document = payment->document();
        const quint64 documentRevision = document ? document->revision() : 0;
        auto found = m_receipts.find(payment);
        KeptReceipt row;
        if (found != m_receipts.end() && found->second.revision == payment->revision()
            && found->second.document == document && found->second.documentRevision == documentRevision) {
            row = std::move(found->second);
        } else {
            row.revision = payment->revision();
            row.document = document;
            row.documentRevision = documentRevision;
            std::optional<Registers::DocumentVAT> vat;
            if (document && document->vatEnabled()) {
                auto [at, isNew] = vats.try_emplace(document, Registers::DocumentVAT {});
                if (isNew) at->second = Registers::documentVAT(*document);
                if (at->second) vat = *at->second;
                else row.entry = std::unexpected(at->second.error());
            }
            if (row.entry) row.entry = Registers::receiptEntry(*payment, vat);
        }
        if (row.entry) list.append({payment, *row.entry});
        else failure = row.entry.error();
        kept.emplace(payment, std::move(row));
    }
    m_receipts = std::move(kept);
    std::stable_sort(list.begin(), list.end(),
        [](const ListedReceipt& a, const ListedReceipt& b) { return a.entry.date < b.entry.date; });
    if (failure) m_receiptList = std::unexpected(*failure);
    else m_receiptList = std::move(list);
    return m_receiptList;
}

QList<ListedExpense> RegisterReader::expenses()
{
    const quint64 revision = m_context.revision(EntityKind::expense);
    if (revision == m_expensesRevision) return m_expenseList;
    m_expensesRevision = revision;
    std::unordered_map<const Expense*, KeptExpense> kept;
    const QList<Expense*> all = m_context.fetch<Expense>();
    kept.reserve(size_t(all.size()));
    QList<ListedExpense> list;
    list.reserve(all.size());
    for (Expense* expense : all) {
        auto found = m_expenses.find(expense);
        KeptExpense row;
        if (found != m_expenses.end() && found->second.revision == expense->revision()) {
            row = std::move(found->second);
        } else {
            row.revision = expense->revision();
            row.listed = {expense, expense->id(), Registers::expenseEntry(*expense), expense->isUnpaid(),
                expense->dueDate(), expense->vatCents()};
        }
        list.append(row.listed);
        kept.emplace(expense, std::move(row));
    }
    m_expenses = std::move(kept);
    std::stable_sort(list.begin(), list.end(),
        [](const ListedExpense& a, const ListedExpense& b) { return b.entry.date < a.entry.date; });
    m_expenseList = std::move(list);
    return m_expenseList;
}

} // namespace tavolin
