#include "App/LockedWindows.h"

#include "App/LockOverlay.h"
#include "Shell/AppLock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>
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

LockOverlay* overlayOf(const QWidget* window)
{
    return window ? window->findChild<LockOverlay*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

LockedWindows::LockedWindows(AppLock& lock, QObject* parent)
    : QObject(parent)
    , m_lock(lock)
{
    connect(&m_lock, &AppLock::stateChanged, this, &LockedWindows::follow);
    // The window the user comes back to takes the password; the focus has settled by the next turn.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (QWidget* active = QApplication::activeWindow()) m_lastActive = active;
        if (m_lock.isLocked()) chooseLeadSoon();
    });
    follow();
}

void LockedWindows::setQuit(std::function<void()> quit)
{
    m_quit = std::move(quit);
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
        chooseLead();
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
    if (isTransient(window) || overlayOf(window)) return;
    auto* overlay = new LockOverlay(m_lock, window, false);
    overlay->setQuit(m_quit);
    m_overlays.append(overlay);
}

void LockedWindows::chooseLeadSoon()
{
    if (std::exchange(m_choosing, true)) return;
    QTimer::singleShot(0, this, [this] {
        m_choosing = false;
        chooseLead();
    });
}

void LockedWindows::chooseLead()
{
    if (!m_lock.isLocked()) return;
    if (QWidget* active = QApplication::activeWindow()) m_lastActive = active;
    QList<LockOverlay*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        LockOverlay* overlay = window->isVisible() ? overlayOf(window) : nullptr;
        if (overlay) shown.append(overlay);
    }
    const auto shownOver = [&shown](const QWidget* window) -> LockOverlay* {
        LockOverlay* overlay = overlayOf(window);
        return shown.contains(overlay) ? overlay : nullptr;
    };
    // A modal sheet holds the keys (even with the program in the background); else the window in
    // front, else the one last in front, else the main window (the one with the menu bar).
    LockOverlay* lead = shownOver(QApplication::activeModalWidget());
    if (!lead) lead = shownOver(QApplication::activeWindow());
    if (!lead) lead = shownOver(m_lastActive);
    for (LockOverlay* overlay : std::as_const(shown)) {
        if (!lead && overlay->parentWidget()->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
            lead = overlay;
    }
    if (!lead && !shown.isEmpty()) lead = shown.first();
    for (LockOverlay* overlay : std::as_const(shown)) {
        overlay->setQuit(m_quit);
        overlay->setTakesPassword(overlay == lead);
    }
}

bool LockedWindows::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow()) return false;
    // A window that opens during the lock (a finished export's dialog, a message) is covered as it shows;
    // a window that opens or closes may change the one in front.
    if (event->type() == QEvent::Show) cover(widget);
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide) chooseLeadSoon();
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
