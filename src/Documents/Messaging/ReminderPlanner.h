// Plans the desktop reminders of what falls due: URSSAF declarations, CFE and 2035 deadlines,
// unpaid invoices and dated tasks, each at 09:00, the soonest first and at most `limit` of them.
#pragma once

#include "Foundation/Instant.h"

#include <QList>
#include <QString>
#include <QUuid>

namespace tavolin::ReminderPlanner {

struct Reminder {
    QString id;
    Instant date;
    QString title;
    QString body;
    bool operator==(const Reminder&) const = default;
};

struct Deadline {
    Instant date;
    QString title; // already in the interface language
};

struct UnpaidInvoice {
    QUuid id;
    QString number;
    QString client;
    Instant dueDate;
    qint64 remainingCents = 0;
    QString currencyCode = QStringLiteral("EUR"); // the remaining amount is written in it
};

struct DatedTask {
    QUuid id;
    QString title;
    Instant dueDate;
};

struct Inputs {
    QList<Instant> declarations;
    QList<Deadline> cfe;
    QList<UnpaidInvoice> invoices;
    QList<DatedTask> tasks;
    Instant now;
    int limit = 60;
    // Where micro-entrepreneurs declare their turnover.
    QString declarationSite = QStringLiteral("autoentrepreneur.urssaf.fr");
};

// 09:00 on the date's day, or the next existing time when a clock change skips it.
Instant nineOClock(const Instant& date, const Calendar& calendar);
// By date, stably: reminders of one instant keep the order they were planned in.
void sortedByDate(QList<Reminder>& reminders);
// Texts in the current interface language.
QList<Reminder> plan(const Inputs& inputs, const Calendar& calendar);
// The same reminder without what it tells of the data (a client, an amount, a number, a task's words),
// for a desktop that shows it while the program's lock is on: what it is about, and to open the program.
Reminder withoutDetails(const Reminder& reminder);

} // namespace tavolin::ReminderPlanner
