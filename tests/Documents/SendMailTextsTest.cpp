/*
 * Pins the wording of the send-by-mail texts, which depend on the document's state and on the
 * interface language set by AppLanguage::Override.
 */
#include "Documents/Messaging/SendMailTexts.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(SendMailTexts, TitleAndSubtitleFollowTheDocument)
{
    AppLanguage::Override french(AppLanguage::french);
    // A reminder takes precedence over a draft when both flags are set.
    EXPECT_EQ(SendMailTexts::title(true, true), QStringLiteral("Relancer par e-mail"));
    EXPECT_EQ(SendMailTexts::title(false, true), QStringLiteral("Envoyer le projet par e-mail"));
    EXPECT_EQ(SendMailTexts::title(false, false), QStringLiteral("Envoyer par e-mail"));
    // For a draft the label passed in, "Brouillon", is left out and the kind itself says that it
    // is a draft.
    EXPECT_EQ(SendMailTexts::subtitle(
                  DocumentKind::invoice, true, QStringLiteral("Brouillon"), QStringLiteral("Nord")),
        QStringLiteral("Projet de facture · Nord"));
    EXPECT_EQ(SendMailTexts::subtitle(
                  DocumentKind::invoice, false, QStringLiteral("F-2026-0001"), QStringLiteral("Nord")),
        QStringLiteral("Facture F-2026-0001 · Nord"));
}

TEST(SendMailTexts, TheLanguageNoteNamesBothLanguagesAsTheInterfaceWritesThem)
{
    {
        AppLanguage::Override french(AppLanguage::french);
        // No note when both languages are the same.
        EXPECT_EQ(SendMailTexts::languageNote(AppLanguage::french, AppLanguage::french), std::nullopt);
        EXPECT_EQ(SendMailTexts::languageNote(AppLanguage::french, AppLanguage::english),
            QStringLiteral("Le document reste en français ; cet envoi et son PDF sont en anglais, avec les "
                           "mentions françaises."));
    }
    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(SendMailTexts::languageName(AppLanguage::german), QStringLiteral("German"));
    // Set while the English override is still alive: the latest one applies, and the same language
    // is now named in Spanish.
    AppLanguage::Override spanish(AppLanguage::spanish);
    EXPECT_EQ(SendMailTexts::languageName(AppLanguage::german), QStringLiteral("alemán"));
}
