// Whether the desktop asks applications to reduce motion.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

namespace tavolin {

// The desktop's answer once it has come: the desktop portal's shared "reduced-motion" setting, else
// GNOME's animations switch through it, else KDE's animation speed; false when none says so. The first call
// asks, without waiting: nothing until the answer.
std::optional<bool> desktopReducesMotion();

// Calls `then` with the answer on the window's thread: at once when it is known, else when it comes,
// unless `context` is gone by then.
void whenDesktopMotionKnown(QObject* context, std::function<void(bool reduce)> then);

} // namespace tavolin
