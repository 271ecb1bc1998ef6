// Days of instants in one calendar, remembered: the books ask for the day of every piece several
// times, and a time-zone conversion costs far more than a table look-up.
#pragma once

#include "Foundation/Instant.h"

#include <QHash>

namespace tavolin::Accounting {

class DayCache {
public:
    explicit DayCache(const Calendar& calendar)
        : m_calendar(calendar)
    { }

    const Calendar& calendar() const { return m_calendar; }
    QDate day(const Instant& instant);
    Instant startOfDay(const Instant& instant);
    Instant startOfDay(const QDate& day);

private:
    struct Span {
        QDate day;
        Instant start;
        Instant end; // the start of the next day
        bool holds(const Instant& instant) const { return start <= instant && instant < end; }
    };
    // The day of the instant with its bounds; none for an instant no calendar day holds.
    const Span* span(const Instant& instant);

    Calendar m_calendar;
    QHash<qint64, Span> m_dayOfHour; // the day last found in each hour since the reference date
    QHash<qint64, Instant> m_starts; // by Julian day
    Span m_last; // the day asked last: pieces are often asked about several times in a row
};

} // namespace tavolin::Accounting
