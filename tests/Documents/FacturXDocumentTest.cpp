#include "Documents/EInvoicing/FacturXDocument.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "EngineFixture.h"
#include "FacturXValidation.h"
#include "Model/DocumentRules.h"

#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;
using namespace Qt::Literals::StringLiterals;

TEST(FacturXDocument, AddressLinesSplitIntoStreetPostcodeCityAndCountry)
{
    struct Case {
        const char* name;
        QStringList lines;
        QStringList street;
        const char* postcode;
        const char* city;
        const char* country;
    };
    const Case cases[] = {
        {"french", {u"10 place de la Gare"_s, u"69001 Lyon"_s}, {u"10 place de la Gare"_s}, "69001", "Lyon",
            "FR"},
        {"named country", {u"Hauptstraße 5"_s, u"10115 Berlin"_s, u"Allemagne"_s}, {u"Hauptstraße 5"_s},
            "10115", "Berlin", "DE"},
        {"upper case", {u"10115 Berlin"_s, u"ALLEMAGNE"_s}, {}, "10115", "Berlin", "DE"},
        {"accents", {u"1 Main St"_s, u"10001 New York"_s, u"États-Unis"_s}, {u"1 Main St"_s}, "10001",
            "New York", "US"},
        {"two letters", {u"10115 Berlin"_s, u"de"_s}, {}, "10115", "Berlin", "DE"},
        {"unknown country", {u"10115 Berlin"_s, u"Deutschland"_s}, {}, "10115", "Berlin", "FR"},
        {"lines between dropped", {u"Rue X"_s, u"1000 Bruxelles"_s, u"Bâtiment B"_s, u"Belgique"_s},
            {u"Rue X"_s}, "1000", "Bruxelles", "BE"},
        {"digits alone", {u"Rue X"_s, u"75011"_s}, {u"Rue X"_s, u"75011"_s}, "", "", "FR"},
        {"last match wins", {u"75011 Paris"_s, u"Rue Y"_s, u"69001 Lyon"_s}, {u"75011 Paris"_s, u"Rue Y"_s},
            "69001", "Lyon", "FR"},
        {"tab, no space", {u"75011\tParis"_s}, {}, "75011\tParis", "", "FR"},
        {"spaces kept in city", {u"75011  Paris"_s}, {}, "75011", " Paris", "FR"},
        {"nothing", {}, {}, "", "", "FR"},
    };
    for (const Case& c : cases) {
        PartySnapshot snapshot;
        snapshot.addressLines = c.lines;
        const FacturXXML::Party party = FacturXXML::party(snapshot, QString(), QString());
        EXPECT_EQ(party.lines, c.street) << c.name;
        EXPECT_EQ(party.postcode, QString::fromUtf8(c.postcode)) << c.name;
        EXPECT_EQ(party.city, QString::fromUtf8(c.city)) << c.name;
        EXPECT_EQ(party.country, QString::fromLatin1(c.country)) << c.name;
    }

    PartySnapshot snapshot;
    snapshot.siren = u"123 456 789 00012"_s; // a SIRET keeps its 14 digits; the writer leaves it out
    snapshot.vatNumber = u"FR 12\t123456789"_s;
    const FacturXXML::Party party = FacturXXML::party(snapshot, u" \tAtelier\t "_s, u"SASU"_s);
    EXPECT_EQ(party.siren, u"12345678900012"_s);
    EXPECT_EQ(party.vatNumber, u"FR12123456789"_s);
    EXPECT_EQ(party.tradingName, u"Atelier"_s);
    EXPECT_EQ(party.legalInfo, u"SASU"_s);
}

