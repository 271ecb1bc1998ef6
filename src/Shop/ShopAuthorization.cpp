/*
 * Connects a shop through WordPress's application passwords: finds the site's REST index, builds
 * the page where the user approves, and reads the credentials from the return address. fetchIndex
 * tries two forms of the index address and ShopIndex::fromJson keeps what matters of the reply.
 * authorizationURL then adds the application's name and two return addresses carrying a state made
 * by newState. When the system hands such an address back, ShopCallbackInbox signals it, and
 * credentials accepts it only for the same state and the same shop host.
 */
#include "Shop/ShopAuthorization.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Shop/WooCommerceClient.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QUrlQuery>

namespace tavolin {

QString message(ConnectError error)
{
    switch (error) {
    case ConnectError::notWooCommerce:
        return L("WooCommerce est introuvable à cette adresse. Vérifiez l'adresse de la boutique.");
    case ConnectError::unavailable:
        return L("Cette boutique n'accepte pas la connexion simple (mots de passe d'application de WordPress "
                 "désactivés). Utilisez une clé WooCommerce à la place.");
    case ConnectError::refused:
        return L("Connexion refusée dans WordPress.");
    case ConnectError::otherSite:
        return L("WordPress a répondu pour un autre site que cette boutique : connexion ignorée.");
    case ConnectError::incomplete:
        return L("WordPress n'a pas renvoyé l'identifiant et le mot de passe : réessayez.");
    case ConnectError::notPending:
        return L("Cette adresse de retour ne répond à aucune connexion en cours : relancez la connexion "
                 "depuis Tavolin.");
    }
    return {};
}

// Only a body that is not a JSON object is an error. Missing or mistyped fields leave the index's
// defaults, which authorizationURL later turns into a precise message.
std::expected<ShopIndex, ShopError> ShopIndex::fromJson(const QByteArray& body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject()) return std::unexpected(ShopError::of(ShopError::Kind::notJSON));
    const QJsonObject root = document.object();
    ShopIndex index;
    const QJsonValue namespaces = root.value(QStringLiteral("namespaces"));
    if (namespaces.isArray()) {
        for (const QJsonValue& entry : namespaces.toArray()) {
            if (entry.isString() && entry.toString() == u"wc/v3") index.hasWooCommerce = true;
        }
    }
    // A missing level yields an empty object, so the chain needs no test at each step and ends in
    // a value that is not a string.
    const QJsonValue page = root.value(QStringLiteral("authentication"))
                                .toObject()
                                .value(QStringLiteral("application-passwords"))
                                .toObject()
                                .value(QStringLiteral("endpoints"))
                                .toObject()
                                .value(QStringLiteral("authorization"));
    if (page.isString()) {
        const QUrl url(page.toString(), QUrl::StrictMode);
        // A page that is not HTTPS is ignored, as the password is granted there; the shop then
        // counts as having no authorization page.
        if (url.isValid() && url.scheme() == u"https" && !url.host().isEmpty()) index.authorization = url;
    }
    const QJsonValue name = root.value(QStringLiteral("name"));
    if (name.isString()) index.name = trimmedWhitespace(name.toString());
    return index;
}

namespace ShopAuthorization {

namespace {

// State of one search for the index, kept alive by the callbacks that hold it. The transport is a
// bare pointer and must outlive the requests.
struct Probe {
    QList<QUrl> candidates;
    ShopTransport* transport;
    QPointer<QObject> context;
    std::function<void(std::expected<ShopIndex, ShopError>)> done;
    ShopError report = ShopError::of(ShopError::Kind::notWooCommerce);

