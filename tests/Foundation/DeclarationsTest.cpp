/*
 * Checks how receipts become periodic declarations, yearly reminders and threshold levels. A
 * RegimeProfile cuts time into DeclarationSlots from the start of activity; DeclarationResult then
 * sums the receipts falling in a slot and applies the rates of their dates, while ThresholdStatus
 * sums those of a calendar year against its limits. Amounts are whole cents and rates are
 * hundredths of a percent, so 2460 is 24.60 %. Sums that leave 64 bits come back as an error in
 * std::expected.
 */
#include "Foundation/Declarations.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Thresholds.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Slots, years and rate changes turn at midnight in this zone, so the tests give the same instants
// whatever zone the machine is set to.
const Calendar paris = Calendar::inZone("Europe/Paris");

Instant at(int year, int month, int day, int hour = 0, int minute = 0)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, minute), paris.timeZone));
}

// The end is exclusive: it equals the start of the following slot. The due date is also expressed
// as the start of its day.
DeclarationSlot slot(QDate start, QDate end, QDate due, bool first = false)
{
    return {paris.startOfDay(start), paris.startOfDay(end), paris.startOfDay(due), first};
}

// Fields not set here keep their defaults, and the expected amounts depend on them: the category,
// the absence of a relief end and the absence of a custom rate.
RegimeProfile profile(DeclarationPeriod period, Instant start)
{
    RegimeProfile profile;
    profile.period = period;
    profile.activityStart = start;
    return profile;
}

// Takes the net amount, but the entry stores the total with VAT first and the VAT second;
// netCents() subtracts one from the other to get the net back.
ReceiptEntry receipt(Instant date, qint64 netCents, qint64 vatCents = 0)
{
    return {date, netCents + vatCents, vatCents};
}

} // namespace

TEST(DeclarationSlots, MonthlyFromAMidMonthStart)
{
    const auto slots
        = profile(DeclarationPeriod::monthly, at(2025, 3, 15, 10)).declarationSlots(at(2025, 8, 1), paris);
    ASSERT_EQ(slots.size(), 3);
    // The first slot runs from the day activity starts, its hour dropped, through the three full
    // months after the starting month. It ends on 1 July, so it is due on the last day of July.
    EXPECT_EQ(slots[0], slot({2025, 3, 15}, {2025, 7, 1}, {2025, 7, 31}, true));
    EXPECT_EQ(slots[1], slot({2025, 7, 1}, {2025, 8, 1}, {2025, 8, 31}));
    // This slot starts exactly on the date asked for and is therefore included, though it ends
    // after it.
    EXPECT_EQ(slots[2], slot({2025, 8, 1}, {2025, 9, 1}, {2025, 9, 30}));
}

TEST(DeclarationSlots, QuarterlyFirstSlotCoversTheNextQuarterToo)
{
    const auto slots = profile(DeclarationPeriod::quarterly, at(2025, 3, 15, 10))
                           .declarationSlots(at(2025, 12, 31), paris);
    ASSERT_EQ(slots.size(), 3);
    // The rest of the starting quarter is joined to the next one: March belongs to the first
    // quarter, so the slot ends with the second.
    EXPECT_EQ(slots[0], slot({2025, 3, 15}, {2025, 7, 1}, {2025, 7, 31}, true));
    EXPECT_EQ(slots[1], slot({2025, 7, 1}, {2025, 10, 1}, {2025, 10, 31}));
    EXPECT_EQ(slots[2], slot({2025, 10, 1}, {2026, 1, 1}, {2026, 1, 31}));

    const auto fromJanuary
        = profile(DeclarationPeriod::quarterly, at(2025, 1, 1)).declarationSlots(at(2025, 1, 2), paris);
    ASSERT_EQ(fromJanuary.size(), 1);
    // Starting on the first day of a quarter changes nothing; the next quarter is still joined,
    // giving a slot of six months.
    EXPECT_EQ(fromJanuary[0], slot({2025, 1, 1}, {2025, 7, 1}, {2025, 7, 31}, true));
}

