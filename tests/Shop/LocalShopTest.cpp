// The real network transport against a WooCommerce shop served over TLS on 127.0.0.1: the index, paged
// orders and refunds, error, slow and cut answers, redirects, and certificates that must be verified.
#include "Model/Payment.h"
#include "Shop/ShopAuthorization.h"
#include "Shop/ShopConnection.h"
#include "Shop/ShopImportService.h"
#include "Shop/WooCommerceClient.h"
#include "ShopTestSupport.h"
#include "Store/StoreContext.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

using CountResult = std::expected<std::optional<qint64>, ShopError>;
using RunResult = std::expected<ShopImportReport, ShopImportFailure>;

struct LocalShopFixture : ::testing::Test {
    LocalShopFixture()
        : server(shop)
    {
        for (int id = 1; id <= 5; ++id)
            shop.orders.append(wooOrder(id, QStringLiteral("%1.00").arg(10 * id)));
        QJsonObject refunded = shop.orders[2];
        refunded.insert(QStringLiteral("refunds"), QJsonArray{QJsonObject{{QStringLiteral("id"), 77}}});
        shop.orders[2] = refunded;
        shop.refunds.insert(3, QJsonArray{wooRefund(77, QStringLiteral("5.00"))});
        shop.pageSize = 2;
        connection.address = server.address();
        connection.importFrom = Calendar::current().startOfDay(QDate(2025, 1, 1));
        secrets.secrets.insert(ShopKeychain::account(connection.id), shop.accepted.toJson());
    }

    CountResult count(const ShopCredentials& credentials)
    {
        return *awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
            WooCommerceClient(server.address(), credentials, transport).orderCount(owner, done);
        });
    }

    RunResult run()
    {
        return *awaitResult<RunResult>([this](QObject* owner, std::function<void(RunResult)> done) {
            ShopImportService::run(connection, *context, owner, done, transport, secrets);
        });
    }

    FakeShop shop;
    LocalHttpsShop server;
    NetworkShopTransport transport{2000};
    MemorySecretStore secrets;
    ShopConnection connection;
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};

} // namespace

TEST_F(LocalShopFixture, ReadsTheShopOverTLS)
{
    const CountResult counted = count(shop.accepted);
    ASSERT_TRUE(counted) << counted.error().message().toStdString();
    EXPECT_EQ(*counted, 5);

    using IndexResult = std::expected<ShopIndex, ShopError>;
    const auto index = awaitResult<IndexResult>([&](QObject* owner, std::function<void(IndexResult)> done) {
        ShopAuthorization::fetchIndex(server.address(), owner, done, transport);
    });
    ASSERT_TRUE(index && *index);
    EXPECT_TRUE((*index)->hasWooCommerce);

    const ShopCredentials wrong{
        QStringLiteral("ck_x"), QStringLiteral("cs_y"), ShopCredentials::Kind::wooCommerceKey};
    EXPECT_EQ(count(wrong).error().kind, ShopError::Kind::unauthorized);
    shop.intercept
        = [](const ShopRequest&) { return jsonResponse(503, R"({"message":"<b>Maintenance</b>"})"); };
    EXPECT_EQ(count(shop.accepted).error().message(),
        QStringLiteral("La boutique a répondu par une erreur 503 : Maintenance"));
}

TEST_F(LocalShopFixture, ImportsEachOrderOnceAcrossACutRun)
{
    // The server cuts its answer to the second page: the run fails and writes nothing.
    shop.behaviour = [](const ShopRequest& request) {
        return QUrlQuery(request.url).queryItemValue(QStringLiteral("page")) == u"2" ? Behaviour::cut
                                                                                     : Behaviour::answer;
    };
    const RunResult cut = run();
    ASSERT_FALSE(cut);
    EXPECT_EQ(std::get<ShopError>(cut.error().cause).kind, ShopError::Kind::network);
    EXPECT_TRUE(context->fetch<Payment>().isEmpty());

    shop.behaviour = {};
    const RunResult first = run();
    ASSERT_TRUE(first) << first.error().message().toStdString();
    EXPECT_EQ(first->sales, 5);
    EXPECT_EQ(first->refunds, 1);
    EXPECT_EQ(first->netCents, 15000 - 500);
    const RunResult second = run();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->sales + second->refunds, 0);
    EXPECT_EQ(second->duplicates, 5); // the known refund is not asked for again
    EXPECT_EQ(context->fetch<Payment>().size(), 6);
    QSet<QString> keys;
    for (const Payment* payment : context->fetch<Payment>())
        keys.insert(*payment->importKey());
    EXPECT_EQ(keys.size(), 6);
}

TEST_F(LocalShopFixture, ASlowShopTimesOut)
{
    NetworkShopTransport impatient(300);
    shop.behaviour = [](const ShopRequest&) { return Behaviour::slow; };
    const auto counted = awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
        WooCommerceClient(server.address(), shop.accepted, impatient).orderCount(owner, done);
    });
    ASSERT_TRUE(counted && !*counted);
    EXPECT_EQ(counted->error(), ShopError::network(QStringLiteral("la boutique n'a pas répondu à temps.")));
}

