/*
 * Checks how documents and addresses are mapped to Factur-X data, and that the PDFs made from them
 * read back with the same figures. The address tests call the mapping directly on snapshots and
 * text. The fixture tests take documents through the workflow (draft, issue, payment, credit
 * note), map them with FacturXXML::input, render them with FacturX::makePDF and read the result
 * with EInvoiceReader. The XML of the mapped documents is gathered and handed to the validator at
 * the end of a test.
 */
#include "Documents/EInvoicing/FacturXDocument.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Documents/Engine/PrintedTexts.h"
#include "EngineFixture.h"
#include "FacturXValidation.h"
#include "Model/DocumentRules.h"
#include "PdfInspection.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;
using namespace Qt::Literals::StringLiterals;

// Works in three parts: addresses known only as lines, addresses with structured fields, and the
// tidying of identifiers and names.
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
    // An empty country means it could not be determined, which differs from the FR expected when
    // nothing points abroad. A line counts as postcode and city only if it starts with a postcode
    // followed by a space and a city, so "New York, NY 10001" and a bare "75011" stay in the
    // street. An unknown last line such as "Atlantide" is still taken as a country: it leaves the
    // street and keeps the French default from applying.
    const Case cases[] = {
        {"french", {u"10 place de la Gare"_s, u"69001 Lyon"_s}, {u"10 place de la Gare"_s}, "69001", "Lyon",
            "FR"},
        {"named country", {u"Hauptstraße 5"_s, u"10115 Berlin"_s, u"Allemagne"_s}, {u"Hauptstraße 5"_s},
            "10115", "Berlin", "DE"},
        {"upper case", {u"10115 Berlin"_s, u"ALLEMAGNE"_s}, {}, "10115", "Berlin", "DE"},
        {"accents", {u"1 Main St"_s, u"10001 New York"_s, u"États-Unis"_s}, {u"1 Main St"_s}, "10001",
            "New York", "US"},
        {"two letters", {u"10115 Berlin"_s, u"de"_s}, {}, "10115", "Berlin", "DE"},
        {"name in German", {u"10115 Berlin"_s, u"Deutschland"_s}, {}, "10115", "Berlin", "DE"},
        {"Canadian", {u"1 rue Sherbrooke"_s, u"H2X 1Y4 Montréal"_s, u"Canada"_s}, {u"1 rue Sherbrooke"_s},
            "H2X 1Y4", "Montréal", "CA"},
        {"British", {u"10 Downing Street"_s, u"SW1A 2AA London"_s, u"Royaume-Uni"_s},
            {u"10 Downing Street"_s}, "SW1A 2AA", "London", "GB"},
        {"American, city first", {u"1 Main St"_s, u"New York, NY 10001"_s, u"USA"_s},
            {u"1 Main St"_s, u"New York, NY 10001"_s}, "", "", "US"},
        {"Austrian", {u"Stephansplatz 1"_s, u"1010 Wien"_s, u"Autriche"_s}, {u"Stephansplatz 1"_s}, "1010",
            "Wien", "AT"},
        {"Dutch postcode", {u"Dam 1"_s, u"1012 LG Amsterdam"_s, u"Pays-Bas"_s}, {u"Dam 1"_s}, "1012 LG",
            "Amsterdam", "NL"},
        // A postcode of another country's form never makes the buyer French: the country stays unknown.
        {"foreign postcode, no country", {u"Stephansplatz 1"_s, u"1010 Wien"_s}, {u"Stephansplatz 1"_s},
            "1010", "Wien", ""},
        {"British postcode, no country", {u"SW1A 2AA London"_s}, {}, "SW1A 2AA", "London", ""},
        {"unknown country", {u"10115 Berlin"_s, u"Atlantide"_s}, {}, "10115", "Berlin", ""},
        {"lines between dropped", {u"Rue X"_s, u"1000 Bruxelles"_s, u"Bâtiment B"_s, u"Belgique"_s},
            {u"Rue X"_s}, "1000", "Bruxelles", "BE"},
        {"digits alone", {u"Rue X"_s, u"75011"_s}, {u"Rue X"_s, u"75011"_s}, "", "", "FR"},
        {"last match wins", {u"75011 Paris"_s, u"Rue Y"_s, u"69001 Lyon"_s}, {u"75011 Paris"_s, u"Rue Y"_s},
            "69001", "Lyon", "FR"},
        {"tab, no space", {u"75011\tParis"_s}, {}, "75011\tParis", "", "FR"},
        {"spaces kept in city", {u"75011  Paris"_s}, {}, "75011", " Paris", "FR"},
        {"nothing", {}, {}, "", "", "FR"},
    };
    // The case name goes into each message because the loop carries on after a failure.
    for (const Case& c : cases) {
        PartySnapshot snapshot;
        snapshot.addressLines = c.lines;
        const FacturXXML::Party party = FacturXXML::party(snapshot, QString(), QString());
        EXPECT_EQ(party.lines, c.street) << c.name;
        EXPECT_EQ(party.postcode, QString::fromUtf8(c.postcode)) << c.name;
        EXPECT_EQ(party.city, QString::fromUtf8(c.city)) << c.name;
        EXPECT_EQ(party.country, QString::fromLatin1(c.country)) << c.name;
    }

    // The country field, read against the ISO table, wins over anything the lines say.
    struct Field {
        const char* country;
        const char* postalCode;
        const char* code;
    };
    // With no country given, the postcode decides: "75011" has the French form and gives FR,
    // "1010" does not and gives nothing. A country that is given but not recognised also gives
    // nothing, even beside a French postcode.
    const Field fields[] = {{"Autriche", "1010", "AT"}, {"Österreich", "1010", "AT"}, {"AUT", "1010", "AT"},
        {"États-Unis", "10001", "US"}, {"United Kingdom", "SW1A 2AA", "GB"}, {"France", "75011", "FR"},
        {"", "75011", "FR"}, {"", "1010", ""}, {"Atlantide", "75011", ""}};
    for (const Field& f : fields) {
        PartySnapshot structured;
        structured.postalCode = QString::fromUtf8(f.postalCode);
        structured.city = u"Ville"_s;
        structured.country = QString::fromUtf8(f.country);
        structured.addressLines = {u"1 rue X"_s, structured.postalCode + u" Ville"_s};
        // The country is added as a last line only when it is foreign, so the lines agree with the
        // fields.
        if (!structured.country.isEmpty() && structured.country != u"France")
            structured.addressLines << structured.country;
        const FacturXXML::Party party = FacturXXML::party(structured, QString(), QString());
        EXPECT_EQ(party.country, QString::fromLatin1(f.code)) << f.country << " " << f.postalCode;
        // Neither the postcode line nor the country line may remain in the street, since both are
        // already carried by the fields.
        EXPECT_EQ(party.lines, QStringList{u"1 rue X"_s}) << f.country;
        EXPECT_EQ(party.postcode, structured.postalCode);
        EXPECT_EQ(party.city, u"Ville"_s);
    }

    PartySnapshot snapshot;
    snapshot.siren = u"123 456 789 00012"_s; // a SIRET keeps its 14 digits; the writer leaves it out
    snapshot.vatNumber = u"FR 12\t123456789"_s;
    // Inner white space is removed from the identifiers, tabs included, while the trading name is
    // only trimmed at its ends.
    const FacturXXML::Party party = FacturXXML::party(snapshot, u" \tAtelier\t "_s, u"SASU"_s);
    EXPECT_EQ(party.siren, u"12345678900012"_s);
    EXPECT_EQ(party.vatNumber, u"FR12123456789"_s);
    EXPECT_EQ(party.tradingName, u"Atelier"_s);
    EXPECT_EQ(party.legalInfo, u"SASU"_s);
}

