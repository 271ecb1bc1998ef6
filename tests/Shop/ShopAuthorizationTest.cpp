// Connecting with the shop's address alone: the REST index, the authorisation page and the callback.
#include "Shop/ShopAuthorization.h"

#include "ShopTestSupport.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

using IndexResult = std::expected<ShopIndex, ShopError>;

IndexResult probe(
    FakeTransport& transport, const QString& address = QStringLiteral("https://shop.example.fr/boutique"))
{
    return *awaitResult<IndexResult>([&](QObject* owner, std::function<void(IndexResult)> done) {
        ShopAuthorization::fetchIndex(address, owner, done, transport);
    });
}

const QString shopAddress = QStringLiteral("https://shop.example.fr/boutique");

QUrl callback(const QString& host, const QString& state, const QList<std::pair<QString, QString>>& items)
{
    QUrl url;
    url.setScheme(QStringLiteral("tavolin-boutique"));
    url.setHost(host);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("etat"), state);
    for (const auto& [name, value] : items)
        query.addQueryItem(name, value);
    url.setQuery(query);
    return url;
}

} // namespace

TEST(ShopAuthorization, ReadsTheIndex)
{
    FakeShop shop;
    FakeTransport transport(shop);
    const IndexResult index = probe(transport);
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->hasWooCommerce);
    EXPECT_EQ(index->name, QStringLiteral("La Boutique de Léa"));
    EXPECT_EQ(index->authorization,
        QUrl(QStringLiteral("https://shop.example.fr/wp-admin/authorize-application.php")));
    EXPECT_TRUE(shop.requests[0].header("Authorization").isEmpty());

    QJsonObject plain = shop.index;
    plain.insert(QStringLiteral("authentication"),
        QJsonObject{{QStringLiteral("application-passwords"),
            QJsonObject{{QStringLiteral("endpoints"),
                QJsonObject{{QStringLiteral("authorization"),
                    QStringLiteral("http://shop.example.fr/wp-admin/a.php")}}}}}});
    const ShopIndex insecure = *ShopIndex::fromJson(QJsonDocument(plain).toJson());
    EXPECT_FALSE(insecure.authorization);
    EXPECT_EQ(ShopAuthorization::authorizationURL(insecure, QStringLiteral("n"), QStringLiteral("s")).error(),
        ConnectError::unavailable);
    plain.insert(QStringLiteral("namespaces"), QJsonArray{QStringLiteral("wp/v2")});
    EXPECT_EQ(ShopAuthorization::authorizationURL(*ShopIndex::fromJson(QJsonDocument(plain).toJson()),
                  QStringLiteral("n"), QStringLiteral("s"))
                  .error(),
        ConnectError::notWooCommerce);
}

TEST(ShopAuthorization, ProbesTheSecondAddressOnlyForWebPages)
{
    FakeShop shop;
    FakeTransport transport(shop);
    shop.prettyPermalinks = false;
    ASSERT_TRUE(probe(transport));
    ASSERT_EQ(shop.requests.size(), 2);
    EXPECT_EQ(shop.requests[0].url.toString(), QStringLiteral("https://shop.example.fr/boutique/wp-json/"));
    EXPECT_EQ(
        shop.requests[1].url.toString(), QStringLiteral("https://shop.example.fr/boutique/?rest_route=/"));

    shop.intercept = [](const ShopRequest&) { return htmlResponse(200); };
    EXPECT_EQ(probe(transport).error().kind, ShopError::Kind::notJSON);

    shop.requests.clear();
    transport.unreachable = [](const ShopRequest&) { return true; };
    EXPECT_EQ(probe(transport).error().kind, ShopError::Kind::network);
    EXPECT_EQ(shop.requests.size(), 1);
    EXPECT_EQ(probe(transport, QStringLiteral("http://shop.example.fr")).error(),
        ShopError::ofAddress(AddressError::insecure));
}

