/*
 * Holds the rule tables and finds the entry in force at an instant. Each table is a static built
 * on first use, and the public lookups pass theirs to `entryInForce`, which turns start dates into
 * instants of the calendar's zone and searches from the latest back. `ContributionRateSchedule`
 * does the same search over starts it keeps itself, for callers with many dates in one calendar.
 */
#include "Foundation/Rules.h"

#include <QByteArray>
#include <QList>

namespace tavolin::Rules {

namespace {

using enum ActivityCategory;

QMap<ActivityCategory, qint64> rates(
    qint64 ssi, qint64 cipav, qint64 commercial, qint64 services, qint64 sales)
{
    return {{bncSSI, ssi}, {bncCIPAV, cipav}, {bicCommercialServices, commercial}, {bicServices, services},
        {bicSales, sales}};
}

// Tables are held in ascending order of start.
const QList<ContributionRates>& contributionTable()
{
    static const QList<ContributionRates> table{
        {QDate(2024, 7, 1), rates(2310, 2320, 2120, 2120, 1230), rates(20, 20, 10, 30, 10)},
        {QDate(2025, 1, 1), rates(2460, 2320, 2120, 2120, 1230), rates(20, 20, 10, 30, 10)},
        {QDate(2026, 1, 1), rates(2560, 2320, 2120, 2120, 1230), rates(20, 20, 10, 30, 10)},
    };
    return table;
}

const QList<Thresholds>& thresholdTable()
{
    static const QList<Thresholds> table{
        {QDate(2023, 1, 1), 7770000, 18870000, 3680000, 3910000, 9120000, 10100000},
        {QDate(2025, 1, 1), 7770000, 18870000, 3750000, 4125000, 8500000, 9350000},
        {QDate(2026, 1, 1), 8360000, 20310000, 3750000, 4125000, 8500000, 9350000},
    };
    return table;
}

const QList<MealLimits>& mealTable()
{
    static const QList<MealLimits> table{{QDate(2025, 1, 1), 545, 2110}, {QDate(2026, 1, 1), 550, 2140}};
    return table;
}

const QList<CompanyTaxRates>& companyTaxTable()
{
    static const QList<CompanyTaxRates> table{{QDate(2026, 1, 1), 1500, 4250000, 2500, 3140}};
    return table;
}

const QList<SimplifiedRegimeLimits>& simplifiedRegimeTable()
{
    static const QList<SimplifiedRegimeLimits> table{
        {QDate(2025, 1, 1), 25400000, 84000000}, {QDate(2026, 1, 1), 28600000, 94500000}};
    return table;
}

// Each `Entry` type gets its own pair of thread-local caches, so threads share nothing here. The
// cache knows its table only by size: a second table of the same type and length would be read
// with the first one's starts.
template <typename Entry>
Entry entryInForce(const QList<Entry>& table, const Instant& at, const Calendar& calendar)
{
    // The entries' first instants in the calendar's zone, worked out once per zone and thread: the
    // declarations and the forecast look the rates up for every receipt.
    thread_local QByteArray zone;
    thread_local QList<Instant> starts;
    // On a thread's first call `starts` is empty, so the sizes differ and it is filled; later only
    // a change of zone refills it.
    if (starts.size() != table.size() || zone != calendar.timeZone.id()) {
        zone = calendar.timeZone.id();
        starts.clear();
        for (const Entry& entry : table)
            starts.append(calendar.startOfDay(entry.start));
    }
    // Going backwards, the first start reached is the latest one, which needs the ascending order:
    // for March 2025 the contribution table skips 2026 and returns the 2025 entry.
    for (qsizetype index = table.size() - 1; index >= 0; --index) {
        if (starts[index] <= at) return table[index];
    }
    // An instant before the first start takes the first entry, so the table must not be empty.
    return table.first();
}

} // namespace

ContributionRates contributionRates(const Instant& at, const Calendar& calendar)
{
    return entryInForce(contributionTable(), at, calendar);
}

// Starts are added in table order, so one index serves both lists in `at`.
ContributionRateSchedule::ContributionRateSchedule(const Calendar& calendar)
{
    for (const ContributionRates& entry : contributionTable())
        m_starts.append(calendar.startOfDay(entry.start));
}

// The reference points into the static table and so outlives the schedule.
const ContributionRates& ContributionRateSchedule::at(const Instant& instant) const
{
    const QList<ContributionRates>& table = contributionTable();
    for (qsizetype index = m_starts.size() - 1; index >= 0; --index)
        if (m_starts[index] <= instant) return table[index];
    return table.first();
}

Thresholds thresholds(const Instant& at, const Calendar& calendar)
{
    return entryInForce(thresholdTable(), at, calendar);
}

MealLimits mealLimits(const Instant& at, const Calendar& calendar)
{
    return entryInForce(mealTable(), at, calendar);
}

CompanyTaxRates companyTaxRates(const Instant& at, const Calendar& calendar)
{
    return entryInForce(companyTaxTable(), at, calendar);
}

SimplifiedRegimeLimits simplifiedRegimeLimits(const Instant& at, const Calendar& calendar)
{
    return entryInForce(simplifiedRegimeTable(), at, calendar);
}

// Nothing falls back here: an income year without a key has no date, and callers must allow for
// that.
const QMap<int, QDate>& form2035Deadlines()
{
    static const QMap<int, QDate> deadlines{{2025, QDate(2026, 5, 5)}, {2026, QDate(2027, 5, 4)}};
    return deadlines;
}

} // namespace tavolin::Rules
