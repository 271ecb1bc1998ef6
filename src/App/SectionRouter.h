// Which screen each sidebar section shows. A screen is made afresh each time its section is shown.
#pragma once

#include "Shell/AppSection.h"

class QWidget;

namespace tavolin {

class AppNavigation;
class ShellStore;
struct PreferencesServices;
class UserDefaults;

// What every section screen may take from its window.
struct ScreenContext {
    AppNavigation& navigation;
    ShellStore& store;
    UserDefaults& defaults; // the window's settings
    // What the preferences section needs of the running program; none in a window without it.
    const PreferencesServices* preferences = nullptr;
};

QWidget* makeSectionScreen(AppSection section, const ScreenContext& context);

// The stand-in of a section that cannot show its screen (no store is open): its symbol, title and a
// short line.
QWidget* makePlaceholderScreen(AppSection section, const ScreenContext& context);

} // namespace tavolin