TEST(DeclarationSlots, TheThroughDateIsInclusive)
{
    const RegimeProfile quarterly = profile(DeclarationPeriod::quarterly, at(2025, 3, 15, 10));
    EXPECT_EQ(quarterly.declarationSlots(at(2025, 7, 1), paris).size(), 2);
    // A slot is listed once its start is reached: a millisecond before 1 July, the second slot is
    // not there yet.
    EXPECT_EQ(quarterly.declarationSlots(at(2025, 7, 1).addingSeconds(-0.001), paris).size(), 1);
    EXPECT_TRUE(quarterly.declarationSlots(at(2025, 3, 14, 23, 59), paris).isEmpty());
    // Activity starts at 10:00, but the slot counts from midnight of that day.
    EXPECT_EQ(quarterly.declarationSlots(at(2025, 3, 15, 0), paris).size(), 1); // start of the first day
}

TEST(DeclarationSlots, FirstSlotPartsAreCalendarPeriods)
{
    const DeclarationSlot quarterFirst = slot({2025, 3, 15}, {2025, 7, 1}, {2025, 7, 31}, true);
    // Parts are cut at calendar boundaries, so the first may be short. Each part keeps the due
    // date of the whole slot, 31 July, and none is marked as first.
    EXPECT_EQ(quarterFirst.periodParts(DeclarationPeriod::quarterly, paris),
        (QList<DeclarationSlot>{slot({2025, 3, 15}, {2025, 4, 1}, {2025, 7, 31}),
            slot({2025, 4, 1}, {2025, 7, 1}, {2025, 7, 31})}));
    const auto months = quarterFirst.periodParts(DeclarationPeriod::monthly, paris);
    // The end of March, then April, May and June.
    ASSERT_EQ(months.size(), 4);
    EXPECT_EQ(months[0], slot({2025, 3, 15}, {2025, 4, 1}, {2025, 7, 31}));
    EXPECT_EQ(months[3], slot({2025, 6, 1}, {2025, 7, 1}, {2025, 7, 31}));
}

TEST(DeclarationResults, RoundEachReceiptAndApplyTheStartUpRelief)
{
    const DeclarationSlot quarter = slot({2025, 4, 1}, {2025, 7, 1}, {2025, 7, 31});
    RegimeProfile withAcre = profile(DeclarationPeriod::quarterly, at(2025, 1, 1));
    // The receipt of 2 May falls before this end, so the relief applies to it.
    withAcre.acreEnd = at(2025, 6, 1);
    const auto result
        = *DeclarationResult::compute(quarter, {receipt(at(2025, 5, 2, 12), 100000, 20000)}, withAcre, paris);
    // The turnover leaves out the VAT: 120000 received less 20000 gives 100000.
    EXPECT_EQ(result.turnoverCents, 100000);
    EXPECT_EQ(result.socialCents, 12300); // 2460 halved to 1230
    // What the relief took off: 24600 at the full rate less the 12300 due.
    EXPECT_EQ(result.acreSavingCents, 12300);
    // The training contribution is 0.20 % of the turnover and is not halved by the relief.
    EXPECT_EQ(result.trainingCents, 200);
    // A slot covering a single quarter has no breakdown; compare the two parts of the longer first
    // slot in the next test.
    EXPECT_TRUE(result.parts.isEmpty());

    // On the end instant of the relief, nothing is taken off; a custom rate replaces only the social one.
    RegimeProfile custom = withAcre;
    custom.customSocialBP = 2000;
    const auto onEnd = *DeclarationResult::compute(quarter, {receipt(at(2025, 6, 1), 100000)}, custom, paris);
    EXPECT_EQ(onEnd.socialCents, 20000);
    EXPECT_EQ(onEnd.acreSavingCents, 0);
    EXPECT_EQ(onEnd.trainingCents, 200);

    struct Case {
        qint64 net;
        qint64 rate;
        qint64 social;
    };
    // Rounds to the nearest cent, with halves going away from zero: 5 at 24.60 % is 1.23 and gives
    // 1, 3 at 25 % is 0.75 and gives 1, 2 at 25 % is 0.5 and gives 1, and -2 gives -1. A refund
    // thus cancels the same receipt exactly.
    for (const Case& c :
        {Case{5, 2460, 1}, {-5, 2460, -1}, {25, 2000, 5}, {3, 2500, 1}, {2, 2500, 1}, {-2, 2500, -1}}) {
        RegimeProfile flat = profile(DeclarationPeriod::quarterly, at(2025, 1, 1));
        flat.customSocialBP = c.rate;
        EXPECT_EQ(
            DeclarationResult::compute(quarter, {receipt(at(2025, 5, 2), c.net)}, flat, paris)->socialCents,
            c.social)
            << c.net << " at " << c.rate;
    }
    // Two receipts of 2 cents at 25 % are 1 cent each, not 1 cent for the 4.
    RegimeProfile flat = profile(DeclarationPeriod::quarterly, at(2025, 1, 1));
    flat.customSocialBP = 2500;
    EXPECT_EQ(DeclarationResult::compute(
                  quarter, {receipt(at(2025, 5, 2), 2), receipt(at(2025, 5, 3), 2)}, flat, paris)
                  ->socialCents,
        2);
}

