// The main window "main": the root view, or the error screen when the store could not be opened.
#pragma once

#include "App/WindowManagerClose.h"
#include "Store/StoreOpenError.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

namespace tavolin {

class ExportPresenter;
class MenuCommands;
class RootView;

class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // Every section and sheet is usable down to this size, which a 1024 × 600 screen holds with the
    // window's title bar.
    static constexpr QSize minimumWithStore{1000, 560};
    static constexpr QSize minimumWithError{600, 400};
    // The size the first window opens at: room for the sidebar, a list and a document editor in its
    // wide form, within the screen's free area.
    static constexpr QSize preferredWithStore{1440, 920};
    // What the window manager's title bar and borders may take around the window (a border of half
    // the width on each side and below, the rest above): they are known only once it is shown.
    static constexpr QSize decorationAllowance{16, 40};
    static QSize firstSize(const QRect& available);
    // The smallest size, bounded by the free area of a screen smaller still, so that the window and its
    // title bar always fit in it.
    static QSize minimumFor(const QRect& available);

    // `buildContent` makes the root view, or nothing when the store failed; `buildMenus` fills the
    // menu bar. Both run again when the language changes.
    MainWindow(std::function<RootView*()> buildContent, StoreOpenFailure loadFailure,
        std::function<MenuCommands*(QMainWindow&)> buildMenus);

    void rebuild();
    // The store turned out damaged once the window was up: its screen takes the content's place.
    void showLoadFailure(const StoreOpenFailure& failure);
    // The user's size and place, kept between launches: restored when stored, else the first size on
    // the window's screen.
    void restoreFrame(const QByteArray& stored);
    QByteArray savedFrame() const { return saveGeometry(); }
    RootView* rootView() const { return m_root; }
    MenuCommands* menus() const { return m_menus; }
    // The save dialog of every file the program hands to the shared export center.
    ExportPresenter* exportPresenter() const { return m_exportPresenter; }
    // What a close of the window does instead of closing it: the program's Quit, which asks before
    // typing is lost, saves what saves by itself and keeps the window until the program ends. Every
    // close counts: the X window manager's (read from its message by `WindowManagerClose`, given the
    // display's `atoms`, even under a modal sheet, whose window Qt gives no close), the Wayland
    // compositor's (which Qt hands over as if the program closed the window), Qt's own quit.
    void setCloseQuits(std::function<void()> quit, std::optional<WindowManagerClose::Atoms> atoms);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<RootView*()> m_buildContent;
    StoreOpenFailure m_loadFailure;
    std::function<MenuCommands*(QMainWindow&)> m_buildMenus;
    RootView* m_root = nullptr;
    MenuCommands* m_menus = nullptr;
    ExportPresenter* m_exportPresenter;
    std::function<void()> m_quit;
    std::unique_ptr<WindowManagerClose> m_windowManagerClose;
};

// The screen shown instead of the sections when the data could not be opened: what happened, what to
// do, and for a file a copy or a backup may replace, the way to put one in its place.
QWidget* makeLoadErrorScreen(const StoreOpenFailure& failure);

} // namespace tavolin
