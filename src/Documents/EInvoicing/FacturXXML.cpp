/*
 * Writes an invoice's values as CII XML by joining strings in the element order the schema fixes.
 * The entry point checks the country and currency codes, then builds the body: line items first,
 * then parties, delivery and settlement, where the VAT groups and totals are worked out. Money
 * arithmetic is checked, and an error in it travels up through TRY_ASSIGN until it leaves as
 * amountOverflow. Free text has to pass through the escaping function before it enters the markup,
 * since the helpers that add tags insert their values unchanged.
 */
#include "Documents/EInvoicing/FacturXXML.h"

#include "Foundation/Try.h"

#include <QRegularExpression>
#include <algorithm>

namespace tavolin::FacturXXML {

namespace {

// value ÷ 10^scale as a plain decimal without trailing zeros.
QString decimalText(qint64 value, int scale)
{
    // Negating in unsigned arithmetic gives the right magnitude even for the smallest qint64,
    // whose positive counterpart does not fit the signed type.
    const quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
    quint64 unit = 1;
    for (int i = 0; i < scale; ++i)
        unit *= 10;
    QString text = value < 0 ? QStringLiteral("-") : QString();
    text += QString::number(magnitude / unit);
    // The padding keeps the zeros that follow the point: 1005 at scale 3 leaves a remainder of 5,
    // padded to "005", hence 1.005 and not 1.5. For 2000 the fraction "000" is stripped to
    // nothing, so no point is written and the result is "2".
    QString fraction = QString::number(magnitude % unit).rightJustified(scale, u'0');
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty()) text += u'.' + fraction;
    return text;
}

// Checks the form only, against no list of real codes. Lower case, digits and accented letters
// fail, and an empty code fails on its length.
bool isUpperCaseCode(const QString& code, qsizetype length)
{
    if (code.size() != length) return false;
    for (const QChar character : code) {
        if (character < u'A' || character > u'Z') return false;
    }
    return true;
}

QString withoutWhiteSpace(QString text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    return text.remove(whiteSpace);
}

// The value goes in as it is, so the caller must have escaped it: a raw "&" here would make the
// XML malformed.
QString element(const QString& name, const QString& escapedValue)
{
    return u'<' + name + u'>' + escapedValue + u"</" + name + u'>';
}

// The prefix names the namespace of the inner DateTimeString. It is "udt" except for the date of a
// referenced invoice, which needs "qdt".
QString dateElement(const QString& name, const QDate& date, const QString& prefix = QStringLiteral("udt"))
{
    return u'<' + name + u"><" + prefix + u":DateTimeString format=\"102\">" + dateString(date) + u"</"
        + prefix + u":DateTimeString></" + name + u'>';
}

QString postalAddress(const Party& party)
{
    static const char* const lineNames[] = {"ram:LineOne", "ram:LineTwo", "ram:LineThree"};
    QString text = QStringLiteral("<ram:PostalTradeAddress>");
    if (!party.postcode.isEmpty())
        text += element(QStringLiteral("ram:PostcodeCode"), escaped(party.postcode));
    // The bound of three also keeps the index inside lineNames; raising one means extending the
    // other.
    for (qsizetype i = 0; i < std::min<qsizetype>(3, party.lines.size()); ++i)
        text += element(QString::fromLatin1(lineNames[i]), escaped(party.lines[i]));
    if (!party.city.isEmpty()) text += element(QStringLiteral("ram:CityName"), escaped(party.city));
    // Written without a test for emptiness, because xml has already refused any party whose
    // country is empty.
    text += element(QStringLiteral("ram:CountryID"), escaped(party.country));
    return text + u"</ram:PostalTradeAddress>";
}

// Standard rate, or zero rate within a VAT invoice (disbursements and the like: EN 16931 refuses a
// standard rate of 0); without VAT, the category of the reason none is charged.
QString categoryCode(const Input& input, qint64 rateBP)
{
    // With VAT on, the rate alone decides: 2000 gives "S" and 0 gives "Z". The exemption reason is
    // read only when VAT is off.
    if (input.vatEnabled) return rateBP > 0 ? QStringLiteral("S") : QStringLiteral("Z");
    switch (input.vatExemption) {
    case VATExemption::exportOutsideEU:
        return QStringLiteral("G");
    case VATExemption::intraEUReverseCharge:
        return QStringLiteral("AE");
    // Both reasons share category "E"; what tells them apart is the reason code, which only the
    // franchise has, and the mention text.
    case VATExemption::franchise:
    case VATExemption::other:
        break;
    }
    return QStringLiteral("E");
}

// The VATEX code of the exemption; another exemption is told by its text alone.
QString exemptionReasonCode(VATExemption reason)
{
    switch (reason) {
    case VATExemption::franchise:
        return QStringLiteral("VATEX-FR-FRANCHISE");
    case VATExemption::exportOutsideEU:
        return QStringLiteral("VATEX-EU-G");
    case VATExemption::intraEUReverseCharge:
        return QStringLiteral("VATEX-EU-AE");
    case VATExemption::other:
        // The empty result tells settlement to leave out the ExemptionReasonCode element.
        break;
    }
    return {};
}

// The figures of one line: the price and quantity as written, the discount and the net after it.
struct LineFigures {
    // Borrowed from Input::lines, not owned, so the figures must not outlive the input.
    const DocumentLine* line = nullptr;
    // Price and quantity hold the values after the sign change made in transaction, so they can
    // differ from those of the line itself; the price is never negative.
    qint64 priceCents = 0;
    qint64 quantityMilli = 0;
    qint64 discountCents = 0;
    qint64 netCents = 0;
};

// The tax totals of one rate, in basis points (550 is 5.5 %). An invoice without VAT has a single
// group of rate 0.
struct VATGroup {
    qint64 rateBP = 0;
    qint64 baseCents = 0;
    qint64 vatCents = 0;
};

// A line that takes something off (a discount line, a deposit deducted) is a line item like any other:
// EN 16931 refuses a negative price, so the price is written positive and the quantity carries the
// sign, which keeps price × quantity equal to the printed amount.
QString lineItem(const LineFigures& figures, int number, const Input& input)
{
    const DocumentLine& line = *figures.line;
    QString text = QStringLiteral("<ram:IncludedSupplyChainTradeLineItem>");
    text += u"<ram:AssociatedDocumentLineDocument>"
        + element(QStringLiteral("ram:LineID"), QString::number(number))
        + u"</ram:AssociatedDocumentLineDocument>";
    // A line item needs a product name, so an empty label is replaced by a general word.
    text += u"<ram:SpecifiedTradeProduct>"
        + element(QStringLiteral("ram:Name"),
            line.label.isEmpty() ? QStringLiteral("Prestation") : escaped(line.label));
    if (!line.details.isEmpty()) text += element(QStringLiteral("ram:Description"), escaped(line.details));
    text += u"</ram:SpecifiedTradeProduct>";
    text += u"<ram:SpecifiedLineTradeAgreement><ram:NetPriceProductTradePrice>"
        + element(QStringLiteral("ram:ChargeAmount"), amount(figures.priceCents))
        + u"</ram:NetPriceProductTradePrice></ram:SpecifiedLineTradeAgreement>";
    text += u"<ram:SpecifiedLineTradeDelivery><ram:BilledQuantity unitCode=\"C62\">"
        + quantity(figures.quantityMilli) + u"</ram:BilledQuantity></ram:SpecifiedLineTradeDelivery>";
    // Without VAT the rate is written as 0 whatever the line still stores, so that it agrees with
    // the single zero-rate group of the settlement.
    text += u"<ram:SpecifiedLineTradeSettlement><ram:ApplicableTradeTax><ram:TypeCode>VAT</ram:TypeCode>"
        + element(QStringLiteral("ram:CategoryCode"), categoryCode(input, line.vatRateBP))
        + element(QStringLiteral("ram:RateApplicablePercent"), rate(input.vatEnabled ? line.vatRateBP : 0))
        + u"</ram:ApplicableTradeTax>";
    // The amount is tested as well as the rate, since a small discount on a small line can round
    // to 0 cents and would give an allowance of nothing.
    if (line.discountBP > 0 && figures.discountCents != 0) {
        text
            += u"<ram:SpecifiedTradeAllowanceCharge><ram:ChargeIndicator><udt:Indicator>false</udt:Indicator>"
               u"</ram:ChargeIndicator>"
            + element(QStringLiteral("ram:ActualAmount"), amount(figures.discountCents))
            + u"<ram:Reason>Remise</ram:Reason></ram:SpecifiedTradeAllowanceCharge>";
    }
    text += u"<ram:SpecifiedTradeSettlementLineMonetarySummation>"
        + element(QStringLiteral("ram:LineTotalAmount"), amount(figures.netCents))
        + u"</ram:SpecifiedTradeSettlementLineMonetarySummation></ram:SpecifiedLineTradeSettlement>";
    return text + u"</ram:IncludedSupplyChainTradeLineItem>";
}

// The VAT groups the printed totals show: one per rate over every line, each rounded once.
std::expected<QList<VATGroup>, MoneyError> vatGroups(const Input& input, qint64 netTotal)
{
    // Without VAT the rates of the lines are ignored: the whole net total becomes one base with no
    // tax, and the settlement still has the tax group it must show.
    if (!input.vatEnabled) return QList<VATGroup>{VATGroup{0, netTotal, 0}};
    QList<VATPart> parts;
    TRY_ASSIGN(parts, vatBreakdown(input.lines));
    QList<VATGroup> groups;
    for (const VATPart& part : parts)
        groups.append(VATGroup{part.rateBP, part.baseCents, part.vatCents});
    return groups;
}

std::expected<QString, MoneyError> settlement(const Input& input)
{
    QString text;
    // A currency other than the euro calls for two things that belong together: the tax currency
    // code here and the second TaxTotalAmount, in euros, among the totals.
    const bool foreign = input.currency != u"EUR";
    if (foreign) text += QStringLiteral("<ram:TaxCurrencyCode>EUR</ram:TaxCurrencyCode>");
    text += element(QStringLiteral("ram:InvoiceCurrencyCode"), escaped(input.currency));

    // The IBAN may have been entered with spaces, which are removed before writing. An IBAN of
    // spaces alone counts as none, and then the BIC is not written either.
    const QString iban = withoutWhiteSpace(input.iban);
    if (!iban.isEmpty()) {
        text += u"<ram:SpecifiedTradeSettlementPaymentMeans><ram:TypeCode>58</ram:TypeCode>"
                u"<ram:PayeePartyCreditorFinancialAccount>"
            + element(QStringLiteral("ram:IBANID"), escaped(iban))
            + u"</ram:PayeePartyCreditorFinancialAccount>";
        if (!input.bic.isEmpty()) {
            text += u"<ram:PayeeSpecifiedCreditorFinancialInstitution>"
                + element(QStringLiteral("ram:BICID"), escaped(input.bic))
                + u"</ram:PayeeSpecifiedCreditorFinancialInstitution>";
        }
        text += u"</ram:SpecifiedTradeSettlementPaymentMeans>";
    }

    qint64 netTotal = 0;
    TRY_ASSIGN(netTotal, netTotalCents(input.lines));
    QList<VATGroup> groups;
    TRY_ASSIGN(groups, vatGroups(input, netTotal));
    const QString reasonCode = exemptionReasonCode(input.vatExemption);
    qint64 taxTotal = 0;
    for (const VATGroup& group : groups) {
        // The total adds the already rounded group amounts, so it equals the sum of the
        // CalculatedAmount elements: groups of 20.00 and 5.50 give 25.50. Rounding a total
        // computed apart could differ by a cent.
        TRY_ASSIGN(taxTotal, checkedAdd(taxTotal, group.vatCents));
        text += u"<ram:ApplicableTradeTax>"
            + element(QStringLiteral("ram:CalculatedAmount"), amount(group.vatCents))
            + u"<ram:TypeCode>VAT</ram:TypeCode>";
        // The mention comes before the basis and the reason code after the category because the
        // schema fixes that sequence; grouping the two exemption elements would make the file
        // invalid.
        if (!input.vatEnabled)
            text += element(QStringLiteral("ram:ExemptionReason"), escaped(input.vatMention));
        text += element(QStringLiteral("ram:BasisAmount"), amount(group.baseCents))
            + element(QStringLiteral("ram:CategoryCode"), categoryCode(input, group.rateBP));
        // The two branches exclude each other: a reason code needs VAT to be off, and the due date
        // type is written only for VAT on debits.
        if (!input.vatEnabled && !reasonCode.isEmpty())
            text += element(QStringLiteral("ram:ExemptionReasonCode"), reasonCode);
        else if (input.vatEnabled && input.vatOnDebits)
            text += QStringLiteral("<ram:DueDateTypeCode>5</ram:DueDateTypeCode>");
        text += element(QStringLiteral("ram:RateApplicablePercent"), rate(group.rateBP))
            + u"</ram:ApplicableTradeTax>";
    }

    // A start without an end gives a period of one day. An end without a start writes no period,
    // yet transaction still uses it as the delivery date.
    if (input.serviceStart) {
        text += u"<ram:BillingSpecifiedPeriod>"
            + dateElement(QStringLiteral("ram:StartDateTime"), *input.serviceStart)
            + dateElement(QStringLiteral("ram:EndDateTime"), input.serviceEnd.value_or(*input.serviceStart))
            + u"</ram:BillingSpecifiedPeriod>";
    }
    text += u"<ram:SpecifiedTradePaymentTerms>"
        + dateElement(QStringLiteral("ram:DueDateDateTime"), input.dueDate)
        + u"</ram:SpecifiedTradePaymentTerms>";

    // The totals are the printed ones; only money already received is prepaid (deposits deducted by a
    // line are in the lines, so they are never counted twice).
    qint64 grandTotal = 0;
    TRY_ASSIGN(grandTotal, checkedAdd(netTotal, taxTotal));
    // Prepaid stays between 0 and the grand total. With a total of 120.00, 150.00 received gives
    // 120.00 prepaid and 0.00 due, while 50.00 leaves 70.00 due. A negative total allows no
    // prepaid amount; the inner max then keeps the upper bound at 0, as std::clamp requires bounds
    // in order.
    const qint64 prepaid = std::clamp<qint64>(input.paidCents, 0, std::max<qint64>(grandTotal, 0));
    qint64 due = 0;
    TRY_ASSIGN(due, checkedSubtract(grandTotal, prepaid));

    // Line total and tax basis are the same figure because no allowance or charge is written at
    // document level.
    text += u"<ram:SpecifiedTradeSettlementHeaderMonetarySummation>"
        + element(QStringLiteral("ram:LineTotalAmount"), amount(netTotal))
        + element(QStringLiteral("ram:TaxBasisTotalAmount"), amount(netTotal))
        + u"<ram:TaxTotalAmount currencyID=\"" + escaped(input.currency) + u"\">" + amount(taxTotal)
        + u"</ram:TaxTotalAmount>";
    // This amount is taken from the input as given; no conversion happens here, so the caller must
    // have filled vatEURCents.
    if (foreign) {
        text += u"<ram:TaxTotalAmount currencyID=\"EUR\">" + amount(input.vatEURCents)
            + u"</ram:TaxTotalAmount>";
    }
    text += element(QStringLiteral("ram:GrandTotalAmount"), amount(grandTotal));
    if (prepaid > 0) text += element(QStringLiteral("ram:TotalPrepaidAmount"), amount(prepaid));
    text += element(QStringLiteral("ram:DuePayableAmount"), amount(due))
        + u"</ram:SpecifiedTradeSettlementHeaderMonetarySummation>";

    if (input.referencedInvoice) {
        text += u"<ram:InvoiceReferencedDocument>"
            + element(QStringLiteral("ram:IssuerAssignedID"), escaped(*input.referencedInvoice));
        if (input.referencedInvoiceDate) {
            text += dateElement(QStringLiteral("ram:FormattedIssueDateTime"), *input.referencedInvoiceDate,
                QStringLiteral("qdt"));
        }
        text += u"</ram:InvoiceReferencedDocument>";
    }
    return text;
}

// Builds the body in the order the schema demands: every line item, then agreement, delivery and
// settlement. The first arithmetic error ends the work and no partial text is returned.
std::expected<QString, MoneyError> transaction(const Input& input)
{
    QString text = QStringLiteral("<rsm:SupplyChainTradeTransaction>\n");
    int number = 0;
    for (const DocumentLine& line : input.lines) {
        LineFigures figures{&line, line.unitPriceCents, line.quantityMilli};
        // Both signs are turned together, so the product is unchanged: a price of -5000 cents with
        // a quantity of 1000 becomes 50.00 and -1. The subtraction is checked because the smallest
        // qint64 has no positive counterpart.
        if (line.unitPriceCents < 0) {
            TRY_ASSIGN(figures.priceCents, checkedSubtract(0, line.unitPriceCents));
            TRY_ASSIGN(figures.quantityMilli, checkedSubtract(0, line.quantityMilli));
        }
        // Discount and net are computed from the original line, not from the turned figures, so
        // they match what netTotalCents and vatBreakdown work from.
        TRY_ASSIGN(figures.discountCents, line.discountCents());
        TRY_ASSIGN(figures.netCents, line.netCents());
        // Line numbers start at 1 and follow the order of the input.
        text += lineItem(figures, ++number, input) + u'\n';
    }

    text += u"<ram:ApplicableHeaderTradeAgreement>"
        + party(input.seller, QStringLiteral("SellerTradeParty"), true)
        + party(input.buyer, QStringLiteral("BuyerTradeParty"), false);
    if (!input.purchaseOrder.isEmpty()) {
        text += u"<ram:BuyerOrderReferencedDocument>"
            + element(QStringLiteral("ram:IssuerAssignedID"), escaped(input.purchaseOrder))
            + u"</ram:BuyerOrderReferencedDocument>";
    }
    text += u"</ram:ApplicableHeaderTradeAgreement>\n";

    text += u"<ram:ApplicableHeaderTradeDelivery>";
    // Only the address of the ship-to party is written; its name and identifiers are not used.
    if (input.shipTo)
        text += u"<ram:ShipToTradeParty>" + postalAddress(*input.shipTo) + u"</ram:ShipToTradeParty>";
    // The delivery date is the end of the service, else its start, else the issue date, so an
    // invoice without service dates still has one.
    const QDate delivered = input.serviceEnd.value_or(input.serviceStart.value_or(input.issueDate));
    text += u"<ram:ActualDeliverySupplyChainEvent>"
        + dateElement(QStringLiteral("ram:OccurrenceDateTime"), delivered)
        + u"</ram:ActualDeliverySupplyChainEvent></ram:ApplicableHeaderTradeDelivery>\n";

    QString settlementText;
    TRY_ASSIGN(settlementText, settlement(input));
    text += u"<ram:ApplicableHeaderTradeSettlement>" + settlementText
        + u"</ram:ApplicableHeaderTradeSettlement>\n";
    return text + u"</rsm:SupplyChainTradeTransaction>\n";
}

} // namespace

