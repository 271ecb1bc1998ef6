/*
 * Computes the straight-line schedule of an asset and the result of disposing of it. `annuities`
 * converts instants to calendar days, counts them on the 30/360 basis through `day360`, and
 * spreads the cost in whole cents over the years. `disposal` runs the same schedule, which ends at
 * the disposal day, to learn how much was taken, then splits the gain or loss. Amounts are in
 * cents and shares in basis points, 10000 being the whole.
 */
#include "Accounting/Assets/Depreciation.h"

#include "Foundation/Money.h"
#include "Foundation/Try.h"
#include "Model/FixedAsset.h"

namespace tavolin {

FixedAssetKind kind(const FixedAsset& asset)
{
    return FixedAssetFields::kind(asset.kindRaw());
}

void setKind(FixedAsset& asset, FixedAssetKind kind)
{
    asset.setKindRaw(rawValue(kind));
}

namespace Depreciation {

int day360(const QDate& day)
{
    // The last day of a month counts as the 30th: 28 February 2025 gives 60, but 28 February 2024
    // gives 58, as that month has 29 days.
    const int count = day.day() == day.daysInMonth() ? 30 : std::min(day.day(), 30);
    return (day.month() - 1) * 30 + count;
}

// For 1 000,00 € over 36 months from 1 July 2024, the total is 1080 days. 2024 counts 180 of them
// and takes 166,67 €; 2025 and 2026 take 333,33 € each; 2027 has 180 days left and takes the
// remaining 166,67 €.
QList<Annuity> annuities(const Asset& asset, const Calendar& calendar)
{
    QList<Annuity> lines;
    const qint64 cost = asset.costCents;
    const qint64 months = asset.durationMonths;
    if (cost <= 0 || months <= 0 || months > 12 * 1000) return lines;
    const QDate inService = calendar.day(asset.inService);
    const std::optional<QDate> disposal
        = asset.disposalDate ? std::optional(calendar.day(*asset.disposalDate)) : std::nullopt;
    const int firstYear = inService.year();
    const qint64 totalDays = 30 * months;
    // A backstop for the loop, beyond the year in which the duration runs out.
    const qint64 lastYear = firstYear + months / 12 + 2;
    const qint64 share = std::clamp<qint64>(asset.professionalShareBP, 0, 10000);
    qint64 accumulated = 0;
    qint64 daysUsed = 0;
    for (int year = firstYear;; ++year) {
        if (disposal && year > disposal->year()) break;
        const QDate start = year == firstYear ? inService : QDate(year, 1, 1);
        const QDate end = disposal && year == disposal->year() ? *disposal : QDate(year, 12, 31);
        // A disposal before entry into service, in the same year, leaves no day to count and so no
        // line.
        if (start > end) break;
        // Both ends are included, so the day of entry and the day of disposal each count.
        const qint64 days = std::clamp<qint64>(day360(end) - day360(start) + 1, 0, 360);
        const qint64 counted = std::min(days, totalDays - daysUsed);
        const qint64 used = daysUsed + counted;
        const MoneyResult product = checkedMultiply(cost, counted);
        // A product beyond 64 bits discards the lines already made and gives an empty schedule.
        if (!product) return {};
        qint64 amount = roundedDivision(*product, totalDays).value_or(0);
        qint64 newAccumulated = accumulated + amount;
        if (used >= totalDays) {
            // The last line takes what is left instead of its rounded part, so the lines add up to
            // exactly the cost.
            amount = cost - accumulated;
            newAccumulated = cost;
        } else if (newAccumulated > cost) {
            // Rounding up year after year can pass the cost early: 13 cents over 96 months is
            // 1.625 a year, rounded to 2, so the seventh line would reach 14 and takes 1 instead.
            amount = cost - accumulated;
            newAccumulated = cost;
        }
        const qint64 deductible = shareOfAmount(amount, share).value_or(0);
        lines.append({year, amount, deductible, newAccumulated, cost - newAccumulated});
        if (disposal && year == disposal->year()) break;
        if (year + 1 > lastYear || newAccumulated >= cost) break;
        accumulated = newAccumulated;
        daysUsed = used;
    }
    return lines;
}

std::expected<std::optional<Disposal>, MoneyError> disposal(const Asset& asset, const Calendar& calendar)
{
    if (!asset.disposalDate) return std::nullopt;
    const QDate day = calendar.day(*asset.disposalDate);
    Disposal result;
    result.year = day.year();
    qint64 taken = 0;
    // Searched from the end for the last line up to the disposal year. It may date from an earlier
    // year if the asset was already fully depreciated; with no line, nothing was taken and the net
    // value is the cost.
    const QList<Annuity> lines = annuities(asset, calendar);
    for (auto line = lines.crbegin(); line != lines.crend(); ++line)
        if (line->year <= result.year) {
            taken = line->accumulatedCents;
            break;
        }
    result.priceCents = asset.disposalPriceCents;
    // allowed(money): what was taken lies between 0 and the cost
    result.netBookValueCents = asset.costCents - taken;
    TRY_ASSIGN(result.gainCents, checkedSubtract(result.priceCents, result.netBookValueCents));
    const QDate held = calendar.day(asset.acquisition.value_or(asset.inService)).addYears(2);
    // The second anniversary itself counts as held two years.
    result.heldTwoYears = held.isValid() && day >= held;
    const qint64 share = std::clamp<qint64>(asset.professionalShareBP, 0, 10000);
    if (result.gainCents <= 0 || !result.heldTwoYears) {
        result.shortTermCents = shareOfAmount(result.gainCents, share).value_or(0);
        return result;
    }
    // With a cost of 1 000,00 €, 600,00 € taken and a price of 1 100,00 €, the gain is 700,00 €:
    // 600,00 € recovers depreciation and is short-term, and 100,00 € is long-term. The
    // professional share then applies to each part.
    const qint64 recovered = std::min(taken, result.gainCents);
    result.shortTermCents = shareOfAmount(recovered, share).value_or(0);
    // allowed(money): a positive gain less what it recovers, at least 0 and at most the gain
    result.longTermCents = shareOfAmount(result.gainCents - recovered, share).value_or(0);
    return result;
}

} // namespace Depreciation

} // namespace tavolin
