// Entry of every test program: an offscreen application in test mode, then GoogleTest.
#include "Foundation/TestHarness.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    tavolin::TestHarness::enable();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolin"));
    // Text measures the same in every test program and on every machine: the embedded Noto fonts.
    tavolin::registerApplicationFonts();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
