#include "Accounting/Books/DayCache.h"

#include <cmath>

namespace tavolin::Accounting {

Instant DayCache::startOfDay(const QDate& day)
{
    const auto found = m_starts.constFind(day.toJulianDay());
    if (found != m_starts.cend()) return *found;
    return *m_starts.insert(day.toJulianDay(), m_calendar.startOfDay(day));
}

QDate DayCache::day(const Instant& instant)
{
    const double hours = std::floor(instant.secondsSinceReference / 3600.0);
    if (!std::isfinite(hours) || std::abs(hours) > 1e12) return m_calendar.day(instant);
    const qint64 hour = qint64(hours);
    // The day found before in the same hour holds unless a midnight falls inside that hour; the
    // bounds of the day say which, exactly.
    const auto known = m_dayOfHour.constFind(hour);
    if (known != m_dayOfHour.cend() && known->start <= instant && instant < known->end) return known->day;
    const QDate found = m_calendar.day(instant);
    if (found.isValid()) m_dayOfHour.insert(hour, Span{found, startOfDay(found), startOfDay(found.addDays(1))});
    return found;
}

} // namespace tavolin::Accounting
