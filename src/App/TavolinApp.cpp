#include "App/TavolinApp.h"

#include "App/AppCommands.h"
#include "App/DamagedStoreScreen.h"
#include "App/MainWindow.h"
#include "App/NotificationAccess.h"
#include "App/QtTranslations.h"
#include "App/RootView.h"
#include "App/SearchIndex.h"
#include "App/ShellStore.h"
#include "App/StartupMaintenance.h"
#include "App/StartupTasks.h"
#include "Dashboard/views/DashboardView.h"
#include "Data/Export/UnfinishedExports.h"
#include "Data/views/BackupSheets.h"
#include "Data/views/ExportSheets.h"
#include "Documents/Messaging/ReminderTimer.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Intro/views/IntroSoundOutput.h"
#include "Settings/views/PreferencesView.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Shell/UpdateDriver.h"
#include "Store/PendingStoreCheck.h"
#include "Store/StoreContext.h"
#include "Store/StoreCopies.h"
#include "Store/StoreFiles.h"
#include "Store/SyncService.h"
#include "UI/DesktopOpening.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>

namespace tavolin {

TavolinApp::TavolinApp(LaunchOptions options, UserDefaults& defaults, Services services, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_defaults(defaults)
    , m_introMusic(services.introMusic ? *services.introMusic : sharedIntroMusic())
{
    AppLanguage::bootstrap(m_defaults, QStringLiteral("tavolin"), services.desktopLanguages);
    // What the screens speak: the language settled on, or one a caller binds around the program.
    m_language = AppLanguage::current();
    m_navigation = std::make_unique<AppNavigation>(m_options.arguments, m_defaults);
    // Qt's dialogs and menus speak the interface language too.
    QtTranslations::install(m_language);
    // Private copies of the data that an export killed half-way left behind, and backups staged for saving.
    UnfinishedExports::removeLeftovers(UnfinishedExports::standardNotesFolder(), QDir::tempPath());
    startSyncMonitor();
    m_updates = std::make_unique<UpdateDriver>(m_options.arguments,
        services.updates ? std::move(*services.updates) : std::make_unique<PackageManagerUpdateBackend>());
    if (services.store) {
        m_store = std::move(services.store);
    } else {
        std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure> opened
            = services.openStore ? services.openStore() : openShellStore();
        if (opened)
            m_store = std::move(*opened);
        else
            m_loadFailure = opened.error();
    }

    if (services.searchIndex)
        m_searchIndex = std::move(services.searchIndex);
    else
        m_searchIndex = std::make_unique<FileSearchIndex>(FileSearchIndex::standardPath());

    if (services.lock) {
        m_lock = std::move(services.lock);
    } else {
        m_lock = std::make_unique<AppLock>(m_defaults, std::make_unique<PamAuthenticator>());
        m_lock->installObservers();
    }
    m_gate = std::make_unique<LockGate>(*m_lock);
    // The application's own event loop runs at the first level: a deeper one is a sheet's.
    m_outside = std::make_unique<OutsideActions>(*m_gate, [this] { return windowBusy(m_window, 1); });
    m_lockedWindows = std::make_unique<LockedWindows>(*m_lock);
    m_lockedWindows->setQuit([this] { quit(); });
    // A question cannot be answered behind the lock screen, which covers it.
    m_quit = std::make_unique<ProgramQuit>(services.endProgram
            ? std::move(services.endProgram)
            : std::function<void()>([] { QCoreApplication::exit(0); }),
        1, [this] { return m_gate->isOpen(); });
    connect(m_quit.get(), &ProgramQuit::ending, this, [this] {
        m_outside->close();
        // The window is kept until the program ends, which may come later than a desktop waits.
        keepWindowFrame();
    });
    m_windowManagerAtoms = services.windowManagerAtoms;

    if (m_store) {
        m_tasks = services.tasks
            ? std::move(services.tasks)
            : std::make_unique<StartupTasks>(StartupTasks::standard(*m_store, m_defaults));
        m_searchKeeper = std::make_unique<SearchIndexKeeper>(
            *m_store, *m_searchIndex, m_defaults, [this] { return m_lock->isEnabled(); });
        // The search index's pass reads the whole store, as the home screen's first figures do: it
        // waits for them, so that on a two-core machine they come first.
        m_tasks->reindexSearch = [this] { afterHomeFigures([this] { m_searchKeeper->refreshIfChanged(); }); };
        m_maintenance = std::make_unique<StartupMaintenance>(*m_store, *m_navigation, m_defaults, *m_tasks);
        // While locked the upkeep writes nothing and no reminder shows: both wait for the unlock.
        const auto hold = [this](bool open) {
            m_maintenance->setHeld(!open);
            if (m_tasks->holdReminders) m_tasks->holdReminders(!open);
        };
        hold(m_gate->isOpen());
        connect(m_gate.get(), &LockGate::openChanged, this, hold);
        IntentContext& intents = IntentContext::shared();
        intents.navigation = m_navigation.get();
        intents.store = m_store.get();
        intents.startTimer = m_tasks->startTimer;
        intents.stopTimer = m_tasks->stopTimer;
        intents.openItem = [this](const QString& identifier) {
            if (m_window && m_window->rootView()) m_window->rootView()->openSearchItem(identifier);
        };
        // The day's copy found the store damaged after all: nothing more is written (saves are refused),
        // and the window offers the newest good copy as at a start on a damaged file.
        connect(&PendingStoreCheck::notifier(), &PendingStoreCheck::Notifier::damageFound, this,
            [this](const QString& path, const QString& reason) {
                const StoreContext* context = m_store->storeContext();
                if (!context || context->path() != path || m_loadFailure) return;
                m_maintenance->setHeld(true);
                m_loadFailure = StoreOpenFailure{StoreOpenError::damaged, reason,
                    StoreCopies::latestGoodCopy(StoreFiles::copiesFolder()).value_or(QString()), path, true};
                if (m_window) m_window->showLoadFailure(*m_loadFailure);
                offerRestoreOverFailure();
            });
        intents.search = [this](const QString& terms) {
            if (m_window && m_window->rootView()) m_window->rootView()->showSearch(terms, *m_searchIndex);
        };
        connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            // The phase the window starts with does not count as a return.
            if (std::exchange(m_initialPhase, false) && state == Qt::ApplicationActive) return;
            m_maintenance->refreshOnActivation(state == Qt::ApplicationActive);
        });
    }
    m_preferences = std::make_shared<PreferencesServices>();
    m_preferences->defaults = &m_defaults;
    m_preferences->lock = m_lock.get();
    m_preferences->updates = m_updates.get();
    m_preferences->syncMonitor = &syncMonitor();
    m_preferences->mirroringStarted = m_store && m_store->syncStarted();
    m_preferences->rescheduleReminders = [this] {
        if (m_tasks && m_tasks->rescheduleReminders) m_tasks->rescheduleReminders();
    };
    m_preferences->refreshSearchIndex = [this] {
        if (m_searchKeeper) m_searchKeeper->refresh();
    };
    // Once the picker that asked has finished its event: the window's content is made again.
    m_preferences->changeLanguage = [this](AppLanguage language) {
        QMetaObject::invokeMethod(
            this, [this, language] { setLanguage(language); }, Qt::QueuedConnection);
    };
    m_preferences->requestNotifications = &requestNotificationAccess;
    m_preferences->qtTranslated = [](AppLanguage language) { return QtTranslations::isInstalled(language); };
    m_preferences->remindersWhileClosed
        = [] { return ReminderTimer::canRunWhileClosed(ReminderTimer::Setup::standard()); };

