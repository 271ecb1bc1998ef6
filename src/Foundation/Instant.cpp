/*
 * Converts between seconds from the 2001 reference and Qt dates by way of whole milliseconds, and
 * finds days and their starts in the calendar's time zone.
 */
#include "Foundation/Instant.h"

#include <cmath>

namespace tavolin {

namespace {
// 2001-01-01T00:00:00Z in milliseconds since the Unix epoch.
constexpr qint64 referenceEpochMSecs = 978307200000LL;
} // namespace

Instant Instant::fromDateTime(const QDateTime& dateTime)
{
    return Instant{double(dateTime.toMSecsSinceEpoch() - referenceEpochMSecs) / 1000.0};
}

Instant Instant::now()
{
    return fromDateTime(QDateTime::currentDateTimeUtc());
}

bool Instant::isValid() const
{
    // Also keeps the cast in toDateTime in range: 1e15 seconds are 1e18 milliseconds, which a
    // qint64 holds.
    constexpr double limit = 1e15;
    return std::isfinite(secondsSinceReference) && std::fabs(secondsSinceReference) <= limit;
}

QDateTime Instant::toDateTime() const
{
    if (!isValid()) return {};
    // Rounds to the nearest millisecond, halves upward on both sides of the reference: 1.5 becomes
    // 2 and -1.5 becomes -1.
    const double msecs = std::floor(secondsSinceReference * 1000.0 + 0.5);
    return QDateTime::fromMSecsSinceEpoch(qint64(msecs) + referenceEpochMSecs, Qt::UTC);
}

Instant Calendar::startOfDay(const QDate& day) const
{
    if (!day.isValid()) return Instant::distantPast();
    return Instant::fromDateTime(day.startOfDay(timeZone));
}

QDate Calendar::day(const Instant& instant) const
{
    return dateTime(instant).date();
}

QDateTime Calendar::dateTime(const Instant& instant) const
{
    return instant.toDateTime().toTimeZone(timeZone);
}

} // namespace tavolin
