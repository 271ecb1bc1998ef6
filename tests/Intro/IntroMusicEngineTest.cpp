/*
 * Drives the intro's music engine through a hand-moved clock and a fake sound output, then tests
 * the mixer and the desktop output on their own. A preparation loads the track and builds the
 * output; syncs then compare where the music is with where the current step wants it, and keep the
 * voice or cross-fade to the other one. Fades and endings wait on the clock, so a test advances it
 * and reads the volumes. The load is answered through the event loop, which has to be run before
 * the engine counts as built.
 */
#include "Intro/IntroMusicEngine.h"

#include "Intro/IntroClock.h"
#include "Intro/views/IntroSoundOutput.h"
#include "IntroFakes.h"

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeAudioOutput;
using tavolin::testing::rampTrack;

namespace {

constexpr double rate = 1000; // frames per second of the test track: a frame is a millisecond

// An engine over the test track and a fake output, prepared (the load waited for).
struct EngineFixture {
    // The two callables run during a preparation, not here. The output copies deviceStarts and
    // latency when it is made, so a test that changes them must do so before prepare().
    explicit EngineFixture(bool allowed = true, IntroAudio track = rampTrack())
        : engine(
            allowed, clock,
            [this] {
                auto made = std::make_unique<FakeAudioOutput>();
                // The engine takes ownership of the output; this plain pointer only observes it
                // and is null until a preparation has built one.
                output = made.get();
                made->canStart = deviceStarts;
                made->reportedLatency = latency;
                return made;
            },
            [this, track] {
                ++loads;
                return std::optional<IntroAudio>(track);
            })
    { }

    void prepare()
    {
        bool ready = false;
        engine.prepare(&context, [&] { ready = true; });
        waitFor(ready);
    }
    // Runs the event loop until the flag is set, for at most 10 s. A timeout is recorded as a
    // failure but does not end the test, so the lines after it still run.
    static void waitFor(const bool& flag)
    {
        EXPECT_TRUE(QTest::qWaitFor([&flag] { return flag; }, 10000));
    }
    // Needs a built engine, as output is null before that.
    IntroMixer& mixer() const { return output->mixer(); }
    // The intro's timeline point the voice's buffer begins at.
    double scheduledAt(int voice) const { return double(*mixer().scheduledFirstFrame(voice)) / rate; }

    ManualIntroClock clock;
    QObject context;
    FakeAudioOutput* output = nullptr;
    bool deviceStarts = true;
    double latency = 0;
    std::atomic<int> loads = 0;
    // Declared last, so it is built after the members its callables use and destroyed before them,
    // the clock included.
    IntroMusicEngine engine;
};

} // namespace

