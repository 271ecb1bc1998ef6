/*
 * Checks how a company's start date and closing day are cut into fiscal years, and how a year is
 * cut into quarters or months. Settings go into fiscalYears or fiscalYear, and the resulting
 * FiscalYear can be labelled or passed to PackagePeriod::periods; FiscalYearCheck::first examines
 * the opening year by itself. Dates are built and computed in the same Paris calendar, so the
 * expected instants match whatever the machine's own zone.
 */
#include "Foundation/AppLanguage.h"
#include "Foundation/FiscalYearCheck.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");
const QLocale french(QStringLiteral("fr_FR"));

Instant at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
}

// The end is the start of the last day, not the midnight after it: a year ending on 31 December is
// followed by one starting on 1 January.
FiscalYear year(QDate first, QDate last)
{
    return {paris.startOfDay(first), paris.startOfDay(last)};
}

FiscalYearSettings accrual(Instant start, int month, int day, std::optional<Instant> firstEnd = {})
{
    return {start, AccountingBasis::accrual, month, day, firstEnd};
}

} // namespace

TEST(FiscalYears, CalendarYearsOutsideAccrualBookkeeping)
{
    // The closing month and day are ignored for micro and cash bookkeeping.
    const FiscalYearSettings micro{at(2024, 3, 15, 9), AccountingBasis::micro, 6, 30, at(2025, 6, 30)};
    // The 9:00 start is brought back to the beginning of its day. The list stops with the year
    // that contains the given date, and that year is given whole, to 31 December 2026.
    EXPECT_EQ(fiscalYears(micro, at(2026, 6, 10), paris),
        (QList<FiscalYear>{year({2024, 3, 15}, {2024, 12, 31}), year({2025, 1, 1}, {2025, 12, 31}),
            year({2026, 1, 1}, {2026, 12, 31})}));
}

TEST(FiscalYears, AccrualYearsCloseOnTheChosenDay)
{
    EXPECT_EQ(fiscalYears(accrual(at(2024, 9, 1), 6, 30), at(2026, 1, 1), paris),
        (QList<FiscalYear>{year({2024, 9, 1}, {2025, 6, 30}), year({2025, 7, 1}, {2026, 6, 30})}));
    // A chosen first closing moves the first year alone: the next one is a short year, from
    // January to June 2026, which returns to the usual 30 June.
    EXPECT_EQ(fiscalYears(accrual(at(2024, 9, 1), 6, 30, at(2025, 12, 31)), at(2026, 1, 1), paris),
        (QList<FiscalYear>{year({2024, 9, 1}, {2025, 12, 31}), year({2026, 1, 1}, {2026, 6, 30})}));
    // A chosen first closing before the start is ignored.
    EXPECT_EQ(fiscalYears(accrual(at(2024, 9, 1), 6, 30, at(2024, 8, 31)), at(2024, 9, 1), paris),
        (QList<FiscalYear>{year({2024, 9, 1}, {2025, 6, 30})}));
}

TEST(FiscalYears, ClosingDayIsClampedToTheMonth)
{
    // The result is the first closing day on or after the given date, with day 31 brought down to
    // the month's length, 29 in a leap February.
    EXPECT_EQ(FiscalYear::closingDate(at(2024, 1, 10), 2, 31, paris), at(2024, 2, 29));
    EXPECT_EQ(FiscalYear::closingDate(at(2025, 1, 10), 2, 31, paris), at(2025, 2, 28));
    EXPECT_EQ(FiscalYear::closingDate(at(2025, 4, 10), 4, 31, paris), at(2025, 4, 30));
    // 30 April 2025 has already passed on 10 May, so the closing falls in the following year.
    EXPECT_EQ(FiscalYear::closingDate(at(2025, 5, 10), 4, 30, paris), at(2026, 4, 30));
    EXPECT_EQ(FiscalYear::closingDate(at(2025, 4, 30, 18), 4, 30, paris), at(2025, 4, 30)); // the day itself
    EXPECT_EQ(FiscalYear::closingDate(at(2025, 3, 1), 0, 15, paris), at(2026, 1, 15)); // month 0 is January
    EXPECT_EQ(
        FiscalYear::closingDate(at(2025, 3, 1), 13, 0, paris), at(2025, 12, 1)); // 13 is December, day 0 is 1
}

TEST(FiscalYears, TheYearContainingADate)
{
    const FiscalYearSettings settings = accrual(at(2024, 9, 1), 6, 30);
    // The last day counts up to its final minute, although the stored end is that day's midnight.
    EXPECT_EQ(fiscalYear(settings, at(2025, 6, 30, 23, 59), paris), year({2024, 9, 1}, {2025, 6, 30}));
    EXPECT_EQ(fiscalYear(settings, at(2025, 7, 1), paris), year({2025, 7, 1}, {2026, 6, 30}));
    // A date before the start still gives the first year, so the list is not empty.
    EXPECT_EQ(fiscalYears(settings, at(2020, 1, 1), paris).size(), 1);
    EXPECT_EQ(fiscalYear(settings, at(2020, 1, 1), paris), year({2024, 9, 1}, {2025, 6, 30}));
    // Reaching 2500 would take 476 years; the list stops at 200.
    EXPECT_EQ(fiscalYears(settings, at(2500, 1, 1), paris).size(), 200);
}

