/*
 * Simulates a WooCommerce shop for tests, either inside the process or behind a real HTTPS socket
 * on the local machine. Both ways in lead to the same FakeShop::answer, which logs the request,
 * checks the route and the key, and builds the response from the orders and refunds a test has put
 * in. FakeTransport calls it directly and delivers the reply through the event loop, while
 * LocalHttpsShop parses HTTP from a socket and can also stall, trickle or cut the response. The
 * JSON helpers supply orders and refunds that tests then alter field by field.
 */
#include "ShopTestSupport.h"

#include "TestSupport.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>
#include <QUrlQuery>

namespace tavolin::testing {

// Builds a completed order in euros, paid by bank transfer at the moment it was created. The one
// date fills both fields, and the creation date is the one the shop's "after" filter compares.
// Amounts are strings, and the refund list starts empty.
QJsonObject wooOrder(qint64 id, const QString& total, const QString& paidGmt)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("number"), QString::number(id)},
        {QStringLiteral("status"), QStringLiteral("completed")},
        {QStringLiteral("currency"), QStringLiteral("EUR")}, {QStringLiteral("total"), total},
        {QStringLiteral("date_created_gmt"), paidGmt}, {QStringLiteral("date_paid_gmt"), paidGmt},
        {QStringLiteral("date_completed_gmt"), QJsonValue::Null},
        {QStringLiteral("payment_method"), QStringLiteral("bacs")},
        {QStringLiteral("payment_method_title"), QStringLiteral("Virement bancaire")},
        {QStringLiteral("transaction_id"), QString()},
        {QStringLiteral("billing"),
            QJsonObject{{QStringLiteral("first_name"), QStringLiteral("Léa")},
                {QStringLiteral("last_name"), QStringLiteral("Martin")},
                {QStringLiteral("company"), QString()}}},
        {QStringLiteral("meta_data"), QJsonArray()}, {QStringLiteral("refunds"), QJsonArray()}};
}

// The amount is given as a positive number, unlike the negative total in an order's refund
// summary. No tax lines are included; a test that needs them inserts them.
QJsonObject wooRefund(qint64 id, const QString& amount, const QString& createdGmt, const QString& reason)
{
    return QJsonObject{{QStringLiteral("id"), id}, {QStringLiteral("date_created_gmt"), createdGmt},
        {QStringLiteral("amount"), amount}, {QStringLiteral("reason"), reason}};
}

// The headers are taken by value, so the content type can be added without touching the caller's;
// it replaces one already given under the same name.
ShopResponse jsonResponse(int status, const QByteArray& body, QHash<QString, QString> headers)
{
    headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json; charset=UTF-8"));
    return {status, body, headers};
}

// A web page in place of JSON, as a site gives for an address its API does not handle.
ShopResponse htmlResponse(int status)
{
    return {status, QByteArrayLiteral("<!DOCTYPE html><html><body><h1>Page introuvable</h1></body></html>"),
        {{QStringLiteral("Content-Type"), QStringLiteral("text/html; charset=UTF-8")}}};
}

FakeShop::FakeShop()
{
    // Served for the empty route, before any key is checked. It lists the "wc/v3" namespace, the
    // one whose routes are answered below.
    index = QJsonObject{{QStringLiteral("name"), QStringLiteral("  La Boutique de Léa ")},
        {QStringLiteral("namespaces"),
            QJsonArray{QStringLiteral("oembed/1.0"), QStringLiteral("wp/v2"), QStringLiteral("wc/v3")}},
        {QStringLiteral("authentication"),
            QJsonObject{{QStringLiteral("application-passwords"),
                QJsonObject{{QStringLiteral("endpoints"),
                    QJsonObject{{QStringLiteral("authorization"),
                        QStringLiteral("https://shop.example.fr/wp-admin/authorize-application.php")}}}}}}}};
}

// Reduces both forms of API address to one route. With a site path of "/boutique",
// "/boutique/wp-json/wc/v3/orders" and "/boutique/?rest_route=/wc/v3/orders" both give
// "wc/v3/orders". The API root gives an empty string, so an address outside the API needs a
// distinct mark, "?".
QString FakeShop::routeOf(const ShopRequest& request, const QString& sitePath)
{
    const QString path = request.url.path();
    const QString pretty = sitePath + QStringLiteral("/wp-json/");
    if (path.startsWith(pretty)) return path.mid(pretty.size());
    const QUrlQuery query(request.url);
    if ((path == sitePath + u'/' || path == sitePath) && query.hasQueryItem(QStringLiteral("rest_route")))
        return query.queryItemValue(QStringLiteral("rest_route"), QUrl::FullyDecoded).mid(1);
    return QStringLiteral("?");
}

// Counts whatever was logged for the route, including requests that were refused, intercepted or
// dropped by the transport.
int FakeShop::count(const QString& route) const
{
    int total = 0;
    for (const ShopRequest& request : requests)
        total += routeOf(request, sitePath) == route ? 1 : 0;
    return total;
}