TEST_F(LocalShopFixture, AnAnswerTooLargeOrEndlessStopsTheRead)
{
    // A transport that takes at most 1 MB per answer and 1.5 s per exchange.
    NetworkShopTransport capped(2000, 1024 * 1024, 1500);
    const auto countWith = [&](ShopTransport& through) {
        return *awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
            WooCommerceClient(server.address(), shop.accepted, through).orderCount(owner, done);
        });
    };
    const CountResult small = countWith(capped);
    ASSERT_TRUE(small) << small.error().message().toStdString();
    EXPECT_EQ(*small, 5);

    const ShopError tooLarge = ShopError::of(ShopError::Kind::tooLarge);
    // Announced by its length, streamed without end, or trickling on past the time limit.
    shop.intercept
        = [](const ShopRequest&) { return jsonResponse(200, "[" + QByteArray(2 * 1024 * 1024, ' ') + "]"); };
    EXPECT_EQ(countWith(capped), CountResult(std::unexpected(tooLarge)));
    shop.intercept = {};
    for (const Behaviour behaviour : {Behaviour::endless, Behaviour::trickle}) {
        shop.behaviour = [behaviour](const ShopRequest&) { return behaviour; };
        EXPECT_EQ(countWith(capped), CountResult(std::unexpected(tooLarge))) << int(behaviour);
    }
    EXPECT_TRUE(
        tooLarge.message().startsWith(QStringLiteral("La boutique a envoyé une réponse trop volumineuse")));
}

TEST_F(LocalShopFixture, RedirectsKeepTheKeyAtHome)
{
    // Within the shop's origin the request is followed, key included.
    shop.intercept = [this](const ShopRequest& request) -> std::optional<ShopResponse> {
        if (request.url.path().endsWith(QStringLiteral("/old/wp-json/wc/v3/orders")))
            return ShopResponse{301, {},
                {{QStringLiteral("Location"),
                    server.address() + QStringLiteral("/wp-json/wc/v3/orders?per_page=1")}}};
        return std::nullopt;
    };
    const auto followed
        = awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
              WooCommerceClient(server.address() + QStringLiteral("/old"), shop.accepted, transport)
                  .orderCount(owner, done);
          });
    ASSERT_TRUE(followed && *followed);
    EXPECT_EQ(**followed, 5);
    // An address on the same shop written without its origin is the same address.
    const QString sitePath = QUrl(server.address()).path();
    shop.intercept = [sitePath](const ShopRequest& request) -> std::optional<ShopResponse> {
        if (request.url.path().endsWith(QStringLiteral("/old/wp-json/wc/v3/orders")))
            return ShopResponse{302, {},
                {{QStringLiteral("Location"),
                    sitePath + QStringLiteral("/wp-json/wc/v3/orders?per_page=1")}}};
        return std::nullopt;
    };
    const auto relative
        = awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
              WooCommerceClient(server.address() + QStringLiteral("/old"), shop.accepted, transport)
                  .orderCount(owner, done);
          });
    ASSERT_TRUE(relative && *relative)
        << (relative && !*relative ? relative->error().message().toStdString() : "");
    EXPECT_EQ(**relative, 5);

    // To another origin it is not: the key never leaves, and the user reads where the shop went.
    shop.requests.clear();
    const QString elsewhere = server.otherOrigin();
    shop.intercept = [elsewhere](const ShopRequest&) {
        return ShopResponse{302, {}, {{QStringLiteral("Location"), elsewhere + QStringLiteral("/steal")}}};
    };
    const CountResult redirected = count(shop.accepted);
    ASSERT_FALSE(redirected);
    EXPECT_EQ(redirected.error(), ShopError::redirectedTo(elsewhere));
    for (const ShopRequest& request : shop.requests)
        EXPECT_EQ(request.url.host(), QStringLiteral("127.0.0.1"));
}

TEST_F(LocalShopFixture, RefusesPlainHttpAndUntrustedCertificates)
{
    const auto plain = awaitResult<CountResult>([&](QObject* owner, std::function<void(CountResult)> done) {
        WooCommerceClient(QStringLiteral("http://127.0.0.1:%1").arg(server.port()), shop.accepted, transport)
            .orderCount(owner, done);
    });
    ASSERT_TRUE(plain && !*plain);
    EXPECT_EQ(plain->error(), ShopError::ofAddress(AddressError::insecure));

    // Without the tests' authority the server's certificate is not trusted, and nothing is read.
    QSslConfiguration untrusting = QSslConfiguration::defaultConfiguration();
    untrusting.setCaCertificates(QSslConfiguration::systemCaCertificates());
    const QSslConfiguration trusting = QSslConfiguration::defaultConfiguration();
    QSslConfiguration::setDefaultConfiguration(untrusting);
    const CountResult refused = count(shop.accepted);
    QSslConfiguration::setDefaultConfiguration(trusting);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(),
        ShopError::network(
            QStringLiteral("le certificat de sécurité de la boutique n'est pas valable (TLS).")));
    EXPECT_TRUE(shop.requests.isEmpty());
}
