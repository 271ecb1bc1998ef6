// The one gate between the locked application and its data: the menus, the verbs handed over by a later
// launch and the upkeep ask it before they read, show, write, export or replace anything.
#pragma once

#include <QList>
#include <QObject>
#include <functional>

namespace tavolin {

class AppLock;

class LockGate final : public QObject {
    Q_OBJECT

public:
    // Verbs kept beyond this many while locked are dropped: a flood from outside fills no memory.
    static constexpr qsizetype maximumWaiting = 32;

    explicit LockGate(AppLock& lock, QObject* parent = nullptr);

    // Open while the lock is not engaged (a privacy cover alone keeps it open).
    bool isOpen() const { return m_open; }
    // Runs the action now when open; otherwise keeps it for the unlock, which runs what waits in the
    // order it came, one per turn of the event loop. True when it ran now.
    bool runWhenOpen(std::function<void()> action);
    qsizetype waitingCount() const { return m_waiting.size(); }

Q_SIGNALS:
    void openChanged(bool open);

private:
    void follow();
    void runNextWaiting();

    AppLock& m_lock;
    bool m_open;
    QList<std::function<void()>> m_waiting;
};

} // namespace tavolin
