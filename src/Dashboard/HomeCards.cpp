/*
 * Picks the tasks for the home card: repeated ids are dropped, then the buckets are walked in
 * their order, each sorted by itself, until five tasks are found. The result holds the caller's
 * own pointers, not copies.
 */
#include "Dashboard/HomeCards.h"

#include "Model/TaskItem.h"
#include "Office/TaskOrdering.h"

#include <QHash>

namespace tavolin {

QList<TaskItem*> DashboardTasks::shownTasks(
    const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar)
{
    constexpr qsizetype shown = 5;
    // Leads back from a sorted item to its task.
    QHash<QUuid, TaskItem*> byId;
    QList<TaskOrdering::Item> items;
    for (TaskItem* task : tasks) {
        // The first task with an id wins.
        if (byId.contains(task->id())) continue;
        byId.insert(task->id(), task);
        items.append(TaskOrdering::Item::of(*task));
    }
    QList<TaskItem*> result;
    for (const TaskOrdering::Bucket bucket : TaskOrdering::allBuckets()) {
        QList<TaskOrdering::Item> inBucket;
        for (const TaskOrdering::Item& item : std::as_const(items))
            if (TaskOrdering::bucket(item, now, calendar) == bucket) inBucket.append(item);
        TaskOrdering::sort(inBucket);
        for (const TaskOrdering::Item& item : std::as_const(inBucket)) {
            // Tested before each append, so the result cannot pass five.
            if (result.size() == shown) return result;
            if (TaskItem* task = byId.value(item.id)) result.append(task);
        }
    }
    return result;
}

} // namespace tavolin
