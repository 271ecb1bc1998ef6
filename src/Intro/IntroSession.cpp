#include "Intro/IntroSession.h"

#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Intro/IntroCurves.h"
#include "Intro/IntroMusicPlaying.h"

namespace tavolin {

namespace {
// Under reduced motion a step fades in over 0.35 s; otherwise it springs in and settles within this.
constexpr double fadeSeconds = 0.35;
constexpr double springSeconds = 1.2;
} // namespace

IntroSession::IntroSession(IntroClock& clock, IntroMusicPlaying& music, UserDefaults& defaults,
    Settings settings, std::function<void()> onFinish, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
    , m_music(music)
    , m_defaults(defaults)
    , m_settings(std::move(settings))
    , m_onFinish(std::move(onFinish))
    , m_stepStart(clock.now())
{
    startStepTasks();
}

IntroSession::~IntroSession()
{
    m_music.fadeOut();
}

void IntroSession::setReduceMotion(bool reduce)
{
    if (reduce == m_settings.reduceMotion) return;
    m_settings.reduceMotion = reduce;
    if (m_finished) return;
    if (reduce) {
        // What the step still waited for plays no more.
        ++m_stepGeneration;
        m_music.fadeOut();
        return;
    }
    playStepMusic();
}

double IntroSession::changeLength() const
{
    return m_settings.reduceMotion ? fadeSeconds : springSeconds;
}

std::optional<IntroSession::Change> IntroSession::changeInProgress(double now) const
{
    if (!m_change || now - m_change->began >= changeLength()) return std::nullopt;
    return m_change;
}

double IntroSession::changeProgress(double now) const
{
    const std::optional<Change> change = changeInProgress(now);
    if (!change) return 1;
    return changeProgressAfter(now - change->began);
}

double IntroSession::changeProgressAfter(double elapsed) const
{
    if (elapsed >= changeLength()) return 1;
    return m_settings.reduceMotion ? easeInOutProgress(elapsed, fadeSeconds)
                                   : springProgress(elapsed, 0.7, 0.88);
}

void IntroSession::advance(double at)
{
    if (m_finished) return;
    const std::optional<IntroStep> following = next(m_step);
    if (!following) return; // the last step waits for the user
    m_change = Change{m_step, m_stepStart, m_clock.now()};
    m_step = *following;
    m_stepStart = at;
    startStepTasks();
    Q_EMIT stepChanged(m_step);
}

void IntroSession::startStepTasks()
{
    // A new step supersedes whatever the old one still waited for.
    ++m_stepGeneration;
    m_autoAdvance.cancel();
    if (next(m_step)) {
        // The exact end, however late the timer fires: the timeline stays exact.
        const double end = m_stepStart + duration(m_step);
        m_autoAdvance.startAt(end, [this, end] { advance(end); });
    }
    playStepMusic();
}

void IntroSession::playStepMusic()
{
    const bool sounds = SettingKeys::introSounds.read(m_defaults);
    if (!IntroTimeline::shouldPlayMusic(m_settings.reduceMotion, m_settings.arguments, sounds)) return;
    const quint64 generation = m_stepGeneration;
    const IntroStep step = m_step;
    m_music.prepare(this, [this, generation, step] {
        if (generation != m_stepGeneration || m_finished) return;
        m_music.sync(step, m_stepStart);
    });
}

void IntroSession::finish()
{
    if (m_finished) return;
    m_finished = true;
    ++m_stepGeneration;
    m_autoAdvance.cancel();
    m_music.fadeOut();
    SettingKeys::introSeen.write(m_defaults, true);
    // The owner may end this session from inside the call: nothing of it is touched afterwards.
    const std::function<void()> onFinish = m_onFinish;
    if (onFinish) onFinish();
}

} // namespace tavolin
