// The WooCommerce client against the simulated shop: requests, the fallback over URL styles and
// authentications, the reading of answers and errors, paging.
#include "Shop/WooCommerceClient.h"

#include "ShopTestSupport.h"

#include <QJsonDocument>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Exercises WooCommerceClient at three levels: building a request, mapping one answer to a value
// or an error, and running whole reads that fall back and page over several requests. The first
// two call makeRequest and mapResponse directly, so nothing is sent. The third puts a FakeShop
// behind a FakeTransport, varies the shop's settings or its intercept, and judges the client by
// its result and by the requests the shop recorded. That record keeps growing, so it is cleared
// before a new case counts requests. The blanks around this key have to be trimmed by the client,
// since the shop accepts only the bare pair.
const ShopCredentials wooKey{
    QStringLiteral(" ck_reader "), QStringLiteral("cs_secret\n"), ShopCredentials::Kind::wooCommerceKey};
// The simulated shop accepts a key pair only, so this login is refused there; it serves the case
// that depends on the kind of credentials.
const ShopCredentials appPassword{
    QStringLiteral("lea"), QStringLiteral("abcd efgh ijkl"), ShopCredentials::Kind::applicationPassword};
// The path has to agree with FakeShop::sitePath, which the shop needs to recognise the route in a
// request.
const QString address = QStringLiteral("https://shop.example.fr/boutique");

using CountResult = std::expected<std::optional<qint64>, ShopError>;
using OrdersResult = std::expected<WooCommerceClient::Orders, ShopError>;

// Turns the asynchronous count into a return value by running the event loop. The optional from
// awaitResult is dereferenced directly, so the client has to call done within the ten seconds
// allowed by default.
CountResult count(const WooCommerceClient& client)
{
    return *awaitResult<CountResult>(
        [&](QObject* owner, std::function<void(CountResult)> done) { client.orderCount(owner, done); });
}

OrdersResult orders(const WooCommerceClient& client)
{
    return *awaitResult<OrdersResult>([&](QObject* owner, std::function<void(OrdersResult)> done) {
        client.orders(Instant{}, owner, done);
    });
}

// Keeps the order in which the names stand in the address, so a comparison with a list also pins
// their order.
QStringList queryNames(const QUrl& url)
{
    QStringList names;
    for (const auto& [name, value] : QUrlQuery(url).queryItems())
        names.append(name);
    return names;
}

} // namespace

