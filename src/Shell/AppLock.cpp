/*
 * Holds the locked state of the application, decides when it locks, and unlocks it once the
 * password or another means is accepted. Sleep, the screen locker, leaving the application and the
 * idle timer all end in setLocked(), which also starts or ends the conversation with the
 * authenticator. Those triggers work only after installObservers(); before that, only the state
 * set at construction counts. Unlocking goes through a PamSession when the authenticator offers an
 * interactive stack, and through a single authenticate() call otherwise. m_isAuthenticating is
 * shared by both ways and by setEnabled(), so that one password check runs at a time.
 */
#include "Shell/AppLock.h"

#include "Foundation/Localization.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"

#include <QDBusConnection>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>

namespace tavolin {

namespace {
// A failed conversation shorter than this, without a password asked, is not started again by itself.
constexpr qint64 minimumConversationMs = 1500;
} // namespace

namespace {
// Gives nothing for a missing value, a bool or text that is no number. Bools are turned away by
// type because toLongLong() would take true as 1, whereas the text "300" converts to 300 and is
// accepted.
std::optional<qint64> storedInteger(const UserDefaults& defaults, const QString& key)
{
    const QVariant value = defaults.value(key);
    if (!value.isValid() || value.typeId() == QMetaType::Bool) return std::nullopt;
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}
} // namespace

QString label(LockDelay delay)
{
    switch (delay) {
    case LockDelay::immediate:
        return L("Immédiatement");
    case LockDelay::oneMinute:
        return L("Après 1 minute");
    case LockDelay::fiveMinutes:
        return L("Après 5 minutes");
    case LockDelay::fifteenMinutes:
        return L("Après 15 minutes");
    }
    // Reached only by a number outside the enum, which a cast from an integer can produce.
    return {};
}

QString label(IdleLock limit)
{
    switch (limit) {
    case IdleLock::never:
        return L("Jamais");
    case IdleLock::fiveMinutes:
        return L("5 minutes");
    case IdleLock::fifteenMinutes:
        return L("15 minutes");
    case IdleLock::thirtyMinutes:
        return L("30 minutes");
    }
    return {};
}

// Gives the order of the picker and also the list of stored values that are accepted. A delay
// added to the enum but not here could be saved, yet would be read back as `immediate` at the next
// start.
template <> QList<LockDelay> allCases<LockDelay>()
{
    return {LockDelay::immediate, LockDelay::oneMinute, LockDelay::fiveMinutes, LockDelay::fifteenMinutes};
}

template <> QList<IdleLock> allCases<IdleLock>()
{
    return {IdleLock::never, IdleLock::fiveMinutes, IdleLock::fifteenMinutes, IdleLock::thirtyMinutes};
}

// The enum's numbers are seconds, and only an exact match counts: a stored number that falls
// between two choices gives nothing, and the caller picks the fallback.
std::optional<LockDelay> lockDelayFromSeconds(qint64 seconds)
{
    for (LockDelay delay : allCases<LockDelay>()) {
        if (int(delay) == seconds) return delay;
    }
    return std::nullopt;
}

std::optional<IdleLock> idleLockFromSeconds(qint64 seconds)
{
    for (IdleLock limit : allCases<IdleLock>()) {
        if (int(limit) == seconds) return limit;
    }
    return std::nullopt;
}

bool AppLock::isEnabledIn(const UserDefaults& defaults)
{
    return SettingKeys::appLock.read(defaults);
}

AppLock::AppLock(UserDefaults& defaults, std::unique_ptr<Authenticator> authenticator, QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_authenticator(std::move(authenticator))
{
    m_isEnabled = isEnabledIn(defaults);
    // Two fallbacks in a row: a missing or unreadable value becomes 0, and a number that matches
    // no choice becomes `immediate`. The idle limit below works alike, so a stored 901 ends as
    // fifteen minutes.
    m_delay = lockDelayFromSeconds(storedInteger(defaults, SettingKeys::appLockDelay).value_or(0))
                  .value_or(LockDelay::immediate);
    m_idleLimit = idleLockFromSeconds(storedInteger(defaults, SettingKeys::appLockIdle).value_or(900))
                      .value_or(IdleLock::fifteenMinutes);
    m_hidesInSwitcher = SettingKeys::hideInAppSwitcher.read(defaults);
    // Starts locked when the lock is on. The member is set directly, not through setLocked(), so
    // no conversation starts and no signal is sent here; unlock() starts one if none is running.
    m_isLocked = m_isEnabled;
    m_lastActivity = now();
}

AppLock::~AppLock()
{
    // qApp is null once the application object is gone, and the filter was installed only if
    // installObservers() ran.
    if (m_observing && qApp) qApp->removeEventFilter(this);
}

void AppLock::installObservers()
{
    // A second call would connect the signals twice and start another timer.
    if (m_observing) return;
    m_observing = true;
    // The session's own signals: the system going to sleep and the screen locker coming up.
    QDBusConnection::systemBus().connect(QStringLiteral("org.freedesktop.login1"),
        QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
        QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    // Both names are listened to, as desktops differ in which one they provide. If both report the
    // same locking, setLocked() ignores the second.
    for (const QString& service :
        {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver")}) {
        const QString path = service == u"org.gnome.ScreenSaver"
            ? QStringLiteral("/org/gnome/ScreenSaver")
            : QStringLiteral("/org/freedesktop/ScreenSaver");
        QDBusConnection::sessionBus().connect(service, path, service, QStringLiteral("ActiveChanged"), this,
            SLOT(screenSaverActiveChanged(bool)));
    }
    // Any state but active counts as leaving, so applicationDidResignActive() can run several
    // times before the return.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            applicationDidBecomeActive();
        else
            applicationDidResignActive();
    });
    // Installed on the application, the filter sees the events of all objects in its thread.
    // eventFilter() keeps only those sent to a window, so the same key press is not stamped again
    // for each widget it passes through.
    qApp->installEventFilter(this);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setInterval(idleTickMs);
    connect(m_idleTimer, &QTimer::timeout, this, &AppLock::checkIdle);
    m_idleTimer->start();
}

bool AppLock::eventFilter(QObject* watched, QEvent* event)
{
    // Only stamps the time: the idle decision is the timer's, never the event's.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (watched->isWindowType()) recordActivity();
        break;
    default:
        break;
    }
    // The event goes on to its receiver in every case: the filter only watches.
    return false;
}

void AppLock::prepareForSleep(bool sleeping)
{
    // The signal comes with true before sleep and with false on waking; only the first one locks.
    if (sleeping) lockIfEnabled();
}

void AppLock::screenSaverActiveChanged(bool active)
{
    if (active) lockIfEnabled();
}

// Repeating the current state does nothing, so a second trigger while locked leaves a running
// conversation alone. The member changes before startConversation(), because
// conversationFinished() reads it to decide whether to try again.
void AppLock::setLocked(bool locked)
{
    if (m_isLocked == locked) return;
    m_isLocked = locked;
    // The finger is offered as soon as the lock shows; the reader is let go once unlocked.
    if (locked)
        startConversation();
    else
        endConversation();
    Q_EMIT stateChanged();
}

void AppLock::startConversation()
{
    const std::shared_ptr<PamStack> stack = m_authenticator->interactiveStack();
    // Without an interactive stack there is no conversation and unlock() uses authenticate()
    // instead. One already running is kept.
    if (!stack || m_session) return;
    m_session = std::make_unique<PamSession>(stack, PamAuthenticator::currentUser());
    m_sessionStartedMs = QDateTime::currentMSecsSinceEpoch();
    connect(m_session.get(), &PamSession::messageShown, this, [this](const PamMessage& message) {
        m_stackMessage = message;
        Q_EMIT stateChanged();
    });
    connect(m_session.get(), &PamSession::passwordRequested, this, [this] {
        // The password field asks for it; a finger's message no longer holds.
        m_stackMessage.reset();
        Q_EMIT stateChanged();
    });
    connect(m_session.get(), &PamSession::finished, this, &AppLock::conversationFinished);
    m_session->start();
}

void AppLock::endConversation()
{
    // m_session is emptied before cancel(), so anything reached while cancelling finds no session
    // to act on.
    if (PamSession* session = m_session.release()) {
        session->cancel();
        // It may be signalling right now.
        session->deleteLater();
    }
    m_stackMessage.reset();
    m_isAuthenticating = false;
}

void AppLock::conversationFinished(const AuthenticationOutcome& outcome)
{
    // A conversation that asked for the password, or waited a while (for a finger), is offered again
    // after a failure; one that failed at once would only fail again.
    const bool worthAgain = m_session
        && (m_session->askedForPassword()
            || QDateTime::currentMSecsSinceEpoch() - m_sessionStartedMs >= minimumConversationMs);
    endConversation();
    if (outcome.success) {
        // Time spent locked must not count as idle: after an hour locked with a limit of 900
        // seconds, the next tick of the timer would lock again without this fresh stamp.
        m_leftAt.reset();
        m_lastActivity = now();
        m_lastError.reset();
        setLocked(false);
        Q_EMIT stateChanged();
        return;
    }
    m_lastError = outcome.message;
    if (m_isLocked && worthAgain) startConversation();
    Q_EMIT stateChanged();
}

bool AppLock::canCancelAuthentication() const
{
    // A conversation waiting for the password cannot be cancelled, only one busy with something
    // else, such as waiting for a finger.
    return m_isLocked && m_session && !m_session->isWaitingForPassword();
}

void AppLock::cancelAuthentication()
{
    if (!m_session) return;
    endConversation();
    Q_EMIT stateChanged();
}

void AppLock::setCovered(bool covered)
{
    if (m_isCovered == covered) return;
    m_isCovered = covered;
    Q_EMIT stateChanged();
}

void AppLock::setLastError(std::optional<QString> error)
{
    if (m_lastError == error) return;
    m_lastError = std::move(error);
    Q_EMIT stateChanged();
}

void AppLock::setDelay(LockDelay delay)
{
    m_delay = delay;
    // Stored as its number of seconds, the form the constructor reads back through
    // lockDelayFromSeconds().
    m_defaults.setValue(SettingKeys::appLockDelay, int(delay));
    Q_EMIT settingsChanged();
}

void AppLock::setIdleLimit(IdleLock limit)
{
    m_idleLimit = limit;
    m_defaults.setValue(SettingKeys::appLockIdle, int(limit));
    Q_EMIT settingsChanged();
}

void AppLock::setHidesInSwitcher(bool hides)
{
    m_hidesInSwitcher = hides;
    SettingKeys::hideInAppSwitcher.write(m_defaults, hides);
    Q_EMIT settingsChanged();
}

void AppLock::lockIfEnabled()
{
    if (m_isEnabled) setLocked(true);
}

void AppLock::applicationDidResignActive()
{
    if (m_isAuthenticating) return;
    // Keeps the first moment of leaving when several inactive states follow each other, so the
    // delay is counted from the real departure.
    if (!m_leftAt) m_leftAt = now();
    if (m_hidesInSwitcher || m_isEnabled) setCovered(true);
    // Without a delay the lock comes on leaving; the other delays are measured on return.
    if (m_delay == LockDelay::immediate) lockIfEnabled();
}

void AppLock::applicationDidBecomeActive()
{
    setCovered(false);
    if (m_isAuthenticating) return;
    // With a delay of 300 seconds, a return after 299 leaves the application open and one after
    // 300 locks it. The departure is then cleared, so the next absence is counted from its own
    // start.
    if (m_isEnabled && m_leftAt && m_leftAt->secsTo(now()) >= int(m_delay)) setLocked(true);
    m_leftAt.reset();
    m_lastActivity = now();
}

void AppLock::checkIdle()
{
    if (m_isLocked || m_isAuthenticating) return;
    // `never` is tested apart, as it is no span of time and must not reach the comparison with the
    // elapsed seconds.
    if (m_isEnabled && m_idleLimit != IdleLock::never && m_lastActivity.secsTo(now()) >= int(m_idleLimit))
        setLocked(true);
}

void AppLock::recordActivity()
{
    m_lastActivity = now();
}

// Takes over the caller's password: it is wiped when a check is already running, otherwise handed
// to the session or the authenticator. The outcome arrives through stateChanged and the last
// error, not as a return value.
void AppLock::unlock(QByteArray& password)
{
    if (m_isAuthenticating) {
        wipe(password);
        return;
    }
    setLastError(std::nullopt);
    m_isAuthenticating = true;
    if (m_authenticator->interactiveStack()) {
        // Keeps the conversation begun when the lock came on, so the password goes to the one
        // already waiting. It can also end as soon as it starts, hence the test of m_session.
        startConversation();
        if (m_session)
            m_session->supplyPassword(password);
        else
            wipe(password);
        Q_EMIT stateChanged();
        return;
    }
    Q_EMIT stateChanged();
    QPointer<AppLock> self(this);
    m_authenticator->authenticate(password, [self](AuthenticationOutcome outcome) {
        if (!self) return;
        if (outcome.success) {
            self->m_leftAt.reset();
            self->m_lastActivity = self->now();
            self->setLocked(false);
        } else {
            self->setLastError(outcome.message);
        }
        // After a success setLocked() has already cleared this through endConversation(); after a
        // failure this line is what allows another attempt.
        self->m_isAuthenticating = false;
        Q_EMIT self->stateChanged();
    });
}

void AppLock::setEnabled(bool enabled, QByteArray& password)
{
    // A request during another check is dropped without an enabledChangeFinished. Asking for the
    // state already in place reports success without checking the password.
    if (m_isAuthenticating || enabled == m_isEnabled) {
        wipe(password);
        if (!m_isAuthenticating) Q_EMIT enabledChangeFinished(true, {});
        return;
    }
    m_isAuthenticating = true;
    Q_EMIT stateChanged();
    QPointer<AppLock> self(this);
    m_authenticator->authenticate(password, [self, enabled](AuthenticationOutcome outcome) {
        if (!self) return;
        if (outcome.success) {
            // Changes the setting only: switching the lock on does not lock now, but at the next
            // trigger. A failed check leaves both the member and the stored value alone.
            self->m_isEnabled = enabled;
            SettingKeys::appLock.write(self->m_defaults, enabled);
            Q_EMIT self->settingsChanged();
        }
        // Cleared before the signals, so that a receiver of enabledChangeFinished can start a new
        // attempt right away.
        self->m_isAuthenticating = false;
        Q_EMIT self->stateChanged();
        Q_EMIT self->enabledChangeFinished(outcome.success, outcome.message);
    });
}

} // namespace tavolin
