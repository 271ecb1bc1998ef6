// The icon download against a local HTTPS server: a certificate made for the test and trusted by it,
// and a local proxy through which every host name reaches that server, so that no request leaves the
// machine.
#include "Accounting/Bank/BankAccounts.h"
#include "Accounting/Bank/BankIconLoader.h"
#include "Accounting/Bank/BankSiteIcon.h"
#include "Model/BankAccountProfile.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QNetworkProxy>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

using namespace tavolin;

namespace {

// The two halves belong together: the certificate carries the public part of this key, and the
// server cannot complete a handshake with a mismatched pair.
struct Credentials {
    QSslCertificate certificate;
    QSslKey key;
};

// A self-signed certificate for the test's host names, made afresh for each run.
Credentials makeCredentials()
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    // X.509 versions count from zero, so 2 means version 3, the one that allows the extensions
    // added below.
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    // Valid from an hour ago until a day from now, in seconds relative to the present, so a small
    // clock difference does not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 86400);
    X509_set_pubkey(certificate, key);
    // This pointer belongs to the certificate: adding an entry changes the certificate itself, and
    // the name must not be freed separately.
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("banque.test"), -1, -1, 0);
    // The issuer equals the subject, which is what makes the certificate self-signed.
    X509_set_issuer_name(certificate, name);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands as both issuer and subject of its extensions, as it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    for (const auto& [nid, value] :
        {std::pair{NID_subject_alt_name, "DNS:banque.test,DNS:*.banque.test,DNS:evil.test"},
            std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        // OpenSSL adds a copy, so the original is freed right after.
        X509_add_ext(certificate, extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers the fields and extensions set above; a later
    // change would invalidate it.
    X509_sign(certificate, key, EVP_sha256());
    // Runs a PEM writer on a memory buffer and returns what it wrote. The data pointer belongs to
    // the BIO, so the bytes are copied before it is freed.
    const auto pem = [](auto write) {
        BIO* bio = BIO_new(BIO_s_mem());
        write(bio);
        char* data = nullptr;
        const long length = BIO_get_mem_data(bio, &data);
        QByteArray bytes(data, int(length));
        BIO_free(bio);
        return bytes;
    };
    // PEM text is the bridge from OpenSSL's objects to Qt's. The key is written without a
    // passphrase, and Qt has to be told that it is an elliptic curve key.
    Credentials made{
        QSslCertificate(pem([&](BIO* bio) { PEM_write_bio_X509(bio, certificate); })),
        QSslKey(
            pem([&](BIO* bio) { PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }),
            QSsl::Ec),
    };
    X509_free(certificate);
    EVP_PKEY_free(key);
    return made;
}

// The answer served for one host and path. Tests fill it by position, so the order of the fields
// matters.
struct Route {
    int status = 200;
    QByteArray type = "text/html";
    QByteArray body;
    QByteArray location;
    // A value is sent as it stands, even when it contradicts the body, as with "1001" for ten
    // bytes.
    std::optional<QByteArray> declaredLength; // none: the body's own length; empty: no length at all
};

// HTTPS on 127.0.0.1, answering by host and path; and the proxy that sends every host to it.
class LocalWeb : public QObject {
public:
    explicit LocalWeb(const Credentials& credentials)
    {
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(credentials.certificate);
        configuration.setPrivateKey(credentials.key);
        // The server asks the client for no certificate; the client's own check of the server is
        // unaffected.
        configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(configuration);
        // With no port given the system picks a free one, so parallel runs do not collide. The
        // proxy below does the same, hence proxyPort().
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            // Takes every waiting connection, since several may be queued by the time the signal
            // is handled.
            while (auto* socket = m_server.nextPendingConnection())
                serve(static_cast<QSslSocket*>(socket));
        });
        EXPECT_TRUE(m_proxy.listen(QHostAddress::LocalHost));
        connect(&m_proxy, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* client = m_proxy.nextPendingConnection())
                tunnel(client);
        });
    }

    quint16 proxyPort() const { return m_proxy.serverPort(); }
    // Routing the same host and path again replaces the earlier answer, which lets a test change a
    // page between two fetches.
    void route(const QString& hostAndPath, const Route& route) { m_routes.insert(hostAndPath, route); }
    QList<QByteArray> requests; // each request's head
    // Recorded as host and port, such as "evil.test:443", when the request to the proxy arrives,
    // before any TLS.
    QStringList tunnels; // the hosts the proxy was asked for