TEST(FacturXDocument, DeliveryAddressBecomesAShipToParty)
{
    // The text is cut at commas and line breaks, then split as address lines are: the first piece
    // is the street, and "75011 Paris" gives postcode, city and the French default.
    const auto shipTo = FacturXXML::shipTo(u"12 rue des Lilas, 75011 Paris"_s);
    ASSERT_TRUE(shipTo);
    EXPECT_EQ(shipTo->lines, QStringList{u"12 rue des Lilas"_s});
    EXPECT_EQ(shipTo->postcode, u"75011"_s);
    EXPECT_EQ(shipTo->city, u"Paris"_s);
    EXPECT_EQ(shipTo->country, u"FR"_s);

    // Blank pieces are dropped and the others trimmed. Four remain: two for the street, then "1000
    // Bruxelles" and "Belgique", which give the postcode, city and country.
    const auto lines = FacturXXML::shipTo(u"Entrepôt Nord\n\n  Quai 3 ,\t\n1000 Bruxelles\nBelgique"_s);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->lines, (QStringList{u"Entrepôt Nord"_s, u"Quai 3"_s}));
    EXPECT_EQ(lines->country, u"BE"_s);

    // Text made only of separators and white space counts as no delivery address, so no empty
    // party is produced.
    EXPECT_FALSE(FacturXXML::shipTo(QString()));
    EXPECT_FALSE(FacturXXML::shipTo(u" ,\n\t, "_s));
}

