/*
 * Decides what the company settings show, from values passed in and without touching a widget. The
 * legal form and the activity choose which cards appear and how they are worded; small
 * calculations keep rates, closing days and steps within range. Dates and the calendar come as
 * arguments, and the fiscal year texts take their bounds from the shared fiscal year rules. Texts
 * are looked up at the call, so the screen must ask again after a change of language.
 */
#include "Settings/CompanySettings.h"

#include "Accounting/Declarations/OfficialSites.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/OperationCategory.h"
#include "Foundation/Rules.h"
#include "Foundation/Trimming.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"

#include <QCalendar>
#include <algorithm>

namespace tavolin::CompanySettings {

namespace {

// Picks the liberal wording of the messages and labels below; an activity outside these two gets
// the commercial one.
bool isLiberal(ActivityCategory activity)
{
    return activity == ActivityCategory::bncSSI || activity == ActivityCategory::bncCIPAV;
}

// The official sites the texts cite, written as their domain names (the general ones, not a site's
// own host as OfficialSites opens it).
constexpr const char16_t* contributionsSite = u"urssaf.fr";
constexpr const char16_t* taxSite = u"impots.gouv.fr";

} // namespace

QString activityCardTitle(LegalForm form)
{
    return form == LegalForm::ei ? L("Régime") : L("Activité et TVA");
}

bool showsAccountingCard(LegalForm form, ActivityCategory activity)
{
    return accountingBasis(form, activity) != AccountingBasis::micro;
}

// Narrower than showsAccountingCard: a basis that is neither micro nor accrual shows the card
// without this section.
bool showsFiscalYearSection(LegalForm form, ActivityCategory activity)
{
    return accountingBasis(form, activity) == AccountingBasis::accrual;
}

// No line when nothing is missing, so the caller can hide it. Two items are joined by a comma
// inside one sentence.
std::optional<QString> missingIdentificationLine(const QStringList& missingItems)
{
    if (missingItems.isEmpty()) return std::nullopt;
    return L("À compléter avant d'émettre une facture : %1.").arg(missingItems.join(QStringLiteral(", ")));
}

QString statusChangeTitle(LegalForm from, LegalForm to)
{
    // The target form chooses the question; the origin matters only for the return to EI, which
    // reads as going back when it starts from the real regime. Without a default case, a compiler
    // can warn when a form is added here.
    switch (to) {
    case LegalForm::ei:
        return from == LegalForm::eiReal ? L("Revenir au régime micro ?")
                                         : L("Passer en entrepreneur individuel ?");
    case LegalForm::eiReal:
        return L("Passer au régime réel ?");
    case LegalForm::sasu:
        return L("Passer en SASU ?");
    case LegalForm::eurl:
        return L("Passer en EURL ?");
    }
    return {};
}

// One literal per sentence: each is the key of its translation.
// clang-format off
QString statusChangeMessage(LegalForm from, LegalForm to, ActivityCategory activity)
{
    const bool liberal = isLiberal(activity);
    // The message describes what the move changes, so it is chosen by the target first. The origin
    // then tells whether micro modules are lost or regained, and the activity separates the 2035
    // help from the export for the accountant.
    switch (to) {
    case LegalForm::sasu:
    case LegalForm::eurl: {
        QStringList pieces{L("Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront la dénomination, le capital et le siège de la société.")};
        pieces.append(to == LegalForm::sasu
            ? L("Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt sur les sociétés et les comptes annuels restent chez votre expert-comptable.")
            : L("Comptabilité d'engagement, exercice au choix : Tavolin suit les dépenses à payer et les immobilisations et prépare l'export pour l'expert-comptable (FEC et pièces). L'impôt (sur le revenu de l'associé, sauf option pour l'impôt sur les sociétés) et les comptes annuels restent chez votre expert-comptable."));
        // Added only when a sole trader becomes a company. From SASU to EURL, for instance, the
        // message keeps its first two pieces.
        if (isSoleTrader(from))
            pieces.append(L("Les modules propres à la micro-entreprise (déclarations URSSAF, cotisations, plafond) disparaissent ; vos réglages sont gardés."));
        return pieces.join(u' ');
    }
    case LegalForm::ei:
        // Coming from the real regime the printed identity is not at stake, so the text speaks of
        // modules instead. From a company, the last return below speaks of the name on the
        // documents.
        if (from == LegalForm::eiReal) {
            return liberal
                ? L("Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'aide à la 2035 et la rubrique Immobilisations disparaissent.")
                : L("Vos dépenses, immobilisations et documents restent dans Tavolin ; les déclarations URSSAF, les cotisations estimées et le plafond du micro reviennent, l'export pour l'expert-comptable, le suivi des dépenses à payer et la rubrique Immobilisations disparaissent.");
        }
        return L("Les devis et factures déjà validés gardent l'identité imprimée à leur émission ; les brouillons et les nouveaux documents porteront votre nom suivi de « EI ». Les modules de la micro-entreprise reviennent.");
    case LegalForm::eiReal:
        return liberal
            ? L("Vos devis et factures portent toujours « EI ». Tavolin suit la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare la déclaration 2035 ; les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, l'option pour la déclaration contrôlée s'exerce en déposant la 2035 dans le délai, pour un an reconduit tacitement.")
            : L("Vos devis et factures portent toujours « EI ». Au réel des BIC, la comptabilité est d'engagement (créances et dettes à la date des factures) : Tavolin suit les dépenses à payer, la TVA déductible, la part professionnelle des dépenses et les immobilisations, et prépare l'export pour l'expert-comptable (FEC et pièces), sans aide à la 2031 ni à la 2033. Les déclarations URSSAF du micro, les cotisations estimées et le plafond disparaissent. Le réel s'impose après deux années de suite au-dessus du plafond du micro ; en dessous, il se choisit sur option.");
    }
    return {};
}
// clang-format on

QList<LegalForm> pickerFamilies()
{
    // The real regime has no card of its own: it is a choice within the EI family.
    return {LegalForm::ei, LegalForm::eurl, LegalForm::sasu};
}

// clang-format off
QString familyDescription(LegalForm family)
{
    if (isCompany(family))
        return L("Dénomination sociale, capital social et siège sur les documents ; sans les modules propres à la micro-entreprise.");
    return L("Nom et prénom suivis de « EI » sur les documents ; au régime micro ou au régime réel (déclaration contrôlée).");
}
// clang-format on

QString familySymbol(LegalForm family)
{
    switch (family) {
    case LegalForm::sasu:
        return QStringLiteral("building.2.crop.circle.fill");
    case LegalForm::eurl:
        return QStringLiteral("building.columns.circle.fill");
    case LegalForm::ei:
    // Both sole trader forms share the person symbol returned below.
    case LegalForm::eiReal:
        break;
    }
    return QStringLiteral("person.crop.circle.fill");
}

QString realRegimeLabel(ActivityCategory activity)
{
    return isLiberal(activity) ? L("Réel (déclaration contrôlée)") : L("Réel (simplifié ou normal)");
}

std::optional<LegalForm> requestedChange(LegalForm selection, LegalForm picked, bool pickedACard)
{
    // A card stands for a family, so clicking the one already chosen must not reset the regime.
    // With the real regime selected, the EI card gives no change as long as baseForm maps both to
    // the same family, while picking EI in the regime choice returns EI. None means there is
    // nothing to confirm.
    if (pickedACard && baseForm(picked) == baseForm(selection)) return std::nullopt;
    if (picked == selection) return std::nullopt;
    return picked;
}

QString registrationLabel(LegalForm form)
{
    return isCompany(form) ? L("Immatriculation (RCS et ville du greffe)")
                           : L("Immatriculation (RCS ou RM et ville), si vous êtes inscrit");
}

QString addressLabel(LegalForm form)
{
    return isCompany(form) ? L("Siège social") : L("Adresse");
}

QString addressSymbol(LegalForm form)
{
    return isCompany(form) ? QStringLiteral("building.columns.fill") : QStringLiteral("house.fill");
}

QString operationNote(ActivityCategory activity, AppLanguage language)
{
    // Must stay alive until the return, so that both the category's label and the sentence around
    // it come out in the requested language.
    const AppLanguage::Override bound(language);
    const OperationCategory category
        = activity == ActivityCategory::bicSales ? OperationCategory::goods : OperationCategory::services;
    // Sales count as goods and any other activity as services. The word lands in the middle of a
    // sentence, hence the lower case below.
    QString text = label(category);
    // German nouns keep their capitals.
    if (language != AppLanguage::german) text = language.locale().toLower(text);
    // clang-format off
    return L("Mention obligatoire de la facturation électronique : chaque facture porte la catégorie de l'opération, déduite de votre activité (%1) et modifiable sur chaque document.").arg(text);
    // clang-format on
}

Instant acreEndFromActivityStart(const Instant& activityStart, const Calendar& calendar)
{
    // A calendar year, not 365 days: 15 March 2026 gives 15 March 2027, and 29 February 2028 gives
    // 28 February 2029.
    return Instant::fromDateTime(calendar.dateTime(activityStart).addYears(1));
}

std::optional<qint64> currentSocialRate(
    ActivityCategory activity, const Instant& now, const Calendar& calendar)
{
    const Rules::ContributionRates rates = Rules::contributionRates(now, calendar);
    // An activity without a rate gives none rather than zero, which would read as a real rate. The
    // rates are those in force at the given moment.
    if (!rates.social.contains(activity)) return std::nullopt;
    return rates.social.value(activity);
}

QString acreReductionTitle(qint64 basisPoints)
{
    // Rates are held in basis points, hundredths of a percent: 1230 stands for 12.3%.
    return L("Réduction ACRE : %1").arg(percentText(basisPoints, AppLanguage::current().locale()));
}

QString socialRateTitle(qint64 basisPoints)
{
    return L("Taux social : %1").arg(percentText(basisPoints, AppLanguage::current().locale()));
}

QString scalesCaption()
{
    // The year and the date belong to the translation key, so updating them here means updating
    // the key in the translations as well.
    return L("Barèmes 2026 relevés le 23/10/2026 (à vérifier sur %1 et %2).")
        .arg(QString::fromUtf16(contributionsSite), QString::fromUtf16(taxSite));
}

qint64 stepped(qint64 value, int steps, qint64 step, qint64 minimum, qint64 maximum)
{
    // Steps may be negative: from 30, two steps down by 5 give 20. From 58, one step up with a
    // maximum of 60 gives 60, not 63. A value already out of range is pulled back even with zero
    // steps. The minimum must not exceed the maximum, which std::clamp requires.
    return std::clamp(value + steps * step, minimum, maximum);
}

QString outsideFranchiseCaption(LegalForm form)
{
    // clang-format off
    if (form == LegalForm::ei)
        return L("Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale ; le chiffre d'affaires déclaré à l'URSSAF est hors TVA.");
    // The same text without its last clause: turnover declared to URSSAF concerns the micro regime
    // alone.
    return L("Hors franchise : les nouveaux devis et factures portent la TVA (taux par ligne). Vous déclarez et reversez la TVA à l'administration fiscale.");
    // clang-format on
}

bool shows2027Caption(const QString& vatMention)
{
    // An exact comparison: a mention reworded by the user, even by one space, does not bring up
    // the caption.
    return vatMention == u"TVA non applicable, art. 293 B du CGI";
}

// The legal mention is inserted as an argument instead of being part of the key, so it stays in
// French whatever the interface language. debitsCaption does the same with its own mention.
QString caption2027()
{
    // clang-format off
    return L("À partir du 1er janvier 2027, les règles de TVA passent au code des impositions sur les biens et services (ordonnance n° 2026-671) : Tavolin écrira « %1 » sur les documents émis à partir de cette date.")
        .arg(QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS"));
    // clang-format on
}

QString debitsCaption()
{
    // clang-format off
    return L("Si vous avez opté pour les débits, la TVA est due à la facturation et non à l'encaissement : la mention « %1 » est alors obligatoire sur vos factures.")
        .arg(QStringLiteral("Option pour le paiement de la taxe d'après les débits"));
    // clang-format on
}

QList<qint64> vatRateChoices()
{
    // In basis points, highest first: 20%, 10%, 5.5%, 2.1% and zero.
    return {2000, 1000, 550, 210, 0};
}

std::optional<QString> replacedAccountsLine(qsizetype overrides)
{
    // Zero replaced accounts give no line at all rather than a count of zero.
    if (overrides < 1) return std::nullopt;
    return L("%1 compte(s) remplacé(s).").arg(overrides);
}

QString paymentTermTitle(qint64 days)
{
    return L("Délai de paiement : %1 jours").arg(days);
}

QString quoteValidityTitle(qint64 days)
{
    return L("Validité des devis : %1 jours").arg(days);
}

QString conditionsLanguageLabel(AppLanguage language, bool compact)
{
    // The compact form needs no translation: the flag and the language code in capitals.
    if (compact) return language.flag() + u' ' + language.rawValue().toUpper();
    switch (language) {
    case AppLanguage::french:
        return language.flag() + u' ' + L("Français");
    case AppLanguage::english:
        return language.flag() + u' ' + L("Anglais");
    case AppLanguage::spanish:
        return language.flag() + u' ' + L("Espagnol");
    case AppLanguage::german:
        return language.flag() + u' ' + L("Allemand");
    }
    return {};
}

int monthLength(qint64 month)
{
    // February counts 29 days so that a closing on the 29th can be chosen without knowing the
    // year. A month outside 1 to 12 falls through to 31.
    if (month == 2) return 29;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 30;
    return 31;
}

qint64 shownClosingDay(qint64 day, qint64 month)
{
    // Caps what is displayed and leaves the stored day to the caller: day 31 with month 4 shows
    // 30. There is no lower bound, so a day of 0 stays 0.
    return std::min<qint64>(day, monthLength(month));
}

qint64 closingDayAfterMonthChange(qint64 day, qint64 newMonth)
{
    // The same cap, for the month just picked: going from 31 December to February gives day 29.
    return std::min<qint64>(day, monthLength(newMonth));
}

QString monthName(int month, AppLanguage language)
{
    const QCalendar gregorian;
    // The standalone form is the one for a month named without a day, which differs in some
    // languages. The clamp turns 0 into January and 13 into December.
    return gregorian.standaloneMonthName(language.locale(), std::clamp(month, 1, 12));
}

std::optional<Instant> proposedFirstClosing(
    const Instant& activityStart, int closingMonth, int closingDay, const Calendar& calendar)
{
    // Passing no chosen end asks for the closing that the day and month give by themselves. If
    // that year ends on 31 December 2026, the proposal is 31 December 2027, a longer first year.
    // This does not check the 24-month limit.
    const FiscalYearCheck::First natural
        = FiscalYearCheck::first(activityStart, closingMonth, closingDay, std::nullopt, calendar);
    const QDate later = calendar.day(natural.year.end).addYears(1);
    // An invalid date gives no proposal instead of a meaningless instant.
    if (!later.isValid()) return std::nullopt;
    return calendar.startOfDay(later);
}

QString firstYearSummary(const FiscalYearCheck::First& check, const Calendar& calendar)
{
    // The two days fill the first two placeholders in one call, and the month count then takes the
    // third. That count comes already rounded from the check.
    return L("Premier exercice : du %1 au %2 (%3 mois)")
        .arg(numericDayText(calendar.day(check.year.start)), numericDayText(calendar.day(check.year.end)))
        .arg(check.roundedMonths);
}

QString currentYearSummary(const Company& company, const Instant& now, const Calendar& calendar)
{
    // The year shown is the one fiscalYear finds for the given moment, so the text moves on when
    // the moment passes a closing.
    return L("En cours : %1")
        .arg(fiscalYear(company, now, calendar).label(calendar, AppLanguage::current().locale()));
}

QString tooLongWarning()
{
    // clang-format off
    return L("Le premier exercice ne peut pas dépasser 24 mois : choisissez une clôture plus proche du début d'activité (%1, fiche F32069).")
        .arg(OfficialSites::host(OfficialSite::publicServiceInformation));
    // clang-format on
}

QString chosenEndIgnoredWarning()
{
    return L(
        "La clôture choisie précède le début d'activité : Tavolin retient la première clôture qui le suit.");
}

QString fiscalYearNote()
{
    // clang-format off
    return L("Un exercice dure en général douze mois, à la date de clôture de vos statuts ; le premier peut être plus court ou plus long, dans la limite de 24 mois. L'export pour l'expert-comptable se fait par exercice.");
    // clang-format on
}

QString focusTarget(CompanyField field, const QString& addressLine1)
{
    // An address spans several inputs, so the focus goes to the first line while it is blank,
    // spaces included, and otherwise to the city.
    if (field == CompanyField::address)
        return trimmedWhitespace(addressLine1).isEmpty() ? QStringLiteral("addressLine1")
                                                         : QStringLiteral("city");
    // For the other fields the raw value doubles as the name of the input, so the form must name
    // its inputs after those values.
    return rawValue(field);
}

} // namespace tavolin::CompanySettings
