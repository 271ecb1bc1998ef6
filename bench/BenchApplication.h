// The application as a user starts it, on a store file made once for a benchmark: no password asked,
// clients and sent documents with two lines each.
#pragma once

#include "App/MainWindow.h"
#include "App/RootView.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Foundation/DecodingPool.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "FreezeMeter.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "RealisticStore.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

namespace tavolin::bench {

// Takes every password, so that the lock's sheet is driven without the account's own.
class NoAuthenticator final : public Authenticator {
public:
    void authenticate(QByteArray& password, std::function<void(AuthenticationOutcome)> done) override
    {
        wipe(password);
        done({.success = true});
    }
};

// `documents` invoices and quotes spread over `clients` clients; the documents made are handed back.
inline QList<Document*> addClientsAndDocuments(StoreContext& context, int clients, int documents)
{
    QList<Client*> made;
    for (int index = 0; index < clients; ++index)
        made.append(context.create<Client>(QStringLiteral("Client %1").arg(index)));
    QList<Document*> result;
    for (int index = 0; index < documents; ++index) {
        Document* document
            = context.create<Document>(index % 3 ? QStringLiteral("invoice") : QStringLiteral("quote"));
        document->setClient(made[index % clients]);
        document->setNumber(QStringLiteral("F-2026-%1").arg(index, 5, 10, QLatin1Char('0')));
        document->setStatusRaw(QStringLiteral("sent"));
        DocumentLine line;
        line.label = QStringLiteral("Prestation %1").arg(index);
        line.unitPriceCents = 10000 + index;
        document->setLines({line, line});
        result.append(document);
    }
    return result;
}

// The main window shown on the store at `path`, as after a start without a password.
inline std::unique_ptr<TavolinApp> startApplication(const QString& path, MemoryDefaults& defaults)
{
    TavolinApp::Services services;
    services.store
        = std::make_unique<StoreShellStore>(take(StoreContext::open(path), "the store could not be opened"));
    services.lock = std::make_unique<AppLock>(defaults, std::make_unique<NoAuthenticator>());
    // No update check and an index in memory: what is measured is the screens' work.
    services.updates = std::unique_ptr<UpdateBackend>();
    services.searchIndex = std::make_unique<MemorySearchIndex>();
    auto app = std::make_unique<TavolinApp>(
        *LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app->showMainWindow();
    return app;
}

// Runs the event loop for the time given; a set-up failure held meanwhile is thrown after it.
inline void runEventsFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    throwHeldFailure();
}

// Waits for the workers, after the time given to the screen to take what they bring (a busy machine
// may read for longer than that): what the screen does with what they bring is measured too.
inline void settleScreen()
{
    runEventsFor(400);
    runUntil(
        [] { return workerPool()->activeThreadCount() == 0 && decodingPool()->activeThreadCount() == 0; });
    runEventsFor(20);
}

// The worst of the iterations: the longest freeze, the thread's processor time in its busiest stretch
// and its longest wait for something else than a processor.
struct Worst {
    double freezeMs = 0;
    double cpuMs = 0;
    double blockedMs = 0;
    void keep(const FreezeMeter& meter)
    {
        freezeMs = std::max(freezeMs, meter.longestMs());
        cpuMs = std::max(cpuMs, meter.busiestCpuMs());
        blockedMs = std::max(blockedMs, meter.longestBlockedMs());
    }
    void report(benchmark::State& state) const
    {
        state.counters["longestFreezeMs"] = freezeMs;
        state.counters["busiestCpuMs"] = cpuMs;
        state.counters["blockedMs"] = blockedMs;
    }
};

// The program on a private copy of the realistic store, started on a screen that reads nothing, its
// start-up upkeep over. `prepareStore` may change the copy (given its path) before the program opens it.
struct RunningProgram {
    explicit RunningProgram(const std::function<void(const QString& storePath)>& prepareStore = {})
    {
        copyOfRealisticDataHome(folder.path());
        if (prepareStore) prepareStore(folder.filePath(QStringLiteral("Tavolin/Zurevi.store")));
        defaults.setValue(QStringLiteral("introSeen"), true);
        defaults.setValue(QStringLiteral("onboardingDone"), true);
        app = startApplication(folder.filePath(QStringLiteral("Tavolin/Zurevi.store")), defaults);
        app->window()->rootView()->animateSections = false;
        open(AppSection::about);
        // The upkeep, and anything it handed to other threads.
        runUntil([this] { return !app->upkeepRunning(); });
        runEventsFor(200);
    }
    ~RunningProgram()
    {
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The reads the screens left running end before the folder and its store go.
        (void)waitForWorkersToEnd(60000);
    }
    StoreContext& context() { return *app->store()->storeContext(); }
    QWidget* screen() { return app->window()->rootView()->currentScreen(); }
    void open(AppSection section)
    {
        app->navigation()->setSection(section);
        paintOnScreen(*app->window());
    }
    // Away to a screen that reads nothing, the old screen gone: the start of a switch.
    void leave()
    {
        open(AppSection::about);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        runEventsFor(50);
    }

    QTemporaryDir folder;
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app;
};

} // namespace tavolin::bench
