#include "Accounting/Registers/Recurring.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"

#include <QUuid>

namespace tavolin::Recurring {

namespace {

using Scope = StoreContext::ChangeScope;

// Makes the due invoices of every active template; nothing is saved.
int generateInvoices(StoreContext& context, const Instant& now, const UserDefaults* defaults, const Calendar& calendar)
{
    int count = 0;
    for (RecurringInvoice* recurring : context.fetch<RecurringInvoice>()) {
        if (!recurring->isActive()) continue;
        const Occurrences due = dueOccurrences(recurring->nextDate(), step(recurring->intervalMonths()), now, calendar);
        for (const Instant& date : due.dates) {
            const AppLanguage language = printLanguage(*recurring, context, defaults);
            Document* invoice = DocumentWorkflow::make(
                DocumentKind::invoice, recurring->client(), recurring->brandID(), language, context, defaults);
            QList<DocumentLine> lines = recurring->lines();
            for (DocumentLine& line : lines)
                line.id = QUuid::createUuid();
            invoice->setTitle(recurring->title());
            invoice->setLines(lines);
            invoice->setNotes(recurring->notes());
            invoice->setPaymentTerms(recurring->paymentTerms());
            invoice->setRecurringID(recurring->id());
            const Company* company = DocumentWorkflow::currentCompany(context);
            invoice->setVatEnabled(!company->vatFranchise());
            const QDate day = calendar.day(date);
            invoice->setIssueDate(calendar.startOfDay(day));
            const QDate dueDay = day.addDays(company->paymentTermDays());
            invoice->setDueDate(dueDay.isValid() ? calendar.startOfDay(dueDay) : calendar.startOfDay(day));
            ++count;
        }
        // Written only when it moves: a run with nothing due leaves the store with nothing to save.
        if (recurring->nextDate() != due.next) recurring->setNextDate(due.next);
    }
    return count;
}

// Makes the due expenses of every series; nothing is saved.
int generateExpenses(StoreContext& context, const Instant& now, const Calendar& calendar)
{
    int count = 0;
    for (RecurringExpense* recurring : context.fetch<RecurringExpense>()) {
        const Occurrences due = dueOccurrences(recurring->nextDate(), step(recurring->intervalMonths()), now, calendar);
        if (!due.dates.isEmpty()) {
            const Expense* previous = latestExpense(*recurring, nullptr, context);
            const qint64 previousVAT = previous ? previous->vatCents() : 0;
            const bool sameAmount = previous && previous->amountCents() == recurring->amountCents();
            const qint64 share = previous ? previous->professionalShareBP() : 10000;
            QList<QUuid> ids = recurring->expenseIDs();
            for (const Instant& date : due.dates) {
                auto* expense = context.create<Expense>(calendar.startOfDay(date), recurring->amountCents());
                expense->setSupplier(recurring->supplier());
                expense->setLabel(recurring->label());
                expense->setCategoryRaw(recurring->categoryRaw());
                expense->setMethodRaw(recurring->methodRaw());
                expense->setBrandID(recurring->brandID());
                if (previous) {
                    expense->setVatCents(sameAmount ? previousVAT : 0);
                    expense->setProfessionalShareBP(share);
                }
                ids.append(expense->id());
                ++count;
            }
            recurring->setExpenseIDs(ids);
        }
        // Written only when it moves: a run with nothing due leaves the store with nothing to save.
        if (recurring->nextDate() != due.next) recurring->setNextDate(due.next);
    }
    return count;
}

WorkflowResult<void> save(StoreContext& context, Scope& scope)
{
    return DocumentWorkflow::saveScope(context, scope);
}

} // namespace

int step(qint64 intervalMonths)
{
    return intervalMonths >= 1 && intervalMonths <= 1200 ? int(intervalMonths) : 1;
}

std::optional<Instant> addingMonths(const Instant& date, qint64 months, const Calendar& calendar)
{
    if (months < -120000 || months > 120000) return std::nullopt;
    const QDateTime moved = calendar.dateTime(date).addMonths(int(months));
    if (!moved.isValid()) return std::nullopt;
    return Instant::fromDateTime(moved);
}

Occurrences dueOccurrences(const Instant& first, int months, const Instant& now, const Calendar& calendar)
{
    Occurrences result {{}, first};
    const QDate today = calendar.day(now);
    while (calendar.day(result.next) <= today && result.dates.size() < catchUpCap) {
        const std::optional<Instant> following = addingMonths(result.next, months, calendar);
        if (!following) break; // the calendar cannot go further: this template stops here
        result.dates.append(result.next);
        result.next = *following;
    }
    return result;
}

std::optional<Instant> nextOccurrence(const Instant& base, int months, const Instant& now, const Calendar& calendar)
{
    const QDate today = calendar.day(now);
    for (qint64 k = 1; k <= 100000; ++k) {
        const std::optional<Instant> candidate = addingMonths(base, k * months, calendar);
        if (!candidate) return std::nullopt;
        if (calendar.day(*candidate) > today) return candidate;
    }
    return std::nullopt;
}

WorkflowResult<int> runDueInvoices(
    StoreContext& context, const Instant& now, const UserDefaults* defaults, const Calendar& calendar)
{
    Scope scope(context);
    const int count = generateInvoices(context, now, defaults, calendar);
    if (count == 0) {
        scope.commit();
        return 0;
    }
    if (auto saved = save(context, scope); !saved) return std::unexpected(saved.error());
    return count;
}

WorkflowResult<int> runDueExpenses(StoreContext& context, const Instant& now, const Calendar& calendar)
{
    Scope scope(context);
    const int count = generateExpenses(context, now, calendar);
    if (count == 0) {
        scope.commit();
        return 0;
    }
    if (auto saved = save(context, scope); !saved) return std::unexpected(saved.error());
    return count;
}

RecurringExpense* series(const Expense& expense, StoreContext& context)
{
    const QUuid id = expense.id();
    for (RecurringExpense* recurring : context.fetch<RecurringExpense>())
        if (recurring->expenseIDs().contains(id)) return recurring;
    return nullptr;
}

Expense* latestExpense(const RecurringExpense& series, const Expense* excluding, StoreContext& context)
{
    const QList<QUuid> ids = series.expenseIDs();
    if (ids.isEmpty()) return nullptr;
    const QSet<QUuid> members(ids.begin(), ids.end());
    Expense* latest = nullptr;
    for (Expense* expense : context.fetch<Expense>()) {
        if (expense == excluding || (excluding && expense->id() == excluding->id())) continue;
        if (!members.contains(expense->id())) continue;
        if (!latest || latest->date() < expense->date()) latest = expense;
    }
    return latest;
}

WorkflowResult<void> applyFrequency(
    PaymentFrequency frequency, Expense& expense, StoreContext& context, const Instant& now, const Calendar& calendar)
{
    Scope scope(context);
    RecurringExpense* recurring = series(expense, context);
    if (frequency == PaymentFrequency::once) {
        if (recurring) context.remove(recurring);
        return save(context, scope);
    }
    if (recurring) {
        generateExpenses(context, now, calendar);
    } else {
        recurring = context.create<RecurringExpense>(1, now);
        recurring->setExpenseIDs({expense.id()});
    }
    const int months = rawValue(frequency);
    recurring->setIntervalMonths(months);
    const Expense* latest = latestExpense(*recurring, nullptr, context);
    const Expense& source = latest ? *latest : expense;
    recurring->setSupplier(source.supplier());
    recurring->setLabel(source.label());
    recurring->setCategoryRaw(source.categoryRaw());
    recurring->setAmountCents(source.amountCents());
    recurring->setMethodRaw(source.methodRaw());
    recurring->setBrandID(source.brandID());
    if (const std::optional<Instant> next = nextOccurrence(source.date(), months, now, calendar))
        recurring->setNextDate(*next);
    return save(context, scope);
}

WorkflowResult<void> deleteExpense(Expense& expense, StoreContext& context)
{
    if (isLocked(closureLedger(context), expense))
        return std::unexpected(WorkflowError::closure(ClosureError::of(ClosureError::locked)));
    Scope scope(context);
    if (RecurringExpense* recurring = series(expense, context)) {
        QList<QUuid> ids = recurring->expenseIDs();
        ids.removeAll(expense.id());
        recurring->setExpenseIDs(ids);
        if (!latestExpense(*recurring, &expense, context)) context.remove(recurring);
    }
    context.remove(&expense);
    return save(context, scope);
}

} // namespace tavolin::Recurring
