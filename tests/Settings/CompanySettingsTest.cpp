/*
 * Checks the rules and texts behind the company settings form, without its widgets. Most answers
 * depend on the legal form and the activity category together: which status change is asked for
 * and how it is explained, which cards and labels appear, and which fields still block an invoice.
 * Other tests cover the fiscal year dates, the steppers and the language choices. Texts are
 * compared in French in most cases, so a language override is set before them, and dates are
 * computed in a fixed time zone.
 */
#include "Settings/CompanySettings.h"

#include "Foundation/CompanyIdentity.h"
#include "Foundation/OperationCategory.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::CompanySettings;

namespace {

// A fixed zone keeps the expected days the same on a machine set to another one.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Gives the instant at which that day begins in Paris, so that dates can be compared for equality.
Instant day(int year, int month, int dayOfMonth)
{
    return paris.startOfDay(QDate(year, month, dayOfMonth));
}

} // namespace

// The target alone is not enough: moving to ei reads as a return to micro from eiReal, but as
// becoming a sole trader from a company.
TEST(StatusChangeTexts, TitlesFollowTheTargetAndWhereItComesFrom)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(
        statusChangeTitle(LegalForm::eiReal, LegalForm::ei), QStringLiteral("Revenir au régime micro ?"));
    EXPECT_EQ(statusChangeTitle(LegalForm::sasu, LegalForm::ei),
        QStringLiteral("Passer en entrepreneur individuel ?"));
    EXPECT_EQ(statusChangeTitle(LegalForm::ei, LegalForm::eiReal), QStringLiteral("Passer au régime réel ?"));
    EXPECT_EQ(statusChangeTitle(LegalForm::ei, LegalForm::sasu), QStringLiteral("Passer en SASU ?"));
    EXPECT_EQ(statusChangeTitle(LegalForm::sasu, LegalForm::eurl), QStringLiteral("Passer en EURL ?"));
}

TEST(StatusChangeTexts, MessagesSayWhatIssuedDocumentsKeepAndWhatModulesChange)
{
    AppLanguage::Override french(AppLanguage::french);
    // Counts the breaks between sentences and adds one for the last, which has no space after its
    // full stop. That is precise enough to compare two messages.
    const auto sentences = [](const QString& message) { return message.count(QStringLiteral(". ")) + 1; };
    // From a sole trader to a company: identity, bookkeeping and the micro modules that go.
    const QString toEurl = statusChangeMessage(LegalForm::ei, LegalForm::eurl, ActivityCategory::bicServices);
    EXPECT_TRUE(
        toEurl.startsWith(QStringLiteral("Les devis et factures déjà validés gardent l'identité imprimée")));
    EXPECT_TRUE(toEurl.contains(QStringLiteral("sauf option pour l'impôt sur les sociétés")));
    EXPECT_TRUE(toEurl.endsWith(QStringLiteral("vos réglages sont gardés.")));
    // Between companies the micro sentence is left out.
    const QString sasuToEurl
        = statusChangeMessage(LegalForm::sasu, LegalForm::eurl, ActivityCategory::bicServices);
    // Neither end of this change is a micro business, so there are no micro modules to mention.
    EXPECT_FALSE(sasuToEurl.contains(QStringLiteral("micro-entreprise")));
    // Both messages target the same form, so the shorter one shows that the start matters as well.
    EXPECT_LT(sentences(sasuToEurl), sentences(toEurl));
    EXPECT_TRUE(statusChangeMessage(LegalForm::ei, LegalForm::sasu, ActivityCategory::bncSSI)
                    .contains(QStringLiteral("L'impôt sur les sociétés et les comptes annuels")));

    // The opposite direction: coming back from a company announces that the micro modules return.
    EXPECT_TRUE(statusChangeMessage(LegalForm::sasu, LegalForm::ei, ActivityCategory::bncSSI)
                    .endsWith(QStringLiteral("Les modules de la micro-entreprise reviennent.")));
    // Leaving the real regime names what is lost, and this depends on the activity: help with the
    // 2035 return for a bnc category, tracking of expenses to pay for a bic one.
    EXPECT_TRUE(statusChangeMessage(LegalForm::eiReal, LegalForm::ei, ActivityCategory::bncCIPAV)
                    .contains(QStringLiteral("l'aide à la 2035")));
    EXPECT_TRUE(statusChangeMessage(LegalForm::eiReal, LegalForm::ei, ActivityCategory::bicSales)
                    .contains(QStringLiteral("le suivi des dépenses à payer")));
    // Entering the real regime splits the same way: the 2035 return for bnc, accrual bookkeeping
    // for bic.
    EXPECT_TRUE(statusChangeMessage(LegalForm::ei, LegalForm::eiReal, ActivityCategory::bncSSI)
                    .contains(QStringLiteral("prépare la déclaration 2035")));
    EXPECT_TRUE(statusChangeMessage(LegalForm::ei, LegalForm::eiReal, ActivityCategory::bicSales)
                    .contains(QStringLiteral("Au réel des BIC, la comptabilité est d'engagement")));
}

