#include "App/WindowManagerClose.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <xcb/xcb.h>

namespace tavolin {

namespace {
// What Qt names the events of an X server its native event filters see.
constexpr QByteArrayView xcbEvents = "xcb_generic_event_t";
// Set in an event another client sent (as the window manager sends its messages).
constexpr quint8 sentByAClient = 0x80;
} // namespace

std::optional<WindowManagerClose::Atoms> WindowManagerClose::ofDisplay()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    // Both asked before either answer is awaited: one round trip to the server.
    const auto ask = [connection](std::string_view name) {
        return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    };
    const xcb_intern_atom_cookie_t protocols = ask("WM_PROTOCOLS");
    const xcb_intern_atom_cookie_t deleteWindow = ask("WM_DELETE_WINDOW");
    const auto answer = [connection](xcb_intern_atom_cookie_t cookie) -> quint32 {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const quint32 atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    };
    const Atoms atoms{answer(protocols), answer(deleteWindow)};
    if (atoms.protocols == XCB_ATOM_NONE || atoms.deleteWindow == XCB_ATOM_NONE) return std::nullopt;
    return atoms;
#else
    return std::nullopt;
#endif
}

WindowManagerClose::WindowManagerClose(QWidget& window, Atoms atoms, std::function<void()> close)
    : m_window(&window)
    , m_atoms(atoms)
    , m_close(std::move(close))
{
    // The filter leaves the application as it is destroyed.
    QCoreApplication::instance()->installNativeEventFilter(this);
}

bool WindowManagerClose::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != xcbEvents || !m_window || !message) return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~sentByAClient) != XCB_CLIENT_MESSAGE) return false;
    const auto* sent = static_cast<const xcb_client_message_event_t*>(message);
    if (sent->format != 32 || sent->type != m_atoms.protocols || sent->data.data32[0] != m_atoms.deleteWindow)
        return false;
    // A window not made on the server yet has no number (0), which no message names.
    const WId window = m_window->internalWinId();
    if (window == 0 || sent->window != window) return false;
    // Not from inside Qt's reading of the server's events: the close may ask, or close sheets.
    QMetaObject::invokeMethod(m_window.data(), m_close, Qt::QueuedConnection);
    return true;
}

} // namespace tavolin
