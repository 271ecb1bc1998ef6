/*
 * Checks depreciation schedules and disposal results to the cent, with amounts in integer cents
 * and shares in basis points. The tests start from an asset put into service at the start of a
 * Paris day, change what a case needs and compare the results exactly, so a rounding that moves by
 * one cent fails. The calendar that made the dates is also the one passed to the calculation, so
 * both agree on which day an instant belongs to.
 */
#include "Accounting/Assets/Depreciation.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;
using Depreciation::Annuity;
using Depreciation::Disposal;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

Instant day(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

// Acquisition and entry into service fall on the same instant and the duration is 36 months; a
// share of 10000 basis points is a fully professional asset.
Depreciation::Asset asset(qint64 cost, const Instant& inService, qint64 shareBP = 10000)
{
    Depreciation::Asset made;
    made.costCents = cost;
    made.inService = inService;
    made.acquisition = inService;
    made.durationMonths = 36;
    made.professionalShareBP = shareBP;
    return made;
}

} // namespace

TEST(Depreciation, TheTwoSampleSchedulesToTheCent)
{
    struct Case {
        const char* name;
        Depreciation::Asset asset;
        QList<Annuity> schedule;
    };
    // Rows hold year, amount, professional part, running total and net book value. From 15 March,
    // 16 days and nine months of 30 make 286: 100000 / 3 × 286 / 360 gives 26481. The last year
    // takes what is left, 100000 − 93147 = 6853, so rounding never leaves a residue.
    const QList<Case> cases{
        {"computer from 1 July, 60 % professional", asset(120000, day(2024, 7, 1), 6000),
            {{2024, 20000, 12000, 20000, 100000}, {2025, 40000, 24000, 60000, 60000},
                {2026, 40000, 24000, 100000, 20000}, {2027, 20000, 12000, 120000, 0}}},
        {"from 15 March: 286 days, then the remainder", asset(100000, day(2024, 3, 15)),
            {{2024, 26481, 26481, 26481, 73519}, {2025, 33333, 33333, 59814, 40186},
                {2026, 33333, 33333, 93147, 6853}, {2027, 6853, 6853, 100000, 0}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Depreciation::annuities(c.asset, paris), c.schedule) << c.name;
}

TEST(Depreciation, FirstYearDaysOnTheThirtyDayMonthBasis)
{
    // 3600 € over 60 months: 2 € a day, so the first amount tells the days counted.
    const QList<std::pair<QDate, qint64>> cases{{QDate(2024, 12, 31), 1}, {QDate(2024, 1, 1), 360},
        {QDate(2024, 1, 30), 331}, {QDate(2024, 1, 31), 331}, {QDate(2024, 2, 1), 330},
        {QDate(2024, 2, 29), 301}, {QDate(2025, 2, 28), 301}, {QDate(2024, 3, 1), 300}};
    // The 31st counts as the 30th, and so does the last day of February: 28 February 2025 gives 1
    // + 300 = 301 days.
    for (const auto& [inService, days] : cases) {
        Depreciation::Asset made = asset(360000, paris.startOfDay(inService));
        made.durationMonths = 60;
        const QList<Annuity> lines = Depreciation::annuities(made, paris);
        ASSERT_FALSE(lines.isEmpty()) << qPrintable(inService.toString(Qt::ISODate));
        EXPECT_EQ(lines.first().amountCents, days * 200) << qPrintable(inService.toString(Qt::ISODate));
        qint64 total = 0;
        for (const Annuity& line : lines)
            total += line.amountCents;
        EXPECT_EQ(total, 360000);
        EXPECT_EQ(lines.last().netBookValueCents, 0);
    }
}

TEST(Depreciation, DisposalGainsSplitAtTwoYears)
{
    struct Case {
        const char* name;
        Instant disposedOn;
        qint64 price;
        qint64 shareBP;
        Disposal expected;
    };
    // Expected rows hold year, price, book value, result, short-term part, long-term part and
    // whether two years were reached. On 1 July 2026, 721 days out of 1080 give 80111 of
    // depreciation, so a book value of 39889 and a gain of 90111: 80111 short-term, 10000
    // long-term. At 60 % only those two parts shrink, to 48067 and 6000.
    const QList<Case> cases{
        {"a day short of two years: all short-term", day(2026, 6, 30), 70000, 10000,
            {2026, 70000, 40000, 30000, 30000, 0, false}},
        {"on the second anniversary: long-term beyond the depreciation", day(2026, 7, 1), 130000, 10000,
            {2026, 130000, 39889, 90111, 80111, 10000, true}},
        {"the professional share of each part", day(2026, 7, 1), 130000, 6000,
            {2026, 130000, 39889, 90111, 48067, 6000, true}},
        {"a loss stays short-term after two years", day(2026, 7, 1), 10000, 10000,
            {2026, 10000, 39889, -29889, -29889, 0, true}},
        {"sold in its first year", day(2024, 9, 30), 110000, 10000, {2024, 110000, 110000, 0, 0, 0, false}},
    };
    for (const Case& c : cases) {
        Depreciation::Asset sold = asset(120000, day(2024, 7, 1), c.shareBP);
        sold.disposalDate = c.disposedOn;
        sold.disposalPriceCents = c.price;
        EXPECT_EQ(Depreciation::disposal(sold, paris), c.expected) << c.name;
        // The schedule has to end in the year of the sale.
        EXPECT_EQ(Depreciation::annuities(sold, paris).last().year, c.expected.year) << c.name;
    }
    // An asset not sold is a success that holds no disposal, unlike the error below.
    EXPECT_FALSE(Depreciation::disposal(asset(120000, day(2024, 7, 1)), paris).value());
    // A price so far below the book value that the result cannot be worked out: no result, not a wrong one.
    Depreciation::Asset unworkable = asset(120000, day(2024, 7, 1));
    unworkable.disposalDate = day(2025, 3, 1);
    unworkable.disposalPriceCents = std::numeric_limits<qint64>::min();
    EXPECT_EQ(Depreciation::disposal(unworkable, paris), std::unexpected(MoneyError::overflow));
}
