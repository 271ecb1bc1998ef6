// Checks the account password of the user running the program.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

namespace tavolin {

class PamStack;

struct AuthenticationOutcome {
    bool success = false;
    // The French reason of a failure; empty on success.
    QString message;
};

class Authenticator {
public:
    virtual ~Authenticator() = default;
    // Checks the password and calls `done` once, on the main thread. The password buffer is wiped
    // before this returns; the authenticator keeps no copy.
    virtual void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) = 0;
    // The stack the lock screen converses with (a finger, the password, as it asks); none when the
    // lock screen only takes a password.
    virtual std::shared_ptr<PamStack> interactiveStack() const { return nullptr; }
};

// The account password through PAM (service "tavolin"; the system's default rules apply when it has
// none of its own), checked on a worker thread.
class PamAuthenticator final : public Authenticator {
public:
    void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) override;
    std::shared_ptr<PamStack> interactiveStack() const override;

    // The check itself, blocking; wipes `password`.
    static AuthenticationOutcome check(const QString& user, QByteArray& password);
    static QString currentUser();
};

// Overwrites the bytes in a way the compiler does not drop.
void wipe(QByteArray& bytes);

} // namespace tavolin
