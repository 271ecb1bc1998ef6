// The application lock: its settings, when the window locks or is covered, and unlocking with what the
// system's PAM stack asks (a finger on the reader, the account password).
#pragma once

#include "Foundation/RawValue.h"
#include "Shell/Authenticator.h"
#include "Shell/PamConversation.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QTimer;

namespace tavolin {

class UserDefaults;

enum class LockDelay { immediate = 0, oneMinute = 60, fiveMinutes = 300, fifteenMinutes = 900 };
enum class IdleLock { never = 0, fiveMinutes = 300, fifteenMinutes = 900, thirtyMinutes = 1800 };

QString label(LockDelay delay);
QString label(IdleLock limit);
template <> QList<LockDelay> allCases<LockDelay>();
template <> QList<IdleLock> allCases<IdleLock>();
std::optional<LockDelay> lockDelayFromSeconds(qint64 seconds);
std::optional<IdleLock> idleLockFromSeconds(qint64 seconds);

class AppLock final : public QObject {
    Q_OBJECT

public:
    static constexpr int idleTickMs = 20'000;

    // Reads the settings; starts locked when the lock is on.
    AppLock(UserDefaults& defaults, std::unique_ptr<Authenticator> authenticator, QObject* parent = nullptr);
    ~AppLock() override;

    // Listens to the application's activation and input, the idle tick, and the session's sleep and
    // screen-lock signals where the session offers them.
    void installObservers();

    bool isEnabled() const { return m_isEnabled; }
    // Whether the settings have the lock on, for a process that holds no lock of its own.
    static bool isEnabledIn(const UserDefaults& defaults);
    LockDelay delay() const { return m_delay; }
    IdleLock idleLimit() const { return m_idleLimit; }
    bool hidesInSwitcher() const { return m_hidesInSwitcher; }
    bool isLocked() const { return m_isLocked; }
    bool isCovered() const { return m_isCovered; }
    std::optional<QString> lastError() const { return m_lastError; }
    bool isAuthenticating() const { return m_isAuthenticating; }
    // What the stack last said while locked (a finger to place, a finger not recognised), shown as is.
    std::optional<PamMessage> stackMessage() const { return m_stackMessage; }
    // A conversation waits on the stack for something other than the password (a finger).
    bool canCancelAuthentication() const;
    // Ends that wait; the password typed next starts a new conversation.
    void cancelAuthentication();

    // Each stored on every assignment.
    void setDelay(LockDelay delay);
    void setIdleLimit(IdleLock limit);
    void setHidesInSwitcher(bool hides);

    void lockIfEnabled();
    // Checks the password and unlocks on success; the buffer is wiped. A second call while a check
    // runs does nothing. With a stack to converse with, the password answers its prompt, now or when it
    // comes.
    void unlock(QByteArray& password);
    // Switching the lock on or off both require the password; the outcome comes through
    // `enabledChangeFinished`. Switching on does not lock.
    void setEnabled(bool enabled, QByteArray& password);

    void applicationDidResignActive();
    void applicationDidBecomeActive();
    void checkIdle();
    void recordActivity();

    // The clock; tests move it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTimeUtc(); };

Q_SIGNALS:
    void stateChanged();
    void settingsChanged();
    void enabledChangeFinished(bool succeeded, const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void prepareForSleep(bool sleeping);
    void screenSaverActiveChanged(bool active);

private:
    void setLocked(bool locked);
    void setCovered(bool covered);
    void setLastError(std::optional<QString> error);
    void startConversation();
    void conversationFinished(const AuthenticationOutcome& outcome);
    void endConversation();

    UserDefaults& m_defaults;
    std::unique_ptr<Authenticator> m_authenticator;
    bool m_isEnabled = false;
    LockDelay m_delay = LockDelay::immediate;
    IdleLock m_idleLimit = IdleLock::fifteenMinutes;
    bool m_hidesInSwitcher = true;
    bool m_isLocked = false;
    bool m_isCovered = false;
    std::optional<QString> m_lastError;
    std::optional<QDateTime> m_leftAt;
    QDateTime m_lastActivity;
    bool m_isAuthenticating = false;
    QTimer* m_idleTimer = nullptr;
    bool m_observing = false;
    std::unique_ptr<PamSession> m_session;
    std::optional<PamMessage> m_stackMessage;
    qint64 m_sessionStartedMs = 0;
};

} // namespace tavolin
