/*
 * Keeps the credentials of shop connections as JSON in a secret store, one account per connection.
 * ShopKeychain::save encodes them with toJson and writes them; load reads the bytes back and
 * decodes them with fromJson. Both go through a SecretStore, by default the one shared() gives:
 * the store installed with setShared, else the desktop's. Results come back through callbacks.
 * MemorySecretStore answers from a hash, by way of a zero timer.
 */
#include "Shop/ShopCredentials.h"

#include "Foundation/Localization.h"
#include "Shop/DesktopSecretStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTimer>

namespace tavolin {

bool ShopCredentials::isComplete() const
{
    return !trimmedKey().isEmpty() && !trimmedSecret().isEmpty();
}

// fromJson compares the stored text with "applicationPassword": were that string changed here
// alone, saved application passwords would read back as WooCommerce keys.
QString rawValue(ShopCredentials::Kind kind)
{
    return kind == ShopCredentials::Kind::applicationPassword ? QStringLiteral("applicationPassword")
                                                              : QStringLiteral("wooCommerceKey");
}

// Key and secret are written as typed, untrimmed; trimming happens on use, in trimmedKey and
// trimmedSecret.
QByteArray ShopCredentials::toJson() const
{
    const QJsonObject object{{QStringLiteral("key"), key}, {QStringLiteral("secret"), secret},
        {QStringLiteral("kind"), rawValue(kind)}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Key and secret must both be JSON strings, but empty ones pass, so a decoded value can still fail
// isComplete.
std::optional<ShopCredentials> ShopCredentials::fromJson(const QByteArray& data)
{
    const QJsonDocument document = QJsonDocument::fromJson(data);
    if (!document.isObject()) return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue key = object.value(QStringLiteral("key"));
    const QJsonValue secret = object.value(QStringLiteral("secret"));
    if (!key.isString() || !secret.isString()) return std::nullopt;
    const bool password = object.value(QStringLiteral("kind")).toString() == u"applicationPassword";
    return ShopCredentials{
        key.toString(), secret.toString(), password ? Kind::applicationPassword : Kind::wooCommerceKey};
}

QString KeychainError::message() const
{
    // The error code appears only in the sentence for a failed operation; an unavailable service
    // has none to show.
    if (kind == Kind::unavailable)
        return L("Aucun service de secrets n'est ouvert dans cette session (trousseau du bureau) : la clé de "
                 "la boutique ne peut pas être gardée, et Tavolin ne l'écrit jamais en clair. Ouvrez le "
                 "trousseau de votre bureau, puis réessayez.");
    return L("Le trousseau n'a pas enregistré la clé (erreur %1).").arg(code);
}

// MARK: Memory store

namespace {

// Answers later, as the desktop's service does, so that callers meet the same order of events.
template <typename Value> void answerLater(QObject* context, std::function<void(Value)> done, Value value)
{
    // A zero timer fires once control is back in the event loop, so the caller's own code finishes
    // first. If the context is destroyed before that, the callback is dropped. The lambda is
    // mutable so that the value can be moved out of it, which is fine for a timer that fires once.
    QTimer::singleShot(
        0, context, [done = std::move(done), value = std::move(value)]() mutable { done(std::move(value)); });
}

} // namespace

void MemorySecretStore::write(const QString& account, const QByteArray& data, QObject* context,
    std::function<void(std::expected<void, KeychainError>)> done)
{
    // Starts out as success. The hash changes at once and only the answer waits; with a failure
    // set, the old secret stays.
    std::expected<void, KeychainError> result;
    if (failure)
        result = std::unexpected(*failure);
    else
        secrets.insert(account, data);
    answerLater(context, std::move(done), result);
}

void MemorySecretStore::read(const QString& account, QObject* context,
    std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done)
{
    std::expected<std::optional<QByteArray>, KeychainError> result;
    if (failure)
        result = std::unexpected(*failure);
    else if (secrets.contains(account))
        result = secrets.value(account);
    else
        result = std::optional<QByteArray>();
    answerLater(context, std::move(done), result);
}

void MemorySecretStore::remove(const QString& account, QObject* context, std::function<void(bool)> done)
{
    // False covers both a set failure and an account without a secret.
    const bool removed = !failure && secrets.remove(account) > 0;
    // ShopKeychain::remove passes an empty callback, and calling an empty std::function throws.
    if (done) answerLater(context, std::move(done), removed);
}

// MARK: Keychain of the connections

namespace ShopKeychain {

namespace {
// Returned by reference so that setShared can replace the pointer itself.
std::shared_ptr<SecretStore>& installed()
{
    static std::shared_ptr<SecretStore> store;
    return store;
}
} // namespace

SecretStore& shared()
{
    // Looked up at each call, so a store installed later serves the next one. The desktop store is
    // built the first time none is installed.
    if (installed()) return *installed();
    static DesktopSecretStore desktop;
    return desktop;
}

void setShared(std::shared_ptr<SecretStore> store)
{
    installed() = std::move(store);
}

// save, load and remove must agree on this name: another letter case or format would leave the
// keys already kept out of reach.
QString account(const QUuid& connectionID)
{
    return connectionID.toString(QUuid::WithoutBraces).toUpper();
}

void save(const ShopCredentials& credentials, const QUuid& connectionID, QObject* context,
    std::function<void(std::expected<void, KeychainError>)> done, SecretStore& store)
{
    // One write that replaces the old secret once the new one is kept: deleting first would lose the
    // working key whenever the write then fails.
    store.write(account(connectionID), credentials.toJson(), context, std::move(done));
}

void load(const QUuid& connectionID, QObject* context,
    std::function<void(std::expected<std::optional<ShopCredentials>, KeychainError>)> done,
    SecretStore& store)
{
    store.read(account(connectionID), context,
        [done = std::move(done)](std::expected<std::optional<QByteArray>, KeychainError> read) {
            if (!read) {
                done(std::unexpected(read.error()));
                return;
            }
            // The outer test was for a service error; this one is for a secret being there. Bytes
            // that do not decode also end as nothing, so the caller sees them as a missing key.
            done(*read ? ShopCredentials::fromJson(**read) : std::nullopt);
        });
}

void remove(const QUuid& connectionID, SecretStore& store)
{
    store.remove(account(connectionID), nullptr, {});
}

} // namespace ShopKeychain
} // namespace tavolin
