// Whether the desktop asks applications to reduce motion.
#pragma once

namespace tavolin {

// Read from the desktop portal (the shared "reduced-motion" setting, else GNOME's animations switch)
// or KDE's animation speed; false when none says so or under tests.
bool desktopPrefersReducedMotion();

} // namespace tavolin
