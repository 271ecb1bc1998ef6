// Pieces of work run one per turn of the event loop, the lines of several screens taking turns.
#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;

namespace {

// Counts the turns of the event loop as a benchmark's freeze meter does: a timer due every
// millisecond fires once per return to the loop.
struct TurnCounter {
    TurnCounter()
    {
        timer.setInterval(1);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { ++turn; });
        timer.start();
    }
    QTimer timer;
    int turn = 0;
};

// A chain of `length` pieces, each a few milliseconds of work, each planning the next once it is done.
struct Chain {
    Chain(TurnCounter& counter, int length)
        : counter(counter)
        , left(length)
    { }
    void next()
    {
        pieces.later([this] {
            QElapsedTimer busy; // fixed wait: a piece's few milliseconds of work
            busy.start();
            while (busy.elapsed() < 3) { }
            turns.append(counter.turn);
            if (--left > 0) next();
        });
    }
    TurnCounter& counter;
    int left;
    TurnByTurn pieces;
    QList<int> turns;
};

// A screen that notes the turn and its width at each of its first layouts and paints. Each layout
// takes a few milliseconds, as a screen of a few hundred widgets does, so that the turn counter sees it.
struct NotedScreen : QWidget {
    explicit NotedScreen(TurnCounter& counter)
        : counter(counter)
    { }
    void resizeEvent(QResizeEvent*) override
    {
        QElapsedTimer busy; // fixed wait: a layout's few milliseconds of work
        busy.start();
        while (busy.elapsed() < 3) { }
        laidOut.append({counter.turn, width()});
    }
    void paintEvent(QPaintEvent*) override { painted.append({counter.turn, width()}); }
    TurnCounter& counter;
    QList<std::pair<int, int>> laidOut, painted;
};

} // namespace

// A screen made while the window is held is laid out in one turn and painted in a later one, at the
// width it was given, and a paint asked for meanwhile is done then rather than lost. Unheld, a window
// asked to paint in the turn its screen is made lays the screen out and paints it in the next turn.
TEST(TurnByTurn, AHeldWindowPaintsItsNewScreenInATurnAfterItsLayout)
{
    TurnCounter counter;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new NotedScreen(counter);
    bar->setFixedHeight(40);
    column->addWidget(bar);
    window.resize(420, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->painted.isEmpty(); }));

    paintAfterTheLayoutTurn(window);
    auto* screen = new NotedScreen(counter);
    column->addWidget(screen);
    window.update();
    const qsizetype barPaints = bar->painted.size();
    bar->repaint();
    EXPECT_EQ(bar->painted.size(), barPaints) << "painted while held";
    // Nor does the platform's uncovering a part of the window paint it.
    QExposeEvent uncovered(QRegion(0, 0, 420, 300));
    QCoreApplication::sendEvent(window.windowHandle(), &uncovered);
    EXPECT_EQ(bar->painted.size(), barPaints) << "painted at an exposure while held";
    EXPECT_TRUE(screen->painted.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->painted.isEmpty(); }, 2000));
    ASSERT_FALSE(screen->laidOut.isEmpty());
    EXPECT_GT(screen->painted.first().first, screen->laidOut.last().first)
        << "laid out and painted in one turn";
    EXPECT_EQ(screen->painted.first().second, 420);
    EXPECT_GT(bar->painted.size(), barPaints);

    // Once the hold is over the window paints as it asks.
    const qsizetype paints = screen->painted.size();
    screen->repaint();
    EXPECT_EQ(screen->painted.size(), paints + 1);
}

// A hold kept past its time, as by a screen that never ends its making, still lets the window paint;
// giving it back late changes nothing.
TEST(TurnByTurn, AHoldNeverKeptGivesTheWindowBackItsPainting)
{
    TurnCounter counter;
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* screen = new NotedScreen(counter);
    column->addWidget(screen);
    window.resize(300, 200);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen->painted.isEmpty(); }));

    std::shared_ptr<void> kept = holdPainting(window);
    const qsizetype paints = screen->painted.size();
    screen->update();
    // The update request comes in the next turns, which paint nothing while the hold lasts.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(screen->painted.size(), paints) << "painted while held";
    EXPECT_TRUE(QTest::qWaitFor([&] { return screen->painted.size() > paints; }, 10000));
    kept.reset();
    QCoreApplication::processEvents();
    const qsizetype after = screen->painted.size();
    screen->repaint();
    EXPECT_EQ(screen->painted.size(), after + 1) << "a hold given back late held the window again";
}

// Two chains planned side by side (a screen's cards and a card's miniatures) never run two pieces in
// one turn, and take turns: neither waits for the other to end.
TEST(TurnByTurn, ChainsOfPiecesTakeTurnsOnePiecePerTurn)
{
    TurnCounter counter;
    Chain cards(counter, 6);
    Chain miniatures(counter, 6);
    cards.next();
    miniatures.next();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cards.left == 0 && miniatures.left == 0; }, 5000));
    QList<int> all = cards.turns + miniatures.turns;
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "two pieces ran in one turn";
    EXPECT_LT(cards.turns.first(), miniatures.turns.last());
    EXPECT_LT(miniatures.turns.first(), cards.turns.last());
}

// The pieces of a line gone or dropped never run, and those of the other lines still come in their
// places; pieces planned after a drop come after those planned before them, not in the place of the
// pieces dropped.
TEST(TurnByTurn, PiecesGoneOrDroppedDoNotRunAndTheOthersKeepTheirPlaces)
{
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "the line gone" : "the line dropped");
        QStringList ran;
        auto first = std::make_unique<TurnByTurn>();
        TurnByTurn second;
        first->later([&ran] { ran << QStringLiteral("dropped"); });
        second.later([&ran] { ran << QStringLiteral("second"); });
        if (gone) {
            first.reset();
        } else {
            first->drop();
            EXPECT_FALSE(first->waiting());
            first->later([&ran] { ran << QStringLiteral("planned after"); });
        }
        const QStringList expected = gone
            ? QStringList{QStringLiteral("second")}
            : QStringList{QStringLiteral("second"), QStringLiteral("planned after")};
        // Pieces take their turns in the order they were planned: once one planned last has run, every
        // turn before it has passed.
        bool last = false;
        TurnByTurn after;
        after.later([&last] { last = true; });
        EXPECT_TRUE(TurnByTurn::anyWaiting());
        ASSERT_TRUE(QTest::qWaitFor([&] { return last; }, 10000));
        EXPECT_EQ(ran, expected);
        EXPECT_FALSE(TurnByTurn::anyWaiting());
    }
}

// Pieces asked for at once run now, in order, with those they plan meanwhile; their turns then run
// nothing more.
TEST(TurnByTurn, PiecesRunAllAtOnceRunInOrderAndOnlyOnce)
{
    QStringList ran;
    TurnByTurn line;
    line.later([&] {
        ran << QStringLiteral("a");
        line.later([&ran] { ran << QStringLiteral("c"); });
    });
    line.later([&ran] { ran << QStringLiteral("b"); });
    line.runAll();
    EXPECT_EQ(ran, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_FALSE(line.waiting());
    // Once a piece planned after them has run, their turns have passed.
    bool last = false;
    TurnByTurn after;
    after.later([&last] { last = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return last; }, 10000));
    EXPECT_EQ(ran.size(), 3);
}
