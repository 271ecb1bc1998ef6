/*
 * Turns the figures of a 2035 summary into the texts and extra rows of a card, and keeps no state
 * of its own. The opening value gathers the default year, that year's summary and the years on
 * offer, all from the same data and calendar. The closing rows and the warnings are then derived
 * from a summary, while the title and the notes need at most a year or a flag. Sentences go
 * through L, and the amounts inside the warnings through one euro helper.
 */
#include "Accounting/Declarations/Form2035CardModel.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Foundation/Rules.h"

#include <QSet>
#include <algorithm>

namespace tavolin::Form2035CardModel {

namespace {

QString euros(qint64 cents)
{
    return moneyText(cents, QStringLiteral("EUR"), AppLanguage::current());
}

} // namespace

int defaultYear(const Instant& now, const Calendar& calendar)
{
    // The switch happens on 1 June: 31 May 2025 still gives 2024, 1 June 2025 gives 2025.
    const QDate today = calendar.day(now);
    return today.month() > 5 ? today.year() : today.year() - 1;
}

QList<int> offeredYears(const RealAccountsData& data, const Calendar& calendar)
{
    // The set drops repeated years but has no order of its own, hence the sort below. Receipts in
    // 2025 and 2024 with an expense in 2024 give 2024, 2025; with neither receipts nor expenses
    // the list is empty.
    QSet<int> years;
    for (const RealReceipt& receipt : data.receipts)
        years.insert(calendar.day(receipt.date).year());
    for (const RealExpense& expense : data.expenses)
        years.insert(calendar.day(expense.date).year());
    QList<int> sorted(years.begin(), years.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

Opening opening(const RealAccountsData& data, const Instant& now, const Calendar& calendar)
{
    // The default year comes from today's date alone, so it may be absent from the offered years:
    // in March 2025, with pieces dated 2025 only, the card opens on 2024 and offers 2025. An error
    // in the figures travels inside the summary field and leaves the two other fields usable.
    const int year = defaultYear(now, calendar);
    return {year, Form2035::summary(data, year, calendar), offeredYears(data, calendar)};
}

QString title(int year)
{
    return L("Aide à la déclaration 2035 — revenus %1").arg(QString::number(year));
}

QString fillingNote(bool vatFranchise)
{
    if (vatFranchise)
        return L("Franchise en base de TVA : cochez « Non assujetti à la TVA » (case AT). Résultat d'après "
                 "les règles « recettes-dépenses » (case AK). Montants en euros, sans les centimes, comme "
                 "sur le formulaire.");
    return L("Comptabilité tenue hors taxe (case CV), résultat d'après les règles « recettes-dépenses » "
             "(case AK). Montants en euros, sans les centimes, comme sur le formulaire.");
}

QString deadlineDetails()
{
    return L("Liasse 2035, 2035-A et 2035-B à déposer en ligne (obligatoire ; 15 jours de plus accordés aux "
             "télédéclarations), puis le bénéfice à reporter sur votre déclaration de revenus (2042-C-PRO).");
}

QList<Form2035::Entry> closingRows(const Form2035::Summary& summary)
{
    // A row stays even when its amount is zero, so the table closes the same way for every
    // summary.
    return {
        {std::nullopt, QStringLiteral("CX"), L("TVA afférente aux recettes brutes"),
            summary.vatOnReceiptsCents, true},
        {std::nullopt, QStringLiteral("CY"), L("TVA afférente aux achats (hors immobilisations)"),
            summary.vatOnPurchasesCents, true},
        {std::nullopt, QStringLiteral("DA"),
            L("Montant des immobilisations (bases amortissables hors TVA déductible)"),
            summary.fixedAssetsCents, true},
    };
}

QStringList warnings(const Form2035::Summary& summary, const Calendar& calendar)
{
    // The order of the tests is the order of the warnings on screen, and an empty list means none
    // applies.
    QStringList found;
    if (summary.toClassifyCount >= 1)
        found << L("%1 dépense(s) dans « Impôts et cotisations » : classez-les en cotisations sociales, CSG "
                   "déductible, CFE ou autres impôts (comptées en « Autres impôts » en attendant).")
                     .arg(summary.toClassifyCount);
    if (summary.hasVehicle)
        found << L("Frais de véhicule : plafond d'amortissement des véhicules de tourisme et barème "
                   "kilométrique ne sont pas calculés par Tavolin, à vérifier.");
    if (summary.hasMeals) {
        // The limits are asked for as of 1 June of the income year, not today, so a 2024 summary
        // read in 2025 quotes those of 2024. QDate has no year 0, so a summary left at that year
        // needs the fallback instant.
        const QDate june(summary.year, 6, 1);
        const Instant at = june.isValid() ? calendar.startOfDay(june) : Instant::distantPast();
        const Rules::MealLimits limits = Rules::mealLimits(at, calendar);
        found << L("Repas : seule la part entre %1 (repas à domicile) et %2 par repas est déductible en %3 ; "
                   "saisissez le montant déductible (BOI-BNC-BASE-40-60-60).")
                     .arg(euros(limits.homeMealCents), euros(limits.ceilingCents),
                         QString::number(summary.year));
    }
    if (summary.longTermGainsCents > 0)
        found << L("Plus-value à long terme de %1 : elle ne s'ajoute pas à la 2035-B, elle se déclare en "
                   "page 1 de la 2035 (taux de 12,8 %) puis sur la 2042-C-PRO.")
                     .arg(euros(summary.longTermGainsCents));
    // Tested apart from the long-term case above: a long-term gain brings both warnings, a
    // short-term one brings only this one.
    if (summary.longTermGainsCents > 0 || summary.shortTermGainsCents > 0)
        found << L("Plus-values : exonération possible après cinq ans d'activité si la moyenne de vos "
                   "recettes ne dépasse pas 90 000 € (partielle jusqu'à 126 000 €, art. 151 septies du CGI), "
                   "non calculée par Tavolin.");
    return found;
}

QString closingNote()
{
    return L("Débours (AB) et honoraires rétrocédés (AC) ne sont pas suivis par Tavolin : ajoutez-les s'il y "
             "en a. Information générale, à vérifier avant de déclarer.");
}

} // namespace tavolin::Form2035CardModel
