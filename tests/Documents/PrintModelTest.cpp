/*
 * Checks the rules behind the print model on plain values, without a store: wording, footer,
 * template and accent, VAT mention, translations, payment code and file names. Several tests start
 * from one valid input and change a field at a time, so each expected result can be traced to a
 * single condition; where the same input is reused, the checks depend on the order of the changes
 * before them. The last test covers the equality of whole models, starting from a sample invoice.
 */
#include "Documents/Rendering/PrintModel.h"

#include "PrintSamples.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::PrintModelRules;

// Only the known old sentence is replaced; a company's own wording passes through untouched.
TEST(PrintModelRules, OldDiscountWordingPrintsAsTheCurrentOne)
{
    EXPECT_EQ(currentDiscountWording(QStringLiteral("Pas d'escompte pour paiement anticipé.")),
        QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(currentDiscountWording(QStringLiteral("Escompte 2 % à 10 jours")),
        QStringLiteral("Escompte 2 % à 10 jours"));
}

// Blankness decides whether a part is kept, but a kept part is not trimmed: " A " comes out with
// its spaces.
TEST(PrintModelRules, FooterKeepsEachNonBlankPartJoinedBySlash)
{
    EXPECT_EQ(footerNote(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A / B"));
    EXPECT_EQ(footerNote(QStringLiteral("A"), QString()), QStringLiteral("A"));
    EXPECT_EQ(footerNote(QStringLiteral("   "), QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(footerNote(QStringLiteral(" A "), QStringLiteral("\t")), QStringLiteral(" A "));
    // A line break is content, not blank.
    EXPECT_EQ(footerNote(QStringLiteral("\n"), QString()), QStringLiteral("\n"));
}

// An unknown name counts like a missing one, so "unknown" falls through to the company's band, and
// an empty company value ends at classic. The accent has no company step and goes straight to
// indigo.
TEST(PrintModelRules, TemplateAndAccentFallBackToCompanyThenClassicAndIndigo)
{
    EXPECT_EQ(resolvedTemplate(QStringLiteral("modern"), QStringLiteral("band")), DocumentTemplate::modern);
    EXPECT_EQ(resolvedTemplate(QStringLiteral("unknown"), QStringLiteral("band")), DocumentTemplate::band);
    EXPECT_EQ(resolvedTemplate(std::nullopt, QStringLiteral("elegant")), DocumentTemplate::elegant);
    EXPECT_EQ(resolvedTemplate(std::nullopt, QString()), DocumentTemplate::classic);
    EXPECT_EQ(resolvedAccent(QStringLiteral("teal")), NamedColor::teal);
    EXPECT_EQ(resolvedAccent(QStringLiteral("beige")), NamedColor::indigo);
    EXPECT_EQ(resolvedAccent(std::nullopt), NamedColor::indigo);
}

// The same input is changed step by step, so each check builds on the assignments above it and
// they cannot be reordered freely.
TEST(PrintModelRules, VATMentionFollowsTheCompanyWhileEditableThenTheDocument)
{
    const QString article = QStringLiteral("TVA non applicable, art. 293 B du CGI");
    // Starts with VAT off, an editable document and a company under the franchise; the frozen
    // "figée" must then be ignored.
    VATMentionInput input{false, true, true, article, samples::day(2026, 12, 31), QStringLiteral("figée")};
    EXPECT_EQ(vatMention(input), article);
    // One day later the same company text gives way to the new article, so the issue date picks
    // the wording, with 1 January 2027 as the first day of the new one.
    input.issueDate = samples::day(2027, 1, 1);
    EXPECT_EQ(vatMention(input), QStringLiteral("TVA non applicable, art. L. 233-3 du CIBS"));
    // A registered seller never prints the franchise mention: its draft prints the exemption it chose.
    input.companyVATFranchise = false;
    input.frozenMention = QStringLiteral("Exonération de TVA, article 262 I du CGI");
    EXPECT_EQ(vatMention(input), input.frozenMention);
    input.frozenMention.clear();
    EXPECT_EQ(vatMention(input), QString());
    input.frozenMention = QStringLiteral("figée");
    // Once the document is closed to changes, its frozen mention prints whatever the company's VAT
    // status.
    input.editable = false;
    EXPECT_EQ(vatMention(input), QStringLiteral("figée"));
    // With VAT charged no mention prints, even though a frozen one is still there.
    input.vatEnabled = true;
    EXPECT_EQ(vatMention(input), QString());
}

// The first argument tells whether the document is frozen and printed in its own language. If so
// the company's text is never used, even when nothing was stored.
TEST(PrintModelRules, MentionTranslationsFrozenInTheirOwnLanguageLiveInAnother)
{
    const QString penalty = QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal.");
    const std::optional<QString> company = QStringLiteral("Company text");
    // Issued and printed in its own language: what was stored, else the standard wording.
    EXPECT_EQ(mentionTranslation(true, QStringLiteral("Stored"), penalty, company, AppLanguage::english),
        QStringLiteral("Stored"));
    // An empty stored text counts as none; this penalty sentence has a standard English wording,
    // which steps in.
    EXPECT_EQ(mentionTranslation(true, QString(), penalty, company, AppLanguage::english),
        QStringLiteral("Late payment penalties: three times the statutory interest rate."));
    EXPECT_EQ(
        mentionTranslation(true, std::nullopt, QStringLiteral("Texte libre"), company, AppLanguage::english),
        std::nullopt);
    // Otherwise the company's text for the language, and nothing in French.
    EXPECT_EQ(
        mentionTranslation(false, QStringLiteral("Stored"), penalty, company, AppLanguage::german), company);
    // French is the language of the mention itself, so the company text is dropped.
    EXPECT_EQ(mentionTranslation(false, QStringLiteral("Stored"), penalty, company, AppLanguage::french),
        std::nullopt);
}

TEST(PrintModelRules, PaymentQRNeedsAnIssuedEuroInvoiceStillToBePaid)
{
    // 120.00 in total with 20.00 already paid. The sample seller's IBAN is written with spaces,
    // which must not prevent the code.
    PaymentQRInput input{DocumentKind::invoice, false, true, QStringLiteral("EUR"), samples::seller(), 12000,
        2000, QStringLiteral("F-2026-0003")};
    const auto text = paymentQR(input);
    ASSERT_TRUE(text);
    // The line breaks on both sides pin the amount to a line of its own: 12000 - 2000 = 10000
    // cents, written 100.00. The number then closes the text with no line break after it.
    EXPECT_TRUE(text->contains(QStringLiteral("\nEUR100.00\n")));
    EXPECT_TRUE(text->endsWith(QStringLiteral("\nF-2026-0003")));

    // Each entry breaks one condition. The currency code is compared with its case, so "eur" is
    // refused; paid in full and overpaid by one cent are both refused, as is an IBAN cut short.
    const std::function<void(PaymentQRInput&)> refusals[] = {
        [](PaymentQRInput& i) { i.kind = DocumentKind::quote; },
        [](PaymentQRInput& i) { i.kind = DocumentKind::creditNote; },
        [](PaymentQRInput& i) { i.isProject = true; },
        [](PaymentQRInput& i) { i.showPaymentQR = false; },
        [](PaymentQRInput& i) { i.currencyCode = QStringLiteral("USD"); },
        [](PaymentQRInput& i) { i.currencyCode = QStringLiteral("eur"); },
        [](PaymentQRInput& i) { i.paidCents = i.totalCents; },
        [](PaymentQRInput& i) { i.paidCents = i.totalCents + 1; },
        [](PaymentQRInput& i) { i.seller.iban = QStringLiteral("FR76 3000"); },
    };
    for (const auto& change : refusals) {
        // A fresh copy for each change keeps one refusal from hiding another.
        PaymentQRInput refused = input;
        change(refused);
        EXPECT_FALSE(paymentQR(refused));
    }
}

TEST(PrintModelRules, FileNames)
{
    // The cases cover the parts that come and go: a version shows from 2 on, so 3 gives "v3" and 1
    // gives nothing; a project uses its own title and leaves out the number; an empty buyer leaves
    // out the dash. Slashes and backslashes become dashes in the buyer and in the number.
    const struct {
        FileNameInput input;
        QString name;
    } cases[] = {
        {{QStringLiteral("Durand / Fils"), false, QStringLiteral("Devis"), QString(),
             QStringLiteral("D-2026-0007"), 3},
            QStringLiteral("Devis D-2026-0007 v3 - Durand - Fils.pdf")},
        {{QStringLiteral("Durand / Fils"), true, QStringLiteral("Facture"),
             QStringLiteral("Projet de facture"), QStringLiteral("Projet"), 1},
            QStringLiteral("Projet de facture - Durand - Fils.pdf")},
        {{QStringLiteral("A/B"), false, QStringLiteral("Facture"), QString(), QStringLiteral("F-2026-0012"),
             1},
            QStringLiteral("Facture F-2026-0012 - A-B.pdf")},
        {{QString(), false, QStringLiteral("Avoir"), QString(), QStringLiteral("A-2026-0001"), 1},
            QStringLiteral("Avoir A-2026-0001.pdf")},
        // A number read from the store never names another folder.
        {{QString(), false, QStringLiteral("Facture"), QString(), QStringLiteral("../../x\\y"), 1},
            QStringLiteral("Facture ..-..-x-y.pdf")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fileName(c.input), c.name);
}

TEST(PrintModel, EqualityCoversEveryPrintedRespect)
{
    const PrintModel model = samples::servicesInvoice();
    const PrintModel copy = model;
    EXPECT_EQ(copy, model);
    // Some changes would be easy to miss on paper: one second more on the service end keeps the
    // same day, and an empty signature is set where the sample sets none. Both must still make the
    // models differ.
    const std::function<void(PrintModel&)> changes[] = {
        [](PrintModel& m) { m.language = AppLanguage::german; },
        [](PrintModel& m) { m.paidCents += 1; },
        [](PrintModel& m) { m.lines[0].details += u'.'; },
        [](PrintModel& m) { m.seller.logoData = QByteArray("x"); },
        [](PrintModel& m) { m.signatureData = QByteArray(); },
        [](PrintModel& m) { m.serviceEnd = m.serviceEnd->addingSeconds(1); },
        [](PrintModel& m) { m.documentTemplate = DocumentTemplate::band; },
    };
    for (const auto& change : changes) {
        PrintModel changed = model;
        change(changed);
        EXPECT_NE(changed, model);
    }
}
