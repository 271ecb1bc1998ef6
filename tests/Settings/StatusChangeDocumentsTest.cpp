// A change of legal status and of VAT regime reaches the documents issued afterwards, while the ones
// issued before print as they were; a document of each brand carries its brand.
#include "../Documents/PdfInspection.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Settings/BrandEditing.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Issues invoices from a company whose details change between them, renders each to PDF and checks
// the text read back from it. `issue` makes and issues a dated invoice, and `printed` renders it
// with the company as it stands at that moment. An old invoice whose text stays the same after the
// company has changed therefore got its seller when it was issued. Company changes must be made
// before `issue` to show up on the page.
struct StatusChange : ::testing::Test {
    void SetUp() override
    {
        // Enough details for the starting legal form to pass the checks at issue; the VAT number
        // is left out, which the first test relies on.
        company = context->create<Company>();
        company->setName(QStringLiteral("Marie Durand"));
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        company->setRegistrationMention(QStringLiteral("RCS Lyon"));
        company->setIban(QStringLiteral("FR76 3000 6000 0112 3456 7890 189"));
        client = context->create<Client>(QStringLiteral("Société Martin"), true);
        ASSERT_TRUE(context->save());
    }

    // Makes the invoice through the workflow, moves it to `day`, gives it one line and issues it.
    // A failure is reported without ending the test, and the document is returned even then.
    Document* issue(const QDate& day, std::optional<QUuid> brand = std::nullopt)
    {
        Document* document
            = DocumentWorkflow::make(DocumentKind::invoice, client, brand, std::nullopt, *context);
        // Due after the company's term from its own day, so that the printed pages never depend on today.
        const Calendar calendar = Calendar::current();
        // Counted in calendar days, so a clock change can't shift it. With a term of 30 days, an
        // invoice moved to 2 March 2026 falls due on 1 April.
        const qint64 term = calendar.day(document->issueDate()).daysTo(calendar.day(document->dueDate()));
        document->setIssueDate(calendar.startOfDay(day));
        document->setDueDate(calendar.startOfDay(day.addDays(term)));
        DocumentLine line;
        line.label = QStringLiteral("Accompagnement");
        line.unitPriceCents = 100000;
        // Follows the company's current regime, so the same helper serves with and without VAT.
        line.vatRateBP = company->defaultVATRateBP();
        document->setLines({line});
        // The moment of issue is the real one, while the date on the invoice stays the one set
        // above.
        const auto issued = DocumentWorkflow::issue(*document, Instant::now(), *context);
        // The error is read only when there is one, hence the condition inside the message.
        EXPECT_TRUE(issued) << (issued ? "" : issued.error().message().toStdString());
        return document;
    }

    // Returns the text of the PDF and also keeps the file in the gallery to look at. If rendering
    // fails, the failure is recorded and the text is empty; a gallery file that can't be opened
    // doesn't fail the test.
    QString printed(const Document& document, const QString& galleryName)
    {
        // The company is passed as it is now, not as it was at issue.
        const auto pdf = DocumentPDF::data(document, *company);
        EXPECT_TRUE(pdf);
        if (!pdf) return {};
        QFile file(tavolin::testing::galleryPath(galleryName));
        if (file.open(QIODevice::WriteOnly)) file.write(*pdf);
        return tavolin::testing::pdfText(*pdf);
    }

    // Each test has a fresh store in memory, so changes to the company don't reach the next test.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
    Client* client = nullptr;
};

} // namespace