private:
    // Answers one request on a decrypted connection, then closes it.
    void serve(QSslSocket* socket)
    {
        // A request may arrive in pieces, so the bytes gather here across calls until the blank
        // line that ends the head. The handler's copy of the pointer keeps the buffer alive.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QSslSocket::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0) return;
            const QByteArray head = buffer->left(end);
            requests.append(head);
            // Splitting at the line feed leaves a carriage return on each line, which trimmed()
            // removes from the host. From "GET /accueil HTTP/1.1" the second word is the path.
            const QList<QByteArray> lines = head.split('\n');
            const QByteArray path = lines.first().split(' ').value(1);
            QByteArray host;
            for (const QByteArray& line : lines)
                if (line.toLower().startsWith("host:")) host = line.mid(5).trimmed().split(':').first();
            const Route route
                = m_routes.value(QString::fromLatin1(host + path), Route{404, "text/plain", "absent"});
            // Every response sets a cookie, including redirects and 404s, while the redirect test
            // checks that requests carry none.
            QByteArray response = "HTTP/1.1 " + QByteArray::number(route.status) + " Status\r\nContent-Type: "
                + route.type + "\r\nSet-Cookie: session=secret\r\nConnection: close\r\n";
            if (!route.location.isEmpty()) response += "Location: " + route.location + "\r\n";
            // No declared length means the true size of the body; an empty one leaves the header
            // out, and then only the closing of the connection marks the end of the body.
            const QByteArray length = route.declaredLength.value_or(QByteArray::number(route.body.size()));
            if (!length.isEmpty()) response += "Content-Length: " + length + "\r\n";
            response += "\r\n" + route.body;
            socket->write(response);
            // The signal may report just part of the response, so the connection closes once
            // nothing is left to write.
            connect(socket, &QSslSocket::bytesWritten, socket, [socket] {
                if (socket->bytesToWrite() == 0) socket->disconnectFromHost();
            });
        });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    }

    // Plays an HTTP proxy for CONNECT requests: reads the head, links the client to the local
    // server, then copies bytes both ways. TLS runs between the loader and the server, so the
    // proxy sees host names but no paths.
    void tunnel(QTcpSocket* client)
    {
        auto head = std::make_shared<QByteArray>();
        // A child of the client socket, so it is destroyed along with it.
        auto* server = new QTcpSocket(client);
        connect(client, &QTcpSocket::readyRead, client, [this, client, server, head] {
            // Once the link is up, everything from the client is tunnel content and passes through
            // unread.
            if (server->state() == QAbstractSocket::ConnectedState) {
                server->write(client->readAll());
                return;
            }
            head->append(client->readAll());
            const qsizetype end = head->indexOf("\r\n\r\n");
            if (end < 0) return;
            // "CONNECT banque.test:443 HTTP/1.1" gives "banque.test:443". The name is noted but
            // not resolved: the connection goes to the local server whatever was asked.
            tunnels.append(QString::fromLatin1(head->split(' ').value(1)));
            // Bytes that came right behind the head already belong to the tunnel and must be
            // forwarded once the server is connected, or the handshake would lack its start.
            const QByteArray rest = head->mid(end + 4);
            server->connectToHost(QHostAddress::LocalHost, m_server.serverPort());
            // The client hears of success only when the server is reached, so what it sends next
            // finds the link ready.
            connect(server, &QTcpSocket::connected, client, [client, server, rest] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!rest.isEmpty()) server->write(rest);
            });
        });
        connect(
            server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
        // Passes the server's closing on to the client, which needs it to recognise the end of a
        // body sent without a length.
        connect(server, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }

    QSslServer m_server;
    QTcpServer m_proxy;
    QHash<QString, Route> m_routes;
};

// Redirects the whole process to the local web for each test, through Qt's default TLS
// configuration and application proxy. Both are global, so tests using this fixture cannot overlap
// within one process.
class BankIconDownloadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Static, so the certificate is made once and shared by the tests of the run.
        static const Credentials credentials = makeCredentials();
        ASSERT_FALSE(credentials.certificate.isNull());
        ASSERT_FALSE(credentials.key.isNull());
        web = std::make_unique<LocalWeb>(credentials);
        // Kept before the change so that TearDown can put the original authorities back.
        m_trust = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_trust;
        trusting.addCaCertificate(credentials.certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        // Needs the port, so the local web must already be listening.
        QNetworkProxy::setApplicationProxy(
            QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), web->proxyPort()));
    }

    void TearDown() override
    {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        QSslConfiguration::setDefaultConfiguration(m_trust);
    }

    // Turns the loader's callback into a return value by running the event loop until the answer
    // comes, at most 15 seconds. The allowed domain is fixed to banque.test and the cap is in
    // bytes. A timeout fails the test and returns a network error so that there is still a value.
    std::expected<BankIconResponse, BankIconLoadError> fetch(const char* url, qint64 cap = 1000)
    {
        std::optional<std::expected<BankIconResponse, BankIconLoadError>> result;
        loader.fetch(QUrl(QString::fromLatin1(url)), QStringLiteral("banque.test"), cap,
            [&](auto answer) { result = answer; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
        return result.value_or(std::unexpected(BankIconLoadError::network));
    }

    std::unique_ptr<LocalWeb> web;
    // Declared after the web, so it is destroyed first and does not outlive the server it talks
    // to.
    NetworkIconLoader loader;

private:
    QSslConfiguration m_trust;
};

} // namespace

