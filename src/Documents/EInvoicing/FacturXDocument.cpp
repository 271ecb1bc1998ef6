#include "Documents/EInvoicing/FacturXDocument.h"

#include "Documents/EInvoicing/FacturX.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Foundation/LegalForm.h"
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

// Spaces and tabs only: a line break inside a value is content.
QString trimmedOfSpacesAndTabs(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    while (end > start && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    return text.mid(start, end - start);
}

// Lower case without accents, whatever the locale, so that "États-Unis" and "ETATS-UNIS" meet.
QString folded(const QString& text)
{
    QString result;
    for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing) result.append(c);
    }
    return result.toLower();
}

QString countryOf(const QString& lastLine)
{
    if (lastLine.isEmpty()) return QStringLiteral("FR");
    if (lastLine.size() == 2) return lastLine.toUpper();
    return FacturXXML::countryCodes().value(folded(lastLine), QStringLiteral("FR"));
}

PartySnapshot sellerSnapshotOf(const Document& document, const Company& company)
{
    if (auto stored = document.companySnapshot()) return *stored;
    return snapshot(company, brandWithID(document.brandID(), fetchBrands(document.context())));
}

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
    const std::optional<QString> mention = capitalMention(
        sellerLegalForm(document, company), sellerShareCapital(document, company).value_or(0));
    QString text = mention.value_or(QString());
    text.replace(QChar(0x202F), u' ');
    text.replace(QChar(0x00A0), u' ');
    return text;
}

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
    const bool deductsDeposits = kind(document) == DocumentKind::invoice
        && document.invoiceType() == InvoiceType::final
        && std::ranges::any_of(lines, [](const DocumentLine& line) { return line.unitPriceCents < 0; });
    return frame + (deductsDeposits ? u'4' : u'1');
}

// The invoice a credit note corrects, when it still exists and has a number.
void addReference(const Document& document, const Calendar& calendar, FacturXXML::Input& input)
{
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

const QHash<QString, QString>& FacturXXML::countryCodes()
{
    static const QHash<QString, QString> codes{
        {QStringLiteral("france"), QStringLiteral("FR")},
        {QStringLiteral("belgique"), QStringLiteral("BE")},
        {QStringLiteral("suisse"), QStringLiteral("CH")},
        {QStringLiteral("luxembourg"), QStringLiteral("LU")},
        {QStringLiteral("allemagne"), QStringLiteral("DE")},
        {QStringLiteral("espagne"), QStringLiteral("ES")},
        {QStringLiteral("italie"), QStringLiteral("IT")},
        {QStringLiteral("royaume-uni"), QStringLiteral("GB")},
        {QStringLiteral("irlande"), QStringLiteral("IE")},
        {QStringLiteral("pays-bas"), QStringLiteral("NL")},
        {QStringLiteral("portugal"), QStringLiteral("PT")},
        {QStringLiteral("etats-unis"), QStringLiteral("US")},
    };
    return codes;
}

FacturXXML::Party FacturXXML::party(
    const PartySnapshot& snapshot, const QString& tradingName, const QString& legalInfo)
{
    static const QRegularExpression postcodeLine(QStringLiteral("^\\d{4,5}\\s"));
    Party party;
    party.name = snapshot.name;
    for (const QChar c : snapshot.siren) {
        if (c.isDigit()) party.siren.append(c);
    }
    const QStringList& lines = snapshot.addressLines;
    qsizetype k = lines.size() - 1;
    while (k >= 0 && !postcodeLine.match(lines[k]).hasMatch())
        --k;
    if (k < 0) {
        party.lines = lines;
    } else {
        const QString& line = lines[k];
        const qsizetype space = line.indexOf(u' ');
        party.postcode = space < 0 ? line : line.left(space);
        party.city = space < 0 ? QString() : line.mid(space + 1);
        party.lines = lines.mid(0, k);
        party.country = k == lines.size() - 1 ? QStringLiteral("FR") : countryOf(lines.last());
    }
    party.email = snapshot.email;
    for (const QChar c : snapshot.vatNumber) {
        if (!c.isSpace()) party.vatNumber.append(c);
    }
    party.tradingName = trimmedOfSpacesAndTabs(tradingName);
    party.legalInfo = legalInfo;
    return party;
}

std::optional<FacturXXML::Party> FacturXXML::shipTo(const QString& deliveryAddress)
{
    static const QRegularExpression separators(QStringLiteral("[\\n\\r,]"));
    QStringList pieces;
    for (const QString& piece : deliveryAddress.split(separators, Qt::SkipEmptyParts)) {
        const QString trimmed = trimmedOfSpacesAndTabs(piece);
        if (!trimmed.isEmpty()) pieces << trimmed;
    }
    if (pieces.isEmpty()) return std::nullopt;
    PartySnapshot snapshot;
    snapshot.isCompany = true;
    snapshot.addressLines = pieces;
    return party(snapshot, QString(), QString());
}

FacturXXML::Input FacturXXML::input(
    const Document& document, const Company& company, const Calendar& calendar)
{
    const PartySnapshot seller = sellerSnapshotOf(document, company);
    const PartySnapshot buyer = buyerSnapshotOf(document);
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
    input.notes = {
        {document.notes(), std::nullopt},
        {document.paymentTerms(), std::nullopt},
        {document.latePenaltyText(), QStringLiteral("PMD")},
        {recoveryFee, QStringLiteral("PMT")},
        {document.discountText(), QStringLiteral("AAB")},
    };
    input.vatMention = document.vatMention();
    input.iban = seller.iban;
    input.bic = seller.bic;
    // An unreadable paid sum counts as nothing paid, so the due amount is never understated.
    input.paidCents = isCreditNote ? 0 : paidCents(document).value_or(0);
    addReference(document, calendar, input);
    input.vatEnabled = document.vatEnabled();
    input.billingFrame = billingFrame(document, company);
    input.vatOnDebits
        = document.number() ? document.vatOnDebits() : document.vatEnabled() && company.vatOnDebits();
    input.shipTo = shipTo(buyer.deliveryAddress);
    input.currency = document.currencyCode();
    input.vatEURCents = document.vatEnabled() ? document.vatEURCents().value_or(0) : 0;
    input.purchaseOrder = trimmedOfSpacesAndTabs(document.purchaseOrderReference());
    return input;
}

std::expected<QByteArray, FacturXError> FacturX::makePDF(
    const Document& document, const Company& company, const QDateTime& now)
{
    if (!document.number() || kind(document) == DocumentKind::quote)
        return std::unexpected(FacturXError::notIssued);
    const FacturXXML::Input input = FacturXXML::input(document, company);
    const auto rendered = DocumentPDF::data(document, company);
    if (!rendered) return std::unexpected(FacturXError::renderFailed);
    const AppLanguage language = printLanguage(document);
    const QString title
        = documentTypeTitle(kind(document), document.invoiceType(), language) + u' ' + *document.number();
    const auto snapshot = document.companySnapshot();
    const QString author = snapshot ? snapshot->name : legalName(company);
    return makePDF(input, *rendered, title, author, now);
}

} // namespace tavolin
