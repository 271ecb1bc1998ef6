/*
 * Tells a callback which window a widget lies in, and brings an application window to the front.
 * Showing the widget or changing its parent queues a check, and the check calls back only when the
 * window differs from the last one reported.
 */
#include "UI/WindowProbe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tavolin {

void pointingHandCursor(QWidget* widget, bool active)
{
    if (active)
        widget->setCursor(Qt::PointingHandCursor);
    else
        widget->unsetCursor();
}

WindowProbe::WindowProbe(QWidget* widget, Action action)
    : QObject(widget)
    , m_widget(widget)
    , m_action(std::move(action))
{
    widget->installEventFilter(this);
    QTimer::singleShot(0, this, &WindowProbe::check);
}

bool WindowProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_widget && (event->type() == QEvent::ParentChange || event->type() == QEvent::Show))
        QTimer::singleShot(0, this, &WindowProbe::check);
    return false;
}

void WindowProbe::check()
{
    // A widget without a parent that is not itself shown as a window is outside every window.
    QWidget* window = (m_widget->parentWidget() || m_widget->isVisible()) ? m_widget->window() : nullptr;
    // The first check reports even a null window; later ones need a change.
    if (m_reported && window == m_window) return;
    m_reported = true;
    m_window = window;
    if (m_action) m_action(window);
}

bool activateMainWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = widget->windowType();
        // Dialogs, tools and popups have other types and are passed over; a hidden window is too,
        // unless minimized.
        if (type != Qt::Window || !(widget->isVisible() || widget->isMinimized())) continue;
        if (widget->isMinimized()) widget->showNormal();
        widget->raise();
        widget->activateWindow();
        return true;
    }
    return false;
}

} // namespace tavolin
