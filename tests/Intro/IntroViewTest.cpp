/*
 * Drives the introduction's screen with synthetic clicks, keys and a manual clock, and checks
 * which step it shows, where its buttons are and what it repaints, saving pictures of its poses to
 * a gallery. ViewFixture puts a real IntroView on a manual clock, fake music and defaults in
 * memory; moving the clock moves the session, while repaints still need the Qt event loop. Other
 * tests paint illustrations or blurred stages straight onto images, and the last one goes through
 * the shell, from the menu to the view's removal. Moments are visited in rising order, because
 * at() advances the clock.
 */
#include "Intro/views/IntroView.h"

#include "../App/ShellFakes.h"
#include "App/AppCommands.h"
#include "App/RootView.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroLayout.h"
#include "Intro/IntroSession.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroStagePainter.h"
#include "IntroFakes.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeMusic;
using tavolin::testing::galleryPath;

namespace {

struct ViewFixture {
    explicit ViewFixture(QSize size = QSize(1200, 800), bool reduceMotion = false, bool dark = false)
    {
        // A static switch for the whole process, put back by the destructor so that later tests
        // get their springs again.
        SpringValue::setAnimationsEnabled(false);
        IntroView::Options options;
        // The options hold plain pointers to the fixture's members, which are declared before the
        // view and so outlive it.
        options.clock = &clock;
        options.music = &music;
        options.defaults = &defaults;
        options.settings.reduceMotion = reduceMotion;
        options.settings.arguments = {QStringLiteral("tavolin")};
        view = std::make_unique<IntroView>(options, [this] { ++finishes; });
        // Dark is made by a palette on the view itself, set before it is first shown, so the rest
        // of the application keeps its colours.
        if (dark) {
            QPalette palette = view->palette();
            palette.setColor(QPalette::Window, QColor(30, 30, 32));
            palette.setColor(QPalette::WindowText, Qt::white);
            view->setPalette(palette);
        }
        view->resize(size);
        view->show();
        QApplication::processEvents();
        start = clock.now();
    }
    ~ViewFixture() { SpringValue::setAnimationsEnabled(true); }

    // Moves the clock to `seconds` after the screen appeared.
    void at(double seconds) { clock.advanceTo(start + seconds); }
    void save(const QString& name) const { view->grab().save(galleryPath(name + QStringLiteral(".png"))); }

    ManualIntroClock clock;
    FakeMusic music;
    MemoryDefaults defaults;
    int finishes = 0;
    std::unique_ptr<IntroView> view;
    double start = 0;
};

// The mean colour difference between two pictures of one size, 0 to 255.
double difference(const QImage& a, const QImage& b)
{
    // One 32-bit pixel layout for both, so that rows can be read as QRgb. The second picture is
    // read with the first one's bounds, so the sizes have to match.
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double total = 0;
    for (int row = 0; row < x.height(); row += 2) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); column += 2)
            total += std::abs(qRed(p[column]) - qRed(q[column]))
                + std::abs(qGreen(p[column]) - qGreen(q[column]))
                + std::abs(qBlue(p[column]) - qBlue(q[column]));
    }
    // Every second row and column is sampled: 1200 × 800 gives 600 × 400 points with three
    // channels each, the divisor here.
    return total / (3.0 * (x.height() / 2) * (x.width() / 2));
}

} // namespace

TEST(IntroView, EveryStepPlaysThroughItsFramesAtTheLargestSize)
{
    ViewFixture fixture;
    struct Moment {
        double at;
        const char* name;
    };
    // Seconds from the screen's start: each step's opening, middle and final poses, and the changes.
    const Moment moments[]
        = {{0.05, "welcome-0.05"}, {0.45, "welcome-0.45"}, {0.9, "welcome-0.9"}, {1.25, "welcome-1.25"},
            {1.6, "welcome-1.6"}, {3.0, "welcome-3.0"}, {3.125 + 0.12, "change-documents"},
            {3.125 + 0.3, "documents-0.3"}, {3.125 + 0.6, "documents-0.6"}, {3.125 + 1.2, "documents-1.2"},
            {3.125 + 1.9, "documents-1.9"}, {3.125 + 2.45, "documents-2.45"}, {5.625 + 0.45, "regimes-0.45"},
            {5.625 + 0.9, "regimes-0.9"}, {5.625 + 2.45, "regimes-2.45"}, {8.125 + 0.2, "change-devices"},
            {8.125 + 0.7, "devices-0.7"}, {8.125 + 1.3, "devices-1.3"}, {8.125 + 2.5, "devices-2.5"}};
    QImage previous;
    for (const Moment& moment : moments) {
        fixture.at(moment.at);
        const QImage frame = fixture.view->grab().toImage();
        frame.save(galleryPath(QStringLiteral("intro-1200x800-%1.png").arg(QLatin1String(moment.name))));
        if (!previous.isNull()) {
            EXPECT_GT(difference(previous, frame), 0.05) << moment.name; // it moves
        }
        previous = frame;
    }
    EXPECT_EQ(fixture.view->session().step(), IntroStep::devices);
    // At 8.125 + 2.5 s the last step has played out its time, yet it waits for the user and keeps
    // moving.
    EXPECT_TRUE(fixture.view->isAnimating());
}

