#include "Foundation/PartySnapshot.h"

#include "Foundation/JsonText.h"
#include "Foundation/PartySnapshotText.h"
#include "Foundation/Try.h"

#include <QJsonArray>
#include <algorithm>
#include <array>
#include <string_view>

namespace tavolin {

namespace {
const QString nameKey = QStringLiteral("name");
const QString contactNameKey = QStringLiteral("contactName");
const QString isCompanyKey = QStringLiteral("isCompany");
const QString sirenKey = QStringLiteral("siren");
const QString siretKey = QStringLiteral("siret");
const QString apeCodeKey = QStringLiteral("apeCode");
const QString vatNumberKey = QStringLiteral("vatNumber");
const QString addressLinesKey = QStringLiteral("addressLines");
const QString postalCodeKey = QStringLiteral("postalCode");
const QString cityKey = QStringLiteral("city");
const QString countryKey = QStringLiteral("country");
const QString deliveryAddressKey = QStringLiteral("deliveryAddress");
const QString emailKey = QStringLiteral("email");
const QString phoneKey = QStringLiteral("phone");
const QString websiteKey = QStringLiteral("website");
const QString ibanKey = QStringLiteral("iban");
const QString bicKey = QStringLiteral("bic");
const QString logoDataKey = QStringLiteral("logoData");

Decoded<bool> requiredBoolean(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool()) return std::unexpected(DecodingError{key});
    return value.toBool();
}

Decoded<QStringList> requiredTexts(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isArray()) return std::unexpected(DecodingError{key});
    QStringList texts;
    for (const QJsonValue& element : value.toArray()) {
        if (!element.isString()) return std::unexpected(DecodingError{key});
        texts.append(element.toString());
    }
    return texts;
}
} // namespace

QJsonObject PartySnapshot::toJson() const
{
    QJsonObject object{
        {nameKey, name},
        {contactNameKey, contactName},
        {isCompanyKey, isCompany},
        {sirenKey, siren},
        {siretKey, siret},
        {apeCodeKey, apeCode},
        {vatNumberKey, vatNumber},
        {addressLinesKey, QJsonArray::fromStringList(addressLines)},
        {postalCodeKey, postalCode},
        {cityKey, city},
        {countryKey, country},
        {deliveryAddressKey, deliveryAddress},
        {emailKey, email},
        {phoneKey, phone},
        {websiteKey, website},
        {ibanKey, iban},
        {bicKey, bic},
    };
    if (logoData) object.insert(logoDataKey, QString::fromLatin1(logoData->toBase64()));
    return object;
}

Decoded<PartySnapshot> PartySnapshot::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    PartySnapshot snapshot;
    TRY_ASSIGN(snapshot.name, Coding::requiredText(object, nameKey));
    TRY_ASSIGN(snapshot.contactName, Coding::requiredText(object, contactNameKey));
    TRY_ASSIGN(snapshot.isCompany, requiredBoolean(object, isCompanyKey));
    TRY_ASSIGN(snapshot.siren, Coding::requiredText(object, sirenKey));
    TRY_ASSIGN(snapshot.siret, Coding::requiredText(object, siretKey));
    TRY_ASSIGN(snapshot.apeCode, Coding::requiredText(object, apeCodeKey));
    TRY_ASSIGN(snapshot.vatNumber, Coding::requiredText(object, vatNumberKey));
    TRY_ASSIGN(snapshot.addressLines, requiredTexts(object, addressLinesKey));
    for (const auto& [key, field] : {std::pair{&postalCodeKey, &snapshot.postalCode},
             std::pair{&cityKey, &snapshot.city}, std::pair{&countryKey, &snapshot.country}}) {
        std::optional<QString> text;
        TRY_ASSIGN(text, Coding::optionalText(object, *key));
        *field = text.value_or(QString());
    }
    TRY_ASSIGN(snapshot.deliveryAddress, Coding::requiredText(object, deliveryAddressKey));
    TRY_ASSIGN(snapshot.email, Coding::requiredText(object, emailKey));
    TRY_ASSIGN(snapshot.phone, Coding::requiredText(object, phoneKey));
    TRY_ASSIGN(snapshot.website, Coding::requiredText(object, websiteKey));
    TRY_ASSIGN(snapshot.iban, Coding::requiredText(object, ibanKey));
    TRY_ASSIGN(snapshot.bic, Coding::requiredText(object, bicKey));
    const QJsonValue logo = object.value(logoDataKey);
    if (!logo.isUndefined() && !logo.isNull()) {
        if (!logo.isString()) return std::unexpected(DecodingError{logoDataKey});
        const auto decoded = QByteArray::fromBase64Encoding(
            logo.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::unexpected(DecodingError{logoDataKey});
        snapshot.logoData = decoded.decoded;
    }
    return snapshot;
}

namespace PartySnapshotText {

std::optional<QString> plainName(QByteArrayView json)
{
    // The keys fromJson() reads, by what it takes: a text, true or false, a list of texts, a text or null.
    enum Kind { text, boolean, texts, optionalText, absentOnly };
    static constexpr std::array<std::pair<std::string_view, Kind>, 18> keys
        = {{{"name", text}, {"contactName", text}, {"isCompany", boolean}, {"siren", text}, {"siret", text},
            {"apeCode", text}, {"vatNumber", text}, {"addressLines", texts}, {"postalCode", optionalText},
            {"city", optionalText}, {"country", optionalText}, {"deliveryAddress", text}, {"email", text},
            {"phone", text}, {"website", text}, {"iban", text}, {"bic", text}, {"logoData", absentOnly}}};
    JsonText::Reader reader(json);
    std::optional<QString> name;
    quint32 seen = 0;
    if (!reader.expect('{') || reader.consume('}')) return std::nullopt;
    do {
        JsonText::Span key;
        bool escaped = false;
        if (!reader.string(key, escaped) || escaped || !reader.expect(':')) return std::nullopt;
        const std::string_view named(key.begin, size_t(key.size()));
        const auto found
            = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == named; });
        // Another key, or one twice: left to the general decoding.
        if (found == keys.end()) return std::nullopt;
        const quint32 bit = 1u << (found - keys.begin());
        if (seen & bit) return std::nullopt;
        seen |= bit;
        JsonText::Span contents;
        switch (found->second) {
        case text:
            if (reader.peek() != '"' || !reader.string(contents, escaped)) return std::nullopt;
            if (found == keys.begin()) name = JsonText::stringText(contents, escaped);
            break;
        case boolean:
            if (!reader.literal(reader.peek() == 't' ? "true" : "false")) return std::nullopt;
            break;
        case texts:
            if (!reader.expect('[')) return std::nullopt;
            if (reader.consume(']')) break;
            do {
                if (reader.peek() != '"' || !reader.string(contents, escaped)) return std::nullopt;
            } while (reader.consume(','));
            if (!reader.expect(']')) return std::nullopt;
            break;
        case optionalText:
            if (reader.peek() == 'n') {
                if (!reader.literal("null")) return std::nullopt;
            } else if (reader.peek() != '"' || !reader.string(contents, escaped)) {
                return std::nullopt;
            }
            break;
        case absentOnly:
            if (!reader.literal("null")) return std::nullopt;
            break;
        }
    } while (reader.consume(','));
    if (!reader.expect('}') || !reader.atEnd()) return std::nullopt;
    // Every key fromJson() requires is there.
    for (size_t index = 0; index < keys.size(); ++index) {
        const Kind kind = keys[index].second;
        if (kind != optionalText && kind != absentOnly && !(seen & (1u << index))) return std::nullopt;
    }
    return name;
}

} // namespace PartySnapshotText

} // namespace tavolin
