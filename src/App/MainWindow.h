// The main window "main": the root view, or the error screen when the store could not be opened.
#pragma once

#include "Store/StoreOpenError.h"

#include <QMainWindow>
#include <functional>

namespace tavolin {

class MenuCommands;
class RootView;

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    static constexpr QSize minimumWithStore{1040, 680};
    static constexpr QSize minimumWithError{600, 400};

    // `buildContent` makes the root view, or nothing when the store failed; `buildMenus` fills the
    // menu bar. Both run again when the language changes.
    MainWindow(std::function<RootView*()> buildContent, StoreOpenFailure loadFailure,
        std::function<MenuCommands*(QMainWindow&)> buildMenus);

    void rebuild();
    RootView* rootView() const { return m_root; }
    MenuCommands* menus() const { return m_menus; }

private:
    std::function<RootView*()> m_buildContent;
    StoreOpenFailure m_loadFailure;
    std::function<MenuCommands*(QMainWindow&)> m_buildMenus;
    RootView* m_root = nullptr;
    MenuCommands* m_menus = nullptr;
};

// The screen shown instead of the sections when the data could not be opened.
QWidget* makeLoadErrorScreen(const QString& detail);
// The same for a failure: a damaged file gets the screen that offers its newest good copy.
QWidget* makeLoadErrorScreen(const StoreOpenFailure& failure);

} // namespace tavolin
