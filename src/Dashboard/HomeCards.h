// What the home screen's task card and the income-tax card show, from plain values: the most urgent
// open tasks, and the turnover to report on the income-tax return with its box.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/Money.h"
#include "Foundation/ReceiptEntry.h"

#include <QList>

namespace tavolin {

class TaskItem;

namespace DashboardTasks {

// At most five of the open tasks: overdue first, then today, this week, later and undated, each
// bucket in the task order. Two tasks sharing an id show once.
QList<TaskItem*> shownTasks(const QList<TaskItem*>& tasks, const Instant& now, const Calendar& calendar);

} // namespace DashboardTasks

namespace IncomeTax {

// The box of the return that takes a micro-entrepreneur's turnover of that activity.
QString boxCode(ActivityCategory category);
// The receipts of the calendar year net of VAT, refunds deducted, without abatement.
MoneyResult yearAmount(const QList<ReceiptEntry>& entries, int year, const Calendar& calendar);

} // namespace IncomeTax

} // namespace tavolin