    // The lock's state decides what the search index may hold: nothing from the moment it is on.
    connect(m_lock.get(), &AppLock::settingsChanged, this, [this] {
        if (!m_lock->isEnabled()) return;
        if (m_searchKeeper)
            m_searchKeeper->clear();
        else
            m_searchIndex->deleteDomain(SearchIndex::domain);
    });
}

TavolinApp::~TavolinApp()
{
    // Quitting closes no window: the frame is kept here.
    keepWindowFrame();
    if (m_window) delete m_window;
    // A file made for saving and not saved (a backup on disk) goes with the program.
    ExportCenter::shared().setPending(std::nullopt);
    IntentContext& intents = IntentContext::shared();
    if (intents.navigation == m_navigation.get()) intents = IntentContext{};
}

void TavolinApp::keepWindowFrame()
{
    if (m_window && m_window->isVisible()) m_defaults.setValue(frameKey, m_window->savedFrame());
}

bool TavolinApp::upkeepRunning() const
{
    return (m_maintenance && m_maintenance->isBusy()) || m_searchWaitsForFigures
        || (m_searchKeeper && m_searchKeeper->isBusy());
}

void TavolinApp::afterHomeFigures(std::function<void()> then)
{
    DashboardView* home = m_window ? m_window->findChild<DashboardView*>() : nullptr;
    if (!home) {
        then();
        return;
    }
    m_searchWaitsForFigures = true;
    home->afterFiguresUnderWay(this, [this, then = std::move(then)] {
        m_searchWaitsForFigures = false;
        then();
    });
}