ShopResponse FakeShop::answer(const ShopRequest& request)
{
    // Logged before any check, so that tests can also count requests that end in an error.
    requests.append(request);
    // A test's own response comes before routing and the key check; when it returns none, the
    // request goes on as usual.
    if (intercept) {
        if (std::optional<ShopResponse> response = intercept(request)) return *response;
    }
    const QUrlQuery query(request.url);
    // Has to be tested apart from the route, because the route would be recognised even with
    // permalinks off. Only the "rest_route" form works then.
    if (request.url.path().startsWith(sitePath + QStringLiteral("/wp-json/")) && !prettyPermalinks)
        return htmlResponse(404);
    const QString route = routeOf(request, sitePath);
    if (route == u"?") return htmlResponse(404);
    if (route.isEmpty()) return jsonResponse(200, QJsonDocument(index).toJson());
    const QByteArray noRoute
        = R"({"code":"rest_no_route","message":"Aucune route correspondante.","data":{"status":404}})";
    if (!route.startsWith(QStringLiteral("wc/v3/"))) return jsonResponse(404, noRoute);

    // The same pair is accepted as a Basic header or as two query parameters. With acceptsHeader
    // off, the query is the one way in, like a server that drops the header.
    const QByteArray expected = (accepted.key + u':' + accepted.secret).toUtf8();
    const bool byHeader = acceptsHeader && request.header("Authorization") == "Basic " + expected.toBase64();
    const bool byQuery = query.queryItemValue(QStringLiteral("consumer_key")) == accepted.key
        && query.queryItemValue(QStringLiteral("consumer_secret")) == accepted.secret;
    if (!byHeader && !byQuery)
        return jsonResponse(401,
            R"({"code":"woocommerce_rest_cannot_view","message":"Désolé, vous ne pouvez pas lister les ressources.","data":{"status":401}})");

    // Skips the six characters of "wc/v3/".
    const QString sub = route.mid(6);
    if (sub == u"orders") {
        // The shop's own page size caps the one requested: 100 asked with a page size of 1 gives
        // 1. A missing parameter reads as 0, which lists nothing.
        const int perPage = std::min(query.queryItemValue(QStringLiteral("per_page")).toInt(), pageSize);
        const int page = std::max(1, query.queryItemValue(QStringLiteral("page")).toInt());
        const QString after = query.queryItemValue(QStringLiteral("after"), QUrl::FullyDecoded);
        QList<QJsonObject> listed;
        for (const QJsonObject& order : orders) {
            // Dates in the same ISO form sort as text in order of time. The comparison is strict,
            // so an order created exactly at the limit is left out.
            if (after.isEmpty() || order.value(QStringLiteral("date_created_gmt")).toString() > after)
                listed.append(order);
        }
        // A fixed order by id keeps the pages from overlapping, however the test added its orders.
        std::sort(listed.begin(), listed.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value(QStringLiteral("id")).toInteger() < b.value(QStringLiteral("id")).toInteger();
        });
        QJsonArray body;
        // Page 2 with two per page covers positions 2 and 3; a page past the end gives an empty
        // array.
        for (qsizetype at = qsizetype(page - 1) * perPage;
             at < listed.size() && at < qsizetype(page) * perPage; ++at)
            body.append(listed[at]);
        // Rounds up: three orders at two per page make (3 + 1) / 2 = 2 pages. The test for zero
        // avoids dividing by it.
        const qsizetype pages = perPage > 0 ? (listed.size() + perPage - 1) / perPage : 0;
        return jsonResponse(200, QJsonDocument(body).toJson(QJsonDocument::Compact),
            {{QStringLiteral("X-WP-Total"), QString::number(listed.size())},
                {QStringLiteral("X-WP-TotalPages"), QString::number(pages)}});
    }
    static const QRegularExpression refundRoute(QStringLiteral("^orders/(\\d+)/refunds$"));
    // An order with no refunds on file, or an id the shop does not know, gets an empty list with
    // status 200.
    if (const QRegularExpressionMatch match = refundRoute.match(sub); match.hasMatch())
        return jsonResponse(200, QJsonDocument(refunds.value(match.captured(1).toLongLong())).toJson());
    return jsonResponse(404, noRoute);
}

void FakeTransport::send(const ShopRequest& request, QObject* context, std::function<void(ShopReply)> done)
{
    ShopReply reply;
    if (unreachable && unreachable(request)) {
        // A dropped request does not reach the shop's answer, so it is logged here to keep the
        // counts complete.
        shop.requests.append(request);
        reply = std::unexpected(ShopError::network(QStringLiteral("la connexion a été refusée.")));
    } else {
        ShopResponse response = shop.answer(request);
        // Header names are put in lower case, so that "X-WP-TotalPages" is found as
        // "x-wp-totalpages".
        QHash<QString, QString> lower;
        for (auto header = response.headers.cbegin(); header != response.headers.cend(); ++header)
            lower.insert(header.key().toLower(), header.value());
        response.headers = lower;
        reply = response;
    }
    // The callback runs from the event loop, after this function has returned, as with a real
    // network. If the context is destroyed first, it is not called. The reply is captured by copy
    // because the local one is gone by then.
    QTimer::singleShot(0, context, [done = std::move(done), reply] { done(reply); });
}

