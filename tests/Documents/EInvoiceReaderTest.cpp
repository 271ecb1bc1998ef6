/*
 * Checks how EInvoiceReader turns the bytes of a supplier invoice, either CII or UBL XML or a PDF
 * with embedded files, into a SupplierInvoice or an EInvoiceError. The helpers make the input:
 * cii() and ubl() fill a small XML template, and pdfWithEmbeddedFiles() writes a PDF in memory
 * around a name tree put together with leaf() and withKids(). expected() builds the value to
 * compare with, and GoogleTest finds PrintTo through the namespace of the type when it has to
 * print one. The field tests call parse() directly, while the sample, PDF and malformed-input
 * tests enter through read(). No state is shared between tests, but the sample tests need the
 * fixture folders on disk.
 */
#include "Documents/EInvoicing/EInvoiceReader.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Has to stand before the first qpdf header, which reads it. At 4, qpdf leaves out its old
// PointerHolder type and hands out std::shared_ptr, as with the buffer in pdfWithEmbeddedFiles().
#define POINTERHOLDER_TRANSITION 4
#include <functional>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

using namespace tavolin;
using namespace tavolin::testing;
using EInvoiceReader::SupplierInvoice;

namespace tavolin::EInvoiceReader {

// Readable failure messages.
void PrintTo(const SupplierInvoice& invoice, std::ostream* out)
{
    *out << invoice.format.toStdString() << " | " << invoice.supplier.toStdString() << " | "
         << invoice.supplierSIREN.toStdString() << " | " << invoice.number.toStdString() << " | "
         << (invoice.issueDate ? invoice.issueDate->toString(Qt::ISODate).toStdString() : "-") << " | "
         << (invoice.dueDate ? invoice.dueDate->toString(Qt::ISODate).toStdString() : "-") << " | "
         << invoice.totalCents << " | " << invoice.vatCents << " | " << invoice.currency.toStdString()
         << " | " << invoice.isCreditNote;
}

} // namespace tavolin::EInvoiceReader

namespace {

QString samplesPath(const QString& name)
{
    // The name may be a file such as "FX/EN16931_Einfach.pdf" or just a folder such as "CII"; both
    // tests on the samples go through here.
    return fixturePath(QStringLiteral("third_party/einvoice-samples/") + name);
}

QByteArray fileBytes(const QString& path)
{
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so do
    // not compile in a function that returns one. If the file does not open, the failure is
    // recorded and the caller goes on with empty bytes.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// A CII invoice; the pieces replace parts of a minimal document.
QByteArray cii(const QString& typeCode = QStringLiteral("<ram:TypeCode>380</ram:TypeCode>"),
    const QString& summation
    = QStringLiteral("<ram:TaxTotalAmount currencyID=\"EUR\">20.00</ram:TaxTotalAmount>"
                     "<ram:GrandTotalAmount>120.00</ram:GrandTotalAmount>"),
    const QString& number = QStringLiteral("<ram:ID>F-42</ram:ID>"),
    const QString& sellerName = QStringLiteral("<ram:Name>Dupont SARL</ram:Name>"),
    const QString& currency = QStringLiteral("<ram:InvoiceCurrencyCode>EUR</ram:InvoiceCurrencyCode>"),
    const QString& issueDate = QStringLiteral("20240315"))
{
    // The placeholders are not in the order of the parameters: %6, the issue date, stands before
    // %3, the seller name. The date is only the text inside its element, whereas the other pieces
    // are whole elements, so passing an empty string for one of those removes the element
    // altogether. The single arg() call fills all six in one pass, so a percent sign inside a
    // piece is not taken for a placeholder.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<rsm:CrossIndustryInvoice xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\""
        " xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:100\""
        " xmlns:udt=\"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100\">"
        "<rsm:ExchangedDocument>%1%2<ram:IssueDateTime><udt:DateTimeString format=\"102\">%6"
        "</udt:DateTimeString></ram:IssueDateTime></rsm:ExchangedDocument>"
        "<rsm:SupplyChainTradeTransaction><ram:ApplicableHeaderTradeAgreement><ram:SellerTradeParty>%3"
        "<ram:SpecifiedLegalOrganization><ram:ID schemeID=\"0002\">123456782</ram:ID>"
        "</ram:SpecifiedLegalOrganization></ram:SellerTradeParty></ram:ApplicableHeaderTradeAgreement>"
        "<ram:ApplicableHeaderTradeSettlement>%4<ram:SpecifiedTradePaymentTerms><ram:DueDateDateTime>"
        "<udt:DateTimeString format=\"102\">20240414</udt:DateTimeString></ram:DueDateDateTime>"
        "</ram:SpecifiedTradePaymentTerms><ram:SpecifiedTradeSettlementHeaderMonetarySummation>%5"
        "</ram:SpecifiedTradeSettlementHeaderMonetarySummation></ram:ApplicableHeaderTradeSettlement>"
        "</rsm:SupplyChainTradeTransaction></rsm:CrossIndustryInvoice>\n")
        .arg(number, typeCode, sellerName, currency, summation, issueDate)
        .toUtf8();
}

// A UBL invoice or credit note.
QByteArray ubl(const QString& root = QStringLiteral("Invoice"),
    const QString& totals
    = QStringLiteral("<cbc:TaxInclusiveAmount currencyID=\"EUR\">120.00</cbc:TaxInclusiveAmount>"
                     "<cbc:PayableAmount currencyID=\"EUR\">100.00</cbc:PayableAmount>"),
    const QString& legalEntity
    = QStringLiteral("<cac:PartyLegalEntity><cbc:RegistrationName>Dupont SARL"
                     "</cbc:RegistrationName><cbc:CompanyID>123456782</cbc:CompanyID>"
                     "</cac:PartyLegalEntity>"),
    const QString& extra = QString())
{
    // The root name fills %1 three times, in the opening tag, the default namespace and the
    // closing tag, so the document stays well formed for "Invoice" and "CreditNote" alike. The
    // defaults differ on purpose of comparison: 120.00 with VAT against 100.00 payable, and
    // "Dupont SARL" as legal name against "Dupont Boutique" as party name, so a test can tell
    // which element was read.
    return QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<%1 xmlns=\"urn:oasis:names:specification:ubl:schema:xsd:%1-2\""
        " xmlns:cac=\"urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2\""
        " xmlns:cbc=\"urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2\">"
        "<cbc:ID>U-7</cbc:ID><cbc:IssueDate>2024-03-15</cbc:IssueDate>"
        "<cbc:DueDate>2024-04-14</cbc:DueDate>%4<cbc:DocumentCurrencyCode>EUR</cbc:DocumentCurrencyCode>"
        "<cac:AccountingSupplierParty><cac:Party><cac:PartyName><cbc:Name>Dupont Boutique</cbc:Name>"
        "</cac:PartyName>%3</cac:Party></cac:AccountingSupplierParty>"
        "<cac:TaxTotal><cbc:TaxAmount currencyID=\"EUR\">20.00</cbc:TaxAmount></cac:TaxTotal>"
        "<cac:LegalMonetaryTotal>%2</cac:LegalMonetaryTotal></%1>\n")
        .arg(root, totals, legalEntity, extra)
        .toUtf8();
}

