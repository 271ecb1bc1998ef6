// Entry of every test program: an offscreen application in test mode, then GoogleTest.
#include "Foundation/HeifImages.h"
#include "Foundation/TestHarness.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/StyleKit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    tavolin::TestHarness::enable();
    // Each test program works in a temporary folder of its own, so programs run side by side never see
    // each other's files (and whatever a test leaves behind goes with the folder).
    QTemporaryDir privateTemp(QDir::tempPath() + QStringLiteral("/tavolin-tests-XXXXXX"));
    if (privateTemp.isValid()) qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolin"));
    // Text measures the same in every test program and on every machine: the embedded Noto fonts.
    tavolin::registerApplicationFonts();
    tavolin::HeifImages::install();
    tavolin::refreshStyleSheetsOnPaletteChange(application);
    tavolin::installKeyboardAccess(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
