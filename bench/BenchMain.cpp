// Entry of every benchmark program: an offscreen application in test mode, then Google Benchmark.
#include "Foundation/TestHarness.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tavolin::TestHarness::enable();
    QApplication application(argc, argv);
    // Text measures and prints as in the program: the embedded Noto fonts.
    tavolin::registerApplicationFonts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