TEST(FiscalYears, Names)
{
    AppLanguage::Override bound(AppLanguage::french);
    EXPECT_EQ(year({2025, 1, 1}, {2025, 12, 31}).label(paris, french), QStringLiteral("Exercice 2025"));
    EXPECT_EQ(year({2024, 9, 1}, {2025, 6, 30}).label(paris, french),
        QStringLiteral("Exercice du 1 sept. 2024 au 30 juin 2025"));
    EXPECT_FALSE(year({2025, 1, 2}, {2025, 12, 31}).isCalendarYear(paris));
}

TEST(PackagePeriods, QuartersAndMonthsClippedToTheYear)
{
    AppLanguage::Override bound(AppLanguage::french);
    const auto quarters
        = PackagePeriod::periods(year({2025, 1, 1}, {2025, 12, 31}), PackageScope::quarter, paris);
    ASSERT_EQ(quarters.size(), 4);
    EXPECT_EQ(quarters[1].span, year({2025, 4, 1}, {2025, 6, 30}));
    EXPECT_EQ(quarters[3].span, year({2025, 10, 1}, {2025, 12, 31}));
    EXPECT_EQ(quarters[0].title(paris, french), QStringLiteral("T1 2025 (janv. – mars)"));
    EXPECT_TRUE(quarters[3].title(paris, french).startsWith(QStringLiteral("T4 2025")));

    // Quarters follow the calendar, not the fiscal year. February 2025 to January 2026 touches
    // five of them, and the first and last are clipped.
    const auto shifted
        = PackagePeriod::periods(year({2025, 2, 1}, {2026, 1, 31}), PackageScope::quarter, paris);
    EXPECT_EQ(shifted.size(), 5);
    EXPECT_EQ(shifted.first().span, year({2025, 2, 1}, {2025, 3, 31}));
    EXPECT_EQ(shifted.last().span, year({2026, 1, 1}, {2026, 1, 31}));
    // The title names the full quarter even though this span starts in February.
    EXPECT_EQ(shifted.first().title(paris, french), QStringLiteral("T1 2025 (janv. – mars)"));

    const auto months
        = PackagePeriod::periods(year({2024, 9, 10}, {2025, 12, 31}), PackageScope::month, paris);
    // Four months of 2024, the first one partial, and twelve of 2025.
    EXPECT_EQ(months.size(), 16);
    EXPECT_EQ(months.first().span, year({2024, 9, 10}, {2024, 9, 30}));
    EXPECT_EQ(months.first().title(paris, french), QStringLiteral("Septembre 2024"));

    const FiscalYear whole = year({2025, 1, 1}, {2025, 12, 31});
    EXPECT_EQ(PackagePeriod::periods(whole, PackageScope::fiscalYear, paris),
        (QList<PackagePeriod>{{PackageScope::fiscalYear, whole}}));
    EXPECT_EQ(fromRaw<PackageScope>(QStringLiteral("Quarter")), std::nullopt);
}

TEST(FirstFiscalYearCheck, LengthAndWarnings)
{
    using FiscalYearCheck::first;
    const auto march10 = first(at(2025, 3, 10), 12, 31, std::nullopt, paris);
    EXPECT_EQ(march10.year, year({2025, 3, 10}, {2025, 12, 31}));
    EXPECT_EQ(march10.roundedMonths, 10); // 9 months and 22 days
    EXPECT_FALSE(march10.isTooLong);
    EXPECT_FALSE(march10.ignoresChosenEnd);
    EXPECT_EQ(first(at(2025, 3, 20), 12, 31, std::nullopt, paris).roundedMonths, 9); // 9 months and 12 days
    // Exactly 24 months is still accepted; one more day is too long.
    EXPECT_FALSE(first(at(2025, 1, 1), 12, 31, at(2026, 12, 31), paris).isTooLong);
    EXPECT_TRUE(first(at(2025, 1, 1), 12, 31, at(2027, 1, 1), paris).isTooLong);
    const auto before = first(at(2025, 3, 10), 12, 31, at(2025, 3, 9), paris);
    EXPECT_TRUE(before.ignoresChosenEnd);
    // An end before the start is dropped, and the year closes on the usual day instead.
    EXPECT_EQ(before.year.end, at(2025, 12, 31));
    // Seven days would round to zero months, so the count is raised to one.
    EXPECT_EQ(first(at(2025, 12, 25), 12, 31, std::nullopt, paris).roundedMonths, 1);
}
