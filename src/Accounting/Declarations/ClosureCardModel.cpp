/*
 * Turns a closure ledger and the dates on offer into the sentences of a card, without changing
 * either. The functions share no state: the caller passes the ledger, the choices or the count of
 * pieces each time. Days are read through a calendar, so the same instant can show another date
 * under another calendar. The wording depends on the bookkeeping basis, on the closures already
 * made and on how many pieces would be locked.
 */
#include "Accounting/Declarations/ClosureCardModel.h"

#include "Accounting/Declarations/Form2035.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Model/Company.h"

namespace tavolin::ClosureCardModel {

namespace {
QString day(const Instant& date, const Calendar& calendar)
{
    return numericDayText(calendar.day(date));
}
} // namespace

QString dateLabel(const Instant& date, const QList<Instant>& fiscalYearEnds, const Calendar& calendar)
{
    const QDate shown = calendar.day(date);
    const QString label = L("Jusqu'au %1").arg(numericDayText(shown));
    // Compared as calendar days, so a fiscal year end held at another hour of the same day still
    // gets the mention.
    for (const Instant& end : fiscalYearEnds)
        if (calendar.day(end) == shown) return label + L(" (fin de l'exercice)");
    return label;
}

std::optional<Instant> effectiveDate(const QList<Instant>& choices, const std::optional<Instant>& selected)
{
    // Compared as an exact instant, unlike the labels: another hour of the same day is not the
    // same choice and falls back to the first one.
    if (selected && choices.contains(*selected)) return selected;
    if (choices.isEmpty()) return std::nullopt;
    return choices.first();
}

QString confirmationTitle(const Instant& date, const Calendar& calendar)
{
    return L("Clôturer les comptes jusqu'au %1 ?").arg(day(date, calendar));
}

QString confirmationMessage(int pending)
{
    // A clause without capital or full stop, because it is inserted after the colon of the
    // sentence below. Zero, one and several pieces each need their own French wording.
    const QString count = pending == 0 ? L("aucune pièce saisie n'est encore datée de cette période")
        : pending == 1 ? L("1 pièce (dépense, encaissement ou immobilisation) sera validée : elle ne pourra "
                           "plus être modifiée ni supprimée")
                       : L("%1 pièces (dépenses, encaissements, immobilisations) seront validées : elles ne "
                           "pourront plus être modifiées ni supprimées")
                             .arg(QString::number(pending));
    return L(
        "C'est irréversible : %1. Une erreur se corrigera par une écriture inverse. Une pièce saisie plus "
        "tard à une date close s'enregistrera au premier jour ouvert, sa date restant celle de la pièce.")
        .arg(count);
}

QString stateText(const ClosureLedger& ledger)
{
    if (ledger.closures().isEmpty())
        return L("Aucune période close : toutes les dépenses et tous les encaissements restent modifiables.");
    // Relies on the ledger listing its closures from oldest to newest, as does history(), which
    // walks the list backwards.
    const PeriodClosure& last = ledger.closures().last();
    return L("Comptes clos jusqu'au %1, le %2.")
        .arg(day(last.through, ledger.calendar()), day(last.closedAt, ledger.calendar()));
}

QString explanation(AccountingBasis basis)
{
    if (basis == AccountingBasis::cash)
        return L("Votre livre-journal est tenu dans Tavolin : clôturer valide d'un coup les recettes et les "
                 "dépenses datées jusqu'à la date choisie, qui ne se modifient plus et ne se suppriment plus "
                 "(une erreur se corrige par une écriture inverse). Une comptabilité tenue sur logiciel se "
                 "clôture au moins une fois par an.");
    return L("Tavolin prépare votre comptabilité : clôturer fige les dépenses et les encaissements datés "
             "jusqu'à la date choisie, tels que vous les avez transmis à votre expert-comptable. Ils ne se "
             "modifient plus et ne se suppriment plus ; une erreur se corrige par une écriture inverse.");
}

// On 10 March 2025 the year examined is 2024. A closure through 31 December 2024 or later silences
// the advice; one through 30 November 2024 does not.
std::optional<QString> declarationAdvice(
    const Company& company, const ClosureLedger& ledger, const Instant& today, const Calendar& calendar)
{
    if (ledger.basis() != AccountingBasis::cash) return std::nullopt;
    const int year = calendar.day(today).year() - 1;
    const QDate yearEnd(year, 12, 31);
    // QDate has no year 0, so a date in year 1 would give an invalid year end.
    if (!yearEnd.isValid()) return std::nullopt;
    // An activity begun on 15 December 2024 still has 2024 to close; one begun on 1 January 2025
    // does not.
    if (yearEnd < calendar.day(company.activityStart())) return std::nullopt;
    const std::optional<Instant> closed = ledger.lastClosedThrough();
    if (closed && calendar.day(*closed) >= yearEnd) return std::nullopt;
    const QString shownYear = QString::number(year);
    if (const std::optional<Instant> deadline = Form2035::returnDeadline(year, calendar))
        return L("Avant la déclaration 2035 des revenus %1 (au plus tard le %2), clôturez l'année %1 : ses "
                 "recettes et ses dépenses ne se modifieront plus.")
            .arg(shownYear, day(*deadline, calendar));
    // Used when no deadline is known for that year. Both uses of %1 are filled by the single
    // argument.
    return L("Avant la déclaration 2035 des revenus %1, clôturez l'année %1 : ses recettes et ses dépenses "
             "ne se modifieront plus.")
        .arg(shownYear);
}

QStringList history(const ClosureLedger& ledger)
{
    QStringList lines;
    const QList<PeriodClosure>& closures = ledger.closures();
    for (auto closure = closures.crbegin(); closure != closures.crend(); ++closure)
        lines.append(L("Jusqu'au %1 · clôturé le %2")
                         .arg(day(closure->through, ledger.calendar()),
                             formattedDate(ledger.calendar().dateTime(closure->closedAt),
                                 DateStyle::shortStyle, DateStyle::shortStyle)));
    return lines;
}

bool showsHistory(const ClosureLedger& ledger, bool hasEffectiveDate)
{
    const qsizetype count = ledger.closures().size();
    // A single closure is already told by stateText(), so it is listed only when no date is left
    // to offer. Two or more are always listed, and none never.
    return count >= 2 || (count == 1 && !hasEffectiveDate);
}

} // namespace tavolin::ClosureCardModel