TEST(WooCommerceClient, BuildsRequestsInBothStyles)
{
    // No transport is passed, because makeRequest only builds the request and sends nothing.
    const WooCommerceClient client(address, wooKey);
    const WooCommerceClient::Query query{{QStringLiteral("per_page"), QStringLiteral("1")}};
    // An empty Route means the path style with the Authorization header, which is also where the
    // fallback starts.
    const auto path = client.makeRequest(QStringLiteral("orders"), query, {});
    ASSERT_TRUE(path);
    EXPECT_EQ(path->url.toString(),
        QStringLiteral("https://shop.example.fr/boutique/wp-json/wc/v3/orders?per_page=1"));
    // The blank and the newline around the two halves of wooKey must be gone before encoding, or
    // the shop would see a different key.
    EXPECT_EQ(path->header("Authorization"), "Basic " + QByteArray("ck_reader:cs_secret").toBase64());
    EXPECT_EQ(path->header("Accept"), "application/json");
    EXPECT_EQ(path->header("User-Agent"), "Tavolin");

    const auto route = client.makeRequest(QStringLiteral("orders"), query,
        {WooCommerceClient::URLStyle::restRoute, WooCommerceClient::Authentication::query});
    ASSERT_TRUE(route);
    // In this style the site's own path stays in the URL and the API route moves into the
    // rest_route parameter.
    EXPECT_EQ(route->url.path(), QStringLiteral("/boutique/"));
    EXPECT_EQ(queryNames(route->url),
        (QStringList{QStringLiteral("rest_route"), QStringLiteral("per_page"), QStringLiteral("consumer_key"),
            QStringLiteral("consumer_secret")}));
    EXPECT_EQ(
        QUrlQuery(route->url).queryItemValue(QStringLiteral("rest_route")), QStringLiteral("/wc/v3/orders"));
    EXPECT_EQ(
        QUrlQuery(route->url).queryItemValue(QStringLiteral("consumer_key")), QStringLiteral("ck_reader"));
    // The pair travels in one place only: once it is in the query, the header is left out.
    EXPECT_TRUE(route->header("Authorization").isEmpty());
    // A network message that quotes the address keeps neither half of the key pair.
    const QString quoted
        = QStringLiteral("Error transferring %1 - server replied: Bad").arg(route->url.toString());
    const QString redacted = NetworkShopTransport::redacted(quoted, route->url);
    EXPECT_FALSE(redacted.contains(QStringLiteral("cs_secret"))) << redacted.toStdString();
    EXPECT_FALSE(redacted.contains(QStringLiteral("ck_reader")));
    EXPECT_TRUE(redacted.contains(QStringLiteral("https://shop.example.fr/boutique/")));
    // Here the text quotes no address at all, so redaction has to look for the secret's value and
    // not just for the whole URL.
    EXPECT_FALSE(NetworkShopTransport::redacted(QStringLiteral("secret cs_secret"), route->url)
                     .contains(QStringLiteral("cs_secret")));

    const WooCommerceClient root(QStringLiteral("https://shop.example.fr"), wooKey);
    // A shop at the root of its host must not get a doubled or missing slash before wp-json.
    EXPECT_EQ(root.makeRequest(QStringLiteral("orders"), {}, {})->url.path(),
        QStringLiteral("/wp-json/wc/v3/orders"));
    EXPECT_EQ(root.makeRequest(QStringLiteral("orders"), {}, {WooCommerceClient::URLStyle::restRoute, {}})
                  ->url.path(),
        QStringLiteral("/"));
    // A plain http address is refused while the request is being built, so the credentials never
    // get as far as a transport.
    EXPECT_EQ(WooCommerceClient(QStringLiteral("http://shop.example.fr"), wooKey)
                  .makeRequest(QStringLiteral("orders"), {}, {})
                  .error(),
        ShopError::ofAddress(AddressError::insecure));
    // Packing and unpacking must give back both halves of the route; a pair of non-default values
    // shows that neither is lost.
    EXPECT_EQ(WooCommerceClient::Route::unpacked(WooCommerceClient::Route{
                  WooCommerceClient::URLStyle::restRoute, WooCommerceClient::Authentication::query}
                                                     .packed()),
        (WooCommerceClient::Route{
            WooCommerceClient::URLStyle::restRoute, WooCommerceClient::Authentication::query}));
}

TEST(WooCommerceClient, MapsAnswers)
{
    using enum ShopError::Kind;
    const auto map = [](const ShopResponse& response, ShopCredentials::Kind kind) {
        return WooCommerceClient::mapResponse(response, kind, {});
    };
    const auto password = ShopCredentials::Kind::applicationPassword;
    const auto key = ShopCredentials::Kind::wooCommerceKey;
    // The body decides, not the declared type: a byte order mark and white space before the JSON
    // are skipped, and a text/html header does not spoil the answer.
    EXPECT_TRUE(map({200, QByteArray("\xEF\xBB\xBF  \n[]"),
                        {{QStringLiteral("content-type"), QStringLiteral("text/html")}}},
        key));
    EXPECT_EQ(map(htmlResponse(200), key).error().kind, notJSON);
    EXPECT_EQ(map({200, {}, {}}, key).error().kind, notJSON);
    // The same 404 status means two things. A JSON rest_no_route shows that the REST API is there
    // but WooCommerce's route is not, while a web page only shows that this URL style did not
    // reach the API. The fallback depends on telling them apart.
    EXPECT_EQ(map(jsonResponse(404, R"({"code":"rest_no_route"})"), key).error().kind, notWooCommerce);
    EXPECT_EQ(map(htmlResponse(404), key).error().kind, notJSON);
    const ShopResponse loggedOut = jsonResponse(401, R"({"code":"rest_not_logged_in"})");
    // The same answer reads differently by kind of credentials: for an application password it
    // means that the header was lost on the way, for a key that the key was refused.
    EXPECT_EQ(map(loggedOut, password).error().kind, authorizationDropped);
    EXPECT_EQ(map(loggedOut, key).error().kind, unauthorized);
    const ShopResponse cannotView = jsonResponse(403, R"({"code":"woocommerce_rest_cannot_view"})");
    EXPECT_EQ(map(cannotView, password).error().kind, insufficientRights);
    EXPECT_EQ(map(cannotView, key).error().kind, unauthorized);
    // With the error code unchanged, the status alone moves an application password from
    // insufficientRights (403) to authorizationDropped (401).
    EXPECT_EQ(map(jsonResponse(401, R"({"code":"woocommerce_rest_cannot_view"})"), password).error().kind,
        authorizationDropped);

    // The shop's message arrives as HTML with a trailing blank; the tags and the blank must be
    // gone before it is shown after the status.
    const ShopError server
        = map(jsonResponse(500, R"({"code":"x","message":"<p>Base de données indisponible</p> "})"), key)
              .error();
    EXPECT_EQ(server.message(),
        QStringLiteral("La boutique a répondu par une erreur 500 : Base de données indisponible"));
    // Without a JSON message to quote, the sentence ends after the status number.
    EXPECT_EQ(map(htmlResponse(502), key).error().message(),
        QStringLiteral("La boutique a répondu par une erreur 502."));
}

