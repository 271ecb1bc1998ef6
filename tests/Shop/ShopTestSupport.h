// The shop tests' world: a WooCommerce shop simulated in memory (its REST index, orders and refunds
// with their paging headers, its keys and error answers), reached either through a fake transport or
// through a real HTTPS server on 127.0.0.1 whose certificate authority only the tests trust.
#pragma once

#include "Foundation/Instant.h"
#include "Shop/ShopCredentials.h"
#include "Shop/ShopTransport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QSslServer>
#include <QTest>
#include <functional>
#include <optional>

namespace tavolin::testing {

// Runs the event loop until `condition` holds or the time is up; true when it held.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return QTest::qWaitFor(condition, timeoutMs);
}

// Calls an asynchronous operation and waits for its one answer.
template <typename Result>
std::optional<Result> awaitResult(
    const std::function<void(QObject*, std::function<void(Result)>)>& start, int timeoutMs = 10000)
{
    QObject owner;
    std::optional<Result> result;
    start(&owner, [&result](Result value) { result.emplace(std::move(value)); });
    waitUntil([&result] { return result.has_value(); }, timeoutMs);
    return result;
}

// An order as WooCommerce sends it: paid in euros by bank transfer unless changed.
QJsonObject wooOrder(qint64 id, const QString& total = QStringLiteral("12.50"),
    const QString& paidGmt = QStringLiteral("2025-03-05T10:00:00"));
QJsonObject wooRefund(qint64 id, const QString& amount,
    const QString& createdGmt = QStringLiteral("2025-03-08T09:00:00"), const QString& reason = {});

// What the shop does with one request; the default answers as WooCommerce does.
// `endless` streams a body that never ends, `trickle` one that never ends slowly enough to never fall silent.
enum class Behaviour { answer, slow, cut, endless, trickle };

struct FakeShop {
    QString sitePath = QStringLiteral("/boutique");
    bool prettyPermalinks = true; // "/wp-json/" answers; otherwise only "?rest_route=" does
    ShopCredentials accepted{
        QStringLiteral("ck_reader"), QStringLiteral("cs_secret"), ShopCredentials::Kind::wooCommerceKey};
    bool acceptsHeader = true; // hosts that drop the Authorization header take only the query pair
    QList<QJsonObject> orders;
    QHash<qint64, QJsonArray> refunds;
    int pageSize = 100; // the shop's own cap on per_page
    QJsonObject index; // the REST index; a WooCommerce site with application passwords by default
    // Answers instead of the shop for the requests it takes (error pages and the like).
    std::function<std::optional<ShopResponse>(const ShopRequest&)> intercept;
    // Slow or cut answers (only the HTTPS server can be slow or cut).
    std::function<Behaviour(const ShopRequest&)> behaviour;
    QList<ShopRequest> requests;

    FakeShop();
    ShopResponse answer(const ShopRequest& request);
    // The requests whose route (under either style) is `route`, such as "wc/v3/orders".
    int count(const QString& route) const;
    static QString routeOf(const ShopRequest& request, const QString& sitePath);
};

ShopResponse jsonResponse(int status, const QByteArray& body, QHash<QString, QString> headers = {});
ShopResponse htmlResponse(int status);

// Answers from the fake shop, later, as a network would.
class FakeTransport final : public ShopTransport {
public:
    explicit FakeTransport(FakeShop& shop)
        : shop(shop)
    { }
    void send(const ShopRequest& request, QObject* context, std::function<void(ShopReply)> done) override;
    FakeShop& shop;
    // Fails the request with a network error instead of answering.
    std::function<bool(const ShopRequest&)> unreachable;
};

// The fake shop behind a real TLS server on 127.0.0.1; its test authority is trusted by the
// process's default TLS configuration while the server lives.
class LocalHttpsShop : public QObject {
public:
    explicit LocalHttpsShop(FakeShop& shop);
    ~LocalHttpsShop() override;
    // "https://127.0.0.1:<port>" followed by the shop's path.
    QString address() const;
    quint16 port() const { return m_server.serverPort(); }
    // A second origin on the same machine: "https://localhost:<port>".
    QString otherOrigin() const;
    FakeShop& shop;

private:
    void serve(QSslSocket* socket);
    QSslServer m_server;
    QSslConfiguration m_previousDefault;
};

} // namespace tavolin::testing
