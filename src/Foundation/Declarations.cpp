/*
 * Divides the time since an activity began into declaration slots, adds up the receipts of a slot
 * into turnover, contributions and relief, and lists the CFE reminders. The slots come from the
 * regime profile, and compute takes one of them with the receipts and the same profile; for a
 * first slot it calls itself on each calendar part. Amounts are whole cents and rates are
 * ten-thousandths, so every product is divided by 10000 and rounded. Each slot starts at the
 * instant the one before it ends, so no receipt counts in two slots.
 */
#include "Foundation/Declarations.h"

#include "Foundation/Localization.h"
#include "Foundation/Rules.h"
#include "Foundation/Try.h"

#include <algorithm>
#include <limits>

namespace tavolin {

namespace {

QDate firstOfMonth(const QDate& day)
{
    return QDate(day.year(), day.month(), 1);
}

// The result is the start of a day, so any time of day is dropped. The slot ends passed here fall
// on the first of a month, which keeps addMonths from shortening a day such as the 31st.
Instant addMonths(const Instant& instant, int months, const Calendar& calendar)
{
    return calendar.startOfDay(calendar.day(instant).addMonths(months));
}

// a × b ÷ 10000, halves away from zero; the product is taken in 128 bits, the quotient must fit.
MoneyResult perTenThousand(qint64 a, qint64 b)
{
    const __int128 product = __int128(a) * b;
    // Integer division cuts towards zero, so half the divisor is added first, and a negative
    // product is rounded through its opposite. 333 × 5000 is 1665000, plus 5000 and divided gives
    // 167; -333 gives -167.
    const __int128 quotient = product >= 0 ? (product + 5000) / 10000 : -((-product + 5000) / 10000);
    if (quotient > std::numeric_limits<qint64>::max() || quotient < std::numeric_limits<qint64>::min())
        return std::unexpected(MoneyError::overflow);
    return qint64(quotient);
}

// total += part, checked.
std::expected<void, MoneyError> accumulate(qint64& total, MoneyResult part)
{
    if (!part) return std::unexpected(part.error());
    TRY_ASSIGN(total, checkedAdd(total, *part));
    return {};
}

int monthsPerPeriod(DeclarationPeriod period)
{
    return period == DeclarationPeriod::quarterly ? 3 : 1;
}

// A far-off `through` cannot make the walk run away: a century of monthly slots is more than enough.
constexpr int maximumSlots = 1200;

} // namespace

QList<DeclarationSlot> RegimeProfile::declarationSlots(const Instant& through, const Calendar& calendar) const
{
    const QDate startDay = calendar.day(activityStart);
    QDate periodStart = firstOfMonth(startDay);
    int firstLength = 4;
    if (period == DeclarationPeriod::quarterly) {
        // The integer division finds the first month of the quarter. A start on 10 February gives
        // (2 - 1) / 3 * 3 + 1 = 1, so the period begins on 1 January and six months end the slot
        // on 1 July. Monthly, the same start counts four months from 1 February and ends on 1
        // June.
        periodStart = QDate(startDay.year(), (startDay.month() - 1) / 3 * 3 + 1, 1);
        firstLength = 6;
    }
    // The slot begins on the day the activity starts, not at the start of its period; the due date
    // is filled in by the loop.
    DeclarationSlot slot{
        calendar.startOfDay(startDay), calendar.startOfDay(periodStart.addMonths(firstLength)), {}, true};
    QList<DeclarationSlot> slots;
    // A slot that has begun by `through` is listed even if it ends later, so the last one may
    // still be running.
    while (slot.start <= through && slots.size() < maximumSlots) {
        // The last day of the month that begins at the slot's end: an end on 1 July gives 1 August
        // less one day, 31 July.
        slot.dueDate = calendar.startOfDay(calendar.day(slot.end).addMonths(1).addDays(-1));
        slots.append(slot);
        slot = DeclarationSlot{slot.end, addMonths(slot.end, monthsPerPeriod(period), calendar), {}, false};
    }
    return slots;
}

QList<DeclarationSlot> DeclarationSlot::periodParts(DeclarationPeriod period, const Calendar& calendar) const
{
    const int length = monthsPerPeriod(period);
    const QDate startDay = calendar.day(start);
    // Steps back to the start of the calendar period: quarterly, 10 February goes back (2 - 1) % 3
    // = 1 month to 1 January. Monthly, the remainder is always 0.
    QDate boundary = firstOfMonth(startDay).addMonths(-((startDay.month() - 1) % length));
    QList<DeclarationSlot> parts;
    Instant current = start;
    while (current < end && parts.size() < maximumSlots) {
        boundary = boundary.addMonths(length);
        // Clipping to the slot's end also stops the loop. From 10 February to 1 July, the
        // quarterly parts are 10 February to 1 April, then 1 April to 1 July.
        const Instant partEnd = std::min(calendar.startOfDay(boundary), end);
        // The parts share the due date of the whole slot. They are not marked first, which keeps
        // compute from splitting them again.
        parts.append(DeclarationSlot{current, partEnd, dueDate, false});
        current = partEnd;
    }
    return parts;
}

QString DeclarationSlot::label(const Instant& start, DeclarationPeriod period, const Calendar& calendar)
{
    const QDate day = calendar.day(start);
    if (period == DeclarationPeriod::quarterly) {
        const QString year = QString::number(day.year());
        switch ((day.month() - 1) / 3) {
        case 0:
            return L("1er trimestre %1").arg(year);
        case 1:
            return L("2e trimestre %1").arg(year);
        case 2:
            return L("3e trimestre %1").arg(year);
        default:
            return L("4e trimestre %1").arg(year);
        }
    }
    return monthTitle(QDateTime(day, QTime(12, 0)));
}

RegimeProfile regimeProfile(const QString& activityCategoryRaw, const QString& declarationPeriodRaw,
    const Instant& activityStart, const std::optional<Instant>& acreEnd, qint64 acreReductionBP,
    const std::optional<qint64>& customContributionRateBP)
{
    return RegimeProfile{fromRawOr(activityCategoryRaw, ActivityCategory::bncSSI),
        CompanyFields::declarationPeriod(declarationPeriodRaw), activityStart, acreEnd, acreReductionBP,
        customContributionRateBP};
}

std::expected<DeclarationResult, MoneyError> DeclarationResult::compute(const DeclarationSlot& slot,
    const QList<ReceiptEntry>& receipts, const RegimeProfile& profile, const Calendar& calendar)
{
    DeclarationResult result;
    result.slot = slot;
    const Rules::ContributionRateSchedule schedule(calendar);
    for (const ReceiptEntry& receipt : receipts) {
        // A receipt dated exactly at the end belongs to the next slot.
        if (receipt.date < slot.start || !(receipt.date < slot.end)) continue;
        qint64 net = 0;
        TRY_ASSIGN(net, receipt.netCents());
        TRY_CHECK(accumulate(result.turnoverCents, net));
        const Rules::ContributionRates& rates = schedule.at(receipt.date);
        // A custom rate replaces the social rate alone; the training levy below keeps the
        // scheduled one.
        const qint64 socialBP = profile.customSocialBP.value_or(rates.socialBP(profile.category));
        if (profile.acreEnd && receipt.date < *profile.acreEnd) {
            qint64 reductionBP = 0;
            // The reduction is rounded and the rest found by subtraction, so the two always add up
            // to the full rate. A rate of 2001 reduced by 5000 gives 1001 and 1000: on 10000 cents
            // net, 1001 are saved and 1000 are due.
            TRY_ASSIGN(reductionBP, perTenThousand(socialBP, profile.acreReductionBP));
            qint64 remainingBP = 0;
            TRY_ASSIGN(remainingBP, checkedSubtract(socialBP, reductionBP));
            TRY_CHECK(accumulate(result.acreSavingCents, perTenThousand(net, reductionBP)));
            TRY_CHECK(accumulate(result.socialCents, perTenThousand(net, remainingBP)));
        } else {
            TRY_CHECK(accumulate(result.socialCents, perTenThousand(net, socialBP)));
        }
        TRY_CHECK(accumulate(result.trainingCents, perTenThousand(net, rates.trainingBP(profile.category))));
    }
    // The sum itself is not kept: this makes an overflow fail here, so that contributionsCents()
    // on a returned result has a value.
    TRY_CHECK(result.contributionsCents());
    if (slot.isFirst) {
        const QList<DeclarationSlot> parts = slot.periodParts(profile.period, calendar);
        // A single part would only repeat the slot's own figures. With each receipt rounded on its
        // own, the parts add up to the whole.
        if (parts.size() >= 2) {
            for (const DeclarationSlot& part : parts) {
                DeclarationResult partResult;
                TRY_ASSIGN(partResult, compute(part, receipts, profile, calendar));
                result.parts.append(partResult);
            }
        }
    }
    return result;
}

namespace CFE {

QList<Reminder> reminders(const Instant& activityStart, const Instant& through, const Calendar& calendar)
{
    const int creationYear = calendar.day(activityStart).year();
    const int lastYear = calendar.day(through).year();
    QList<Reminder> all;
    all.append(
        {calendar.startOfDay(QDate(creationYear, 12, 31)), L("Déclaration initiale de CFE (1447-C-SD)"),
            L("À envoyer par courrier au service des impôts des entreprises (SIE) avant le 31 décembre de "
              "l'année de création : c'est la condition de l'exonération de cette année-là. Base réduite de "
              "moitié l'année suivante.")});
    for (int year = creationYear + 1; year <= lastYear; ++year) {
        all.append(
            {calendar.startOfDay(QDate(year, 12, 15)), L("Paiement de la CFE %1").arg(QString::number(year)),
                L("Avis dans l'espace professionnel impots.gouv.fr vers la mi-novembre, à payer au plus tard "
                  "le 15 décembre. Exonération si le chiffre d'affaires de référence (ramené sur 12 mois "
                  "après la création) ne dépasse pas 5 000 €.")});
    }
    // The years above are compared whole, so the dates still need this test: with `through` on 1
    // December 2026, the payment of 15 December 2026 is built and then dropped.
    QList<Reminder> kept;
    for (const Reminder& reminder : all) {
        if (reminder.date <= through) kept.append(reminder);
    }
    return kept;
}

} // namespace CFE

} // namespace tavolin
