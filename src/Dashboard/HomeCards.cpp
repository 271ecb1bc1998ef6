#include "Dashboard/HomeCards.h"

#include "Foundation/Try.h"
#include "Model/TaskItem.h"
#include "Office/TaskOrdering.h"

#include <QHash>

namespace tavolin {

QList<TaskItem*> DashboardTasks::shownTasks(const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar)
{
    constexpr qsizetype shown = 5;
    QHash<QUuid, TaskItem*> byId;
    QList<TaskOrdering::Item> items;
    for (TaskItem* task : tasks) {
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
            if (result.size() == shown) return result;
            if (TaskItem* task = byId.value(item.id)) result.append(task);
        }
    }
    return result;
}

QString IncomeTax::boxCode(ActivityCategory category)
{
    switch (category) {
    case ActivityCategory::bncSSI:
    case ActivityCategory::bncCIPAV:
        return QStringLiteral("5HQ");
    case ActivityCategory::bicCommercialServices:
    case ActivityCategory::bicServices:
        return QStringLiteral("5KP");
    case ActivityCategory::bicSales:
        return QStringLiteral("5KO");
    }
    return QStringLiteral("5HQ");
}

MoneyResult IncomeTax::yearAmount(const QList<ReceiptEntry>& entries, int year, const Calendar& calendar)
{
    // Added up in place: a copy of the year's rows would cost more than the sum.
    const DateInterval span = DateInterval::year(year, calendar);
    qint64 total = 0;
    for (const ReceiptEntry& entry : entries) {
        if (!span.contains(entry.date)) continue;
        qint64 net = 0;
        TRY_ASSIGN(net, entry.netCents());
        TRY_ASSIGN(total, checkedAdd(total, net));
    }
    return total;
}

} // namespace tavolin
