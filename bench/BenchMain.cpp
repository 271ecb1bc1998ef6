// Entry of every benchmark program: an offscreen application in a home of its own, with the tests'
// stand-ins for the desktop's programs and secret service, then Google Benchmark.
#include "DesktopStandIns.h"
#include "Foundation/WorkerPool.h"
#include "PrivateHome.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The settings and files of the program in the benchmark are a user account's of its own; the
    // realistic stores stay where they are kept between runs, and the session bus is the machine's, as
    // the programs the benchmarks start have it.
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tavolin-bench-home-XXXXXX"));
    if (!home.isValid()) {
        std::fprintf(stderr, "no private home could be made under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    tavolin::testing::movePrivateHome(home.path());
    tavolin::testing::installDesktopStandIns();
    QApplication application(argc, argv);
    // Text measures and prints as in the program: the embedded Noto fonts.
    tavolin::registerApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // As the program ends: a read a measure left running would meet Qt's globals destroyed under it.
    (void)tavolin::waitForWorkersToEnd(60000);
    return 0;
}