std::expected<QString, FacturXError> xml(const Input& input)
{
    QList<const Party*> parties{&input.seller, &input.buyer};
    // The ship-to country is checked only when that party exists. The pointers refer into the
    // input, which outlives the loop.
    if (input.shipTo) parties.append(&*input.shipTo);
    for (const Party* party : parties) {
        // Emptiness is tested first, because the form check would also reject it and report
        // invalidCountry. "fr" and "FRA" are the cases left for that second error.
        if (party->country.isEmpty()) return std::unexpected(FacturXError::unknownCountry);
        if (!isUpperCaseCode(party->country, 2)) return std::unexpected(FacturXError::invalidCountry);
    }
    if (!isUpperCaseCode(input.currency, 3)) return std::unexpected(FacturXError::invalidCurrency);

    const auto body = transaction(input);
    // The body can fail only on money arithmetic, so each MoneyError is reported as an overflow.
    if (!body) return std::unexpected(FacturXError::amountOverflow);

    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    // The four prefixes are declared once on the root and used by all the fragments built above; a
    // fragment with a new prefix needs its namespace added here.
    text += u"<rsm:CrossIndustryInvoice"
            u" xmlns:rsm=\"urn:un:unece:uncefact:data:standard:CrossIndustryInvoice:100\""
            u" xmlns:ram=\"urn:un:unece:uncefact:data:standard:ReusableAggregateBusinessInformationEntity:"
            u"100\""
            u" xmlns:qdt=\"urn:un:unece:uncefact:data:standard:QualifiedDataType:100\""
            u" xmlns:udt=\"urn:un:unece:uncefact:data:standard:UnqualifiedDataType:100\">\n";
    text += u"<rsm:ExchangedDocumentContext><ram:BusinessProcessSpecifiedDocumentContextParameter>"
        + element(QStringLiteral("ram:ID"), escaped(input.billingFrame))
        + u"</"
          u"ram:BusinessProcessSpecifiedDocumentContextParameter><ram:"
          u"GuidelineSpecifiedDocumentContextParameter>"
        + element(QStringLiteral("ram:ID"), QString::fromLatin1(guidelineEN16931))
        + u"</ram:GuidelineSpecifiedDocumentContextParameter></rsm:ExchangedDocumentContext>\n";

    text += u"<rsm:ExchangedDocument>" + element(QStringLiteral("ram:ID"), escaped(input.number))
        + element(QStringLiteral("ram:TypeCode"), escaped(input.typeCode))
        + dateElement(QStringLiteral("ram:IssueDateTime"), input.issueDate);
    for (const Note& note : input.notes) {
        // A note without content is skipped even when it has a subject code, so no IncludedNote
        // lacks its text.
        if (note.content.isEmpty()) continue;
        text += u"<ram:IncludedNote>" + element(QStringLiteral("ram:Content"), escaped(note.content));
        if (note.subject) text += element(QStringLiteral("ram:SubjectCode"), escaped(*note.subject));
        text += u"</ram:IncludedNote>";
    }
    text += u"</rsm:ExchangedDocument>\n";
    text += *body;
    return text + u"</rsm:CrossIndustryInvoice>\n";
}

