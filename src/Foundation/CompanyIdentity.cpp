#include "Foundation/CompanyIdentity.h"

#include "Foundation/Localization.h"

namespace tavolin {

QStringList snapshotAddressLines(const QString& addressLine1, const QString& addressLine2, const QString& postalCode,
                                 const QString& city, const QString& country)
{
    const QString candidates[] = {addressLine1, addressLine2, postalCode + u' ' + city,
                                  country == u"France" ? QString() : country};
    QStringList lines;
    for (const QString& candidate : candidates) {
        const QString line = trimmedSpacesAndTabs(candidate);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QString legalName(const QString& name, LegalForm form, const QString& legalSuffix)
{
    const QString trimmed = trimmedSpacesAndTabs(name);
    if (trimmed.isEmpty() || isCompany(form) || legalSuffix.isEmpty()) return trimmed;
    return trimmedSpacesAndTabs(trimmed + u' ' + legalSuffix);
}

QStringList missingIdentification(const CompanyIdentity& company)
{
    const bool companyForm = isCompany(company.legalForm);
    QStringList missing;
    if (trimmedSpacesAndTabs(company.name).isEmpty())
        missing.append(companyForm ? L("dénomination") : L("nom"));
    int digits = 0;
    for (QChar c : company.siren) {
        if (c.isDigit()) ++digits;
    }
    if (digits != 9) missing.append(QStringLiteral("SIREN"));
    if (trimmedSpacesAndTabs(company.addressLine1).isEmpty() || company.city.isEmpty())
        missing.append(companyForm ? L("siège social") : L("adresse"));
    if (companyForm && company.shareCapitalCents < 1) missing.append(L("capital social"));
    return missing;
}

PartySnapshot snapshot(const CompanyIdentity& company)
{
    PartySnapshot result;
    result.name = legalName(company.name, company.legalForm, company.legalSuffix);
    result.contactName = company.tradeName;
    result.isCompany = true;
    result.siren = company.siren;
    result.siret = company.siret;
    result.apeCode = company.apeCode;
    result.vatNumber = company.vatNumber;
    result.addressLines = snapshotAddressLines(
        company.addressLine1, company.addressLine2, company.postalCode, company.city, company.country);
    result.postalCode = trimmedSpacesAndTabs(company.postalCode);
    result.city = trimmedSpacesAndTabs(company.city);
    result.country = trimmedSpacesAndTabs(company.country);
    result.email = company.email;
    result.phone = company.phone;
    result.website = company.website;
    result.iban = company.iban;
    result.bic = company.bic;
    result.logoData = company.logoData;
    return result;
}

PartySnapshot snapshot(const ClientIdentity& client)
{
    PartySnapshot result;
    result.name = client.name;
    result.contactName = client.contactName;
    result.isCompany = client.isCompany;
    result.siren = client.siren;
    result.vatNumber = client.vatNumber;
    result.addressLines = snapshotAddressLines(
        client.addressLine1, client.addressLine2, client.postalCode, client.city, client.country);
    result.postalCode = trimmedSpacesAndTabs(client.postalCode);
    result.city = trimmedSpacesAndTabs(client.city);
    result.country = trimmedSpacesAndTabs(client.country);
    result.deliveryAddress = client.deliveryAddress;
    result.email = client.email;
    result.phone = client.phone;
    return result;
}

PartySnapshot snapshot(const CompanyIdentity& company, const std::optional<BrandIdentity>& brand)
{
    PartySnapshot result = snapshot(company);
    if (!brand) return result;
    result.contactName = brand->name;
    if (brand->logoData) result.logoData = brand->logoData;
    if (!brand->email.isEmpty()) result.email = brand->email;
    if (!brand->phone.isEmpty()) result.phone = brand->phone;
    if (!brand->website.isEmpty()) result.website = brand->website;
    // The IBAN and its BIC travel together: a brand never lends its BIC to the company's IBAN.
    if (!brand->iban.isEmpty()) {
        result.iban = brand->iban;
        result.bic = brand->bic;
    }
    return result;
}

QList<qsizetype> activeBrands(const QList<BrandIdentity>& brands)
{
    QList<qsizetype> active;
    for (qsizetype i = 0; i < brands.size(); ++i) {
        if (!brands.at(i).isArchived) active.append(i);
    }
    return active;
}

std::optional<qsizetype> defaultBrand(const QList<BrandIdentity>& brands)
{
    const QList<qsizetype> active = activeBrands(brands);
    for (qsizetype index : active) {
        if (brands.at(index).isDefault) return index;
    }
    if (active.isEmpty()) return std::nullopt;
    return active.first();
}

std::optional<qsizetype> brand(const std::optional<QUuid>& id, const QList<BrandIdentity>& brands)
{
    if (id) {
        for (qsizetype i = 0; i < brands.size(); ++i) {
            if (brands.at(i).id == *id) return i;
        }
    }
    return defaultBrand(brands);
}

std::optional<qsizetype> brandForNewDocument(
    const QList<BrandedDocument>& clientDocuments, const QList<BrandIdentity>& brands)
{
    const BrandedDocument* latest = nullptr;
    for (const BrandedDocument& document : clientDocuments) {
        if (document.brandID && (!latest || document.createdAt > latest->createdAt)) latest = &document;
    }
    if (latest) {
        for (qsizetype index : activeBrands(brands)) {
            if (brands.at(index).id == *latest->brandID) return index;
        }
    }
    return defaultBrand(brands);
}

QList<bool> defaultFlagsAfterChoosing(const QUuid& chosen, const QList<BrandIdentity>& brands)
{
    QList<bool> flags;
    for (const BrandIdentity& candidate : brands)
        flags.append(candidate.id == chosen);
    return flags;
}

} // namespace tavolin
