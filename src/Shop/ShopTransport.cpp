/*
 * Performs GET requests to a shop over HTTPS and reports each outcome through a callback.
 * `NetworkShopTransport::send` turns away other schemes and creates an `Exchange`, which collects
 * the body under limits of size and time, follows redirects of the same origin and ends in
 * `answer`. The exchange belongs to no one: it schedules its own deletion once it has answered or
 * when the caller's context is destroyed. The remaining code chooses the transport in use and
 * words network errors, taking the key pair out of the texts that Qt supplies.
 */
#include "Shop/ShopTransport.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrlQuery>

namespace tavolin {

// Header names are compared without regard to case, as HTTP requires. The first match wins, and a
// missing header gives the same empty result as one without a value.
QByteArray ShopRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    }
    return {};
}

namespace {

// A static inside a function is created at first use, so no other static object can meet it before
// it exists.
std::shared_ptr<ShopTransport>& installedTransport()
{
    static std::shared_ptr<ShopTransport> transport;
    return transport;
}

// A missing port counts as 443, so an address without a port and the same one with ":443" are one
// origin, while ":8443" is another. A change of scheme is a change of origin too.
bool sameOrigin(const QUrl& a, const QUrl& b)
{
    return a.scheme() == b.scheme() && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(443) == b.port(443);
}

// Meant for the redirect error: the query is dropped because it can hold the key pair, and scheme,
// host and port are enough to name the target.
QString originText(const QUrl& url)
{
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}

// What went wrong, in the user's words; Qt's own text for the rarer failures.
QString networkFailure(const QNetworkReply& reply)
{
    switch (reply.error()) {
    case QNetworkReply::ConnectionRefusedError:
        return L("la connexion a été refusée.");
    case QNetworkReply::RemoteHostClosedError:
        return L("la connexion a été coupée avant la fin de la réponse.");
    case QNetworkReply::HostNotFoundError:
        return L("adresse introuvable (vérifiez l'orthographe et votre connexion Internet).");
    // Qt reports an expired transfer time-out as a cancelled operation, hence the shared text. The
    // abort in `stop` does not arrive here, as its signals are disconnected first.
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return L("la boutique n'a pas répondu à temps.");
    case QNetworkReply::SslHandshakeFailedError:
        return L("le certificat de sécurité de la boutique n'est pas valable (TLS).");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return L("pas de connexion au réseau.");
    default:
        return NetworkShopTransport::redacted(reply.errorString(), reply.url());
    }
}

// Errors that stand for an HTTP status: the answer itself is then read like any other.
bool isStatusError(QNetworkReply::NetworkError error)
{
    // Relies on the numbering of Qt's enum. A 404 gives ContentNotFoundError, within the first
    // range; a 400 or a 500 falls in the second. Connection and TLS errors are numbered below both
    // and count as failures.
    return (error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::ProtocolInvalidOperationError
            && error <= QNetworkReply::UnknownServerError)
        || error == QNetworkReply::NoError;
}

// One request and its same-origin redirects, on a manager of its own: no cookie, cache or open
// connection outlives it.
class Exchange final : public QObject {
public:
    struct Limits {
        int silenceMs = 0;
        qint64 maximumBytes = 0;
        int totalMs = 0;
    };

    Exchange(ShopRequest request, Limits limits, QObject* context, std::function<void(ShopReply)> done)
        : m_request(std::move(request))
        , m_limits(limits)
        , m_context(context)
        , m_done(std::move(done))
    {
        // Qt would otherwise follow redirects by itself; `finished` has to see each one to compare
        // the origins and count them.
        m_manager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        m_manager.setCookieJar(nullptr);
        // The caller's end abandons the request.
        connect(context, &QObject::destroyed, this, &QObject::deleteLater);
        // The transfer time-out fires only on silence: an answer that trickles on is stopped here.
        m_deadline.setSingleShot(true);
        // With nothing received the shop counts as silent; with part of a body received, the
        // answer counts as too large.
        connect(&m_deadline, &QTimer::timeout, this, [this] {
            stop(m_body.isEmpty() ? ShopError::network(L("la boutique n'a pas répondu à temps."))
                                  : ShopError::of(ShopError::Kind::tooLarge));
        });
        // Started once here and not in `start`, so that all redirects share the one total.
        m_deadline.start(m_limits.totalMs);
    }

