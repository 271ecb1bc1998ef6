#include "App/LockGate.h"

#include "Shell/AppLock.h"

#include <QTimer>

namespace tavolin {

LockGate::LockGate(AppLock& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
    , m_open(!lock.isLocked())
{
    connect(&m_lock, &AppLock::stateChanged, this, &LockGate::follow);
}

bool LockGate::runWhenOpen(std::function<void()> action)
{
    if (m_open) {
        action();
        return true;
    }
    if (m_waiting.size() < maximumWaiting) m_waiting.append(std::move(action));
    return false;
}

void LockGate::follow()
{
    const bool open = !m_lock.isLocked();
    if (open == m_open) return;
    m_open = open;
    Q_EMIT openChanged(open);
    if (open) runNextWaiting();
}

void LockGate::runNextWaiting()
{
    // One per turn of the event loop, as they would have run had they come while open; an action may
    // engage the lock again, and what follows it waits once more.
    if (!m_open || m_waiting.isEmpty()) return;
    m_waiting.takeFirst()();
    if (!m_waiting.isEmpty()) QTimer::singleShot(0, this, &LockGate::runNextWaiting);
}

} // namespace tavolin