TEST(FacturXDocument, DeliveryAddressBecomesAShipToParty)
{
    const auto shipTo = FacturXXML::shipTo(u"12 rue des Lilas, 75011 Paris"_s);
    ASSERT_TRUE(shipTo);
    EXPECT_EQ(shipTo->lines, QStringList{u"12 rue des Lilas"_s});
    EXPECT_EQ(shipTo->postcode, u"75011"_s);
    EXPECT_EQ(shipTo->city, u"Paris"_s);
    EXPECT_EQ(shipTo->country, u"FR"_s);

    const auto lines = FacturXXML::shipTo(u"Entrepôt Nord\n\n  Quai 3 ,\t\n1000 Bruxelles\nBelgique"_s);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->lines, (QStringList{u"Entrepôt Nord"_s, u"Quai 3"_s}));
    EXPECT_EQ(lines->country, u"BE"_s);

    EXPECT_FALSE(FacturXXML::shipTo(QString()));
    EXPECT_FALSE(FacturXXML::shipTo(u" ,\n\t, "_s));
}

namespace {

class FacturXDocumentTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        client->setAddressLine1(u"Rue X"_s);
        client->setPostalCode(u"1000"_s);
        client->setCity(u"Bruxelles"_s);
        client->setCountry(u"Belgique"_s);
        client->setDeliveryAddress(u"12 rue des Lilas, 75011 Paris"_s);
        ASSERT_TRUE(context->save());
    }

    static EInvoiceReader::SupplierInvoice readBack(const QByteArray& pdf)
    {
        const auto read = EInvoiceReader::read(pdf);
        EXPECT_TRUE(read) << "the Factur-X PDF does not read back";
        return read.value_or(EInvoiceReader::SupplierInvoice{});
    }
};

} // namespace

TEST_F(FacturXDocumentTest, IssuedInvoiceAndItsCreditNoteBecomeFacturXFilesWithTheirTotals)
{
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    invoice->setPurchaseOrderReference(u" \tBC-77 \t"_s);
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2025, 3, 10), *context));
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 20000, day(2025, 3, 12), PaymentMethod::transfer, QString(), std::nullopt, *context));

    const FacturXXML::Input input = FacturXXML::input(*invoice, *company);
    EXPECT_EQ(input.number, *invoice->number());
    EXPECT_EQ(input.typeCode, u"380"_s);
    EXPECT_EQ(input.issueDate, QDate(2025, 3, 10));
    EXPECT_EQ(input.seller.name, invoice->companySnapshot()->name);
    EXPECT_EQ(input.seller.postcode, u"69001"_s);
    EXPECT_EQ(input.buyer.name, u"Société Martin"_s);
    EXPECT_EQ(input.buyer.lines, QStringList{u"Rue X"_s});
    EXPECT_EQ(input.buyer.postcode, u"1000"_s);
    EXPECT_EQ(input.buyer.country, u"BE"_s);
    ASSERT_TRUE(input.shipTo);
    EXPECT_EQ(input.shipTo->city, u"Paris"_s);
    EXPECT_EQ(input.paidCents, 20000);
    EXPECT_EQ(input.purchaseOrder, u"BC-77"_s);
    EXPECT_EQ(input.billingFrame, u"S1"_s);
    EXPECT_FALSE(input.referencedInvoice);
    ASSERT_EQ(input.notes.size(), 5);
    EXPECT_FALSE(invoice->latePenaltyText().isEmpty());
    EXPECT_EQ(input.notes[2], (FacturXXML::Note{invoice->latePenaltyText(), u"PMD"_s}));
    EXPECT_EQ(input.notes[3],
        (FacturXXML::Note{u"Indemnité forfaitaire pour frais de recouvrement : 40 €."_s, u"PMT"_s}));

    const auto pdf = FacturX::makePDF(*invoice, *company);
    ASSERT_TRUE(pdf) << message(pdf.error()).toStdString();
    const auto fromInvoice = readBack(*pdf);
    EXPECT_EQ(fromInvoice.format, u"Factur-X"_s);
    EXPECT_EQ(fromInvoice.number, *invoice->number());
    EXPECT_EQ(fromInvoice.totalCents, 120000);
    EXPECT_EQ(fromInvoice.vatCents, 20000);
    EXPECT_FALSE(fromInvoice.isCreditNote);

    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2025, 3, 20), *context));
    const FacturXXML::Input credit = FacturXXML::input(**note, *company);
    EXPECT_EQ(credit.typeCode, u"381"_s);
    EXPECT_EQ(credit.paidCents, 0);
    EXPECT_EQ(credit.referencedInvoice, invoice->number());
    EXPECT_EQ(credit.referencedInvoiceDate, QDate(2025, 3, 10));
    EXPECT_EQ(credit.billingFrame, u"S1"_s);

    const auto creditPDF = FacturX::makePDF(**note, *company);
    ASSERT_TRUE(creditPDF) << message(creditPDF.error()).toStdString();
    const auto fromCredit = readBack(*creditPDF);
    EXPECT_TRUE(fromCredit.isCreditNote);
    EXPECT_EQ(fromCredit.number, *(*note)->number());
    EXPECT_EQ(fromCredit.totalCents, -120000);

    // A credit note whose invoice is gone carries no reference.
    (*note)->setSourceID(QUuid::createUuid());
    EXPECT_FALSE(FacturXXML::input(**note, *company).referencedInvoice);

    expectValidFacturX({{u"mapped-invoice"_s, FacturXXML::xml(input).value_or(QString())},
        {u"mapped-credit-note"_s, FacturXXML::xml(credit).value_or(QString())}});
}