TEST(WooCommerceClient, FallsBackOnceThenKeepsTheWorkingRoute)
{
    FakeShop shop;
    // The transport holds a reference to the shop, so settings changed after this line still take
    // effect.
    FakeTransport transport(shop);
    shop.prettyPermalinks = false; // only "?rest_route=" answers
    shop.acceptsHeader = false; // the host drops the Authorization header
    for (int id = 1; id <= 5; ++id)
        shop.orders.append(wooOrder(id));
    // Five orders at two per page come as pages of 2, 2 and 1, so a complete read needs three
    // successful requests.
    shop.pageSize = 2;
    const WooCommerceClient client(address, wooKey, transport);
    const OrdersResult read = orders(client);
    ASSERT_TRUE(read) << read.error().message().toStdString();
    EXPECT_EQ(read->orders.size(), 5);
    // The route that worked is handed back with the orders, so the caller can learn it.
    EXPECT_EQ(read->route,
        (WooCommerceClient::Route{
            WooCommerceClient::URLStyle::restRoute, WooCommerceClient::Authentication::query}));
    // path+header (page), then restRoute+header (401), restRoute+query, then pages 2 and 3 directly.
    ASSERT_EQ(shop.requests.size(), 5);
    EXPECT_EQ(shop.requests[0].url.path(), QStringLiteral("/boutique/wp-json/wc/v3/orders"));
    // The second attempt changes the URL style alone and still carries the header; the query pair
    // comes in only after the 401.
    EXPECT_FALSE(shop.requests[1].header("Authorization").isEmpty());
    // The last request asks for page 3 directly: had each page started the fallback afresh, there
    // would be more than five requests.
    EXPECT_EQ(QUrlQuery(shop.requests[4].url).queryItemValue(QStringLiteral("page")), QStringLiteral("3"));
    // Pages have to share one fixed sort, or an order could slip from one page to another and be
    // read twice or missed.
    EXPECT_EQ(
        QUrlQuery(shop.requests[4].url).queryItemValue(QStringLiteral("orderby")), QStringLiteral("id"));
}

TEST(WooCommerceClient, StopsWhereTheFallbackMustNotGoOn)
{
    FakeShop shop;
    FakeTransport transport(shop);
    // A missing route answered in JSON is no WooCommerce: the other style is not tried.
    shop.intercept = [](const ShopRequest&) { return jsonResponse(404, R"({"code":"rest_no_route"})"); };
    EXPECT_EQ(
        count(WooCommerceClient(address, wooKey, transport)).error().kind, ShopError::Kind::notWooCommerce);
    EXPECT_EQ(shop.requests.size(), 1);

    // A refused key is tried in the query, never under the other style.
    shop.requests.clear();
    // An empty intercept gives the word back to the shop, which now checks the key itself.
    shop.intercept = {};
    const ShopCredentials wrong{
        QStringLiteral("ck_x"), QStringLiteral("cs_y"), ShopCredentials::Kind::wooCommerceKey};
    EXPECT_EQ(
        count(WooCommerceClient(address, wrong, transport)).error().kind, ShopError::Kind::unauthorized);
    // One request with the header and one with the query, both in the path style.
    EXPECT_EQ(shop.requests.size(), 2);

    // An application password is sent in the header only.
    shop.requests.clear();
    EXPECT_EQ(count(WooCommerceClient(address, appPassword, transport)).error().kind,
        ShopError::Kind::authorizationDropped);
    EXPECT_EQ(shop.requests.size(), 1);

    // Web pages under both styles: four attempts at most, then notJSON.
    shop.requests.clear();
    shop.intercept = [](const ShopRequest&) { return htmlResponse(200); };
    EXPECT_EQ(count(WooCommerceClient(address, wooKey, transport)).error().kind, ShopError::Kind::notJSON);
    // Two requests are made here, one per URL style and both with the header. A web page is no
    // refusal of the key, so the query pair is not tried.
    EXPECT_EQ(shop.requests.size(), 2);

    // A blank key sends nothing.
    shop.requests.clear();
    // One blank half is enough to stop the client, even though the secret is filled in.
    const ShopCredentials blank{
        QStringLiteral("   "), QStringLiteral("cs"), ShopCredentials::Kind::wooCommerceKey};
    EXPECT_EQ(count(WooCommerceClient(address, blank, transport)).error().kind,
        ShopError::Kind::missingCredentials);
    EXPECT_TRUE(shop.requests.isEmpty());
}

