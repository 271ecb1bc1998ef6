/*
 * Checks rules that change by date: a lookup takes an instant and a calendar, finds the day that
 * instant falls on there, and returns the entry in force. The tests build their instants from
 * Paris clock time, mostly well inside a day and on purpose at its edges.
 */
#include "Foundation/Rules.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
const Calendar paris = Calendar::inZone("Europe/Paris");

// Noon by default keeps a date away from midnight, so only the tests that pass an hour touch a day
// boundary.
Instant at(int year, int month, int day, int hour = 12, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
}
} // namespace

TEST(RuleLookup, TakesTheLatestEntryOnOrBeforeTheDate)
{
    EXPECT_EQ(Rules::contributionRates(at(2024, 3, 15), paris).socialBP(ActivityCategory::bncSSI), 2310);
    EXPECT_EQ(
        Rules::contributionRates(at(2024, 12, 31, 23, 59), paris).socialBP(ActivityCategory::bncSSI), 2310);
    // One minute after the case above the new rate applies: an entry counts from the first moment
    // of its day.
    EXPECT_EQ(Rules::contributionRates(at(2025, 1, 1, 0, 0), paris).socialBP(ActivityCategory::bncSSI), 2460);
    EXPECT_EQ(Rules::contributionRates(at(2026, 6, 1), paris).socialBP(ActivityCategory::bncSSI), 2560);
    EXPECT_EQ(Rules::contributionRates(at(2026, 6, 1), paris).trainingBP(ActivityCategory::bicServices), 30);

    EXPECT_EQ(Rules::thresholds(at(2024, 6, 1), paris).vatServices, 3680000);
    EXPECT_EQ(Rules::thresholds(at(2025, 6, 1), paris).vatServices, 3750000);
    // With no end date on the latest entry, a far later year still gets its values.
    EXPECT_EQ(Rules::thresholds(at(2030, 1, 1), paris).microServices, 8360000);
    EXPECT_EQ(Rules::companyTaxRates(at(2020, 1, 1), paris).reducedLimitCents, 4250000);
    EXPECT_EQ(Rules::mealLimits(at(2024, 5, 1), paris).homeMealCents, 545);
    EXPECT_EQ(Rules::mealLimits(at(2024, 5, 1), paris).ceilingCents, 2110);
    EXPECT_EQ(Rules::simplifiedRegimeLimits(at(2026, 1, 1, 0, 0), paris).servicesCents, 28600000);
}

TEST(RuleLookup, TheCallersCalendarDecidesTheBoundary)
{
    // 2024-12-31 23:30 UTC is already 2025 in Paris but not in UTC.
    const Instant instant = Instant::fromDateTime(QDateTime(QDate(2024, 12, 31), QTime(23, 30), Qt::UTC));
    EXPECT_EQ(Rules::contributionRates(instant, paris).socialBP(ActivityCategory::bncSSI), 2460);
    EXPECT_EQ(
        Rules::contributionRates(instant, Calendar::inZone("UTC")).socialBP(ActivityCategory::bncSSI), 2310);
}

TEST(Form2035Deadlines, KnowOnlyTheirYears)
{
    // The key is the year before the deadline falls: 2025 gives 5 May 2026.
    EXPECT_EQ(Rules::form2035Deadlines().value(2025), QDate(2026, 5, 5));
    EXPECT_EQ(Rules::form2035Deadlines().value(2026), QDate(2027, 5, 4));
    // Asked through contains(), since value() on a missing year would quietly give a null date.
    EXPECT_FALSE(Rules::form2035Deadlines().contains(2024));
    EXPECT_FALSE(Rules::form2035Deadlines().contains(2027));
}
