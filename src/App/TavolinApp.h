// The running application: start-up in order (navigation, language, updates, store), the main window
// "main", the menu bar, the single instance and the actions it receives.
#pragma once

#include "App/LaunchOptions.h"
#include "App/LockGate.h"
#include "App/LockedWindows.h"
#include "App/MainWindow.h"
#include "App/OutsideActions.h"
#include "App/ProgramQuit.h"
#include "App/SearchIndex.h"
#include "App/SearchIndexKeeper.h"
#include "App/ShellStore.h"
#include "App/StartupMaintenance.h"
#include "App/StartupTasks.h"
#include "Foundation/AppLanguage.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Shell/UpdateDriver.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QMainWindow;

namespace tavolin {

class BackupPresenter;
class IntroMusicPlaying;
class UserDefaults;
struct PreferencesServices;

// What the program starts with: each part left empty is the program's own.
struct TavolinAppServices {
    std::unique_ptr<ShellStore> store; // none: open the application's store
    // How the application's store is opened when none is given: openShellStore by default (tests
    // open a file of their own).
    std::function<std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure>()> openStore;
    std::unique_ptr<SearchIndexBackend> searchIndex; // none: the file in the application's folder
    std::unique_ptr<AppLock> lock; // none: the password through PAM
    std::unique_ptr<StartupTasks> tasks; // none: the program's own
    // Unset: the package manager's; set to no backend, the updates are not started.
    std::optional<std::unique_ptr<UpdateBackend>> updates;
    IntroMusicPlaying* introMusic = nullptr; // none: the intro's music through the speakers
    // The desktop's languages, which a first start follows (the program gives
    // `QLocale::system().uiLanguages()`); none: the language stored, else French.
    QStringList desktopLanguages;
    // How the program's own event loop ends once its quit has closed what was open (tests end a loop
    // of their own); none: the application's ends, and every loop above it returns.
    std::function<void()> endProgram;
    // The X server's numbers for the window manager's close (tests give some off X11); none: the
    // display's, or none at all off an X server.
    std::optional<WindowManagerClose::Atoms> windowManagerAtoms;
};

class TavolinApp final : public QObject {
    Q_OBJECT

public:
    using Services = TavolinAppServices;

    // The main window's size and place, as Qt saves them.
    static inline const QString frameKey = QStringLiteral("mainWindowGeometry");

    TavolinApp(
        LaunchOptions options, UserDefaults& defaults, Services services = {}, QObject* parent = nullptr);
    ~TavolinApp() override;

    // Shows the main window, building it again when it was closed, and brings it to the front (with
    // the sheet open over it, which keeps the keyboard).
    void showMainWindow();
    // Applies the interface language: the window's content and the menus are built again.
    void setLanguage(AppLanguage language);
    // An action from outside: the window comes forward at once, the action waits for the unlock and
    // for any sheet, dialog, menu or alert open over the window (`OutsideActions`).
    void perform(const ShortcutCommand& command);
    // The Quit command (`ProgramQuit`): asked by the user (the menu, Ctrl+Q from any window, the
    // window's close), it asks once before typing in a sheet is dropped; asked by the desktop (SIGTERM),
    // it asks nothing. The sheets close as their own close does, what saves by itself is saved, and the
    // program ends.
    void quit(ProgramQuit::Asker asker = ProgramQuit::Asker::user);
    ProgramQuit& programQuit() const { return *m_quit; }

    AppNavigation* navigation() const { return m_navigation.get(); }
    ShellStore* store() const { return m_store.get(); }
    AppLock& lock() const { return *m_lock; }
    // What every command from the menus or from outside asks before it reaches the data.
    LockGate& gate() const { return *m_gate; }
    OutsideActions& outsideActions() const { return *m_outside; }
    LockedWindows& lockedWindows() const { return *m_lockedWindows; }
    UpdateDriver& updates() const { return *m_updates; }
    StartupMaintenance* maintenance() const { return m_maintenance.get(); }
    MainWindow* window() const { return m_window; }
    std::optional<QString> loadError() const
    {
        return m_loadFailure ? std::optional<QString>(m_loadFailure->message()) : std::nullopt;
    }
    SearchIndexBackend& searchIndex() const { return *m_searchIndex; }
    // Whether the start-up or activation upkeep still has work under way (steps or the search index).
    bool upkeepRunning() const;

private:
    void keepWindowFrame();
    // Tells the window's backup presenter what a restore does while the store could not be opened.
    void offerRestoreOverFailure();
    // Runs `then` once the home screen's figures under way are in (at once when none are).
    void afterHomeFigures(std::function<void()> then);

    LaunchOptions m_options;
    UserDefaults& m_defaults;
    IntroMusicPlaying& m_introMusic;
    AppLanguage m_language;
    std::unique_ptr<AppNavigation> m_navigation;
    std::unique_ptr<UpdateDriver> m_updates;
    std::unique_ptr<ShellStore> m_store;
    std::optional<StoreOpenFailure> m_loadFailure;
    std::unique_ptr<SearchIndexBackend> m_searchIndex;
    std::unique_ptr<AppLock> m_lock;
    std::unique_ptr<LockGate> m_gate;
    std::unique_ptr<OutsideActions> m_outside;
    std::unique_ptr<ProgramQuit> m_quit;
    std::unique_ptr<LockedWindows> m_lockedWindows;
    std::unique_ptr<StartupTasks> m_tasks;
    std::unique_ptr<StartupMaintenance> m_maintenance;
    // After the index it writes to, so that it goes first.
    std::unique_ptr<SearchIndexKeeper> m_searchKeeper;
    // What the preferences section uses of the program, shared by every content the window builds.
    std::shared_ptr<PreferencesServices> m_preferences;
    std::optional<WindowManagerClose::Atoms> m_windowManagerAtoms;
    QPointer<MainWindow> m_window;
    QPointer<BackupPresenter> m_backups;
    bool m_initialPhase = true;
    bool m_searchWaitsForFigures = false;
};

} // namespace tavolin
