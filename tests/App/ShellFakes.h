// Stand-ins shared by the shell's tests: an authenticator that knows one password, and the whole program
// over a store file of its own.
#pragma once

#include "App/LaunchOptions.h"
#include "App/StartupTasks.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Foundation/UserDefaults.h"
#include "Intro/IntroMusicPlaying.h"
#include "Shell/AppLock.h"
#include "Shell/Authenticator.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"

#include <QList>
#include <functional>
#include <memory>

namespace tavolin::testing {

class FakeAuthenticator final : public Authenticator {
public:
    explicit FakeAuthenticator(QByteArray accepted = "secret")
        : m_accepted(std::move(accepted))
    { }

    void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) override
    {
        const bool success = password == m_accepted;
        ++calls;
        wipe(password);
        AuthenticationOutcome outcome{
            success, success ? QString() : QStringLiteral("Mot de passe incorrect.")};
        if (deferred)
            pending.append([done, outcome] { done(outcome); });
        else
            done(outcome);
    }

    // Answers later, when the test calls the pending replies.
    bool deferred = false;
    QList<std::function<void()>> pending;
    int calls = 0;

private:
    QByteArray m_accepted;
};

// The settings of a user past the first start: the intro seen and the welcome dialog done.
inline MemoryDefaults returningUser()
{
    MemoryDefaults defaults;
    defaults.setValue(QStringLiteral("introSeen"), true);
    defaults.setValue(QStringLiteral("onboardingDone"), true);
    return defaults;
}

// The intro's music, heard by nobody: it counts what it was asked to play.
class SilentMusic final : public IntroMusicPlaying {
public:
    void prepare(QObject*, std::function<void()> ready) override { ready(); }
    void sync(IntroStep, double) override { ++syncs; }
    void fadeOut() override { }
    int syncs = 0;
};

} // namespace tavolin::testing

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace tavolin::testing {

// Runs the event loop until the condition holds or the time is up; the condition's last value. The time
// is long: it is spent only when the test fails, and a machine running every test at once can take a
// few seconds to bring up a window.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

// Runs the event loop for the time given.
inline void spin(int milliseconds)
{
    waitUntil([] { return false; }, milliseconds);
}

// The numbers an X server gives the window manager's messages and its close, for a program that does
// not run on one: what its window manager sends is handed to the program's native event filters.
inline constexpr WindowManagerClose::Atoms windowManagerAtoms{301, 302};

// The program as it starts for a user past the intro, over a store file of its own, with a fake lock, no
// start-up tasks and no updates.
struct ProgramOnFile {
    // Over a new store file, or over `context` (a store file in a test folder); the lock checks
    // "secret" unless given an authenticator of its own.
    explicit ProgramOnFile(std::unique_ptr<StoreContext> context = tavolin::testing::storeFile(),
        std::unique_ptr<Authenticator> authenticator = nullptr)
    {
        if (!authenticator) authenticator = std::make_unique<FakeAuthenticator>();
        TavolinApp::Services services;
        auto shellStore = std::make_unique<StoreShellStore>(std::move(context));
        store = shellStore.get();
        services.store = std::move(shellStore);
        services.lock = std::make_unique<AppLock>(defaults, std::move(authenticator));
        services.tasks = std::make_unique<StartupTasks>(StartupTasks::none());
        services.updates = std::unique_ptr<UpdateBackend>();
        services.introMusic = &music;
        services.endProgram = [this] {
            ++ends;
            if (end)
                end();
            else
                QCoreApplication::exit(0);
        };
        services.windowManagerAtoms = windowManagerAtoms;
        app = std::make_unique<TavolinApp>(
            *LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    }
    StoreContext& context() { return store->context(); }

    MemoryDefaults defaults = returningUser();
    SilentMusic music;
    StoreShellStore* store = nullptr;
    // How often the program's quit ended it, and what ends then: a loop of the test's own, else the
    // application's as in the program.
    int ends = 0;
    std::function<void()> end;
    std::unique_ptr<TavolinApp> app;
};

} // namespace tavolin::testing
