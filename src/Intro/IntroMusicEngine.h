// The intro's music player: decodes the track once, keeps it in step with the screen (playing on
// when it is where it should be, cross-fading to the other voice when it is not) and fades it out.
#pragma once

#include "Intro/IntroAudioOutput.h"
#include "Intro/IntroClock.h"
#include "Intro/IntroMusicPlaying.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

template <typename T> class QFutureWatcher;

namespace tavolin {

class IntroMusicEngine final : public QObject, public IntroMusicPlaying {
    Q_OBJECT

public:
    using OutputFactory = std::function<std::unique_ptr<IntroAudioOutput>()>;
    using TrackLoader = std::function<std::optional<IntroAudio>()>;

    // `isAllowed` false: the engine never makes a sound. The output is made only once the track has
    // loaded; the loader runs on a worker thread.
    IntroMusicEngine(bool isAllowed, IntroClock& clock, OutputFactory makeOutput,
        TrackLoader loadTrack = loadBundledTrack, QObject* parent = nullptr);
    ~IntroMusicEngine() override;

    void prepare(QObject* context, std::function<void()> ready) override;
    void sync(IntroStep step, double stepStart) override;
    void fadeOut() override;

    // The point of the intro timeline sounding now, or none when nothing plays or past the end.
    std::optional<double> currentPosition() const;
    std::optional<int> activeVoice() const { return m_active; }
    bool isFadingOut() const { return m_fadingOut; }
    bool isBuilt() const { return m_output != nullptr; }
    bool isPreparing() const { return m_preparing != nullptr; }
    IntroAudioOutput* output() const { return m_output.get(); }

    static std::optional<IntroAudio> loadBundledTrack();

private:
    struct Playhead {
        double position;
        double wall;
    };
    struct Ramp {
        float start = 0;
        float target = 0;
        int steps = 1;
        int done = 0;
        std::function<void()> completion;
    };

    void buildEngine(IntroAudio audio);
    std::optional<IntroBuffer> makeBuffer(double position) const;
    void ramp(int voice, float target, double seconds, std::function<void()> completion = {});
    void rampStep(int voice);
    void stop();

    bool m_allowed;
    IntroClock& m_clock;
    OutputFactory m_makeOutput;
    TrackLoader m_loadTrack;
    std::unique_ptr<IntroAudioOutput> m_output;
    std::shared_ptr<const IntroAudio> m_audio;
    std::optional<int> m_active;
    std::optional<Playhead> m_playhead;
    QFutureWatcher<std::optional<IntroAudio>>* m_preparing = nullptr;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> m_waiters;
    std::array<IntroTimer, IntroMixer::voiceCount> m_rampTimers{IntroTimer(m_clock), IntroTimer(m_clock)};
    std::array<Ramp, IntroMixer::voiceCount> m_ramps;
    IntroTimer m_ending{m_clock};
    bool m_fadingOut = false;
};

} // namespace tavolin
