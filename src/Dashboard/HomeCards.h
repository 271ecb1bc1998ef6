// What the home screen's task card shows, from plain values: the most urgent open tasks.
#pragma once

#include "Foundation/Instant.h"

#include <QList>

namespace tavolin {

class TaskItem;

namespace DashboardTasks {

// At most five of the open tasks: overdue first, then today, this week, later and undated, each
// bucket in the task order. Two tasks sharing an id show once.
QList<TaskItem*> shownTasks(const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar);

} // namespace DashboardTasks

} // namespace tavolin
