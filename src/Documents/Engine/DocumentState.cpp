#include "Documents/Engine/DocumentState.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/LegalForm.h"
#include "Foundation/Localization.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

namespace tavolin {

DocumentKind documentKind(const Document& document)
{
    return DocumentFields::kind(document.kindRaw());
}

DocumentStatus documentStatus(const Document& document)
{
    return DocumentFields::status(document.statusRaw());
}

void setStatus(Document& document, DocumentStatus status)
{
    document.setStatusRaw(rawValue(status));
}

bool isEditable(const Document& document)
{
    if (!document.number()) return true;
    return documentKind(document) == DocumentKind::quote && documentStatus(document) == DocumentStatus::issued
        && !document.sentAt();
}

bool isProject(const Document& document)
{
    return documentKind(document) == DocumentKind::invoice && !document.number();
}

bool isLocked(const Document& document)
{
    if (documentKind(document) != DocumentKind::quote) return false;
    switch (documentStatus(document)) {
    case DocumentStatus::accepted:
    case DocumentStatus::refused:
    case DocumentStatus::invoiced:
    case DocumentStatus::superseded:
        return true;
    default:
        return false;
    }
}

bool canRevise(const Document& document)
{
    return documentKind(document) == DocumentKind::quote && document.number() && !isLocked(document)
        && (documentStatus(document) == DocumentStatus::sent || document.sentAt());
}

std::optional<PartySnapshot> buyerSnapshot(const Document& document)
{
    if (isEditable(document)) {
        if (const Client* client = document.client()) return clientSnapshot(*client);
        return document.clientSnapshot();
    }
    if (auto stored = document.clientSnapshot()) return stored;
    if (const Client* client = document.client()) return clientSnapshot(*client);
    return std::nullopt;
}

PartySnapshot sellerSnapshot(const Document& document, const Company& company)
{
    if (!isEditable(document)) {
        if (auto stored = document.companySnapshot()) return *stored;
    }
    const QList<Brand*> brands = fetchBrands(document.context());
    return companySnapshot(company, brandWithID(document.brandID(), brands));
}

AppLanguage printLanguage(const Document& document)
{
    return languageOfLocaleCode(document.languageCode()).value_or(AppLanguage::french);
}

void setPrintLanguage(Document& document, AppLanguage language)
{
    document.setLanguageCode(language.rawValue());
}

QStringList duplicateNumbers(const QList<Document*>& documents)
{
    QStringList numbers;
    for (const Document* document : documents) {
        if (document->statusRaw() == rawValue(DocumentStatus::superseded)) continue;
        if (auto number = document->number()) numbers.append(*number);
    }
    return duplicates(numbers);
}

MoneyResult totalCents(const Document& document)
{
    return totalInclVATCents(document.lines(), document.vatEnabled());
}

MoneyResult paidCents(const Document& document)
{
    QList<DocumentFields::PaidAmount> amounts;
    const QList<Payment*> payments = document.payments();
    amounts.reserve(payments.size());
    for (const Payment* payment : payments)
        amounts.append({payment->amountCents(), payment->documentCurrencyCents()});
    return DocumentFields::paidCents(amounts);
}

QString displayNumber(const Document& document)
{
    return DocumentFields::displayNumber(document.number());
}

QString printedNumber(const Document& document)
{
    if (auto number = document.number()) return *number;
    const AppLanguage language = printLanguage(document);
    return isProject(document) ? projectNumberText(language) : draftText(language);
}

QString clientName(const Document& document)
{
    std::optional<QString> live;
    if (const Client* client = document.client()) live = client->name();
    std::optional<QString> frozen;
    if (auto snapshot = document.clientSnapshot()) frozen = snapshot->name;
    return DocumentFields::clientName(isEditable(document), live, frozen);
}

QString paymentLabel(const Document& document)
{
    // Receipts-book wording, kept French like the register it feeds.
    if (!document.title().isEmpty())
        return document.title() + QStringLiteral(" (") + displayNumber(document) + u')';
    return QStringLiteral("Facture ") + displayNumber(document);
}

void refreshPaymentStatus(Document& document)
{
    if (documentKind(document) != DocumentKind::invoice || !document.number()) return;
    const DocumentStatus status = documentStatus(document);
    if (status == DocumentStatus::cancelled) return;
    // An amount beyond 64-bit cents cannot be compared: the status stays as it is.
    const MoneyResult paid = paidCents(document);
    const MoneyResult total = totalCents(document);
    if (!paid || !total) return;
    if (*paid <= 0) {
        if (status == DocumentStatus::paid || status == DocumentStatus::partiallyPaid)
            setStatus(document, DocumentStatus::issued);
    } else if (*paid < *total) {
        setStatus(document, DocumentStatus::partiallyPaid);
    } else {
        setStatus(document, DocumentStatus::paid);
    }
}

OperationCategory operationCategory(const Document& document, const Company& company)
{
    return DocumentFields::operationCategory(
        document.operationCategoryRaw(), CompanyFields::activityCategory(company.activityCategoryRaw()));
}

CompanyIdentity companyIdentity(const Company& company)
{
    CompanyIdentity identity;
    identity.name = company.name();
    identity.legalSuffix = company.legalSuffix();
    identity.tradeName = company.tradeName();
    identity.legalForm = CompanyFields::legalForm(company.legalFormRaw());
    identity.shareCapitalCents = company.shareCapitalCents();
    identity.siren = company.siren();
    identity.siret = company.siret();
    identity.apeCode = company.apeCode();
    identity.vatNumber = company.vatNumber();
    identity.addressLine1 = company.addressLine1();
    identity.addressLine2 = company.addressLine2();
    identity.postalCode = company.postalCode();
    identity.city = company.city();
    identity.country = company.country();
    identity.email = company.email();
    identity.phone = company.phone();
    identity.website = company.website();
    identity.iban = company.iban();
    identity.bic = company.bic();
    identity.logoData = company.logoData();
    return identity;
}

ClientIdentity clientIdentity(const Client& client)
{
    ClientIdentity identity;
    identity.name = client.name();
    identity.contactName = client.contactName();
    identity.isCompany = client.isCompany();
    identity.siren = client.siren();
    identity.vatNumber = client.vatNumber();
    identity.addressLine1 = client.addressLine1();
    identity.addressLine2 = client.addressLine2();
    identity.postalCode = client.postalCode();
    identity.city = client.city();
    identity.country = client.country();
    identity.deliveryAddress = client.deliveryAddress();
    identity.email = client.email();
    identity.phone = client.phone();
    return identity;
}

BrandIdentity brandIdentity(const Brand& brand)
{
    BrandIdentity identity;
    identity.id = brand.id();
    identity.name = brand.name();
    identity.logoData = brand.logoData();
    identity.email = brand.email();
    identity.phone = brand.phone();
    identity.website = brand.website();
    identity.iban = brand.iban();
    identity.bic = brand.bic();
    identity.isDefault = brand.isDefault();
    identity.isArchived = brand.isArchived();
    identity.createdAt = brand.createdAt();
    return identity;
}

PartySnapshot clientSnapshot(const Client& client)
{
    return snapshot(clientIdentity(client));
}

PartySnapshot companySnapshot(const Company& company, const Brand* brand)
{
    std::optional<BrandIdentity> identity;
    if (brand) identity = brandIdentity(*brand);
    return snapshot(companyIdentity(company), identity);
}

QStringList missingIdentification(const Company& company)
{
    return missingIdentification(companyIdentity(company));
}

QList<Brand*> fetchBrands(StoreContext* context)
{
    if (!context) return {};
    return context->fetch<Brand>({}, ascending(&Brand::createdAt));
}

Brand* brandWithID(const std::optional<QUuid>& id, const QList<Brand*>& brands)
{
    if (!id) return nullptr;
    for (Brand* brand : brands) {
        if (brand->id() == *id) return brand;
    }
    return nullptr;
}

Brand* brandForNewDocument(const Client* client, const QList<Brand*>& brands)
{
    QList<BrandedDocument> documents;
    if (client) {
        for (const Document* document : client->documents())
            documents.append({document->brandID(), document->createdAt()});
    }
    QList<BrandIdentity> identities;
    for (const Brand* brand : brands)
        identities.append(brandIdentity(*brand));
    const auto index = tavolin::brandForNewDocument(documents, identities);
    return index ? brands.at(*index) : nullptr;
}

} // namespace tavolin