// Amounts are in cents and carry their sign, so a credit note over 100.11 is passed as -10011; the
// creditNote flag does not change the figures. The tests compare whole invoices with the result,
// so a field added to SupplierInvoice and not set here is expected at its default value.
SupplierInvoice expected(const QString& format, const QString& supplier, const QString& siren,
    const QString& number, std::optional<QDate> issued, std::optional<QDate> due, qint64 total, qint64 vat,
    bool creditNote, const QString& currency = QStringLiteral("EUR"))
{
    SupplierInvoice invoice;
    invoice.format = format;
    invoice.supplier = supplier;
    invoice.supplierSIREN = siren;
    invoice.number = number;
    invoice.issueDate = issued;
    invoice.dueDate = due;
    invoice.totalCents = total;
    invoice.vatCents = vat;
    invoice.currency = currency;
    invoice.isCreditNote = creditNote;
    return invoice;
}

// A PDF whose embedded-files name tree is made by the caller.
QByteArray pdfWithEmbeddedFiles(const std::function<QPDFObjectHandle(QPDF&)>& nameTree)
{
    // emptyPDF() gives the document the catalogue that getRoot() returns, so it comes first. The
    // name tree is made by a callback because its indirect objects must belong to this very
    // document.
    QPDF document;
    document.emptyPDF();
    document.getRoot().replaceKey("/Names", QPDFObjectHandle::parse("<< >>"));
    document.getRoot().getKey("/Names").replaceKey("/EmbeddedFiles", nameTree(document));
    QPDFWriter writer(document);
    // The order is fixed: the memory output is chosen before write(), and the buffer can be
    // fetched only afterwards. The writer compresses plain streams by default, which the test of
    // the decoding cap relies on.
    writer.setOutputMemory();
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    // Copies the bytes, so the result outlives the buffer and the writer.
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

QPDFObjectHandle fileSpecification(QPDF& document, const QByteArray& data)
{
    // The data hangs two levels down, as a stream under /EF and then /F. A QPDFObjectHandle refers
    // to a shared object, so changing what getKey() returns changes the specification itself.
    QPDFObjectHandle fileSpec = QPDFObjectHandle::parse("<< /Type /Filespec /EF << >> >>");
    fileSpec.getKey("/EF").replaceKey("/F", QPDFObjectHandle::newStream(&document, data.toStdString()));
    return document.makeIndirectObject(fileSpec);
}

// A name-tree node listing the files under their names.
QPDFObjectHandle leaf(QPDF& document, const QList<std::pair<QString, QByteArray>>& files)
{
    QPDFObjectHandle names = QPDFObjectHandle::newArray();
    // A PDF name tree keeps its entries in one flat array, name then value. They go in just as the
    // caller lists them, without sorting, so the caller decides which file is met first.
    for (const auto& [name, data] : files) {
        names.appendItem(QPDFObjectHandle::newUnicodeString(name.toStdString()));
        names.appendItem(fileSpecification(document, data));
    }
    QPDFObjectHandle node = QPDFObjectHandle::newDictionary();
    node.replaceKey("/Names", names);
    return document.makeIndirectObject(node);
}

// Makes an inner node that has /Kids and no /Names. An empty list still gives an empty /Kids
// array, to which the loop test appends later; the node is indirect, so it can be referred to from
// several places, even from itself.
QPDFObjectHandle withKids(QPDF& document, const QList<QPDFObjectHandle>& kids)
{
    QPDFObjectHandle node = QPDFObjectHandle::newDictionary();
    node.replaceKey(
        "/Kids", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>(kids.begin(), kids.end())));
    return document.makeIndirectObject(node);
}

QStringList names(const QByteArray& pdf)
{
    QStringList found;
    // A PDF that cannot be read gives the same empty list as one without files, so this helper
    // suits only tests that expect names. The range-for keeps the list returned by value_or()
    // alive until the loop ends.
    for (const auto& file :
        EInvoiceReader::embeddedFiles(pdf).value_or(QList<EInvoiceReader::EmbeddedFile>{}))
        found << file.name;
    return found;
}

} // namespace

