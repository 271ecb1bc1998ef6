/*
 * Decodes the body of an orders or refunds answer with two levels of strictness. decodeArray
 * parses the body and hands each element to the record's own fromJson; one element that is no
 * object or lacks a whole-number id fails the whole body as notJSON. Past the id, nothing fails a
 * record: the small readers turn a missing or mistyped field into an empty value, and a nested
 * list with one bad element becomes an empty list. The functions share no state.
 */
#include "Shop/WooRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <limits>

namespace tavolin {

std::optional<QString> jsonText(const QJsonValue& value)
{
    if (value.isString()) return value.toString();
    if (!value.isDouble()) return std::nullopt;
    // The whole-number branch keeps large values free of an exponent, which the 'g' format below
    // may choose: 1000000.0 gives "1000000".
    const double number = value.toDouble();
    // Whole numbers within the 64-bit range are written as integers; 2^63 itself is out of range.
    if (std::isfinite(number) && number == std::trunc(number) && number >= -9223372036854775808.0
        && number < 9223372036854775808.0)
        return QString::number(qint64(number));
    // Fractions end here with the fewest digits that read back as the same double: 5.5 gives
    // "5.5".
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

namespace {

// A missing key, null, a boolean, an array or an object all give empty text, so the caller can't
// tell them from an empty string.
QString lenientText(const QJsonObject& object, const char* key)
{
    return jsonText(object.value(QLatin1String(key))).value_or(QString());
}

// Keeps "not given" apart from "given but empty": null or a missing key is none, while "" is a
// present, empty text. A number also counts as none here.
std::optional<QString> optionalText(const QJsonObject& object, const char* key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString()) return std::nullopt;
    return value.toString();
}

// Unlike lenientText, a number is not converted: toString() without a default gives an empty
// string for whatever is not a string.
QString plainText(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// Accepts 12 and 12.0, refuses 12.5 and the string "12".
std::optional<qint64> integerOf(const QJsonValue& value)
{
    if (!value.isDouble()) return std::nullopt;
    const double number = value.toDouble();
    // The range must be checked before the cast, because converting a double outside the 64-bit
    // range to an integer is undefined in C++.
    if (!std::isfinite(number) || number != std::trunc(number) || number < -9223372036854775808.0
        || number >= 9223372036854775808.0)
        return std::nullopt;
    return qint64(number);
}

// A list whose every element must decode; one that does not empties the list.
template <typename Item>
QList<Item> allOrNothing(const QJsonValue& value, std::optional<Item> (*decode)(const QJsonValue&))
{
    QList<Item> items;
    if (!value.isArray()) return items;
    for (const QJsonValue& element : value.toArray()) {
        std::optional<Item> item = decode(element);
        // The items already gathered are dropped too: with three entries and a bad second one the
        // result is empty, not one item. The caller sees the same empty list as for a missing
        // field.
        if (!item) return {};
        items.append(std::move(*item));
    }
    return items;
}

std::optional<WooMeta> metaOf(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    QJsonValue metaValue = object.value(QStringLiteral("value"));
    // An absent key reads as Undefined; storing Null makes such an entry equal to one with an
    // explicit null.
    if (metaValue.isUndefined()) metaValue = QJsonValue::Null;
    return WooMeta{plainText(object, "key"), metaValue};
}

std::optional<WooOrder::RefundStub> stubOf(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<qint64> id = integerOf(object.value(QStringLiteral("id")));
    if (!id) return std::nullopt;
    return WooOrder::RefundStub{*id, lenientText(object, "total")};
}

// Any object is accepted, even an empty one, so only a non-object entry empties the list of tax
// lines.
std::optional<WooTaxLine> taxLineOf(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    return WooTaxLine{jsonText(object.value(QStringLiteral("rate_percent"))),
        lenientText(object, "tax_total"), lenientText(object, "shipping_tax_total")};
}

// An empty array succeeds with no records, whereas an empty body is a parse error and gives
// notJSON.
template <typename Record> std::expected<QList<Record>, ShopError> decodeArray(const QByteArray& body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::unexpected(ShopError::of(ShopError::Kind::notJSON));
    QList<Record> records;
    const QJsonArray array = document.array();
    records.reserve(array.size());
    for (const QJsonValue& element : array) {
        std::optional<Record> record = Record::fromJson(element);
        if (!record) return std::unexpected(ShopError::of(ShopError::Kind::notJSON));
        records.append(std::move(*record));
    }
    return records;
}

} // namespace

std::optional<WooOrder> WooOrder::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<qint64> id = integerOf(object.value(QStringLiteral("id")));
    if (!id) return std::nullopt;
    WooOrder order;
    order.id = *id;
    order.number = lenientText(object, "number");
    // Order 731 without a number, or with an empty one, is numbered "731".
    if (order.number.isEmpty()) order.number = QString::number(*id);
    order.status = lenientText(object, "status");
    order.currency = lenientText(object, "currency");
    order.total = lenientText(object, "total");
    order.totalTax = lenientText(object, "total_tax");
    order.taxLines = allOrNothing<WooTaxLine>(object.value(QStringLiteral("tax_lines")), &taxLineOf);
    order.datePaidGmt = optionalText(object, "date_paid_gmt");
    order.dateCompletedGmt = optionalText(object, "date_completed_gmt");
    order.paymentMethod = lenientText(object, "payment_method");
    order.paymentMethodTitle = lenientText(object, "payment_method_title");
    order.transactionId = lenientText(object, "transaction_id");
    const QJsonValue billing = object.value(QStringLiteral("billing"));
    // Without a billing object the three names keep their empty defaults and the order still
    // decodes.
    if (billing.isObject()) {
        const QJsonObject fields = billing.toObject();
        order.billing
            = {plainText(fields, "first_name"), plainText(fields, "last_name"), plainText(fields, "company")};
    }
    order.metaData = allOrNothing<WooMeta>(object.value(QStringLiteral("meta_data")), &metaOf);
    order.refunds = allOrNothing<RefundStub>(object.value(QStringLiteral("refunds")), &stubOf);
    return order;
}

std::optional<WooRefund> WooRefund::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<qint64> id = integerOf(object.value(QStringLiteral("id")));
    if (!id) return std::nullopt;
    // The values follow the declaration order of the members in WooRefund; a field added or moved
    // there must be matched here.
    return WooRefund{*id, optionalText(object, "date_created_gmt"), lenientText(object, "amount"),
        lenientText(object, "reason"),
        allOrNothing<WooTaxLine>(object.value(QStringLiteral("tax_lines")), &taxLineOf)};
}

std::expected<QList<WooOrder>, ShopError> decodeWooOrders(const QByteArray& body)
{
    return decodeArray<WooOrder>(body);
}

std::expected<QList<WooRefund>, ShopError> decodeWooRefunds(const QByteArray& body)
{
    return decodeArray<WooRefund>(body);
}

} // namespace tavolin
