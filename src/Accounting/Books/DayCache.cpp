/*
 * Finds the day that holds an instant, and the start of that day, converting through the calendar
 * only when no remembered day fits. An instant is tried against the last span, then against the
 * one kept for its hour; day starts are kept apart by Julian day, so the end of one day is reused
 * as the start of the next.
 */
#include "Accounting/Books/DayCache.h"

#include <cmath>

namespace tavolin::Accounting {

Instant DayCache::startOfDay(const QDate& day)
{
    const auto found = m_starts.constFind(day.toJulianDay());
    if (found != m_starts.cend()) return *found;
    return *m_starts.insert(day.toJulianDay(), m_calendar.startOfDay(day));
}

const DayCache::Span* DayCache::span(const Instant& instant)
{
    if (m_last.day.isValid() && m_last.holds(instant)) return &m_last;
    // Floor, not truncation: ten seconds before the reference is hour -1, not hour 0.
    const double hours = std::floor(instant.secondsSinceReference / 3600.0);
    if (!std::isfinite(hours) || std::abs(hours) > 1e12) return nullptr;
    const qint64 hour = qint64(hours);
    // The day found before in the same hour holds unless a midnight falls inside that hour; the
    // bounds of the day say which, exactly.
    auto known = m_dayOfHour.constFind(hour);
    if (known == m_dayOfHour.cend() || !known->holds(instant)) {
        const QDate found = m_calendar.day(instant);
        if (!found.isValid()) return nullptr;
        known = m_dayOfHour.insert(hour, Span{found, startOfDay(found), startOfDay(found.addDays(1))});
    }
    // A copy, so the returned pointer survives growth of the table; a later call for another day
    // overwrites it.
    m_last = *known;
    return &m_last;
}

QDate DayCache::day(const Instant& instant)
{
    const Span* found = span(instant);
    return found ? found->day : m_calendar.day(instant);
}

Instant DayCache::startOfDay(const Instant& instant)
{
    const Span* found = span(instant);
    return found ? found->start : startOfDay(m_calendar.day(instant));
}

} // namespace tavolin::Accounting