TEST(IntroView, EachIllustrationBuildsItselfFromItsFirstToItsFinalPose)
{
    // A strip per step: the illustration alone at moments of its own time, then still (t = 100).
    const double moments[] = {0.1, 0.2, 0.35, 0.6, 0.9, 1.2, 1.5, 1.9, 2.4, 100};
    constexpr int scale = 2;
    constexpr QSizeF cell(420, 330); // room for what overflows the 340 × 250 box
    for (IntroStep step : allIntroSteps()) {
        // Ten cells in two rows of five, 2100 × 660 units drawn at double size, hence 4200 × 1320
        // pixels.
        QImage strip((QSizeF(cell.width() * 5, cell.height() * 2) * scale).toSize(),
            QImage::Format_ARGB32_Premultiplied);
        strip.fill(QColor(244, 240, 255));
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        for (int i = 0; i < 10; ++i) {
            painter.save();
            // Column i % 5, row i / 5, with a margin of 40: cell 7 starts at (2 × 420 + 40, 330 +
            // 40) = (880, 370). The save and restore around each cell keep the shifts from adding
            // up.
            painter.translate(cell.width() * (i % 5) + 40, cell.height() * (i / 5) + 40);
            painter.setPen(QColor(0, 0, 0, 30));
            painter.drawRect(QRectF(0, 0, 340, 250));
            paintIntroIllustration(painter, step, moments[i], moments[i] < 100, false);
            painter.restore();
        }
        painter.end();
        EXPECT_TRUE(strip.save(galleryPath(QStringLiteral("intro-illustration-%1.png").arg(rawValue(step)))));
    }
}

// The regimes step names each regime whole in every language, its cards in the illustration's box: a
// long German or Spanish title takes a second line rather than "…".
TEST(IntroView, TheRegimeCardsShowTheirTitlesWholeInEveryLanguage)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        AppLanguage::Override bound(language);
        // Measured under the override bound above, which lasts until the end of this turn of the
        // loop; the picture below is painted in the same language.
        const IntroRegimeCardsShown shown = introRegimeCardsShown();
        EXPECT_FALSE(shown.titleCut) << language.rawValue().toStdString();
        EXPECT_LE(shown.height, introIllustrationHeight) << language.rawValue().toStdString();
        QImage picture(QSize(420, 330) * 2, QImage::Format_ARGB32_Premultiplied);
        picture.fill(QColor(244, 240, 255));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(2, 2);
        painter.translate(40, 40);
        paintIntroIllustration(painter, IntroStep::regimes, 100, false, false);
        painter.end();
        EXPECT_TRUE(
            picture.save(galleryPath(QStringLiteral("intro-regimes-%1.png").arg(language.rawValue()))));
    }
}

TEST(IntroView, TheScreenKeepsItsLayoutInEveryWindowSizeAndAppearance)
{
    struct Case {
        QSize size;
        bool reduceMotion;
        bool dark;
        const char* name;
    };
    const Case cases[] = {{QSize(1000, 500), false, false, "1000x500"},
        {QSize(500, 700), false, false, "500x700"}, {QSize(500, 560), false, false, "500x560"},
        {QSize(1200, 800), false, true, "1200x800-dark"}, {QSize(1040, 680), true, false, "1040x680-still"}};
    for (const Case& c : cases) {
        ViewFixture fixture(c.size, c.reduceMotion, c.dark);
        // For documents that is 3.125 + 2.45 = 5.575 s, with regimes due at 5.625; devices has no
        // next step and is looked at 2.9 s in, at 11.025 s.
        for (IntroStep step : allIntroSteps()) {
            // Each step's last pose, just before the next one comes in.
            fixture.at(startTime(step) + (next(step) ? duration(step) - 0.05 : 2.9));
            EXPECT_EQ(fixture.view->session().step(), step);
            fixture.save(QStringLiteral("intro-%1-%2").arg(QLatin1String(c.name)).arg(rawValue(step)));
            // The buttons are where the screen draws them: inside the window, below the header.
            EXPECT_TRUE(fixture.view->rect().contains(fixture.view->primaryButton()->geometry()));
            EXPECT_TRUE(fixture.view->rect().contains(fixture.view->skipButton()->geometry()));
            EXPECT_GT(fixture.view->primaryButton()->geometry().top(),
                fixture.view->skipButton()->geometry().bottom());
        }
        // The clock already stands 2.9 s past the last change, far beyond a 0.35 s fade, but a
        // frame has to run in real time before the view stops animating; hence the wait.
        if (c.reduceMotion) {
            QTest::qWait(50); // a frame notices that the last fade is over
            EXPECT_FALSE(fixture.view->isAnimating()); // still once its fades are over
            EXPECT_TRUE(fixture.music.syncs.empty());
        }
    }
}

