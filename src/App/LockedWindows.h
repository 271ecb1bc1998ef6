// The lock over the program's other windows (sheets, dialogs, document windows): while the lock is
// engaged each gets a lock screen of its own over its content, opened before or during the lock alike,
// so that nothing they show stays in view and the password can be given wherever the focus is.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();
    void cover(QWidget* window);

    AppLock& m_lock;
    bool m_watching = false;
    QList<QPointer<LockOverlay>> m_overlays;
};

} // namespace tavolin
