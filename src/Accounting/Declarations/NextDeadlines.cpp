#include "Accounting/Declarations/NextDeadlines.h"

#include "Accounting/Declarations/Form2035.h"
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

std::optional<DeadlineEntry> declarationRow(
    const Company& company, const QList<ReceiptEntry>& entries, const Instant& today, const Instant& through,
    const Calendar& calendar)
{
    if (legalForm(company) != LegalForm::ei) return std::nullopt;
    const RegimeProfile profile = regimeProfile(company);
    for (const DeclarationSlot& slot : profile.declarationSlots(through, calendar)) {
        if (slot.dueDate < today) continue;
        const Instant lastDay = slot.end.addingSeconds(-1);
        QStringList pieces {L("Période du %1 au %2")
                .arg(numericDate(slot.start, calendar), numericDate(lastDay, calendar))};
        const auto result = DeclarationResult::compute(slot, entries, profile, calendar);
        if (!result) {
            // The deadline still matters when the amounts cannot be given exactly.
            pieces << message(result.error());
        } else {
            pieces << L("CA %1").arg(euroText(result->turnoverCents));
            const auto contributions = checkedAdd(result->socialCents, result->trainingCents);
            pieces << (contributions ? L("cotisations ≈ %1").arg(euroText(*contributions))
                                     : message(contributions.error()));
            if (!result->parts.isEmpty()) {
                pieces << (profile.period == DeclarationPeriod::quarterly
                        ? L("un montant par trimestre à saisir (Déclarations)")
                        : L("un montant par mois à saisir (Déclarations)"));
            }
        }
        return DeadlineEntry {slot.dueDate, L("Déclaration URSSAF"), pieces.join(QStringLiteral(" · ")),
            DeadlineEntry::Tint::red};
    }
    return std::nullopt;
}

} // namespace

Instant horizon(const Instant& now, const Calendar& calendar)
{
    return Instant::fromDateTime(calendar.dateTime(now).addYears(1));
}

QList<DeadlineEntry> rows(const Company& company, const QList<ReceiptEntry>& entries, const Instant& now,
    const Calendar& calendar)
{
    const Instant today = calendar.startOfDay(now);
    const Instant through = horizon(now, calendar);
    QList<DeadlineEntry> made;
    if (auto declaration = declarationRow(company, entries, today, through, calendar)) made << *declaration;
    for (const CFE::Reminder& reminder : CFE::reminders(company.activityStart(), through, calendar)) {
        if (reminder.date < today) continue;
        made << DeadlineEntry {reminder.date, reminder.title, reminder.details, DeadlineEntry::Tint::orange};
        break;
    }
    if (accountingBasis(company) == AccountingBasis::cash) {
        const QList<Form2035::Deadline> filings = Form2035::deadlines(now, through, calendar);
        if (!filings.isEmpty()) {
            made << DeadlineEntry {filings.first().date, Form2035::title(filings.first().incomeYear),
                L("Aide à la déclaration et livre-journal dans Déclarations."), DeadlineEntry::Tint::red};
        }
    }
    return made;
}

QString relativeText(const Instant& date, const Instant& now, const Calendar& calendar)
{
    const QDate today = calendar.day(now);
    const QDate day = calendar.day(date);
    if (!today.isValid() || !day.isValid()) return L("Aujourd'hui");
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
