// The lock over the program's other windows (sheets, dialogs, document windows): while the lock is
// engaged each gets a lock screen of its own over its content, opened before or during the lock alike,
// so that nothing they show stays in view. One lock screen takes the password: the one over the window
// in front (the modal sheet, else the active window, else the one last active); the others say where.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace tavolin {

class AppLock;
class LockOverlay;

class LockedWindows final : public QObject {
    Q_OBJECT

public:
    explicit LockedWindows(AppLock& lock, QObject* parent = nullptr);
    ~LockedWindows() override;

    // The overlays laid over other windows now.
    QList<LockOverlay*> overlays() const;
    // The program's Quit, for the key over every lock screen.
    void setQuit(std::function<void()> quit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void cover(QWidget* window);
    // Hands the password to the lock screen in front, once the windows have settled.
    void chooseLeadSoon();
    void chooseLead();

    AppLock& m_lock;
    bool m_watching = false;
    bool m_choosing = false;
    QList<QPointer<LockOverlay>> m_overlays;
    QPointer<QWidget> m_lastActive;
    std::function<void()> m_quit;
};

} // namespace tavolin
