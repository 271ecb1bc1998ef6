// Where a task stands in time (six due-date buckets) and the one order in which every list of tasks
// shows them: the tasks screen and the dashboard agree because both go through here.
#pragma once

#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

namespace tavolin {

class TaskItem;

namespace TaskOrdering {

// A plain copy of what bucketing and ordering read, so that sorting never goes back to the store.
struct Item {
    QUuid id;
    std::optional<Instant> dueDate;
    bool isDone = false;
    bool isImportant = false;
    Instant createdAt;

    static Item of(const TaskItem& task);
};

enum class Bucket { overdue, today, week, later, someday, done };

// Every bucket in the order of the sections.
QList<Bucket> allBuckets();
std::optional<Bucket> bucketFromRaw(int raw);
QString title(Bucket bucket);

// Done first, then undated, then by calendar day of the due date: before today, today, the six days
// after today, later. Only days count, never the time of day.
Bucket bucket(const Item& item, const Instant& now, const Calendar& calendar);

// Important first; then the earlier due instant; then dated before undated; then the older creation.
bool areInIncreasingOrder(const Item& a, const Item& b);
// A stable sort by that order: tasks it leaves unordered keep the order they were handed in.
void sort(QList<Item>& items);

// The completed tasks' order: the most recently completed first, those without a completion date last.
bool doneOrder(const TaskItem& a, const TaskItem& b);

// The tasks of one bucket in display order (completed ones by `doneOrder`, the others by the task
// order); `tasks` are in the store's order, oldest created first.
QList<TaskItem*> tasksIn(
    Bucket bucket, const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar);

int openCount(const QList<TaskItem*>& tasks);
int overdueCount(const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar);
// "3 à faire", or "3 à faire · 1 en retard" when something is overdue.
QString summary(int open, int overdue);

} // namespace TaskOrdering

} // namespace tavolin
