// The key with which a shop is read: a WordPress application password or a WooCommerce key pair,
// kept in the desktop's secret service, one item per connection, never in the settings.
#pragma once

#include "Foundation/Trimming.h"

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QUuid>
#include <expected>
#include <functional>
#include <memory>
#include <optional>

namespace tavolin {

struct ShopCredentials {
    enum class Kind { applicationPassword, wooCommerceKey };

    QString key; // the WordPress login, or the consumer key
    QString secret; // the application password, or the consumer secret
    Kind kind = Kind::wooCommerceKey;

    bool operator==(const ShopCredentials&) const = default;
    // Key and secret both non-blank once trimmed.
    bool isComplete() const;
    QString trimmedKey() const { return trimmedWhitespace(key); }
    QString trimmedSecret() const { return trimmedWhitespace(secret); }

    // {"key", "secret", "kind"}; a missing or unknown kind reads as a WooCommerce key.
    QByteArray toJson() const;
    static std::optional<ShopCredentials> fromJson(const QByteArray& data);
};

QString rawValue(ShopCredentials::Kind kind);

// Why the secret service did not keep or give a key.
struct KeychainError {
    enum class Kind { unavailable, failed };
    Kind kind = Kind::failed;
    int code = 0; // the service's own error number, for `failed`

    bool operator==(const KeychainError&) const = default;
    QString message() const;
};

// One secret per account name, kept by a service of the desktop. Every answer comes later, through the
// callback, on the thread of `context` and only while it exists.
class SecretStore {
public:
    virtual ~SecretStore() = default;
    // Writes over any secret of the account only once the new one is kept: a failure leaves the old.
    virtual void write(const QString& account, const QByteArray& data, QObject* context,
        std::function<void(std::expected<void, KeychainError>)> done)
        = 0;
    // Nothing when the account has no secret.
    virtual void read(const QString& account, QObject* context,
        std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done)
        = 0;
    // Removing a secret that is not there is no failure.
    virtual void remove(const QString& account, QObject* context, std::function<void(bool removed)> done) = 0;
};

// Secrets in memory: the tests' store, and their stand-in for the desktop's.
class MemorySecretStore final : public SecretStore {
public:
    void write(const QString& account, const QByteArray& data, QObject* context,
        std::function<void(std::expected<void, KeychainError>)> done) override;
    void read(const QString& account, QObject* context,
        std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done) override;
    void remove(const QString& account, QObject* context, std::function<void(bool)> done) override;

    QHash<QString, QByteArray> secrets;
    std::optional<KeychainError> failure; // every operation fails with it while set
};

// The secrets of the shop connections, by connection id.
namespace ShopKeychain {

// The store installed, else the desktop's secret service.
SecretStore& shared();
// Installs a store for the process (tests); none goes back to the desktop's.
void setShared(std::shared_ptr<SecretStore> store);

// The account of a connection: its id in upper-case hexadecimal with hyphens.
QString account(const QUuid& connectionID);

void save(const ShopCredentials& credentials, const QUuid& connectionID, QObject* context,
    std::function<void(std::expected<void, KeychainError>)> done, SecretStore& store = shared());
// Nothing when the connection has no readable key; an error only when the service itself failed.
void load(const QUuid& connectionID, QObject* context,
    std::function<void(std::expected<std::optional<ShopCredentials>, KeychainError>)> done,
    SecretStore& store = shared());
void remove(const QUuid& connectionID, SecretStore& store = shared());

} // namespace ShopKeychain
} // namespace tavolin
