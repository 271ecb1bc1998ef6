// Program entry: hands a launch's actions to the running instance, or starts the application (or the
// desktop search's provider, or the reminders' check while the program is closed).
#include "App/ClosedReminders.h"
#include "App/CommandLine.h"
#include "App/LaunchOptions.h"
#include "App/QuitSignals.h"
#include "App/SearchProvider.h"
#include "App/SingleInstance.h"
#include "App/TavolinApp.h"
#include "Foundation/DesktopIdentity.h"
#include "Foundation/HeifImages.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "UI/DesktopColorScheme.h"
#include "UI/StyleKit.h"
#ifdef TAVOLIN_TEST_HOOKS
#include "App/TestProbe.h"
#endif

#include <QApplication>
#include <QDBusConnection>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <expected>
#include <memory>
#include <optional>

namespace {

#ifdef TAVOLIN_BUILD_NUMBER
const QString buildNumber = QStringLiteral(TAVOLIN_BUILD_NUMBER);
#else
const QString buildNumber;
#endif

// Destroyed after the window and the store, just before the application object: see
// waitForWorkersToEnd. Bounded, so that a job stuck on a device (a fingerprint reader) never keeps a
// closed program alive.
struct WorkersEndBeforeTheApplication {
    ~WorkersEndBeforeTheApplication() { (void)tavolin::waitForWorkersToEnd(10000); }
};

} // namespace

int main(int argc, char** argv)
{
    // Read before any application object: --help, --version and a refused line need no display.
    std::expected<tavolin::LaunchOptions, int> read
        = tavolin::CommandLine::take(argc, argv, QStringLiteral(TAVOLIN_VERSION), buildNumber);
    if (!read) return read.error();
    const tavolin::LaunchOptions options = std::move(*read);
    tavolin::LaunchOptions::wipeSecrets(argc, argv);

    using Mode = tavolin::LaunchOptions::Mode;
    // The user's timer, while the program is closed: no window, no display needed.
    if (options.mode == Mode::reminders) return tavolin::runClosedReminders(argc, argv);
    // Started by the session bus for the desktop's search: no window, no instance of the program.
    if (options.mode == Mode::searchProvider) return tavolin::runSearchProvider(argc, argv);
    QApplication application(argc, argv);
    const WorkersEndBeforeTheApplication workersEnd;
    QApplication::setApplicationName(QStringLiteral("Tavolin"));
    QApplication::setDesktopFileName(tavolin::desktopId);
    // The about screen shows them; a build without a number says so there.
    QApplication::setApplicationVersion(QStringLiteral(TAVOLIN_VERSION));
    if (!buildNumber.isEmpty()) application.setProperty("tavolinBuildNumber", buildNumber);
    tavolin::installStyleKit(application);
    tavolin::HeifImages::install();

    // Without a folder closed to others the program runs on its own: nothing is handed over.
    const std::optional<QString> socketName = tavolin::SingleInstance::defaultServerName();
    if (socketName && tavolin::SingleInstance::sendToRunningInstance(options.commands, *socketName)) return 0;
    std::unique_ptr<tavolin::SingleInstance> instance;
    if (socketName) {
        instance = std::make_unique<tavolin::SingleInstance>(*socketName);
        instance->listen();
    }
    // Before the first window, so that it is painted in the appearance last seen, and the desktop's
    // answer, which nothing waits for, has the time the window takes to be made.
    tavolin::DesktopColorScheme colorScheme(QDBusConnection::sessionBus());
    tavolin::followDesktopColorScheme(application, colorScheme, tavolin::UserDefaults::standard());
    colorScheme.start(QStandardPaths::findExecutable(QStringLiteral("gsettings")));

    tavolin::TavolinApp::Services services;
    services.desktopLanguages = QLocale::system().uiLanguages();
    tavolin::TavolinApp tavolinApp(options, tavolin::UserDefaults::standard(), std::move(services));
#ifdef TAVOLIN_TEST_HOOKS
    tavolin::TestProbe::startIfAsked();
#endif
    // The desktop's logout and Ctrl+C end the program as its Quit command does, asking nothing: the
    // desktop waits a few seconds only.
    tavolin::QuitSignals quitSignals(
        [&tavolinApp] { tavolinApp.quit(tavolin::ProgramQuit::Asker::desktop); });
    if (instance) {
        QObject::connect(instance.get(), &tavolin::SingleInstance::activationRequested, &tavolinApp,
            &tavolin::TavolinApp::showMainWindow);
        QObject::connect(instance.get(), &tavolin::SingleInstance::commandReceived, &tavolinApp,
            &tavolin::TavolinApp::perform);
    }
    tavolinApp.showMainWindow();
    for (const tavolin::ShortcutCommand& command : options.commands)
        QTimer::singleShot(0, &tavolinApp, [&tavolinApp, command] { tavolinApp.perform(command); });
    return application.exec();
}