TEST(DeclarationResults, ReceiptsAreCountedInTheirSlotAtTheirDatesRates)
{
    RegimeProfile ssi = profile(DeclarationPeriod::quarterly, at(2024, 10, 1));
    // Asking up to the start of activity is enough to get the first slot, which runs from 1
    // October 2024 to 1 April 2025 and so spans a change of rate at New Year.
    const DeclarationSlot first = ssi.declarationSlots(at(2024, 10, 1), paris).first();
    // The first two receipts are a minute apart on either side of that change. The third sits on
    // the exclusive end and the fourth a minute before the start, so neither is counted.
    const QList<ReceiptEntry> receipts{
        receipt(at(2024, 12, 31, 23, 59), 100000), // 2310
        receipt(at(2025, 1, 1, 0, 0), 100000), // 2460
        receipt(first.end, 100000), // next slot
        receipt(at(2024, 9, 30, 23, 59), 100000), // before
    };
    const auto result = *DeclarationResult::compute(first, receipts, ssi, paris);
    EXPECT_EQ(result.turnoverCents, 200000);
    // Each receipt takes the rate of its own date, 23.10 % then 24.60 %; one rate for the whole
    // slot would give another sum.
    EXPECT_EQ(result.socialCents, 23100 + 24600);
    ASSERT_EQ(result.parts.size(), 2);
    EXPECT_EQ(result.parts[0].socialCents, 23100);
    EXPECT_EQ(result.parts[1].socialCents, 24600);
    // The breakdown goes one level deep: a part has no parts of its own.
    EXPECT_TRUE(result.parts[0].parts.isEmpty());
}

TEST(DeclarationSlots, Labels)
{
    AppLanguage::Override french(AppLanguage::french);
    // Any instant inside the period will do, not just its first day: 15 March gives the first
    // quarter.
    EXPECT_EQ(DeclarationSlot::label(at(2025, 3, 15), DeclarationPeriod::quarterly, paris),
        QStringLiteral("1er trimestre 2025"));
    EXPECT_EQ(DeclarationSlot::label(at(2025, 11, 1), DeclarationPeriod::quarterly, paris),
        QStringLiteral("4e trimestre 2025"));
    EXPECT_EQ(DeclarationSlot::label(at(2025, 3, 15), DeclarationPeriod::monthly, paris),
        QStringLiteral("Mars 2025"));
    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(DeclarationSlot::label(at(2025, 4, 1), DeclarationPeriod::quarterly, paris),
        QStringLiteral("Q2 2025"));
    EXPECT_EQ(DeclarationSlot::label(at(2025, 3, 15), DeclarationPeriod::monthly, paris),
        QStringLiteral("March 2025"));
    AppLanguage::Override spanish(AppLanguage::spanish);
    EXPECT_EQ(DeclarationSlot::label(at(2025, 3, 15), DeclarationPeriod::monthly, paris),
        QStringLiteral("Marzo de 2025"))
        << "only the month's name takes a capital";
}

