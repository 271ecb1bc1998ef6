// Calendar days written for people: numeric (31/12/2024), the registers' French form, and any ICU
// skeleton in a given locale. A day has no time zone, so none is applied.
#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace tavolin {

// The day written with an ICU skeleton ("yMMMd" gives "1 févr. 2025" in French) in the locale.
QString dayText(const QDate& day, const QString& skeleton, const QLocale& locale);
// Two-digit day and month and the year, in the current language's order (31/12/2024, 31.12.2024).
QString numericDayText(const QDate& day);
// The registers' form, French whatever the language: 05/03/2024.
QString csvDayText(const QDate& day);

} // namespace tavolin
