#include "Documents/Rendering/PrintSources.h"

#include "Documents/Rendering/PrintModel.h"
#include "Documents/Rendering/PrintedTexts.h"
#include "Foundation/ActivityCategory.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QRegularExpression>

namespace tavolin::PrintSources {

namespace {

std::optional<DocumentKind> kindOf(const QString& raw)
{
    if (raw == u"quote") return DocumentKind::quote;
    if (raw == u"invoice") return DocumentKind::invoice;
    if (raw == u"creditNote") return DocumentKind::creditNote;
    return std::nullopt;
}

QStringList addressLines(const QString& line1, const QString& line2, const QString& postalCode,
    const QString& city, const QString& country)
{
    QStringList lines;
    for (const QString& line : {line1, line2, QString(postalCode.trimmed() + u' ' + city.trimmed())}) {
        if (!line.trimmed().isEmpty()) lines.append(line.trimmed());
    }
    if (!country.trimmed().isEmpty() && country.trimmed() != u"France") lines.append(country.trimmed());
    return lines;
}

PartySnapshot clientSnapshot(const Client& client)
{
    PartySnapshot party;
    party.name = client.name();
    party.contactName = client.contactName();
    party.isCompany = client.isCompany();
    party.siren = client.siren();
    party.vatNumber = client.vatNumber();
    party.addressLines = addressLines(
        client.addressLine1(), client.addressLine2(), client.postalCode(), client.city(), client.country());
    party.deliveryAddress = client.deliveryAddress();
    party.email = client.email();
    party.phone = client.phone();
    return party;
}

QString legalName(const Company& company)
{
    const QString name = company.name().trimmed();
    const QString suffix = company.legalSuffix().trimmed();
    if (isCompany(legalForm(company)) || suffix.isEmpty()) return name;
    return name + u' ' + suffix;
}

} // namespace

DocumentKind kind(const Document& document)
{
    return kindOf(document.kindRaw()).value_or(DocumentKind::invoice);
}

bool isEditable(const Document& document)
{
    if (!document.number()) return true;
    return kind(document) == DocumentKind::quote && document.statusRaw() == u"issued" && !document.sentAt();
}

bool isProject(const Document& document)
{
    return kind(document) == DocumentKind::invoice && !document.number();
}

bool isSuperseded(const Document& document)
{
    return document.statusRaw() == u"superseded";
}

AppLanguage printLanguage(const Document& document)
{
    const QString first = document.languageCode().split(QRegularExpression(QStringLiteral("[-_]"))).value(0);
    return AppLanguage::fromRaw(first.toLower()).value_or(AppLanguage::french);
}

void setPrintLanguage(Document& document, AppLanguage language)
{
    document.setLanguageCode(language.rawValue());
}

MoneyResult totalCents(const Document& document)
{
    return totalInclVATCents(document.lines(), document.vatEnabled());
}

MoneyResult paidCents(const Document& document)
{
    qint64 sum = 0;
    for (const Payment* payment : document.payments()) {
        const MoneyResult next = checkedAdd(sum, payment->documentCurrencyCents().value_or(payment->amountCents()));
        if (!next) return next;
        sum = *next;
    }
    return sum;
}

const Document* previousVersion(const Document& document)
{
    StoreContext* context = document.context();
    const std::optional<QUuid> source = document.sourceID();
    if (!context || !source || kind(document) != DocumentKind::quote) return nullptr;
    const QList<Document*> found = context->fetch<Document>([&](const Document& candidate) {
        return candidate.id() == *source && kind(candidate) == DocumentKind::quote;
    });
    return found.isEmpty() ? nullptr : found.first();
}

int versionNumber(const Document& document)
{
    if (kind(document) != DocumentKind::quote || !document.number() || !document.context()) return 1;
    int version = 1;
    QList<const Document*> seen{&document};
    for (const Document* earlier = previousVersion(document); earlier; earlier = previousVersion(*earlier)) {
        // A chain that loops back on itself is broken data; count each quote once.
        if (seen.contains(earlier)) break;
        seen.append(earlier);
        ++version;
    }
    return version;
}

std::optional<PartySnapshot> buyerSnapshot(const Document& document)
{
    const Client* client = document.client();
    const std::optional<PartySnapshot> live = client ? std::optional(clientSnapshot(*client)) : std::nullopt;
    if (isEditable(document)) return live ? live : document.clientSnapshot();
    return document.clientSnapshot() ? document.clientSnapshot() : live;
}

PartySnapshot sellerSnapshot(const Document& document, const Company& company, const Brand* brand)
{
    if (!isEditable(document)) {
        if (const auto frozen = document.companySnapshot()) return *frozen;
    }
    PartySnapshot seller;
    seller.name = legalName(company);
    seller.contactName = company.tradeName();
    seller.isCompany = isCompany(legalForm(company));
    seller.siren = company.siren();
    seller.siret = company.siret();
    seller.apeCode = company.apeCode();
    seller.vatNumber = company.vatNumber();
    seller.addressLines = addressLines(company.addressLine1(), company.addressLine2(), company.postalCode(),
        company.city(), company.country());
    seller.email = company.email();
    seller.phone = company.phone();
    seller.website = company.website();
    seller.iban = company.iban();
    seller.bic = company.bic();
    seller.logoData = company.logoData();
    if (brand) {
        seller.contactName = brand->name();
        if (brand->logoData()) seller.logoData = brand->logoData();
        if (!brand->email().isEmpty()) seller.email = brand->email();
        if (!brand->phone().isEmpty()) seller.phone = brand->phone();
        if (!brand->website().isEmpty()) seller.website = brand->website();
        if (!brand->iban().isEmpty()) {
            seller.iban = brand->iban();
            seller.bic = brand->bic();
        }
    }
    return seller;
}

LegalForm legalForm(const Company& company)
{
    const QString raw = company.legalFormRaw();
    if (raw == u"eiReal") return LegalForm::eiReal;
    if (raw == u"sasu") return LegalForm::sasu;
    if (raw == u"eurl") return LegalForm::eurl;
    return LegalForm::ei;
}

LegalForm sellerLegalForm(const Document& document, const Company& company)
{
    if (isEditable(document)) return legalForm(company);
    const QString raw = document.sellerLegalFormRaw();
    if (raw == u"eiReal") return LegalForm::eiReal;
    if (raw == u"sasu") return LegalForm::sasu;
    if (raw == u"eurl") return LegalForm::eurl;
    return LegalForm::ei;
}

qint64 sellerShareCapital(const Document& document, const Company& company)
{
    if (!isCompany(sellerLegalForm(document, company))) return 0;
    return isEditable(document) ? company.shareCapitalCents() : document.sellerShareCapitalCents();
}

OperationCategory operationCategory(const Document& document, const Company& company)
{
    if (const auto stored = fromRaw<OperationCategory>(document.operationCategoryRaw())) return *stored;
    return fromRaw<ActivityCategory>(company.activityCategoryRaw()) == ActivityCategory::bicSales
        ? OperationCategory::goods
        : OperationCategory::services;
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

std::optional<QString> companyDocumentText(const Company& company, CompanyText text, AppLanguage language)
{
    if (language == AppLanguage::french) return std::nullopt;
    for (const CompanyLanguageTexts& texts : company.languageTexts()) {
        if (texts.languageCode != language.rawValue()) continue;
        const QString& stored = text == CompanyText::latePenalty ? texts.latePenalty
            : text == CompanyText::discount                      ? texts.discount
                                                                 : texts.footer;
        if (!stored.trimmed().isEmpty()) return stored;
    }
    switch (text) {
    case CompanyText::latePenalty:
        return standardMentionTranslation(company.latePenaltyText(), language);
    case CompanyText::discount:
        return standardMentionTranslation(
            PrintModelRules::currentDiscountWording(company.discountText()), language);
    case CompanyText::footer:
        break;
    }
    return std::nullopt;
}

} // namespace tavolin::PrintSources
