/*
 * Checks the introduction's clock and session in simulated time: a manual clock runs due timers as
 * it is moved, so the automatic steps happen at exact instants. A session is given its clock,
 * music and defaults from outside, and the fakes record what it asks of them: preparations, syncs,
 * fade-outs and stored values. SessionFixture holds one such set for the common cases, while some
 * tests build their own to defer the music or change the defaults. One test uses the real steady
 * clock and so needs the Qt event loop.
 */
#include "Intro/IntroSession.h"

#include "Foundation/UserDefaults.h"
#include "Intro/IntroClock.h"
#include "IntroFakes.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeMusic;

namespace {

struct SessionFixture {
    explicit SessionFixture(IntroSession::Settings settings = {})
    {
        // An empty argument list becomes a bare program name, so a case that gives none still runs
        // with a list that holds no switches.
        settings.arguments
            = settings.arguments.isEmpty() ? QStringList{QStringLiteral("tavolin")} : settings.arguments;
        session = std::make_unique<IntroSession>(clock, music, defaults, settings, [this] { ++finishes; });
        start = clock.now();
    }

    ManualIntroClock clock;
    FakeMusic music;
    MemoryDefaults defaults;
    int finishes = 0;
    // Declared after the clock, music and defaults and so destroyed before them: the session's end
    // still asks the music to fade out.
    std::unique_ptr<IntroSession> session;
    double start = 0;
};

} // namespace

TEST(IntroClock, DueActionsRunInTimeOrderWithTheClockAtTheirTime)
{
    // Starting at 10, the due times are 11 for early and 12 for both late and same; a move of 5
    // ends at 15, past them all.
    ManualIntroClock clock(10);
    QList<std::pair<int, double>> runs;
    IntroTimer late(clock), early(clock), cancelled(clock), same(clock);
    late.startAt(12, [&] { runs.append({2, clock.now()}); });
    early.startAfter(1, [&] { runs.append({1, clock.now()}); });
    // Due at the same time as late but started after it, so it must run second: ties keep the
    // order of starting.
    same.startAt(12, [&] { runs.append({3, clock.now()}); });
    cancelled.startAt(11.5, [&] { runs.append({0, clock.now()}); });
    cancelled.cancel();
    clock.advance(5);
    EXPECT_EQ(runs, (QList<std::pair<int, double>>{{1, 11}, {2, 12}, {3, 12}}));
    EXPECT_EQ(clock.now(), 15);
    EXPECT_FALSE(late.isActive());
    EXPECT_EQ(clock.pendingCount(), 0);

    // A timer goes with its owner and never fires afterwards.
    {
        // The inner scope destroys the timer while its action is still waiting, which has to empty
        // the clock's queue; the later advance past its due time leaves runs at three.
        IntroTimer owned(clock);
        owned.startAfter(1, [&] { runs.append({9, clock.now()}); });
        EXPECT_EQ(clock.pendingCount(), 1);
    }
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(2);
    EXPECT_EQ(runs.size(), 3);
}

TEST(IntroClock, TheSteadyClockFiresThroughTheEventLoop)
{
    IntroClock& clock = IntroClock::steady();
    bool fired = false;
    IntroTimer timer(clock);
    const double started = clock.now();
    timer.startAfter(0.02, [&] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, 10000));
    EXPECT_GE(clock.now() - started, 0.02);
    // Cancelled before its time, it stays silent.
    bool cancelledFired = false;
    {
        IntroTimer gone(clock);
        // Due at once, yet it has to wait for the event loop, and the timer is destroyed before
        // events are processed.
        gone.startAfter(0, [&] { cancelledFired = true; });
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(cancelledFired);
}

