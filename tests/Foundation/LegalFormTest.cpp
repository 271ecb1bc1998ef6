/*
 * Checks what follows from a company's legal form: its bookkeeping basis, the capital and head
 * office lines printed on documents, and the summaries shown to the user. Stored texts are first
 * read into enum values, with a default for unknown ones, and the other functions work from those
 * values. Issued documents differ, since they use the form and capital frozen with them rather
 * than the company's current ones.
 */
#include "Foundation/LegalForm.h"

#include "Foundation/AppLanguage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(LegalForms, ReadStoredTextsExactly)
{
    EXPECT_EQ(CompanyFields::legalForm(QStringLiteral("sasu")), LegalForm::sasu);
    // Matching is case-sensitive, and an unknown or empty text falls back to the sole trader
    // instead of failing.
    EXPECT_EQ(CompanyFields::legalForm(QStringLiteral("SASU")), LegalForm::ei);
    EXPECT_EQ(CompanyFields::legalForm(QString()), LegalForm::ei);
    EXPECT_EQ(CompanyFields::vatReturnPeriod(QStringLiteral("monthly")), VATReturnPeriod::monthly);
    // The same rule applies here, with quarterly as the fallback.
    EXPECT_EQ(CompanyFields::vatReturnPeriod(QStringLiteral("Monthly")), VATReturnPeriod::quarterly);
    EXPECT_EQ(CompanyFields::vatReturnPeriod(QString()), VATReturnPeriod::quarterly);
    EXPECT_EQ(baseForm(LegalForm::eiReal), LegalForm::ei);
    EXPECT_TRUE(isSoleTrader(LegalForm::eiReal));
    EXPECT_TRUE(isCompany(LegalForm::eurl));
}

TEST(LegalForms, DecideTheBookkeepingBasis)
{
    using enum ActivityCategory;
    // Looping over the enum's cases brings a newly added activity under these checks: for these
    // three forms the activity plays no part.
    for (ActivityCategory activity : allCases<ActivityCategory>()) {
        EXPECT_EQ(accountingBasis(LegalForm::ei, activity), AccountingBasis::micro);
        EXPECT_EQ(accountingBasis(LegalForm::sasu, activity), AccountingBasis::accrual);
        EXPECT_EQ(accountingBasis(LegalForm::eurl, activity), AccountingBasis::accrual);
    }
    // Under eiReal the activity decides: the two bnc activities give cash, the two bic ones
    // accrual.
    EXPECT_EQ(accountingBasis(LegalForm::eiReal, bncCIPAV), AccountingBasis::cash);
    EXPECT_EQ(accountingBasis(LegalForm::eiReal, bncSSI), AccountingBasis::cash);
    EXPECT_EQ(accountingBasis(LegalForm::eiReal, bicSales), AccountingBasis::accrual);
    EXPECT_EQ(accountingBasis(LegalForm::eiReal, bicServices), AccountingBasis::accrual);
}

TEST(LegalForms, SellsGoodsSwitchMovesOnlyBetweenSalesAndServices)
{
    EXPECT_EQ(
        CompanyFields::activityAfterSellsGoods(QStringLiteral("bncSSI"), false), QStringLiteral("bncSSI"));
    // Switching on replaces the activity, and switching off leads to bicServices, so going on and
    // off again does not bring bncSSI back.
    EXPECT_EQ(
        CompanyFields::activityAfterSellsGoods(QStringLiteral("bncSSI"), true), QStringLiteral("bicSales"));
    EXPECT_EQ(CompanyFields::activityAfterSellsGoods(QStringLiteral("bicSales"), false),
        QStringLiteral("bicServices"));
    EXPECT_TRUE(CompanyFields::sellsGoods(QStringLiteral("bicSales")));
    EXPECT_FALSE(CompanyFields::sellsGoods(QStringLiteral("BicSales")));
}

