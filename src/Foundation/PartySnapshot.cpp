#include "Foundation/PartySnapshot.h"

#include "Foundation/Try.h"

#include <QJsonArray>

namespace tavolin {

namespace {

const QString kName = QStringLiteral("name");
const QString kContactName = QStringLiteral("contactName");
const QString kIsCompany = QStringLiteral("isCompany");
const QString kSiren = QStringLiteral("siren");
const QString kSiret = QStringLiteral("siret");
const QString kApeCode = QStringLiteral("apeCode");
const QString kVatNumber = QStringLiteral("vatNumber");
const QString kAddressLines = QStringLiteral("addressLines");
const QString kDeliveryAddress = QStringLiteral("deliveryAddress");
const QString kEmail = QStringLiteral("email");
const QString kPhone = QStringLiteral("phone");
const QString kWebsite = QStringLiteral("website");
const QString kIban = QStringLiteral("iban");
const QString kBic = QStringLiteral("bic");
const QString kLogoData = QStringLiteral("logoData");

std::unexpected<DecodingError> wrongKind(const QString& key)
{
    return std::unexpected(DecodingError{key});
}

Decoded<bool> requiredBoolean(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool()) return wrongKind(key);
    return value.toBool();
}

Decoded<QStringList> requiredTextList(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) return wrongKind(key);
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) return wrongKind(key);
        texts.append(element.toString());
    }
    return texts;
}

Decoded<std::optional<QByteArray>> optionalData(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull()) return std::optional<QByteArray>{};
    if (!value.isString()) return wrongKind(key);
    auto decoded = QByteArray::fromBase64Encoding(
        value.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return wrongKind(key);
    return std::optional<QByteArray>{decoded.decoded};
}

} // namespace

QJsonObject PartySnapshot::toJson() const
{
    QJsonObject object{
        {kName, name},
        {kContactName, contactName},
        {kIsCompany, isCompany},
        {kSiren, siren},
        {kSiret, siret},
        {kApeCode, apeCode},
        {kVatNumber, vatNumber},
        {kAddressLines, QJsonArray::fromStringList(addressLines)},
        {kDeliveryAddress, deliveryAddress},
        {kEmail, email},
        {kPhone, phone},
        {kWebsite, website},
        {kIban, iban},
        {kBic, bic},
    };
    if (logoData) object.insert(kLogoData, QString::fromLatin1(logoData->toBase64()));
    return object;
}

Decoded<PartySnapshot> PartySnapshot::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    PartySnapshot snapshot;
    TRY_ASSIGN(snapshot.name, Coding::requiredText(object, kName));
    TRY_ASSIGN(snapshot.contactName, Coding::requiredText(object, kContactName));
    TRY_ASSIGN(snapshot.isCompany, requiredBoolean(object, kIsCompany));
    TRY_ASSIGN(snapshot.siren, Coding::requiredText(object, kSiren));
    TRY_ASSIGN(snapshot.siret, Coding::requiredText(object, kSiret));
    TRY_ASSIGN(snapshot.apeCode, Coding::requiredText(object, kApeCode));
    TRY_ASSIGN(snapshot.vatNumber, Coding::requiredText(object, kVatNumber));
    TRY_ASSIGN(snapshot.addressLines, requiredTextList(object, kAddressLines));
    TRY_ASSIGN(snapshot.deliveryAddress, Coding::requiredText(object, kDeliveryAddress));
    TRY_ASSIGN(snapshot.email, Coding::requiredText(object, kEmail));
    TRY_ASSIGN(snapshot.phone, Coding::requiredText(object, kPhone));
    TRY_ASSIGN(snapshot.website, Coding::requiredText(object, kWebsite));
    TRY_ASSIGN(snapshot.iban, Coding::requiredText(object, kIban));
    TRY_ASSIGN(snapshot.bic, Coding::requiredText(object, kBic));
    TRY_ASSIGN(snapshot.logoData, optionalData(object, kLogoData));
    return snapshot;
}

} // namespace tavolin