TEST(ShopAuthorization, BuildsTheAuthorizationPage)
{
    ShopIndex index{
        QUrl(QStringLiteral("https://shop.example.fr/wp-admin/authorize-application.php?lang=fr")), true, {}};
    const QUrl page = *ShopAuthorization::authorizationURL(
        index, QStringLiteral("Tavolin – poste – 05/03/2025 14:07"), QStringLiteral("abc"));
    const QUrlQuery query(page);
    QStringList names;
    for (const auto& [name, value] : query.queryItems())
        names.append(name);
    EXPECT_EQ(names,
        (QStringList{QStringLiteral("lang"), QStringLiteral("app_name"), QStringLiteral("app_id"),
            QStringLiteral("success_url"), QStringLiteral("reject_url")}));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("app_name"), QUrl::FullyDecoded),
        QStringLiteral("Tavolin – poste – 05/03/2025 14:07"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("success_url"), QUrl::FullyDecoded),
        QStringLiteral("tavolin-boutique://connectee?etat=abc"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("reject_url"), QUrl::FullyDecoded),
        QStringLiteral("tavolin-boutique://refusee?etat=abc"));
    EXPECT_EQ(QUuid::fromString(query.queryItemValue(QStringLiteral("app_id"))).isNull(), false);

    const Instant march5
        = Instant::fromDateTime(QDateTime(QDate(2025, 3, 5), QTime(14, 7), QTimeZone::systemTimeZone()));
    EXPECT_EQ(ShopAuthorization::appName(QStringLiteral("Mac"), march5),
        QStringLiteral("Tavolin \u2013 Mac \u2013 05/03/2025 14:07"));
    EXPECT_FALSE(ShopAuthorization::deviceLabel().isEmpty());
    EXPECT_NE(ShopAuthorization::newState(), ShopAuthorization::newState());
    EXPECT_EQ(ShopAuthorization::newState().size(), 32);
}

TEST(ShopAuthorization, AcceptsOnlyTheAwaitedCallbackFromTheShop)
{
    const QString state = QStringLiteral("0123456789abcdef");
    const QList<std::pair<QString, QString>> approval{
        {QStringLiteral("site_url"), QStringLiteral("https://SHOP.example.fr/boutique")},
        {QStringLiteral("user_login"), QStringLiteral("lea")},
        {QStringLiteral("password"), QStringLiteral("abcd efgh ijkl")}};
    const auto accepted = ShopAuthorization::credentials(
        callback(QStringLiteral("connectee"), state, approval), shopAddress, state);
    ASSERT_TRUE(accepted);
    EXPECT_EQ(*accepted,
        (ShopCredentials{QStringLiteral("lea"), QStringLiteral("abcd efgh ijkl"),
            ShopCredentials::Kind::applicationPassword}));

    const struct {
        QUrl url;
        QString awaited;
        ConnectError error;
    } refusals[] = {
        {callback(QStringLiteral("connectee"), QStringLiteral("other"), approval), state,
            ConnectError::notPending},
        {callback(QStringLiteral("connectee"), state, approval), QString(), ConnectError::notPending},
        {QUrl(QStringLiteral("https://connectee/?etat=") + state), state, ConnectError::notPending},
        {callback(QStringLiteral("refusee"), state, {}), state, ConnectError::refused},
        {callback(QStringLiteral("connectee"), state, {{QStringLiteral("success"), QStringLiteral("false")}}),
            state, ConnectError::refused},
        {callback(QStringLiteral("connectee"), state,
             {{QStringLiteral("site_url"), QStringLiteral("https://attacker.example.com")}, approval[1],
                 approval[2]}),
            state, ConnectError::otherSite},
        {callback(QStringLiteral("connectee"), state, {approval[1], approval[2]}), state,
            ConnectError::otherSite},
        {callback(QStringLiteral("connectee"), state,
             {{QStringLiteral("site_url"), QStringLiteral("boutique")}, approval[1], approval[2]}),
            state, ConnectError::otherSite},
        {callback(QStringLiteral("connectee"), state, {approval[0], approval[1]}), state,
            ConnectError::incomplete},
    };
    for (const auto& entry : refusals) {
        const auto result = ShopAuthorization::credentials(entry.url, shopAddress, entry.awaited);
        ASSERT_FALSE(result) << entry.url.toString().toStdString();
        EXPECT_EQ(result.error(), entry.error) << entry.url.toString().toStdString();
    }
}

TEST(ShopAuthorization, InboxPassesOnlyCallbacks)
{
    QList<QUrl> received;
    QObject receiver;
    QObject::connect(&ShopCallbackInbox::shared(), &ShopCallbackInbox::received, &receiver,
        [&received](const QUrl& url) { received.append(url); });
    ShopCallbackInbox::shared().deliver(QUrl(QStringLiteral("https://shop.example.fr")));
    ShopCallbackInbox::shared().deliver(QUrl(QStringLiteral("tavolin-boutique://connectee?etat=1")));
    EXPECT_EQ(received, QList<QUrl>{QUrl(QStringLiteral("tavolin-boutique://connectee?etat=1"))});
}
