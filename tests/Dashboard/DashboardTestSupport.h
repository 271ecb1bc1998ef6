// Helpers of the dashboard and forecast tests: instants in Paris.
#pragma once

#include "Foundation/Instant.h"

namespace tavolin::testing {

inline Calendar paris()
{
    return Calendar::inZone("Europe/Paris");
}

inline Instant at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris().timeZone));
}

} // namespace tavolin::testing
