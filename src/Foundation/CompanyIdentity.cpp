/*
 * Checks whether the company can be identified on an invoice, and turns company, client and brand
 * records into seller and buyer snapshots. The missing items are found as fields first, then put
 * into words. The seller snapshot starts from the company and a chosen brand is laid over it;
 * sellers and buyers share one way of building address lines. The brand choices return positions
 * in the caller's list, which hold only while that list is unchanged.
 */
#include "Foundation/CompanyIdentity.h"

#include "Foundation/Localization.h"

#include <QRegularExpression>
#include <algorithm>

namespace tavolin {

QStringList snapshotAddressLines(const QString& addressLine1, const QString& addressLine2,
    const QString& postalCode, const QString& city, const QString& country)
{
    // An empty postal code or city leaves a space at one end of the joined line, which the trim
    // below removes: "" and "Lyon" give "Lyon", and two empty parts give no line. The country is
    // compared before trimming.
    const QString candidates[]
        = {addressLine1, addressLine2, postalCode + u' ' + city, country == u"France" ? QString() : country};
    QStringList lines;
    for (const QString& candidate : candidates) {
        const QString line = trimmedSpacesAndTabs(candidate);
        if (!line.isEmpty()) lines.append(line);
    }
    return lines;
}

QString legalName(const QString& name, LegalForm form, const QString& legalSuffix)
{
    const QString trimmed = trimmedSpacesAndTabs(name);
    // An empty name returns here, so a suffix never stands alone as a name. A suffix of spaces
    // only passes this test and is dropped by the last trim.
    if (trimmed.isEmpty() || isCompany(form) || legalSuffix.isEmpty()) return trimmed;
    return trimmedSpacesAndTabs(trimmed + u' ' + legalSuffix);
}

QList<CompanyField> missingIdentificationFields(const CompanyIdentity& company)
{
    const bool companyForm = isCompany(company.legalForm);
    QList<CompanyField> missing;
    if (trimmedSpacesAndTabs(company.name).isEmpty()) missing.append(CompanyField::name);
    // Only digits count, so spacing does not matter: "123 456 789" gives 9 and passes, "1234 5678"
    // gives 8 and is reported as missing.
    int digits = 0;
    for (QChar c : company.siren) {
        if (c.isDigit()) ++digits;
    }
    if (digits != 9) missing.append(CompanyField::siren);
    if (trimmedSpacesAndTabs(company.addressLine1).isEmpty() || company.city.isEmpty())
        missing.append(CompanyField::address);
    if (companyForm && company.shareCapitalCents < 1) missing.append(CompanyField::shareCapital);
    return missing;
}

bool namesRegistryTown(const QString& registrationMention)
{
    static const QRegularExpression registerWord(
        QStringLiteral("\\bR\\.?C\\.?S\\b\\.?"), QRegularExpression::CaseInsensitiveOption);
    // "R.C.S. Lyon" leaves " Lyon", whose letters count as the town; "RCS 123 456 789" leaves only
    // digits and spaces, so the answer is no.
    const QString rest = QString(registrationMention).remove(registerWord);
    return std::any_of(rest.cbegin(), rest.cend(), [](QChar c) { return c.isLetter(); });
}

QString missingItemName(CompanyField field, LegalForm form)
{
    const bool companyForm = isCompany(form);
    switch (field) {
    case CompanyField::name:
        return companyForm ? L("dénomination") : L("nom");
    case CompanyField::siren:
        return QStringLiteral("SIREN");
    case CompanyField::address:
        return companyForm ? L("siège social") : L("adresse");
    case CompanyField::shareCapital:
        return L("capital social");
    case CompanyField::registration:
        return L("immatriculation au RCS");
    case CompanyField::vatNumber:
        return L("n° de TVA");
    case CompanyField::siret:
        return QStringLiteral("SIRET");
    case CompanyField::iban:
        return QStringLiteral("IBAN");
    case CompanyField::email:
        return L("e-mail");
    case CompanyField::logo:
        return L("logo");
    }
    return {};
}

QStringList missingIdentification(const CompanyIdentity& company)
{
    QStringList names;
    for (CompanyField field : missingIdentificationFields(company))
        names.append(missingItemName(field, company.legalForm));
    return names;
}

PartySnapshot snapshot(const CompanyIdentity& company)
{
    PartySnapshot result;
    result.name = legalName(company.name, company.legalForm, company.legalSuffix);
    result.contactName = company.tradeName;
    // Set for every legal form, a sole trader included; it does not follow legalForm.
    result.isCompany = true;
    result.siren = company.siren;
    result.siret = company.siret;
    result.apeCode = company.apeCode;
    result.vatNumber = company.vatNumber;
    result.addressLines = snapshotAddressLines(
        company.addressLine1, company.addressLine2, company.postalCode, company.city, company.country);
    result.postalCode = trimmedSpacesAndTabs(company.postalCode);
    result.city = trimmedSpacesAndTabs(company.city);
    // Kept apart from the printed lines, so the country is still recorded when it is France and
    // has no line of its own.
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
    // Replaces the trade name whatever the brand's name holds, while the details below replace the
    // company's only when the brand has them.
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
    // An archived brand is passed over even when flagged as default. With no flag among the active
    // ones the first active brand serves, so nothing is returned only when none is active.
    const QList<qsizetype> active = activeBrands(brands);
    for (qsizetype index : active) {
        if (brands.at(index).isDefault) return index;
    }
    if (active.isEmpty()) return std::nullopt;
    return active.first();
}

std::optional<qsizetype> brand(const std::optional<QUuid>& id, const QList<BrandIdentity>& brands)
{
    // Archived brands are searched too, so an id still finds its brand after archiving; an id
    // found nowhere falls back to the default.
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
        // Documents without a brand are skipped, and on equal dates the one met first stays.
        if (document.brandID && (!latest || document.createdAt > latest->createdAt)) latest = &document;
    }
    // Only this one document decides: if its brand is archived or gone, older documents are not
    // tried.
    if (latest) {
        for (qsizetype index : activeBrands(brands)) {
            if (brands.at(index).id == *latest->brandID) return index;
        }
    }
    return defaultBrand(brands);
}

// Gives one flag for each brand, in list order, so the previous default is cleared in the same
// pass; an id that matches no brand gives all false.
QList<bool> defaultFlagsAfterChoosing(const QUuid& chosen, const QList<BrandIdentity>& brands)
{
    QList<bool> flags;
    for (const BrandIdentity& candidate : brands)
        flags.append(candidate.id == chosen);
    return flags;
}

} // namespace tavolin
