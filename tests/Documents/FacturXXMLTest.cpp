/*
 * Checks the XML that FacturXXML writes for an invoice: formats, escaping, refused codes, VAT
 * groups, line items, parties and totals. A typical test starts from baseInput or a shared case,
 * changes a few fields and builds a Written, which runs the writer and parses its text into a
 * tree. Values are then looked up by path, while the raw text serves to check escapes and
 * attributes. Inputs that must be refused go to FacturXXML::xml directly, since Written needs a
 * document. The last tests compare the shared cases with figures computed from their lines and
 * pass them to the schema and schematron.
 */
#include "Documents/EInvoicing/FacturXXML.h"

#include "Documents/EInvoicing/EInvoiceReader.h"
#include "Documents/EInvoicing/XMLTree.h"
#include "FacturXCases.h"
#include "FacturXValidation.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// A refusal marks the test as failed but returns an empty string, because EXPECT does not leave
// the function. Use it for inputs that the writer accepts.
QString xmlOf(const FacturXXML::Input& input)
{
    const auto text = FacturXXML::xml(input);
    EXPECT_TRUE(text.has_value());
    return text.value_or(QString());
}

// The written XML as a tree, to look values up by path.
struct Written {
    // Must stay declared before tree: members are initialised in declaration order, and tree is
    // parsed from text.
    QString text;
    XMLTree tree;

    explicit Written(const FacturXXML::Input& input)
        : text(xmlOf(input))
        , tree(*XMLTree::parse(text.toUtf8()))
    { }
    const XMLNode& root() const { return *tree.root(); }
    // Lookups use names without the ram: or rsm: prefix that the raw text carries. settlement()
    // and the functions built on it dereference this node, so they need a document that has a
    // transaction.
    const XMLNode* transaction() const { return root().child(u"SupplyChainTradeTransaction"); }
    const XMLNode* settlement() const { return transaction()->child(u"ApplicableHeaderTradeSettlement"); }
    // A missing element gives "(absent)", which no real amount can equal, so a test can tell an
    // omitted sum from an empty or zero one.
    QString summation(QStringView name) const
    {
        const XMLNode* node = settlement()->path({u"SpecifiedTradeSettlementHeaderMonetarySummation", name});
        return node ? node->text : QStringLiteral("(absent)");
    }
    QList<const XMLNode*> items() const
    {
        return transaction()->childrenNamed(u"IncludedSupplyChainTradeLineItem");
    }
    QList<const XMLNode*> headerTaxes() const { return settlement()->childrenNamed(u"ApplicableTradeTax"); }
};

// Accepts the null pointer that child() and path() give for a missing element, so a failed
// comparison prints "(absent)" and the test does not crash.
QString text(const XMLNode* node)
{
    return node ? node->text : QStringLiteral("(absent)");
}

} // namespace

TEST(FacturXXML, TextFormatsAreExactAndLocaleFree)
{
    struct Case {
        qint64 value;
        const char* amount;
        const char* quantity;
        const char* rate;
    };
    // One integer is read at three scales: an amount in hundredths with two fixed decimals, a
    // quantity in thousandths and a rate in hundredths, both without trailing zeros. So 1500 is
    // 15.00, 1.5 and 15. The smallest 64-bit value is there because its positive counterpart does
    // not fit in 64 bits, so a formatter that simply negates it overflows.
    const Case cases[] = {
        {123456, "1234.56", "123.456", "1234.56"},
        {5, "0.05", "0.005", "0.05"},
        {0, "0.00", "0", "0"},
        {-250, "-2.50", "-0.25", "-2.5"},
        {1500, "15.00", "1.5", "15"},
        {2000, "20.00", "2", "20"},
        {550, "5.50", "0.55", "5.5"},
        {std::numeric_limits<qint64>::min(), "-92233720368547758.08", "-9223372036854775.808",
            "-92233720368547758.08"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FacturXXML::amount(c.value), QString::fromLatin1(c.amount)) << c.value;
        EXPECT_EQ(FacturXXML::quantity(c.value), QString::fromLatin1(c.quantity)) << c.value;
        EXPECT_EQ(FacturXXML::rate(c.value), QString::fromLatin1(c.rate)) << c.value;
    }
    // Month and day are padded to two digits, so 5 January is 0105 and not 15.
    EXPECT_EQ(FacturXXML::dateString(QDate(2025, 1, 5)), QStringLiteral("20250105"));
}

