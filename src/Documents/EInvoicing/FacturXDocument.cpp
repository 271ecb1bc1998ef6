/*
 * Translates a stored document into the values that the invoice XML needs, then has the PDF
 * rendered and both joined. The details frozen with the document come before the current company
 * and client records, which serve when no snapshot was stored. FacturXXML::input gathers
 * everything, using party to cut free-form addresses into street, postcode, city and country code,
 * and shipTo to do the same for a delivery address. FacturX::makePDF is the entry point for
 * numbered documents other than quotes, and passes its results to the overload that takes an
 * Input.
 */
#include "Documents/EInvoicing/FacturXDocument.h"

#include "Documents/EInvoicing/FacturX.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/Countries.h"
#include "Foundation/LegalForm.h"
#include "Foundation/Trimming.h"
#include "Model/BrandChoice.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Store/StoreContext.h"

#include <QRegularExpression>

namespace tavolin {

namespace {

// A stored snapshot wins, so a later change to the company does not alter what the document says
// of its seller. The live company, with the document's brand, is used only without one.
PartySnapshot sellerSnapshotOf(const Document& document, const Company& company)
{
    if (auto stored = document.companySnapshot()) return *stored;
    return snapshot(company, brandWithID(document.brandID(), fetchBrands(document.context())));
}

// Tries the stored snapshot, then the live client, then an empty party, so the caller gets a
// usable value even for a document without a client.
PartySnapshot buyerSnapshotOf(const Document& document)
{
    if (auto stored = document.clientSnapshot()) return *stored;
    if (const Client* client = document.client()) return snapshot(*client);
    PartySnapshot empty;
    empty.isCompany = true; // no client: the company-to-company recovery fee note applies
    return empty;
}

QString legalMention(const Document& document, const Company& company)
{
    // A share capital that is not known counts as 0, and when capitalMention gives nothing the
    // result is an empty text.
    const std::optional<QString> mention = capitalMention(
        sellerLegalForm(document, company), sellerShareCapital(document, company).value_or(0));
    QString text = mention.value_or(QString());
    // U+202F and U+00A0 are the two no-break spaces, common in French between groups of digits;
    // both become plain spaces.
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

// The codes are those of the UN list of document types: 381 credit note, 386 prepayment invoice,
// 380 commercial invoice. The credit note is tested first, so it gives 381 whatever its invoice
// type is.
QString typeCode(const Document& document)
{
    if (kind(document) == DocumentKind::creditNote) return QStringLiteral("381");
    if (document.invoiceType() == InvoiceType::deposit) return QStringLiteral("386");
    return QStringLiteral("380");
}

QString billingFrame(const Document& document, const Company& company)
{
    QString frame;
    switch (operationCategory(document, company)) {
    case OperationCategory::services:
        frame = QStringLiteral("S");
        break;
    case OperationCategory::goods:
        frame = QStringLiteral("B");
        break;
    case OperationCategory::mixed:
        frame = QStringLiteral("M");
        break;
    }
    const QList<DocumentLine> lines = document.lines();
    // On a final invoice any negative unit price counts as a deposit being deducted. For services,
    // a line at -30000 cents gives "S4", and the same invoice without a negative line gives "S1".
    // Deposit invoices and credit notes keep the 1 even with negative lines.
    const bool deductsDeposits = kind(document) == DocumentKind::invoice
        && document.invoiceType() == InvoiceType::final
        && std::ranges::any_of(lines, [](const DocumentLine& line) { return line.unitPriceCents < 0; });
    return frame + (deductsDeposits ? u'4' : u'1');
}

// The invoice a credit note corrects, when it still exists and has a number.
void addReference(const Document& document, const Calendar& calendar, FacturXXML::Input& input)
{
    // Each early return leaves the two reference fields as they were, so a source that is gone or
    // unnumbered gives no reference instead of an error.
    if (kind(document) != DocumentKind::creditNote) return;
    const std::optional<QUuid> source = document.sourceID();
    StoreContext* context = document.context();
    if (!source || !context) return;
    const QList<Document*> found
        = context->fetch<Document>([&](const Document& candidate) { return candidate.id() == *source; });
    if (found.isEmpty()) return;
    const std::optional<QString> number = found.first()->number();
    if (!number) return;
    input.referencedInvoice = *number;
    input.referencedInvoiceDate = calendar.day(found.first()->issueDate());
}

} // namespace

namespace {

// Postcodes written before the city in other forms than France's five digits: the Netherlands'
// "1012 LG", the United Kingdom's "SW1A 1AA", Canada's "H2X 1Y4".
const QRegularExpression& foreignPostcodeLine()
{
    // Group 1 is the postcode and group 2 the rest of the line: "SW1A 1AA London" gives "SW1A 1AA"
    // and "London". The inner space is optional in the Dutch and Canadian forms but required in
    // the British one, and only capitals match.
    static const QRegularExpression pattern(QStringLiteral(
        "^(\\d{4} ?[A-Z]{2}|[A-Z]{1,2}\\d[A-Z\\d]? \\d[A-Z]{2}|[A-Z]\\d[A-Z] ?\\d[A-Z]\\d) (.*)$"));
    return pattern;
}

// Tests the form only: five digits, then a space or the end. Other countries use five digits too,
// so both callers ask this only when no country is written.
bool isFrenchPostcode(const QString& postcode)
{
    static const QRegularExpression fiveDigits(QStringLiteral("^\\d{5}(\\s|$)"));
    return fiveDigits.match(postcode).hasMatch();
}

struct PostcodeLine {
    // Stays at -1 when no line opens with a postcode, which is how party tells the two cases
    // apart.
    qsizetype index = -1;
    QString postcode;
    QString city;
};

// The last address line that opens with a postcode, cut into postcode and city: at the first space
// after four or five digits, or after a postcode of one of the other forms.
PostcodeLine postcodeLine(const QStringList& lines)
{
    static const QRegularExpression digits(QStringLiteral("^\\d{4,5}\\s"));
    // Searching from the end keeps a long house number from passing for a postcode: with "1200
    // route de Lyon" above "69003 Lyon", the second line is found first.
    for (qsizetype k = lines.size() - 1; k >= 0; --k) {
        const QString& line = lines[k];
        // Has to come before the plain digits: "1012 LG Amsterdam" also opens with four digits and
        // would be cut into "1012" and "LG Amsterdam".
        if (const QRegularExpressionMatch foreign = foreignPostcodeLine().match(line); foreign.hasMatch())
            return {k, foreign.captured(1), foreign.captured(2)};
        if (digits.match(line).hasMatch()) {
            const qsizetype space = line.indexOf(u' ');
            return {k, space < 0 ? line : line.left(space), space < 0 ? QString() : line.mid(space + 1)};
        }
    }
    return {};
}

// The lines of the snapshot that are the street, without the postcode-and-city and country lines that
// the snapshot added after them.
QStringList streetLines(const PartySnapshot& snapshot)
{
    QStringList lines = snapshot.addressLines;
    // The country stands last, so it must go first for the postcode-and-city line to become the
    // last one. "5 rue X", "75002 Paris", "France" leaves "5 rue X". A line is removed only when
    // it equals the field exactly.
    if (!lines.isEmpty() && !snapshot.country.isEmpty() && lines.last() == snapshot.country)
        lines.removeLast();
    // Trimming handles a missing half: without a postcode the joined text would be " Paris" and
    // would not equal the line "Paris".
    const QString place = trimmedSpacesAndTabs(snapshot.postalCode + u' ' + snapshot.city);
    if (!lines.isEmpty() && !place.isEmpty() && lines.last() == place) lines.removeLast();
    return lines;
}

} // namespace

// Address parts stored in the snapshot are used as they are; otherwise they are worked out from
// the address lines. An empty country in the result means that it is unknown, and shipTo relies on
// this to put in its default.
FacturXXML::Party FacturXXML::party(
    const PartySnapshot& snapshot, const QString& tradingName, const QString& legalInfo)
{
    Party party;
    party.name = snapshot.name;
    for (const QChar c : snapshot.siren) {
        // Keeps the digits alone, so "123 456 789" becomes "123456789".
        if (c.isDigit()) party.siren.append(c);
    }
    std::optional<QString> country = countryCode(snapshot.country);
    if (!snapshot.postalCode.isEmpty() || !snapshot.city.isEmpty()) {
        party.postcode = snapshot.postalCode;
        party.city = snapshot.city;
        party.lines = streetLines(snapshot);
        // France is assumed only when the country field is empty and the postcode does not speak
        // against it. A country that is written but has no known code stays unknown instead of
        // turning into France.
        if (!country && snapshot.country.isEmpty()
            && (snapshot.postalCode.isEmpty() || isFrenchPostcode(snapshot.postalCode)))
            country = QStringLiteral("FR");
    } else {
        // A snapshot without the address's parts: they are read from its lines. The line after the
        // postcode line names the country when the country field does not.
        const QStringList& lines = snapshot.addressLines;
        const PostcodeLine found = postcodeLine(lines);
        // Remembers that a country was stated even if no code was found for it, which rules out
        // the French default at the end.
        bool countryWritten = !snapshot.country.isEmpty();
        if (found.index < 0) {
            party.lines = lines;
            // No postcode first (an American address, say): a last line that names a country is it.
            if (!country && !lines.isEmpty()) {
                country = countryCode(lines.last());
                if (country) party.lines.removeLast();
            }
        } else {
            party.postcode = found.postcode;
            party.city = found.city;
            // Only the lines above the postcode line are the street; those below it are not kept.
            party.lines = lines.mid(0, found.index);
            // A line after the postcode names the country; one the table does not know leaves it unknown.
            if (!country && found.index < lines.size() - 1) {
                country = countryCode(lines.last());
                if (!country) countryWritten = true;
            }
        }
        // "5 rue X", "75002 Paris" ends as FR, having a five-digit postcode and no country line.
        // "Damrak 1", "1012 LG Amsterdam" stays without a country, as its postcode is not of the
        // French form.
        if (!country && !countryWritten && (found.index < 0 || isFrenchPostcode(found.postcode)))
            country = QStringLiteral("FR");
    }
    party.country = country.value_or(QString());
    party.email = snapshot.email;
    for (const QChar c : snapshot.vatNumber) {
        if (!c.isSpace()) party.vatNumber.append(c);
    }
    party.tradingName = trimmedSpacesAndTabs(tradingName);
    party.legalInfo = legalInfo;
    return party;
}

std::optional<FacturXXML::Party> FacturXXML::shipTo(
    const QString& deliveryAddress, const QString& defaultCountry)
{
    // Commas separate as line breaks do, so "12 quai Y, 13002 Marseille" becomes two lines, from
    // which party reads the street "12 quai Y", postcode 13002 and city Marseille.
    static const QRegularExpression separators(QStringLiteral("[\\n\\r,]"));
    QStringList pieces;
    for (const QString& piece : deliveryAddress.split(separators, Qt::SkipEmptyParts)) {
        const QString trimmed = trimmedSpacesAndTabs(piece);
        if (!trimmed.isEmpty()) pieces << trimmed;
    }
    // A text made only of separators and blanks counts as no delivery address.
    if (pieces.isEmpty()) return std::nullopt;
    PartySnapshot snapshot;
    snapshot.isCompany = true;
    snapshot.addressLines = pieces;
    Party shipTo = party(snapshot, QString(), QString());
    // The default applies only when party found no country, so one that can be read from the
    // address itself wins.
    if (shipTo.country.isEmpty()) shipTo.country = defaultCountry;
    return shipTo;
}

FacturXXML::Input FacturXXML::input(
    const Document& document, const Company& company, const Calendar& calendar)
{
    const PartySnapshot seller = sellerSnapshotOf(document, company);
    PartySnapshot buyer = buyerSnapshotOf(document);
    // A snapshot taken before the country was kept reads the client's country field.
    if (buyer.country.isEmpty() && buyer.postalCode.isEmpty() && buyer.city.isEmpty()) {
        if (const Client* client = document.client()) buyer.country = client->country();
    }
    const bool isCreditNote = kind(document) == DocumentKind::creditNote;

    Input input;
    input.number = displayNumber(document);
    input.typeCode = typeCode(document);
    input.issueDate = calendar.day(document.issueDate());
    input.dueDate = calendar.day(document.dueDate());
    if (auto start = document.serviceStart()) input.serviceStart = calendar.day(*start);
    if (auto end = document.serviceEnd()) input.serviceEnd = calendar.day(*end);
    input.seller = party(seller, seller.contactName, legalMention(document, company));
    input.buyer = party(buyer, QString(), QString());
    input.lines = document.lines();
    // The recovery fee notes stay French: they quote French law on every invoice, whatever its language.
    const QString recoveryFee = buyer.isCompany
        ? QStringLiteral("Indemnité forfaitaire pour frais de recouvrement : 40 €.")
        : QStringLiteral(
            "Indemnité forfaitaire pour frais de recouvrement : sans objet (client particulier).");
    // The second value is the code that tells the note's subject: PMD for late penalties, PMT for
    // the recovery fee, AAB for the discount. All five notes are listed even when their text is
    // empty.
    input.notes = {
        {document.notes(), std::nullopt},
        {document.paymentTerms(), std::nullopt},
        {document.latePenaltyText(), QStringLiteral("PMD")},
        {recoveryFee, QStringLiteral("PMT")},
        {document.discountText(), QStringLiteral("AAB")},
    };
    input.vatMention = document.vatMention();
    input.vatExemption
        = vatExemptionOf(input.vatMention, company.vatFranchise()).value_or(VATExemption::other);
    input.iban = seller.iban;
    input.bic = seller.bic;
    // An unreadable paid sum counts as nothing paid, so the due amount is never understated.
    input.paidCents = isCreditNote ? 0 : paidCents(document).value_or(0);
    addReference(document, calendar, input);
    input.vatEnabled = document.vatEnabled();
    input.billingFrame = billingFrame(document, company);
    // A numbered document keeps the choice stored with it. A draft follows the company's present
    // setting, and only if it charges VAT.
    input.vatOnDebits
        = document.number() ? document.vatOnDebits() : document.vatEnabled() && company.vatOnDebits();
    // Reads the country worked out for input.buyer, so the buyer must have been filled in before
    // this.
    input.shipTo = shipTo(buyer.deliveryAddress, input.buyer.country);
    input.currency = document.currencyCode();
    input.vatEURCents = document.vatEnabled() ? document.vatEURCents().value_or(0) : 0;
    input.purchaseOrder = trimmedSpacesAndTabs(document.purchaseOrderReference());
    return input;
}

std::expected<QByteArray, FacturXError> FacturX::makePDF(
    const Document& document, const Company& company, const QDateTime& now)
{
    // The number is needed below for the title, and a quote is refused even when it has one.
    if (!document.number() || kind(document) == DocumentKind::quote)
        return std::unexpected(FacturXError::notIssued);
    const FacturXXML::Input input = FacturXXML::input(document, company);
    const auto rendered = DocumentPDF::data(document, company);
    if (!rendered) return std::unexpected(FacturXError::renderFailed);
    const AppLanguage language = printLanguage(document);
    // The title follows the language the document is printed in, so the PDF's metadata matches its
    // pages.
    const QString title
        = documentTypeTitle(kind(document), document.invoiceType(), language) + u' ' + *document.number();
    const auto snapshot = document.companySnapshot();
    const QString author = snapshot ? snapshot->name : legalName(company);
    // The XML is generated only inside this overload, after rendering. Its errors and those of the
    // embedding are returned unchanged.
    return makePDF(input, *rendered, title, author, now);
}

} // namespace tavolin
