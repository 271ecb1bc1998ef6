// One HTTPS exchange with a shop: the request the client prepared, the status, headers and body that
// came back. The network transport verifies TLS always, keeps no cookie, cache or connection between
// requests, and follows a redirect only within the shop's own origin, so that the key never goes to
// another host.
#pragma once

#include "Shop/ShopError.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QUrl>
#include <expected>
#include <functional>
#include <memory>

namespace tavolin {

struct ShopRequest {
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers; // in order; "Authorization" carries a secret
    int timeoutMs = 60000;

    QByteArray header(const QByteArray& name) const;
};

struct ShopResponse {
    int status = 0;
    QByteArray body;
    QHash<QString, QString> headers; // names lower-cased

    QString header(const QString& lowerName) const { return headers.value(lowerName); }
};

using ShopReply = std::expected<ShopResponse, ShopError>;

class ShopTransport {
public:
    virtual ~ShopTransport() = default;
    // Sends the request. `done` is called once, later, on the thread of `context`, and only while
    // `context` exists; its end abandons the exchange.
    virtual void send(const ShopRequest& request, QObject* context, std::function<void(ShopReply)> done) = 0;

    // The network transport, or the one a test installs.
    static ShopTransport& shared();
    static void setShared(std::shared_ptr<ShopTransport> transport);
};

class NetworkShopTransport final : public ShopTransport {
public:
    // A page of orders is far smaller: more is no answer of the shop's to keep in memory.
    static constexpr qint64 defaultMaximumBytes = 8 * 1024 * 1024;
    static constexpr int defaultTotalMs = 180000;

    // A request silent for `timeoutMs` fails as unreachable. An answer over `maximumBytes`, or an
    // exchange (its redirects included) still going after `totalMs`, fails as too large.
    explicit NetworkShopTransport(
        int timeoutMs = 30000, qint64 maximumBytes = defaultMaximumBytes, int totalMs = defaultTotalMs);
    void send(const ShopRequest& request, QObject* context, std::function<void(ShopReply)> done) override;

    static constexpr int maximumRedirects = 5;
    // A message of the network stack without the request's key pair, which it may quote.
    static QString redacted(QString text, const QUrl& url);

private:
    int m_timeoutMs;
    qint64 m_maximumBytes;
    int m_totalMs;
};

} // namespace tavolin
