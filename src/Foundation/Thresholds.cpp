/*
 * Sums a calendar year's receipts, picks the limits for the activity's category and scales them
 * down when the activity began during that year. Amounts stay in integer cents, and products are
 * widened to 128 bits so that they cannot overflow before the comparison or the division.
 */
#include "Foundation/Thresholds.h"

#include "Foundation/Rules.h"
#include "Foundation/Try.h"

namespace tavolin {

ThresholdLevel thresholdLevel(qint64 turnoverCents, qint64 limitCents, std::optional<qint64> majorLimitCents)
{
    if (majorLimitCents && turnoverCents > *majorLimitCents) return ThresholdLevel::exceededMajor;
    if (turnoverCents > limitCents) return ThresholdLevel::exceeded;
    // Compares with 80 % without rounding: for a limit of 1000, 799 is ok, while 800 and 1000
    // itself are approaching.
    if (__int128(turnoverCents) * 10 >= __int128(limitCents) * 8) return ThresholdLevel::approaching;
    return ThresholdLevel::ok;
}

std::expected<ThresholdStatus, MoneyError> ThresholdStatus::compute(
    int year, const QList<ReceiptEntry>& receipts, const RegimeProfile& profile, const Calendar& calendar)
{
    const DateInterval interval = DateInterval::year(year, calendar);
    ThresholdStatus status;
    TRY_ASSIGN(status.turnoverCents, ReceiptEntry::netTotal(ReceiptEntry::filter(receipts, interval)));

    const Rules::Thresholds limits = Rules::thresholds(interval.start, calendar);
    const bool sales = profile.category == ActivityCategory::bicSales;
    status.microLimit = sales ? limits.microSales : limits.microServices;
    status.vatLimit = sales ? limits.vatSales : limits.vatServices;
    status.vatMajorLimit = sales ? limits.vatSalesMajor : limits.vatServicesMajor;

    const QDate startDay = calendar.day(profile.activityStart);
    if (startDay.year() != year) return status;
    const QDate nextYear(year + 1, 1, 1);
    const qint64 daysInYear = QDate(year, 1, 1).daysTo(nextYear);
    // The start day counts as active: 1 July 2025 gives 184 of 365 days, so a limit of 36500
    // becomes 18400. A start on 1 January leaves the limits whole.
    const qint64 daysActive = startDay.daysTo(nextYear);
    if (daysActive < daysInYear) {
        for (qint64* limit : {&status.microLimit, &status.vatLimit, &status.vatMajorLimit})
            *limit = qint64(__int128(*limit) * daysActive / daysInYear);
        status.prorated = true;
    }
    return status;
}

} // namespace tavolin