TEST(IntroSession, LeftAloneTheStepsFollowTheTimelineExactly)
{
    SessionFixture fixture;
    IntroSession& session = *fixture.session;
    EXPECT_EQ(session.step(), IntroStep::welcome);
    fixture.clock.advance(3.124);
    EXPECT_EQ(session.step(), IntroStep::welcome);
    fixture.clock.advance(0.001);
    EXPECT_EQ(session.step(), IntroStep::documents);
    EXPECT_DOUBLE_EQ(session.stepStart(), fixture.start + 3.125);
    fixture.clock.advance(2.5);
    EXPECT_EQ(session.step(), IntroStep::regimes);
    EXPECT_DOUBLE_EQ(session.stepStart(), fixture.start + 5.625);
    fixture.clock.advance(2.5);
    EXPECT_EQ(session.step(), IntroStep::devices);
    EXPECT_DOUBLE_EQ(session.stepStart(), fixture.start + 8.125);
    // The last step waits for the user; a click or the primary action there changes nothing.
    fixture.clock.advance(60);
    session.advance();
    EXPECT_EQ(session.step(), IntroStep::devices);
    EXPECT_EQ(fixture.finishes, 0);
}

TEST(IntroSession, AClickGoesOnAtOnceAndTheNextStepCountsFromIt)
{
    SessionFixture fixture;
    IntroSession& session = *fixture.session;
    fixture.clock.advance(1);
    session.advance();
    EXPECT_EQ(session.step(), IntroStep::documents);
    EXPECT_DOUBLE_EQ(session.stepStart(), fixture.start + 1);
    // The old step's automatic advance is gone: documents lasts its full 2.5 s from the click.
    fixture.clock.advance(2.2);
    // At 1 + 2.2 = 3.2 s the welcome's own timer, due at 3.125, would already have moved on; 0.3 s
    // more makes 1 + 2.5 = 3.5.
    EXPECT_EQ(session.step(), IntroStep::documents);
    fixture.clock.advance(0.3);
    EXPECT_EQ(session.step(), IntroStep::regimes);
    EXPECT_DOUBLE_EQ(session.stepStart(), fixture.start + 3.5);
}

TEST(IntroSession, TheStepChangeIsDrawnWithASpringOrUnderReducedMotionAShortFade)
{
    SessionFixture springy;
    springy.clock.advance(1);
    springy.session->advance();
    const double changed = springy.clock.now();
    ASSERT_TRUE(springy.session->changeInProgress(changed));
    EXPECT_EQ(springy.session->changeInProgress(changed)->from, IntroStep::welcome);
    EXPECT_EQ(springy.session->changeProgress(changed), 0);
    EXPECT_GT(springy.session->changeProgress(changed + 0.35), 0.6);
    EXPECT_EQ(springy.session->changeProgress(changed + 5), 1);
    EXPECT_FALSE(springy.session->changeInProgress(changed + 5));

    SessionFixture calm(IntroSession::Settings{true, {}});
    calm.session->advance();
    const double fadeStart = calm.clock.now();
    // Halfway through the 0.35 s fade; by its end no change is in progress any more.
    EXPECT_NEAR(calm.session->changeProgress(fadeStart + 0.175), 0.5, 1e-6);
    EXPECT_FALSE(calm.session->changeInProgress(fadeStart + 0.35));
}

TEST(IntroSession, FinishingFadesTheMusicRecordsTheIntroAsSeenAndReturnsOnce)
{
    SessionFixture fixture;
    IntroSession& session = *fixture.session;
    fixture.clock.advance(1);
    session.finish();
    session.finish();
    EXPECT_EQ(fixture.finishes, 1);
    EXPECT_EQ(fixture.music.fadeOuts, 1);
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("introSeen")));
    // Finished, it no longer moves on by itself nor on a click.
    fixture.clock.advance(10);
    session.advance();
    EXPECT_EQ(session.step(), IntroStep::welcome);
    // The screen going away asks the music to fade once more (the player ignores it).
    fixture.session.reset();
    EXPECT_EQ(fixture.music.fadeOuts, 2);
}

TEST(IntroSession, TheFinishActionMayEndTheSessionItself)
{
    ManualIntroClock clock;
    FakeMusic music;
    MemoryDefaults defaults;
    // Declared empty first so that the finish action can capture it by reference and reset it.
    std::unique_ptr<IntroSession> session;
    session = std::make_unique<IntroSession>(
        clock, music, defaults, IntroSession::Settings{}, [&] { session.reset(); });
    // The action destroys the session while this call is still running, so finish() may not touch
    // a member after calling it. Both fade-outs come from here: one from finishing, one from the
    // destruction.
    session->finish();
    EXPECT_EQ(session, nullptr);
    EXPECT_EQ(music.fadeOuts, 2);
    clock.advance(20); // nothing of it is left to fire
    EXPECT_EQ(clock.pendingCount(), 0);
}