TEST(SellerLegalForm, FollowsTheCompanyUntilIssueThenStaysFrozen)
{
    // Amounts are in cents: 100000 is 1 000 €. A sole trader's capital is frozen as 0, whatever
    // amount is passed.
    EXPECT_EQ(freezeSellerLegalForm(LegalForm::eurl, 100000), (FrozenSellerLegalForm{"eurl", 100000}));
    EXPECT_EQ(freezeSellerLegalForm(LegalForm::eurl, 0), (FrozenSellerLegalForm{"eurl", 0}));
    EXPECT_EQ(freezeSellerLegalForm(LegalForm::ei, 500000), (FrozenSellerLegalForm{"ei", 0}));

    // Issued as an EURL with 1 000 €; the company became a SASU with 5 000 € since.
    EXPECT_EQ(sellerLegalForm(false, LegalForm::sasu, QStringLiteral("eurl")), LegalForm::eurl);
    // The first argument tells whether the document is still editable. When false, the frozen form
    // and capital win over the current ones; when true, the current ones are used.
    EXPECT_EQ(sellerShareCapital(false, LegalForm::sasu, 500000, QStringLiteral("eurl"), 100000), 100000);
    EXPECT_EQ(sellerLegalForm(true, LegalForm::sasu, QStringLiteral("eurl")), LegalForm::sasu);
    EXPECT_EQ(sellerShareCapital(true, LegalForm::sasu, 500000, QStringLiteral("eurl"), 100000), 500000);
    // Not yet frozen (empty text) once no longer editable: a sole trader, no capital printed.
    EXPECT_EQ(sellerLegalForm(false, LegalForm::sasu, QString()), LegalForm::ei);
    // The empty text reads as a sole trader, so the company's current 5 000 € must not appear.
    EXPECT_EQ(sellerShareCapital(false, LegalForm::sasu, 500000, QString(), 0), std::nullopt);
}

TEST(LegalMentions, CapitalAndHeadOffice)
{
    // French amounts use a narrow no-break space between thousands and a no-break space before the
    // euro sign; ordinary spaces would make the comparisons fail.
    const QChar nbsp(0x00A0);
    const QChar narrow(0x202F);
    EXPECT_EQ(capitalMention(LegalForm::sasu, 100000),
        QStringLiteral("SASU au capital de 1") + narrow + "000" + nbsp + u"€");
    EXPECT_EQ(capitalMention(LegalForm::eurl, 100050),
        QStringLiteral("EURL au capital de 1") + narrow + "000,50" + nbsp + u"€");
    // A company without capital still shows its form, while a sole trader gets no mention at all.
    EXPECT_EQ(capitalMention(LegalForm::sasu, 0), QStringLiteral("SASU"));
    EXPECT_EQ(capitalMention(LegalForm::eiReal, 100000), std::nullopt);

    const QString french = *capitalMention(LegalForm::sasu, 100000);
    EXPECT_EQ(legalFormAndCapitalMention(LegalForm::sasu, 100000, AppLanguage::french, " / "), french);
    // The French mention comes first and the translation follows the separator. In French there is
    // nothing to add.
    EXPECT_EQ(legalFormAndCapitalMention(LegalForm::sasu, 100000, AppLanguage::english, " / "),
        french + QStringLiteral(" / SASU with a share capital of €1,000"));
    // With no capital, both languages would read "SASU", so it is written once.
    EXPECT_EQ(
        legalFormAndCapitalMention(LegalForm::sasu, 0, AppLanguage::german, " / "), QStringLiteral("SASU"));
    EXPECT_EQ(legalFormAndCapitalMention(LegalForm::ei, 100000, AppLanguage::german, " / "), std::nullopt);

    EXPECT_EQ(headOfficeFooterLine(QStringLiteral("1 rue de la Paix, Paris"), AppLanguage::french),
        QStringLiteral("Siège social : 1 rue de la Paix, Paris"));
    // Both labels are printed but the address appears once, and the colon follows the German
    // usage, without a space before it.
    EXPECT_EQ(headOfficeFooterLine(QStringLiteral("1 rue de la Paix, Paris"), AppLanguage::german),
        QStringLiteral("Siège social / Firmensitz: 1 rue de la Paix, Paris"));
}

TEST(LegalForms, SummariesOfTheRegime)
{
    AppLanguage::Override french(AppLanguage::french);
    // Companies get an empty summary; the sole trader forms get a text.
    EXPECT_TRUE(regimeSummary(LegalForm::sasu, ActivityCategory::bncSSI).isEmpty());
    EXPECT_TRUE(regimeSummary(LegalForm::eurl, ActivityCategory::bicSales).isEmpty());
    EXPECT_TRUE(regimeSummary(LegalForm::ei, ActivityCategory::bicSales)
                    .startsWith(QStringLiteral("Déclarations URSSAF")));
    EXPECT_TRUE(regimeSummary(LegalForm::eiReal, ActivityCategory::bncCIPAV)
                    .startsWith(QStringLiteral("Bénéfice réel :")));
    EXPECT_TRUE(
        regimeSummary(LegalForm::eiReal, ActivityCategory::bicServices).contains(QStringLiteral("(BIC)")));
    EXPECT_TRUE(
        bookkeepingSummary(AccountingBasis::cash).startsWith(QStringLiteral("Activité libérale (BNC)")));
    EXPECT_TRUE(bookkeepingSummary(AccountingBasis::accrual).contains(QStringLiteral("expert-comptable")));
}