TEST(FacturXXML, EscapingKeepsApostrophesAndDropsWhatXMLForbids)
{
    EXPECT_EQ(FacturXXML::escaped(QStringLiteral("Dupont & Fils <\"l'atelier\">")),
        QStringLiteral("Dupont &amp; Fils &lt;&quot;l'atelier&quot;&gt;"));
    EXPECT_EQ(
        FacturXXML::escaped(QStringLiteral("a\u0001b\u0008c\td\ne\uFFFEf")), QStringLiteral("abc\td\nef"));
    // A lone surrogate goes, a complete pair stays.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    EXPECT_EQ(FacturXXML::escaped(u"x" + emoji + QChar(0xD800) + u"y"), u"x" + emoji + u"y");

    // The tree shows the number unescaped again, while the raw text below shows the escapes
    // themselves. The forbidden characters vanish from both without leaving a space.
    FacturXXML::Input input = baseInput(QStringLiteral("F<1>&\u0002"));
    input.buyer.name = QStringLiteral("Dupont & Fils \u001B<SARL> l'atelier");
    const Written written(input);
    EXPECT_EQ(text(written.root().path({u"ExchangedDocument", u"ID"})), QStringLiteral("F<1>&"));
    EXPECT_TRUE(written.text.contains(
        QStringLiteral("<ram:Name>Dupont &amp; Fils &lt;SARL&gt; l'atelier</ram:Name>")));
}

