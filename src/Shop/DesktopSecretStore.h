// The desktop's secret service (Secret Service or KWallet, through QtKeychain): there is no clear-text
// fallback, so without a running service nothing is kept and the caller is told why.
#pragma once

#include "Shop/ShopCredentials.h"

namespace tavolin {

class DesktopSecretStore final : public SecretStore {
public:
    // Every secret goes under this service name, the account naming the connection. The secret service
    // shows it as the item's label in the user's keyring.
    static QString serviceName();
    // The service name of earlier versions: a secret found only there is moved under the new one.
    static QString earlierServiceName();

    void write(const QString& account, const QByteArray& data, QObject* context,
        std::function<void(std::expected<void, KeychainError>)> done) override;
    void read(const QString& account, QObject* context,
        std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done) override;
    void remove(const QString& account, QObject* context, std::function<void(bool)> done) override;

private:
    void readEarlier(const QString& account, QObject* context,
        std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done);
};

} // namespace tavolin
