#include "App/LockedWindows.h"

#include "Shell/AppLock.h"
#include "App/LockOverlay.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace tavolin {

namespace {
// Menus, tooltips and the like are closed rather than covered.
bool isTransient(const QWidget* window)
{
    const Qt::WindowType type = window->windowType();
    return type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop;
}

bool hasOverlay(const QWidget* window)
{
    return window->findChild<LockOverlay*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}
} // namespace

LockedWindows::LockedWindows(AppLock& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
    connect(&m_lock, &AppLock::stateChanged, this, &LockedWindows::follow);
    follow();
}

LockedWindows::~LockedWindows()
{
    if (m_watching) qApp->removeEventFilter(this);
    for (const QPointer<LockOverlay>& overlay : std::as_const(m_overlays))
        delete overlay.data();
}

QList<LockOverlay*> LockedWindows::overlays() const
{
    QList<LockOverlay*> shown;
    for (const QPointer<LockOverlay>& overlay : m_overlays) {
        if (overlay) shown.append(overlay);
    }
    return shown;
}

void LockedWindows::follow()
{
    const bool locked = m_lock.isLocked();
    if (locked) {
        // A menu left open would show over the lock; a few tries, for menus opened from menus.
        for (int tries = 0; tries < 8 && QApplication::activePopupWidget(); ++tries)
            QApplication::activePopupWidget()->close();
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible()) cover(window);
        }
        if (!m_watching) qApp->installEventFilter(this);
        m_watching = true;
        return;
    }
    if (m_watching) qApp->removeEventFilter(this);
    m_watching = false;
    // Each overlay has enabled what it covered already; they go once this signal is over.
    for (const QPointer<LockOverlay>& overlay : std::exchange(m_overlays, {})) {
        if (overlay) overlay->deleteLater();
    }
}

void LockedWindows::cover(QWidget* window)
{
    if (isTransient(window) || hasOverlay(window)) return;
    m_overlays.append(new LockOverlay(m_lock, window));
}

bool LockedWindows::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    // A window that opens during the lock (a finished export's dialog, a message) is covered as it shows.
    if (event->type() == QEvent::Show) cover(widget);
    // The window manager's close button would run a sheet's close, which may save; quitting still
    // closes every window.
    const auto covers = [widget](const QPointer<LockOverlay>& overlay) {
        return overlay && overlay->parentWidget() == widget;
    };
    if (event->type() == QEvent::Close && event->spontaneous()
        && std::any_of(m_overlays.cbegin(), m_overlays.cend(), covers)) {
        event->ignore();
        return true;
    }
    return false;
}

} // namespace tavolin