// Compares every field of chosen sample files. They go through read(), which is given only the
// bytes, so the format has to be recognised from the content and not from the file name.
TEST(EInvoiceReader, RealSamplesReadAsExpected)
{
    const QDate march5(2018, 3, 5);
    struct Case {
        const char* file;
        SupplierInvoice invoice;
    };
    // Totals are in cents, so 52987 means 529.87. An empty identifier or std::nullopt says the
    // field must come back unset, not that it is ignored. The ten-digit "0000000196" is expected
    // unchanged, so supplierSIREN is not held to the nine digits of a real SIREN.
    const Case cases[] = {
        {"CII/EN16931_Einfach.cii.xml",
            expected("CII", "Lieferant GmbH", "", "471102", march5, std::nullopt, 52987, 5687, false)},
        {"CII/EN16931_Einfach_DueDate.cii.xml",
            expected("CII", "Lieferant GmbH", "", "471102", march5, QDate(2019, 3, 5), 52987, 5687, false)},
        // Type 384 (corrected invoice) is no credit note: its negative figures stand as written.
        {"CII/EN16931_Rechnungskorrektur.cii.xml",
            expected("CII", "MUSTERLIEFERANT GMBH", "", "RK21012345", QDate(2018, 9, 16), std::nullopt, -879,
                -112, false)},
        {"UBL/ubl-tc434-creditnote1.xml",
            expected("UBL", "My Supplier Company", "0000000196", "018304 / 28865", QDate(2019, 9, 23),
                std::nullopt, -10011, 0, true)},
        {"UBL/EN16931_Betriebskostenabrechnung.ubl.xml",
            expected("UBL", "Grundbesitz GmbH & Co.", "", "471102", march5, QDate(2018, 4, 4), 1831063,
                292355, false)},
        // The total is the amount with VAT, not the (negative) amount due.
        {"UBL/EN16931_Einfach_negativePaymentDue.ubl.xml",
            expected("UBL", "Lieferant GmbH", "", "471102", march5, std::nullopt, 52987, 5687, false)},
        {"FX/EN16931_Einfach.pdf",
            expected("Factur-X", "Lieferant GmbH", "", "471102", march5, std::nullopt, 52987, 5687, false)},
        {"FX/EN16931_Betriebskostenabrechnung.pdf",
            expected("Factur-X", "Grundbesitz GmbH & Co.", "", "471102", march5, QDate(2018, 4, 4), 1831063,
                292355, false)},
    };
    for (const Case& c : cases) {
        const auto invoice = EInvoiceReader::read(fileBytes(samplesPath(QString::fromLatin1(c.file))));
        // Ends the test here if reading failed, since the next line dereferences the result.
        ASSERT_TRUE(invoice.has_value()) << c.file;
        EXPECT_EQ(*invoice, c.invoice) << c.file;
    }
}

// The samples' dates and VAT differ between some forms of one invoice; number and total never do.
TEST(EInvoiceReader, EverySampleReadsAndTheThreeFormsOfOneInvoiceAgree)
{
    // These names are both the folders to scan and the inner keys of the map below.
    const QStringList folders{QStringLiteral("CII"), QStringLiteral("UBL"), QStringLiteral("FX")};
    // The outer key is the invoice's base name and the inner key the folder it came from, so the
    // forms of one invoice end up side by side.
    QMap<QString, QMap<QString, SupplierInvoice>> byInvoice;
    for (const QString& folder : folders) {
        const QDir directory(samplesPath(folder));
        const QFileInfoList files = directory.entryInfoList(QDir::Files);
        // QDir returns an empty list for a folder that does not exist, and the loop below would
        // then check nothing and still pass.
        ASSERT_FALSE(files.isEmpty()) << directory.path().toStdString();
        for (const QFileInfo& file : files) {
            const auto invoice = EInvoiceReader::read(fileBytes(file.filePath()));
            // The UBL form of the sample made not to validate states lines of 1 000 each, 200 in all, and
            // VAT of 50 on a total of 205: figures that do not add up are refused.
            if (folder == u"UBL" && file.fileName().startsWith(u"not_validating")) {
                ASSERT_FALSE(invoice.has_value()) << file.filePath().toStdString();
                EXPECT_EQ(invoice.error(), EInvoiceError::implausibleAmounts);
                // The refused file never enters the map, so its invoice is compared only between
                // the forms that could be read.
                continue;
            }
            ASSERT_TRUE(invoice.has_value()) << file.filePath().toStdString();
            EXPECT_FALSE(invoice->number.isEmpty());
            // Cuts the name at its first dot, so "EN16931_Einfach.cii.xml" and
            // "EN16931_Einfach.pdf" both give "EN16931_Einfach". "EN16931_Einfach_DueDate.cii.xml"
            // keeps its longer name and stays a separate invoice.
            byInvoice[file.fileName().section(u'.', 0, 0)][folder] = *invoice;
        }
    }
    for (auto entry = byInvoice.cbegin(); entry != byInvoice.cend(); ++entry) {
        // first() needs a non-empty map, which holds because an outer entry is created only when
        // an invoice is stored in it. QMap sorts its keys, so the CII form is the reference
        // wherever there is one. The loop below also meets the reference itself, which agrees
        // trivially.
        const SupplierInvoice reference = entry->first();
        for (const SupplierInvoice& other : *entry) {
            EXPECT_EQ(other.number, reference.number) << entry.key().toStdString();
            EXPECT_EQ(other.totalCents, reference.totalCents) << entry.key().toStdString();
            EXPECT_EQ(other.isCreditNote, reference.isCreditNote) << entry.key().toStdString();
        }
    }
}