    // Runs for the first address and again for each redirect. It sends all prepared headers, the
    // authorization among them, so a redirect target must have passed `sameOrigin` before it gets
    // here.
    void start(const QUrl& url)
    {
        QNetworkRequest request(url);
        for (const auto& [name, value] : m_request.headers)
            request.setRawHeader(name, value);
        // The shorter limit applies: with the defaults of 30000 and 60000 ms, silence ends the
        // request after 30 seconds.
        request.setTransferTimeout(std::min(m_limits.silenceMs, m_request.timeoutMs));
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        m_body.clear();
        m_reply = m_manager.get(request);
        // The callbacks keep the reply they belong to, since `m_reply` points to another one after
        // a redirect.
        QNetworkReply* reply = m_reply;
        // The body is taken as it comes, so that the reply's own buffer never holds more than a read.
        connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
            // Refuses an answer by its declared length before the body is read. Without that
            // header, the check on arriving data does the work.
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid() && length.toLongLong() > m_limits.maximumBytes)
                stop(ShopError::of(ShopError::Kind::tooLarge));
        });
        connect(reply, &QIODevice::readyRead, this, [this, reply] {
            // Tested before the bytes are appended: with a limit of 8 MiB and 6 already held, 3
            // more exceed the remaining 2 and stop the exchange. A body of exactly the limit
            // passes.
            if (reply->bytesAvailable() > m_limits.maximumBytes - m_body.size())
                return stop(ShopError::of(ShopError::Kind::tooLarge));
            m_body += reply->readAll();
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
    }

private:
    // Ends the exchange at once with `error`: the reply is abandoned, its later signals unheard.
    void stop(const ShopError& error)
    {
        if (m_reply) {
            // Must come before the abort, which makes the reply emit `finished`; that would
            // otherwise answer first, with a cancellation in place of `error`.
            m_reply->disconnect(this);
            m_reply->abort();
            m_reply->deleteLater();
        }
        m_body.clear();
        answer(std::unexpected(error));
    }

    void finished(QNetworkReply* reply)
    {
        // Deferred, because this runs inside a signal of the reply, and the reply is still read
        // below.
        reply->deleteLater();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // An answer cut in its body also has a status: only errors that stand for a status keep it.
        if (!statusAttribute.isValid() || !isStatusError(reply->error())) {
            answer(std::unexpected(ShopError::network(networkFailure(*reply))));
            return;
        }
        const int status = statusAttribute.toInt();
        // Read as written: Qt's parsed header drops a relative address ("/wp-json/..."), which
        // stands for the same address on the shop.
        const QByteArray location = trimmedAsciiWhitespace(reply->rawHeader("Location"));
        // A 3xx status without a Location header is not followed; it is handed on as an ordinary
        // answer.
        if (status >= 300 && status < 400 && !location.isEmpty()) {
            const QUrl target = reply->url().resolved(QUrl::fromEncoded(location));
            if (!sameOrigin(target, reply->url())) {
                answer(std::unexpected(ShopError::redirectedTo(originText(target))));
                return;
            }
            // Counted before the comparison: with a maximum of 5, the fifth redirect is followed
            // and the sixth fails.
            if (++m_redirects > NetworkShopTransport::maximumRedirects) {
                answer(std::unexpected(ShopError::network(L("trop de redirections."))));
                return;
            }
            start(target);
            return;
        }
        // Bytes that arrived with the end of the reply may not have been taken by the read
        // handler, so the limit is checked once more.
        if (reply->bytesAvailable() > m_limits.maximumBytes - m_body.size()) {
            stop(ShopError::of(ShopError::Kind::tooLarge));
            return;
        }
        ShopResponse response;
        response.status = status;
        response.body = std::exchange(m_body, {}) + reply->readAll();
        // Names are lower-cased here because `ShopResponse::header` and the client look them up in
        // that form, such as "x-wp-total".
        for (const auto& [name, value] : reply->rawHeaderPairs())
            response.headers.insert(QString::fromLatin1(name).toLower(), QString::fromUtf8(value));
        answer(response);
    }

    // The common end of an exchange. The deadline is stopped so that it cannot fire before the
    // deferred deletion, and `m_done` is emptied before it is called, so a second answer would
    // reach no one. Once the context is gone nothing is called.
    void answer(ShopReply reply)
    {
        m_deadline.stop();
        deleteLater();
        if (m_context && m_done) std::exchange(m_done, {})(std::move(reply));
    }

    ShopRequest m_request;
    Limits m_limits;
    QPointer<QObject> m_context;
    std::function<void(ShopReply)> m_done;
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body; // of the answer being read
    QTimer m_deadline;
    int m_redirects = 0;
};

} // namespace

