/*
 * Finds the next reminders of a company between the start of today and one year ahead. The rows
 * function works out the horizon once and hands it to each search; a search gives at most one row,
 * and one that finds nothing is skipped. The list follows the order of the searches, not that of
 * the dates. Two text helpers word a date, one as a day count and one in figures, and the second
 * also writes the periods in the details.
 */
#include "Accounting/Declarations/NextDeadlines.h"

#include "Accounting/Declarations/Form2035.h"
#include "Accounting/Declarations/RealAccounts.h"
#include "Foundation/Declarations.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::NextDeadlines {

namespace {

QString euroText(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

std::optional<DeadlineEntry> declarationRow(const Company& company, const QList<ReceiptEntry>& entries,
    const Instant& today, const Instant& through, const Calendar& calendar)
{
    if (legalForm(company) != LegalForm::ei) return std::nullopt;
    const RegimeProfile profile = regimeProfile(company);
    for (const DeclarationSlot& slot : profile.declarationSlots(through, calendar)) {
        // The first slot not yet past is the one returned, so the slots must come in ascending
        // order of due date.
        if (slot.dueDate < today) continue;
        // The end is the first instant after the period, so one second less falls on its last day:
        // an end at 1 April, midnight, reads as 31 March.
        const Instant lastDay = slot.end.addingSeconds(-1);
        QStringList pieces{
            L("Période du %1 au %2").arg(numericDate(slot.start, calendar), numericDate(lastDay, calendar))};
        const auto result = DeclarationResult::compute(slot, entries, profile, calendar);
        if (!result) {
            // The deadline still matters when the amounts cannot be given exactly.
            pieces << message(result.error());
        } else {
            pieces << L("CA %1").arg(euroText(result->turnoverCents));
            // The sum is checked on its own: if it overflows, its message takes the place of the
            // amount and the row keeps its date and turnover.
            const auto contributions = checkedAdd(result->socialCents, result->trainingCents);
            pieces << (contributions ? L("cotisations ≈ %1").arg(euroText(*contributions))
                                     : message(contributions.error()));
            if (!result->parts.isEmpty()) {
                pieces << (profile.period == DeclarationPeriod::quarterly
                        ? L("un montant par trimestre à saisir (Déclarations)")
                        : L("un montant par mois à saisir (Déclarations)"));
            }
        }
        return DeadlineEntry{slot.dueDate, L("Déclaration URSSAF"), pieces.join(QStringLiteral(" · ")),
            DeadlineEntry::Tint::red};
    }
    return std::nullopt;
}

// The CA3 of the first month or quarter whose return falls due from today on. The tax office sets
// each business's day between the 15th and the 24th of the next month: the row shows the earliest.
std::optional<DeadlineEntry> vatReturnRow(
    const Company& company, const Instant& today, const Instant& through, const Calendar& calendar)
{
    if (company.vatFranchise()) return std::nullopt;
    const VATReturnPeriod period = vatReturnPeriod(company);
    const QDate first = calendar.day(today);
    // Starts one year back because the last period of a year falls due in the next one: on 10
    // January 2025 the next return is that of December 2024, due on 15 January.
    for (int year = first.year() - 1; year <= calendar.day(through).year(); ++year) {
        for (int month : VATReturn::periodStartMonths(period)) {
            const DateInterval interval = VATReturn::interval(year, month, period, calendar);
            // Skips the periods already over when the activity started. With a start on 20 March
            // and monthly returns, February ends on 1 March and is skipped, while March ends on 1
            // April and is kept.
            if (interval.end <= company.activityStart()) continue;
            // The interval ends on the first day of the next month, so 14 days more give the 15th:
            // a first quarter ending on 1 April is due on 15 April.
            const Instant due = calendar.startOfDay(calendar.day(interval.end).addDays(14));
            if (due < today) continue;
            // Due dates only grow from here on, so no later period could fit within the horizon.
            if (due > through) return std::nullopt;
            const Instant lastDay = interval.end.addingSeconds(-1);
            const QStringList pieces{
                L("Période du %1 au %2")
                    .arg(numericDate(interval.start, calendar), numericDate(lastDay, calendar)),
                L("à déposer et payer entre le 15 et le 24 selon l'entreprise (montants dans Déclarations)")};
            return DeadlineEntry{due, L("Déclaration de TVA (CA3)"), pieces.join(QStringLiteral(" · ")),
                DeadlineEntry::Tint::red};
        }
    }
    return std::nullopt;
}

} // namespace

Instant horizon(const Instant& now, const Calendar& calendar)
{
    // A day missing from the target year falls back to the last of its month: 29 February 2024
    // gives 28 February 2025.
    return Instant::fromDateTime(calendar.dateTime(now).addYears(1));
}

QList<DeadlineEntry> rows(
    const Company& company, const QList<ReceiptEntry>& entries, const Instant& now, const Calendar& calendar)
{
    // Compared from the start of the day, a deadline set at midnight today is still ahead;
    // compared with an afternoon now, it would count as past.
    const Instant today = calendar.startOfDay(now);
    const Instant through = horizon(now, calendar);
    QList<DeadlineEntry> made;
    if (auto declaration = declarationRow(company, entries, today, through, calendar)) made << *declaration;
    if (auto vat = vatReturnRow(company, today, through, calendar)) made << *vat;
    for (const CFE::Reminder& reminder : CFE::reminders(company.activityStart(), through, calendar)) {
        // Stops at the first reminder from today on, which is the nearest as long as they come in
        // date order.
        if (reminder.date < today) continue;
        made << DeadlineEntry{reminder.date, reminder.title, reminder.details, DeadlineEntry::Tint::orange};
        break;
    }
    if (accountingBasis(company) == AccountingBasis::cash) {
        const QList<Form2035::Deadline> filings = Form2035::deadlines(now, through, calendar);
        if (!filings.isEmpty()) {
            made << DeadlineEntry{filings.first().date, Form2035::title(filings.first().incomeYear),
                L("Aide à la déclaration et livre-journal dans Déclarations."), DeadlineEntry::Tint::red};
        }
    }
    return made;
}

QString relativeText(const Instant& date, const Instant& now, const Calendar& calendar)
{
    const QDate today = calendar.day(now);
    const QDate day = calendar.day(date);
    // Without two valid days there is no distance to count, so the wording falls back to today's.
    if (!today.isValid() || !day.isValid()) return L("Aujourd'hui");
    // Counts calendar days, not elapsed hours: from 23:00 to 01:00 the next morning is one day.
    const qint64 days = today.daysTo(day);
    if (days == 0) return L("Aujourd'hui");
    if (days < 0) return L("Passée le %1").arg(numericDate(date, calendar));
    return L("Dans %1 jour(s)").arg(QString::number(days));
}

QString numericDate(const Instant& date, const Calendar& calendar)
{
    return formattedInAppLocale(calendar.dateTime(date), QStringLiteral("ddMMyyyy"));
}

} // namespace tavolin::NextDeadlines