TEST(FacturXXML, CodesThatAreNotISOFormsAreRefused)
{
    // Each change is applied to a fresh input that is otherwise complete, so the expected error
    // can be put down to that one change. An empty country has an error of its own, apart from a
    // malformed one.
    struct Case {
        const char* name;
        std::function<void(FacturXXML::Input&)> change;
        FacturXError error;
    };
    const Case cases[] = {
        {"lower-case seller country", [](auto& input) { input.seller.country = QStringLiteral("fr"); },
            FacturXError::invalidCountry},
        {"empty buyer country", [](auto& input) { input.buyer.country.clear(); },
            FacturXError::unknownCountry},
        {"country name", [](auto& input) { input.buyer.country = QStringLiteral("FRA"); },
            FacturXError::invalidCountry},
        {"markup in the ship-to country",
            [](auto& input) {
                input.shipTo = FacturXXML::Party{};
                input.shipTo->country = QStringLiteral("<a");
            },
            FacturXError::invalidCountry},
        {"currency symbol", [](auto& input) { input.currency = QStringLiteral("€"); },
            FacturXError::invalidCurrency},
        {"lower-case currency", [](auto& input) { input.currency = QStringLiteral("usd"); },
            FacturXError::invalidCurrency},
        {"amount beyond 64 bits",
            [](auto& input) {
                // Quantity times price is 10^9 x 10^12 = 10^21, beyond the 64-bit limit of about
                // 9.2 x 10^18. The net after dividing by 1000, 10^18 cents, would fit, so this
                // case is about the raw product.
                input.lines = {line(QStringLiteral("x"), 1'000'000'000, 1'000'000'000'000, 2000)};
            },
            FacturXError::amountOverflow},
    };
    for (const Case& c : cases) {
        FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
        input.lines = {line(QStringLiteral("Conseil"), 1000, 10000, 2000)};
        c.change(input);
        // Calls the writer itself, because xmlOf would count the expected refusal as a failure.
        const auto text = FacturXXML::xml(input);
        ASSERT_FALSE(text.has_value()) << c.name;
        EXPECT_EQ(text.error(), c.error) << c.name;
    }
}

TEST(FacturXXML, DocumentWithoutVATHasOneExemptGroupWhateverTheLineRates)
{
    const FacturXXML::Input input = facturXCases()[7].input; // franchise: lines at 20 % and 5.5 %
    const Written written(input);
    const auto taxes = written.headerTaxes();
    ASSERT_EQ(taxes.size(), 1);
    const XMLNode* tax = taxes.first();
    QStringList childNames;
    // Collects the children in document order, because the schema fixes their sequence. Comparing
    // the whole list catches a missing, extra or misplaced element at once.
    for (const XMLNode* child : tax->children)
        childNames << child->name + u'=' + child->text;
    EXPECT_EQ(childNames,
        (QStringList{"CalculatedAmount=0.00", "TypeCode=VAT",
            "ExemptionReason=TVA non applicable, art. 293 B du CGI", "BasisAmount=470.00", "CategoryCode=E",
            "ExemptionReasonCode=VATEX-FR-FRANCHISE", "RateApplicablePercent=0"}));
    // The lines must repeat the category and rate of the header group: their own 20 % and 5.5 %
    // may not appear, or the lines would have no matching group.
    for (const XMLNode* item : written.items()) {
        const XMLNode* lineTax = item->path({u"SpecifiedLineTradeSettlement", u"ApplicableTradeTax"});
        EXPECT_EQ(text(lineTax->child(u"CategoryCode")), QStringLiteral("E"));
        EXPECT_EQ(text(lineTax->child(u"RateApplicablePercent")), QStringLiteral("0"));
    }
    // Without VAT the total equals the net, 470.00, which is also the basis of the single group.
    EXPECT_EQ(written.summation(u"GrandTotalAmount"), QStringLiteral("470.00"));
    // The seller without VAT number is identified by its SIREN.
    const XMLNode* seller
        = written.transaction()->path({u"ApplicableHeaderTradeAgreement", u"SellerTradeParty"});
    // The scheme FC marks a tax number that is not a VAT number; a seller with a VAT number has
    // the scheme VA instead.
    EXPECT_EQ(text(seller->path({u"SpecifiedTaxRegistration", u"ID"})), QStringLiteral("123456782"));
    EXPECT_TRUE(written.text.contains(QStringLiteral("<ram:ID schemeID=\"FC\">123456782</ram:ID>")));
}

// A registered seller's document without VAT carries the category and reason of its exemption; only
// the franchise says VATEX-FR-FRANCHISE.
TEST(FacturXXML, EachExemptionHasItsCategoryAndReason)
{
    struct Case {
        const char* name;
        VATExemption reason;
        const char* mention;
        const char* category;
        const char* code; // "" : none written
    };
    // Category and code follow the reason, while the mention is passed through as the reason's
    // text. The last case shares category E with the franchise but has no code, so the code cannot
    // be derived from the category.
    const Case cases[] = {
        {"franchise", VATExemption::franchise, "TVA non applicable, art. 293 B du CGI", "E",
            "VATEX-FR-FRANCHISE"},
        {"export", VATExemption::exportOutsideEU, "Exonération de TVA, article 262 I du CGI", "G",
            "VATEX-EU-G"},
        {"reverse charge", VATExemption::intraEUReverseCharge, "Autoliquidation", "AE", "VATEX-EU-AE"},
        {"other exemption", VATExemption::other, "Exonération de TVA, article 261 C du CGI", "E", ""},
    };
    QList<std::pair<QString, QString>> invoices;
    for (const Case& c : cases) {
        FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
        input.vatEnabled = false;
        input.vatExemption = c.reason;
        input.vatMention = QString::fromUtf8(c.mention);
        input.lines = {line(QStringLiteral("Conseil"), 1000, 100000, 0)};
        // The buyer has to suit the exemption for the validation at the end: a reverse charge
        // names the VAT number of a buyer in another EU country, an export goes to a buyer outside
        // the EU, here without one.
        if (c.reason == VATExemption::intraEUReverseCharge) {
            input.buyer.country = QStringLiteral("DE");
            input.buyer.vatNumber = QStringLiteral("DE123456789");
        } else if (c.reason == VATExemption::exportOutsideEU) {
            input.buyer.country = QStringLiteral("CA");
            input.buyer.vatNumber.clear();
        }
        const Written written(input);
        const auto taxes = written.headerTaxes();
        // Fatal, because taxes[0] below needs an element.
        ASSERT_EQ(taxes.size(), 1) << c.name;
        EXPECT_EQ(text(taxes[0]->child(u"CategoryCode")), QString::fromLatin1(c.category)) << c.name;
        EXPECT_EQ(text(taxes[0]->child(u"ExemptionReason")), input.vatMention) << c.name;
        EXPECT_EQ(text(taxes[0]->child(u"ExemptionReasonCode")),
            *c.code ? QString::fromLatin1(c.code) : QStringLiteral("(absent)"))
            << c.name;
        EXPECT_EQ(text(written.items()[0]->path(
                      {u"SpecifiedLineTradeSettlement", u"ApplicableTradeTax", u"CategoryCode"})),
            QString::fromLatin1(c.category))
            << c.name;
        // Kept until after the loop, so that one validation run covers the four documents.
        invoices.append({QString::fromLatin1(c.name), written.text});
    }
    expectValidFacturX(invoices);
}

TEST(FacturXXML, RatesAreGroupedAscendingAndVATOnDebitsMarksEachGroup)
{
    FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
    input.vatOnDebits = true;
    // The rates come unsorted, and 20 % comes twice. A and C share one group of 150.00, so three
    // groups are expected from four lines, in the order 0, 5.5 and 20.
    input.lines = {line(QStringLiteral("A"), 1000, 10000, 2000), line(QStringLiteral("B"), 1000, 3333, 550),
        line(QStringLiteral("C"), 1000, 5000, 2000), line(QStringLiteral("Débours"), 1000, 700, 0)};
    const Written written(input);
    const auto taxes = written.headerTaxes();
    ASSERT_EQ(taxes.size(), 3);
    // A line at 0 % in a VAT invoice is zero-rated, not standard-rated at 0.
    EXPECT_EQ(text(taxes[0]->child(u"CategoryCode")), QStringLiteral("Z"));
    EXPECT_EQ(text(taxes[0]->child(u"BasisAmount")), QStringLiteral("7.00"));
    // Zero-rated is a VAT rate and not an exemption, so there is no reason to state.
    EXPECT_EQ(taxes[0]->child(u"ExemptionReason"), nullptr);
    EXPECT_EQ(text(written.items()[3]->path(
                  {u"SpecifiedLineTradeSettlement", u"ApplicableTradeTax", u"CategoryCode"})),
        QStringLiteral("Z"));
    EXPECT_EQ(text(taxes[1]->child(u"RateApplicablePercent")), QStringLiteral("5.5"));
    EXPECT_EQ(text(taxes[1]->child(u"CategoryCode")), QStringLiteral("S"));
    EXPECT_EQ(text(taxes[1]->child(u"BasisAmount")), QStringLiteral("33.33"));
    // VAT is rounded per group: 5.5 % of 33.33 is 1.83315, written as 1.83.
    EXPECT_EQ(text(taxes[1]->child(u"CalculatedAmount")), QStringLiteral("1.83"));
    EXPECT_EQ(text(taxes[2]->child(u"RateApplicablePercent")), QStringLiteral("20"));
    EXPECT_EQ(text(taxes[2]->child(u"CalculatedAmount")), QStringLiteral("30.00"));
    // The mark for VAT on debits goes on the zero-rated group as well, not just on those with tax
    // to pay.
    for (const XMLNode* tax : taxes)
        EXPECT_EQ(text(tax->child(u"DueDateTypeCode")), QStringLiteral("5"));
    EXPECT_EQ(written.summation(u"TaxTotalAmount"), QStringLiteral("31.83"));
    // Net 100.00 + 33.33 + 50.00 + 7.00 = 190.33, plus 31.83 of VAT, is 222.16.
    EXPECT_EQ(written.summation(u"GrandTotalAmount"), QStringLiteral("222.16"));
}

// A negative line is a line item like the others, so the XML states the printed net, VAT and total;
// only money received is prepaid.
TEST(FacturXXML, NegativeLinesAreLineItemsAndOnlyPaymentsArePrepaid)
{
    FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
    // The lines come to 1000.00, -100.00, -50.00 and 0.00, so 850.00 net. One line is negative by
    // its price and the next by its quantity; the last is empty and must still be kept.
    input.lines = {line(QStringLiteral("Travaux"), 1000, 100000, 2000),
        line(QStringLiteral("Remise"), 1000, -10000, 2000),
        line(QStringLiteral("Avoir client"), -2000, 2500, 2000),
        line(QStringLiteral("Finitions"), 0, 0, 2000)};
    Written written(input);
    const auto items = written.items();
    ASSERT_EQ(items.size(), 4);
    // Captures items by reference, so it describes the first document and is not used once written
    // is replaced.
    auto itemText
        = [&](int index, std::initializer_list<QStringView> path) { return text(items[index]->path(path)); };
    // The price stays positive (EN 16931 refuses a negative one); the quantity carries the sign.
    EXPECT_EQ(itemText(1, {u"SpecifiedLineTradeAgreement", u"NetPriceProductTradePrice", u"ChargeAmount"}),
        QStringLiteral("100.00"));
    EXPECT_EQ(itemText(1, {u"SpecifiedLineTradeDelivery", u"BilledQuantity"}), QStringLiteral("-1"));
    EXPECT_EQ(itemText(1,
                  {u"SpecifiedLineTradeSettlement", u"SpecifiedTradeSettlementLineMonetarySummation",
                      u"LineTotalAmount"}),
        QStringLiteral("-100.00"));
    // This quantity was negative from the start and its price positive, so neither sign has to
    // move.
    EXPECT_EQ(itemText(2, {u"SpecifiedLineTradeDelivery", u"BilledQuantity"}), QStringLiteral("-2"));
    // Line numbers start at 1, so the line worth nothing is number 4 and not skipped.
    EXPECT_EQ(itemText(3, {u"AssociatedDocumentLineDocument", u"LineID"}), QStringLiteral("4"));
    EXPECT_EQ(written.summation(u"LineTotalAmount"), QStringLiteral("850.00"));
    EXPECT_EQ(written.summation(u"TaxTotalAmount"), QStringLiteral("170.00"));
    EXPECT_EQ(written.summation(u"GrandTotalAmount"), QStringLiteral("1020.00"));
    // With nothing paid the element is left out and not written as 0.00.
    EXPECT_EQ(written.summation(u"TotalPrepaidAmount"), QStringLiteral("(absent)"));
    EXPECT_EQ(written.summation(u"DuePayableAmount"), QStringLiteral("1020.00"));

    // Paid in part: prepaid is what was paid. More paid than owed: everything, nothing due.
    input.paidCents = 20000;
    written = Written(input);
    EXPECT_EQ(written.summation(u"TotalPrepaidAmount"), QStringLiteral("200.00"));
    EXPECT_EQ(written.summation(u"DuePayableAmount"), QStringLiteral("820.00"));
    // 2000.00 was paid against 1020.00. The prepaid amount is capped at the total, so the amount
    // due stops at zero and does not become negative.
    input.paidCents = 200000;
    written = Written(input);
    EXPECT_EQ(written.summation(u"TotalPrepaidAmount"), QStringLiteral("1020.00"));
    EXPECT_EQ(written.summation(u"DuePayableAmount"), QStringLiteral("0.00"));

    // A rate present only on a discount line has its own (negative) VAT group, as printed.
    input.paidCents = 0;
    input.lines = {line(QStringLiteral("Travaux"), 1000, 100000, 2000),
        line(QStringLiteral("Remise livres"), 1000, -1000, 550)};
    written = Written(input);
    // Looked up again, because written now holds another document. The 5.5 % group comes first, as
    // groups ascend by rate whatever their sign.
    const auto taxes = written.headerTaxes();
    ASSERT_EQ(taxes.size(), 2);
    EXPECT_EQ(text(taxes[0]->child(u"BasisAmount")), QStringLiteral("-10.00"));
    EXPECT_EQ(text(taxes[0]->child(u"CalculatedAmount")), QStringLiteral("-0.55"));
    // Net 1000.00 - 10.00 = 990.00 and VAT 200.00 - 0.55 = 199.45, together 1189.45.
    EXPECT_EQ(written.summation(u"GrandTotalAmount"), QStringLiteral("1189.45"));
}

TEST(FacturXXML, LineItemCarriesPriceQuantityDiscountAndNet)
{
    FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
    // The arguments after the text are quantity in thousandths, price in cents, then VAT rate and
    // discount in hundredths of a percent: 1.5 x 19.99 at 20 %, less 10 %. The second line has a
    // discount of -5 %.
    input.lines
        = {line(QString(), 1500, 1999, 2000, 1000), line(QStringLiteral("Majoré"), 1000, 1000, 2000, -500)};
    const Written written(input);
    const auto items = written.items();
    ASSERT_EQ(items.size(), 2);
    const XMLNode& item = *items[0];
    // A line without text still gets a product name, "Prestation", and no description.
    EXPECT_EQ(text(item.path({u"SpecifiedTradeProduct", u"Name"})), QStringLiteral("Prestation"));
    EXPECT_EQ(item.path({u"SpecifiedTradeProduct", u"Description"}), nullptr);
    EXPECT_EQ(
        text(item.path({u"SpecifiedLineTradeAgreement", u"NetPriceProductTradePrice", u"ChargeAmount"})),
        QStringLiteral("19.99"));
    EXPECT_EQ(text(item.path({u"SpecifiedLineTradeDelivery", u"BilledQuantity"})), QStringLiteral("1.5"));
    // 1.5 x 19.99 = 29.985, and 10 % of it is 2.9985, written as 3.00. The price above stays the
    // one before discount, so the discount is stated once, here.
    EXPECT_EQ(
        text(item.path({u"SpecifiedLineTradeSettlement", u"SpecifiedTradeAllowanceCharge", u"ActualAmount"})),
        QStringLiteral("3.00"));
    EXPECT_EQ(text(item.path({u"SpecifiedLineTradeSettlement", u"SpecifiedTradeAllowanceCharge", u"Reason"})),
        QStringLiteral("Remise"));
    // 29.985 less 10 % is 26.9865, so 26.99. That agrees with the rounded figures too: 29.99 -
    // 3.00 = 26.99.
    EXPECT_EQ(text(item.path({u"SpecifiedLineTradeSettlement",
                  u"SpecifiedTradeSettlementLineMonetarySummation", u"LineTotalAmount"})),
        QStringLiteral("26.99"));
    // A negative discount raises the line but is no allowance.
    EXPECT_EQ(items[1]->path({u"SpecifiedLineTradeSettlement", u"SpecifiedTradeAllowanceCharge"}), nullptr);
    // 10.00 raised by 5 % is 10.50.
    EXPECT_EQ(text(items[1]->path({u"SpecifiedLineTradeSettlement",
                  u"SpecifiedTradeSettlementLineMonetarySummation", u"LineTotalAmount"})),
        QStringLiteral("10.50"));
}

TEST(FacturXXML, PartiesWriteOnlyWhatTheyHave)
{
    FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
    input.lines = {line(QStringLiteral("Conseil"), 1000, 10000, 2000)};
    input.buyer.siren = QStringLiteral("12345678200017"); // a SIRET where the SIREN belongs
    input.buyer.vatNumber.clear();
    // More lines than the address has elements for: LineOne to LineThree exist, and the fourth and
    // fifth add none.
    input.buyer.lines = {"1", "2", "3", "4", "5"};
    input.seller.email.clear();
    const Written written(input);
    const XMLNode* agreement = written.transaction()->child(u"ApplicableHeaderTradeAgreement");
    const XMLNode* buyer = agreement->child(u"BuyerTradeParty");
    // A SIREN has nine digits. The 14-digit number is not cut down to fit; the elements that would
    // carry it are left out, the electronic address included.
    EXPECT_EQ(buyer->child(u"SpecifiedLegalOrganization"), nullptr);
    EXPECT_EQ(buyer->child(u"URIUniversalCommunication"), nullptr);
    EXPECT_EQ(buyer->child(u"SpecifiedTaxRegistration"), nullptr);
    EXPECT_EQ(buyer->child(u"Description"), nullptr);
    QStringList address;
    // The names are compared in order, since the schema wants the postcode before the lines and
    // the city after them.
    for (const XMLNode* child : buyer->child(u"PostalTradeAddress")->children)
        address << child->name;
    EXPECT_EQ(
        address, (QStringList{"PostcodeCode", "LineOne", "LineTwo", "LineThree", "CityName", "CountryID"}));

    // The seller has what the buyer lacks, which shows that the elements are left out for want of
    // data and not in general.
    const XMLNode* seller = agreement->child(u"SellerTradeParty");
    EXPECT_EQ(text(seller->child(u"Description")), QStringLiteral("SASU au capital de 1 000,00 €"));
    EXPECT_EQ(text(seller->path({u"SpecifiedLegalOrganization", u"TradingBusinessName"})),
        QStringLiteral("Lumière Studio"));
    // Without an e-mail address the SIREN is the electronic address.
    EXPECT_TRUE(written.text.contains(QStringLiteral("<ram:URIID schemeID=\"0225\">123456782</ram:URIID>")));
    EXPECT_TRUE(written.text.contains(QStringLiteral("<ram:ID schemeID=\"VA\">FR32123456782</ram:ID>")));
}

TEST(FacturXXML, OptionalHeaderElements)
{
    FacturXXML::Input input = baseInput(QStringLiteral("F-1"));
    input.lines = {line(QStringLiteral("Conseil"), 1000, 10000, 2000)};
    // An IBAN of spaces counts as none, so no payment means are written. The note without text is
    // dropped along with its code ZZZ.
    input.iban = QStringLiteral("   ");
    input.notes.append(FacturXXML::Note{QString(), QStringLiteral("ZZZ")});
    input.serviceEnd = QDate(2025, 3, 1);
    Written written(input);
    EXPECT_EQ(written.settlement()->child(u"SpecifiedTradeSettlementPaymentMeans"), nullptr);
    EXPECT_FALSE(written.text.contains(QStringLiteral("ZZZ")));
    // The appended empty note would be the sixth.
    EXPECT_EQ(written.root().child(u"ExchangedDocument")->childrenNamed(u"IncludedNote").size(), 5);
    EXPECT_EQ(written.settlement()->child(u"BillingSpecifiedPeriod"), nullptr);
    // The end of the service, 1 March 2025, serves as the delivery date.
    EXPECT_EQ(text(written.transaction()->path({u"ApplicableHeaderTradeDelivery",
                  u"ActualDeliverySupplyChainEvent", u"OccurrenceDateTime", u"DateTimeString"})),
        QStringLiteral("20250301"));

    // Without a service end the delivery date is still written but falls back to another date,
    // here 14 March 2025.
    input.serviceEnd.reset();
    // Typed in groups of four, as on paper. The spaces must go, because the element holds the IBAN
    // in its compact form.
    input.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    input.bic = QString();
    written = Written(input);
    EXPECT_EQ(text(written.transaction()->path({u"ApplicableHeaderTradeDelivery",
                  u"ActualDeliverySupplyChainEvent", u"OccurrenceDateTime", u"DateTimeString"})),
        QStringLiteral("20250314"));
    const XMLNode* means = written.settlement()->child(u"SpecifiedTradeSettlementPaymentMeans");
    // Fatal, because the checks below dereference the pointer.
    ASSERT_NE(means, nullptr);
    EXPECT_EQ(text(means->path({u"PayeePartyCreditorFinancialAccount", u"IBANID"})),
        QStringLiteral("FR7630006000011234567890189"));
    // An empty BIC leaves out the bank's element, while the account stays.
    EXPECT_EQ(means->child(u"PayeeSpecifiedCreditorFinancialInstitution"), nullptr);
}

TEST(FacturXXML, ForeignCurrencyDeclaresTheVATInEuros)
{
    const Written written(facturXCases()[6].input);
    EXPECT_EQ(text(written.settlement()->child(u"TaxCurrencyCode")), QStringLiteral("EUR"));
    EXPECT_EQ(text(written.settlement()->child(u"InvoiceCurrencyCode")), QStringLiteral("USD"));
    // The two totals are matched as one string, so their order counts as well: the invoice
    // currency first, then the euros. Only the VAT is restated in euros; the invoice stays in
    // dollars.
    EXPECT_TRUE(written.text.contains(
        QStringLiteral("<ram:TaxTotalAmount currencyID=\"USD\">400.00</ram:TaxTotalAmount>"
                       "<ram:TaxTotalAmount currencyID=\"EUR\">368.71</ram:TaxTotalAmount>")));
}

TEST(FacturXXML, EveryCaseReadsBackToTheSameFigures)
{
    for (const FacturXCase& c : facturXCases()) {
        const Written written(c.input);
        const auto read = EInvoiceReader::parse(written.text.toUtf8());
        ASSERT_TRUE(read.has_value()) << c.name;
        // A credit note has positive amounts in the XML and is known by its type code 381. The
        // reader turns the sign, so 120.00 in the file reads as -12000 cents.
        const bool creditNote = c.input.typeCode == u"381";
        // Reads a sum back from the XML into cents. The fallback of -1 keeps a missing or
        // unreadable amount from passing as zero.
        const auto cents = [&](QStringView name) {
            const QString amount = written.summation(name);
            return EInvoiceReader::parseAmount(&amount).value_or(-1);
        };
        // The bare XML reads as CII; the same XML attached to a PDF reads as Factur-X.
        EXPECT_EQ(read->format, QStringLiteral("CII")) << c.name;
        EXPECT_EQ(read->number, c.input.number) << c.name;
        EXPECT_EQ(read->supplier, c.input.seller.name) << c.name;
        EXPECT_EQ(read->supplierSIREN, c.input.seller.siren) << c.name;
        EXPECT_EQ(read->issueDate, c.input.issueDate) << c.name;
        EXPECT_EQ(read->dueDate, c.input.dueDate) << c.name;
        EXPECT_EQ(read->currency, c.input.currency) << c.name;
        EXPECT_EQ(read->isCreditNote, creditNote) << c.name;
        EXPECT_EQ(read->totalCents, creditNote ? -cents(u"GrandTotalAmount") : cents(u"GrandTotalAmount"))
            << c.name;
        EXPECT_EQ(read->vatCents, creditNote ? -cents(u"TaxTotalAmount") : cents(u"TaxTotalAmount"))
            << c.name;
        // The figures are the printed ones: net, VAT per rate and total of every line.
        const qint64 net = netTotalCents(c.input.lines).value();
        qint64 vat = 0;
        const QList<VATPart> parts = vatBreakdown(c.input.lines).value();
        // The breakdown goes by the line rates and knows nothing of the exemption, so its VAT
        // counts only when the invoice charges VAT. The franchise case has lines at 20 % and 5.5 %
        // and must give 0.
        for (const VATPart& part : parts)
            vat += c.input.vatEnabled ? part.vatCents : 0;
        EXPECT_EQ(cents(u"LineTotalAmount"), net) << c.name;
        EXPECT_EQ(cents(u"TaxTotalAmount"), vat) << c.name;
        EXPECT_EQ(cents(u"GrandTotalAmount"), net + vat) << c.name;
    }
    // The final invoice after a deposit: the deposit is deducted once, by its line; the payment is prepaid.
    const Written final(facturXCases()[4].input);
    // 20 % of 3620.00 is 724.00, together 4344.00; less the payment of 200.00, 4144.00 is due. A
    // deposit also counted as prepaid would lower the amount due a second time.
    EXPECT_EQ(final.summation(u"LineTotalAmount"), QStringLiteral("3620.00"));
    EXPECT_EQ(final.summation(u"TaxTotalAmount"), QStringLiteral("724.00"));
    EXPECT_EQ(final.summation(u"GrandTotalAmount"), QStringLiteral("4344.00"));
    EXPECT_EQ(final.summation(u"TotalPrepaidAmount"), QStringLiteral("200.00"));
    EXPECT_EQ(final.summation(u"DuePayableAmount"), QStringLiteral("4144.00"));
}

// Every case must pass the Factur-X 1.0.9 EN 16931 XSD and schematron.
TEST(FacturXXML, EveryCaseValidatesAgainstTheSchemaAndTheSchematron)
{
    QList<std::pair<QString, QString>> invoices;
    // The case name labels each invoice in the reports, so a broken rule can be traced to its
    // case.
    for (const FacturXCase& c : facturXCases())
        invoices.append({QString::fromLatin1(c.name), xmlOf(c.input)});
    expectValidFacturX(invoices);
}