// Covers the CII fields one at a time: first whole invoices with and without a credit-note type,
// then a table in which each document differs in one detail, and last a document with other
// namespace prefixes.
TEST(EInvoiceReader, CIIFields)
{
    // No type code: an invoice. Type 381: a credit note, its total and its VAT negative.
    auto invoice = EInvoiceReader::parse(cii(QString()));
    ASSERT_TRUE(invoice.has_value());
    EXPECT_EQ(*invoice,
        expected("CII", "Dupont SARL", "123456782", "F-42", QDate(2024, 3, 15), QDate(2024, 4, 14), 12000,
            2000, false));
    invoice = EInvoiceReader::parse(cii(QStringLiteral("<ram:TypeCode>381</ram:TypeCode>")));
    ASSERT_TRUE(invoice.has_value());
    EXPECT_TRUE(invoice->isCreditNote);
    // The document states 120.00 without a sign; the credit-note type turns it into -12000 cents,
    // and the VAT of 20.00 into -2000.
    EXPECT_EQ(invoice->totalCents, -12000);
    EXPECT_EQ(invoice->vatCents, -2000);

    struct Case {
        const char* name;
        QByteArray xml;
        // Each case looks at just the field it is about, so the rest of its document can stay
        // minimal.
        std::function<void(const SupplierInvoice&)> check;
    };
    // cii() takes its pieces by position, so a case that changes a later one has to spell out
    // those before it, this default type code included.
    const QString type = QStringLiteral("<ram:TypeCode>380</ram:TypeCode>");
    // The first case takes 100.005, which is 10000.5 cents, and expects 10001. With two tax
    // totals, the first one counts even though it is in USD and the invoice in EUR: 30.00 gives
    // 3000. In the CDATA case the text around the section is joined and trimmed, which leaves
    // "Dupont & Fils". An absent currency element and an empty one are different cases: the first
    // gives "EUR", the second an empty string.
    const Case cases[] = {
        {"half cent rounds away from zero",
            cii(type, QStringLiteral("<ram:GrandTotalAmount>100.005</ram:GrandTotalAmount>")),
            [](const auto& i) { EXPECT_EQ(i.totalCents, 10001); }},
        {"unreadable VAT counts as none",
            cii(type,
                QStringLiteral("<ram:TaxTotalAmount>n/a</ram:TaxTotalAmount><ram:GrandTotalAmount>5</"
                               "ram:GrandTotalAmount>")),
            [](const auto& i) { EXPECT_EQ(i.vatCents, 0); }},
        {"the first of two tax totals",
            cii(type,
                QStringLiteral(
                    "<ram:TaxTotalAmount currencyID=\"USD\">30.00</ram:TaxTotalAmount><ram:TaxTotalAmount "
                    "currencyID=\"EUR\">27.50</ram:TaxTotalAmount><ram:GrandTotalAmount>180</"
                    "ram:GrandTotalAmount>")),
            [](const auto& i) { EXPECT_EQ(i.vatCents, 3000); }},
        {"CDATA adds nothing, outer blanks go",
            cii(type, QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"),
                QStringLiteral("<ram:ID>F-42</ram:ID>"),
                QStringLiteral("<ram:Name>\n  Dupont <![CDATA[hidden]]>&amp; Fils \n</ram:Name>")),
            [](const auto& i) { EXPECT_EQ(i.supplier, QStringLiteral("Dupont & Fils")); }},
        {"absent currency is the euro",
            cii(type, QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"),
                QStringLiteral("<ram:ID>F-42</ram:ID>"), QStringLiteral("<ram:Name>D</ram:Name>"), QString()),
            [](const auto& i) { EXPECT_EQ(i.currency, QStringLiteral("EUR")); }},
        {"empty currency stays empty",
            cii(type, QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"),
                QStringLiteral("<ram:ID>F-42</ram:ID>"), QStringLiteral("<ram:Name>D</ram:Name>"),
                QStringLiteral("<ram:InvoiceCurrencyCode/>")),
            [](const auto& i) { EXPECT_EQ(i.currency, QString()); }},
        {"a date with dashes is no date",
            cii(type, QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"),
                QStringLiteral("<ram:ID>F-42</ram:ID>"), QStringLiteral("<ram:Name>D</ram:Name>"),
                QStringLiteral("<ram:InvoiceCurrencyCode>EUR</ram:InvoiceCurrencyCode>"),
                QStringLiteral("2024-03-15")),
            [](const auto& i) { EXPECT_EQ(i.issueDate, std::nullopt); }},
    };
    for (const Case& c : cases) {
        const auto read = EInvoiceReader::parse(c.xml);
        ASSERT_TRUE(read.has_value()) << c.name;
        // The check runs inside a lambda that does not know the case; the trace adds the case's
        // name to its failures.
        SCOPED_TRACE(c.name);
        c.check(*read);
    }

    // Prefixes do not matter: elements are matched by their local names.
    QByteArray otherPrefixes = cii();
    // Each prefix needs two replacements. "rsm:" matches the element names but not the
    // declaration, where the prefix is followed by an equals sign; with only one of the two done,
    // the elements would use an undeclared prefix.
    otherPrefixes.replace("rsm:", "inv:")
        .replace("xmlns:rsm", "xmlns:inv")
        .replace("ram:", "r:")
        .replace("xmlns:ram", "xmlns:r");
    EXPECT_EQ(EInvoiceReader::parse(otherPrefixes), EInvoiceReader::parse(cii()));
}