TEST(LegalFormPicking, OnlyAnotherStatusAsksForAChange)
{
    // Three cards for four forms: eiReal has none of its own and is reached through the regime
    // segment under the sole-trader card.
    EXPECT_EQ(pickerFamilies(), (QList<LegalForm>{LegalForm::ei, LegalForm::eurl, LegalForm::sasu}));
    struct Case {
        LegalForm selection, picked;
        // Tells a click on a family card from one on the regime segment, since both can pass ei as
        // the picked form.
        bool card;
        std::optional<LegalForm> asked;
    };
    // The first two rows have the same selection and the same pick, and only the control differs.
    // On the card ei means "sole trader", which is already true; on the segment it means micro,
    // which is a change.
    const Case cases[] = {
        {LegalForm::eiReal, LegalForm::ei, true, std::nullopt}, // the sole-trader card is already selected
        {LegalForm::eiReal, LegalForm::ei, false, LegalForm::ei}, // the micro segment
        {LegalForm::ei, LegalForm::ei, false, std::nullopt},
        {LegalForm::sasu, LegalForm::sasu, true, std::nullopt},
        {LegalForm::sasu, LegalForm::ei, true, LegalForm::ei}, // back to micro, never to the real regime
        {LegalForm::ei, LegalForm::eurl, true, LegalForm::eurl},
    };
    // An empty result means that nothing is asked, so picking what is already selected opens no
    // confirmation.
    for (const Case& c : cases)
        EXPECT_EQ(requestedChange(c.selection, c.picked, c.card), c.asked)
            << int(c.selection) << int(c.picked);
    AppLanguage::Override french(AppLanguage::french);
    // The real regime goes by different names: "simplifié ou normal" for bic activities,
    // "déclaration contrôlée" for bnc ones.
    EXPECT_EQ(realRegimeLabel(ActivityCategory::bicSales), QStringLiteral("Réel (simplifié ou normal)"));
    EXPECT_EQ(realRegimeLabel(ActivityCategory::bncCIPAV), QStringLiteral("Réel (déclaration contrôlée)"));
}

TEST(CompanyFormCards, FollowTheLegalFormAndTheBookkeepingBasis)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(activityCardTitle(LegalForm::ei), QStringLiteral("Régime"));
    EXPECT_EQ(activityCardTitle(LegalForm::eiReal), QStringLiteral("Activité et TVA"));
    // A micro business gets no accounting card, while the same sole trader in the real regime
    // does.
    EXPECT_FALSE(showsAccountingCard(LegalForm::ei, ActivityCategory::bicSales));
    EXPECT_TRUE(showsAccountingCard(LegalForm::eiReal, ActivityCategory::bncSSI));
    // The accounting card is shown for this pair but the fiscal year is not, so the two questions
    // must stay separate.
    EXPECT_FALSE(showsFiscalYearSection(LegalForm::eiReal, ActivityCategory::bncSSI)); // cash basis
    EXPECT_TRUE(showsFiscalYearSection(LegalForm::eiReal, ActivityCategory::bicSales));
    // The same bnc category does show the fiscal year in a company: here the legal form decides,
    // not the activity.
    EXPECT_TRUE(showsFiscalYearSection(LegalForm::sasu, ActivityCategory::bncSSI));
    EXPECT_EQ(addressLabel(LegalForm::eurl), QStringLiteral("Siège social"));
    EXPECT_EQ(addressLabel(LegalForm::eiReal), QStringLiteral("Adresse"));
    EXPECT_EQ(registrationLabel(LegalForm::sasu), QStringLiteral("Immatriculation (RCS et ville du greffe)"));
}