TEST_F(StatusChange, DocumentsIssuedBeforeKeepTheSellerTheyWereIssuedBy)
{
    // Issued before any change, under the starting legal form.
    Document* micro = issue(QDate(2026, 3, 2));
    const QString before = printed(*micro, QStringLiteral("settings-invoice-micro.pdf"));
    // "EI" is not part of the stored name; the rendering adds it for this legal form.
    EXPECT_TRUE(before.contains(QStringLiteral("Marie Durand EI"))) << before.toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("TVA non applicable")));

    // The micro-entrepreneur becomes an EURL that charges VAT, with another bank.
    setLegalForm(*company, LegalForm::eurl);
    company->setName(QStringLiteral("Durand Conseil"));
    // In cents: 500000 is the 5 000 euros looked for on the page below.
    company->setShareCapitalCents(500000);
    company->setVatFranchise(false);
    company->setIban(QStringLiteral("FR14 2004 1010 0505 0001 3M02 606"));
    ASSERT_TRUE(context->save());

    // Issuing asks for the registry town and the VAT number first, and names the fields.
    company->setRegistrationMention(QStringLiteral("RCS"));
    // Built by hand because `issue` counts a refusal as a failure, and here the refusal is
    // expected.
    Document* refused
        = DocumentWorkflow::make(DocumentKind::invoice, client, std::nullopt, std::nullopt, *context);
    refused->setIssueDate(Calendar::current().startOfDay(QDate(2026, 4, 1)));
    refused->setDueDate(Calendar::current().startOfDay(QDate(2026, 5, 1)));
    DocumentLine line;
    line.label = QStringLiteral("Accompagnement");
    line.unitPriceCents = 100000;
    line.vatRateBP = 2000;
    refused->setLines({line});
    const auto refusal = DocumentWorkflow::issue(*refused, Instant::now(), *context);
    // Fatal, because the lines below read the error.
    ASSERT_FALSE(refusal);
    // "RCS" without a town counts as missing, and the VAT number is needed now that the exemption
    // is off. The lists are compared in order.
    EXPECT_EQ(refusal.error().missingFields,
        (QList<CompanyField>{CompanyField::registration, CompanyField::vatNumber}));
    EXPECT_EQ(refusal.error().message(),
        QStringLiteral(
            "Le profil de l'entreprise est incomplet (immatriculation au RCS, n° de TVA). Complétez-le "
            "dans les Réglages."));
    company->setRegistrationMention(QStringLiteral("RCS Lyon"));
    company->setVatNumber(QStringLiteral("FR12123456789"));
    // The same document goes through once the two fields are filled, so a refusal leaves it ready
    // to be issued again.
    ASSERT_TRUE(DocumentWorkflow::issue(*refused, Instant::now(), *context));

    const QString after = printed(*refused, QStringLiteral("settings-invoice-eurl.pdf"));
    EXPECT_TRUE(after.contains(QStringLiteral("Durand Conseil")));
    EXPECT_TRUE(after.contains(QStringLiteral("EURL au capital de 5 000")));
    EXPECT_TRUE(after.contains(QStringLiteral("RCS Lyon")));
    EXPECT_TRUE(after.contains(QStringLiteral("FR12123456789")));
    EXPECT_FALSE(after.contains(QStringLiteral("TVA non applicable")));
    // The text of a PDF may come back with or without the spaces between groups, so either form
    // will do.
    EXPECT_TRUE(
        after.contains(QStringLiteral("FR14 2004")) || after.contains(QStringLiteral("FR1420041010")));

    // The invoice issued before prints as it did.
    const QString again = printed(*micro, QStringLiteral("settings-invoice-micro-again.pdf"));
    // The whole text is compared. By now the company's name, legal form, VAT regime and bank have
    // all changed, so any of them leaking in would show.
    EXPECT_EQ(again, before);
}