// Covers the UBL fields and the order in which their sources are tried, by taking the preferred
// element away and checking what is read in its place.
TEST(EInvoiceReader, UBLFields)
{
    // The expected 12000 and "Dupont SARL" show which source wins: the amount with VAT over the
    // 100.00 payable, and the registered name over the party name "Dupont Boutique".
    auto invoice = EInvoiceReader::parse(ubl());
    ASSERT_TRUE(invoice.has_value());
    EXPECT_EQ(*invoice,
        expected("UBL", "Dupont SARL", "123456782", "U-7", QDate(2024, 3, 15), QDate(2024, 4, 14), 12000,
            2000, false));

    // The root name alone makes this a credit note, since the document has no type code. The signs
    // turn as they do for CII.
    invoice = EInvoiceReader::parse(ubl(QStringLiteral("CreditNote")));
    ASSERT_TRUE(invoice.has_value());
    EXPECT_TRUE(invoice->isCreditNote);
    EXPECT_EQ(invoice->totalCents, -12000);
    EXPECT_EQ(invoice->vatCents, -2000);

    invoice = EInvoiceReader::parse(
        ubl(QStringLiteral("Invoice"), QStringLiteral("<cbc:PayableAmount>80.00</cbc:PayableAmount>"),
            QStringLiteral("<cac:PartyLegalEntity><cbc:CompanyID>1</cbc:CompanyID></cac:PartyLegalEntity>"),
            QStringLiteral("<cbc:InvoiceTypeCode>381</cbc:InvoiceTypeCode>")));
    ASSERT_TRUE(invoice.has_value());
    // Three rules meet here. Without an amount with VAT the payable 80.00 is the total, type code
    // 381 makes it -8000 although the root is "Invoice", and without a registered name the
    // supplier is the party name.
    EXPECT_EQ(invoice->totalCents, -8000);
    EXPECT_TRUE(invoice->isCreditNote);
    EXPECT_EQ(invoice->supplier, QStringLiteral("Dupont Boutique"));

    QByteArray withoutNames = ubl(
        QStringLiteral("Invoice"), QStringLiteral("<cbc:PayableAmount>1</cbc:PayableAmount>"), QString());
    // The text must match the template in ubl() exactly. Otherwise nothing is replaced, the party
    // name stays and the check for an empty supplier fails.
    withoutNames.replace("<cac:PartyName><cbc:Name>Dupont Boutique</cbc:Name></cac:PartyName>", "");
    invoice = EInvoiceReader::parse(withoutNames);
    ASSERT_TRUE(invoice.has_value());
    EXPECT_EQ(invoice->supplier, QString());
    EXPECT_EQ(invoice->supplierSIREN, QString());

    // A total with VAT that is present but empty does not fall back to the amount due.
    invoice = EInvoiceReader::parse(ubl(QStringLiteral("Invoice"),
        QStringLiteral("<cbc:TaxInclusiveAmount/><cbc:PayableAmount>1</cbc:PayableAmount>")));
    // The outcome is an error, not a total of 100 cents from the payable amount: the empty element
    // is taken as the total and holds no number.
    ASSERT_FALSE(invoice.has_value());
    EXPECT_EQ(invoice.error(), EInvoiceError::notAnInvoice);
}