TEST(CFEReminders, FromTheCreationYearUpToTheDate)
{
    AppLanguage::Override french(AppLanguage::french);
    const auto reminders = CFE::reminders(at(2024, 5, 10), at(2026, 12, 1), paris);
    // The year of creation has its initial declaration and the next year its payment. The payment
    // of 2026 would fall on 15 December, after the date asked for, and is left out.
    ASSERT_EQ(reminders.size(), 2);
    EXPECT_EQ(reminders[0].date, at(2024, 12, 31));
    EXPECT_EQ(reminders[0].title, QStringLiteral("Déclaration initiale de CFE (1447-C-SD)"));
    EXPECT_EQ(reminders[1].date, at(2025, 12, 15));
    EXPECT_EQ(reminders[1].title, QStringLiteral("Paiement de la CFE 2025"));
    EXPECT_TRUE(reminders[1].details.contains(QStringLiteral("impots.gouv.fr")));
    EXPECT_TRUE(CFE::reminders(at(2024, 5, 10), at(2024, 12, 30), paris).isEmpty());
    // The date asked for is inclusive: 31 December brings the reminder that 30 December does not.
    EXPECT_EQ(CFE::reminders(at(2024, 5, 10), at(2024, 12, 31), paris).size(), 1);
}

TEST(Thresholds, LimitsByActivityAndYear)
{
    const auto services
        = *ThresholdStatus::compute(2025, {}, profile(DeclarationPeriod::quarterly, at(2020, 1, 1)), paris);
    // In order: turnover, micro limit, VAT limit, major VAT limit, prorated. Activity began in
    // 2020, so the full limits of 2025 apply; 7770000 cents is 77,700.00.
    EXPECT_EQ(services, (ThresholdStatus{0, 7770000, 3750000, 4125000, false}));
    RegimeProfile sales = profile(DeclarationPeriod::quarterly, at(2020, 1, 1));
    sales.category = ActivityCategory::bicSales;
    const auto goods = *ThresholdStatus::compute(2026, {}, sales, paris);
    EXPECT_EQ(goods, (ThresholdStatus{0, 20310000, 8500000, 9350000, false}));
}

TEST(Thresholds, AreProratedInTheCreationYearOnly)
{
    // Starting on 1 January leaves the whole year, whatever the hour, so nothing is reduced.
    EXPECT_FALSE(
        ThresholdStatus::compute(2025, {}, profile(DeclarationPeriod::quarterly, at(2025, 1, 1, 9)), paris)
            ->prorated);
    const auto july = *ThresholdStatus::compute(
        2025, {}, profile(DeclarationPeriod::quarterly, at(2025, 7, 1, 15)), paris);
    EXPECT_TRUE(july.prorated);
    // From 1 July to 31 December there are 184 days, the starting day included. The integer
    // division drops the fraction: 3916931.5 becomes 3916931, where rounding would give 3916932.
    EXPECT_EQ(july.microLimit, 7770000LL * 184 / 365);
    EXPECT_EQ(july.vatLimit, 3750000LL * 184 / 365);
    EXPECT_EQ(july.vatMajorLimit, 4125000LL * 184 / 365);
    EXPECT_FALSE(
        ThresholdStatus::compute(2026, {}, profile(DeclarationPeriod::quarterly, at(2025, 7, 1)), paris)
            ->prorated);
    // A leap year counts 366 days.
    const auto leap
        = *ThresholdStatus::compute(2024, {}, profile(DeclarationPeriod::quarterly, at(2024, 12, 31)), paris);
    // A start on 31 December leaves a single day: 7770000 / 366 is cut to 21229.
    EXPECT_EQ(leap.microLimit, 7770000LL * 1 / 366);
}

