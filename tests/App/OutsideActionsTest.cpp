// An action from outside the window (a later launch's verb, the desktop's search, a notification)
// waits while something is open over the window that a screen runs, and while the lock is on; what
// waited then runs in its order, each waiting again for what the one before opened.
#include "App/OutsideActions.h"

#include "App/LockGate.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Shop/ShopAuthorization.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::waitUntil;

namespace {

// Waits for what waits to look at the window twice more: each time, what was open over the window kept
// it waiting. While the lock is on, nothing looks: the unlock wakes what waits.
bool lookedTwice(const OutsideActions& actions)
{
    auto* lookAgain = actions.findChild<QTimer*>();
    if (!lookAgain) return false;
    QSignalSpy looks(lookAgain, &QTimer::timeout);
    return waitUntil([&] { return looks.size() >= 2; });
}

// The tests run the event loop by hand, below any loop of the application's.
constexpr int testLoopLevel = 0;

struct Window {
    Window()
    {
        SpringValue::setAnimationsEnabled(false);
        QByteArray password("secret");
        lock.setEnabled(true, password);
        window.resize(800, 600);
        premiumAlertHost(&window);
        screen = new QWidget(&window);
        window.show();
        QApplication::processEvents();
    }

    MemoryDefaults defaults;
    AppLock lock{defaults, std::make_unique<tavolin::testing::FakeAuthenticator>()};
    LockGate gate{lock};
    QWidget window;
    QWidget* screen;
    OutsideActions actions{gate, [this] { return windowBusy(&window, testLoopLevel); }};
};

} // namespace

TEST(OutsideActions, AnActionWaitsForWhatIsOpenOverTheWindowAndRunsOnceItCloses)
{
    struct Case {
        const char* what;
        // Opens it and hands back what closes it.
        std::function<std::function<void()>(Window&)> open;
    };
    const Case cases[] = {
        {"a sheet",
            [](Window& w) -> std::function<void()> {
                auto* sheet = new QDialog(w.screen);
                sheet->setAttribute(Qt::WA_DeleteOnClose);
                sheet->open();
                return [sheet] { sheet->reject(); };
            }},
        {"a menu",
            [](Window& w) -> std::function<void()> {
                auto* menu = new QMenu(w.screen);
                menu->addAction(QStringLiteral("Supprimer"));
                menu->popup(w.window.mapToGlobal(QPoint(40, 40)));
                return [menu] { delete menu; };
            }},
        {"an alert",
            [](Window& w) -> std::function<void()> {
                PremiumAlertModifier* alert
                    = premiumAlert(w.screen, QStringLiteral("Émettre la facture ?"), std::nullopt,
                        QStringLiteral("Émettre"), false, QStringLiteral("checkmark.seal.fill"), true, [] {});
                alert->setPresented(true);
                return [alert] { alert->setPresented(false); };
            }},
        {"the lock",
            [](Window& w) -> std::function<void()> {
                w.lock.lockIfEnabled();
                return [&w] {
                    QByteArray password("secret");
                    w.lock.unlock(password);
                };
            }},
        // A sheet the lock covered is still open at the unlock: the action goes on waiting for it.
        {"the lock over a sheet",
            [](Window& w) -> std::function<void()> {
                auto* sheet = new QDialog(w.screen);
                sheet->setAttribute(Qt::WA_DeleteOnClose);
                sheet->open();
                w.lock.lockIfEnabled();
                return [&w, sheet] {
                    QByteArray password("secret");
                    w.lock.unlock(password);
                    EXPECT_TRUE(lookedTwice(w.actions));
                    sheet->reject();
                };
            }},
    };
    for (const Case& c : cases) {
        Window w;
        int ran = 0;
        ASSERT_TRUE(w.actions.run([&] { ++ran; })) << "with nothing open the action runs at once";
        ASSERT_EQ(ran, 1);
        const std::function<void()> close = c.open(w);
        EXPECT_FALSE(w.actions.run([&] { ++ran; })) << c.what;
        if (w.lock.isLocked())
            QApplication::processEvents();
        else
            EXPECT_TRUE(lookedTwice(w.actions)) << c.what;
        EXPECT_EQ(ran, 1) << "the action ran over " << c.what;
        EXPECT_EQ(w.actions.waitingCount(), 1) << c.what;
        close();
        EXPECT_TRUE(waitUntil([&] { return ran == 2; })) << "the action did not run after " << c.what;
        EXPECT_EQ(w.actions.waitingCount(), 0) << c.what;
    }
}

