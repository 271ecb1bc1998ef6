// Pieces of work run one per turn of the event loop, the chains of several callers taking turns.
#include "UI/TurnByTurn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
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
        inALaterTurn(owner, [this] {
            QElapsedTimer busy;
            busy.start();
            while (busy.elapsed() < 3) { }
            turns.append(counter.turn);
            if (--left > 0) next();
        });
    }
    TurnCounter& counter;
    int left;
    QObject owner;
    QList<int> turns;
};

} // namespace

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

// The pieces of an owner gone are dropped, and the others still come.
TEST(TurnByTurn, APieceWhoseOwnerIsGoneDoesNotRun)
{
    int ran = 0;
    auto gone = std::make_unique<QObject>();
    QObject staying;
    inALaterTurn(*gone, [&ran] { ran += 10; });
    inALaterTurn(staying, [&ran] { ran += 1; });
    gone.reset();
    ASSERT_TRUE(QTest::qWaitFor([&ran] { return ran != 0; }, 1000));
    QTest::qWait(20);
    EXPECT_EQ(ran, 1);
}
