// The intro coming over the sections (asked again from the About screen or the Help menu) and going
// when finished: its motion, driven through its time, and the switch at once without animations.
#include "App/RootView.h"
#include "App/StartupMaintenance.h"
#include "Foundation/UserDefaults.h"
#include "Intro/views/IntroView.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "UI/LayerTransition.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeAuthenticator;
using Motion = LayerTransition::Motion;

namespace {

// Drives the intro in and out of a real root view and checks its movement at chosen instants
// rather than by waiting. Setting the presenting flag on the navigation brings the intro up, and
// Escape in the intro clears it. Each change is then read from the root view: which page its stack
// shows, and which transition, if any, is running. The animation switch is shared by the whole
// process, so the fixture turns it on before each test and puts the earlier value back afterwards.
class IntroTransition : public ::testing::Test {
protected:
    void SetUp() override
    {
        animationsWere = SpringValue::animationsEnabled();
        SpringValue::setAnimationsEnabled(true);
        root.resize(900, 600);
        root.show();
    }
    void TearDown() override { SpringValue::setAnimationsEnabled(animationsWere); }

    // Runs the transition in place to its end; it then removes itself.
    static void runToEnd(LayerTransition* transition)
    {
        // Becomes null by itself when the transition is destroyed, so the last check can tell
        // without touching a dead object.
        QPointer<LayerTransition> watched(transition);
        transition->animation().setCurrentTime(transition->animation().duration());
        // Deferred deletions wait for an event loop, which the test doesn't run, so they are
        // delivered by hand here.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(watched, nullptr);
    }

    QWidget* shown() const { return root.findChild<QStackedWidget*>()->currentWidget(); }

    bool animationsWere = true;
    MemoryDefaults defaults = tavolin::testing::returningUser();
    AppNavigation navigation{{QStringLiteral("tavolin")}, defaults};
    MemoryShellStore store;
    StartupTasks tasks = StartupTasks::none();
    StartupMaintenance maintenance{store, navigation, defaults, tasks};
    std::unique_ptr<AppLock> lock
        = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
    tavolin::testing::SilentMusic music;
    // Declared last because it is built from the members above: they exist before it and, as
    // members are destroyed in reverse order, outlive it.
    RootView root{store, navigation, *lock, defaults, maintenance, music};
};

} // namespace

TEST_F(IntroTransition, TheIntroComesScaledDownAndFadingInThenGoesGrowingAndFadingOut)
{
    ASSERT_EQ(root.introTransition(), nullptr);
    navigation.setPresentingIntro(true);
    QPointer<IntroView> intro = root.findChild<IntroView*>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(shown(), intro.data()); // live under its motion
    LayerTransition* coming = root.introTransition();
    ASSERT_NE(coming, nullptr);
    // Scale from and to, opacity from and to, then milliseconds: it shrinks from 1.03 to 1 while
    // fading in.
    EXPECT_EQ(coming->motion(), (Motion{1.03, 1, 0, 1, 500}));
    EXPECT_EQ(coming->animation().duration(), 500);
    coming->animation().setCurrentTime(0);
    EXPECT_DOUBLE_EQ(coming->scale(), 1.03);
    EXPECT_DOUBLE_EQ(coming->opacity(), 0);
    // 100 of 500 ms is a fifth of the time; a steady fade would already stand at 0.2.
    coming->animation().setCurrentTime(100); // slow at its start
    EXPECT_LT(coming->opacity(), 0.2);
    coming->animation().setCurrentTime(250); // half-way in time is half-way in an ease in and out
    EXPECT_NEAR(coming->scale(), 1.015, 0.001);
    EXPECT_NEAR(coming->opacity(), 0.5, 0.01);
    root.grab().save(tavolin::testing::galleryPath(QStringLiteral("intro-coming.png")));
    runToEnd(coming);
    EXPECT_TRUE(intro->isVisible());

    QTest::keyClick(intro.data(), Qt::Key_Escape);
    EXPECT_FALSE(navigation.presentingIntro());
    LayerTransition* going = root.introTransition();
    ASSERT_NE(going, nullptr);
    EXPECT_EQ(going->motion(), (Motion{1, 1.03, 1, 0, 550}));
    EXPECT_EQ(
        shown(), root.sidebar()->parentWidget()); // the sections are back under the intro's last picture
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(intro, nullptr); // the live intro goes at once; its picture fades
    // Half of 550 ms, so the scale is midway between 1 and 1.03.
    going->animation().setCurrentTime(275);
    EXPECT_NEAR(going->scale(), 1.015, 0.001);
    runToEnd(going);
    EXPECT_TRUE(root.sidebar()->isVisible());
}

TEST_F(IntroTransition, OnlyFadesWhenMotionIsReducedAndSwitchesAtOnceWithoutAnimations)
{
    // The first argument tells coming from going, the second asks for reduced motion: the scale
    // stays at 1 and only the opacity changes, over 300 ms.
    EXPECT_EQ(RootView::introMotion(true, true), (Motion{1, 1, 0, 1, 300}));
    EXPECT_EQ(RootView::introMotion(false, true), (Motion{1, 1, 1, 0, 300}));

    SpringValue::setAnimationsEnabled(false);
    navigation.setPresentingIntro(true);
    // No transition is created at all, so the page has already switched when the setter returns.
    EXPECT_EQ(root.introTransition(), nullptr);
    QPointer<IntroView> intro = root.findChild<IntroView*>();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(shown(), intro.data());
    QTest::keyClick(intro.data(), Qt::Key_Escape);
    EXPECT_FALSE(navigation.presentingIntro());
    EXPECT_EQ(root.introTransition(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(intro, nullptr);
    EXPECT_TRUE(root.sidebar()->isVisible());
}
