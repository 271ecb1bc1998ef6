// Start-up to the first painted main window over a store of 10,000 documents, and switching sections.
#include "App/RootView.h"
#include "BenchApplication.h"
#include "Model/Company.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tavolin;
using tavolin::bench::startApplication;

namespace {

constexpr int documentCount = 10'000;
constexpr int clientCount = 500;

// A store file with a complete company, clients and documents with lines, made once.
const QString& storeWithDocuments()
{
    static QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    static bool made = false;
    if (!made) {
        made = true;
        std::unique_ptr<StoreContext> context = *StoreContext::open(path);
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumière"));
        company->setSiren(QStringLiteral("123456789"));
        company->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        company->setPostalCode(QStringLiteral("69001"));
        company->setCity(QStringLiteral("Lyon"));
        bench::addClientsAndDocuments(*context, clientCount, documentCount);
        if (!context->save()) qFatal("the benchmark store could not be written");
    }
    return path;
}

} // namespace

// Opening the store, building the window and painting it once.
static void StartToFirstPaintedWindow(benchmark::State& state)
{
    storeWithDocuments();
    for (auto _ : state) {
        MemoryDefaults defaults;
        std::unique_ptr<TavolinApp> app = startApplication(storeWithDocuments(), defaults);
        benchmark::DoNotOptimize(app->window()->grab());
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, then the start-up upkeep that follows the first paint (company, search index of every
// document and client).
static void StartThroughStartupUpkeep(benchmark::State& state)
{
    storeWithDocuments();
    for (auto _ : state) {
        MemoryDefaults defaults;
        std::unique_ptr<TavolinApp> app = startApplication(storeWithDocuments(), defaults);
        benchmark::DoNotOptimize(app->window()->grab());
        app->maintenance()->runStartupMaintenance();
        state.PauseTiming();
        app.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(StartThroughStartupUpkeep)->Unit(benchmark::kMillisecond)->Iterations(5);

// Selecting the next section and painting the window.
static void SwitchSection(benchmark::State& state)
{
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app = startApplication(storeWithDocuments(), defaults);
    app->window()->rootView()->animateSections = false;
    app->window()->resize(1200, 780);
    QApplication::processEvents();
    const QList<AppSection> sections = allCases<AppSection>();
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % int(sections.size());
        app->navigation()->setSection(sections[next]);
        benchmark::DoNotOptimize(app->window()->grab());
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(SwitchSection)->Unit(benchmark::kMillisecond);
