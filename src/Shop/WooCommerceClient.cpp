/*
 * Reads orders and refunds from a shop's WooCommerce REST interface through chains of callbacks.
 * `get` looks for a combination of address style and authentication that the shop accepts; the
 * answer carries that route, and `orders` and `refunds` go on with it through `send`. Both ways
 * lead to `attempt`, which builds the request, gives it to the transport and has `mapResponse`
 * turn the response into an answer or an error. The kind of that error steers `get`, so changing a
 * mapping also changes which combinations are tried. The longer chains hold a copy of the client
 * and do not depend on the object that began them.
 */
#include "Shop/WooCommerceClient.h"

#include "Foundation/Trimming.h"
#include "Shop/ShopImportPlanner.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <memory>

namespace tavolin {

// The high byte holds the address style and the low byte the authentication, each read as zero or
// not: 0 is path with header, 0x0001 path with query, 0x0100 rest route with header.
WooCommerceClient::Route WooCommerceClient::Route::unpacked(quint16 value)
{
    return {(value >> 8) ? URLStyle::restRoute : URLStyle::path,
        (value & 0xFF) ? Authentication::query : Authentication::header};
}

namespace WooResponse {

// Skips white space and the bytes of a UTF-8 byte order mark, then judges by the first other byte
// without parsing. A line break followed by "{" counts as JSON; a page starting with "<" does not,
// nor does an empty body.
bool looksLikeJSON(const QByteArray& body)
{
    for (const char byte : body) {
        const unsigned char value = static_cast<unsigned char>(byte);
        if (value == ' ' || value == '\n' || value == '\r' || value == '\t' || value == 0xEF || value == 0xBB
            || value == 0xBF)
            continue;
        return value == '[' || value == '{';
    }
    return false;
}

namespace {
// Anything but a JSON object gives an empty object, so the two readers below find no string and
// return an empty text.
QJsonObject errorObject(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    return document.isObject() ? document.object() : QJsonObject();
}
} // namespace

QString wordPressErrorCode(const QByteArray& body)
{
    const QJsonValue code = errorObject(body).value(QStringLiteral("code"));
    return code.isString() ? code.toString() : QString();
}

QString wordPressErrorMessage(const QByteArray& body)
{
    const QJsonValue message = errorObject(body).value(QStringLiteral("message"));
    if (!message.isString()) return {};
    // WordPress may send its messages with HTML markup, which is cut out before the text is shown.
    // The expression is compiled once and kept.
    static const QRegularExpression tags(QStringLiteral("<[^>]+>"));
    return trimmedWhitespace(message.toString().remove(tags));
}

// Accepts an optional sign and digits alone. The loop is needed because `toLongLong` would ignore
// surrounding white space: "+12" gives 12, while "12 " and "-" give none. A number beyond the
// range of `qint64` also gives none.
std::optional<qint64> headerInteger(const QString& text)
{
    if (text.isEmpty()) return std::nullopt;
    qsizetype start = (text[0] == u'+' || text[0] == u'-') ? 1 : 0;
    if (start == text.size()) return std::nullopt;
    for (qsizetype index = start; index < text.size(); ++index) {
        if (text[index] < u'0' || text[index] > u'9') return std::nullopt;
    }
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

} // namespace WooResponse

WooCommerceClient::WooCommerceClient(
    QString address, ShopCredentials credentials, ShopTransport& transport, int maxPages)
    : m_address(std::move(address))
    , m_credentials(std::move(credentials))
    , m_transport(&transport)
    , m_maxPages(maxPages)
{ }

// The order is the order of trial. The header comes first, which keeps the key out of the address
// wherever the shop reads it; an application password has no form in the query.
QList<WooCommerceClient::Authentication> WooCommerceClient::authentications(ShopCredentials::Kind kind)
{
    if (kind == ShopCredentials::Kind::applicationPassword) return {Authentication::header};
    return {Authentication::header, Authentication::query};
}

std::expected<ShopRequest, ShopError> WooCommerceClient::makeRequest(
    const QString& route, const Query& query, Route with) const
{
    QUrl url(m_address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https")
        return std::unexpected(ShopError::ofAddress(AddressError::insecure));
    // A user part would send the key to a host the user does not see; stored addresses never have one.
    if (!url.userInfo().isEmpty()) return std::unexpected(ShopError::ofAddress(AddressError::invalid));
    // Kept percent-encoded and extended, so that a shop in a subfolder works: "/boutique" and the
    // route "orders" become "/boutique/wp-json/wc/v3/orders".
    QString path = url.path(QUrl::FullyEncoded);
    Query items;
    if (with.style == URLStyle::path) {
        if (path.endsWith(u'/')) path.chop(1);
        path += QStringLiteral("/wp-json/wc/v3/") + route;
        items = query;
    } else {
        // This style leaves the path alone and names the route in the query, which WordPress also
        // understands where its "/wp-json/" addresses are not served.
        if (!path.endsWith(u'/')) path += u'/';
        items.append({QStringLiteral("rest_route"), QStringLiteral("/wc/v3/") + route});
        items += query;
    }
    if (with.authentication == Authentication::query) {
        items.append({QStringLiteral("consumer_key"), m_credentials.trimmedKey()});
        items.append({QStringLiteral("consumer_secret"), m_credentials.trimmedSecret()});
    }
    QStringList pairs;
    // Encoded by hand so that a "+" in a value becomes "%2B" and is not read as a space. Slashes
    // and colons stay as they are, which keeps routes and dates readable.
    for (const auto& [name, value] : items)
        pairs.append(
            QString::fromLatin1(QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value, "/:")));
    // The path is already encoded; the default mode would take its percent signs literally and
    // encode them a second time.
    url.setPath(path, QUrl::TolerantMode);
    url.setQuery(pairs.join(u'&'), QUrl::StrictMode);
    url.setFragment(QString());
    if (!url.isValid() || url.host().isEmpty())
        return std::unexpected(ShopError::ofAddress(AddressError::invalid));

    ShopRequest request;
    request.url = url;
    request.timeoutMs = 60000;
    request.headers = {{"Accept", "application/json"}, {"User-Agent", "Tavolin"}};
    if (with.authentication == Authentication::header) {
        // The form of HTTP Basic authentication: key and secret joined by a colon, then Base64.
        const QByteArray pair = (m_credentials.trimmedKey() + u':' + m_credentials.trimmedSecret()).toUtf8();
        request.headers.append({"Authorization", "Basic " + pair.toBase64()});
    }
    return request;
}

std::expected<WooCommerceClient::Answer, ShopError> WooCommerceClient::mapResponse(
    const ShopResponse& response, ShopCredentials::Kind kind, Route with)
{
    using enum ShopError::Kind;
    // Either sign is enough, so JSON sent under another content type is still accepted.
    const bool json
        = response.header(QStringLiteral("content-type")).toLower().contains(QStringLiteral("json"))
        || WooResponse::looksLikeJSON(response.body);
    const bool password = kind == ShopCredentials::Kind::applicationPassword;
    const int status = response.status;
    if (status >= 200 && status < 300) {
        // A web page with a success status means that the address did not reach the REST
        // interface; `get` then tries the other address style.
        if (!json) return std::unexpected(ShopError::of(notJSON));
        return Answer{response.body, response.headers, with};
    }
    if (status == 401) {
        // These codes say that WordPress saw no logged-in user, so the authorization header was
        // probably lost on the way. A key pair stays `unauthorized` instead, which lets `get` try
        // it in the query.
        if (password && json) {
            const QString code = WooResponse::wordPressErrorCode(response.body);
            if (code == u"woocommerce_rest_cannot_view" || code == u"rest_not_logged_in")
                return std::unexpected(ShopError::of(authorizationDropped));
        }
        return std::unexpected(ShopError::of(unauthorized));
    }
    if (status == 403) {
        if (password && json) {
            const QString code = WooResponse::wordPressErrorCode(response.body);
            // The ending also matches the longer "woocommerce_rest_cannot_view". Here the user was
            // recognised but may not read the orders, which is a different message from a wrong
            // password.
            if (code.endsWith(QStringLiteral("cannot_view")) || code == u"rest_forbidden")
                return std::unexpected(ShopError::of(insufficientRights));
        }
        return std::unexpected(ShopError::of(unauthorized));
    }
    // A 404 in JSON comes from WordPress, which does not know the WooCommerce route, and ends the
    // search. A 404 web page leads `get` to the other address style.
    if (status == 404) return std::unexpected(ShopError::of(json ? notWooCommerce : notJSON));
    return std::unexpected(
        ShopError::http(status, json ? WooResponse::wordPressErrorMessage(response.body) : QString()));
}

// Tries the given route once, without looking for another, which suits requests made after `get`
// has found one that works.
void WooCommerceClient::send(const QString& route, const Query& query, Route with, QObject* context,
    std::function<void(std::expected<Answer, ShopError>)> done) const
{
    attempt(route, query, with, context, std::move(done));
}

void WooCommerceClient::attempt(const QString& route, const Query& query, Route with, QObject* context,
    std::function<void(std::expected<Answer, ShopError>)> done) const
{
    // Moves `done` out, so it may be used once and the method has to return right after it. The
    // queued call makes an early failure arrive later, just as an answer from the transport does.
    const auto fail = [context, &done](ShopError error) {
        QMetaObject::invokeMethod(
            context, [done = std::move(done), error] { done(std::unexpected(error)); }, Qt::QueuedConnection);
    };
    // Nothing is sent without a complete key.
    if (!m_credentials.isComplete()) return fail(ShopError::of(ShopError::Kind::missingCredentials));
    std::expected<ShopRequest, ShopError> request = makeRequest(route, query, with);
    if (!request) return fail(request.error());
    const ShopCredentials::Kind kind = m_credentials.kind;
    // Captures values and not the client, which may be gone by the time the reply arrives.
    m_transport->send(*request, context, [done = std::move(done), kind, with](ShopReply reply) {
        if (!reply) {
            done(std::unexpected(reply.error()));
            return;
        }
        done(mapResponse(*reply, kind, with));
    });
}

void WooCommerceClient::get(const QString& route, const Query& query, QObject* context,
    std::function<void(std::expected<Answer, ShopError>)> done) const
{
    // The combinations in the order they are tried; an unauthorized answer moves to the next
    // authentication of the same style, a web page to the other style.
    struct Trial {
        // A copy, so the trials can go on after the client that `get` was called on has ended.
        WooCommerceClient client;
        QString route;
        Query query;
        QPointer<QObject> context;
        std::function<void(std::expected<Answer, ShopError>)> done;
        QList<Authentication> authentications;

        static void run(std::shared_ptr<Trial> trial, URLStyle style, int index)
        {
            if (!trial->context) return;
            // The index is in range: it starts at 0, each list of authentications has an entry,
            // and it grows only after the size was checked.
            const Route with{style, trial->authentications[index]};
            trial->client.attempt(trial->route, trial->query, with, trial->context,
                [trial, style, index](std::expected<Answer, ShopError> answer) {
                    if (answer) return trial->done(std::move(answer));
                    const ShopError::Kind kind = answer.error().kind;
                    if (kind == ShopError::Kind::unauthorized && index + 1 < trial->authentications.size())
                        return run(trial, style, index + 1);
                    // Starts again with the first authentication and happens only from the path
                    // style, so the search ends: a key pair gets at most four trials, an
                    // application password at most two.
                    if (kind == ShopError::Kind::notJSON && style == URLStyle::path)
                        return run(trial, URLStyle::restRoute, 0);
                    // The error of the last trial is passed on, whichever errors came before it.
                    trial->done(std::move(answer));
                });
        }
    };
    auto trial = std::make_shared<Trial>(
        Trial{*this, route, query, context, std::move(done), authentications(m_credentials.kind)});
    Trial::run(trial, URLStyle::path, 0);
}

void WooCommerceClient::orderCount(
    QObject* context, std::function<void(std::expected<std::optional<qint64>, ShopError>)> done) const
{
    get(QStringLiteral("orders"), {{QStringLiteral("per_page"), QStringLiteral("1")}}, context,
        [done = std::move(done)](std::expected<Answer, ShopError> answer) {
            if (!answer) return done(std::unexpected(answer.error()));
            // One order per page is requested because the total stands in a header; the body is
            // not decoded. A missing or unreadable header gives none, not an error.
            done(WooResponse::headerInteger(answer->headers.value(QStringLiteral("x-wp-total"))));
        });
}

void WooCommerceClient::orders(
    Instant after, QObject* context, std::function<void(std::expected<Orders, ShopError>)> done) const
{
    struct Paging {
        WooCommerceClient client;
        Query base;
        QPointer<QObject> context;
        std::function<void(std::expected<Orders, ShopError>)> done;
        Orders result;
        // Stays 1 when the shop states no page count, so the run then ends after the first page.
        qint64 lastPage = 1;

        Query page(qint64 number) const
        {
            Query query = base;
            query.append({QStringLiteral("page"), QString::number(number)});
            return query;
        }

        // Appends a page's orders; false (and the run answered) when it does not decode.
        bool take(const Answer& answer)
        {
            std::expected<QList<WooOrder>, ShopError> orders = decodeWooOrders(answer.body);
            if (!orders) {
                done(std::unexpected(orders.error()));
                return false;
            }
            result.orders += *orders;
            return true;
        }

        // Requests one page and continues from its answer, so the pages arrive in order. It ends
        // by handing over the result, or stops without a further call when `take` has already
        // answered with an error.
        static void next(std::shared_ptr<Paging> paging, qint64 number)
        {
            if (!paging->context) return;
            if (number > paging->lastPage) return paging->done(std::move(paging->result));
            paging->client.send(QStringLiteral("orders"), paging->page(number), paging->result.route,
                paging->context, [paging, number](std::expected<Answer, ShopError> answer) {
                    if (!answer) return paging->done(std::unexpected(answer.error()));
                    if (paging->take(*answer)) next(paging, number + 1);
                });
        }
    };
    // Sorting by ascending id keeps the pages steady: an order placed during the run gets a higher
    // id and lands at the end instead of shifting those still to be read. The start date is
    // written in GMT, as `dates_are_gmt` announces.
    auto paging = std::make_shared<Paging>(Paging{*this,
        {{QStringLiteral("per_page"), QStringLiteral("100")},
            {QStringLiteral("orderby"), QStringLiteral("id")},
            {QStringLiteral("order"), QStringLiteral("asc")},
            {QStringLiteral("status"), QStringLiteral("any")},
            {QStringLiteral("dates_are_gmt"), QStringLiteral("true")},
            {QStringLiteral("after"), wooDateString(after)}},
        context, std::move(done), {}, 1});
    get(QStringLiteral("orders"), paging->page(1), context,
        [paging](std::expected<Answer, ShopError> answer) {
            if (!answer) return paging->done(std::unexpected(answer.error()));
            // Set before any further page is requested, since `next` sends with this route; the
            // caller later uses it for the refunds.
            paging->result.route = answer->route;
            if (!paging->take(*answer)) return;
            const std::optional<qint64> pages
                = WooResponse::headerInteger(answer->headers.value(QStringLiteral("x-wp-totalpages")));
            if (pages) {
                // With 30 pages and a maximum of 20, pages 1 to 20 are read and the limit is
                // reported; with exactly 20 nothing is reported. A count of 0 ends the run at once
                // in `next`.
                paging->lastPage = std::min<qint64>(*pages, paging->client.m_maxPages);
                paging->result.reachedPageLimit = *pages > paging->client.m_maxPages;
            }
            // The first page is already in the result.
            Paging::next(paging, 2);
        });
}

void WooCommerceClient::refunds(qint64 orderID, Route route, QObject* context,
    std::function<void(std::expected<QList<WooRefund>, ShopError>)> done) const
{
    // Dates are requested in GMT here too, so that refunds and orders are read by the same rule.
    send(QStringLiteral("orders/%1/refunds").arg(orderID),
        {{QStringLiteral("per_page"), QStringLiteral("100")},
            {QStringLiteral("dates_are_gmt"), QStringLiteral("true")}},
        route, context, [done = std::move(done)](std::expected<Answer, ShopError> answer) {
            if (!answer) return done(std::unexpected(answer.error()));
            done(decodeWooRefunds(answer->body));
        });
}

} // namespace tavolin
