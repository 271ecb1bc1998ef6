// Entry of every test program: an offscreen application in a home of its own, with stand-ins for the
// desktop's programs and secret service, then GoogleTest.
#include "DesktopStandIns.h"
#include "Foundation/HeifImages.h"
#include "PrivateHome.h"
#include "UI/Fonts.h"
#include "UI/KeyboardAccess.h"
#include "UI/StyleKit.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests' dates and hours are those of a French business, whatever the machine's zone.
    qputenv("TZ", "Europe/Paris");
    tzset();
    // Each test program works in a temporary folder of its own, so programs run side by side never see
    // each other's files (and whatever a test leaves behind goes with the folder).
    QTemporaryDir privateTemp(QDir::tempPath() + QStringLiteral("/tavolin-tests-XXXXXX"));
    if (!privateTemp.isValid()) {
        std::fprintf(
            stderr, "no private temporary folder could be made under %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    qputenv("TMPDIR", QFile::encodeName(privateTemp.path()));
    // The program's settings file, store and other files are those of a user account of the test's own:
    // every test program starts as on a fresh account, and none reads or writes the user's.
    tavolin::testing::movePrivateHome(privateTemp.path());
    tavolin::testing::leaveNoBus(privateTemp.path());
    tavolin::testing::installDesktopStandIns();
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