TEST_F(StatusChange, EachBrandCarriesItsOwnDetails)
{
    Brand* norvane = BrandEditing::addBrand(*context);
    norvane->setName(QStringLiteral("Norvane"));
    norvane->setEmail(QStringLiteral("bonjour@norvane.fr"));
    // A wide logo here and a square one for the other brand; the text checks don't cover them, but
    // the gallery files show both.
    norvane->setLogoData(tavolin::testing::pngBytes(QSize(240, 80), QColor(60, 70, 200)));
    Brand* pollen = BrandEditing::addBrand(*context);
    pollen->setName(QStringLiteral("Studio Pollen"));
    pollen->setEmail(QStringLiteral("studio@pollen.fr"));
    pollen->setWebsite(QStringLiteral("pollen.fr"));
    pollen->setLogoData(tavolin::testing::pngBytes(QSize(120, 120), QColor(230, 140, 30)));
    ASSERT_TRUE(context->save());

    // The brand is handed over by its id, and the invoice takes its contact details from it.
    const QString first
        = printed(*issue(QDate(2026, 5, 4), norvane->id()), QStringLiteral("settings-invoice-norvane.pdf"));
    const QString second
        = printed(*issue(QDate(2026, 5, 5), pollen->id()), QStringLiteral("settings-invoice-pollen.pdf"));
    EXPECT_TRUE(first.contains(QStringLiteral("bonjour@norvane.fr")));
    // The other brand's e-mail and website both contain this word, so neither may appear here.
    EXPECT_FALSE(first.contains(QStringLiteral("pollen")));
    EXPECT_TRUE(second.contains(QStringLiteral("studio@pollen.fr")));
    // The company's legal name and SIREN stay on both.
    for (const QString& text : {first, second}) {
        EXPECT_TRUE(text.contains(QStringLiteral("Marie Durand EI")));
        // Only the first group is looked for, since the number may be printed in groups of three.
        EXPECT_TRUE(text.contains(QStringLiteral("123")));
    }
}

TEST_F(StatusChange, EachLegalFormPrintsItsOwnSellerAndVATLines)
{
    // One legal form with its VAT regime, the texts its invoice must contain and those it must
    // not.
    struct Case {
        LegalForm form;
        QString name;
        bool franchise;
        QStringList printed;
        QStringList absent;
    };
    // Both regimes occur for a sole trader and for a company, so the seller line and the VAT line
    // are checked independently. "Total TTC" may only appear where VAT is charged.
    const QList<Case> cases{
        {LegalForm::ei, QStringLiteral("Marie Durand"), true,
            {QStringLiteral("Marie Durand EI"), QStringLiteral("TVA non applicable")},
            {QStringLiteral("au capital"), QStringLiteral("Total TTC")}},
        {LegalForm::eiReal, QStringLiteral("Marie Durand"), false,
            {QStringLiteral("Marie Durand EI"), QStringLiteral("FR12123456789"), QStringLiteral("Total TTC")},
            {QStringLiteral("au capital"), QStringLiteral("TVA non applicable")}},
        {LegalForm::eurl, QStringLiteral("Durand Conseil"), false,
            {QStringLiteral("EURL au capital de 5 000"), QStringLiteral("FR12123456789")},
            {QStringLiteral("Durand Conseil EI"), QStringLiteral("TVA non applicable")}},
        {LegalForm::sasu, QStringLiteral("Norvane"), true,
            {QStringLiteral("SASU au capital de 5 000"), QStringLiteral("TVA non applicable")},
            {QStringLiteral("Norvane EI"), QStringLiteral("Total TTC")}},
    };
    int day = 1;
    for (const Case& c : cases) {
        // Names the legal form in any failure below, as the checks are the same lines for every
        // case.
        SCOPED_TRACE(rawValue(c.form).toStdString());
        // The cases share one company, so each pass has to set every field the previous one may
        // have left behind.
        setLegalForm(*company, c.form);
        company->setName(c.name);
        // Set for sole traders too: their invoices must leave the capital out because of the legal
        // form, not because the value is missing.
        company->setShareCapitalCents(500000);
        company->setVatFranchise(c.franchise);
        // Also present in the exempt cases, so that incomplete details never block the issue.
        company->setVatNumber(QStringLiteral("FR12123456789"));
        ASSERT_TRUE(context->save());
        // Each case gets its own day, from 1 to 4 June.
        const QString text = printed(
            *issue(QDate(2026, 6, day++)), QStringLiteral("settings-invoice-%1.pdf").arg(rawValue(c.form)));
        for (const QString& expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
        for (const QString& unexpected : c.absent)
            EXPECT_FALSE(text.contains(unexpected)) << unexpected.toStdString();
    }
}