TEST(CompanyFormCards, TheMissingLineListsWhatALegalInvoiceLacks)
{
    AppLanguage::Override french(AppLanguage::french);
    Company company;
    // A new company record starts as a sole trader, for whom a name, a SIREN and an address are
    // enough.
    EXPECT_EQ(missingIdentificationLine(missingIdentification(company)),
        QStringLiteral("À compléter avant d'émettre une facture : nom, SIREN, adresse."));
    // Changing the form adds the share capital to the list and renames two items: "nom" becomes
    // "dénomination" and "adresse" becomes "siège social".
    setLegalForm(company, LegalForm::sasu);
    EXPECT_EQ(missingIdentificationLine(missingIdentification(company)),
        QStringLiteral(
            "À compléter avant d'émettre une facture : dénomination, SIREN, siège social, capital social."));
    // The same gaps as fields instead of words, in the same order, so that the form can lead to
    // each of them.
    EXPECT_EQ(missingIdentificationFields(company),
        (QList<CompanyField>{
            CompanyField::name, CompanyField::siren, CompanyField::address, CompanyField::shareCapital}));
    company.setName(QStringLiteral("Norvane"));
    company.setSiren(QStringLiteral("123 456 789"));
    // The address is a single item in the list but is filled through two fields, the first line
    // and the city.
    company.setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company.setCity(QStringLiteral("Lille"));
    // The amount is in cents, so this is a capital of 1,000 euros.
    company.setShareCapitalCents(100000);
    // With nothing missing there is no line at all, rather than an empty list after the colon.
    EXPECT_EQ(missingIdentificationLine(missingIdentification(company)), std::nullopt);

    // Issuing also needs a company's registration with its registry town, and the VAT number of a
    // document that charges VAT.
    EXPECT_EQ(missingForIssuing(company, false), QList<CompanyField>{CompanyField::registration});
    company.setRegistrationMention(QStringLiteral("RCS Lille"));
    EXPECT_TRUE(missingForIssuing(company, false).isEmpty());
    // The flag says whether the document charges VAT. With false the same company was complete;
    // with true the VAT number is missing.
    EXPECT_EQ(missingForIssuing(company, true), QList<CompanyField>{CompanyField::vatNumber});
    EXPECT_EQ(missingItemName(CompanyField::vatNumber, LegalForm::sasu), QStringLiteral("n° de TVA"));

    // The second argument is what the first address line holds now. When it is empty the focus
    // goes there; when it is filled, the missing part must be the city.
    EXPECT_EQ(focusTarget(CompanyField::address, QString()), QStringLiteral("addressLine1"));
    EXPECT_EQ(focusTarget(CompanyField::address, QStringLiteral("3 rue des Lilas")), QStringLiteral("city"));
    EXPECT_EQ(focusTarget(CompanyField::siren, QString()), QStringLiteral("siren"));
    EXPECT_EQ(focusTarget(CompanyField::registration, QString()), QStringLiteral("registrationMention"));
}