// Amounts no invoice states, or figures that do not add up, are refused rather than imported; a
// negated credit-note total can no longer overflow.
TEST(EInvoiceReader, ImplausibleOrInconsistentAmountsAreRefused)
{
    const QString creditNote = QStringLiteral("<ram:TypeCode>381</ram:TypeCode>");
    const QString invoiceType = QStringLiteral("<ram:TypeCode>380</ram:TypeCode>");
    // Two line items of 100.00 and 50.00 and the header figures given.
    auto withLines = [](const QString& summation, const QString& firstLine = QStringLiteral("100.00")) {
        // The type code is fixed to 380, so these cases vary only in their figures.
        QByteArray xml = cii(QStringLiteral("<ram:TypeCode>380</ram:TypeCode>"), summation);
        const QString item = QStringLiteral(
            "<ram:IncludedSupplyChainTradeLineItem><ram:SpecifiedLineTradeSettlement>"
            "<ram:SpecifiedTradeSettlementLineMonetarySummation><ram:LineTotalAmount>%1</ram:LineTotalAmount>"
            "</ram:SpecifiedTradeSettlementLineMonetarySummation></ram:SpecifiedLineTradeSettlement>"
            "</ram:IncludedSupplyChainTradeLineItem>");
        // arg() returns a new string and leaves the template alone, so it can be filled twice. The
        // second line is always 50.00, and by default the lines add up to 150.00.
        const QByteArray items = item.arg(firstLine).toUtf8() + item.arg(QStringLiteral("50.00")).toUtf8();
        // The search text includes the opening bracket, so it matches the start tag and not the
        // end tag, and the items are inserted once, ahead of the header data.
        xml.replace(QByteArray("<rsm:SupplyChainTradeTransaction>"),
            QByteArray("<rsm:SupplyChainTradeTransaction>").append(items));
        return xml;
    };
    // The figures are tied in three ways: the lines add up to the first, the second equals the
    // first in these documents, and the second plus the tax gives the last, as in 150.00 + 30.00 =
    // 180.00.
    auto summation = [](const char* lines, const char* basis, const char* tax, const char* grand) {
        return QStringLiteral("<ram:LineTotalAmount>%1</ram:LineTotalAmount><ram:TaxBasisTotalAmount>%2"
                              "</ram:TaxBasisTotalAmount><ram:TaxTotalAmount currencyID=\"EUR\">%3"
                              "</ram:TaxTotalAmount><ram:GrandTotalAmount>%4</ram:GrandTotalAmount>")
            .arg(QString::fromLatin1(lines), QString::fromLatin1(basis), QString::fromLatin1(tax),
                QString::fromLatin1(grand));
    };
    // Besides sums, the table tests size. A total of 1000000000000.00 is the largest accepted, and
    // one cent more is refused. 92233720368547758.07 is the largest number of cents a signed
    // 64-bit integer holds; the smallest, ending in .08 with a minus sign, has no positive
    // counterpart in that type, so turning its sign would overflow.
    struct Case {
        const char* name;
        QByteArray xml;
        bool accepted;
    };
    // The second case shows the rounding allowed: two lines give 150.00 against a stated 150.02,
    // and 150.02 + 30.00 is one cent short of 180.03. Larger gaps are refused, such as lines of
    // 97.00 + 50.00 = 147.00 against 150.00, or 150.00 + 30.00 against a total of 190.00.
    const Case cases[] = {
        {"figures that add up", withLines(summation("150.00", "150.00", "30.00", "180.00")), true},
        {"a cent per line of rounding", withLines(summation("150.02", "150.02", "30.00", "180.03")), true},
        {"lines that do not add up", withLines(summation("160.00", "160.00", "32.00", "192.00")), false},
        {"line within a cent, total out",
            withLines(summation("150.00", "150.00", "30.00", "180.00"), QStringLiteral("97.00")), false},
        {"total with VAT beside its parts", withLines(summation("150.00", "150.00", "30.00", "190.00")),
            false},
        {"basis without the lines' total", withLines(summation("150.00", "100.00", "20.00", "120.00")),
            false},
        {"largest plausible total",
            cii(invoiceType, QStringLiteral("<ram:GrandTotalAmount>1000000000000.00</ram:GrandTotalAmount>")),
            true},
        {"a cent beyond",
            cii(invoiceType, QStringLiteral("<ram:GrandTotalAmount>1000000000000.01</ram:GrandTotalAmount>")),
            false},
        {"largest 64-bit total",
            cii(invoiceType,
                QStringLiteral("<ram:GrandTotalAmount>92233720368547758.07</ram:GrandTotalAmount>")),
            false},
        {"credit note of the smallest 64-bit amount",
            cii(creditNote,
                QStringLiteral("<ram:GrandTotalAmount>-92233720368547758.08</ram:GrandTotalAmount>")),
            false},
        {"absurd VAT",
            cii(invoiceType,
                QStringLiteral("<ram:TaxTotalAmount>9223372036854775.00</ram:TaxTotalAmount>"
                               "<ram:GrandTotalAmount>1.00</ram:GrandTotalAmount>")),
            false},
        {"UBL: figures that add up",
            ubl(QStringLiteral("Invoice"),
                QStringLiteral("<cbc:LineExtensionAmount>100.00</cbc:LineExtensionAmount>"
                               "<cbc:TaxExclusiveAmount>100.00</cbc:TaxExclusiveAmount>"
                               "<cbc:TaxInclusiveAmount>120.00</cbc:TaxInclusiveAmount>"
                               "<cbc:PayableAmount>120.00</cbc:PayableAmount>")),
            true},
        {"UBL: total with VAT beside its parts",
            ubl(QStringLiteral("Invoice"),
                QStringLiteral("<cbc:TaxExclusiveAmount>100.00</cbc:TaxExclusiveAmount>"
                               "<cbc:TaxInclusiveAmount>150.00</cbc:TaxInclusiveAmount>")),
            false},
        {"UBL: credit note of the smallest 64-bit amount",
            ubl(QStringLiteral("CreditNote"),
                QStringLiteral("<cbc:PayableAmount>-92233720368547758.08</cbc:PayableAmount>")),
            false},
    };
    for (const Case& c : cases) {
        const auto read = EInvoiceReader::parse(c.xml);
        EXPECT_EQ(read.has_value(), c.accepted) << c.name;
        // error() may be called only on a result without a value. The test of read keeps a wrongly
        // accepted document at one reported failure and lets the other cases run.
        if (!c.accepted && !read) {
            EXPECT_EQ(read.error(), EInvoiceError::implausibleAmounts) << c.name;
        }
    }
}

