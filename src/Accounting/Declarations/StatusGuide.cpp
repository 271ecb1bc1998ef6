/*
 * Turns a legal form, an activity, the VAT franchise flag and a date into the texts and amounts of
 * the status guide. The longer situation() does the main work: it joins the headline from form,
 * activity and VAT regime, picks the ceilings from the rule tables at the date, and takes its
 * notes from regimeSummary(). The overload on a Company reads these inputs from the company and
 * the present instant, then calls the longer one. Nothing is kept between calls.
 */
#include "Accounting/Declarations/StatusGuide.h"

#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Rules.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

namespace tavolin::StatusGuide {

namespace {

QString euros(qint64 cents)
{
    return formattedEuros(cents, AppLanguage::current().locale());
}

bool isBNC(ActivityCategory activity)
{
    return activity == ActivityCategory::bncSSI || activity == ActivityCategory::bncCIPAV;
}

QString accrualNote()
{
    return L("Comptabilité d'engagement, exercice à la date de clôture choisie : Tavolin suit les dépenses à "
             "payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces).");
}

} // namespace

QString activityLabel(ActivityCategory activity)
{
    switch (activity) {
    case ActivityCategory::bncSSI:
        return L("activité libérale (BNC)");
    case ActivityCategory::bncCIPAV:
        return L("activité libérale réglementée (BNC)");
    case ActivityCategory::bicCommercialServices:
        return L("prestations de services commerciales (BIC)");
    case ActivityCategory::bicServices:
        return L("prestations de services artisanales (BIC)");
    case ActivityCategory::bicSales:
        return L("vente de marchandises (BIC)");
    }
    // The switch has no default, so an activity without a case of its own ends here with an empty
    // label.
    return {};
}

QStringList regimeSummary(
    LegalForm form, ActivityCategory activity, const Instant& date, const Calendar& calendar)
{
    switch (form) {
    case LegalForm::ei:
        // The micro regime gets no note here; situation() shows its ceiling among the thresholds
        // instead.
        return {};
    case LegalForm::eiReal: {
        // Tested before the limits are looked up: this note speaks of cash-basis books, so neither
        // the turnover limit nor the accrual note belongs with it.
        if (isBNC(activity))
            return {L("Déclaration contrôlée : comptabilité de trésorerie sur l'année civile, livre-journal "
                      "et déclaration 2035, que Tavolin prépare.")};
        const Rules::SimplifiedRegimeLimits limits = Rules::simplifiedRegimeLimits(date, calendar);
        // Sales have a limit of their own; the two BIC service activities share the other one.
        const qint64 limit
            = activity == ActivityCategory::bicSales ? limits.salesCents : limits.servicesCents;
        return {L("Réel simplifié jusqu'à %1 de chiffre d'affaires hors taxe, réel normal au-delà : "
                  "déclaration 2031, établie avec votre expert-comptable.")
                    .arg(euros(limit)),
            accrualNote()};
    }
    case LegalForm::sasu:
        return {L("Bénéfice imposé à l'impôt sur les sociétés ; le président rémunéré est assimilé salarié."),
            accrualNote()};
    case LegalForm::eurl:
        return {L("Bénéfice imposé à l'impôt sur le revenu, au nom de l'associé (BIC ou BNC), sauf option "
                  "pour l'impôt sur les sociétés ; le gérant associé unique est travailleur indépendant."),
            accrualNote()};
    }
    return {};
}

Situation situation(LegalForm form, ActivityCategory activity, bool vatFranchise, const Instant& date,
    const Calendar& calendar)
{
    Situation made;
    QStringList parts;
    // The two company forms are named alone, the sole trader's forms with their activity. A sole
    // trader selling goods under the franchise reads "Entrepreneur individuel au régime micro ·
    // vente de marchandises (BIC) · franchise de TVA".
    switch (form) {
    case LegalForm::sasu:
        parts << QStringLiteral("SASU");
        break;
    case LegalForm::eurl:
        parts << QStringLiteral("EURL");
        break;
    case LegalForm::ei:
        parts << L("Entrepreneur individuel au régime micro") << activityLabel(activity);
        break;
    case LegalForm::eiReal:
        parts << L("Entrepreneur individuel au régime réel") << activityLabel(activity);
        break;
    }
    parts << (vatFranchise ? L("franchise de TVA") : L("TVA facturée"));
    made.headline = parts.join(QStringLiteral(" · "));

    const Rules::Thresholds thresholds = Rules::thresholds(date, calendar);
    const bool sales = activity == ActivityCategory::bicSales;
    // The micro ceiling depends on the form and the VAT thresholds on the franchise,
    // independently. A micro seller under the franchise gets three entries (ceiling, base,
    // increased), a SASU that charges VAT gets none.
    if (form == LegalForm::ei) {
        made.thresholds.append(sales ? Threshold{L("Plafond du micro (vente)"), thresholds.microSales}
                                     : Threshold{L("Plafond du micro (services)"), thresholds.microServices});
    }
    if (vatFranchise) {
        made.thresholds.append(sales
                ? Threshold{L("Franchise de TVA, seuil de base (vente)"), thresholds.vatSales}
                : Threshold{L("Franchise de TVA, seuil de base (services)"), thresholds.vatServices});
        made.thresholds.append(sales
                ? Threshold{L("Franchise de TVA, seuil majoré (vente)"), thresholds.vatSalesMajor}
                : Threshold{L("Franchise de TVA, seuil majoré (services)"), thresholds.vatServicesMajor});
    }
    made.notes = regimeSummary(form, activity, date, calendar);
    return made;
}

Situation situation(const Company& company)
{
    return situation(legalForm(company), activityCategory(company), company.vatFranchise(), Instant::now(),
        Calendar::current());
}

std::pair<qint64, qint64> activityRates(
    ActivityCategory activity, const Instant& date, const Calendar& calendar)
{
    const Rules::ContributionRates rates = Rules::contributionRates(date, calendar);
    // Social rate first, training rate second: both are plain qint64, so the compiler would not
    // notice a swap.
    return {rates.socialBP(activity), rates.trainingBP(activity)};
}

QString yearText(const QDate& start)
{
    // An invalid date reads "1". QString::number writes no group separator, so a year keeps its
    // four digits together.
    return QString::number(start.isValid() ? start.year() : 1);
}

} // namespace tavolin::StatusGuide