TEST(CompanyFormCards, ACompanyIssuesOnlyWithItsRegistryTown)
{
    AppLanguage::Override french(AppLanguage::french);
    Company company;
    // Everything except the registration is filled in below, so the registry town alone decides
    // the result of each case.
    setLegalForm(company, LegalForm::eurl);
    company.setName(QStringLiteral("Norvane"));
    company.setSiren(QStringLiteral("123 456 789"));
    company.setAddressLine1(QStringLiteral("3 rue des Lilas"));
    company.setCity(QStringLiteral("Lille"));
    company.setShareCapitalCents(100000);
    // What counts is whether a town remains once the RCS letters, in either spelling or case, and
    // any digits are set aside. "RCS 123 456 789" leaves nothing and is missing; "Lille" alone is
    // enough.
    const struct {
        const char* mention;
        bool missing;
    } cases[] = {
        {"", true},
        {"  ", true},
        {"RCS", true},
        {" rcs ", true},
        {"R.C.S.", true},
        {"RCS 123 456 789", true}, // the number is the SIREN; the town is what is lacking
        {"RCS Lille", false},
        {"RCS de Compiègne", false},
        {"R.C.S. Lyon", false},
        {"Lille", false},
        {"RCS Lille 123 456 789", false},
    };
    // The same company is used throughout, and each turn replaces the mention of the one before.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.mention);
        company.setRegistrationMention(QString::fromUtf8(each.mention));
        EXPECT_EQ(missingForIssuing(company, false).contains(CompanyField::registration), each.missing);
    }
    company.setRegistrationMention(QString());
    EXPECT_EQ(
        missingIdentificationLine(QStringList{missingItemName(CompanyField::registration, LegalForm::eurl)}),
        QStringLiteral("À compléter avant d'émettre une facture : immatriculation au RCS."));
    // The identification itself is complete: only issuing asks for the registration.
    EXPECT_TRUE(missingIdentification(company).isEmpty());

    // A sole trader may not be registered at all.
    setLegalForm(company, LegalForm::eiReal);
    // The mention is still empty from above, so it is the change of legal form alone that lifts
    // the requirement.
    EXPECT_TRUE(missingForIssuing(company, false).isEmpty());
}

TEST(CompanyFormActivity, TextsAndSwitchesOfTheRegime)
{
    {
        AppLanguage::Override french(AppLanguage::french);
        // The kind of operation follows from the activity: services for a bnc category, delivery
        // of goods for sales.
        EXPECT_TRUE(operationNote(ActivityCategory::bncSSI, AppLanguage::french)
                        .contains(QStringLiteral("(prestations de services)")));
        EXPECT_TRUE(operationNote(ActivityCategory::bicSales, AppLanguage::french)
                        .contains(QStringLiteral("(livraison de biens)")));
        // The caption appears only for this exact mention. One trailing space makes it a different
        // text, and the caption stays away.
        EXPECT_TRUE(shows2027Caption(QStringLiteral("TVA non applicable, art. 293 B du CGI")));
        EXPECT_FALSE(shows2027Caption(QStringLiteral("TVA non applicable, art. 293 B du CGI ")));
        EXPECT_TRUE(caption2027().contains(QStringLiteral("« TVA non applicable, art. L. 233-3 du CIBS »")));
        EXPECT_TRUE(outsideFranchiseCaption(LegalForm::ei).contains(QStringLiteral("hors TVA")));
        // The caption for a company leaves out URSSAF, so the two legal forms do not share one
        // text.
        EXPECT_FALSE(outsideFranchiseCaption(LegalForm::eurl).contains(QStringLiteral("URSSAF")));
        // Zero replaced accounts gives no line instead of a line saying 0.
        EXPECT_EQ(replacedAccountsLine(0), std::nullopt);
        EXPECT_EQ(replacedAccountsLine(1), QStringLiteral("1 compte(s) remplacé(s)."));
    }
    {
        // German nouns keep their capitals; the French legal mention stays French.
        AppLanguage::Override german(AppLanguage::german);
        const QString note = operationNote(ActivityCategory::bncSSI, AppLanguage::german);
        // The namespace is needed: inside its own initialiser the plain name would already mean
        // the variable being declared, not the function.
        const QString label = tavolin::label(OperationCategory::services);
        EXPECT_TRUE(note.contains(label)) << note.toStdString();
        // The invoice mention is quoted word for word in French, even inside a German caption.
        EXPECT_TRUE(debitsCaption().contains(
            QStringLiteral("Option pour le paiement de la taxe d'après les débits")));
    }
    // The end falls on the same day one year after the activity started.
    EXPECT_EQ(acreEndFromActivityStart(day(2025, 3, 15), paris), day(2026, 3, 15));
    // One step up from 9500 reaches the maximum of 10000, and the next line shows that a further
    // step stays there.
    EXPECT_EQ(stepped(9500, 1, acreStepBP, 0, acreMaximumBP), 10000);
    EXPECT_EQ(stepped(10000, 1, acreStepBP, 0, acreMaximumBP), 10000);
    // The lower bound holds in the same way: a step down from 0 stays at 0.
    EXPECT_EQ(stepped(0, -1, socialRateStepBP, 0, socialRateMaximumBP), 0);
    // Rates are whole numbers of hundredths of a percent, so 550 is 5.5 % and 210 is 2.1 %.
    EXPECT_EQ(vatRateChoices(), (QList<qint64>{2000, 1000, 550, 210, 0}));
    EXPECT_TRUE(currentSocialRate(ActivityCategory::bncSSI, day(2026, 6, 1), paris).has_value());
}

