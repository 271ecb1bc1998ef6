/*
 * Checks the sentences that documents print in French, English, Spanish and German: that
 * translations exist and differ from the French, that chosen French wordings and dates are exact,
 * how a mention is joined to its translation, and when a replacement note is recognised or a
 * consumer warning is due. Nearly every call takes the language as an argument, so the tests set
 * no application language first. They have only one fixed date in common.
 */
#include "Documents/Engine/PrintedTexts.h"

#include "Documents/Engine/CompanyTexts.h"

#include <gtest/gtest.h>

namespace tavolin {
namespace {

// Start of the day in the current calendar, so the expected strings below can name the day alone.
// 14 cannot be a month, so a date printed with day and month swapped would fail.
Instant valentine()
{
    return Calendar::current().startOfDay(QDate(2025, 2, 14));
}

TEST(PrintedTexts, EveryPrintedTextExistsInTheFourLanguages)
{
    // Each text becomes a function of the language alone: those that need a number, a date or a
    // kind are wrapped with fixed values, the others stand as they are. The name beside it serves
    // only to tell which text failed.
    const QList<std::pair<const char*, std::function<QString(AppLanguage)>>> texts{
        {"quote",
            [](AppLanguage l) { return documentTypeTitle(DocumentKind::quote, InvoiceType::standard, l); }},
        {"invoice",
            [](AppLanguage l) { return documentTypeTitle(DocumentKind::invoice, InvoiceType::standard, l); }},
        {"deposit",
            [](AppLanguage l) { return documentTypeTitle(DocumentKind::invoice, InvoiceType::deposit, l); }},
        {"final",
            [](AppLanguage l) { return documentTypeTitle(DocumentKind::invoice, InvoiceType::final, l); }},
        {"credit",
            [](AppLanguage l) { return documentTypeTitle(DocumentKind::creditNote, InvoiceType::final, l); }},
        {"project title", projectTitleText},
        {"project number", projectNumberText},
        {"draft", draftText},
        {"banner", projectBannerText},
        {"superseded", supersededText},
        {"time spent", timeSpentText},
        {"version", [](AppLanguage l) { return versionNoteText(3, valentine(), l); }},
        {"credit title", [](AppLanguage l) { return creditNoteReference(QStringLiteral("F-2025-0012"), l); }},
        {"cancels",
            [](AppLanguage l) { return cancelsInvoiceNote(QStringLiteral("F-2025-0012"), valentine(), l); }},
        {"replaces",
            [](AppLanguage l) {
                return replacesInvoiceNote(QStringLiteral("F-1"), QStringLiteral("A-1"), l);
            }},
        {"deposit line",
            [](AppLanguage l) { return depositLineLabel(QStringLiteral("30 %"), QStringLiteral("D-1"), l); }},
        {"deposit note", [](AppLanguage l) { return depositOnQuoteNote(QStringLiteral("D-1"), l); }},
        {"deduction", [](AppLanguage l) { return depositDeductionLabel(QStringLiteral("F-1"), l); }},
        {"according", [](AppLanguage l) { return accordingToQuoteNote(QStringLiteral("D-1"), l); }},
        {"services", [](AppLanguage l) { return operationCategoryText(OperationCategory::services, l); }},
        {"goods", [](AppLanguage l) { return operationCategoryText(OperationCategory::goods, l); }},
        {"mixed", [](AppLanguage l) { return operationCategoryText(OperationCategory::mixed, l); }},
        {"debits", vatOnDebitsText},
        {"indemnity", recoveryIndemnityText},
        {"insurance", [](AppLanguage l) { return insuranceMentionText(QStringLiteral("AXA n° 12"), l); }},
    };
    // French is the reference. A language that falls back to the French wording fails the second
    // check, one that gives nothing fails the first.
    for (const auto& [name, text] : texts) {
        const QString french = text(AppLanguage::french);
        for (AppLanguage language : {AppLanguage::english, AppLanguage::spanish, AppLanguage::german}) {
            const QString translated = text(language);
            EXPECT_FALSE(translated.isEmpty()) << name;
            EXPECT_NE(translated, french) << name << " in " << language.rawValue().toStdString();
        }
    }
    const QStringList mentions{QStringLiteral("TVA non applicable, art. 293 B du CGI"),
        QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS"),
        QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."),
        QStringLiteral("Escompte pour paiement anticipé : néant"),
        QStringLiteral(
            "Garantie légale de conformité : deux ans à compter de la délivrance du bien (articles L. "
            "217-3 et suivants du code de la consommation).")};
    // In French a standard mention comes back letter for letter; in the other languages the result
    // must differ from it.
    for (const QString& mention : mentions) {
        EXPECT_EQ(standardMentionTranslation(mention, AppLanguage::french), mention);
        for (AppLanguage language : {AppLanguage::english, AppLanguage::spanish, AppLanguage::german})
            EXPECT_NE(standardMentionTranslation(mention, language), mention) << mention.toStdString();
    }
}

TEST(PrintedTexts, FrenchWordingOfTheEngineNotes)
{
    // The number passed is that of the new version, and the text names the one before it: 3 gives
    // "remplace la version 2". The date stands after the replaced version.
    EXPECT_EQ(versionNoteText(3, valentine(), AppLanguage::french),
        QStringLiteral("Version 3 — remplace la version 2 du 14/02/2025"));
    // 10 March prints as 10/03/2025, day first and the month padded to two digits.
    EXPECT_EQ(cancelsInvoiceNote(QStringLiteral("F-2025-0012"),
                  Calendar::current().startOfDay(QDate(2025, 3, 10)), AppLanguage::french),
        QStringLiteral("Annule la facture F-2025-0012 du 10/03/2025."));
    EXPECT_EQ(documentDateText(valentine(), AppLanguage::german), QStringLiteral("14.02.2025"));
    EXPECT_EQ(insuranceMentionText(QStringLiteral("AXA"), AppLanguage::french),
        QStringLiteral("Assurance professionnelle : AXA"));
    // Outside French the label is bilingual: the French words come first, then a slash and the
    // translation, and the insurer's details follow once at the end.
    EXPECT_TRUE(insuranceMentionText(QStringLiteral("AXA"), AppLanguage::german)
                    .startsWith(QStringLiteral("Assurance professionnelle / ")));
    EXPECT_TRUE(
        insuranceMentionText(QStringLiteral("AXA"), AppLanguage::german).endsWith(QStringLiteral(": AXA")));
    // The label is made of the code, a dash and a name. For XQQ the code itself takes the place of
    // the name.
    EXPECT_EQ(currencyMenuLabel(QStringLiteral("XQQ")), QStringLiteral("XQQ — XQQ"));
}

TEST(PrintedTexts, MentionsAndTheirTranslations)
{
    const QString text = QStringLiteral("Mention");
    // A translation is added only when the language is not French and the translation differs from
    // the text, so no sentence is printed twice.
    EXPECT_EQ(withTranslation(text, QStringLiteral("Other"), AppLanguage::french), text);
    EXPECT_EQ(withTranslation(text, text, AppLanguage::english), text);
    // An empty translation still adds the line break here: "Mention" becomes "Mention" followed by
    // an empty line. The function below is the one that drops a blank translation.
    EXPECT_EQ(withTranslation(text, QString(), AppLanguage::english), text + u'\n');
    // With no mention the translation stands alone, without a line break before it.
    EXPECT_EQ(mentionWithTranslation(QString(), QStringLiteral("Only"), AppLanguage::english),
        QStringLiteral("Only"));
    // A translation of spaces only counts as none, just like an absent one, and the mention stays
    // as it is.
    EXPECT_EQ(mentionWithTranslation(text, QStringLiteral("  "), AppLanguage::english), text);
    EXPECT_EQ(mentionWithTranslation(text, std::nullopt, AppLanguage::english), text);
    // Two French wordings for the absence of an early payment discount lead to the same German
    // sentence.
    EXPECT_EQ(standardMentionTranslation(
                  QStringLiteral("Pas d'escompte pour paiement anticipé."), AppLanguage::german),
        standardMentionTranslation(
            QStringLiteral("Escompte pour paiement anticipé : néant"), AppLanguage::german));
    // The wording must match exactly: one trailing space is enough to find no translation, and the
    // result is then empty rather than the French text.
    EXPECT_EQ(standardMentionTranslation(
                  QStringLiteral("Escompte pour paiement anticipé : néant "), AppLanguage::english),
        std::nullopt);
}

TEST(PrintedTexts, ReplacementNotesAreRecognisedInTheirOwnLanguage)
{
    const QString french = replacesInvoiceNote(
        QStringLiteral("F-2025-0007"), QStringLiteral("A-2025-0002"), AppLanguage::french);
    EXPECT_TRUE(isReplacesInvoiceNote(french, AppLanguage::french));
    // Spaces and tabs around the note do not matter.
    EXPECT_TRUE(
        isReplacesInvoiceNote(QStringLiteral(" \t") + french + QStringLiteral("\t"), AppLanguage::french));
    // The fixed words of the sentence decide, not the numbers: a note made with two empty numbers
    // is still recognised.
    EXPECT_TRUE(isReplacesInvoiceNote(replacesInvoiceNote({}, {}, AppLanguage::french), AppLanguage::french));
    // The opening words alone are not enough. This sentence has no place for the second number
    // that a full note carries.
    EXPECT_FALSE(isReplacesInvoiceNote(QStringLiteral("Remplace la facture n° ."), AppLanguage::french));
    const QString english = replacesInvoiceNote(
        QStringLiteral("F-2025-0007"), QStringLiteral("A-2025-0002"), AppLanguage::english);
    // Only the wording of the given language is tried, so a caller must pass the language the note
    // was written in.
    EXPECT_FALSE(isReplacesInvoiceNote(english, AppLanguage::french));
    EXPECT_TRUE(isReplacesInvoiceNote(english, AppLanguage::english));
    EXPECT_FALSE(isReplacesInvoiceNote(QStringLiteral("Merci de votre confiance."), AppLanguage::french));
}

TEST(PrintedTexts, ConsumerWarningOnlyForIndividualsAbroad)
{
    // Either condition alone rules the warning out: a document in French, or a false last
    // argument.
    EXPECT_FALSE(consumerLanguageWarning(DocumentKind::quote, AppLanguage::french, true));
    EXPECT_FALSE(consumerLanguageWarning(DocumentKind::quote, AppLanguage::english, false));
    // The warning names the document in French: a quote is "le devis", while a credit note goes
    // under "la facture".
    EXPECT_TRUE(consumerLanguageWarning(DocumentKind::quote, AppLanguage::english, true)
                    ->contains(QStringLiteral("le devis")));
    EXPECT_TRUE(consumerLanguageWarning(DocumentKind::creditNote, AppLanguage::english, true)
                    ->contains(QStringLiteral("la facture")));
}

} // namespace
} // namespace tavolin