TEST_F(FacturXDocumentTest, DraftsAndQuotesAreRefusedBeforeAnythingIsRendered)
{
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    Document* quote = issued(DocumentKind::quote, day(2025, 3, 10));
    ASSERT_TRUE(quote->number());
    for (const Document* document : {invoice, quote}) {
        const auto pdf = FacturX::makePDF(*document, *company);
        ASSERT_FALSE(pdf);
        EXPECT_EQ(pdf.error(), FacturXError::notIssued);
    }
}

TEST_F(FacturXDocumentTest, TypeBillingFrameNotesAndVATFollowTheDocument)
{
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    invoice->setInvoiceTypeRaw(rawValue(InvoiceType::final));
    QList<DocumentLine> lines = invoice->lines();
    DocumentLine deduction = lines[0];
    deduction.unitPriceCents = -30000; // the deposit already invoiced
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"S1"_s);
    invoice->setLines(lines + QList<DocumentLine>{deduction});
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"S4"_s);
    setOperationCategory(*invoice, OperationCategory::mixed);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"M4"_s);
    // Deductions entered as negative quantities at a positive price are not seen as deposits.
    deduction.unitPriceCents = 30000;
    deduction.quantityMilli = -1000;
    invoice->setLines(lines + QList<DocumentLine>{deduction});
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"M1"_s);

    invoice->setInvoiceTypeRaw(rawValue(InvoiceType::deposit));
    EXPECT_EQ(FacturXXML::input(*invoice, *company).typeCode, u"386"_s);

    invoice->setVatEURCents(5000);
    invoice->setVatEnabled(false);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).vatEURCents, 0);
    invoice->setVatEnabled(true);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).vatEURCents, 5000);

    const QString privateNote
        = u"Indemnité forfaitaire pour frais de recouvrement : sans objet (client particulier)."_s;
    PartySnapshot person;
    person.name = u"Jeanne Petit"_s;
    invoice->setClientSnapshot(person);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).notes[3].content, privateNote);
    invoice->setClientSnapshot(std::nullopt);
    invoice->setClient(nullptr);
    const FacturXXML::Input anonymous = FacturXXML::input(*invoice, *company);
    EXPECT_TRUE(anonymous.notes[3].content.endsWith(u"40 €."_s));
    EXPECT_TRUE(anonymous.buyer.name.isEmpty());
    EXPECT_FALSE(anonymous.shipTo);
}
