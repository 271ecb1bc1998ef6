// A PAM stack scripted by the tests, attempt by attempt (a finger on the reader, the password), and the
// authenticator that hands it to the lock screen.
#pragma once

#include "Shell/Authenticator.h"
#include "Shell/PamConversation.h"

#include <QList>
#include <atomic>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <security/pam_appl.h>
#include <thread>
#include <vector>

namespace tavolin::testing {

using PamAttempt = std::function<int(PamConversation&)>;

// Each authentication runs the next attempt's script, on the session's own thread.
class ScriptedStack final : public PamStack {
public:
    int authenticate(const QString& user, PamConversation& conversation) override
    {
        EXPECT_FALSE(user.isEmpty());
        const int index = calls++;
        const int status
            = index < int(attempts.size()) ? attempts[size_t(index)](conversation) : PAM_AUTH_ERR;
        ++ended;
        return status;
    }
    std::vector<PamAttempt> attempts;
    std::atomic<int> calls = 0;
    std::atomic<int> ended = 0;
};

class StackAuthenticator final : public Authenticator {
public:
    explicit StackAuthenticator(std::shared_ptr<ScriptedStack> stack)
        : stack(std::move(stack))
    { }
    // Switching the lock on takes the password as before.
    void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) override
    {
        const bool success = password == "secret";
        wipe(password);
        done({success, {}});
    }
    std::shared_ptr<PamStack> interactiveStack() const override { return stack; }
    std::shared_ptr<ScriptedStack> stack;
};

inline const QString fingerPrompt = QStringLiteral("Place your finger on the fingerprint reader");

// pam_fprintd's way: says where to put the finger, then waits for it (or for a cancel).
inline PamAttempt finger(std::atomic<bool>& touched, int status = PAM_SUCCESS)
{
    return [&touched, status](PamConversation& conversation) {
        if (!conversation.converse({{PamMessage::Style::textInfo, fingerPrompt}})) return PAM_CONV_ERR;
        while (!touched) {
            if (conversation.cancelled()) return PAM_CONV_ERR;
            // fixed wait: the finger and the cancel are looked at in turn, as a reader's module does
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return status;
    };
}

// pam_unix's way, after any messages before it.
inline PamAttempt password(QList<PamMessage> before = {})
{
    return [before](PamConversation& conversation) {
        if (!before.isEmpty() && !conversation.converse(before)) return PAM_CONV_ERR;
        auto answers
            = conversation.converse({{PamMessage::Style::promptEchoOff, QStringLiteral("Password: ")}});
        if (!answers || answers->size() != 1) return PAM_CONV_ERR;
        const bool right = answers->first() == "secret";
        wipe(answers->first());
        return right ? PAM_SUCCESS : PAM_AUTH_ERR;
    };
}

} // namespace tavolin::testing
