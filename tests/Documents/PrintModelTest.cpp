#include "Documents/Rendering/PrintModel.h"

#include "PrintSamples.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::PrintModelRules;

TEST(PrintModelRules, OldDiscountWordingPrintsAsTheCurrentOne)
{
    EXPECT_EQ(currentDiscountWording(QStringLiteral("Pas d'escompte pour paiement anticipé.")),
              QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(currentDiscountWording(QStringLiteral("Escompte 2 % à 10 jours")), QStringLiteral("Escompte 2 % à 10 jours"));
}

TEST(PrintModelRules, FooterKeepsEachNonBlankPartJoinedBySlash)
{
    EXPECT_EQ(footerNote(QStringLiteral("A"), QStringLiteral("B")), QStringLiteral("A / B"));
    EXPECT_EQ(footerNote(QStringLiteral("A"), QString()), QStringLiteral("A"));
    EXPECT_EQ(footerNote(QStringLiteral("   "), QStringLiteral("B")), QStringLiteral("B"));
    EXPECT_EQ(footerNote(QStringLiteral(" A "), QStringLiteral("\t")), QStringLiteral(" A "));
    // A line break is content, not blank.
    EXPECT_EQ(footerNote(QStringLiteral("\n"), QString()), QStringLiteral("\n"));
    EXPECT_EQ(trimmedKeepingLineBreaks(QStringLiteral(" \tRCS Lyon\n ")), QStringLiteral("RCS Lyon\n"));
}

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

TEST(PrintModelRules, PaymentQRNeedsAnIssuedEuroInvoiceStillToBePaid)
{
    PaymentQRInput input {DocumentKind::invoice, false, true, QStringLiteral("EUR"), samples::seller(), 12000, 2000,
                          QStringLiteral("F-2026-0003")};
    const auto text = paymentQR(input);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QStringLiteral("\nEUR100.00\n")));
    EXPECT_TRUE(text->endsWith(QStringLiteral("\nF-2026-0003")));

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
        PaymentQRInput refused = input;
        change(refused);
        EXPECT_FALSE(paymentQR(refused));
    }
}

TEST(PrintModelRules, FileNames)
{
    const struct {
        FileNameInput input;
        QString name;
    } cases[] = {
        {{QStringLiteral("Durand / Fils"), false, QStringLiteral("Devis"), QString(), QStringLiteral("D-2026-0007"), 3},
         QStringLiteral("Devis D-2026-0007 v3 - Durand - Fils.pdf")},
        {{QStringLiteral("Durand / Fils"), true, QStringLiteral("Facture"), QStringLiteral("Projet de facture"),
          QStringLiteral("Projet"), 1},
         QStringLiteral("Projet de facture - Durand - Fils.pdf")},
        {{QStringLiteral("A/B"), false, QStringLiteral("Facture"), QString(), QStringLiteral("F-2026-0012"), 1},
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
