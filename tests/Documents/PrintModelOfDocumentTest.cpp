/*
 * Follows stored documents to what gets printed: the tests build documents in an in-memory store
 * and compare what PrintModel::of makes of them, or the file name and bytes DocumentPDF gives,
 * with the expected text. The fixture supplies a company and a client; document() makes a draft or
 * a numbered document, and freeze() adds the snapshots and the sent date that make it print from
 * its own copies. Order counts: freeze() copies the company's mentions as they stand, so a test of
 * frozen content calls it before changing the company.
 */
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/Rendering/PrintModel.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Payment.h"
#include "PrintSamples.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const QString iban = QStringLiteral("FR7630006000011234567890189");

// A store with the company and one client, and helpers to make documents in it.
class PrintModelOfDocument : public ::testing::Test {
protected:
    // Runs before each test, so every test gets its own store and may rename, change or remove
    // records without touching the others.
    void SetUp() override
    {
        context = StoreContext::inMemory();
        company = context->create<Company>();
        company->setName(QStringLiteral("Marie Durand"));
        company->setLegalSuffix(QStringLiteral("EI"));
        company->setTradeName(QStringLiteral("Atelier Durand"));
        company->setIban(iban);
        company->setShowPaymentQR(true);
        company->setLatePenaltyText(
            QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."));
        // PrintModel::of is expected to turn this old sentence into the current wording, while
        // freeze() copies it unchanged into the document.
        company->setDiscountText(QStringLiteral("Pas d'escompte pour paiement anticipé."));
        // The slash in the name must survive in the printed buyer and become a dash in file names.
        client = context->create<Client>(QStringLiteral("Durand / Fils"), true);
    }

    // The number decides the status: without one the document is a draft, with one it is issued.
    // An issued document still has no snapshots and no sent date until freeze() is called on it.
    Document* document(const QString& kind, std::optional<QString> number = std::nullopt)
    {
        Document* made = context->create<Document>(kind);
        made->setNumber(number);
        made->setStatusRaw(number ? QStringLiteral("issued") : QStringLiteral("draft"));
        made->setClient(client);
        made->setCurrencyCode(QStringLiteral("EUR"));
        made->setLanguageCode(QStringLiteral("fr"));
        DocumentLine line;
        line.label = QStringLiteral("Conseil");
        // 1000.00 at 20 % VAT gives a total of 1200.00, from which the payment test derives its
        // amounts.
        line.unitPriceCents = 100000;
        line.vatRateBP = 2000;
        made->setLines({line});
        made->setVatEnabled(true);
        return made;
    }

    // Issues `made` as the engine would: number, frozen seller and buyer, sent.
    void freeze(Document& made)
    {
        PartySnapshot seller;
        // Equals what the live company prints as long as it is unchanged, its name followed by its
        // suffix, so only a later change to the company tells frozen from live.
        seller.name = QStringLiteral("Marie Durand EI");
        seller.iban = iban;
        made.setCompanySnapshot(seller);
        PartySnapshot buyer;
        buyer.name = QStringLiteral("Durand / Fils");
        buyer.isCompany = true;
        made.setClientSnapshot(buyer);
        // Both mentions are read from the company at this moment; later changes to the company
        // must not reach the document.
        made.setLatePenaltyText(company->latePenaltyText());
        made.setDiscountText(company->discountText());
        made.setSellerLegalFormRaw(QStringLiteral("ei"));
        // For a quote this date closes the document to changes: with the snapshots in place but no
        // sent date, it prints the live company again.
        made.setSentAt(samples::day(2026, 3, 2));
    }

    std::unique_ptr<StoreContext> context;
    // Both pointers refer to records made through the context and are set again in SetUp, so they
    // hold for one test only.
    Company* company = nullptr;
    Client* client = nullptr;
};

} // namespace

