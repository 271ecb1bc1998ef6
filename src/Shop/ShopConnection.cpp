/*
 * Turns shop connections into JSON objects and back, and keeps the whole list as one compact JSON
 * array under a single settings key. Loading passes each stored entry through fromJson; saving
 * rebuilds the array from the given list, then carries over the stored entries that fromJson
 * refuses. The list helpers change only the caller's list in memory, so an edit lasts only once
 * saveAll has run.
 */
#include "Shop/ShopConnection.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/Trimming.h"
#include "Foundation/UserDefaults.h"
#include "Shop/ShopAddress.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tavolin {

// This text is what toJson stores under "stripeSales", so changing a word here makes existing
// entries unreadable to fromJson. Whatever is not stripePayouts comes out as "shopOrders": a third
// case would need its own branch here and a place in allCases.
QString rawValue(StripeSalesSource source)
{
    return source == StripeSalesSource::stripePayouts ? QStringLiteral("stripePayouts")
                                                      : QStringLiteral("shopOrders");
}

template <> std::optional<StripeSalesSource> fromRaw<StripeSalesSource>(const QString& raw)
{
    return caseWithRawValue<StripeSalesSource>(raw);
}

template <> QList<StripeSalesSource> allCases<StripeSalesSource>()
{
    return {StripeSalesSource::shopOrders, StripeSalesSource::stripePayouts};
}

Instant startOfYear(Instant instant, const Calendar& calendar)
{
    const QDate day = calendar.day(instant);
    // An instant the calendar cannot place on a day is returned unchanged. Otherwise 17 May 2024
    // becomes the start of 1 January 2024 in that calendar.
    if (!day.isValid()) return instant;
    return calendar.startOfDay(QDate(day.year(), 1, 1));
}

ShopConnection ShopConnection::makeNew(const Calendar& calendar, Instant now)
{
    ShopConnection connection;
    connection.importFrom = startOfYear(now, calendar);
    return connection;
}

QString ShopConnection::displayName() const
{
    return trimmedSpacesAndTabs(name).isEmpty() ? ShopAddress::host(address) : name;
}

namespace {

QString uuidText(const QUuid& id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

std::optional<QUuid> uuidOf(const QJsonValue& value)
{
    if (!value.isString()) return std::nullopt;
    const QUuid id = QUuid::fromString(value.toString());
    // QUuid::fromString gives the null id for text it cannot parse, so this one test refuses both
    // malformed text and a stored null id.
    if (id.isNull()) return std::nullopt;
    return id;
}

QJsonArray storedArray(const UserDefaults& defaults)
{
    const QVariant stored = defaults.value(SettingKeys::shopConnections);
    // An absent setting, text that is not JSON and JSON whose top level is not an array all give
    // an empty array, so callers loop without checking.
    if (!stored.isValid()) return {};
    const QJsonDocument document = QJsonDocument::fromJson(stored.toByteArray());
    return document.isArray() ? document.array() : QJsonArray();
}

} // namespace

QJsonObject ShopConnection::toJson() const
{
    QJsonObject object{{QStringLiteral("id"), uuidText(id)}, {QStringLiteral("name"), name},
        {QStringLiteral("address"), address}, {QStringLiteral("stripeSales"), rawValue(stripeSales)},
        {QStringLiteral("importFrom"), importFrom.secondsSinceReference}};
    // An unset optional is left out of the object rather than written as null; fromJson reads both
    // forms as unset.
    if (brandID) object.insert(QStringLiteral("brandID"), uuidText(*brandID));
    if (lastImportAt) object.insert(QStringLiteral("lastImportAt"), lastImportAt->secondsSinceReference);
    return object;
}

std::optional<ShopConnection> ShopConnection::fromJson(const QJsonValue& value)
{
    if (!value.isObject()) return std::nullopt;
    const QJsonObject object = value.toObject();
    const std::optional<QUuid> id = uuidOf(object.value(QStringLiteral("id")));
    const QJsonValue name = object.value(QStringLiteral("name"));
    const QJsonValue address = object.value(QStringLiteral("address"));
    const std::optional<StripeSalesSource> stripe
        = fromRaw<StripeSalesSource>(object.value(QStringLiteral("stripeSales")).toString());
    const QJsonValue importFrom = object.value(QStringLiteral("importFrom"));
    if (!id || !name.isString() || !address.isString() || !stripe || !importFrom.isDouble())
        return std::nullopt;

    ShopConnection connection;
    connection.id = *id;
    connection.name = name.toString();
    connection.address = address.toString();
    connection.stripeSales = *stripe;
    connection.importFrom = Instant{importFrom.toDouble()};
    const QJsonValue brand = object.value(QStringLiteral("brandID"));
    // Missing or null means no brand. A value that is present but is not a usable id refuses the
    // whole entry instead of silently dropping the brand, and saveAll then keeps that entry as it
    // was stored.
    if (!brand.isUndefined() && !brand.isNull()) {
        connection.brandID = uuidOf(brand);
        if (!connection.brandID) return std::nullopt;
    }
    const QJsonValue last = object.value(QStringLiteral("lastImportAt"));
    if (last.isDouble())
        connection.lastImportAt = Instant{last.toDouble()};
    else if (!last.isUndefined() && !last.isNull())
        return std::nullopt;
    return connection;
}

QList<ShopConnection> ShopConnection::loadAll(const UserDefaults& defaults)
{
    QList<ShopConnection> connections;
    for (const QJsonValue& entry : storedArray(defaults)) {
        if (std::optional<ShopConnection> connection = fromJson(entry)) connections.append(*connection);
    }
    return connections;
}

void ShopConnection::saveAll(const QList<ShopConnection>& connections, UserDefaults& defaults)
{
    QJsonArray array;
    for (const ShopConnection& connection : connections)
        array.append(connection.toJson());
    // The old array has to be read before setValue replaces it. With A, X, B stored and X
    // unreadable, saving A and B writes A, B, X. A readable entry absent from the given list is
    // not carried over, which is how a removal reaches the settings.
    for (const QJsonValue& entry : storedArray(defaults)) {
        if (!fromJson(entry)) array.append(entry);
    }
    defaults.setValue(SettingKeys::shopConnections, QJsonDocument(array).toJson(QJsonDocument::Compact));
}

bool ShopConnection::upsert(QList<ShopConnection>& connections, const ShopConnection& connection)
{
    for (ShopConnection& entry : connections) {
        if (entry.id == connection.id) {
            // Overwriting in place keeps the connection's position in the list.
            entry = connection;
            return false;
        }
    }
    connections.append(connection);
    return true;
}

void ShopConnection::removeAll(QList<ShopConnection>& connections, const QUuid& id)
{
    connections.removeIf([&id](const ShopConnection& entry) { return entry.id == id; });
}

} // namespace tavolin