void TavolinApp::showMainWindow()
{
    if (!m_window) {
        auto buildContent = [this]() -> RootView* {
            if (!m_store || m_loadFailure) return nullptr;
            return new RootView(
                *m_store, *m_navigation, *m_lock, m_defaults, *m_maintenance, m_introMusic, m_preferences);
        };
        auto buildMenus = [this](QMainWindow& window) {
            CommandHooks hooks;
            hooks.showMainWindow = [this] { showMainWindow(); };
            // The backup presenter takes these: save a backup file, choose one to restore.
            hooks.saveBackup = [] { BackupCenter::shared().setShowingSave(true); };
            hooks.restoreBackup = [] { BackupCenter::shared().setChoosingFile(true); };
            hooks.exportData = [this] {
                if (m_window && m_store && m_store->storeContext())
                    DataExportActions::exportAll(m_window, *m_store->storeContext());
            };
            hooks.exportEncrypted = [this] {
                if (m_window && m_store && m_store->storeContext())
                    DataExportActions::presentEncryptedExport(m_window, *m_store->storeContext());
            };
            hooks.openEncryptedExport = [this] {
                if (m_window) DataExportActions::chooseEncryptedExport(m_window);
            };
            hooks.openUrl = [this](const QUrl& url) {
                if (m_window) openExternally(m_window->centralWidget(), url);
            };
            hooks.showMessage = [this](const QString& message) {
                auto* box = new QMessageBox(
                    QMessageBox::Information, QStringLiteral("Tavolin"), message, QMessageBox::Ok, m_window);
                box->setAttribute(Qt::WA_DeleteOnClose);
                box->open();
            };
            hooks.quit = [this] { quit(); };
            return new MenuCommands(*window.menuBar(), *m_navigation, m_updates.get(), hooks, *m_gate,
                m_store && !m_loadFailure, &window);
        };
        m_window = new MainWindow(buildContent, m_loadFailure.value_or(StoreOpenFailure{}), buildMenus);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->restoreFrame(m_defaults.value(frameKey).toByteArray());
        // The window's close is the user's Quit.
        m_window->setCloseQuits([this] { quit(); },
            m_windowManagerAtoms ? m_windowManagerAtoms : WindowManagerClose::ofDisplay());
        // After a restore every screen is made again on the records now stored.
        m_backups = new BackupPresenter(
            m_window, m_store ? m_store->storeContext() : nullptr, m_defaults, m_navigation.get(), [this] {
                if (m_window) m_window->rebuild();
                if (m_searchKeeper) m_searchKeeper->refresh();
            });
        offerRestoreOverFailure();
    }
    if (m_window->isMinimized())
        m_window->showNormal();
    else
        m_window->show();
    m_window->raise();
    m_window->activateWindow();
    // A sheet open over the window stays in front of it, with the keyboard.
    if (QWidget* sheet = QApplication::activeModalWidget()) {
        sheet->raise();
        sheet->activateWindow();
    }
}

void TavolinApp::offerRestoreOverFailure()
{
    if (!m_backups || !m_loadFailure) return;
    if (!m_loadFailure->canBeReplaced()) {
        m_backups->refuseRestore(m_loadFailure->advice());
        return;
    }
    // The file that failed is what a backup takes the place of; a file this run still holds waits for
    // the next start.
    const auto when
        = m_loadFailure->foundWhileOpen ? StoreCopies::Replacing::atNextStart : StoreCopies::Replacing::now;
    m_backups->setDamagedStore(m_loadFailure->storePath, when, [this](const QString& keptAs) {
        if (auto* screen = m_window ? m_window->findChild<DamagedStoreScreen*>() : nullptr)
            screen->showRestored(keptAs);
    });
}

void TavolinApp::setLanguage(AppLanguage language)
{
    if (language == m_language) return;
    m_language = language;
    AppLanguage::setCurrent(language, m_defaults);
    QtTranslations::install(language);
    if (m_window) m_window->rebuild();
    if (m_store) {
        m_tasks->rescheduleReminders();
        m_searchKeeper->languageChanged();
    }
}

void TavolinApp::quit(ProgramQuit::Asker asker)
{
    // A sheet run modal from a screen lives on that screen's stack until its event loop returns: the
    // main window is kept until the program ends, or deleting it would delete the sheet under the
    // code that runs it.
    if (m_window) m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    m_quit->request(asker);
}

void TavolinApp::perform(const ShortcutCommand& command)
{
    if (m_quit->isEnding()) return;
    // The window comes forward at once (with the lock screen when locked, or the sheet open over it).
    showMainWindow();
    const auto run = [command] { tavolin::perform(command, IntentContext::shared()); };
    // A shop's answer goes to the sheet that waits for it, which is open: only the lock holds it.
    if (command.action == ShortcutAction::shopCallback)
        m_gate->runWhenOpen(run);
    else
        m_outside->run(run, encode(command));
}

} // namespace tavolin
