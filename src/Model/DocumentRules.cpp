/*
 * Turns the raw fields of a document into typed values by handing them to functions that take
 * plain values; the rules themselves are not worked out here. The answer of isEditable() steers
 * the client name and the seller's legal form and capital, where it goes in with both the live
 * value and the copy kept in the document. Freezing writes the seller's copy, which the seller
 * reads then pass along.
 */
#include "Model/DocumentRules.h"

#include "Foundation/DocumentEditability.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"

namespace tavolin {

bool isEditable(const Document& document)
{
    return DocumentFields::isEditable(
        document.number().has_value(), kind(document), status(document), document.sentAt().has_value());
}

DocumentKind kind(const Document& document)
{
    return DocumentFields::kind(document.kindRaw());
}

DocumentStatus status(const Document& document)
{
    return DocumentFields::status(document.statusRaw());
}

QString displayNumber(const Document& document)
{
    return DocumentFields::displayNumber(document.number());
}

QString clientName(const Document& document)
{
    // Both names are gathered whatever the document's state, and each stays nullopt when its
    // source is missing: no client means no live name, no snapshot no frozen one. The choice is
    // left to the call below.
    std::optional<QString> live;
    if (const Client* client = document.client()) live = client->name();
    std::optional<QString> frozen;
    if (const auto snapshot = document.clientSnapshot()) frozen = snapshot->name;
    return DocumentFields::clientName(isEditable(document), live, frozen);
}

MoneyResult totalCents(const Document& document)
{
    return totalInclVATCents(document.lines(), document.vatEnabled());
}

MoneyResult paidCents(const Document& document)
{
    // Each payment goes in as a pair of amounts, unsummed; a document without payments gives an
    // empty list.
    QList<DocumentFields::PaidAmount> amounts;
    for (const Payment* payment : document.payments())
        amounts.append({payment->amountCents(), payment->documentCurrencyCents()});
    return DocumentFields::paidCents(amounts);
}

LegalForm sellerLegalForm(const Document& document, const Company& company)
{
    return tavolin::sellerLegalForm(isEditable(document), legalForm(company), document.sellerLegalFormRaw());
}

std::optional<qint64> sellerShareCapital(const Document& document, const Company& company)
{
    return tavolin::sellerShareCapital(isEditable(document), legalForm(company), company.shareCapitalCents(),
        document.sellerLegalFormRaw(), document.sellerShareCapitalCents());
}

void freezeSellerLegalForm(Document& document, const Company& company)
{
    // Form and capital come out of one call and are stored together, because sellerShareCapital()
    // later passes both kept fields along.
    const FrozenSellerLegalForm frozen
        = tavolin::freezeSellerLegalForm(legalForm(company), company.shareCapitalCents());
    document.setSellerLegalFormRaw(frozen.sellerLegalFormRaw);
    document.setSellerShareCapitalCents(frozen.sellerShareCapitalCents);
}

std::optional<OperationCategory> operationCategory(const Document& document)
{
    return DocumentFields::operationCategory(document.operationCategoryRaw());
}

void setOperationCategory(Document& document, std::optional<OperationCategory> category)
{
    document.setOperationCategoryRaw(DocumentFields::operationCategoryRaw(category));
}

OperationCategory operationCategory(const Document& document, const Company& company)
{
    // The company's activity category goes in beside the raw value, so the result is a plain
    // category where the overload without a company gives an optional.
    return DocumentFields::operationCategory(document.operationCategoryRaw(), activityCategory(company));
}

} // namespace tavolin