QString party(const Party& party, const QString& tag, bool isSeller)
{
    // A SIREN of another length counts as missing: the legal organization and both fallbacks below
    // are then left out.
    const bool hasSIREN = party.siren.size() == 9;
    QString text = u"<ram:" + tag + u'>' + element(QStringLiteral("ram:Name"), escaped(party.name));
    if (isSeller && !party.legalInfo.isEmpty())
        text += element(QStringLiteral("ram:Description"), escaped(party.legalInfo));
    if (hasSIREN) {
        text += u"<ram:SpecifiedLegalOrganization><ram:ID schemeID=\"0002\">" + escaped(party.siren)
            + u"</ram:ID>";
        // The trading name sits inside the legal organization element, so it appears only for a
        // seller with a nine-digit SIREN.
        if (isSeller && !party.tradingName.isEmpty())
            text += element(QStringLiteral("ram:TradingBusinessName"), escaped(party.tradingName));
        text += u"</ram:SpecifiedLegalOrganization>";
    }
    text += postalAddress(party);
    // The email is preferred as electronic address. Without it the SIREN serves, under its own
    // scheme, and a party with neither gets no such element.
    if (!party.email.isEmpty()) {
        text += u"<ram:URIUniversalCommunication><ram:URIID schemeID=\"EM\">" + escaped(party.email)
            + u"</ram:URIID></ram:URIUniversalCommunication>";
    } else if (hasSIREN) {
        text += u"<ram:URIUniversalCommunication><ram:URIID schemeID=\"0225\">" + escaped(party.siren)
            + u"</ram:URIID></ram:URIUniversalCommunication>";
    }
    // The VAT number wins for both parties. Only a seller falls back to its SIREN, under scheme
    // "FC"; a buyer without a VAT number has no tax registration.
    if (!party.vatNumber.isEmpty()) {
        text += u"<ram:SpecifiedTaxRegistration><ram:ID schemeID=\"VA\">" + escaped(party.vatNumber)
            + u"</ram:ID></ram:SpecifiedTaxRegistration>";
    } else if (isSeller && hasSIREN) {
        text += u"<ram:SpecifiedTaxRegistration><ram:ID schemeID=\"FC\">" + escaped(party.siren)
            + u"</ram:ID></ram:SpecifiedTaxRegistration>";
    }
    return text + u"</ram:" + tag + u'>';
}