namespace {

// Gives the client a Belgian address and a French delivery address, so that a buyer and a ship-to
// party mistaken for each other show up as a wrong country or city.
class FacturXDocumentTest : public EngineFixture {
protected:
    void SetUp() override
    {
        // Has to run first, as it creates the client that the next lines fill in.
        EngineFixture::SetUp();
        client->setAddressLine1(u"Rue X"_s);
        client->setPostalCode(u"1000"_s);
        client->setCity(u"Bruxelles"_s);
        client->setCountry(u"Belgique"_s);
        client->setDeliveryAddress(u"12 rue des Lilas, 75011 Paris"_s);
        ASSERT_TRUE(context->save());
    }

    // A PDF that does not read back is reported here and replaced by an empty invoice, so the
    // caller's comparisons fail normally instead of dereferencing a missing result.
    static EInvoiceReader::SupplierInvoice readBack(const QByteArray& pdf)
    {
        const auto read = EInvoiceReader::read(pdf);
        EXPECT_TRUE(read) << "the Factur-X PDF does not read back";
        return read.value_or(EInvoiceReader::SupplierInvoice{});
    }
};

} // namespace

// Follows one invoice of 1,000.00 net from draft to credit note, checking first the mapped data
// and then what a reader finds in the PDF.
TEST_F(FacturXDocumentTest, IssuedInvoiceAndItsCreditNoteBecomeFacturXFilesWithTheirTotals)
{
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    // Padded with spaces and tabs to show that the mapping trims it to "BC-77".
    invoice->setPurchaseOrderReference(u" \tBC-77 \t"_s);
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2025, 3, 10), *context));
    // A part payment of 200.00 on 1,200.00: it must appear as the paid amount below, yet leave the
    // total read from the PDF unchanged.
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
    // Fatal, because the notes are then read by position: late penalties at 2, the recovery charge
    // at 3.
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
    // 1,000.00 plus 20 % VAT of 200.00, in cents.
    EXPECT_EQ(fromInvoice.totalCents, 120000);
    EXPECT_EQ(fromInvoice.vatCents, 20000);
    EXPECT_FALSE(fromInvoice.isCreditNote);

    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2025, 3, 20), *context));
    const FacturXXML::Input credit = FacturXXML::input(**note, *company);
    EXPECT_EQ(credit.typeCode, u"381"_s);
    // The 200.00 paid on the invoice is not carried over to its credit note.
    EXPECT_EQ(credit.paidCents, 0);
    EXPECT_EQ(credit.referencedInvoice, invoice->number());
    EXPECT_EQ(credit.referencedInvoiceDate, QDate(2025, 3, 10));
    EXPECT_EQ(credit.billingFrame, u"S1"_s);

    const auto creditPDF = FacturX::makePDF(**note, *company);
    ASSERT_TRUE(creditPDF) << message(creditPDF.error()).toStdString();
    const auto fromCredit = readBack(*creditPDF);
    EXPECT_TRUE(fromCredit.isCreditNote);
    EXPECT_EQ(fromCredit.number, *(*note)->number());
    // The reader reports a credit note with negative totals, whereas the document itself holds
    // positive ones.
    EXPECT_EQ(fromCredit.totalCents, -120000);

    // A credit note whose invoice is gone carries no reference.
    (*note)->setSourceID(QUuid::createUuid());
    // A random identifier matches no document in the store. The mapping held in credit was made
    // before this change, so the XML validated below still refers to the invoice.
    EXPECT_FALSE(FacturXXML::input(**note, *company).referencedInvoice);

    // If the XML cannot be written, an empty string goes to the validator in its place.
    expectValidFacturX({{u"mapped-invoice"_s, FacturXXML::xml(input).value_or(QString())},
        {u"mapped-credit-note"_s, FacturXXML::xml(credit).value_or(QString())}});
}

// Covers two different reasons for refusal: the invoice is still a draft, and the quote is issued
// but is not an invoice. The assertion on the quote's number shows that having a number is not
// enough.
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

