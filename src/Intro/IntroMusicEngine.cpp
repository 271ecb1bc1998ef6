/*
 * Keeps the intro's music in line with the step on screen. prepare() loads the track on a worker
 * and builds the output; until that has succeeded sync() does nothing. sync() compares a computed
 * playhead with the step's place in the track and, when they differ, starts the idle voice there
 * while the other fades out. Timers on the intro clock drive the volume ramps and the final stop,
 * and reach the audio only through the mixer.
 */
#include "Intro/IntroMusicEngine.h"

#include "Foundation/WorkerPool.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <cmath>

namespace tavolin {

namespace {
// A smaller gap between playhead and target is left alone, since a restart would be more
// noticeable.
constexpr double inPlaceTolerance = 0.08;
constexpr double rampStepSeconds = 0.01;
constexpr double crossFadeSeconds = 0.3;
constexpr double riseSeconds = 0.02;
// A little longer than the 0.3 s fade, leaving its last steps time to run before the voices are
// dropped.
constexpr double stopAfterFadeSeconds = 0.33;
constexpr double naturalEndMargin = 0.5;
constexpr double maximumLatency = 0.5;
} // namespace

IntroMusicEngine::IntroMusicEngine(
    bool isAllowed, IntroClock& clock, OutputFactory makeOutput, TrackLoader loadTrack, QObject* parent)
    : QObject(parent)
    , m_allowed(isAllowed)
    , m_clock(clock)
    , m_makeOutput(std::move(makeOutput))
    , m_loadTrack(std::move(loadTrack))
{ }

IntroMusicEngine::~IntroMusicEngine()
{
    if (m_output && m_output->isRunning()) m_output->stop();
}

std::optional<IntroAudio> IntroMusicEngine::loadBundledTrack()
{
    return IntroAudio::fromFile(QString::fromLatin1(introMusicResource));
}

// Calls ready once the attempt is over, whether or not it produced a playable track. With nothing
// to load it is called before this returns; otherwise it comes later from the event loop, and is
// dropped if the context has been destroyed by then.
void IntroMusicEngine::prepare(QObject* context, std::function<void()> ready)
{
    QPointer<QObject> guard(context);
    if (!m_allowed || m_output || !m_loadTrack) {
        if (guard && ready) ready();
        return;
    }
    m_waiters.emplace_back(guard, std::move(ready));
    if (m_preparing) return; // the load in flight answers every waiter

    m_preparing = new QFutureWatcher<std::optional<IntroAudio>>(this);
    connect(m_preparing, &QFutureWatcherBase::finished, this, [this] {
        std::optional<IntroAudio> audio = m_preparing->result();
        // Deleted later because this runs inside the watcher's own signal.
        m_preparing->deleteLater();
        m_preparing = nullptr;
        // Without a track nothing is kept: a later preparation looks again.
        if (audio) buildEngine(std::move(*audio));
        // Taken out of the member before the calls, since a callback may call prepare() again and
        // add to the list.
        const auto waiters = std::exchange(m_waiters, {});
        for (const auto& [waiting, whenReady] : waiters) {
            if (waiting && whenReady) whenReady();
        }
    });
    // Set after connecting, so that a load that finishes quickly is not missed.
    m_preparing->setFuture(runOnWorker(m_loadTrack));
}

// Output and track are stored together at the end, so any early return leaves the engine silent
// and a later prepare() free to try again.
void IntroMusicEngine::buildEngine(IntroAudio audio)
{
    if (m_output || audio.frameCount() == 0) return;
    std::unique_ptr<IntroAudioOutput> output = m_makeOutput ? m_makeOutput() : nullptr;
    if (!output || !output->configure(audio.sampleRate)) return;
    // Two voices at full volume never clip the mix.
    output->mixer().setMainVolume(0.5f);
    m_output = std::move(output);
    m_audio = std::make_shared<const IntroAudio>(std::move(audio));
}

std::optional<double> IntroMusicEngine::currentPosition() const
{
    if (!m_playhead) return std::nullopt;
    // Computed from the clock, not from frames played: a playhead set to 5 s at clock time 100
    // reads 7 s at 102.
    const double position = m_playhead->position + (m_clock.now() - m_playhead->wall);
    if (position >= IntroTimeline::musicEnd()) return std::nullopt;
    return position;
}

void IntroMusicEngine::sync(IntroStep step, double stepStart)
{
    if (!m_allowed || !m_output || !m_audio) return;
    const double now = m_clock.now();
    const double elapsed = now - stepStart;
    // A step whose start still lies ahead counts as just begun.
    const double target = (elapsed > 0 ? elapsed : 0) + startTime(step);

    // Read before the flag is cleared below, because it decides how quickly the old voice is
    // silenced.
    const bool wasFading = m_fadingOut;
    const std::optional<double> position = currentPosition();
    if (!wasFading && position && std::abs(*position - target) <= inPlaceTolerance) return;

    m_ending.cancel();
    m_fadingOut = false;
    if (target >= IntroTimeline::musicEnd() - 0.05) return;
    if (!m_output->isRunning() && !m_output->start()) return;

    const double reported = m_output->latency();
    // A negative or NaN latency counts as 0, and an implausibly long one is capped.
    const double latency = reported > 0 ? std::min(reported, maximumLatency) : 0;
    // What is mixed now is heard one latency later, so reading starts that far ahead: target 10 s
    // with 0.1 s latency reads from 10.1 s. The playhead keeps the 10 s.
    std::optional<IntroBuffer> buffer = makeBuffer(target + latency);
    if (!buffer) return;

    IntroMixer& mixer = m_output->mixer();
    if (m_active) {
        const int old = *m_active;
        // During a fade-out the old voice is already going quiet, so it gets the short 0.02 s ramp
        // instead of a full cross-fade.
        ramp(old, 0, wasFading ? riseSeconds : crossFadeSeconds, [this, old] {
            if (m_output) m_output->mixer().stop(old);
        });
    }
    // Takes the voice that is not active, or voice 0 when there is none. If it is still fading
    // from an earlier change, it is cut off here.
    const int voice = m_active == 0 ? 1 : 0;
    // Without this, the voice's earlier fade could still change its volume or stop it after the
    // new buffer is in.
    m_rampTimers[std::size_t(voice)].cancel();
    mixer.stop(voice);
    // Must come before play(), which takes the current volume as the starting point of the first
    // block.
    mixer.setVolume(voice, 0);
    mixer.schedule(voice, std::move(*buffer));
    mixer.play(voice);
    ramp(voice, 1, riseSeconds);

    m_active = voice;
    m_playhead = Playhead{target, now};
    // Ends playback half a second after the track's musical end, unless another sync() or a
    // fade-out replaces this timer.
    m_ending.startAfter(IntroTimeline::musicEnd() - target + naturalEndMargin, [this] { stop(); });
}

std::optional<IntroBuffer> IntroMusicEngine::makeBuffer(double position) const
{
    if (!m_audio) return std::nullopt;
    const qsizetype frames = m_audio->frameCount();
    const double exact = std::round(position * m_audio->sampleRate); // halves away from zero
    // A position past the end is clamped to the frame count, which leaves nothing to play and
    // returns none below.
    const qsizetype first = qsizetype(std::clamp(exact, 0.0, double(frames)));
    const qsizetype count = frames - first;
    if (count <= 0) return std::nullopt;
    return IntroBuffer{m_audio, first, count};
}

// Replaces any ramp running on the voice, whose completion is then dropped without being called.
// Starting from the present volume avoids a jump when a fade is interrupted.
void IntroMusicEngine::ramp(int voice, float target, double seconds, std::function<void()> completion)
{
    const std::size_t index = std::size_t(voice);
    m_rampTimers[index].cancel();
    Ramp& running = m_ramps[index];
    running.start = m_output->mixer().volume(voice);
    running.target = target;
    // At 10 ms a step, 0.3 s gives 30 steps and 0.02 s gives 2; the minimum of 1 keeps the later
    // division valid.
    running.steps = std::max(1, int(std::round(seconds / rampStepSeconds)));
    running.done = 0;
    running.completion = std::move(completion);
    m_rampTimers[index].startAfter(rampStepSeconds, [this, voice] { rampStep(voice); });
}

void IntroMusicEngine::rampStep(int voice)
{
    const std::size_t index = std::size_t(voice);
    Ramp& running = m_ramps[index];
    ++running.done;
    // Computed from the start instead of added up, so rounding does not accumulate: a rise from 0
    // to 1 in two steps gives 0.5, then 1.
    const float volume
        = float(running.done) * (running.target - running.start) / float(running.steps) + running.start;
    m_output->mixer().setVolume(voice, volume);
    if (running.done < running.steps) {
        m_rampTimers[index].startAfter(rampStepSeconds, [this, voice] { rampStep(voice); });
        return;
    }
    if (std::function<void()> completion = std::move(running.completion)) completion();
}

void IntroMusicEngine::fadeOut()
{
    if (!m_output || !m_output->isRunning()) return;
    if (!m_playhead) return; // nothing plays, or it is already fading
    // Marks the music as no longer in place, so a repeated fadeOut() returns early and a sync()
    // during the fade starts afresh. The active voice is kept so that sync() can silence it.
    m_playhead.reset();
    m_fadingOut = true;
    for (int voice = 0; voice < IntroMixer::voiceCount; ++voice)
        ramp(voice, 0, crossFadeSeconds);
    m_ending.startAfter(stopAfterFadeSeconds, [this] { stop(); });
}

void IntroMusicEngine::stop()
{
    m_ending.cancel();
    m_fadingOut = false;
    m_playhead.reset();
    m_active.reset();
    for (int voice = 0; voice < IntroMixer::voiceCount; ++voice) {
        m_rampTimers[std::size_t(voice)].cancel();
        // Cleared with its timer so that no callback from an abandoned ramp is kept.
        m_ramps[std::size_t(voice)].completion = nullptr;
        m_output->mixer().stop(voice);
        // Back to the mixer's default volume; sync() sets 0 again before a voice plays.
        m_output->mixer().setVolume(voice, 1);
    }
    // The track and the voices stay, so a later intro replays without loading again.
    if (m_output->isRunning()) m_output->stop();
}

} // namespace tavolin