TEST(IntroSession, MusicIsKeptInStepWithEachStepUnlessSilenced)
{
    SessionFixture fixture;
    ASSERT_EQ(fixture.music.syncs.size(), 1u);
    EXPECT_EQ(fixture.music.syncs[0], std::pair(IntroStep::welcome, fixture.start));
    fixture.clock.advance(3.125);
    ASSERT_EQ(fixture.music.syncs.size(), 2u);
    EXPECT_EQ(fixture.music.syncs[1], std::pair(IntroStep::documents, fixture.start + 3.125));

    // Reduced motion and a step chosen on the command line each silence the intro by themselves; 4
    // s outlasts the longest step (3.125 s), so a sync at a first automatic change would be caught
    // too.
    for (const IntroSession::Settings& silenced : {IntroSession::Settings{true, {}},
             IntroSession::Settings{false, {QStringLiteral("tavolin"), QStringLiteral("-introStep=2")}}}) {
        SessionFixture quiet(silenced);
        quiet.clock.advance(4);
        EXPECT_EQ(quiet.music.prepares, 0);
        EXPECT_TRUE(quiet.music.syncs.empty());
    }
    MemoryDefaults soundsOff;
    // The stored false is what silences here; with the key absent, as in the fixture, the music
    // plays.
    soundsOff.setValue(QStringLiteral("introSounds"), false);
    ManualIntroClock clock;
    FakeMusic music;
    IntroSession off(clock, music, soundsOff, IntroSession::Settings{}, [] {});
    EXPECT_EQ(music.prepares, 0);
}

TEST(IntroSession, APreparationThatEndsAfterTheStepChangedSyncsNothingForTheOldStep)
{
    ManualIntroClock clock;
    FakeMusic music;
    music.deferred = true;
    MemoryDefaults defaults;
    IntroSession session(clock, music, defaults, IntroSession::Settings{}, [] {});
    clock.advance(0.5);
    session.advance(); // documents, while the welcome's preparation is still loading
    music.finishPreparing();
    // One sync, for documents: the welcome's late preparation may not start music for a step that
    // has been left.
    ASSERT_EQ(music.syncs.size(), 1u);
    EXPECT_EQ(music.syncs[0].first, IntroStep::documents);
    EXPECT_DOUBLE_EQ(music.syncs[0].second, session.stepStart());

    // Nor after the finish.
    clock.advance(0.5);
    // Regimes is shown and the session finished before the preparation ends, so the count stays at
    // the one sync from above.
    session.advance();
    session.finish();
    music.finishPreparing();
    EXPECT_EQ(music.syncs.size(), 1u);
}

// The desktop's wish for calm may come once the intro has begun (nothing waits for the desktop at
// start): from then on no music, neither the one being prepared nor the next steps', and plain fades.
TEST(IntroSession, ALateAnswerForCalmSilencesTheMusicAndFadesTheNextChanges)
{
    ManualIntroClock clock;
    FakeMusic music;
    music.deferred = true;
    MemoryDefaults defaults;
    IntroSession session(
        clock, music, defaults, IntroSession::Settings{false, {QStringLiteral("tavolin")}}, [] {});
    ASSERT_EQ(music.pending.size(), 1u);

    session.setReduceMotion(true);
    EXPECT_EQ(music.fadeOuts, 1);
    music.finishPreparing();
    EXPECT_TRUE(music.syncs.empty()) << "the music prepared before the answer started";
    session.advance();
    // Still the one request made at the start: the new step asks for none.
    EXPECT_EQ(music.prepares, 1);
    const double fadeStart = clock.now();
    EXPECT_NEAR(session.changeProgress(fadeStart + 0.175), 0.5, 1e-6);

    // Told otherwise later, the music of the step shown plays.
    music.deferred = false;
    // With deferral off the preparation ends at once, so lifting the calm syncs documents, the
    // step now shown, without waiting for another change.
    session.setReduceMotion(false);
    ASSERT_EQ(music.syncs.size(), 1u);
    EXPECT_EQ(music.syncs[0].first, session.step());
}
