/*
 * Downloads one page or icon over HTTPS and keeps the first address and each redirect followed
 * within one registrable domain. fetch() tests the address and starts a Download, which requests
 * it, gathers the body as it arrives and, at the end of each hop, either requests the redirect's
 * target or builds the response. Success, failure, excess size and time-out all leave through
 * finish(), which acts once, stops the transfer, schedules the object's deletion and calls back
 * last.
 */
#include "Accounting/Bank/BankIconLoader.h"

#include "Foundation/Trimming.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <libpsl.h>
#include <mutex>

namespace tavolin {

namespace BankIconDomains {

namespace {

// Loaded on the first call, once even when several threads arrive together, then kept for the life
// of the process. A null list is possible, and baseDomain() then falls back on the host itself.
const psl_ctx_t* suffixes()
{
    static std::once_flag once;
    static const psl_ctx_t* list = nullptr;
    // The newer of the list built into the library and the one the system keeps up to date.
    std::call_once(once, [] { list = psl_latest(nullptr); });
    return list;
}

} // namespace

// The ACE form in lower case is the one isAllowed() gives to an address's host, so that the two
// compare as plain text. Empty labels are dropped, so a trailing dot changes nothing; blank text
// gives an empty result, which isAllowed() refuses.
QString baseDomain(const QString& domain)
{
    const QString lowered = QString::fromLatin1(QUrl::toAce(trimmedWhitespace(domain).toLower()));
    QStringList labels = lowered.split(u'.', Qt::SkipEmptyParts);
    const QString host = labels.join(u'.');
    if (host.isEmpty()) return {};
    if (const psl_ctx_t* list = suffixes()) {
        const QByteArray bytes = host.toUtf8();
        // The result points into `bytes`, which has to outlive it: hence the named array and the
        // copy returned.
        if (const char* registrable = psl_registrable_domain(list, bytes.constData()))
            return QString::fromUtf8(registrable);
    }
    // A domain that is itself a public suffix, or no list at hand: nothing wider than the domain.
    return host;
}

bool isAllowed(const QUrl& url, const QString& domain)
{
    if (url.scheme().toLower() != u"https") return false;
    const QString host = QString::fromLatin1(QUrl::toAce(url.host().toLower()));
    if (host.isEmpty()) return false;
    const QString base = baseDomain(domain);
    if (base.isEmpty()) return false;
    return host == base || host.endsWith(u'.' + base);
}

} // namespace BankIconDomains

namespace {

// Cookies are neither sent nor kept.
class NoCookies final : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

// One download: its own network access, the redirects it may follow, the cap and the clock.
class Download final : public QObject {
public:
    // The clock starts once, here, and request() does not restart it, so its limit covers the
    // redirects too.
    Download(const QUrl& url, const QString& domain, qint64 maxBytes, BankIconLoading::Done done)
        : m_domain(domain)
        , m_maxBytes(maxBytes)
        , m_done(std::move(done))
        , m_network(new QNetworkAccessManager(this))
        , m_clock(new QTimer(this))
    {
        m_network->setCookieJar(new NoCookies(m_network));
        // Qt reports redirects without following them, which lets replyFinished() test each target
        // first.
        m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
        m_clock->setSingleShot(true);
        m_clock->setInterval(NetworkIconLoader::resourceTimeoutMs);
        connect(
            m_clock, &QTimer::timeout, this, [this] { finish(std::unexpected(BankIconLoadError::network)); });
        m_clock->start();
        request(url);
    }

private:
    // Starts one hop, the first or a redirect's. The bytes of the hop before are dropped, so the
    // cap counts from zero again.
    void request(const QUrl& url)
    {
        m_url = url;
        m_data.clear();
        QNetworkRequest request(url);
        request.setRawHeader("Accept", NetworkIconLoader::acceptHeader());
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        // This limit ends a silent transfer; one that keeps trickling is ended by the clock.
        request.setTransferTimeout(NetworkIconLoader::requestTimeoutMs);
        m_reply = m_network->get(request);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] { checkDeclaredLength(); });
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { collect(); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { replyFinished(); });
    }

