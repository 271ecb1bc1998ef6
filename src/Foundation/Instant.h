// A point in time as the store and the backup files keep it: seconds since 2001-01-01T00:00:00Z,
// as a double, so that a stored date written back is the same number to the last bit.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <compare>

namespace tavolin {

struct Instant {
    double secondsSinceReference = 0;

    static Instant fromDateTime(const QDateTime& dateTime);
    static Instant now();
    static Instant distantPast() { return Instant{-63114076800.0}; }
    static Instant distantFuture() { return Instant{63113904000.0}; }
    // A finite number within some thirty million years of the reference: what every date
    // computation of the program holds. Anything else read from a file is an unreadable value.
    bool isValid() const;
    // An invalid QDateTime for an invalid instant.
    QDateTime toDateTime() const;
    Instant addingSeconds(double seconds) const { return Instant{secondsSinceReference + seconds}; }

    auto operator<=>(const Instant&) const = default;
    bool operator==(const Instant&) const = default;
};

// The calendar that date rules run in: the Gregorian calendar in a time zone chosen by the caller.
struct Calendar {
    QTimeZone timeZone = QTimeZone::systemTimeZone();

    static Calendar current() { return Calendar{}; }
    static Calendar inZone(const QByteArray& ianaId) { return Calendar{QTimeZone(ianaId)}; }

    Instant startOfDay(const QDate& day) const;
    QDate day(const Instant& instant) const;
    Instant startOfDay(const Instant& instant) const { return startOfDay(day(instant)); }
    QDateTime dateTime(const Instant& instant) const;
};

} // namespace tavolin
