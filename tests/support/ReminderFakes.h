// A scheduler and a desktop that record the reminders handed to them, for tests of the reminders.
#pragma once

#include "Documents/Messaging/ReminderScheduler.h"
#include "Foundation/Instant.h"

#include <QDateTime>
#include <QStringList>

namespace tavolin::testing {

// Reminders fall at hours of Paris.
inline const Calendar& parisCalendar()
{
    static const Calendar paris = Calendar::inZone("Europe/Paris");
    return paris;
}

// A moment of Paris time.
inline Instant at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Instant::fromDateTime(
        QDateTime(QDate(year, month, day), QTime(hour, minute), parisCalendar().timeZone));
}

struct FakeScheduler final : NotificationScheduler {
    QList<ReminderPlanner::Reminder> pending;
    int removals = 0;
    void removeAllPending() override
    {
        ++removals;
        pending.clear();
    }
    void add(const ReminderPlanner::Reminder& reminder) override { pending << reminder; }

    // The kinds of the pending reminders ("invoice", "task"...), each once.
    QStringList prefixes() const
    {
        QStringList list;
        for (const ReminderPlanner::Reminder& reminder : pending)
            list << reminder.id.section(u'-', 0, 0);
        list.removeDuplicates();
        return list;
    }
    QStringList titles() const
    {
        QStringList list;
        for (const ReminderPlanner::Reminder& reminder : pending)
            list << reminder.title;
        return list;
    }
};

struct RecordingNotifier final : DesktopNotifier {
    explicit RecordingNotifier(QStringList& shown)
        : shown(shown)
    { }
    void show(const QString& title, const QString&) override { shown << title; }
    QStringList& shown;
};

} // namespace tavolin::testing