// Changes a single draft step by step, so each expectation depends on what the steps before it
// left in place. The mapping accepts a draft, unlike makePDF.
TEST_F(FacturXDocumentTest, TypeBillingFrameNotesAndVATFollowTheDocument)
{
    Document* invoice = draft(DocumentKind::invoice, day(2025, 3, 10));
    invoice->setInvoiceTypeRaw(rawValue(InvoiceType::final));
    QList<DocumentLine> lines = invoice->lines();
    // Copies the existing line, so the deduction differs from it only in price.
    DocumentLine deduction = lines[0];
    deduction.unitPriceCents = -30000; // the deposit already invoiced
    // Being a final invoice is not enough for S4: without a deducted deposit the frame is still
    // S1.
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"S1"_s);
    invoice->setLines(lines + QList<DocumentLine>{deduction});
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"S4"_s);
    // The category changes the letter and the deduction sets the digit, so S4 becomes M4.
    setOperationCategory(*invoice, OperationCategory::mixed);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"M4"_s);
    // Deductions entered as negative quantities at a positive price are not seen as deposits.
    deduction.unitPriceCents = 30000;
    // One unit less at 300.00 gives the same −300.00 as before, but the frame falls back to M1
    // because the price is no longer negative.
    deduction.quantityMilli = -1000;
    invoice->setLines(lines + QList<DocumentLine>{deduction});
    EXPECT_EQ(FacturXXML::input(*invoice, *company).billingFrame, u"M1"_s);

    invoice->setInvoiceTypeRaw(rawValue(InvoiceType::deposit));
    EXPECT_EQ(FacturXXML::input(*invoice, *company).typeCode, u"386"_s);

    invoice->setVatEURCents(5000);
    // Disabling VAT hides the euro amount in the mapping without erasing it from the document: the
    // stored 50.00 is back once VAT is enabled again.
    invoice->setVatEnabled(false);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).vatEURCents, 0);
    invoice->setVatEnabled(true);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).vatEURCents, 5000);

    const QString privateNote
        = u"Indemnité forfaitaire pour frais de recouvrement : sans objet (client particulier)."_s;
    // Only the name is set, with no SIREN, and that is enough for the buyer to be treated as a
    // private client, for whom the recovery charge does not apply.
    PartySnapshot person;
    person.name = u"Jeanne Petit"_s;
    invoice->setClientSnapshot(person);
    EXPECT_EQ(FacturXXML::input(*invoice, *company).notes[3].content, privateNote);
    invoice->setClientSnapshot(std::nullopt);
    // The snapshot and the client are both removed, so no buyer is left to map. The recovery note
    // then returns to its 40 € wording and the ship-to party disappears with the client.
    invoice->setClient(nullptr);
    const FacturXXML::Input anonymous = FacturXXML::input(*invoice, *company);
    EXPECT_TRUE(anonymous.notes[3].content.endsWith(u"40 €."_s));
    EXPECT_TRUE(anonymous.buyer.name.isEmpty());
    EXPECT_FALSE(anonymous.shipTo);
}

