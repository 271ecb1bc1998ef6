// Connecting a shop with nothing but its address: the WordPress REST index says whether WooCommerce is
// there and where the application-password page is; the browser opens that page, the user approves,
// and WordPress sends the generated password back on a "tavolin-boutique:" address that reaches the
// running program. A callback counts only while a connection waits for it, only with the one-time
// value put in this connection's return address, and only from the shop's own host.
#pragma once

#include "Foundation/Instant.h"
#include "Shop/ShopCredentials.h"
#include "Shop/ShopTransport.h"

#include <QObject>
#include <QUrl>

namespace tavolin {

struct ShopIndex {
    std::optional<QUrl> authorization; // the application-password page, https only
    bool hasWooCommerce = false; // "wc/v3" among the namespaces
    QString name; // the site's name, trimmed

    bool operator==(const ShopIndex&) const = default;
    static std::expected<ShopIndex, ShopError> fromJson(const QByteArray& body);
};

enum class ConnectError {
    notWooCommerce,
    unavailable, // application passwords are off (or not served over https)
    refused,
    otherSite,
    incomplete,
    notPending, // a callback that answers no connection in progress: ignored
};
QString message(ConnectError error);

namespace ShopAuthorization {

inline constexpr const char* callbackScheme = "tavolin-boutique";
// The application's fixed id in WordPress, the same in every request.
inline constexpr const char* appID = "6b1f7c2e-4d3a-4f8e-9a51-2c7d0e8b93a4";
// The query item carrying the one-time value of a connection.
inline constexpr const char* stateItem = "etat";

// The REST index of the site: "/wp-json/", then "?rest_route=/" when the first gives no JSON. No key is
// sent. Answers once through `done` while `context` exists.
void fetchIndex(const QString& address, QObject* context,
    std::function<void(std::expected<ShopIndex, ShopError>)> done,
    ShopTransport& transport = ShopTransport::shared());

// "Tavolin – <device> – dd/MM/yyyy HH:mm" in the local time zone.
QString appName(const QString& device, Instant date);
// The name of this computer, shown in WordPress beside the password it holds.
QString deviceLabel();

// A fresh one-time value for one connection attempt.
QString newState();
QUrl successURL(const QString& state);
QUrl rejectURL(const QString& state);

// The authorisation page with the application's parameters after its own.
std::expected<QUrl, ConnectError> authorizationURL(
    const ShopIndex& index, const QString& appName, const QString& state);

// The credentials carried by the callback, once it is known to answer this attempt (`state`) and to
// come from the shop's host (`shopAddress`, canonical).
std::expected<ShopCredentials, ConnectError> credentials(
    const QUrl& callback, const QString& shopAddress, const QString& state);

} // namespace ShopAuthorization

// Where callbacks arrive, from the desktop (through the single-instance channel) or pasted by hand:
// the connection sheet that waits for one listens here.
class ShopCallbackInbox final : public QObject {
    Q_OBJECT
public:
    static ShopCallbackInbox& shared();
    // True for an address of the callback scheme.
    static bool isCallback(const QUrl& url);
    void deliver(const QUrl& url);

Q_SIGNALS:
    void received(const QUrl& url);
};

} // namespace tavolin
