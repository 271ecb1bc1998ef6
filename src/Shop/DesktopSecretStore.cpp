/*
 * Stores, reads and deletes shop secrets in the desktop's keyring through QtKeychain jobs. Each
 * operation builds a job, connects its `finished` signal to a lambda bound to the caller's
 * context, then starts it, so results come later and are dropped if the context is gone. A read
 * that finds nothing under the current service name goes on to the earlier name and moves what it
 * finds. Removal covers both names.
 */
#include "Shop/DesktopSecretStore.h"

#include <QPointer>
#include <qt6keychain/keychain.h>

namespace tavolin {

namespace {

// Separates a desktop without a usable secret service from a service that failed; the library's
// code is kept in both cases.
KeychainError keychainError(const QKeychain::Job& job)
{
    switch (job.error()) {
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return {KeychainError::Kind::unavailable, int(job.error())};
    default:
        return {KeychainError::Kind::failed, int(job.error())};
    }
}

// The job deletes itself once finished; the answer reaches `done` only while `context` exists.
template <typename Job>
Job* makeJob(const QString& account, const QString& service = DesktopSecretStore::serviceName())
{
    // The job is returned unstarted, so that the caller can set its data and connect `finished`
    // before start().
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false); // never a file in clear
    job->setKey(account);
    return job;
}

} // namespace

QString DesktopSecretStore::serviceName()
{
    // Part of the key under which secrets are stored: with another text, the existing ones would
    // no longer be found.
    return QStringLiteral("Tavolin — clé d'API de boutique");
}

QString DesktopSecretStore::earlierServiceName()
{
    return QStringLiteral("Tavolin boutiques");
}

void DesktopSecretStore::write(const QString& account, const QByteArray& data, QObject* context,
    std::function<void(std::expected<void, KeychainError>)> done)
{
    auto* job = makeJob<QKeychain::WritePasswordJob>(account);
    job->setBinaryData(data);
    QObject::connect(
        job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
            if (finished->error() != QKeychain::NoError)
                done(std::unexpected(keychainError(*finished)));
            else
                done({});
        });
    job->start();
}

void DesktopSecretStore::read(const QString& account, QObject* context,
    std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done)
{
    auto* job = makeJob<QKeychain::ReadPasswordJob>(account);
    QPointer<QObject> receiver = context;
    QObject::connect(job, &QKeychain::Job::finished, context,
        [this, account, receiver, done = std::move(done)](QKeychain::Job* finished) mutable {
            // Only a missing entry leads to the earlier name. Another error, such as a locked
            // keyring, is reported, as it does not show that the secret is absent.
            if (finished->error() == QKeychain::EntryNotFound)
                readEarlier(account, receiver, std::move(done));
            else if (finished->error() != QKeychain::NoError)
                done(std::unexpected(keychainError(*finished)));
            else
                done(static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData());
        });
    job->start();
}

void DesktopSecretStore::readEarlier(const QString& account, QObject* context,
    std::function<void(std::expected<std::optional<QByteArray>, KeychainError>)> done)
{
    if (!context) return;
    auto* job = makeJob<QKeychain::ReadPasswordJob>(account, earlierServiceName());
    QObject::connect(job, &QKeychain::Job::finished, context,
        [this, account, context, done = std::move(done)](QKeychain::Job* finished) {
            // A failure here is reported as "no secret" rather than as an error, since the current
            // name has already answered that it has none.
            if (finished->error() != QKeychain::NoError) {
                done(std::optional<QByteArray>()); // what the earlier name cannot give is no secret
                return;
            }
            const QByteArray data = static_cast<QKeychain::ReadPasswordJob*>(finished)->binaryData();
            // Moved under the new name; the earlier item goes only once the new one is written.
            write(account, data, context, [account](std::expected<void, KeychainError> written) {
                // If the write failed, the earlier item stays and the next read tries the move
                // again.
                if (written) makeJob<QKeychain::DeletePasswordJob>(account, earlierServiceName())->start();
            });
            // The caller gets the secret without waiting for the move, whose outcome it is not
            // told.
            done(data);
        });
    job->start();
}

// Both names are cleared, because a secret left under the earlier one would come back at the next
// read. `done` hears only about the current name, and may be empty.
void DesktopSecretStore::remove(const QString& account, QObject* context, std::function<void(bool)> done)
{
    makeJob<QKeychain::DeletePasswordJob>(account, earlierServiceName())->start();
    auto* job = makeJob<QKeychain::DeletePasswordJob>(account);
    if (done) {
        QObject::connect(
            job, &QKeychain::Job::finished, context, [done = std::move(done)](QKeychain::Job* finished) {
                done(finished->error() == QKeychain::NoError);
            });
    }
    job->start();
}

} // namespace tavolin