TEST(IntroMusicEngine, TwoPreparationsLoadTheTrackOnceAndBothAreAnswered)
{
    EngineFixture fixture;
    bool first = false, second = false;
    fixture.engine.prepare(&fixture.context, [&] { first = true; });
    fixture.engine.prepare(&fixture.context, [&] { second = true; });
    EXPECT_TRUE(fixture.engine.isPreparing());
    // Waiting for the second answer alone makes the next check stricter: the first asker must have
    // been answered by then too.
    EngineFixture::waitFor(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(fixture.loads, 1);
    ASSERT_TRUE(fixture.engine.isBuilt());
    EXPECT_EQ(fixture.output->configuredRate, rate);
    EXPECT_FLOAT_EQ(fixture.mixer().mainVolume(), 0.5f);
    // Built, it answers at once and loads nothing more.
    bool third = false;
    fixture.engine.prepare(&fixture.context, [&] { third = true; });
    // There is no wait here, so the answer has to come from inside prepare() itself.
    EXPECT_TRUE(third);
    EXPECT_EQ(fixture.loads, 1);
}

TEST(IntroMusicEngine, WithoutATrackNothingIsBuiltAndTheNextPreparationLooksAgain)
{
    ManualIntroClock clock;
    int loads = 0;
    IntroMusicEngine engine(
        true, clock, [] { return std::make_unique<FakeAudioOutput>(); },
        [&] {
            ++loads;
            return std::optional<IntroAudio>();
        });
    QObject context;
    // Round 2 expects a second load: finding no track is not remembered, and the asker is answered
    // all the same.
    for (int round = 1; round <= 2; ++round) {
        bool ready = false;
        engine.prepare(&context, [&] { ready = true; });
        EngineFixture::waitFor(ready);
        EXPECT_TRUE(ready);
        EXPECT_FALSE(engine.isBuilt());
        EXPECT_EQ(loads, round);
    }
    engine.sync(IntroStep::welcome, clock.now()); // silently nothing
    EXPECT_EQ(engine.activeVoice(), std::nullopt);
}

TEST(IntroMusicEngine, ANotAllowedEngineNeverLoadsNorPlays)
{
    EngineFixture fixture(false);
    bool ready = false;
    fixture.engine.prepare(&fixture.context, [&] { ready = true; });
    EXPECT_TRUE(ready);
    fixture.engine.sync(IntroStep::welcome, fixture.clock.now());
    fixture.engine.fadeOut();
    EXPECT_EQ(fixture.loads, 0);
    EXPECT_FALSE(fixture.engine.isBuilt());
}

TEST(IntroMusicEngine, MusicThatIsWhereItShouldBePlaysOnAndMusicThatIsNotCrossFades)
{
    EngineFixture fixture;
    // Set before prepare(), because the fake output takes its latency when it is made.
    fixture.latency = 0.04;
    fixture.prepare();
    const double start = fixture.clock.now();
    fixture.engine.sync(IntroStep::welcome, start);
    ASSERT_EQ(fixture.engine.activeVoice(), 0);
    EXPECT_NEAR(fixture.scheduledAt(0), 0.04, 1e-9); // the output's latency is played ahead
    EXPECT_TRUE(fixture.mixer().isPlaying(0));
    EXPECT_EQ(fixture.mixer().volume(0), 0.0f);
    fixture.clock.advance(0.02); // two 10 ms steps bring the new voice up
    EXPECT_EQ(fixture.mixer().volume(0), 1.0f);

    // Documents, 0.2 s into the step, with the music at 3.30 s: close enough, it plays on.
    fixture.clock.advanceTo(start + 3.30);
    // Documents begins 3.125 s into the music, so 0.2 s into the step the music should be at 3.325
    // s. It is at 3.30 s, a gap of 0.025 s that is left alone.
    fixture.engine.sync(IntroStep::documents, fixture.clock.now() - 0.2);
    EXPECT_EQ(fixture.engine.activeVoice(), 0);

    // The user clicked early: the music stands at 1.2 s where documents wants 3.325 s.
    EngineFixture early;
    early.prepare();
    const double begun = early.clock.now();
    early.engine.sync(IntroStep::welcome, begun);
    early.clock.advance(1.2);
    early.engine.sync(IntroStep::documents, early.clock.now() - 0.2);
    // The new music takes the other voice, so that the old one can go on sounding while it fades.
    ASSERT_EQ(early.engine.activeVoice(), 1);
    EXPECT_NEAR(early.scheduledAt(1), 3.325, 1e-9);
    EXPECT_NEAR(*early.engine.currentPosition(), 3.325, 1e-9);
    early.clock.advance(0.15);
    EXPECT_NEAR(early.mixer().volume(0), 0.5f, 1e-6); // halfway through its 0.3 s fade
    EXPECT_TRUE(early.mixer().isPlaying(0));
    early.clock.advance(0.15);
    EXPECT_EQ(early.mixer().volume(0), 0.0f);
    EXPECT_FALSE(early.mixer().isPlaying(0)); // stopped once faded
    EXPECT_TRUE(early.mixer().isPlaying(1));
}

TEST(IntroMusicEngine, NothingIsStartedTooCloseToTheEnd)
{
    EngineFixture fixture;
    fixture.prepare();
    const double now = fixture.clock.now();
    // Devices begins at 8.125 s, so this sync asks for 11.08 s, 0.045 s before the music's end at
    // 11.125 s: too little, and the output is not even started. The next one asks for 11.07 s,
    // which leaves 0.055 s and plays.
    fixture.engine.sync(IntroStep::devices, now - (11.08 - 8.125));
    EXPECT_EQ(fixture.engine.activeVoice(), std::nullopt);
    EXPECT_EQ(fixture.output->starts, 0);
    fixture.engine.sync(IntroStep::devices, now - (11.07 - 8.125));
    ASSERT_EQ(fixture.engine.activeVoice(), 0);
    EXPECT_NEAR(fixture.scheduledAt(0), 11.07, 1e-9);
    // The natural end stops everything half a second after the music's end.
    fixture.clock.advance(11.125 - 11.07 + 0.5);
    EXPECT_EQ(fixture.engine.activeVoice(), std::nullopt);
    EXPECT_FALSE(fixture.output->isRunning());
    // The ending stops the output without a fade, so the voice keeps its full volume.
    EXPECT_EQ(fixture.mixer().volume(0), 1.0f);
}

TEST(IntroMusicEngine, AFadeOutStopsOnceAndASyncDuringItBringsTheMusicBack)
{
    EngineFixture fixture;
    fixture.prepare();
    fixture.engine.fadeOut(); // nothing plays yet: nothing to do
    EXPECT_FALSE(fixture.engine.isFadingOut());

    const double start = fixture.clock.now();
    fixture.engine.sync(IntroStep::welcome, start);
    fixture.clock.advance(1);
    fixture.engine.fadeOut();
    EXPECT_TRUE(fixture.engine.isFadingOut());
    // A fading engine reports no position, although its voice can still be heard.
    EXPECT_EQ(fixture.engine.currentPosition(), std::nullopt);
    fixture.engine.fadeOut(); // the second does nothing
    fixture.clock.advance(0.1);
    EXPECT_GT(fixture.mixer().volume(0), 0.0f);

    // Back within the 0.33 s: the fading voice is silenced within 0.02 s and the other one plays.
    fixture.engine.sync(IntroStep::welcome, start);
    EXPECT_FALSE(fixture.engine.isFadingOut());
    ASSERT_EQ(fixture.engine.activeVoice(), 1);
    // The step's start is unchanged and 1.1 s have gone by, so the music resumes at 1.1 s, not
    // where the fade began.
    EXPECT_NEAR(fixture.scheduledAt(1), 1.1, 1e-9);
    fixture.clock.advance(0.02);
    EXPECT_EQ(fixture.mixer().volume(0), 0.0f);
    EXPECT_FALSE(fixture.mixer().isPlaying(0));
    // Well past the 0.33 s after which the first fade would have stopped the output.
    fixture.clock.advance(1);
    EXPECT_TRUE(fixture.output->isRunning()); // the stop was cancelled

    fixture.engine.fadeOut();
    fixture.clock.advance(0.33);
    EXPECT_FALSE(fixture.output->isRunning());
    EXPECT_EQ(fixture.engine.activeVoice(), std::nullopt);
    // Stopped, it replays later without loading again.
    fixture.engine.sync(IntroStep::welcome, fixture.clock.now());
    EXPECT_TRUE(fixture.output->isRunning());
    EXPECT_EQ(fixture.loads, 1);
}

TEST(IntroMusicEngine, ADeviceThatWillNotStartLeavesTheIntroSilent)
{
    EngineFixture fixture;
    // Must come before prepare(), which hands this value to the fake output.
    fixture.deviceStarts = false;
    fixture.prepare();
    fixture.engine.sync(IntroStep::welcome, fixture.clock.now());
    EXPECT_EQ(fixture.engine.activeVoice(), std::nullopt);
    EXPECT_EQ(fixture.output->starts, 1);
    // With no voice active, a fade and the time after it simply have to pass without harm.
    fixture.engine.fadeOut();
    fixture.clock.advance(5);
}

TEST(IntroMusicEngine, RampsAndEndingsNeverFireOnceTheEngineIsGone)
{
    ManualIntroClock clock;
    {
        QObject context;
        IntroMusicEngine engine(
            true, clock, [] { return std::make_unique<FakeAudioOutput>(); },
            [] { return std::optional<IntroAudio>(rampTrack()); });
        bool ready = false;
        engine.prepare(&context, [&] { ready = true; });
        EngineFixture::waitFor(ready);
        engine.sync(IntroStep::welcome, clock.now());
        clock.advance(1);
        // The music is at 1 s, far from where regimes wants it, so a cross-fade starts; the fade
        // out then comes on top, and both leave calls waiting on the clock.
        engine.sync(IntroStep::regimes, clock.now()); // a cross-fade under way
        engine.fadeOut();
        EXPECT_GT(clock.pendingCount(), 0);
    }
    // The clock outlives the engine, whose destruction must withdraw what it had scheduled.
    // Advancing afterwards would run any call left behind on a destroyed object.
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(20);
}

TEST(IntroMusicEngine, APreparationWhoseAskerIsGoneAnswersNobody)
{
    EngineFixture fixture;
    bool called = false, other = false;
    {
        QObject gone;
        // The asker is destroyed before the event loop runs again, so the load cannot have been
        // answered yet. The second preparation shares that load, and its answer shows the moment
        // has passed.
        fixture.engine.prepare(&gone, [&] { called = true; });
    }
    fixture.engine.prepare(&fixture.context, [&] { other = true; });
    EngineFixture::waitFor(other);
    EXPECT_FALSE(called);
}

TEST(IntroMixer, VoicesAreMixedAtTheirVolumesAndAOneChannelTrackPlaysOnBoth)
{
    IntroAudio mono;
    mono.sampleRate = 1000;
    mono.left = {0.5f, 0.5f, 0.5f, 0.5f};
    mono.right = mono.left; // as the reader makes it
    auto track = std::make_shared<const IntroAudio>(mono);
    IntroMixer mixer;
    mixer.setMainVolume(0.5f);
    // The buffer starts at frame 1 and holds 3 frames. Rendering 4 gives 0.5 × 1 × 0.5 = 0.25 on
    // both channels for three frames, then silence.
    mixer.schedule(0, IntroBuffer{track, 1, 3});
    mixer.setVolume(0, 1);
    mixer.play(0);
    float out[2 * 4];
    mixer.render(out, 4);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FLOAT_EQ(out[2 * frame], 0.25f);
        EXPECT_FLOAT_EQ(out[2 * frame + 1], 0.25f);
    }
    EXPECT_EQ(out[6], 0.0f); // the buffer has ended: silence
    EXPECT_FALSE(mixer.isPlaying(0));

    // A volume change glides across the next block rather than jumping.
    mixer.schedule(1, IntroBuffer{track, 0, 4});
    // A volume set before play() applies from the first frame, as the block above showed. Starting
    // at 0 and raising it after play() is what makes the glide, which reaches 0.25 on the block's
    // last frame.
    mixer.setVolume(1, 0);
    mixer.play(1);
    mixer.setVolume(1, 1);
    mixer.render(out, 4);
    EXPECT_LT(out[0], out[2]);
    EXPECT_LT(out[2], out[4]);
    EXPECT_FLOAT_EQ(out[6], 0.25f);
}

TEST(IntroSoundOutput, TheDesktopOutputStartsOnlyWithADeviceAndStopsCleanly)
{
    IntroSoundOutput output;
    EXPECT_FALSE(output.configure(0));
    EXPECT_FALSE(output.start()); // nothing configured yet
    ASSERT_TRUE(output.configure(22050));
    // A machine without a sound device may refuse to start, so the running checks are conditional;
    // the stop and the checks after it hold either way.
    if (output.start()) {
        EXPECT_TRUE(output.isRunning());
        EXPECT_GT(output.latency(), 0.0);
        EXPECT_LE(output.latency(), 0.5);
    }
    output.stop();
    EXPECT_FALSE(output.isRunning());
    EXPECT_EQ(output.latency(), 0.0);
}