TEST(IntroView, ClicksAndKeysGoOnOrLeave)
{
    ViewFixture fixture;
    IntroView& view = *fixture.view;
    fixture.at(1);
    // Sent to the view itself, so this is a click on the screen that goes on just as the primary
    // button does. The new step counts from the click, 1 s in, not from the timeline's 3.125.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 3));
    EXPECT_EQ(view.session().step(), IntroStep::documents);
    EXPECT_DOUBLE_EQ(view.session().stepStart(), fixture.start + 1);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(view.session().step(), IntroStep::regimes);
    QTest::mouseClick(view.primaryButton(), Qt::LeftButton, {}, view.primaryButton()->rect().center());
    EXPECT_EQ(view.session().step(), IntroStep::devices);
    EXPECT_EQ(view.primaryButton()->text(), QStringLiteral("Commencer"));
    QTest::keyClick(&view, Qt::Key_Space); // no other key does anything
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 3));
    EXPECT_EQ(view.session().step(), IntroStep::devices);
    EXPECT_EQ(fixture.finishes, 0);
    QTest::keyClick(&view, Qt::Key_Return);
    EXPECT_EQ(fixture.finishes, 1);
    QTest::keyClick(&view, Qt::Key_Escape);
    EXPECT_EQ(fixture.finishes, 1); // once only
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("introSeen")));
    EXPECT_EQ(fixture.music.fadeOuts, 1);

    ViewFixture skipping;
    QTest::mouseClick(
        skipping.view->skipButton(), Qt::LeftButton, {}, skipping.view->skipButton()->rect().center());
    EXPECT_EQ(skipping.finishes, 1);
    ViewFixture escaping;
    QTest::keyClick(escaping.view.get(), Qt::Key_Escape);
    EXPECT_EQ(escaping.finishes, 1);
    EXPECT_EQ(escaping.view->session().step(), IntroStep::welcome);
}

