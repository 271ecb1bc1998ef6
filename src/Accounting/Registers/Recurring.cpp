#include "Accounting/Registers/Recurring.h"

#include "Accounting/Closure/ClosureActions.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Coding.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QSet>
#include <QUuid>
#include <algorithm>

namespace tavolin::Recurring {

namespace {

using Scope = StoreContext::ChangeScope;

// Makes the due invoices of every active template; nothing is saved.
int generateInvoices(
    StoreContext& context, const Instant& now, const UserDefaults* defaults, const Calendar& calendar)
{
    int count = 0;
    for (RecurringInvoice* recurring : context.fetch<RecurringInvoice>()) {
        if (!recurring->isActive()) continue;
        const Occurrences due
            = dueOccurrences(recurring->nextDate(), step(recurring->intervalMonths()), now, calendar);
        for (const Instant& date : due.dates) {
            const AppLanguage language = printLanguage(*recurring, context, defaults);
            Document* invoice = DocumentWorkflow::make(DocumentKind::invoice, recurring->client(),
                recurring->brandID(), language, context, defaults);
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

// What an occurrence takes over from the latest expense of its series.
struct Previous {
    qint64 amountCents = 0;
    qint64 vatCents = 0;
    qint64 professionalShareBP = 0;
};

Previous previousOf(const Expense& expense)
{
    return {expense.amountCents(), expense.vatCents(), expense.professionalShareBP()};
}

// A reader of the store file kept with the context: a new one would read the file's schema and its
// pages again, which costs more than the read itself. It holds no transaction between two runs.
StoreReader& keptReader(StoreContext& context)
{
    static const QString name = QStringLiteral("recurringExpensesReader");
    struct Kept final : QObject {
        explicit Kept(StoreContext& context)
            : QObject(&context)
            , reader(context.path())
        {
            setObjectName(name);
            // A restore may have put another file in its place: the next run opens it afresh.
            connect(&context, &StoreContext::reloaded, this, [this] {
                setObjectName({});
                deleteLater();
            });
            // The pages of the series' rows stay in its cache from one run to the next.
            StoredRows cache(reader, "PRAGMA cache_size = -16000");
            cache.next();
        }
        StoreReader reader;
    };
    auto* kept = static_cast<Kept*>(context.findChild<QObject*>(name, Qt::FindDirectChildrenOnly));
    if (!kept) kept = new Kept(context);
    return kept->reader;
}

// The latest expense of each series (the first of equal dates), read from the store file: while the
// context holds no unsaved expense, the file has them as the context would read them, and only the
// series' rows are read, so that a return to the window does not read every expense into the context
// to find one. Values that do not hold their column's type read as the plain getters read them. None
// when the file cannot answer.
std::optional<QList<std::optional<Previous>>> storedLatest(
    StoreContext& context, const QList<const RecurringExpense*>& series)
{
    if (context.hasChanges(EntityKind::expense)) return std::nullopt;
    QSet<QUuid> members;
    for (const RecurringExpense* recurring : series)
        for (const QUuid& id : recurring->expenseIDs())
            members.insert(id);
    // An identifier the store cannot read is the null one: leave such a series to the context.
    if (members.contains(QUuid())) return std::nullopt;
    StoreReader& reader = keptReader(context);
    if (!reader.isOpen()) return std::nullopt;
    // Identifiers are compared as this program writes them: text compared as it is stored costs the
    // scan almost nothing, where any function applied to each row would cost more than the whole read.
    QByteArray literals;
    for (const QUuid& id : std::as_const(members))
        literals += (literals.isEmpty() ? "'" : ",'") + Coding::uuidText(id).toLatin1() + '\'';
    const QByteArray sql
        = "SELECT id, CASE WHEN typeof(date) IN ('real', 'integer') THEN date END, "
          "CASE WHEN typeof(amountCents) = 'integer' THEN amountCents ELSE 0 END, "
          "CASE WHEN typeof(vatCents) = 'integer' THEN vatCents ELSE 0 END, "
          "CASE WHEN typeof(professionalShareBP) = 'integer' THEN professionalShareBP ELSE 0 END "
          "FROM \"Expense\" WHERE id IN ("
        + literals + ") ORDER BY pk";
    struct Row {
        QUuid id;
        Instant date;
        Previous values;
    };
    QList<Row> rows; // in the order the context reads them
    QSet<QUuid> found;
    StoredRows stored(reader, sql.constData());
    while (stored.next()) {
        const Instant date{stored.isNull(1) ? 0.0 : stored.real(1)};
        rows.append({stored.uuid(0), date.isValid() ? date : Instant{},
            {stored.integer(2), stored.integer(3), stored.integer(4)}});
        found.insert(rows.last().id);
    }
    if (!stored.valid() || stored.failed()) return std::nullopt;
    // A listed expense not found so may be gone, or stored in another spelling: the context decides.
    if (found != members) return std::nullopt;

    QList<std::optional<Previous>> result;
    for (const RecurringExpense* recurring : series) {
        const QList<QUuid> ids = recurring->expenseIDs();
        const QSet<QUuid> own(ids.begin(), ids.end());
        const Row* latest = nullptr;
        for (const Row& row : std::as_const(rows)) {
            if (own.contains(row.id) && (!latest || latest->date < row.date)) latest = &row;
        }
        result.append(latest ? std::optional(latest->values) : std::nullopt);
    }
    return result;
}

// The latest expense of each series, before any occurrence is made.
QList<std::optional<Previous>> latestOfEach(
    StoreContext& context, const QList<const RecurringExpense*>& series)
{
    if (series.isEmpty()) return {};
    if (auto stored = storedLatest(context, series)) return *stored;
    QList<std::optional<Previous>> result;
    for (const RecurringExpense* recurring : series) {
        const Expense* latest = latestExpense(*recurring, nullptr, context);
        result.append(latest ? std::optional(previousOf(*latest)) : std::nullopt);
    }
    return result;
}

// Makes the due expenses of every series; nothing is saved.
int generateExpenses(StoreContext& context, const Instant& now, const Calendar& calendar)
{
    const QList<RecurringExpense*> templates = context.fetch<RecurringExpense>();
    QList<Occurrences> occurrences;
    QList<const RecurringExpense*> due;
    for (const RecurringExpense* recurring : templates) {
        occurrences.append(
            dueOccurrences(recurring->nextDate(), step(recurring->intervalMonths()), now, calendar));
        if (!occurrences.last().dates.isEmpty()) due.append(recurring);
    }
    // Read before any occurrence is made: a series' own new expenses are none of its previous ones.
    const QList<std::optional<Previous>> previous = latestOfEach(context, due);
    int count = 0;
    qsizetype dueIndex = 0;
    for (qsizetype index = 0; index < templates.size(); ++index) {
        RecurringExpense* recurring = templates.at(index);
        const Occurrences& occurrence = occurrences.at(index);
        if (!occurrence.dates.isEmpty()) {
            const std::optional<Previous>& latest = previous.at(dueIndex++);
            const bool sameAmount = latest && latest->amountCents == recurring->amountCents();
            QList<QUuid> ids = recurring->expenseIDs();
            for (const Instant& date : occurrence.dates) {
                auto* expense = context.create<Expense>(calendar.startOfDay(date), recurring->amountCents());
                expense->setSupplier(recurring->supplier());
                expense->setLabel(recurring->label());
                expense->setCategoryRaw(recurring->categoryRaw());
                expense->setMethodRaw(recurring->methodRaw());
                expense->setBrandID(recurring->brandID());
                if (latest) {
                    expense->setVatCents(sameAmount ? latest->vatCents : 0);
                    expense->setProfessionalShareBP(latest->professionalShareBP);
                }
                ids.append(expense->id());
                ++count;
            }
            recurring->setExpenseIDs(ids);
        }
        // Written only when it moves: a run with nothing due leaves the store with nothing to save.
        if (recurring->nextDate() != occurrence.next) recurring->setNextDate(occurrence.next);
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
    Occurrences result{{}, first};
    const QDate today = calendar.day(now);
    while (calendar.day(result.next) <= today && result.dates.size() < catchUpCap) {
        const std::optional<Instant> following = addingMonths(result.next, months, calendar);
        if (!following) break; // the calendar cannot go further: this template stops here
        result.dates.append(result.next);
        result.next = *following;
    }
    return result;
}

std::optional<Instant> nextOccurrence(
    const Instant& base, int months, const Instant& now, const Calendar& calendar)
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

namespace {

// The series' expenses without reading every expense into the context, while it has not: those it
// holds (made, changed or read one at a time) as they are, the others, unchanged in the store file,
// found there by identifier and read one row each. In the context's own order: the rows in theirs,
// then the ones not saved yet. None when the file cannot answer for every member (the context then
// reads them all).
std::optional<QList<Expense*>> membersMadeAlone(const QSet<QUuid>& members, StoreContext& context)
{
    if (context.holdsAll(EntityKind::expense) || members.contains(QUuid())) return std::nullopt;
    QList<Expense*> found;
    QSet<QUuid> inFile = members;
    for (Entity* held : context.heldAlone(EntityKind::expense)) {
        auto* expense = static_cast<Expense*>(held);
        if (!inFile.remove(expense->id()) || expense->isDeleted()) continue;
        found.append(expense);
    }
    if (!inFile.isEmpty()) {
        StoreReader& reader = keptReader(context);
        if (!reader.isOpen()) return std::nullopt;
        QByteArray literals;
        for (const QUuid& id : std::as_const(inFile))
            literals += (literals.isEmpty() ? "'" : ",'") + Coding::uuidText(id).toLatin1() + '\'';
        const QByteArray sql = "SELECT pk FROM \"Expense\" WHERE id IN (" + literals + ")";
        StoredRows rows(reader, sql.constData());
        qsizetype read = 0;
        while (rows.next()) {
            ++read;
            if (auto* expense
                = static_cast<Expense*>(context.entity({QStringLiteral("Expense"), rows.integer(0)})))
                found.append(expense);
        }
        // A member not found so may be gone, or stored in another spelling: the context decides.
        if (!rows.valid() || rows.failed() || read != inFile.size()) return std::nullopt;
    }
    std::stable_sort(found.begin(), found.end(), [](const Expense* one, const Expense* other) {
        const qint64 first = one->persistentID().pk, second = other->persistentID().pk;
        return first != 0 && (second == 0 || first < second);
    });
    return found;
}

} // namespace

Expense* latestExpense(const RecurringExpense& series, const Expense* excluding, StoreContext& context)
{
    const QList<QUuid> ids = series.expenseIDs();
    if (ids.isEmpty()) return nullptr;
    const QSet<QUuid> members(ids.begin(), ids.end());
    Expense* latest = nullptr;
    const std::optional<QList<Expense*>> alone = membersMadeAlone(members, context);
    for (Expense* expense : alone ? *alone : context.fetch<Expense>()) {
        if (expense == excluding || (excluding && expense->id() == excluding->id())) continue;
        if (!members.contains(expense->id())) continue;
        if (!latest || latest->date() < expense->date()) latest = expense;
    }
    return latest;
}

WorkflowResult<void> applyFrequency(PaymentFrequency frequency, Expense& expense, StoreContext& context,
    const Instant& now, const Calendar& calendar)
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