    // Refuses on the announced size, before the body comes. Without that header nothing is decided
    // here: collect() counts what really arrives.
    void checkDeclaredLength()
    {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            finish(std::unexpected(BankIconLoadError::tooLarge));
    }

    void collect()
    {
        if (!m_reply) return;
        // Reads one byte more than the room left: with a cap of 100 and 60 bytes held, at most 41,
        // so that reaching 101 proves the excess without holding more.
        const QByteArray chunk = m_reply->read(m_maxBytes - m_data.size() + 1);
        m_data.append(chunk);
        if (m_data.size() > m_maxBytes) finish(std::unexpected(BankIconLoadError::tooLarge));
    }

    void replyFinished()
    {
        if (!m_reply) return;
        collect();
        // collect() may just have ended the download as too large, and the reply is then gone.
        if (!m_reply) return;
        const QVariant status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A status such as 404 also sets an error on the reply, yet it is an answer: only an error
        // without any status is a network failure here.
        if (m_reply->error() != QNetworkReply::NoError && !status.isValid()) {
            finish(std::unexpected(BankIconLoadError::network));
            return;
        }
        if (!status.isValid()) {
            finish(std::unexpected(BankIconLoadError::notHTTP));
            return;
        }
        const int code = status.toInt();
        const QUrl target = m_reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (code >= 300 && code < 400 && target.isValid()) {
            // A relative target is resolved against the current hop's address, not the first one
            // asked for.
            const QUrl next = m_url.resolved(target);
            // A redirect out of the bank's domain, or off HTTPS, is not followed: its own response is
            // the answer, which callers refuse by its status.
            if (BankIconDomains::isAllowed(next, m_domain) && m_redirects < NetworkIconLoader::maxRedirects) {
                // Ten redirects are followed; an eleventh is handed over as the response.
                ++m_redirects;
                release();
                request(next);
                return;
            }
        }
        BankIconResponse response;
        response.data = m_data;
        response.url = m_url;
        response.mimeType = m_reply->header(QNetworkRequest::ContentTypeHeader).toString();
        response.statusCode = code;
        finish(response);
    }

    void release()
    {
        if (!m_reply) return;
        // Disconnected before abort(), which emits `finished` and would otherwise come back into
        // replyFinished().
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
        m_reply = nullptr;
    }

    // The first outcome wins: m_done is emptied, so later calls return at once. Deletion waits for
    // the event loop, since the call usually comes from a signal of the reply or the clock.
    void finish(std::expected<BankIconResponse, BankIconLoadError> result)
    {
        if (!m_done) return;
        release();
        m_clock->stop();
        const BankIconLoading::Done done = std::move(m_done);
        m_done = nullptr;
        deleteLater();
        done(std::move(result));
    }

    QString m_domain;
    qint64 m_maxBytes;
    BankIconLoading::Done m_done;
    QNetworkAccessManager* m_network;
    QTimer* m_clock;
    QPointer<QNetworkReply> m_reply;
    QUrl m_url;
    QByteArray m_data;
    int m_redirects = 0;
};

} // namespace

NetworkIconLoader::NetworkIconLoader(QObject* parent)
    : QObject(parent)
{ }

QByteArray NetworkIconLoader::acceptHeader()
{
    return QByteArrayLiteral("text/html,image/png,image/jpeg;q=0.9,*/*;q=0.5");
}

void NetworkIconLoader::fetch(const QUrl& url, const QString& domain, qint64 maxBytes, Done done)
{
    if (!BankIconDomains::isAllowed(url, domain)) {
        // Answered later like every download, never from inside the call.
        QTimer::singleShot(
            0, this, [done = std::move(done)] { done(std::unexpected(BankIconLoadError::notAllowed)); });
        return;
    }
    // No one keeps this pointer: the download deletes itself in finish(), and destroying the
    // loader does not stop it.
    new Download(url, domain, maxBytes, std::move(done));
}

} // namespace tavolin