TEST(Thresholds, TurnoverOfTheCalendarYear)
{
    // Net amounts dated in 2025 give 1000 + 500 - 300 = 1200. The VAT of 200 is excluded, the
    // refund lowers the sum, and the receipt at midnight on 1 January 2026 belongs to the next
    // year.
    const QList<ReceiptEntry> receipts{receipt(at(2025, 1, 1), 1000, 200),
        receipt(at(2025, 12, 31, 23, 59), 500), receipt(at(2026, 1, 1), 7000), receipt(at(2025, 6, 1), -300)};
    EXPECT_EQ(
        ThresholdStatus::compute(2025, receipts, profile(DeclarationPeriod::quarterly, at(2020, 1, 1)), paris)
            ->turnoverCents,
        1200);
}

TEST(Thresholds, OverflowingReceiptsAreAnErrorNeverAWrappedTurnover)
{
    // Two receipts of 5·10^18 cents wrap to a negative turnover that reads as far below every limit.
    const RegimeProfile services = profile(DeclarationPeriod::quarterly, at(2020, 1, 1));
    // Fits in 64 bits, whose maximum is about 9.22·10^18, but twice this amount does not.
    const qint64 huge = 5'000'000'000'000'000'000LL;
    const QList<ReceiptEntry> receipts{receipt(at(2025, 3, 1), huge), receipt(at(2025, 4, 1), huge)};
    EXPECT_EQ(ReceiptEntry::netTotal(receipts), std::unexpected(MoneyError::overflow));
    EXPECT_EQ(
        ThresholdStatus::compute(2025, receipts, services, paris), std::unexpected(MoneyError::overflow));
    const DeclarationSlot year = slot({2025, 1, 1}, {2026, 1, 1}, {2026, 1, 31});
    EXPECT_EQ(
        DeclarationResult::compute(year, receipts, services, paris), std::unexpected(MoneyError::overflow));
    // One receipt whose contribution alone leaves 64 bits, and a refund of the most negative amount.
    RegimeProfile steep = services;
    // A rate of 200 % turns 5·10^18 into 10^19, so the product overflows although the turnover
    // itself fits.
    steep.customSocialBP = 20000;
    EXPECT_EQ(DeclarationResult::compute(year, {receipt(at(2025, 3, 1), huge)}, steep, paris),
        std::unexpected(MoneyError::overflow));
    // Built directly, because receipt() would need a net amount one below the minimum, which
    // qint64 cannot hold. Subtracting the VAT of 1 is what overflows.
    const ReceiptEntry refund{at(2025, 3, 1), std::numeric_limits<qint64>::min(), 1};
    EXPECT_EQ(refund.netCents(), std::unexpected(MoneyError::overflow));
    // Amounts that fit are summed exactly.
    EXPECT_EQ(ReceiptEntry::netTotal({receipt(at(2025, 3, 1), huge), receipt(at(2025, 4, 1), -huge)}), 0);
}

TEST(Thresholds, LevelsOnTheirBoundaries)
{
    // Approaching begins at 80 % of the limit, 8000 of 10000, and still holds on the limit itself;
    // one cent more exceeds it. The major limit is strict in the same way: 11000 is exceeded,
    // 11001 is exceededMajor.
    EXPECT_EQ(thresholdLevel(7999, 10000), ThresholdLevel::ok);
    EXPECT_EQ(thresholdLevel(8000, 10000), ThresholdLevel::approaching);
    EXPECT_EQ(thresholdLevel(10000, 10000), ThresholdLevel::approaching);
    EXPECT_EQ(thresholdLevel(10001, 10000), ThresholdLevel::exceeded);
    EXPECT_EQ(thresholdLevel(11000, 10000, 11000), ThresholdLevel::exceeded);
    EXPECT_EQ(thresholdLevel(11001, 10000, 11000), ThresholdLevel::exceededMajor);
    // The levels are ordered by severity, so reordering the enumerators would break comparisons
    // between them.
    EXPECT_LT(ThresholdLevel::approaching, ThresholdLevel::exceeded);
}