    // Tries the candidate at `index` and calls itself with the next one from the reply. `done` is
    // called once, or not at all if the context has gone.
    static void next(std::shared_ptr<Probe> probe, int index)
    {
        if (!probe->context) return;
        // With no candidate left, the caller gets the error of the last one tried.
        if (index >= probe->candidates.size()) return probe->done(std::unexpected(probe->report));
        ShopRequest request;
        request.url = probe->candidates[index];
        request.headers = {{"Accept", "application/json"}, {"User-Agent", "Tavolin"}};
        probe->transport->send(request, probe->context, [probe, index](ShopReply reply) {
            // A transport failure ends the search at once: the other candidate is on the same
            // host.
            if (!reply) return probe->done(std::unexpected(reply.error()));
            // A 404 or an HTML page may only mean that the site does not serve this form of the
            // address, so the next one is tried.
            if (reply->status < 200 || reply->status >= 300 || !WooResponse::looksLikeJSON(reply->body)) {
                probe->report = ShopError::of(ShopError::Kind::notJSON);
                return next(probe, index + 1);
            }
            std::expected<ShopIndex, ShopError> index_ = ShopIndex::fromJson(reply->body);
            if (index_) return probe->done(std::move(index_));
            probe->report = index_.error();
            next(probe, index + 1);
        });
    }
};

// Returns the first item of that name. A missing item and an empty one look the same to the
// caller.
QString queryValue(const QUrlQuery& query, const QString& name)
{
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == name) return value;
    }
    return {};
}

// An address that cannot be parsed gives an empty host, which callers must not take for a match.
QString lowerHost(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    return url.isValid() ? url.host().toLower() : QString();
}

} // namespace

void fetchIndex(const QString& address, QObject* context,
    std::function<void(std::expected<ShopIndex, ShopError>)> done, ShopTransport& transport)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || !url.userInfo().isEmpty()) {
        const AddressError error
            = url.isValid() && url.scheme() == u"https" ? AddressError::invalid : AddressError::insecure;
        // Queued so that `done` is not called before fetchIndex returns, even for an address
        // refused without a request.
        QMetaObject::invokeMethod(
            context, [done = std::move(done), error] { done(std::unexpected(ShopError::ofAddress(error))); },
            Qt::QueuedConnection);
        return;
    }
    QString path = url.path(QUrl::FullyEncoded);
    if (path.endsWith(u'/')) path.chop(1);
    QUrl first = url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment);
    first.setPath(path + QStringLiteral("/wp-json/"), QUrl::TolerantMode);
    QUrl second = first;
    second.setPath(path + u'/', QUrl::TolerantMode);
    second.setQuery(QStringLiteral("rest_route=/"));
    auto probe = std::make_shared<Probe>(Probe{{}, &transport, context, std::move(done)});
    for (const QUrl& candidate : {first, second}) {
        if (candidate.isValid()) probe->candidates.append(candidate);
    }
    Probe::next(probe, 0);
}

// The date is always in this French form and in local time, whatever the interface language:
// "Tavolin – bureau – 05/03/2025 14:07".
QString appName(const QString& device, Instant date)
{
    const QString when = QLocale(QLocale::French, QLocale::France)
                             .toString(date.toDateTime().toLocalTime(), QStringLiteral("dd/MM/yyyy HH:mm"));
    return QStringLiteral("Tavolin \u2013 ") + device + QStringLiteral(" \u2013 ") + when;
}

QString deviceLabel()
{
    const QString host = trimmedWhitespace(QSysInfo::machineHostName());
    return host.isEmpty() ? QSysInfo::prettyProductName() : host;
}

// Draws 128 bits from the system's generator and writes them as 32 hexadecimal digits. The padding
// keeps the halves apart: without it, 1 and 0x23 would give the same text as 0x12 and 3.
QString newState()
{
    quint64 words[2];
    QRandomGenerator::system()->fillRange(words);
    return QString::number(words[0], 16).rightJustified(16, u'0')
        + QString::number(words[1], 16).rightJustified(16, u'0');
}

namespace {
// The state goes into the query unescaped, which suits the hexadecimal digits of newState; a state
// with "&" or "=" would need encoding.
QUrl callbackURL(const char* host, const QString& state)
{
    QUrl url;
    url.setScheme(QLatin1String(callbackScheme));
    url.setHost(QLatin1String(host));
    url.setQuery(QLatin1String(stateItem) + u'=' + state);
    return url;
}
} // namespace

