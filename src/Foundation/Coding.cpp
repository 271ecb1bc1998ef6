/*
 * Writes identifiers and instants for JSON and reads typed fields back, reporting a value of the
 * wrong type as a DecodingError that carries its key. The readers with a fallback accept a missing
 * or null field, while the required ones refuse it. Identifiers have one written form, uppercase
 * with hyphens, but are read in either case.
 */
#include "Foundation/Coding.h"

#include "Foundation/Localization.h"

#include <cmath>
#include <limits>

namespace tavolin {

QString DecodingError::message() const
{
    if (key.isEmpty()) return L("Données illisibles : la valeur enregistrée n'a pas la forme attendue.");
    return L("Données illisibles : la valeur « %1 » n'a pas la forme attendue.").arg(key);
}

namespace Coding {

namespace {
// The result holds only the error, so readers of different value types can all return it.
std::unexpected<DecodingError> wrongKind(const QString& key)
{
    return std::unexpected(DecodingError{key});
}

// A key that is not there reads as undefined; an explicit null is treated the same way.
bool absent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (!value.isDouble()) return std::nullopt;
    // A number held as an integer is taken from the variant, which keeps all 64 bits; a double
    // would round large values.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong || variant.typeId() == QMetaType::Int)
        return variant.toLongLong();
    const double number = value.toDouble();
    // 3.0 passes as 3 and 3.5 is refused. Past 2^53 a double no longer tells neighbouring whole
    // numbers apart, so larger magnitudes are refused too, as are NaN and the infinities.
    if (std::floor(number) != number || std::fabs(number) > 9.007199254740992e15) return std::nullopt;
    return qint64(number);
}
} // namespace

QString uuidText(const QUuid& id)
{
    // Written digit by digit: the books and the store write ids by the thousand.
    static constexpr char16_t digits[] = u"0123456789ABCDEF";
    // Shifting puts the high byte of each integer field first, whatever the machine's byte order.
    const quint8 bytes[16]
        = {quint8(id.data1 >> 24), quint8(id.data1 >> 16), quint8(id.data1 >> 8), quint8(id.data1),
            quint8(id.data2 >> 8), quint8(id.data2), quint8(id.data3 >> 8), quint8(id.data3), id.data4[0],
            id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]};
    // The text starts uninitialised, so the loop must fill all 36 places: 32 digits and 4 hyphens.
    QString text(36, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) *out++ = u'-';
        *out++ = digits[bytes[i] >> 4];
        *out++ = digits[bytes[i] & 0xf];
    }
    return text;
}

std::optional<QUuid> uuidFromText(const QString& text)
{
    // The length check turns away forms that QUuid would also parse, such as an id in braces.
    if (text.size() != 36) return std::nullopt;
    const QUuid id = QUuid::fromString(text);
    // fromString returns the null id on failure, so a null result is believed only when the text
    // really spells it.
    if (id.isNull() && text != u"00000000-0000-0000-0000-000000000000") return std::nullopt;
    return id;
}

namespace {

// Gives 0 to 15, or -1 for a character that is not a hexadecimal digit.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The usual form, 8-4-4-4-12 hexadecimal digits, read digit by digit: the store holds hundreds of
// thousands of identifiers.
std::optional<QUuid> canonicalUuid(QByteArrayView text)
{
    // The caller must have checked that there are 36 bytes, since the loop indexes them without
    // testing the size. Without the four hyphens, 32 digits remain and fill exactly 16 bytes.
    quint8 bytes[16];
    int count = 0;
    for (qsizetype index = 0; index < 36;) {
        if (index == 8 || index == 13 || index == 18 || index == 23) {
            if (text[index] != '-') return std::nullopt;
            ++index;
            continue;
        }
        const int high = hexDigitValue(text[index]);
        const int low = hexDigitValue(text[index + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        bytes[count++] = quint8(high << 4 | low);
        index += 2;
    }
    // The bytes are in the order uuidText writes them, so an id survives the round trip.
    return QUuid::fromRfc4122(QByteArrayView(bytes, 16));
}

} // namespace

std::optional<QUuid> uuidFromText(QByteArrayView text)
{
    // A byte outside ASCII is no digit: 36 bytes holding one are refused as 36 characters would be.
    if (text.size() != 36) return std::nullopt;
    // Text that the quick reader refuses gets a second try through QUuid's own parser.
    if (auto id = canonicalUuid(text)) return id;
    const QLatin1StringView characters(text.data(), text.size());
    const QUuid id = QUuid::fromString(characters);
    if (id.isNull() && characters != QLatin1StringView("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return id;
}

// requiredInstant reads this number back.
QJsonValue instantValue(const Instant& instant)
{
    return QJsonValue(instant.secondsSinceReference);
}

Decoded<QString> text(const QJsonObject& object, const QString& key, const QString& fallback)
{
    const QJsonValue value = object.value(key);
    // The fallback stands in for an absent value only; one of the wrong type is an error, here and
    // in the readers below.
    if (absent(value)) return fallback;
    if (!value.isString()) return wrongKind(key);
    return value.toString();
}

Decoded<qint64> integer(const QJsonObject& object, const QString& key, qint64 fallback)
{
    const QJsonValue value = object.value(key);
    if (absent(value)) return fallback;
    const auto number = wholeNumber(value);
    if (!number) return wrongKind(key);
    return *number;
}

Decoded<bool> boolean(const QJsonObject& object, const QString& key, bool fallback)
{
    const QJsonValue value = object.value(key);
    if (absent(value)) return fallback;
    if (!value.isBool()) return wrongKind(key);
    return value.toBool();
}

Decoded<QUuid> uuid(const QJsonObject& object, const QString& key, const QUuid& fallback)
{
    const QJsonValue value = object.value(key);
    if (absent(value)) return fallback;
    if (!value.isString()) return wrongKind(key);
    const auto id = uuidFromText(value.toString());
    if (!id) return wrongKind(key);
    return *id;
}

Decoded<QString> requiredText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    if (!value.isString()) return wrongKind(key);
    return value.toString();
}

Decoded<qint64> requiredInteger(const QJsonObject& object, const QString& key)
{
    // A missing key gives an undefined value, which wholeNumber refuses because it is not a
    // number.
    const auto number = wholeNumber(object.value(key));
    if (!number) return wrongKind(key);
    return *number;
}

Decoded<Instant> requiredInstant(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    const Instant instant{value.toDouble()};
    if (!value.isDouble() || !instant.isValid()) return wrongKind(key);
    return instant;
}

Decoded<std::optional<QString>> optionalText(const QJsonObject& object, const QString& key)
{
    const QJsonValue value = object.value(key);
    // Absence is a success holding an empty optional, which the caller can tell apart from an
    // empty text.
    if (absent(value)) return std::optional<QString>{};
    if (!value.isString()) return wrongKind(key);
    return std::optional<QString>{value.toString()};
}

} // namespace Coding

} // namespace tavolin