TEST(OutsideActions, WhatWaitedRunsInItsOrderEachWaitingForTheSheetTheOneBeforeOpened)
{
    Window w;
    auto* first = new QDialog(w.screen);
    first->setAttribute(Qt::WA_DeleteOnClose);
    first->open();
    QStringList ran;
    QPointer<QDialog> opened;
    w.actions.run([&] {
        ran << QStringLiteral("nouvelle dépense");
        // As a new expense opens its sheet.
        opened = new QDialog(w.screen);
        opened->setAttribute(Qt::WA_DeleteOnClose);
        opened->open();
    });
    w.actions.run([&] { ran << QStringLiteral("trésorerie"); });
    // The same request asked again while it waits is that one request.
    for (int click = 0; click < 3; ++click)
        w.actions.run([&] { ran << QStringLiteral("facture"); }, "--new-invoice");
    EXPECT_TRUE(lookedTwice(w.actions));
    EXPECT_EQ(ran, QStringList());
    EXPECT_EQ(w.actions.waitingCount(), 3);

    first->reject();
    ASSERT_TRUE(waitUntil([&] { return !ran.isEmpty(); }));
    EXPECT_TRUE(lookedTwice(w.actions));
    EXPECT_EQ(ran, QStringList{QStringLiteral("nouvelle dépense")}) << "the others ran over its sheet";
    ASSERT_TRUE(opened);
    opened->reject();
    EXPECT_TRUE(waitUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran,
        (QStringList{
            QStringLiteral("nouvelle dépense"), QStringLiteral("trésorerie"), QStringLiteral("facture")}));

    // A flood from outside fills no memory: what comes past the limit is dropped.
    auto* sheet = new QDialog(w.screen);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    int flooded = 0;
    for (int count = 0; count < OutsideActions::maximumWaiting + 8; ++count)
        w.actions.run([&] { ++flooded; });
    EXPECT_EQ(w.actions.waitingCount(), OutsideActions::maximumWaiting);
    sheet->reject();
    EXPECT_TRUE(waitUntil([&] { return flooded == OutsideActions::maximumWaiting; }));
}

// The code that ran a sheet with exec goes on after the sheet's window has closed, until its loop
// returns: an action that came meanwhile waits for that too.
TEST(OutsideActions, ASheetsOwnLoopHoldsTheActionUntilItReturns)
{
    Window w;
    int ran = 0;
    int ranInside = -1;
    QEventLoop sheetLoop;
    QTimer::singleShot(0, &sheetLoop, [&] {
        w.actions.run([&] { ++ran; });
        // The sheet's loop returns once the action has looked at the window twice from inside it.
        auto* lookAgain = w.actions.findChild<QTimer*>();
        if (!lookAgain) {
            ADD_FAILURE() << "no look again";
            return sheetLoop.quit();
        }
        auto looks = std::make_shared<int>(0);
        QObject::connect(lookAgain, &QTimer::timeout, &sheetLoop, [&, looks] {
            if (++*looks < 2) return;
            ranInside = ran;
            sheetLoop.quit();
        });
    });
    sheetLoop.exec();
    EXPECT_EQ(ranInside, 0);
    EXPECT_TRUE(waitUntil([&] { return ran == 1; }));
}

// Through the program as a later launch reaches it: the desktop's actions wait for the sheet open over
// the window; a shop's answer goes at once to the sheet that waits for it.
TEST(OutsideActions, TheProgramHoldsTheDesktopsActionsForTheSheetButNotTheShopsAnswer)
{
    SpringValue::setAnimationsEnabled(false);
    tavolin::testing::ProgramOnFile program;
    TavolinApp& app = *program.app;
    app.showMainWindow();
    app.window()->rootView()->animateSections = false;
    QApplication::processEvents();
    auto* sheet = new QDialog(app.window()->rootView()->currentScreen());
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
    QSignalSpy answers(&ShopCallbackInbox::shared(), &ShopCallbackInbox::received);

    app.perform({ShortcutAction::openForecast, {}});
    app.perform({ShortcutAction::shopCallback, QStringLiteral("tavolin-boutique://connectee?etat=1")});
    EXPECT_TRUE(waitUntil([&] { return answers.count() > 0; }));
    EXPECT_TRUE(lookedTwice(app.outsideActions()));
    EXPECT_EQ(answers.count(), 1);
    EXPECT_EQ(app.navigation()->section(), AppSection::dashboard);
    EXPECT_EQ(app.outsideActions().waitingCount(), 1);
    EXPECT_TRUE(sheet->isVisible());

    sheet->reject();
    EXPECT_TRUE(waitUntil([&] { return app.navigation()->section() == AppSection::forecast; }));
}
