/*
 * Reads the payments and expenses of a store into sorted lists and keeps them between calls. A
 * read hands back the kept list while the store's revisions stand still; otherwise it goes over
 * the records, reads again those whose own revision moved, and marks what it met so that sweep can
 * drop the rest. For receipts, a second pass groups payments by invoice, because their VAT shares
 * are worked out together. receiptEntries() builds on receipts() and keeps a plain copy of its
 * entries.
 */
#include "Accounting/Registers/RegisterReader.h"

#include "Documents/Engine/InvoiceBalance.h"
#include "Foundation/Try.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <algorithm>

namespace tavolin {

// Filled by position, so the values have to follow the field order of ExpenseDates.
ExpenseDates pieceDates(const ListedExpense& expense)
{
    return {expense.entry.date, expense.isUnpaid, expense.paidDate, expense.createdAt};
}

// The store is also the QObject parent: it deletes the reader with itself, and of() finds the
// reader among its children.
RegisterReader::RegisterReader(StoreContext& context)
    : QObject(&context)
    , m_context(context)
{ }

RegisterReader& RegisterReader::of(StoreContext& context)
{
    if (auto* kept = context.findChild<RegisterReader*>(QString(), Qt::FindDirectChildrenOnly)) return *kept;
    return *new RegisterReader(context);
}

namespace {

// Forgets what the last read did not meet (deleted pieces), only when something went.
template <typename Map> void sweep(Map& kept, qsizetype live, quint64 read)
{
    // Each live record has an entry by now, so equal counts mean that nothing is left over and the
    // walk can be skipped.
    if (kept.size() == size_t(live)) return;
    for (auto it = kept.begin(); it != kept.end();)
        it = it->second.seen == read ? std::next(it) : kept.erase(it);
}

// What each of the invoice's payments carries, in the order given.
std::expected<QList<SettledVAT::Carried>, MoneyError> invoiceShares(const Document& invoice,
    const QList<Document*>& creditNotes, const QList<const Payment*>& payments, ActivityCategory activity)
{
    // Payments go in by position, numbered from 0. receipts() reads the result by the same
    // positions, so the order must not change on the way.
    SettledVAT::Invoice read;
    TRY_ASSIGN(read, settledInvoice(invoice, creditNotes, activity));
    for (const Payment* payment : payments)
        read.payments.append(settledPaid(*payment, read.payments.size()));
    return SettledVAT::carried(read);
}

} // namespace

std::expected<QList<ReceiptEntry>, MoneyError> RegisterReader::receiptEntries()
{
    // Comes first even when the entries are already kept, because this call brings the two
    // revisions compared below up to date.
    const auto listed = receipts();
    if (!listed) return std::unexpected(listed.error());
    // The list was made again exactly when the payments' or the invoices' revision moved.
    const std::pair made{m_receiptsRevision, m_documentsRevision};
    // Empty until the first success, so the entries are made at least once. A failed read returns
    // before this point and leaves the earlier mark alone.
    if (!m_entriesMade || *m_entriesMade != made) {
        m_entryList.clear();
        m_entryList.reserve(listed->size());
        for (const ListedReceipt& receipt : *listed)
            m_entryList.append(receipt.entry);
        m_entriesMade = made;
    }
    return m_entryList;
}

std::expected<QList<ListedReceipt>, MoneyError> RegisterReader::receipts()
{
    const quint64 payments = m_context.revision(EntityKind::payment);
    const quint64 documents = m_context.revision(EntityKind::document);
    // The kept value may be an error: it is handed back in the same way until one of the revisions
    // moves.
    if (payments == m_receiptsRevision && documents == m_documentsRevision) return m_receiptList;
    m_receiptsRevision = payments;
    m_documentsRevision = documents;
    // The counter is shared with expenses(). A new number outdates the marks of earlier reads
    // without clearing them; it starts at 1 here, while unmarked rows hold 0.
    const quint64 read = ++m_reads;

    const QList<Payment*> all = m_context.fetch<Payment>();
    m_receipts.reserve(size_t(all.size()));
    // An edit that moves no row changes the list in place; a new, gone or re-dated row sorts it again.
    bool reorders = !m_receiptList || m_receipts.size() != size_t(all.size());
    // Pointers into m_receipts stay good while rows are added, since an unordered_map does not
    // move its elements; only erasing a row ends its pointer.
    std::vector<KeptReceipt*> changed;
    // The payments of each invoice, in the store's order: they carry its VAT together.
    std::unordered_map<const Document*, std::vector<std::pair<const Payment*, KeptReceipt*>>> paying;
    std::optional<MoneyError> failure;
    for (Payment* payment : all) {
        const Document* document = payment->document();
        const quint64 documentRevision = document ? document->revision() : 0;
        auto [found, isNew] = m_receipts.try_emplace(payment);
        KeptReceipt& row = found->second;
        row.seen = read;
        if (isNew || row.revision != payment->revision() || row.document != document
            || row.documentRevision != documentRevision) {
            // An index below 0 means that no list has held the row yet. The date has to be
            // compared here, before the entry is replaced.
            if (isNew || row.index < 0 || row.entry.date != payment->date()) reorders = true;
            row.revision = payment->revision();
            row.document = document;
            row.documentRevision = documentRevision;
            row.entry = Registers::receiptEntry(*payment, 0);
            // The payment's own VAT is a starting value; when there is an invoice, the share
            // worked out further down takes its place.
            const MoneyResult own = Registers::ownVAT(*payment);
            row.entry.vatCents = own.value_or(0);
            row.failure = own ? std::nullopt : std::optional(own.error());
            row.changed = read;
            changed.push_back(&row);
        }
        // A kept failure counts again even when its row was not reread. The loop goes on, so that
        // the remaining rows still get their mark.
        if (row.failure) failure = row.failure;
        if (document) paying[document].emplace_back(payment, &row);
    }

    if (!paying.empty()) {
        QList<const Document*> invoices;
        invoices.reserve(qsizetype(paying.size()));
        for (const auto& [document, rows] : paying)
            invoices.append(document);
        // Looked up at most once a read, and only when some invoice has to be worked out again.
        std::optional<ActivityCategory> activity;
        // A store that cannot be read leaves the credit notes out, as the VAT return does.
        const QHash<const Document*, QList<Document*>> notes
            = issuedCreditNotes(invoices, m_context).value_or(QHash<const Document*, QList<Document*>>());
        for (const auto& [document, rows] : paying) {
            const QList<Document*> credits = notes.value(document);
            // An invoice with two payments and one credit note gives 1 + 2 × 3 = 7 numbers.
            // Payment order matters in the comparison, as the shares are kept by position.
            std::vector<quint64> stamp{document->revision()};
            stamp.reserve(1 + 2 * (rows.size() + size_t(credits.size())));
            for (const auto& [payment, row] : rows)
                stamp.insert(stamp.end(), {quint64(quintptr(payment)), payment->revision()});
            for (const Document* note : credits)
                stamp.insert(stamp.end(), {quint64(quintptr(note)), note->revision()});
            KeptInvoice& kept = m_invoices[document];
            kept.seen = read;
            if (kept.stamp != stamp) {
                QList<const Payment*> paid;
                paid.reserve(qsizetype(rows.size()));
                for (const auto& [payment, row] : rows)
                    paid.append(payment);
                // Stored whether or not the calculation succeeds, so a failing invoice is not
                // tried again until one of its pieces changes.
                kept.stamp = std::move(stamp);
                if (!activity) activity = companyActivity(m_context);
                kept.carried = invoiceShares(*document, credits, paid, *activity);
            }
            if (!kept.carried) {
                failure = kept.carried.error();
                continue;
            }
            for (size_t at = 0; at < rows.size(); ++at) {
                KeptReceipt& row = *rows[at].second;
                const SettledVAT::Carried& carried = (*kept.carried)[qsizetype(at)];
                const qint64 vat = carried.vatCents().value_or(0);
                // A row reread above has lost its share and fails this test where the two differ,
                // so it gets the share back even when the invoice's result was kept.
                if (row.entry.vatCents == vat && row.entry.heldCents == carried.heldCents) continue;
                row.entry.vatCents = vat;
                row.entry.heldCents = carried.heldCents;
                // Marks the row and tells whether it was marked already, which keeps it from
                // entering `changed` twice.
                if (std::exchange(row.changed, read) != read) changed.push_back(&row);
            }
        }
    }
    sweep(m_invoices, qsizetype(paying.size()), read);
    // One failure replaces the whole list. With no list kept, the next read that does any work
    // sorts from the start.
    if (failure) {
        m_receiptList = std::unexpected(*failure);
        return m_receiptList;
    }
    // No row came, went or changed its date, so each index still points to the right place. Lists
    // already handed out keep their old rows, as QList detaches before a write.
    if (!reorders) {
        for (KeptReceipt* row : changed)
            (*m_receiptList)[row->index].entry = row->entry;
        return m_receiptList;
    }
    sweep(m_receipts, all.size(), read);
    // Ordered by their dates alone: the sort moves pairs, not the rows and their texts.
    std::vector<std::pair<Instant, std::pair<Payment*, KeptReceipt*>>> order;
    order.reserve(size_t(all.size()));
    for (Payment* payment : all) {
        KeptReceipt& row = m_receipts.find(payment)->second;
        order.push_back({row.entry.date, {payment, &row}});
    }
    std::stable_sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ListedReceipt> list;
    list.reserve(qsizetype(order.size()));
    for (const auto& [date, row] : order) {
        // The size before the append is the place this row takes; a later read without reordering
        // writes there.
        row.second->index = list.size();
        list.append({row.first, row.second->entry});
    }
    m_receiptList = std::move(list);
    return m_receiptList;
}

QList<ListedExpense> RegisterReader::expenses()
{
    // One revision decides here, as nothing is shared between expenses. Any change sorts the whole
    // list again, latest first, with equal dates left in the order fetched.
    const quint64 revision = m_context.revision(EntityKind::expense);
    if (revision == m_expensesRevision) return m_expenseList;
    m_expensesRevision = revision;
    const quint64 read = ++m_reads;
    const QList<Expense*> all = m_context.fetch<Expense>();
    m_expenses.reserve(size_t(all.size()));
    std::vector<std::pair<Instant, KeptExpense*>> order;
    order.reserve(size_t(all.size()));
    for (Expense* expense : all) {
        auto [found, isNew] = m_expenses.try_emplace(expense);
        KeptExpense& row = found->second;
        row.seen = read;
        if (isNew || row.revision != expense->revision()) {
            row.revision = expense->revision();
            // Filled by position, so a field added to ListedExpense has to be matched here.
            row.listed = {expense, expense->persistentID().pk, expense->id(),
                Registers::expenseEntry(*expense), expense->isUnpaid(), expense->dueDate(),
                expense->vatCents(), expense->reference(), expense->paidDate(), expense->createdAt()};
        }
        order.push_back({row.listed.entry.date, &row});
    }
    // Erases only rows that this read did not meet, so the pointers in `order` remain good.
    sweep(m_expenses, all.size(), read);
    // Ordered by their dates alone: the sort moves pairs, not the rows and their texts.
    std::stable_sort(
        order.begin(), order.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    QList<ListedExpense> list;
    list.reserve(qsizetype(order.size()));
    for (const auto& [date, row] : order)
        list.append(row->listed);
    m_expenseList = std::move(list);
    return m_expenseList;
}

} // namespace tavolin
