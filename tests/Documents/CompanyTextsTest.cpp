#include "Documents/Engine/CompanyTexts.h"

#include "Model/Company.h"

#include <gtest/gtest.h>

namespace tavolin {
namespace {

using namespace CompanyTexts;

TEST(CompanyTexts, TheFormerDiscountWordingReadsAsTheCurrentOne)
{
    Company company;
    company.setDiscountText(QStringLiteral("Pas d'escompte pour paiement anticipé."));
    EXPECT_EQ(frenchText(company, CompanyTextKind::discount),
        QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(company.discountText(), QStringLiteral("Pas d'escompte pour paiement anticipé.")); // unchanged
    EXPECT_EQ(documentText(company, CompanyTextKind::discount, AppLanguage::english),
        QStringLiteral("No discount for early payment"));
    EXPECT_EQ(documentText(company, CompanyTextKind::discount, AppLanguage::french), std::nullopt);
    company.setLatePenaltyText(QStringLiteral("Pénalités : trois fois le taux légal."));
    EXPECT_EQ(documentText(company, CompanyTextKind::latePenalty, AppLanguage::english), std::nullopt);
    EXPECT_EQ(text(company, CompanyTextKind::latePenalty, AppLanguage::english), QString());
    EXPECT_EQ(translatedText(company, CompanyTextKind::latePenalty, AppLanguage::english),
        QStringLiteral("Pénalités : trois fois le taux légal."));
}

TEST(CompanyTexts, ForeignEntriesHoldOnlyWhatTheUserWrote)
{
    Company company;
    const QString englishReminder = *defaultMailBody(DocumentKind::invoice, true, AppLanguage::english);
    setText(company, englishReminder, CompanyTextKind::reminderEmail, AppLanguage::english);
    EXPECT_TRUE(company.languageTexts().isEmpty());

    setText(company, QStringLiteral("Ihr Fußtext"), CompanyTextKind::footer, AppLanguage::german);
    ASSERT_EQ(company.languageTexts().size(), 1);
    EXPECT_EQ(company.languageTexts().first().languageCode, QStringLiteral("de"));
    EXPECT_EQ(
        documentText(company, CompanyTextKind::footer, AppLanguage::german), QStringLiteral("Ihr Fußtext"));
    EXPECT_EQ(documentText(company, CompanyTextKind::footer, AppLanguage::spanish), std::nullopt);
    setText(company, QString(), CompanyTextKind::footer, AppLanguage::german);
    EXPECT_TRUE(company.languageTexts().isEmpty());

    setText(company, QStringLiteral("Sin descuento."), CompanyTextKind::discount, AppLanguage::spanish);
    resetText(company, CompanyTextKind::discount, AppLanguage::spanish);
    EXPECT_TRUE(company.languageTexts().isEmpty());

    // Blank stored texts count as absent; only the first entry of a language is read.
    CompanyLanguageTexts blank;
    blank.languageCode = QStringLiteral("en");
    blank.invoiceEmail = QStringLiteral("   ");
    CompanyLanguageTexts second = blank;
    second.invoiceEmail = QStringLiteral("Second");
    company.setLanguageTexts({blank, second});
    EXPECT_EQ(text(company, CompanyTextKind::invoiceEmail, AppLanguage::english),
        *defaultMailBody(DocumentKind::invoice, false, AppLanguage::english));
}

TEST(CompanyTexts, ResettingFrenchRestoresOnlyTheMessages)
{
    Company company;
    company.setEmailQuoteTemplate(QStringLiteral("Bonjour"));
    company.setFooterNote(QStringLiteral("Pied de page"));
    resetText(company, CompanyTextKind::quoteEmail, AppLanguage::french);
    resetText(company, CompanyTextKind::footer, AppLanguage::french);
    EXPECT_EQ(company.emailQuoteTemplate(), *frenchDefault(CompanyTextKind::quoteEmail));
    EXPECT_EQ(company.footerNote(), QStringLiteral("Pied de page"));
    EXPECT_EQ(text(company, CompanyTextKind::footer, AppLanguage::french), QStringLiteral("Pied de page"));
    // A credit note's e-mail uses the invoice message.
    EXPECT_EQ(translatedText(company, mailKind(DocumentKind::creditNote, false), AppLanguage::english),
        *defaultMailBody(DocumentKind::invoice, false, AppLanguage::english));
}

} // namespace
} // namespace tavolin
