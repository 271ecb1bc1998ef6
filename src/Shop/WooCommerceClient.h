// Reads a WooCommerce shop through its REST API (routes under "/wc/v3/"), over HTTPS only: the order
// count, the orders paid after a date, the refunds of an order. The two ways WordPress exposes the API
// (under "/wp-json/" or through "rest_route") and the two ways a shop takes a key (a Basic header or
// the key pair in the query) are tried once, and the combination that worked is reused.
#pragma once

#include "Foundation/Instant.h"
#include "Shop/ShopCredentials.h"
#include "Shop/ShopTransport.h"
#include "Shop/WooRecords.h"

#include <QUrlQuery>
#include <optional>

namespace tavolin {

class WooCommerceClient {
public:
    enum class URLStyle { path, restRoute };
    enum class Authentication { header, query };

    // The combination with which a request succeeded: reused by the later requests of one run.
    struct Route {
        URLStyle style = URLStyle::path;
        Authentication authentication = Authentication::header;
        bool operator==(const Route&) const = default;
        // Style in the high byte, authentication in the low byte.
        quint16 packed() const { return quint16((int(style) << 8) | int(authentication)); }
        static Route unpacked(quint16 value);
    };

    using Query = QList<std::pair<QString, QString>>;

    struct Answer {
        QByteArray body;
        QHash<QString, QString> headers; // names lower-cased
        Route route;
    };

    struct Orders {
        QList<WooOrder> orders;
        Route route;
        // The shop has more pages than one run reads: the orders after the last page read wait.
        bool reachedPageLimit = false;
    };

    static constexpr int defaultMaxPages = 100;

    WooCommerceClient(QString address, ShopCredentials credentials,
        ShopTransport& transport = ShopTransport::shared(), int maxPages = defaultMaxPages);

    // Each read answers once through `done`, on the thread of `context` and only while it exists.
    // The number of orders from the "x-wp-total" header; none when the shop does not give it.
    void orderCount(
        QObject* context, std::function<void(std::expected<std::optional<qint64>, ShopError>)> done) const;
    // Every order created after the instant, page by page (at most maxPages pages of 100).
    void orders(
        Instant after, QObject* context, std::function<void(std::expected<Orders, ShopError>)> done) const;
    // The first 100 refunds of an order, through the route the orders were read with.
    void refunds(qint64 orderID, Route route, QObject* context,
        std::function<void(std::expected<QList<WooRefund>, ShopError>)> done) const;

    // One read with the fallback over styles and authentications.
    void get(const QString& route, const Query& query, QObject* context,
        std::function<void(std::expected<Answer, ShopError>)> done) const;
    // Exactly one attempt with the given combination.
    void send(const QString& route, const Query& query, Route with, QObject* context,
        std::function<void(std::expected<Answer, ShopError>)> done) const;

    std::expected<ShopRequest, ShopError> makeRequest(
        const QString& route, const Query& query, Route with) const;
    static std::expected<Answer, ShopError> mapResponse(
        const ShopResponse& response, ShopCredentials::Kind kind, Route with);

    // The authentications tried for a kind of key, in order.
    static QList<Authentication> authentications(ShopCredentials::Kind kind);

private:
    void attempt(const QString& route, const Query& query, Route with, QObject* context,
        std::function<void(std::expected<Answer, ShopError>)> done) const;

    QString m_address;
    ShopCredentials m_credentials;
    ShopTransport* m_transport;
    int m_maxPages;
};

// The helpers the client and the shop discovery share.
namespace WooResponse {
// The body starts, after spaces, line breaks and byte-order-mark bytes, with "[" or "{".
bool looksLikeJSON(const QByteArray& body);
// The "code" and the tag-free, trimmed "message" of a WordPress error object; empty otherwise.
QString wordPressErrorCode(const QByteArray& body);
QString wordPressErrorMessage(const QByteArray& body);
// An optional sign and decimal digits within the 64-bit range; nothing otherwise (" 12" included).
std::optional<qint64> headerInteger(const QString& text);
} // namespace WooResponse

} // namespace tavolin
