// The X window manager's close of a window (its title bar's button, Alt+F4, a taskbar's "Close
// window"), read from the window manager's message before Qt reads it: Qt drops that message for a
// window under a modal sheet, dialog or file chooser before the window sees it, where the main window's
// close must still be the program's Quit.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

namespace tavolin {

class WindowManagerClose final : public QAbstractNativeEventFilter {
public:
    // The X server's numbers for the window manager's messages and for its close among them.
    struct Atoms {
        quint32 protocols = 0;
        quint32 deleteWindow = 0;
    };
    // The display's, when the program runs on an X server (XWayland included); none elsewhere.
    static std::optional<Atoms> ofDisplay();

    // While it lives, the window manager's close of `window` runs `close` (from the event loop, once
    // the X server's message has been read) instead of reaching Qt.
    WindowManagerClose(QWidget& window, Atoms atoms, std::function<void()> close);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> m_window;
    Atoms m_atoms;
    std::function<void()> m_close;
};

} // namespace tavolin
