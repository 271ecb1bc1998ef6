// Window-system helpers: the pointing hand over clickable widgets, the probe through which a widget
// learns its window, and bringing the main window forward.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace tavolin {

// The pointing hand while `active`, the default pointer otherwise.
void pointingHandCursor(QWidget* widget, bool active);

// Reports, on a later turn of the event loop, the window that holds `widget` each time the widget
// moves into or out of a window (none once it has left every window). Nothing is reported between
// moves; before the first report the widget has no window information.
class WindowProbe : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* window)>;
    WindowProbe(QWidget* widget, Action action);
    void setAction(Action action) { m_action = std::move(action); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void check();
    QWidget* m_widget;
    Action m_action;
    QPointer<QWidget> m_window;
    bool m_reported = false;
};

// Brings the first ordinary window (not a dialog, tool or popup) that is visible or minimised to the
// front; false when there is none.
bool activateMainWindow();

} // namespace tavolin
