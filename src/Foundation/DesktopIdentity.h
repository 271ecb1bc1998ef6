// The name the desktop knows the program by: its .desktop file, its icon, its metainfo and the
// application id of its windows and notifications.
#pragma once

#include <QLatin1StringView>

namespace tavolin {

inline constexpr QLatin1StringView desktopId("fr.norvane.Tavolin");

} // namespace tavolin
