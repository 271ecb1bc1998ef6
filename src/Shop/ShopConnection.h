// A connected online shop as the user described it (name, address, brand, who counts its Stripe sales,
// first day imported) and the list of them kept in the settings. Its key is kept apart, in the
// desktop's secret service under the connection's id.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/RawValue.h"

#include <QJsonObject>
#include <QList>
#include <QUuid>
#include <optional>

namespace tavolin {

class UserDefaults;

enum class StripeSalesSource { shopOrders, stripePayouts };
QString rawValue(StripeSalesSource source);
template <> std::optional<StripeSalesSource> fromRaw<StripeSalesSource>(const QString& raw);
template <> QList<StripeSalesSource> allCases<StripeSalesSource>();

struct ShopConnection {
    QUuid id = QUuid::createUuid();
    QString name;
    QString address; // canonical (ShopAddress::normalize)
    std::optional<QUuid> brandID;
    StripeSalesSource stripeSales = StripeSalesSource::shopOrders;
    Instant importFrom; // orders paid before the start of this day are left out
    std::optional<Instant> lastImportAt;

    bool operator==(const ShopConnection&) const = default;

    // A new connection: a fresh id, everything empty, imported from 1 January of the current year.
    static ShopConnection makeNew(
        const Calendar& calendar = Calendar::current(), Instant now = Instant::now());

    // The name when it is not blank (shown as stored), else the key host of the address.
    QString displayName() const;

    QJsonObject toJson() const;
    // Needs "id", "name", "address", "stripeSales" and "importFrom"; the others may be missing.
    static std::optional<ShopConnection> fromJson(const QJsonValue& value);

    // The stored connections in order. An entry that cannot be read is left out, never the cause of
    // losing the others.
    static QList<ShopConnection> loadAll(const UserDefaults& defaults);
    // Writes the list in place of the stored one. Stored entries that could not be read are kept
    // after it, unchanged, so that a newer or damaged entry is not lost by a save.
    static void saveAll(const QList<ShopConnection>& connections, UserDefaults& defaults);

    // The list changes of the connections section: a saved connection replaces the first entry of
    // its id or goes at the end (true when it was new); a removal takes every entry of the id.
    static bool upsert(QList<ShopConnection>& connections, const ShopConnection& connection);
    static void removeAll(QList<ShopConnection>& connections, const QUuid& id);
};

// 1 January of the instant's year at 00:00 in the calendar.
Instant startOfYear(Instant instant, const Calendar& calendar);

} // namespace tavolin
