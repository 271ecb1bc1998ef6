/*
 * Cuts the life of a business into fiscal years, and a fiscal year into the quarters or months of
 * a package. The first year runs from the start of activity to a closing day, and each later one
 * begins the day after the previous end, so years neither overlap nor leave gaps. Bounds are kept
 * as the start of their day, the last day included, so instants are reduced to a day before they
 * are compared. Steps from day to day are made on dates, not on durations.
 */
#include "Foundation/FiscalYear.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"

#include <algorithm>

namespace tavolin {

namespace {

constexpr int maximumYears = 200;
// Like the limit on years, this bounds the loop whatever dates the settings hold.
constexpr int maximumPeriods = 40;

// Brings a month and day into a real date: day 31 of month 2 gives 28 February in 2023 and 29
// February in 2024.
QDate clampedDay(int year, int month, int day)
{
    const int clampedMonth = std::clamp(month, 1, 12);
    const int length = QDate(year, clampedMonth, 1).daysInMonth();
    return QDate(year, clampedMonth, std::min(std::max(day, 1), length > 0 ? length : 28));
}

QString capitalisedFirst(const QString& text, const QLocale& locale)
{
    if (text.isEmpty()) return text;
    return locale.toUpper(text.left(1)) + text.mid(1);
}

} // namespace

// The closing day itself counts. For a closing on 30 June, 15 March 2024 gives 30 June 2024, and 1
// July 2024 gives 30 June 2025. The day is clamped anew for the following year, as February may be
// shorter there.
Instant FiscalYear::closingDate(const Instant& onOrAfter, int month, int day, const Calendar& calendar)
{
    const QDate from = calendar.day(onOrAfter);
    const QDate candidate = clampedDay(from.year(), month, day);
    return calendar.startOfDay(candidate >= from ? candidate : clampedDay(from.year() + 1, month, day));
}

bool FiscalYear::contains(const Instant& date, const Calendar& calendar) const
{
    // An afternoon on the last day is later than end, which is that day's start; without this step
    // it would fall outside the year.
    const Instant day = calendar.startOfDay(date);
    return start <= day && day <= end;
}

bool FiscalYear::isCalendarYear(const Calendar& calendar) const
{
    const QDate first = calendar.day(start);
    const QDate last = calendar.day(end);
    return first.month() == 1 && first.day() == 1 && last.month() == 12 && last.day() == 31
        && first.year() == last.year();
}

QString FiscalYear::label(const Calendar& calendar, const QLocale& locale) const
{
    if (isCalendarYear(calendar)) return L("Exercice %1").arg(QString::number(calendar.day(end).year()));
    const QString skeleton = QStringLiteral("yMMMd");
    return L("Exercice du %1 au %2")
        .arg(dayText(calendar.day(start), skeleton, locale), dayText(calendar.day(end), skeleton, locale));
}

// Only accrual accounting uses the closing day of the settings; any other basis closes on 31
// December.
FiscalYear firstFiscalYear(const FiscalYearSettings& settings, const Calendar& calendar)
{
    const bool chosenClosing = settings.basis == AccountingBasis::accrual;
    const int month = chosenClosing ? settings.fiscalYearEndMonth : 12;
    const int day = chosenClosing ? settings.fiscalYearEndDay : 31;
    const Instant start = calendar.startOfDay(settings.activityStart);
    if (chosenClosing && settings.firstFiscalYearEnd) {
        const Instant chosen = calendar.startOfDay(*settings.firstFiscalYearEnd);
        // A chosen end before the start of activity is ignored. From 1 September 2024, a chosen
        // end of 31 December 2025 makes a first year of sixteen months.
        if (chosen >= start) return {start, chosen};
    }
    return {start, FiscalYear::closingDate(start, month, day, calendar)};
}

QList<FiscalYear> fiscalYears(
    const FiscalYearSettings& settings, const Instant& through, const Calendar& calendar)
{
    const bool chosenClosing = settings.basis == AccountingBasis::accrual;
    const int month = chosenClosing ? settings.fiscalYearEndMonth : 12;
    const int day = chosenClosing ? settings.fiscalYearEndDay : 31;
    QList<FiscalYear> years{firstFiscalYear(settings, calendar)};
    // A date before the start of activity still yields the first year.
    const Instant limit = calendar.startOfDay(std::max(settings.activityStart, through));
    while (years.last().end < limit && years.size() < maximumYears) {
        const Instant start = calendar.startOfDay(calendar.day(years.last().end).addDays(1));
        years.append({start, FiscalYear::closingDate(start, month, day, calendar)});
    }
    return years;
}

FiscalYear fiscalYear(const FiscalYearSettings& settings, const Instant& containing, const Calendar& calendar)
{
    const QList<FiscalYear> years = fiscalYears(settings, containing, calendar);
    for (const FiscalYear& year : years) {
        if (year.contains(containing, calendar)) return year;
    }
    // No year contains a date before the first one or beyond the limit on years, so the nearest
    // end of the list answers.
    return containing < years.first().start ? years.first() : years.last();
}

QString rawValue(PackageScope scope)
{
    switch (scope) {
    case PackageScope::fiscalYear:
        return QStringLiteral("fiscalYear");
    case PackageScope::quarter:
        return QStringLiteral("quarter");
    case PackageScope::month:
        return QStringLiteral("month");
    }
    return {};
}

template <> QList<PackageScope> allCases<PackageScope>()
{
    return {PackageScope::fiscalYear, PackageScope::quarter, PackageScope::month};
}

template <> std::optional<PackageScope> fromRaw<PackageScope>(const QString& raw)
{
    return caseWithRawValue<PackageScope>(raw);
}

QList<PackagePeriod> PackagePeriod::periods(
    const FiscalYear& year, PackageScope scope, const Calendar& calendar)
{
    if (scope == PackageScope::fiscalYear) return {PackagePeriod{scope, year}};
    const int length = scope == PackageScope::quarter ? 3 : 1;
    const QDate first = calendar.day(year.start);
    const QDate last = calendar.day(year.end);
    // Periods follow the calendar, not the fiscal year: a start on 15 February gives (2 - 1) / 3 *
    // 3 + 1 = 1, so the quarter counts from 1 January.
    QDate boundary(
        first.year(), scope == PackageScope::quarter ? (first.month() - 1) / 3 * 3 + 1 : first.month(), 1);
    QList<PackagePeriod> periods;
    while (boundary <= last && periods.size() < maximumPeriods) {
        const QDate next = boundary.addMonths(length);
        // The first and last periods are trimmed to the year. In that example the first quarter
        // runs from 15 February to 31 March.
        const QDate spanStart = std::max(first, boundary);
        const QDate spanEnd = std::min(last, next.addDays(-1));
        periods.append({scope, {calendar.startOfDay(spanStart), calendar.startOfDay(spanEnd)}});
        boundary = next;
    }
    return periods;
}

QString PackagePeriod::title(const Calendar& calendar, const QLocale& locale) const
{
    const QDate first = calendar.day(span.start);
    const QString year = QString::number(first.year());
    switch (scope) {
    case PackageScope::fiscalYear:
        return span.label(calendar, locale);
    case PackageScope::month:
        return capitalisedFirst(locale.standaloneMonthName(first.month(), QLocale::LongFormat), locale) + u' '
            + year;
    case PackageScope::quarter: {
        // May gives quarter 2, months 4 to 6. A trimmed quarter still names its full range of
        // months.
        const int quarter = (first.month() - 1) / 3 + 1;
        const int firstMonth = (quarter - 1) * 3 + 1;
        return L("T%1 %2 (%3 – %4)")
            .arg(QString::number(quarter), year, locale.standaloneMonthName(firstMonth, QLocale::ShortFormat),
                locale.standaloneMonthName(firstMonth + 2, QLocale::ShortFormat));
    }
    }
    return {};
}

} // namespace tavolin
