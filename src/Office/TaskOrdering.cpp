/*
 * Sorts tasks into due-date buckets and orders each bucket. Open tasks are copied into plain
 * items, which are classified by calendar day and sorted by importance and dates; completed tasks
 * are sorted directly by completion. The overdue count uses the same classification, so it agrees
 * with the list when given the same tasks, instant and calendar.
 */
#include "Office/TaskOrdering.h"

#include "Foundation/Localization.h"
#include "Model/TaskItem.h"

#include <algorithm>

namespace tavolin::TaskOrdering {

namespace {
// A week is the six calendar days after today.
constexpr int weekDays = 7;
} // namespace

// The copy is taken once; later changes to the task do not reach it.
Item Item::of(const TaskItem& task)
{
    return Item{task.id(), task.dueDate(), task.isDone(), task.isImportant(), task.createdAt()};
}

QList<Bucket> allBuckets()
{
    return {Bucket::overdue, Bucket::today, Bucket::week, Bucket::later, Bucket::someday, Bucket::done};
}

std::optional<Bucket> bucketFromRaw(int raw)
{
    // The range check relies on overdue being declared first and done last: 0 to 5 pass, while -1
    // and 6 give nothing.
    if (raw < int(Bucket::overdue) || raw > int(Bucket::done)) return std::nullopt;
    return Bucket(raw);
}

QString title(Bucket bucket)
{
    switch (bucket) {
    case Bucket::overdue:
        return L("En retard");
    case Bucket::today:
        return L("Aujourd'hui");
    case Bucket::week:
        return L("Cette semaine");
    case Bucket::later:
        return L("Plus tard");
    case Bucket::someday:
        return L("Sans date");
    case Bucket::done:
        return L("Terminées");
    }
    // Reached only by a value that matches no enumerator.
    return {};
}

Bucket bucket(const Item& item, const Instant& now, const Calendar& calendar)
{
    // Done is tested first, so a finished task with a past date is never overdue. The test for a
    // missing date must come before the date is dereferenced below.
    if (item.isDone) return Bucket::done;
    if (!item.dueDate) return Bucket::someday;
    // Days, not seconds: a change of daylight-saving time never moves a task to another bucket.
    const QDate today = calendar.day(now);
    const QDate due = calendar.day(*item.dueDate);
    if (due < today) return Bucket::overdue;
    if (due == today) return Bucket::today;
    // With today on 10 March the limit is the 17th, itself excluded: the 11th to the 16th are this
    // week, the 17th is later.
    return due < today.addDays(weekDays) ? Bucket::week : Bucket::later;
}

bool areInIncreasingOrder(const Item& a, const Item& b)
{
    if (a.isImportant != b.isImportant) return a.isImportant;
    // Compares exact instants, unlike the buckets, so two tasks due the same day are ordered by
    // time. Equal due dates, or none on both sides, fall through to the creation date.
    if (a.dueDate && b.dueDate && *a.dueDate != *b.dueDate) return *a.dueDate < *b.dueDate;
    if (a.dueDate.has_value() != b.dueDate.has_value()) return a.dueDate.has_value();
    return a.createdAt < b.createdAt;
}

void sort(QList<Item>& items)
{
    std::stable_sort(items.begin(), items.end(), areInIncreasingOrder);
}

bool doneOrder(const TaskItem& a, const TaskItem& b)
{
    // A missing completion date counts as the distant past, which puts it last in this descending
    // order.
    return a.doneAt().value_or(Instant::distantPast()) > b.doneAt().value_or(Instant::distantPast());
}

QList<TaskItem*> tasksIn(
    Bucket wanted, const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar)
{
    // Completed tasks take their own path because Item carries no completion date.
    if (wanted == Bucket::done) {
        QList<TaskItem*> done;
        for (TaskItem* task : tasks) {
            if (task->isDone()) done.append(task);
        }
        std::stable_sort(
            done.begin(), done.end(), [](TaskItem* a, TaskItem* b) { return doneOrder(*a, *b); });
        return done;
    }
    // Each snapshot travels with its task, so that two records sharing an identifier (as a sync may
    // leave them) are both listed.
    QList<std::pair<Item, TaskItem*>> entries;
    for (TaskItem* task : tasks) {
        const Item item = Item::of(*task);
        if (bucket(item, now, calendar) == wanted) entries.append({item, task});
    }
    // Tasks that compare equal stay in the order of the incoming list.
    std::stable_sort(entries.begin(), entries.end(),
        [](const auto& a, const auto& b) { return areInIncreasingOrder(a.first, b.first); });
    QList<TaskItem*> ordered;
    for (const auto& entry : entries)
        ordered.append(entry.second);
    return ordered;
}

int openCount(const QList<TaskItem*>& tasks)
{
    return int(
        std::count_if(tasks.begin(), tasks.end(), [](const TaskItem* task) { return !task->isDone(); }));
}

int overdueCount(const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar)
{
    // A done task never lands in the overdue bucket, so this counts part of the open tasks, not an
    // addition to them.
    return int(std::count_if(tasks.begin(), tasks.end(),
        [&](const TaskItem* task) { return bucket(Item::of(*task), now, calendar) == Bucket::overdue; }));
}

QString summary(int open, int overdue)
{
    if (overdue == 0) return L("%1 à faire").arg(open);
    return L("%1 à faire · %2 en retard").arg(open).arg(overdue);
}

} // namespace tavolin::TaskOrdering