QUrl successURL(const QString& state)
{
    return callbackURL("connectee", state);
}

QUrl rejectURL(const QString& state)
{
    return callbackURL("refusee", state);
}

std::expected<QUrl, ConnectError> authorizationURL(
    const ShopIndex& index, const QString& appName, const QString& state)
{
    if (!index.hasWooCommerce) return std::unexpected(ConnectError::notWooCommerce);
    if (!index.authorization) return std::unexpected(ConnectError::unavailable);
    QUrl url = *index.authorization;
    if (!url.isValid()) return std::unexpected(ConnectError::unavailable);
    // Starts from the page's own query, so items the site already put there are kept.
    QUrlQuery query(url);
    // QUrlQuery expects values already encoded. Left bare, an "&" in a value would start a new
    // item.
    query.addQueryItem(QStringLiteral("app_name"), QString::fromLatin1(QUrl::toPercentEncoding(appName)));
    query.addQueryItem(QStringLiteral("app_id"), QLatin1String(appID));
    query.addQueryItem(QStringLiteral("success_url"),
        QString::fromLatin1(QUrl::toPercentEncoding(successURL(state).toString(QUrl::FullyEncoded))));
    query.addQueryItem(QStringLiteral("reject_url"),
        QString::fromLatin1(QUrl::toPercentEncoding(rejectURL(state).toString(QUrl::FullyEncoded))));
    url.setQuery(query);
    if (!url.isValid()) return std::unexpected(ConnectError::unavailable);
    return url;
}

// The checks go from "is this ours" to "is it complete". The state comes first, so that a stray
// return address cannot pass for a refusal of the connection in progress.
std::expected<ShopCredentials, ConnectError> credentials(
    const QUrl& callback, const QString& shopAddress, const QString& state)
{
    const QUrlQuery query(callback);
    // An empty state is refused outright, since an address without the item also yields an empty
    // value and would match it.
    if (!ShopCallbackInbox::isCallback(callback) || state.isEmpty()
        || queryValue(query, QLatin1String(stateItem)) != state)
        return std::unexpected(ConnectError::notPending);
    const QString host = callback.host().toLower();
    // A refusal is recognised by the return address used or by "success=false" in its query.
    if (host == u"refusee" || queryValue(query, QStringLiteral("success")) == u"false")
        return std::unexpected(ConnectError::refused);
    if (host != u"connectee") return std::unexpected(ConnectError::notPending);
    // The password must come from the shop being connected, named by its host.
    const QString siteHost = lowerHost(queryValue(query, QStringLiteral("site_url")));
    if (siteHost.isEmpty() || siteHost != lowerHost(shopAddress))
        return std::unexpected(ConnectError::otherSite);
    ShopCredentials credentials{queryValue(query, QStringLiteral("user_login")),
        queryValue(query, QStringLiteral("password")), ShopCredentials::Kind::applicationPassword};
    if (!credentials.isComplete()) return std::unexpected(ConnectError::incomplete);
    return credentials;
}

} // namespace ShopAuthorization

// One inbox for the whole program, created at the first call, so the sender and the listeners meet
// on the same object.
ShopCallbackInbox& ShopCallbackInbox::shared()
{
    static ShopCallbackInbox inbox;
    return inbox;
}

bool ShopCallbackInbox::isCallback(const QUrl& url)
{
    return url.scheme().compare(QLatin1String(ShopAuthorization::callbackScheme), Qt::CaseInsensitive) == 0;
}

// Checks the scheme and drops other addresses silently. The state and the site are left to
// ShopAuthorization::credentials, so a received address is not yet an accepted one.
void ShopCallbackInbox::deliver(const QUrl& url)
{
    if (isCallback(url)) Q_EMIT received(url);
}

} // namespace tavolin
