/*
 * Checks what the status guide says for a legal form, an activity and a VAT choice: a headline,
 * the amounts that apply and a number of notes. A table of cases runs through
 * StatusGuide::situation, with expected amounts taken from Rules for the same date, so the test
 * follows the rules instead of repeating figures. Checks of single notes, a title, the rates and
 * the year text come after it.
 */
#include "Accounting/Declarations/StatusGuide.h"

#include "Foundation/NumberFormats.h"
#include "Foundation/Rules.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(StatusGuideSituation, NamesTheStatusItsCeilingsAndItsRegime)
{
    // The headlines and notes are compared with French text, so the language is set for the whole
    // test.
    const AppLanguage::Override french(AppLanguage::french);
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const Instant date = paris.startOfDay(QDate(2026, 3, 1));
    const Rules::Thresholds t = Rules::thresholds(date, paris);
    using A = ActivityCategory;
    using F = LegalForm;
    // In these cases the micro ceiling appears for the form ei, and the two VAT amounts appear
    // when the franchise is on. So ei with sales and franchise gives three amounts, and eiReal
    // without franchise gives none.
    const struct {
        F form;
        A activity;
        bool franchise;
        const char* headline;
        QList<qint64> amounts;
        int notes;
    } cases[]{
        {F::ei, A::bicSales, true,
            "Entrepreneur individuel au régime micro · vente de marchandises (BIC) · franchise de TVA",
            {t.microSales, t.vatSales, t.vatSalesMajor}, 0},
        {F::ei, A::bncCIPAV, false,
            "Entrepreneur individuel au régime micro · activité libérale réglementée (BNC) · TVA facturée",
            {t.microServices}, 0},
        {F::eiReal, A::bicServices, false,
            "Entrepreneur individuel au régime réel · prestations de services artisanales (BIC) · TVA "
            "facturée",
            {}, 2},
        {F::eiReal, A::bncSSI, true,
            "Entrepreneur individuel au régime réel · activité libérale (BNC) · franchise de TVA",
            {t.vatServices, t.vatServicesMajor}, 1},
        {F::sasu, A::bncSSI, false, "SASU · TVA facturée", {}, 2},
        {F::eurl, A::bicSales, true, "EURL · franchise de TVA", {t.vatSales, t.vatSalesMajor}, 2},
    };
    for (const auto& c : cases) {
        const StatusGuide::Situation made
            = StatusGuide::situation(c.form, c.activity, c.franchise, date, paris);
        EXPECT_EQ(made.headline, QString::fromUtf8(c.headline));
        QList<qint64> amounts;
        for (const StatusGuide::Threshold& threshold : made.thresholds)
            amounts << threshold.amountCents;
        EXPECT_EQ(amounts, c.amounts) << c.headline;
        EXPECT_EQ(made.notes.size(), c.notes) << c.headline;
    }
    const StatusGuide::Situation real = StatusGuide::situation(F::eiReal, A::bicServices, false, date, paris);
    const qint64 limit = Rules::simplifiedRegimeLimits(date, paris).servicesCents;
    // The limit is formatted with the same current locale as the note, since the amount is
    // searched for as text.
    EXPECT_TRUE(real.notes.first().contains(formattedEuros(limit, AppLanguage::current().locale())));
    EXPECT_TRUE(real.notes.last().startsWith(QStringLiteral("Comptabilité d'engagement")));
    EXPECT_EQ(StatusGuide::situation(F::ei, A::bicSales, true, date, paris).thresholds.first().title,
        QStringLiteral("Plafond du micro (vente)"));

    const auto [social, training] = StatusGuide::activityRates(A::bncSSI, date, paris);
    EXPECT_EQ(social, Rules::contributionRates(date, paris).socialBP(A::bncSSI));
    EXPECT_GE(training, 0);
    // The year is written without a thousands separator, unlike an amount.
    EXPECT_EQ(StatusGuide::yearText(QDate(2026, 1, 1)), QStringLiteral("2026"));
}
