/*
 * Turns a frozen party copy into JSON and back, and also scans its stored text without decoding
 * the whole of it. toJson() and fromJson() work on JSON values and share the key constants.
 * plainName() and isPlain() both run readPlain(), which walks the raw bytes once and is stricter:
 * a copy it accepts is one fromJson() takes, while a refusal settles nothing and leaves the text
 * to the full decoding. The scan's rules therefore have to change together with those of
 * fromJson().
 */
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
// These names are shared by writing and reading. The table in readPlain() spells them again and
// must be kept equal to them.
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

// A missing key, a number or the text "true" is an error that names the key; toBool() alone would
// quietly turn them into false.
Decoded<bool> requiredBoolean(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isBool()) return std::unexpected(DecodingError{key});
    return value.toBool();
}

// One element that is not a text fails the whole list, so no address line is dropped silently. An
// empty array is valid and gives an empty list.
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
    // Base64 is plain ASCII, so Latin-1 carries it unchanged. A logo that is present but empty is
    // written as an empty text, which reads back as present; only a missing logo leaves the key
    // out.
    if (logoData) object.insert(logoDataKey, QString::fromLatin1(logoData->toBase64()));
    return object;
}

Decoded<PartySnapshot> PartySnapshot::fromJson(const QJsonValue& value)
{
    // The error names no key because the value as a whole has the wrong shape.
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
    // The pairs hold pointers, so the loop writes straight into the snapshot. These three keys may
    // be absent, and an absent one becomes an empty text, which the address lines then stand in
    // for.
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
    // An absent key and a null both mean no logo; any other value that is not a text is an error.
    if (!logo.isUndefined() && !logo.isNull()) {
        if (!logo.isString()) return std::unexpected(DecodingError{logoDataKey});
        // Without the abort option Qt skips invalid characters, and a damaged logo would be
        // accepted as different bytes.
        const auto decoded = QByteArray::fromBase64Encoding(
            logo.toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded) return std::unexpected(DecodingError{logoDataKey});
        snapshot.logoData = decoded.decoded;
    }
    return snapshot;
}

namespace PartySnapshotText {

namespace {

bool isBase64Character(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// A logo's text that fromJson() decodes: the Base64 alphabet, then "=" or "==" only at the end of a text
// whose length is a multiple of 4. "\/" is the one escape such a text needs; any other is not plain.
bool plainBase64(JsonText::Span contents)
{
    // Counts characters after unescaping: the loop steps over both bytes of "\/" but adds one. The
    // text ab\/= thus has length 4 with one "=", and passes.
    qsizetype length = 0;
    int padding = 0;
    for (const char* c = contents.begin; c != contents.end; ++c, ++length) {
        char byte = *c;
        if (byte == '\\') {
            // The end is tested first, so a backslash in last place is refused without reading
            // past the span.
            if (c + 1 == contents.end || c[1] != '/') return false;
            byte = '/';
            ++c;
        }
        if (byte == '=') {
            ++padding;
            continue;
        }
        // Once a "=" has been met, any other character is refused, which keeps the padding at the
        // end.
        if (padding > 0 || !isBase64Character(byte)) return false;
    }
    // Without "=" any length passes. With it, "QQ==" passes (length 4, two signs) and "QQ=" does
    // not (length 3).
    return padding == 0 || (padding <= 2 && length % 4 == 0);
}

// Goes through a copy written plainly, its name given to `name` when asked.
bool readPlain(QByteArrayView json, std::optional<QString>* name)
{
    // The keys fromJson() reads, by what it takes: a text, true or false, a list of texts, a text or
    // null, Base64 or null.
    enum Kind { text, boolean, texts, optionalText, optionalBase64 };
    // An entry's position is its bit in `seen`, so the table can hold at most 32 keys. "name" must
    // stay first, because the scan recognises it by that position. A key that toJson() writes but
    // this table lacks would make each copy holding it not plain.
    static constexpr std::array<std::pair<std::string_view, Kind>, 18> keys
        = {{{"name", text}, {"contactName", text}, {"isCompany", boolean}, {"siren", text}, {"siret", text},
            {"apeCode", text}, {"vatNumber", text}, {"addressLines", texts}, {"postalCode", optionalText},
            {"city", optionalText}, {"country", optionalText}, {"deliveryAddress", text}, {"email", text},
            {"phone", text}, {"website", text}, {"iban", text}, {"bic", text}, {"logoData", optionalBase64}}};
    JsonText::Reader reader(json);
    quint32 seen = 0;
    // An empty object is refused at once, since it lacks the required keys.
    if (!reader.expect('{') || reader.consume('}')) return false;
    do {
        JsonText::Span key;
        bool escaped = false;
        // The raw bytes of the key are compared below, so a key written with an escape could not
        // be matched and is refused.
        if (!reader.string(key, escaped) || escaped || !reader.expect(':')) return false;
        const std::string_view named(key.begin, size_t(key.size()));
        const auto found
            = std::find_if(keys.begin(), keys.end(), [&](const auto& entry) { return entry.first == named; });
        // Another key, or one twice: left to the general decoding.
        if (found == keys.end()) return false;
        // For example "isCompany", third in the table, has index 2 and bit 4.
        const quint32 bit = 1u << (found - keys.begin());
        if (seen & bit) return false;
        seen |= bit;
        JsonText::Span contents;
        switch (found->second) {
        case text:
            if (reader.peek() != '"' || !reader.string(contents, escaped)) return false;
            // The name is set before the rest of the copy has been checked, so it counts only if
            // the whole scan succeeds.
            if (found == keys.begin() && name) *name = JsonText::stringText(contents, escaped);
            break;
        case boolean:
            // Anything that does not start with "t" must read "false", so a number, a null or a
            // quoted text fails here.
            if (!reader.literal(reader.peek() == 't' ? "true" : "false")) return false;
            break;
        case texts:
            if (!reader.expect('[')) return false;
            // This leaves the switch: an empty list is complete, and its closing bracket is
            // already consumed.
            if (reader.consume(']')) break;
            do {
                // Also refuses a comma with no text after it, as in ["a",].
                if (reader.peek() != '"' || !reader.string(contents, escaped)) return false;
            } while (reader.consume(','));
            if (!reader.expect(']')) return false;
            break;
        case optionalText:
        case optionalBase64:
            // A null is accepted for these keys alone, as fromJson() treats it like an absent key.
            if (reader.peek() == 'n') {
                if (!reader.literal("null")) return false;
            } else if (reader.peek() != '"' || !reader.string(contents, escaped)) {
                return false;
            } else if (found->second == optionalBase64 && !plainBase64(contents)) {
                return false;
            }
            break;
        }
    } while (reader.consume(','));
    // Text left after the closing brace makes the copy not plain.
    if (!reader.expect('}') || !reader.atEnd()) return false;
    // Every key fromJson() requires is there.
    for (size_t index = 0; index < keys.size(); ++index) {
        const Kind kind = keys[index].second;
        // The optional kinds are passed over, so an older copy without "city" can still be plain.
        if ((kind == text || kind == boolean || kind == texts) && !(seen & (1u << index))) return false;
    }
    return true;
}

} // namespace

std::optional<QString> plainName(QByteArrayView json)
{
    std::optional<QString> name;
    // Drops a name already found when a later part of the copy is refused.
    if (!readPlain(json, &name)) return std::nullopt;
    return name;
}

bool isPlain(QByteArrayView json)
{
    // With no place for the name, the scan skips making its text.
    return readPlain(json, nullptr);
}

} // namespace PartySnapshotText

} // namespace tavolin