// MARK: HTTPS server

namespace {

QByteArray readFixture(const QString& name)
{
    QFile file(fixturePath(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpsShop::LocalHttpsShop(FakeShop& shop)
    : shop(shop)
{
    // The default TLS configuration belongs to the whole process, so the old one is kept for the
    // destructor to put back.
    m_previousDefault = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = m_previousDefault;
    // Adds the test authority to the usual ones, so that clients using the default configuration
    // accept this server's certificate with verification still on.
    trusting.addCaCertificates(QSslCertificate::fromData(readFixture(QStringLiteral("shop-tls/ca.pem"))));
    QSslConfiguration::setDefaultConfiguration(trusting);

    QSslConfiguration server = QSslConfiguration::defaultConfiguration();
    server.setLocalCertificate(QSslCertificate(readFixture(QStringLiteral("shop-tls/server.pem"))));
    server.setPrivateKey(QSslKey(readFixture(QStringLiteral("shop-tls/server.key")), QSsl::Rsa));
    // The server does not ask clients for a certificate.
    server.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server.setSslConfiguration(server);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // Takes every waiting connection, as several may be pending when the signal arrives.
        while (QTcpSocket* socket = m_server.nextPendingConnection())
            serve(static_cast<QSslSocket*>(socket));
    });
    // Port 0 lets the system pick a free one, so the address must be read from the server after
    // this.
    m_server.listen(QHostAddress::LocalHost, 0);
}

LocalHttpsShop::~LocalHttpsShop()
{
    // Without this, later code in the same process would go on accepting the test authority.
    QSslConfiguration::setDefaultConfiguration(m_previousDefault);
}

QString LocalHttpsShop::address() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(port()) + shop.sitePath;
}

// Reaches the same server and port under another host name, which makes it a different origin from
// address(). The site path is not included.
QString LocalHttpsShop::otherOrigin() const
{
    return QStringLiteral("https://localhost:%1").arg(port());
}

// Handles one request per connection: it gathers bytes up to the blank line that ends the head,
// builds a request from it, then answers as the chosen behaviour says. The socket deletes itself
// once disconnected.
void LocalHttpsShop::serve(QSslSocket* socket)
{
    socket->setParent(this);
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, socket, [this, socket] {
        // A head may arrive in several pieces, so what has been read so far is kept on the socket
        // between signals.
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        // Waits until the head is complete, and ignores bytes that come after the request has been
        // answered.
        if (end < 0 || socket->property("answered").toBool()) return;
        socket->setProperty("answered", true);
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        ShopRequest request;
        request.url = QUrl(
            QStringLiteral("https://127.0.0.1:%1").arg(port()) + QString::fromLatin1(requestLine.value(1)));
        for (qsizetype index = 1; index < lines.size(); ++index) {
            const QByteArray line = lines[index].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Splits at the first colon, so a value may contain others; a line without a name is
            // skipped.
            if (colon > 0) request.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
        }
        const Behaviour behaviour = shop.behaviour ? shop.behaviour(request) : Behaviour::answer;
        // Called whatever the behaviour, so that even a request left hanging appears in the shop's
        // log.
        const ShopResponse response = shop.answer(request);
        if (behaviour == Behaviour::slow) return; // never answers: the client gives up
        if (behaviour == Behaviour::endless || behaviour == Behaviour::trickle) {
            // No length is announced and the array opened here is not closed. The spaces that
            // follow are legal JSON padding, so the client cannot tell from the content that the
            // end will not come.
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n[");
            const bool fast = behaviour == Behaviour::endless;
            auto* more = new QTimer(socket);
            // Either 64 KiB every 2 ms, or 16 bytes every 40 ms, about 400 bytes a second. Nothing
            // is added while 1 MiB is waiting, which keeps memory bounded when the client reads
            // slowly. The timer belongs to the socket and stops with it.
            connect(more, &QTimer::timeout, socket, [socket, chunk = QByteArray(fast ? 64 * 1024 : 16, ' ')] {
                if (socket->bytesToWrite() < 1024 * 1024) socket->write(chunk);
            });
            more->start(fast ? 2 : 40);
            return;
        }
        QByteArray head
            = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' + reasonOf(response.status) + "\r\n";
        for (auto header = response.headers.cbegin(); header != response.headers.cend(); ++header)
            head += header.key().toLatin1() + ": " + header.value().toUtf8() + "\r\n";
        // Gives the size of the full body in bytes, even when just half of it is then sent.
        head += "Content-Length: " + QByteArray::number(response.body.size())
            + "\r\nConnection: close\r\n\r\n";
        if (behaviour == Behaviour::cut) {
            // Half the body said, then the connection closed: short of what the head announced.
            socket->write(head + response.body.left(response.body.size() / 2));
            socket->disconnectFromHost();
            return;
        }
        socket->write(head + response.body);
        // Closes once the bytes still waiting have been written, so the response is not cut short.
        socket->disconnectFromHost();
    });
}

} // namespace tavolin::testing
