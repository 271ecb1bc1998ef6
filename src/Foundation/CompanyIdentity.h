// The company's legal name and missing identification, and the seller and buyer snapshots built
// from the company, a client and a brand.
#pragma once

#include "Foundation/CompanyField.h"
#include "Foundation/Instant.h"
#include "Foundation/LegalForm.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/Trimming.h"

#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

// The company's fields that identify it as a seller.
struct CompanyIdentity {
    QString name;
    QString legalSuffix = QStringLiteral("EI");
    QString tradeName;
    LegalForm legalForm = LegalForm::ei;
    qint64 shareCapitalCents = 0;
    QString siren;
    QString siret;
    QString apeCode;
    QString vatNumber;
    QString addressLine1;
    QString addressLine2;
    QString postalCode;
    QString city;
    QString country = QStringLiteral("France");
    QString email;
    QString phone;
    QString website;
    QString iban;
    QString bic;
    std::optional<QByteArray> logoData;
};

// The client's fields that identify it as a buyer.
struct ClientIdentity {
    QString name;
    QString contactName;
    bool isCompany = false;
    QString siren;
    QString vatNumber;
    QString addressLine1;
    QString addressLine2;
    QString postalCode;
    QString city;
    QString country = QStringLiteral("France");
    QString deliveryAddress;
    QString email;
    QString phone;
};

// A brand's fields that the seller identity and the brand choice read.
struct BrandIdentity {
    QUuid id;
    QString name;
    std::optional<QByteArray> logoData;
    QString email;
    QString phone;
    QString website;
    QString iban;
    QString bic;
    bool isDefault = false;
    bool isArchived = false;
    Instant createdAt;
};

// The printed address: the first two lines, "postal code city", and the country unless it is
// exactly "France"; each trimmed, the empty ones left out.
QStringList snapshotAddressLines(const QString& addressLine1, const QString& addressLine2,
    const QString& postalCode, const QString& city, const QString& country);

// "Marie Durand EI" for a sole trader with a suffix; the trimmed name for a company.
QString legalName(const QString& name, LegalForm form, const QString& legalSuffix);
// The mandatory items still missing for a legal invoice, in a fixed order: name, SIREN (nine digits),
// address (street and town), and a company's share capital.
QList<CompanyField> missingIdentificationFields(const CompanyIdentity& company);
// Whether a company's registration mention names the town of its registry ("RCS Lyon"): an empty
// mention, the register's name alone or a number without a town does not.
bool namesRegistryTown(const QString& registrationMention);
// The short name of a missing item in the current language ("nom", "SIREN", "siège social"...).
QString missingItemName(CompanyField field, LegalForm form);
// The names of the missing items.
QStringList missingIdentification(const CompanyIdentity& company);

PartySnapshot snapshot(const CompanyIdentity& company);
PartySnapshot snapshot(const ClientIdentity& client);
// The company as seller under a brand: the brand's name, logo and filled contact details and IBAN
// replace the company's; the legal name, SIREN and address stay.
PartySnapshot snapshot(const CompanyIdentity& company, const std::optional<BrandIdentity>& brand);

// Brand choice over a list of brands (positions in that list).
QList<qsizetype> activeBrands(const QList<BrandIdentity>& brands);
std::optional<qsizetype> defaultBrand(const QList<BrandIdentity>& brands);
std::optional<qsizetype> brand(const std::optional<QUuid>& id, const QList<BrandIdentity>& brands);

// A document of a client, as the brand proposal reads it.
struct BrandedDocument {
    std::optional<QUuid> brandID;
    Instant createdAt;
};
// The brand of the client's latest branded document when it is still active, else the default.
std::optional<qsizetype> brandForNewDocument(
    const QList<BrandedDocument>& clientDocuments, const QList<BrandIdentity>& brands);
// The isDefault flag of each brand once `chosen` is made the default.
QList<bool> defaultFlagsAfterChoosing(const QUuid& chosen, const QList<BrandIdentity>& brands);

} // namespace tavolin