ShopTransport& ShopTransport::shared()
{
    // An installed transport takes precedence; the network one is created when it is first needed
    // and then kept.
    if (installedTransport()) return *installedTransport();
    static NetworkShopTransport transport;
    return transport;
}

// A null pointer brings the network transport back. The transport installed before is released
// here, so it must not be in use through a plain reference any longer.
void ShopTransport::setShared(std::shared_ptr<ShopTransport> transport)
{
    installedTransport() = std::move(transport);
}

QString NetworkShopTransport::redacted(QString text, const QUrl& url)
{
    // Qt's texts may quote the whole address, whose query can hold the key pair.
    const QString bare
        = url.adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
    // A text may quote the address encoded, partly decoded or fully decoded, so each spelling is
    // looked for and replaced by the address without its query.
    for (const QUrl::ComponentFormattingOptions form : {QUrl::ComponentFormattingOptions(QUrl::FullyEncoded),
             QUrl::ComponentFormattingOptions(QUrl::PrettyDecoded),
             QUrl::ComponentFormattingOptions(QUrl::FullyDecoded)})
        text.replace(url.toString(form), bare);
    text.replace(url.toDisplayString(), bare);
    const QUrlQuery query(url);
    // Covers a key or secret quoted outside the whole address, both as written and
    // percent-encoded: a message holding just the value of `consumer_secret` shows "…" in its
    // place.
    for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (value.isEmpty() || (name != u"consumer_key" && name != u"consumer_secret")) continue;
        text.replace(value, QStringLiteral("…"));
        text.replace(QString::fromLatin1(QUrl::toPercentEncoding(value)), QStringLiteral("…"));
    }
    return text;
}

NetworkShopTransport::NetworkShopTransport(int timeoutMs, qint64 maximumBytes, int totalMs)
    : m_timeoutMs(timeoutMs)
    , m_maximumBytes(maximumBytes)
    , m_totalMs(totalMs)
{ }

void NetworkShopTransport::send(
    const ShopRequest& request, QObject* context, std::function<void(ShopReply)> done)
{
    if (request.url.scheme() != u"https") {
        // Queued, so that `done` runs after `send` has returned, as with a real exchange. The call
        // is dropped if `context` is destroyed first.
        QMetaObject::invokeMethod(
            context,
            [done = std::move(done)] { done(std::unexpected(ShopError::ofAddress(AddressError::insecure))); },
            Qt::QueuedConnection);
        return;
    }
    // The request is copied into the exchange, so the caller's own may end at once. No pointer is
    // kept, since the exchange deletes itself.
    auto* exchange
        = new Exchange(request, {m_timeoutMs, m_maximumBytes, m_totalMs}, context, std::move(done));
    exchange->start(request.url);
}

} // namespace tavolin
