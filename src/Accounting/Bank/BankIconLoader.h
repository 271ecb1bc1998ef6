// The one network client of the bank accounts: a bank's home page or one of its icons, fetched over
// HTTPS with checked certificates, only from hosts of the bank's own registrable domain (the address
// asked for, every redirect and the final address), without cookies or cache, within short time-outs
// and a byte cap.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <expected>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

namespace tavolin {

struct BankIconResponse {
    QByteArray data; // never more than the cap of the request
    QUrl url; // the final address, after the redirects followed
    QString mimeType;
    int statusCode = 0;
};

enum class BankIconLoadError {
    notAllowed, // the address asked for, or a final one, lies outside the bank's domain
    tooLarge, // the body is, or says it is, larger than the cap
    notHTTP,
    network, // no network, time-out, refused connection, certificate refused...
};

namespace BankIconDomains {
// The bank domain's registrable domain ("particuliers.sg.fr" gives "sg.fr"), through the public
// suffix list; the domain itself when it has none.
QString baseDomain(const QString& domain);
// HTTPS, with a host that is the base domain or one of its sub-domains.
bool isAllowed(const QUrl& url, const QString& domain);
} // namespace BankIconDomains

// A download's interface, so that another implementation can stand in.
class BankIconLoading {
public:
    using Done = std::function<void(std::expected<BankIconResponse, BankIconLoadError>)>;
    virtual ~BankIconLoading() = default;
    // Calls `done` once, later, on the thread of the call.
    virtual void fetch(const QUrl& url, const QString& domain, qint64 maxBytes, Done done) = 0;
};

// Downloads through Qt's network access, each with a network access of its own that keeps nothing
// (cookies, cache, connections) once it ends.
class NetworkIconLoader final : public QObject, public BankIconLoading {
    Q_OBJECT
public:
    explicit NetworkIconLoader(QObject* parent = nullptr);
    void fetch(const QUrl& url, const QString& domain, qint64 maxBytes, Done done) override;

    static constexpr int requestTimeoutMs = 10000; // without any byte received
    static constexpr int resourceTimeoutMs = 20000; // the whole download, redirects included
    static constexpr int maxRedirects = 10;
    static QByteArray acceptHeader();
};

} // namespace tavolin