// Whatever the kind of document, the Factur-X it carries states the totals it prints, to the cent.
TEST_F(FacturXDocumentTest, EveryKindOfDocumentReadsBackToItsPrintedTotals)
{
    // Leaves the quantity at its default of one unit, so the price given is also the line's net
    // amount before discount.
    auto lineOf = [](const QString& label, qint64 priceCents, qint64 rateBP, qint64 discountBP = 0) {
        DocumentLine line;
        line.label = label;
        line.unitPriceCents = priceCents;
        line.vatRateBP = rateBP;
        line.discountBP = discountBP;
        return line;
    };
    // Sets the issue date before issuing, so that the document and the workflow agree on the day.
    auto issue = [&](Document* document, const Instant& date) {
        document->setIssueDate(date);
        const auto issued = DocumentWorkflow::issue(*document, date, *context);
        EXPECT_TRUE(issued) << qPrintable(issued.error().message());
    };

    QList<std::pair<QString, Document*>> documents;
    Document* standard = draft(DocumentKind::invoice, day(2025, 3, 10));
    issue(standard, day(2025, 3, 10));
    documents.append({u"standard"_s, standard});

    Document* twoRates = draft(DocumentKind::invoice, day(2025, 3, 11));
    // 333.33 at 5.5 % is 18.33315, rounded to 18.33; with 200.00 on the first line the VAT is
    // 218.33 and the total 1,551.66.
    twoRates->setLines({lineOf(u"Conseil"_s, 100000, 2000), lineOf(u"Livres"_s, 33333, 550)});
    issue(twoRates, day(2025, 3, 11));
    documents.append({u"two rates"_s, twoRates});

    // 1 000 € less a −100 € discount line prints 180,00 € of VAT and 1 080,00 € in all.
    Document* discounted = draft(DocumentKind::invoice, day(2025, 3, 12));
    discounted->setLines({lineOf(u"Refonte"_s, 100000, 2000), lineOf(u"Remise fidélité"_s, -10000, 2000),
        lineOf(u"Hébergement"_s, 12345, 550, 1000), lineOf(u"Geste commercial"_s, -1999, 550, 1000)});
    issue(discounted, day(2025, 3, 12));
    documents.append({u"discount lines"_s, discounted});

    // Serves only as the source of the deposit and the final invoice. It is not added to the list,
    // since makePDF refuses quotes.
    Document* quote = draft(DocumentKind::quote, day(2025, 3, 13));
    quote->setLines({lineOf(u"Identité visuelle"_s, 500000, 2000), lineOf(u"Impression"_s, 80000, 550)});
    issue(quote, day(2025, 3, 13));
    ASSERT_TRUE(
        DocumentWorkflow::setQuoteStatus(*quote, DocumentStatus::accepted, day(2025, 3, 13), *context));
    auto deposit = DocumentWorkflow::createDeposit(*quote, 3000, *context);
    ASSERT_TRUE(deposit);
    issue(*deposit, day(2025, 3, 14));
    documents.append({u"deposit"_s, *deposit});
    // The deposit is issued and paid in full before the quote is converted, so the final invoice
    // is made with a settled deposit behind it.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(**deposit, totalCents(**deposit).value(), day(2025, 3, 15),
        PaymentMethod::transfer, QString(), std::nullopt, *context));
    auto final = DocumentWorkflow::convertToInvoice(*quote, *context);
    ASSERT_TRUE(final);
    issue(*final, day(2025, 4, 1));
    // Only part is paid, to show that the printed and read totals remain those of the whole
    // invoice and not the balance due.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        **final, 50000, day(2025, 4, 2), PaymentMethod::transfer, QString(), std::nullopt, *context));
    documents.append({u"final"_s, *final});

    // Taken from the invoice with two rates, so the change of sign is also checked on VAT summed
    // over several rates.
    auto credit = DocumentWorkflow::createCreditNote(*twoRates, *context);
    ASSERT_TRUE(credit);
    issue(*credit, day(2025, 4, 3));
    documents.append({u"credit note"_s, *credit});

    QList<std::pair<QString, QString>> xmls;
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(document->number());
        const qint64 total = totalCents(*document).value();
        // The breakdown gives one amount per rate, already in whole cents; adding these is what
        // the VAT total in the file must equal.
        qint64 vat = 0;
        const QList<VATPart> parts = vatBreakdown(document->lines()).value();
        for (const VATPart& part : parts)
            vat += part.vatCents;
        const auto pdf = FacturX::makePDF(*document, *company);
        ASSERT_TRUE(pdf) << message(pdf.error()).toStdString();
        // Spaces of every width read as one kind, as the PDF's text and the number format differ in them.
        static const QRegularExpression spaces(u"\\s+"_s, QRegularExpression::UseUnicodePropertiesOption);
        // The Unicode option is what lets the pattern match no-break spaces, which French number
        // formats put between thousands and before the euro sign.
        const QString printed = pdfText(*pdf).replace(spaces, u" "_s);
        // The label is searched together with the amount, so the same figure elsewhere on the page
        // cannot satisfy the check.
        const QString printedTotal
            = QString(u"Total TTC "_s + moneyText(total, u"EUR"_s, AppLanguage::french))
                  .replace(spaces, u" "_s);
        EXPECT_TRUE(printed.contains(printedTotal)) << printed.toStdString();
        // Credit notes hold positive amounts in the store and read back negative, hence the change
        // of sign in both comparisons.
        const bool isCredit = kind(*document) == DocumentKind::creditNote;
        const auto read = readBack(*pdf);
        EXPECT_EQ(read.totalCents, isCredit ? -total : total);
        EXPECT_EQ(read.vatCents, isCredit ? -vat : vat);
        xmls.append({name, FacturXXML::xml(FacturXXML::input(*document, *company)).value_or(QString())});
    }
    // 900 € at 20 % and 93,11 € at 5,5 % (111,10 € less 17,99 €, each after its 10 % discount).
    EXPECT_EQ(totalCents(*discounted).value(), 99311 + 18000 + 512);
    // Validated in one batch after the loop; a fatal failure inside the loop ends the test before
    // this point.
    expectValidFacturX(xmls);
}
