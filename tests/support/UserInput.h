// The wheel and the keys where a user's land: a wheel notch delivered, as the window system delivers
// it, to the deepest widget under the pointer (a date field's inner line, not the field), and keys sent
// to the window, which hands them to whatever has the focus.
#pragma once

#include <QApplication>
#include <QPoint>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace tavolin::testing {

// `notches` turns of the wheel (positive: down) with the pointer resting at `point` of `over` (its
// middle by default), spontaneous, so that a widget that ignores it hands it to its parent.
inline void wheelOver(QWidget* over, int notches, QPoint point = QPoint(-1, -1))
{
    if (point == QPoint(-1, -1)) point = over->rect().center();
    QWidget* window = over->window();
    const QPoint inWindow = over->mapTo(window, point);
    QWidget* target = window->childAt(inWindow);
    if (!target) target = window;
    const QPoint local = target->mapFrom(window, inWindow);
    const int step = notches > 0 ? -120 : 120;
    for (int notch = 0; notch < std::abs(notches); ++notch) {
        QWheelEvent wheel(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), QPoint(0, step),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&wheel);
        QApplication::instance()->notify(target, &wheel);
        QApplication::processEvents();
    }
}

// A key pressed and released on the keyboard, reaching the focus widget of the active window, or the
// menu open over it, which takes the keys while it shows.
inline void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* focus
        = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    QWidget* target = focus ? focus : QApplication::activeWindow();
    if (target) QTest::keyClick(target, key, modifiers);
    QApplication::processEvents();
}

// Shows `window` and waits until it is the active one, as the window manager makes a new window.
inline bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace tavolin::testing