// A quote without a number is a draft but no project; an invoice without one is a project. The
// word printed in place of the number follows the language of the print.
TEST_F(PrintModelOfDocument, DraftsAndProjectsPrintTheirWordInsteadOfANumber)
{
    Document* quote = document(QStringLiteral("quote"));
    const PrintModel draft = PrintModel::of(*quote, *company);
    EXPECT_TRUE(draft.isDraft);
    EXPECT_FALSE(draft.isProject);
    EXPECT_EQ(draft.number, QStringLiteral("Brouillon"));
    EXPECT_EQ(draft.typeTitle, QStringLiteral("Devis"));

    Document* invoice = document(QStringLiteral("invoice"));
    invoice->setPaymentLink(QStringLiteral("https://pay.example/1"));
    // The language passed here wins over the document's own "fr".
    const PrintModel project = PrintModel::of(*invoice, *company, AppLanguage::english);
    EXPECT_TRUE(project.isProject);
    EXPECT_EQ(project.number, QStringLiteral("Draft"));
    EXPECT_EQ(project.language, AppLanguage::english);
    EXPECT_TRUE(project.paymentLink.isEmpty());
    // The company shows payment codes, has an IBAN and the currency is the euro, so the project
    // state alone keeps the code away.
    EXPECT_FALSE(project.paymentQR);
    // The live seller and the old discount wording in its current form.
    EXPECT_EQ(project.seller.name, QStringLiteral("Marie Durand EI"));
    EXPECT_EQ(project.seller.contactName, QStringLiteral("Atelier Durand"));
    // The mention itself stays French even in an English print.
    EXPECT_EQ(project.discountText, QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(project.buyer.name, QStringLiteral("Durand / Fils"));
}

// Every company and client change comes after freeze(), so any new value showing up in the first
// model means that live data leaked into a frozen document.
TEST_F(PrintModelOfDocument, AnIssuedDocumentPrintsWhatWasFrozenWhateverTheCompanyBecame)
{
    Document* invoice = document(QStringLiteral("invoice"), QStringLiteral("F-2026-0012"));
    freeze(*invoice);
    invoice->setLatePenaltyTranslation(QStringLiteral("Stored translation"));
    company->setName(QStringLiteral("Nouveau nom"));
    company->setLegalFormRaw(QStringLiteral("sasu"));
    company->setShareCapitalCents(100000);
    company->setLatePenaltyText(QStringLiteral("Autre texte"));
    client->setName(QStringLiteral("Renamed client"));

    const PrintModel own = PrintModel::of(*invoice, *company);
    EXPECT_EQ(own.seller.name, QStringLiteral("Marie Durand EI"));
    EXPECT_EQ(own.buyer.name, QStringLiteral("Durand / Fils"));
    EXPECT_EQ(own.sellerLegalForm, LegalForm::ei);
    // freeze() sets no share capital, so zero is printed and not the 100000 the company has by
    // now.
    EXPECT_EQ(own.sellerCapitalCents, 0);
    EXPECT_EQ(
        own.latePenaltyText, QStringLiteral("Pénalités de retard : trois fois le taux d'intérêt légal."));
    // In French nothing is printed beside the mention.
    EXPECT_EQ(mentionWithTranslation(own.latePenaltyText, own.latePenaltyTranslation, AppLanguage::french),
        own.latePenaltyText);

    // In its own (foreign) language the frozen translation; in another one the company's text.
    invoice->setLanguageCode(QStringLiteral("en"));
    // Same invoice, but English is now its own language, which is the condition for using the
    // stored translation.
    EXPECT_EQ(
        PrintModel::of(*invoice, *company).latePenaltyTranslation, QStringLiteral("Stored translation"));
    const PrintModel german = PrintModel::of(*invoice, *company, AppLanguage::german);
    // ASSERT ends the test when there is no German text, so the next line never dereferences an
    // empty optional.
    ASSERT_TRUE(german.discountTranslation);
    EXPECT_NE(*german.discountTranslation, QStringLiteral("Stored translation"));

    // A quote issued but not sent is still editable and follows the company.
    Document* quote = document(QStringLiteral("quote"), QStringLiteral("D-2026-0003"));
    freeze(*quote);
    // The snapshots stay in place; removing the sent date alone must be enough to make them
    // ignored.
    quote->setSentAt(std::nullopt);
    const PrintModel live = PrintModel::of(*quote, *company);
    // The name comes without "EI" now that the company's legal form is sasu.
    EXPECT_EQ(live.seller.name, QStringLiteral("Nouveau nom"));
    EXPECT_EQ(live.sellerLegalForm, LegalForm::sasu);
    EXPECT_EQ(live.sellerCapitalCents, 100000);
    EXPECT_EQ(live.buyer.name, QStringLiteral("Renamed client"));
}

// Blanks are cut from each end up to the first other character, and line breaks count as such.
// QString::trimmed() would fail here, since it removes line breaks and form feeds too.
TEST_F(PrintModelOfDocument, MentionsAndPurchaseOrderLoseTheBlanksAtTheirEndsAndKeepTheirLineBreaks)
{
    company->setRegistrationMention(QStringLiteral("\u00A0RCS Lyon 912 345 678\n\t"));
    company->setInsuranceMention(QStringLiteral(" MMA\u000C"));
    Document* invoice = document(QStringLiteral("invoice"));
    invoice->setPurchaseOrderReference(QStringLiteral("\u202FBC-17 \u2028"));

    const PrintModel model = PrintModel::of(*invoice, *company);
    // The no-break space in front and the tab at the end go; the newline before the tab stops the
    // cutting.
    EXPECT_EQ(model.registrationMention, QStringLiteral("RCS Lyon 912 345 678\n"));
    EXPECT_EQ(model.insuranceMention, QStringLiteral("MMA\u000C"));
    // The space before the line separator stays, because the separator already ended the cutting
    // from the right.
    EXPECT_EQ(model.purchaseOrder, QStringLiteral("BC-17 \u2028"));
}

TEST_F(PrintModelOfDocument, PaymentQRCarriesWhatIsStillDueOnlyForAnIssuedInvoiceInEuros)
{
    Document* invoice = document(QStringLiteral("invoice"), QStringLiteral("F-2026-0007"));
    freeze(*invoice);
    Payment* payment = context->create<Payment>(samples::day(2026, 3, 5), 20000);
    payment->setDocument(invoice);

    const PrintModel model = PrintModel::of(*invoice, *company);
    EXPECT_EQ(model.paidCents, 20000);
    ASSERT_TRUE(model.paymentQR);
    // 1200.00 less the 200.00 paid leaves 1000.00.
    EXPECT_TRUE(model.paymentQR->contains(QStringLiteral("EUR1000.00"))) << model.paymentQR->toStdString();
    EXPECT_TRUE(model.paymentQR->contains(QStringLiteral("F-2026-0007")));

    invoice->setCurrencyCode(QStringLiteral("USD"));
    // Each refusal is tested alone: the currency, then the company's setting, is put back before
    // the next change.
    EXPECT_FALSE(PrintModel::of(*invoice, *company).paymentQR);
    invoice->setCurrencyCode(QStringLiteral("EUR"));
    company->setShowPaymentQR(false);
    EXPECT_FALSE(PrintModel::of(*invoice, *company).paymentQR);
    company->setShowPaymentQR(true);
    // Paying the whole 1200.00 leaves nothing due, hence no code.
    payment->setAmountCents(120000);
    EXPECT_FALSE(PrintModel::of(*invoice, *company).paymentQR);
}

TEST_F(PrintModelOfDocument, BrandGivesTemplateAndAccentUntilItIsDeleted)
{
    // Band differs from the brand's modern and from the classic default, so the last checks show
    // that the company's choice was really used.
    company->setDocumentTemplateRaw(QStringLiteral("band"));
    Brand* brand = context->create<Brand>(QStringLiteral("Studio Nord"));
    brand->setColorRaw(QStringLiteral("teal"));
    brand->setDocumentTemplateRaw(QStringLiteral("modern"));
    Document* quote = document(QStringLiteral("quote"));
    quote->setBrandID(brand->id());

    const PrintModel branded = PrintModel::of(*quote, *company);
    EXPECT_EQ(branded.documentTemplate, DocumentTemplate::modern);
    EXPECT_EQ(branded.accentColor, NamedColor::teal);
    EXPECT_EQ(branded.seller.contactName, QStringLiteral("Studio Nord"));

    // The test leaves the quote's brand ID alone, so printing has to cope with a brand that is
    // gone.
    context->remove(brand);
    const PrintModel plain = PrintModel::of(*quote, *company);
    EXPECT_EQ(plain.documentTemplate, DocumentTemplate::band);
    EXPECT_EQ(plain.accentColor, NamedColor::indigo);
}

TEST_F(PrintModelOfDocument, WithoutClientTheBuyerIsAnEmptyCompany)
{
    Document* quote = document(QStringLiteral("quote"));
    quote->setClient(nullptr);
    const PrintModel model = PrintModel::of(*quote, *company);
    EXPECT_TRUE(model.buyer.name.isEmpty());
    EXPECT_TRUE(model.buyer.addressLines.isEmpty());
    EXPECT_TRUE(model.buyer.isCompany);
    // Without a buyer name the separating dash is dropped as well.
    EXPECT_EQ(DocumentPDF::fileName(*quote), QStringLiteral("Devis Brouillon.pdf"));
}

// The version is counted along the source IDs: third points to second and second to first, which
// makes third version 3. The note takes its date from the version being replaced.
TEST_F(PrintModelOfDocument, QuoteVersionsCarryTheirNoteAndNumberInTheFileName)
{
    Document* first = document(QStringLiteral("quote"), QStringLiteral("D-2026-0005"));
    first->setIssueDate(samples::day(2026, 2, 1));
    Document* second = document(QStringLiteral("quote"), QStringLiteral("D-2026-0006"));
    second->setIssueDate(samples::day(2026, 2, 10));
    second->setSourceID(first->id());
    Document* third = document(QStringLiteral("quote"), QStringLiteral("D-2026-0007"));
    third->setSourceID(second->id());
    for (Document* quote : {first, second, third})
        freeze(*quote);

    EXPECT_EQ(PrintModel::of(*third, *company).versionNote,
        QStringLiteral("Version 3 — remplace la version 2 du 10/02/2026"));
    EXPECT_FALSE(PrintModel::of(*first, *company).versionNote);
    EXPECT_EQ(DocumentPDF::fileName(*third), QStringLiteral("Devis D-2026-0007 v3 - Durand - Fils.pdf"));

    // Outside a store there is no chain to follow.
    Document detached(QStringLiteral("quote"));
    detached.setNumber(QStringLiteral("D-2026-0007"));
    // The ID belongs to a real quote, but a document made on its own has no store in which to look
    // it up.
    detached.setSourceID(second->id());
    EXPECT_FALSE(PrintModel::of(detached, *company).versionNote);

    Document* project = document(QStringLiteral("invoice"));
    EXPECT_EQ(DocumentPDF::fileName(*project), QStringLiteral("Projet de facture - Durand - Fils.pdf"));
    Document* deposit = document(QStringLiteral("invoice"), QStringLiteral("F-2026-0012"));
    // A deposit invoice keeps the plain "Facture" in its file name.
    deposit->setInvoiceTypeRaw(QStringLiteral("deposit"));
    freeze(*deposit);
    EXPECT_EQ(DocumentPDF::fileName(*deposit), QStringLiteral("Facture F-2026-0012 - Durand - Fils.pdf"));
}

TEST_F(PrintModelOfDocument, FooterJoinsTheCompanyTextAndItsTranslation)
{
    company->setFooterNote(QStringLiteral("Merci"));
    CompanyLanguageTexts english;
    english.languageCode = QStringLiteral("en");
    english.footer = QStringLiteral("Thank you");
    company->setLanguageTexts({english});
    Document* quote = document(QStringLiteral("quote"));
    EXPECT_EQ(PrintModel::of(*quote, *company, AppLanguage::english).footerNote,
        QStringLiteral("Merci / Thank you"));
    EXPECT_EQ(PrintModel::of(*quote, *company).footerNote, QStringLiteral("Merci"));
    // Spaces alone count as no text, so the translation stands without a slash.
    company->setFooterNote(QStringLiteral("   "));
    EXPECT_EQ(PrintModel::of(*quote, *company, AppLanguage::english).footerNote, QStringLiteral("Thank you"));
}

TEST_F(PrintModelOfDocument, ADocumentRendersToAPdfNamedForItsBuyer)
{
    Document* invoice = document(QStringLiteral("invoice"), QStringLiteral("F-2026-0020"));
    freeze(*invoice);
    const auto bytes = DocumentPDF::data(*invoice, *company);
    // The error is read only when the check fails, as gtest evaluates the streamed part just then.
    ASSERT_TRUE(bytes) << message(bytes.error()).toStdString();
    EXPECT_TRUE(bytes->startsWith("%PDF-"));
    // Kept for looking at: gallery/invoice.pdf beside the test program.
    QDir().mkpath(QStringLiteral("gallery"));
    // Written under the printed name, "Facture F-2026-0020 - Durand - Fils.pdf", relative to the
    // working directory. A failed opening is passed over and does not fail the test.
    QFile file(QStringLiteral("gallery/") + DocumentPDF::fileName(*invoice));
    if (file.open(QIODevice::WriteOnly)) file.write(*bytes);
}