TEST(WooCommerceClient, CountsOrdersFromTheTotalHeader)
{
    FakeShop shop;
    FakeTransport transport(shop);
    for (int id = 1; id <= 12; ++id)
        shop.orders.append(wooOrder(id));
    // The first star opens the expected and leaves the optional count, here taken from the shop's
    // paging headers.
    EXPECT_EQ(*count(WooCommerceClient(address, wooKey, transport)), 12);
    // The total must be digits and nothing else. Any other text gives a successful answer without
    // a number, not an error and not a count guessed from part of the text.
    for (const char* total : {" 12", "12a", ""}) {
        shop.intercept = [total](const ShopRequest&) {
            return jsonResponse(200, "[]", {{QStringLiteral("X-WP-Total"), QString::fromLatin1(total)}});
        };
        EXPECT_EQ(*count(WooCommerceClient(address, wooKey, transport)), std::nullopt) << total;
    }
}

TEST(WooCommerceClient, PagingStopsAtThePageLimitAndSaysSo)
{
    FakeShop shop;
    FakeTransport transport(shop);
    shop.pageSize = 1;
    for (int id = 1; id <= 7; ++id)
        shop.orders.append(wooOrder(id));
    // The last argument limits the number of pages: with one order per page and seven orders, a
    // limit of 3 returns three orders and sets the flag.
    const OrdersResult limited = orders(WooCommerceClient(address, wooKey, transport, 3));
    ASSERT_TRUE(limited);
    EXPECT_EQ(limited->orders.size(), 3);
    EXPECT_TRUE(limited->reachedPageLimit);
    // Seven pages under a limit of 7 are a complete read, so the flag reports orders left unread
    // and not merely that the limit was met.
    EXPECT_FALSE(orders(WooCommerceClient(address, wooKey, transport, 7))->reachedPageLimit);

    // Without the pages header only the first page is read; a page that is an object fails the read.
    shop.requests.clear();
    shop.intercept = [](const ShopRequest& request) -> std::optional<ShopResponse> {
        // This relies on the client naming page 1 explicitly; other pages still reach the shop, so
        // a second request would show up in the count below.
        if (QUrlQuery(request.url).queryItemValue(QStringLiteral("page")) == u"1")
            return jsonResponse(200, QJsonDocument(QJsonArray{wooOrder(1)}).toJson());
        return std::nullopt;
    };
    EXPECT_EQ(orders(WooCommerceClient(address, wooKey, transport))->orders.size(), 1);
    EXPECT_EQ(shop.requests.size(), 1);
    // Page 1 now comes from the shop with its paging headers, which is what makes the client ask
    // for page 2.
    shop.intercept = [](const ShopRequest& request) -> std::optional<ShopResponse> {
        if (QUrlQuery(request.url).queryItemValue(QStringLiteral("page")) == u"2")
            return jsonResponse(200, "{}");
        return std::nullopt;
    };
    // Seven orders at three per page make three pages, so the bad page 2 falls in the middle. The
    // whole read fails, and the orders of page 1 are not returned as if they were complete.
    shop.pageSize = 3;
    EXPECT_EQ(orders(WooCommerceClient(address, wooKey, transport)).error().kind, ShopError::Kind::notJSON);
}
