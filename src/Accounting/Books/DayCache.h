// Days of instants in one calendar, remembered: the books ask for the day of every piece several
// times, and a time-zone conversion costs far more than a table look-up.
#pragma once

#include "Foundation/Instant.h"

#include <QHash>

namespace tavolin::Accounting {

class DayCache {
public:
    explicit DayCache(const Calendar& calendar) : m_calendar(calendar) { }

    const Calendar& calendar() const { return m_calendar; }
    QDate day(const Instant& instant);
    Instant startOfDay(const Instant& instant) { return startOfDay(day(instant)); }
    Instant startOfDay(const QDate& day);

private:
    Calendar m_calendar;
    struct Span {
        QDate day;
        Instant start;
        Instant end; // the start of the next day
    };
    QHash<qint64, Span> m_dayOfHour; // the day last found in each hour since the reference date
    QHash<qint64, Instant> m_starts; // by Julian day
};

} // namespace tavolin::Accounting