QString dateString(const QDate& date)
{
    // An invalid date gives an empty string, and dateElement still writes its tags around it.
    if (!date.isValid()) return {};
    // Zero padding keeps the eight digits: 5 March 2025 gives 20250305.
    return QStringLiteral("%1%2%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QString amount(qint64 cents)
{
    // The sign is written apart from the digits because a quotient of 0 would lose it: -5 cents
    // gives "-0.05". Unlike decimalText, two decimals are always kept.
    const quint64 magnitude = cents < 0 ? 0 - quint64(cents) : quint64(cents);
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + u'.'
        + QString::number(magnitude % 100).rightJustified(2, u'0');
}

QString quantity(qint64 milli)
{
    // The scale is thousandths, so 1250 gives 1.25.
    return decimalText(milli, 3);
}

QString rate(qint64 basisPoints)
{
    // The scale is hundredths of a percent, so 550 gives 5.5 and 2000 gives 20.
    return decimalText(basisPoints, 2);
}

namespace {

// The characters of XML 1.0: one control character or lone surrogate makes the whole file unreadable.
bool isAllowedInXML(char16_t unit)
{
    // Surrogates fall between the last two ranges and are refused here, so the caller must
    // recognise a valid pair before asking about a single unit.
    return unit == 0x9 || unit == 0xA || unit == 0xD || (unit >= 0x20 && unit <= 0xD7FF)
        || (unit >= 0xE000 && unit <= 0xFFFD);
}

} // namespace

QString withoutForbiddenCharacters(const QString& text)
{
    QString result;
    result.reserve(text.size());
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        // A pair is tested first and copied whole, the index moving past its second half. The size
        // test stops a high surrogate at the very end from reading beyond the text; it is then
        // dropped as a lone one.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(text[i + 1].unicode())) {
            result += text[i];
            result += text[++i];
        } else if (isAllowedInXML(unit)) {
            result += QChar(unit);
        }
    }
    return result;
}

// Apply it once to each value: a second pass would turn "&amp;" into "&amp;amp;". Quotes are
// escaped too, so the result also fits inside a double-quoted attribute such as currencyID.
QString escaped(const QString& text)
{
    // "&" first, so that the entities written after it are not escaped again.
    return withoutForbiddenCharacters(text)
        .replace(u'&', QStringLiteral("&amp;"))
        .replace(u'<', QStringLiteral("&lt;"))
        .replace(u'>', QStringLiteral("&gt;"))
        .replace(u'"', QStringLiteral("&quot;"));
}

} // namespace tavolin::FacturXXML
