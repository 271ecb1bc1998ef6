/*
 * Supplies the interval choices, dates and display texts for recurring invoices, and keeps a
 * deposit percentage within its limits. Date changes go through the calendar, so a month or day is
 * moved in the calendar's time zone and not by a fixed number of seconds. The list row builds on
 * intervalText, and the percentage steps in the header go through setPercent, which holds the one
 * range check.
 */
#include "Documents/Detail/RecurringEntry.h"

#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/PaymentMethod.h"
#include "Model/Client.h"
#include "Model/RecurringInvoice.h"

#include <algorithm>

namespace tavolin {

namespace RecurringEntry {

QList<Interval> intervals()
{
    QList<Interval> choices;
    for (PaymentFrequency frequency : {PaymentFrequency::monthly, PaymentFrequency::quarterly,
             PaymentFrequency::halfYearly, PaymentFrequency::yearly})
        choices.append({rawValue(frequency), label(frequency)});
    return choices;
}

QString intervalText(qint64 months)
{
    // The range is tested before the cast to int, so a very large count cannot be cut down to a
    // valid one. The one-off frequency is left out because it names no interval.
    if (months > 0 && months <= 12) {
        const std::optional<PaymentFrequency> frequency = paymentFrequency(int(months));
        if (frequency && *frequency != PaymentFrequency::once) return label(*frequency);
    }
    return L("tous les %1 mois").arg(months);
}

std::optional<Instant> nextDate(const Instant& issueDate, int months, const Calendar& calendar)
{
    // QDateTime keeps the local time of day and falls back to the month's last day where needed.
    const QDateTime moved = calendar.dateTime(issueDate).addMonths(months);
    if (!moved.isValid()) return std::nullopt;
    return Instant::fromDateTime(moved);
}

Instant onDay(const Instant& instant, const QDate& day, const Calendar& calendar)
{
    // An invalid day, such as that of an empty picker, leaves the instant as it was.
    if (!day.isValid()) return instant;
    return Instant::fromDateTime(QDateTime(day, calendar.dateTime(instant).time(), calendar.timeZone));
}

QString rowTitle(const RecurringInvoice& recurring)
{
    return recurring.title().isEmpty() ? L("Sans objet") : recurring.title();
}

QString rowDetail(const RecurringInvoice& recurring, const Calendar& calendar)
{
    const Client* client = recurring.client();
    const QString clientText = client ? client->name() : L("Sans client");
    return L("%1 · %2 · prochaine le %3")
        .arg(clientText, intervalText(recurring.intervalMonths()),
            numericDayText(calendar.day(recurring.nextDate())));
}

QString countText(qsizetype count)
{
    return L("%1 modèle(s)").arg(count);
}

} // namespace RecurringEntry

void DepositShare::setPercent(int percent)
{
    // Out-of-range values are brought to the nearest limit, so stepping up from 99 stays at 99 and
    // stepping down from 1 stays at 1.
    m_percent = std::clamp(percent, minimum, maximum);
}

QString DepositShare::percentLabel(int percent)
{
    // Passed on in hundredths of a percent, the unit shareBP uses: 30 becomes 3000.
    return percentText(qint64(percent) * 100, AppLanguage::current().locale());
}

QString DepositShare::stepperText() const
{
    return L("Autre montant : %1").arg(percentLabel(m_percent));
}

} // namespace tavolin