TEST(CompanyFormFiscalYear, ClosingDayAndFirstYear)
{
    // The day is cut to the length of the new month: 31 becomes 30 in April.
    EXPECT_EQ(closingDayAfterMonthChange(31, 4), 30);
    // No year is passed, so February allows 29 days. A day that already fits, as the 15th below,
    // is left alone.
    EXPECT_EQ(closingDayAfterMonthChange(31, 2), 29);
    EXPECT_EQ(closingDayAfterMonthChange(15, 2), 15);
    EXPECT_EQ(shownClosingDay(31, 6), 30); // shown so, stored as it is
    // A month outside 1 to 12 gives 31 instead of failing.
    EXPECT_EQ(monthLength(13), 31);

    AppLanguage::Override french(AppLanguage::french);
    const Instant start = day(2025, 3, 15);
    // No first closing was chosen, so the year runs to the next 31 December after the start.
    const FiscalYearCheck::First natural = FiscalYearCheck::first(start, 12, 31, std::nullopt, paris);
    // From 15 March to the end of that month is a little over half a month; with the nine full
    // months up to December that makes about 9.5, shown as 10.
    EXPECT_EQ(firstYearSummary(natural, paris),
        QStringLiteral("Premier exercice : du 15/03/2025 au 31/12/2025 (10 mois)"));
    const std::optional<Instant> proposed = proposedFirstClosing(start, 12, 31, paris);
    // The proposal skips the closing in the starting year and takes the one after it, which gives
    // a long first year.
    EXPECT_EQ(proposed, day(2026, 12, 31));
    // Twelve months more than the natural first year: about 21.5, rounded to 22.
    EXPECT_EQ(FiscalYearCheck::first(start, 12, 31, proposed, paris).roundedMonths, 22);
    EXPECT_EQ(monthName(4, AppLanguage::french), QStringLiteral("avril"));
    EXPECT_TRUE(tooLongWarning().contains(QStringLiteral("entreprendre.service-public.fr, fiche F32069")));
}

TEST(CompanyFormConditions, LanguageChoicesAndSteppers)
{
    AppLanguage::Override french(AppLanguage::french);
    // The flag chooses the short form. Without it the language is named in the interface's
    // language, here "Anglais"; with it only the two-letter code follows the flag emoji.
    EXPECT_EQ(conditionsLanguageLabel(AppLanguage::english, false), QStringLiteral("🇬🇧 Anglais"));
    EXPECT_EQ(conditionsLanguageLabel(AppLanguage::german, true), QStringLiteral("🇩🇪 DE"));
    EXPECT_EQ(paymentTermTitle(30), QStringLiteral("Délai de paiement : 30 jours"));
    EXPECT_EQ(quoteValidityTitle(1), QStringLiteral("Validité des devis : 1 jours"));
}
