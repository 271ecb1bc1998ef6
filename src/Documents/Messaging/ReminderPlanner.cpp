/*
 * Turns lists of deadlines, unpaid invoices and tasks into worded reminders, keeping no state of
 * its own. plan words each reminder and sets it at 09:00, then drops the past ones, sorts and
 * cuts, in that order. The prefix it gives each id is what withoutDetails reads to know which
 * texts name a client or a task, so the two must change together.
 */
#include "Documents/Messaging/ReminderPlanner.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"

#include <algorithm>
#include <cmath>

namespace tavolin::ReminderPlanner {

namespace {

// The id carries the instant as whole seconds since 1970, so the same deadline gets the same id at
// each planning. An instant 0.9 seconds after the reference gives 978307200.
QString epochText(const Instant& date)
{
    constexpr double referenceSince1970 = 978307200.0;
    return QString::number(qint64(std::trunc(date.secondsSinceReference + referenceSince1970)));
}

QString idText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QDate shifted(const Instant& date, int days, const Calendar& calendar)
{
    // Counts calendar days, not spans of 86400 seconds, so a clock change in between cannot move
    // the result to another day.
    return calendar.day(date).addDays(days);
}

} // namespace

Instant nineOClock(const Instant& date, const Calendar& calendar)
{
    const QDate day = calendar.day(date);
    // A time skipped by a clock change moves on to the first time that exists.
    for (int minutes = 9 * 60; minutes < 24 * 60; minutes += 15) {
        const QDateTime time(day, QTime(minutes / 60, minutes % 60), calendar.timeZone);
        // QDateTime may move a skipped time instead of reporting it invalid, hence the comparison
        // with the time asked for. If 09:00 to 10:00 is skipped, 09:00 to 09:45 are refused and
        // 10:00 is taken.
        if (time.isValid() && time.time() == QTime(minutes / 60, minutes % 60))
            return Instant::fromDateTime(time);
    }
    return date;
}

void sortedByDate(QList<Reminder>& reminders)
{
    std::stable_sort(reminders.begin(), reminders.end(),
        [](const Reminder& a, const Reminder& b) { return a.date < b.date; });
}

QList<Reminder> plan(const Inputs& inputs, const Calendar& calendar)
{
    const QLocale& locale = AppLanguage::current().locale();
    const auto at = [&](const QDate& day) { return nineOClock(calendar.startOfDay(day), calendar); };
    const auto dayText = [&](const Instant& date) { return numericDayText(calendar.day(date)); };

    QList<Reminder> reminders;
    for (const Instant& deadline : inputs.declarations) {
        reminders.append({QStringLiteral("urssaf-7-") + epochText(deadline),
            at(shifted(deadline, -7, calendar)), L("Déclaration URSSAF dans 7 jours"),
            L("À faire avant le %1 sur %2.").arg(dayText(deadline), inputs.declarationSite)});
        reminders.append({QStringLiteral("urssaf-0-") + epochText(deadline), at(calendar.day(deadline)),
            L("Déclaration URSSAF aujourd'hui"), L("Dernier jour pour déclarer votre chiffre d'affaires.")});
    }
    for (const Deadline& deadline : inputs.cfe)
        reminders.append(
            {QStringLiteral("cfe-") + epochText(deadline.date), at(shifted(deadline.date, -15, calendar)),
                deadline.title, L("Échéance le %1.").arg(dayText(deadline.date))});
    for (const UnpaidInvoice& invoice : inputs.invoices) {
        const QString amount = NumberFormats::currencyText(invoice.remainingCents,
            invoice.currencyCode.isEmpty() ? QStringLiteral("EUR") : invoice.currencyCode, locale);
        // Both values go into one arg call, which fills the places in a single pass: a client's
        // name containing "%2" stays as it is.
        reminders.append({QStringLiteral("facture-") + idText(invoice.id),
            at(shifted(invoice.dueDate, 1, calendar)), L("Facture %1 échue").arg(invoice.number),
            L("%1 : %2 restent à encaisser. Pensez à relancer.").arg(invoice.client, amount)});
    }
    for (const DatedTask& task : inputs.tasks)
        reminders.append({QStringLiteral("tache-") + idText(task.id), at(calendar.day(task.dueDate)),
            L("Tâche du jour"), task.title});

    // Runs before the cut, so that past reminders take no places within the limit. One dated
    // exactly now is dropped too.
    reminders.removeIf([&](const Reminder& reminder) { return !(reminder.date > inputs.now); });
    sortedByDate(reminders);
    // A negative limit counts as zero and gives an empty list.
    if (reminders.size() > std::max(inputs.limit, 0)) reminders.resize(std::max(inputs.limit, 0));
    return reminders;
}

Reminder withoutDetails(const Reminder& reminder)
{
    // The id and date stay, so the reminder can still be matched and opened. A task's title is
    // already the general one from plan, so only its body is replaced.
    Reminder shown = reminder;
    if (reminder.id.startsWith(u"facture-")) {
        shown.title = L("Une facture est échue");
        shown.body = L("Ouvrez Tavolin pour la voir.");
    } else if (reminder.id.startsWith(u"tache-")) {
        shown.body = L("Ouvrez Tavolin pour la voir.");
    }
    // Declarations and the CFE name a date and a site only.
    return shown;
}

} // namespace tavolin::ReminderPlanner