TEST_F(BankIconDownloadTest, RedirectsInsideTheBanksDomainAreFollowedWithoutCookies)
{
    web->route(QStringLiteral("banque.test/"), {301, "text/html", "", "https://www.banque.test/accueil"});
    web->route(QStringLiteral("www.banque.test/accueil"), {200, "text/html", "<html>bienvenue</html>"});
    const auto page = fetch("https://banque.test/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->statusCode, 200);
    // The address reported is the one that finally answered, not the one asked for.
    EXPECT_EQ(page->url, QUrl(QStringLiteral("https://www.banque.test/accueil")));
    EXPECT_EQ(page->data, QByteArray("<html>bienvenue</html>"));
    EXPECT_EQ(page->mimeType, QStringLiteral("text/html"));
    ASSERT_EQ(web->requests.size(), 2);
    for (const QByteArray& request : web->requests) {
        // The carriage return at the end pins down the whole value: a longer Accept header would
        // not match.
        EXPECT_TRUE(request.contains("\r\nAccept: text/html,image/png,image/jpeg;q=0.9,*/*;q=0.5\r"))
            << request.constData();
        EXPECT_FALSE(request.toLower().contains("cookie")) << request.constData();
    }
}

TEST_F(BankIconDownloadTest, RedirectsOutOfTheDomainOrOffHTTPSAreNotFollowed)
{
    // The same server answers for evil.test, so following this redirect would succeed and show up
    // as one more request.
    web->route(QStringLiteral("banque.test/ailleurs"), {302, "text/html", "", "https://evil.test/"});
    web->route(QStringLiteral("banque.test/clair"), {302, "text/html", "", "http://www.banque.test/"});
    for (const char* url : {"https://banque.test/ailleurs", "https://banque.test/clair"}) {
        SCOPED_TRACE(url);
        const auto answer = fetch(url);
        ASSERT_TRUE(answer);
        // A refused redirect is not an error: the caller receives the 302 itself, with the address
        // it asked for.
        EXPECT_EQ(answer->statusCode, 302);
        EXPECT_EQ(answer->url, QUrl(QString::fromLatin1(url)));
    }
    // One request for each address, none for the targets.
    EXPECT_EQ(web->requests.size(), 2);
    // Refused before anything goes out.
    EXPECT_EQ(fetch("https://evil.test/").error(), BankIconLoadError::notAllowed);
    EXPECT_EQ(fetch("http://banque.test/").error(), BankIconLoadError::notAllowed);
    // The proxy notes a host before any handshake, so its absence proves that no connection was
    // even tried.
    EXPECT_FALSE(web->tunnels.contains(QStringLiteral("evil.test:443")));
}

TEST_F(BankIconDownloadTest, BodiesAreCappedAtTheirByteLimit)
{
    // Exactly at the cap of 1000 is still accepted.
    web->route(QStringLiteral("banque.test/exact"), {200, "image/png", QByteArray(1000, 'a')});
    // One byte too many and no declared length: only counting the bytes as they arrive can reveal
    // it.
    web->route(
        QStringLiteral("banque.test/over"), {200, "image/png", QByteArray(1001, 'a'), {}, QByteArray()});
    // The body has ten bytes, so the refusal comes from the declared length alone.
    web->route(QStringLiteral("banque.test/declared"),
        {200, "image/png", QByteArray(10, 'a'), {}, QByteArray("1001")});
    web->route(
        QStringLiteral("banque.test/unsized"), {200, "image/png", QByteArray(700, 'a'), {}, QByteArray()});
    EXPECT_EQ(fetch("https://banque.test/exact")->data.size(), 1000);
    EXPECT_EQ(fetch("https://banque.test/over").error(), BankIconLoadError::tooLarge);
    EXPECT_EQ(fetch("https://banque.test/declared").error(), BankIconLoadError::tooLarge);
    EXPECT_EQ(fetch("https://banque.test/unsized")->data.size(), 700);
}

TEST_F(BankIconDownloadTest, ACertificateForAnotherNameIsRefused)
{
    // Calls the loader directly because the helper allows only banque.test. Here the address and
    // the domain agree, so the request does go out and fails on the certificate, which does not
    // list this name.
    std::optional<std::expected<BankIconResponse, BankIconLoadError>> result;
    loader.fetch(QUrl(QStringLiteral("https://autre.test/")), QStringLiteral("autre.test"), 1000,
        [&](auto answer) { result = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 15000));
    ASSERT_FALSE(*result);
    EXPECT_EQ(result->error(), BankIconLoadError::network);
}

TEST_F(BankIconDownloadTest, TheFirstUsableIconOfTheHomePageIsStoredOnTheProfile)
{
    // Twice as wide as the icon that comes out: 512 by 256 becomes 256 by 128, with the
    // proportions kept.
    const QByteArray png = tavolin::testing::pngBytes(QSize(512, 256), Qt::darkGreen);
    // Three candidates, of which only the last is usable: the first has no route and gets a 404,
    // the second is a real PNG announced as plain text. The last is on a subdomain and says 16x16
    // while the image is larger.
    web->route(QStringLiteral("banque.test/"),
        {200, "text/html",
            R"(<link rel="apple-touch-icon" href="/absent.png"><link rel="icon" href="/texte.png">
           <link rel="icon" href="https://www.banque.test/logo.png" sizes="16x16">)"});
    web->route(QStringLiteral("banque.test/texte.png"), {200, "text/plain", png});
    web->route(QStringLiteral("www.banque.test/logo.png"), {200, "image/png", png});
    // The outer optional tells whether the answer has come, the inner one whether it holds an
    // icon.
    std::optional<std::optional<QByteArray>> icon;
    BankSiteIcon::fetchIcon(
        QStringLiteral("banque.test"), loader, &loader, [&](auto answer) { icon = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.has_value(); }, 15000));
    ASSERT_TRUE(*icon);
    EXPECT_EQ(BankSiteIcon::imageFormat(**icon), BankSiteIcon::ImageFormat::png);
    EXPECT_EQ(QImage::fromData(**icon).size(), QSize(256, 128));

    // Nothing usable: the answer is none, after the page and the candidates only.
    web->route(QStringLiteral("banque.test/"), {200, "text/html", ""});
    // Without this the wait below would end at once on the previous answer.
    icon.reset();
    BankSiteIcon::fetchIcon(
        QStringLiteral("banque.test"), loader, &loader, [&](auto answer) { icon = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return icon.has_value(); }, 15000));
    EXPECT_FALSE(*icon);
}