// Checks that each kind of bad input gives its own error through read(), and not merely that it
// fails.
TEST(EInvoiceReader, MalformedAndHostileFilesAreRefused)
{
    // Well-formed XML with 200 elements nested inside the root, so nothing but the depth can cause
    // the refusal.
    const QByteArray deep = QByteArray("<Invoice>").repeated(1) + QByteArray("<a>").repeated(200)
        + QByteArray("</a>").repeated(200) + "</Invoice>";
    // The opposite shape: only two levels deep, but with the root one element more than
    // XMLTree::maximumElements.
    const QByteArray wide
        = "<Invoice>" + QByteArray("<a/>").repeated(XMLTree::maximumElements) + "</Invoice>";
    struct Case {
        const char* name;
        QByteArray bytes;
        EInvoiceError error;
    };
    // An undeclared entity is a plain XML error, whereas documents with a DOCTYPE get
    // doctypeRefused, whether the entities inside are nested or point to a file. A number made of
    // a blank counts as missing. The last case is one byte over maximumDecodedBytes and must
    // report its size, not that blanks are no XML.
    const Case cases[] = {
        {"empty", QByteArray(), EInvoiceError::notAnInvoice},
        {"not XML", "Bonjour", EInvoiceError::notAnInvoice},
        {"unclosed", cii().chopped(20), EInvoiceError::notAnInvoice},
        {"another root", "<Order><ID>1</ID></Order>", EInvoiceError::notAnInvoice},
        {"no number",
            cii(QString(), QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"), QString()),
            EInvoiceError::notAnInvoice},
        {"empty number",
            cii(QString(), QStringLiteral("<ram:GrandTotalAmount>1</ram:GrandTotalAmount>"),
                QStringLiteral("<ram:ID> </ram:ID>")),
            EInvoiceError::notAnInvoice},
        {"total not a number",
            cii(QString(), QStringLiteral("<ram:GrandTotalAmount>douze</ram:GrandTotalAmount>")),
            EInvoiceError::notAnInvoice},
        {"undeclared entity", "<Invoice><ID>&boom;</ID></Invoice>", EInvoiceError::notAnInvoice},
        {"PDF signature before XML", "%PDF" + cii(), EInvoiceError::notAnInvoice},
        {"entity expansion bomb",
            "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
            "\"&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]><Invoice><ID>&c;</ID></Invoice>",
            EInvoiceError::doctypeRefused},
        {"external entity",
            "<?xml version=\"1.0\"?><!DOCTYPE Invoice [<!ENTITY x SYSTEM "
            "\"file:///etc/passwd\">]><Invoice><ID>&x;</ID>"
            "</Invoice>",
            EInvoiceError::doctypeRefused},
        {"too deep", deep, EInvoiceError::tooComplex},
        {"too many elements", wide, EInvoiceError::tooComplex},
        {"over 20 MB", QByteArray(EInvoiceReader::maximumDecodedBytes + 1, ' '), EInvoiceError::tooLarge},
    };
    for (const Case& c : cases) {
        const auto invoice = EInvoiceReader::read(c.bytes);
        ASSERT_FALSE(invoice.has_value()) << c.name;
        EXPECT_EQ(invoice.error(), c.error) << c.name;
        // Each error that occurs in the table must also have a text to show.
        EXPECT_FALSE(message(invoice.error()).isEmpty());
    }
}

// Builds PDFs with differently shaped name trees. Since cii() carries number F-42 and ubl()
// carries U-7, the number that comes back tells which embedded file was used.
TEST(EInvoiceReader, PDFEmbeddedFilesAreTriedInNameTreeOrder)
{
    const QByteArray other = "<?xml version=\"1.0\"?><Order><ID>1</ID></Order>";
    struct Case {
        const char* name;
        QByteArray pdf;
        std::optional<QString> number; // nothing: no invoice
    };
    // The order of the entries matters: the check after the loop picks one of them by its index.
    const Case cases[] = {
        {"a file that is not an invoice comes first", pdfWithEmbeddedFiles([&](QPDF& d) {
             return leaf(d, {{"order.xml", other}, {"factur-x.xml", cii()}});
         }),
            QStringLiteral("F-42")},
        {"upper-case extension", pdfWithEmbeddedFiles([&](QPDF& d) {
             return leaf(d, {{"INVOICE.XML", ubl()}});
         }),
            QStringLiteral("U-7")},
        {".xml before another extension", pdfWithEmbeddedFiles([&](QPDF& d) {
             return leaf(d, {{"invoice.xml.pdf", cii()}});
         }),
            std::nullopt},
        {"kids are read before the node's own names", pdfWithEmbeddedFiles([&](QPDF& d) {
             QPDFObjectHandle node = withKids(d, {leaf(d, {{"kid.xml", ubl()}})});
             // leaf() serves here only to build a /Names array, which is then moved over to a node
             // that already has kids.
             node.replaceKey("/Names", leaf(d, {{"own.xml", cii()}}).getKey("/Names"));
             return node;
         }),
            QStringLiteral("U-7")},
        {"a file at depth 7 is found", pdfWithEmbeddedFiles([&](QPDF& d) {
             QPDFObjectHandle node = leaf(d, {{"deep.xml", cii()}});
             // Each pass puts one more node on top. Counting the root as depth 0, seven passes
             // leave the file's node at depth 7, the deepest level that is still read.
             for (int depth = 0; depth < 7; ++depth)
                 node = withKids(d, {node});
             return node;
         }),
            QStringLiteral("F-42")},
        {"a file at depth 8 is not", pdfWithEmbeddedFiles([&](QPDF& d) {
             QPDFObjectHandle node = leaf(d, {{"deeper.xml", cii()}});
             // One pass more than in the case before puts the file just past the limit.
             for (int depth = 0; depth < 8; ++depth)
                 node = withKids(d, {node});
             return node;
         }),
            std::nullopt},
        {"a loop in the tree ends", pdfWithEmbeddedFiles([&](QPDF& d) {
             QPDFObjectHandle node = withKids(d, {});
             // The node lists itself 50 times as its own kid. A depth limit alone would still
             // allow 50 to the power of 7 visits, about 781 billion, so the walk also has to be
             // bounded in another way to finish. The node's own file must be found all the same.
             for (int i = 0; i < 50; ++i)
                 node.getKey("/Kids").appendItem(node);
             node.replaceKey("/Names", leaf(d, {{"looped.xml", cii()}}).getKey("/Names"));
             return node;
         }),
            QStringLiteral("F-42")},
        {"no embedded files", pdfWithEmbeddedFiles([](QPDF&) { return QPDFObjectHandle::newDictionary(); }),
            std::nullopt},
        {"broken PDF", QByteArray("%PDF-1.7\n1 0 obj\n<< /Type /Catalog >>\nendobj\n%%EOF"), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto invoice = EInvoiceReader::read(c.pdf);
        // Both must agree on whether there is an invoice. Stopping here on a mismatch keeps the
        // branches below from reading a missing number or a missing error.
        ASSERT_EQ(invoice.has_value(), c.number.has_value()) << c.name;
        if (invoice) {
            EXPECT_EQ(invoice->number, *c.number) << c.name;
            // The XML inside is plain CII or UBL, but what was read from a PDF is reported as
            // "Factur-X" in both cases.
            EXPECT_EQ(invoice->format, QStringLiteral("Factur-X")) << c.name;
        } else {
            EXPECT_EQ(invoice.error(), EInvoiceError::notAnInvoice) << c.name;
        }
    }

    // Index 3 is the case with both a kid and names of its own; an entry inserted above it shifts
    // the index.
    const QByteArray both = cases[3].pdf;
    EXPECT_EQ(names(both), (QStringList{"kid.xml", "own.xml"}));
}

// Checks the limit on decoded size from both sides: a file beyond it fails with tooLarge, and a
// small one comes back byte for byte.
TEST(EInvoiceReader, EmbeddedFilesAreDecodedOnlyUpToTheCap)
{
    // A few kilobytes of compressed data that would unfold into 21 MB.
    const QByteArray bomb = pdfWithEmbeddedFiles([](QPDF& d) {
        return leaf(d, {{"bomb.xml", QByteArray(EInvoiceReader::maximumDecodedBytes + 1024 * 1024, ' ')}});
    });
    // Makes sure the writer really compressed the blanks. Only then is the PDF itself far below
    // the limit, so that the refusal must come from the decoded size.
    ASSERT_LT(bomb.size(), 200'000);
    const auto invoice = EInvoiceReader::read(bomb);
    ASSERT_FALSE(invoice.has_value());
    EXPECT_EQ(invoice.error(), EInvoiceError::tooLarge);
    // One oversized file makes the whole call fail; it is not just left out of the list.
    ASSERT_FALSE(EInvoiceReader::embeddedFiles(bomb).has_value());

    // Small files are decoded in full, with their filters applied.
    const QByteArray normal = pdfWithEmbeddedFiles([](QPDF& d) { return leaf(d, {{"a.xml", cii()}}); });
    const auto files = EInvoiceReader::embeddedFiles(normal);
    ASSERT_TRUE(files.has_value());
    ASSERT_EQ(files->size(), 1);
    // cii() gives the same bytes on each call, so a second call serves as the original to compare
    // with.
    EXPECT_EQ(files->first().data, cii());
}

TEST(EInvoiceReader, AmountsAndDates)
{
    // Amounts become cents, and halves round away from zero: 12.345 is 1234.5 cents and gives
    // 1235, -0.005 gives -1. Digits may be missing on one side of the point but not on both. A
    // decimal comma, an exponent, a blank between digits or a value too large for 64 bits gives
    // nothing rather than a partial number.
    const std::pair<const char*, std::optional<qint64>> amounts[] = {
        {"1234.5", 123450},
        {"10", 1000},
        {"12.345", 1235},
        {"-0.005", -1},
        {" 7.1\t", 710},
        {"+3", 300},
        {".5", 50},
        {"5.", 500},
        {"0042.10", 4210},
        {"1e3", std::nullopt},
        {"1,5", std::nullopt},
        {"", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12 345", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto& [text, cents] : amounts) {
        const QString value = QString::fromLatin1(text);
        EXPECT_EQ(EInvoiceReader::parseAmount(&value), cents) << text;
    }
    // The text is passed by pointer, and null stands for an absent element; it gives nothing, like
    // unreadable text.
    EXPECT_EQ(EInvoiceReader::parseAmount(nullptr), std::nullopt);

    // Outer blanks are dropped, but the rest must fit the pattern completely: a time after the
    // date, a missing digit or a letter gives no date. "20240230" has the right form and still
    // fails, because February has no 30th day.
    const std::tuple<const char*, const char*, std::optional<QDate>> dates[] = {
        {"20240315", "yyyyMMdd", QDate(2024, 3, 15)},
        {" 2024-03-15\t", "yyyy-MM-dd", QDate(2024, 3, 15)},
        {"2024-03-15", "yyyyMMdd", std::nullopt},
        {"2024-03-15T00:00:00", "yyyy-MM-dd", std::nullopt},
        {"20240230", "yyyyMMdd", std::nullopt},
        {"2024031", "yyyyMMdd", std::nullopt},
        {"2024031a", "yyyyMMdd", std::nullopt},
    };
    for (const auto& [text, pattern, date] : dates) {
        const QString value = QString::fromLatin1(text);
        EXPECT_EQ(EInvoiceReader::parseDate(&value, QString::fromLatin1(pattern)), date) << text;
    }
    EXPECT_EQ(EInvoiceReader::parseDate(nullptr, u"yyyyMMdd"), std::nullopt);
}

TEST(EInvoiceReader, ExpenseLabelNamesTheKindAndNumber)
{
    SupplierInvoice invoice = expected("CII", "D", "", "F-42", std::nullopt, std::nullopt, 100, 0, false);
    EXPECT_EQ(EInvoiceReader::expenseLabel(invoice), QStringLiteral("Facture F-42"));
    // Only the flag changes and the total stays at 100, so the label's first word depends on
    // isCreditNote and not on the sign of the amount.
    invoice.isCreditNote = true;
    EXPECT_EQ(EInvoiceReader::expenseLabel(invoice), QStringLiteral("Avoir F-42"));
}
