// Shop addresses, key hosts and the stored list of connections.
#include "Shop/ShopAddress.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Shop/ShopConnection.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(ShopAddress, NormalizesTypedAddresses)
{
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"  Boutique.EXAMPLE.fr/wp-admin/ \n", "https://boutique.example.fr"},
        {"HTTPS://Shop.Example.fr/Boutique/wp-json/wc/v3?x=1#top", "https://shop.example.fr/Boutique"},
        {"https://shop.example.fr/store/WP-Login.php", "https://shop.example.fr/store"},
        {"https://shop.example.fr:8443/store///", "https://shop.example.fr:8443/store"},
        {"shop.example.fr", "https://shop.example.fr"},
    };
    for (const auto& entry : cases) {
        const auto normalized = ShopAddress::normalize(QString::fromUtf8(entry.typed));
        ASSERT_TRUE(normalized.has_value()) << entry.typed;
        EXPECT_EQ(*normalized, QString::fromUtf8(entry.expected)) << entry.typed;
    }
}

TEST(ShopAddress, RefusesUnusableAddresses)
{
    const struct {
        const char* typed;
        AddressError error;
    } cases[] = {
        {"http://shop.example.fr", AddressError::insecure},
        {"HTTP://shop.example.fr", AddressError::insecure},
        {"", AddressError::invalid},
        {"   ", AddressError::invalid},
        {"https://localhost", AddressError::invalid},
        {"https://shop example.fr", AddressError::invalid},
        {"https://", AddressError::invalid},
        // The key would go to the host after "@" while the user reads the one before it.
        {"https://shop.example.fr@attacker.example.com/", AddressError::invalid},
        {"https://user:pass@shop.example.fr", AddressError::invalid},
    };
    for (const auto& entry : cases) {
        const auto normalized = ShopAddress::normalize(QString::fromUtf8(entry.typed));
        ASSERT_FALSE(normalized.has_value()) << entry.typed;
        EXPECT_EQ(normalized.error(), entry.error) << entry.typed;
    }
    EXPECT_TRUE(message(AddressError::invalid).contains(ShopAddress::example()));
}

TEST(ShopAddress, KeyHostIsHostAndPathInLowerCase)
{
    EXPECT_EQ(ShopAddress::host(QStringLiteral("https://shop.example.fr:8443/store")),
        QStringLiteral("shop.example.fr/store"));
    EXPECT_EQ(ShopAddress::host(QStringLiteral("https://Shop.example.fr/Boutique/")),
        QStringLiteral("shop.example.fr/boutique"));
    EXPECT_EQ(ShopAddress::host(QStringLiteral("Boutique")), QStringLiteral("boutique"));
}

TEST(ShopConnection, DisplayNameAndDefaults)
{
    ShopConnection connection;
    connection.address = QStringLiteral("https://shop.example.fr/Boutique");
    connection.name = QStringLiteral("   ");
    EXPECT_EQ(connection.displayName(), QStringLiteral("shop.example.fr/boutique"));
    connection.name = QStringLiteral(" Ma boutique ");
    EXPECT_EQ(connection.displayName(), QStringLiteral(" Ma boutique "));

    const Calendar paris = Calendar::inZone("Europe/Paris");
    const Instant march15
        = Instant::fromDateTime(QDateTime(QDate(2025, 3, 15), QTime(16, 30), paris.timeZone));
    const ShopConnection fresh = ShopConnection::makeNew(paris, march15);
    EXPECT_EQ(fresh.importFrom, paris.startOfDay(QDate(2025, 1, 1)));
    EXPECT_EQ(fresh.stripeSales, StripeSalesSource::shopOrders);
    EXPECT_FALSE(fresh.brandID);
    EXPECT_FALSE(fresh.lastImportAt);
}

TEST(ShopConnection, ListRoundTripsAndKeepsWhatItCannotRead)
{
    MemoryDefaults defaults;
    ShopConnection first;
    first.name = QStringLiteral("Première");
    first.address = QStringLiteral("https://one.example.fr");
    first.brandID = QUuid::createUuid();
    first.lastImportAt = Instant{760000000.25};
    first.importFrom = Instant{757382400};
    ShopConnection second;
    second.address = QStringLiteral("https://two.example.fr");
    second.stripeSales = StripeSalesSource::stripePayouts;
    ShopConnection::saveAll({first, second}, defaults);
    EXPECT_EQ(ShopConnection::loadAll(defaults), (QList<ShopConnection>{first, second}));

    // An entry without "importFrom" (damaged, or written by a later version) is skipped, not the
    // cause of losing the others, and stays stored through the next save.
    QJsonArray stored
        = QJsonDocument::fromJson(defaults.value(SettingKeys::shopConnections).toByteArray()).array();
    QJsonObject damaged = stored[1].toObject();
    damaged.remove(QStringLiteral("importFrom"));
    stored[1] = damaged;
    QJsonObject bare = first.toJson();
    bare.insert(QStringLiteral("id"), QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
    bare.remove(QStringLiteral("brandID"));
    bare.insert(QStringLiteral("lastImportAt"), QJsonValue::Null);
    stored.append(bare);
    defaults.setValue(SettingKeys::shopConnections, QJsonDocument(stored).toJson());
    QList<ShopConnection> loaded = ShopConnection::loadAll(defaults);
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0], first);
    EXPECT_FALSE(loaded[1].brandID);
    EXPECT_FALSE(loaded[1].lastImportAt);

    ShopConnection::removeAll(loaded, first.id);
    ShopConnection::saveAll(loaded, defaults);
    const QJsonArray after
        = QJsonDocument::fromJson(defaults.value(SettingKeys::shopConnections).toByteArray()).array();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[1].toObject(), damaged);
    EXPECT_EQ(ShopConnection::loadAll(defaults).size(), 1);
}

TEST(ShopConnection, UpsertReplacesInPlaceOrAppends)
{
    ShopConnection a, b;
    QList<ShopConnection> list{a, b};
    ShopConnection renamed = a;
    renamed.name = QStringLiteral("Renommée");
    EXPECT_FALSE(ShopConnection::upsert(list, renamed));
    EXPECT_EQ(list, (QList<ShopConnection>{renamed, b}));
    ShopConnection c;
    EXPECT_TRUE(ShopConnection::upsert(list, c));
    EXPECT_EQ(list.last(), c);
}