namespace {

// Collects what a widget is asked to repaint.
class PaintedAreas final : public QObject {
public:
    // The filter sits on one widget and returns false, so that widget still paints as usual while
    // the regions add up in painted until a test empties it. Paint events of child widgets don't
    // pass through here.
    explicit PaintedAreas(QWidget& widget) { widget.installEventFilter(this); }
    QRegion painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

} // namespace

TEST(IntroView, APressOrANewStepRepaintsWhatChangesNotTheWholeScreen)
{
    // Still, so that no frame runs on its own: what is repainted comes from the press or the step.
    ViewFixture fixture(QSize(1200, 800), true);
    IntroView& view = *fixture.view;
    PaintedAreas areas(view);
    // Uses up the paint events still waiting from the fixture, so they can't count towards the
    // first case.
    QApplication::processEvents();
    const QPoint corner(2, view.height() - 2); // background only, whatever the step
    struct Case {
        const char* name;
        std::function<void()> act;
        QRect mustRepaint;
    };
    // The button acts on release, which goes from welcome to documents; the last case then goes on
    // to regimes. The areas are read from the buttons here, before any case has run.
    const Case cases[] = {
        {"press", [&] { QTest::mousePress(view.primaryButton(), Qt::LeftButton, {}, QPoint(10, 10)); },
            view.primaryButton()->geometry()},
        {"release", [&] { QTest::mouseRelease(view.primaryButton(), Qt::LeftButton, {}, QPoint(10, 10)); },
            view.primaryButton()->geometry()},
        {"new step", [&] { view.session().advance(); }, view.skipButton()->geometry()},
    };
    for (const Case& c : cases) {
        areas.painted = {};
        c.act();
        QApplication::processEvents();
        // For a rectangle QRegion::contains is true on any overlap, for a point only when the
        // point itself lies inside.
        EXPECT_TRUE(areas.painted.contains(c.mustRepaint)) << c.name;
        EXPECT_FALSE(areas.painted.contains(corner)) << c.name;
    }
    EXPECT_EQ(view.session().step(), IntroStep::regimes); // the click and the call each went on
}

TEST(IntroView, AChangeOfStepDrawsOnlyBlurredStagesMadeAheadEvenOffItsBeat)
{
    ManualIntroClock clock;
    FakeMusic music;
    MemoryDefaults defaults;
    IntroSession session(clock, music, defaults, {}, {});
    const QSizeF size(1200, 800);
    const IntroLayout layout = IntroLayout::of(size);
    // At 1200 wide the side padding is 36, so the stage spans 1200 - 72 = 1128.
    const QRectF area(layout.horizontalPadding, 100, size.width() - 2 * layout.horizontalPadding, 560);
    // The blurred pictures are kept outside the session and the view, so whatever earlier tests
    // left is cleared before anything is counted.
    clearIntroStagePictures();
    for (const IntroStageAhead& ahead : introChangeAhead(session)) {
        const IntroStageFrame pose{ahead.step, ahead.t, false, false};
        prepareIntroStageInMotion(pose, area, layout, 1, ahead.progress);
        EXPECT_TRUE(introStageInMotionIsReady(pose, area, layout, 1, ahead.progress));
    }
    const int made = introBlurredStageCount();
    EXPECT_GT(made, 30); // both stages, at the three reductions

    // The change at the welcome's end, as a frame timer draws it: a few milliseconds late, or more.
    clock.advance(duration(IntroStep::welcome));
    ASSERT_EQ(session.step(), IntroStep::documents);
    const IntroSession::Change change = *session.changeInProgress(clock.now());
    QImage target(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&target);
    // Delays below one frame at 60 a second (16.7 ms), over a full second of frames: the change
    // must find its pictures even when no frame falls on the moments prepared.
    for (double late : {0.0, 0.003, 0.008, 0.0149})
        for (int frame = 0; frame < 60; ++frame) {
            const double now = change.began + frame / 60.0 + late;
            // The clock stays at the start of the change; only now moves, and each stage is posed
            // in its own time. Half a second in, the welcome stands at 3.625 s and documents at
            // 0.5 s, the first drawn with 1 - progress and the second with progress.
            const double progress = session.changeProgressAfter(now - change.began);
            paintIntroStageInMotion(painter, {change.from, now - change.fromStart, false, false}, area,
                layout, 1 - progress, -46, false);
            paintIntroStageInMotion(painter, {session.step(), now - session.stepStart(), false, false}, area,
                layout, progress, 46, false);
        }
    // The count hasn't grown, so drawing found each blurred stage it needed already made.
    EXPECT_EQ(introBlurredStageCount(), made);

    // None for the last step, nor for a still intro's plain fades.
    clock.advanceTo(
        session.stepStart() + startTime(IntroStep::devices) - startTime(IntroStep::documents) + 0.1);
    // Documents' start + 5 s + 0.1 s: this passes the change at 2.5 s and lands just after the one
    // to devices.
    ASSERT_EQ(session.step(), IntroStep::devices);
    EXPECT_TRUE(introChangeAhead(session).empty());
    IntroSession::Settings still;
    still.reduceMotion = true;
    EXPECT_TRUE(introChangeAhead(IntroSession(clock, music, defaults, still, {})).empty());
}

TEST(IntroView, TheShellShowsTheIntroAndRemovesItWhenItIsFinished)
{
    MemoryDefaults defaults;
    TavolinApp::Services services;
    services.store = std::make_unique<MemoryShellStore>();
    services.lock
        = std::make_unique<AppLock>(defaults, std::make_unique<tavolin::testing::FakeAuthenticator>());
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    app.showMainWindow();
    RootView& root = *app.window()->rootView();
    EXPECT_EQ(root.findChild<IntroView*>(), nullptr);

    QAction* again = app.window()->menus()->action(QStringLiteral("Revoir la présentation"));
    ASSERT_NE(again, nullptr);
    again->trigger();
    EXPECT_TRUE(app.navigation()->presentingIntro());
    // A QPointer turns null when the view is deleted, which lets the end of the test check the
    // removal without touching a dead object.
    QPointer<IntroView> intro = root.findChild<IntroView*>();
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->isVisible());
    EXPECT_EQ(root.findChild<QStackedWidget*>()->currentWidget(), intro.data());
    intro->grab().save(galleryPath(QStringLiteral("intro-in-window.png")));

    QTest::keyClick(intro.data(), Qt::Key_Escape);
    EXPECT_FALSE(app.navigation()->presentingIntro());
    // Delivers the pending deletions of deleteLater right away, without running an event loop;
    // after this the QPointer must be null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(intro, nullptr);
    EXPECT_TRUE(root.sidebar()->isVisible());
    EXPECT_FALSE(defaults.contains(QStringLiteral("introSeen"))); // never written by tests
}