TEST_F(BankIconDownloadTest, ASiteLogoIsStoredOnlyWhileTheProfileStillWantsIt)
{
    // The directory's banks live on the real web: a loader that answers from here stands in.
    struct Canned final : BankIconLoading {
        // The home page is empty, so the icon has to come from a path tried without any link;
        // every other path returns the PNG.
        void fetch(const QUrl& url, const QString&, qint64, Done done) override
        {
            BankIconResponse response{
                url.path() == u"/" ? QByteArray() : png, url, QStringLiteral("image/png"), 200};
            // Answers on a later turn of the event loop, never inside the call. That gap is what
            // lets the test choose another bank while the icon is on its way.
            QTimer::singleShot(0, [done, response] { done(response); });
        }
        QByteArray png = tavolin::testing::pngBytes(QSize(64, 64), Qt::blue);
    } canned;
    auto context = StoreContext::inMemory();
    auto* profile = context->create<BankAccountProfile>(QStringLiteral("Compte LCL"));
    BankProfiles::selectBank(*profile, QStringLiteral("lcl"), QString());
    std::optional<bool> stored;
    BankSiteIcon::fetchSiteLogo(*profile, true, *context, canned, [&](bool answer) { stored = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }, 5000));
    EXPECT_TRUE(*stored);
    EXPECT_EQ(BankProfiles::logoOrigin(*profile), BankLogoOrigin::site);
    EXPECT_TRUE(profile->logoData());
    // The test itself saves nothing after creating the profile, so having no pending change shows
    // that storing the logo saved the context.
    EXPECT_FALSE(context->hasChanges());

    // Another bank chosen while the icon travelled: the icon is dropped.
    stored.reset();
    BankSiteIcon::fetchSiteLogo(*profile, true, *context, canned, [&](bool answer) { stored = answer; });
    // Runs before the event loop delivers the answer, so the icon fetched for the former bank
    // arrives at a profile with another key. Changing the bank also clears the earlier logo, and
    // the check below would catch a late icon put in its place.
    BankProfiles::selectBank(*profile, QStringLiteral("cic"), QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }, 5000));
    EXPECT_FALSE(*stored);
    EXPECT_FALSE(profile->logoData());
    // Not allowed, or a monogram chosen: no request at all.
    stored.reset();
    // The callback still runs, with false, so a caller waiting for an answer is not left hanging.
    BankSiteIcon::fetchSiteLogo(*profile, false, *context, canned, [&](bool answer) { stored = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stored.has_value(); }, 5000));
    EXPECT_FALSE(*stored);
}
