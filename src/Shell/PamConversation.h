// Unlocking through whatever the system's PAM stack asks (a finger on the reader, the password): the
// PAM calls behind a small interface, and an interactive session that runs them on a thread of its own
// while the window stays live.
#pragma once

#include "Shell/Authenticator.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace tavolin {

struct PamMessage {
    enum class Style { promptEchoOff, promptEchoOn, errorMessage, textInfo };
    Style style = Style::textInfo;
    QString text; // the module's own words, in the session's language
};

// One side of a PAM conversation, called on the authenticating thread.
class PamConversation {
public:
    virtual ~PamConversation() = default;
    // Answers a batch of messages: one reply per message (empty for those that ask nothing); nothing
    // when the user cancelled, which ends the conversation. The caller wipes the replies after use.
    virtual std::optional<QList<QByteArray>> converse(const QList<PamMessage>& messages) = 0;
    virtual bool cancelled() const = 0;
};

// The PAM calls: one authentication of `user` with its account check; returns PAM's status.
class PamStack {
public:
    virtual ~PamStack() = default;
    virtual int authenticate(const QString& user, PamConversation& conversation) = 0;
};

// The system's stack for the service "tavolin" (the default rules when it has none of its own).
class SystemPamStack final : public PamStack {
public:
    int authenticate(const QString& user, PamConversation& conversation) override;
};

// One interactive unlock. Messages that inform (a finger to place, a finger not recognised) are
// signalled as they come; a hidden prompt is answered with the password the user typed, at once when
// typed before it. Lives on the main thread; the stack runs on a thread of its own, which a cancel or
// the session's end leaves to finish alone.
class PamSession final : public QObject {
    Q_OBJECT
public:
    PamSession(std::shared_ptr<PamStack> stack, QString user, QObject* parent = nullptr);
    ~PamSession() override; // cancels

    void start();
    // Hands the typed password to the prompt that waits for it, or to the next one; wiped here. The
    // session keeps it only until the stack takes it or the session ends.
    void supplyPassword(QByteArray& password);
    // Ends the conversation: the stack is told at its next message, nothing more is signalled.
    void cancel();
    bool isWaitingForPassword() const { return m_waitingForPassword; }
    // Whether the stack asked for the password during this session.
    bool askedForPassword() const { return m_askedForPassword; }

Q_SIGNALS:
    void messageShown(const tavolin::PamMessage& message);
    void passwordRequested(const QString& prompt);
    // The stack's result, with the French words of a failure (none after a cancel).
    void finished(const tavolin::AuthenticationOutcome& outcome);

private:
    struct Shared;
    void receive(const PamMessage& message);
    void end(int status);

    std::shared_ptr<PamStack> m_stack;
    QString m_user;
    std::shared_ptr<Shared> m_shared;
    bool m_waitingForPassword = false;
    bool m_askedForPassword = false;
    bool m_started = false;
};

} // namespace tavolin

Q_DECLARE_METATYPE(tavolin::PamMessage)
