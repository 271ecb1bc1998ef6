// Stand-ins for the intro's tests: a music player that records what the screen asks, a sound output
// without a device, and short synthetic tracks.
#pragma once

#include "Intro/IntroAudio.h"
#include "Intro/IntroAudioOutput.h"
#include "Intro/IntroMusicPlaying.h"

#include <QObject>
#include <QPointer>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace tavolin::testing {

class FakeMusic final : public IntroMusicPlaying {
public:
    void prepare(QObject* context, std::function<void()> ready) override
    {
        ++prepares;
        if (deferred)
            pending.emplace_back(QPointer<QObject>(context), std::move(ready));
        else
            ready();
    }
    void sync(IntroStep step, double stepStart) override { syncs.emplace_back(step, stepStart); }
    void fadeOut() override { ++fadeOuts; }

    // Answers the preparations held back, as a slow load would.
    void finishPreparing()
    {
        auto waiting = std::exchange(pending, {});
        for (auto& [context, ready] : waiting)
            if (context) ready();
    }

    bool deferred = false;
    int prepares = 0;
    int fadeOuts = 0;
    std::vector<std::pair<IntroStep, double>> syncs;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> pending;
};

class FakeAudioOutput final : public IntroAudioOutput {
public:
    bool configure(double sampleRate) override
    {
        configuredRate = sampleRate;
        return acceptsFormat;
    }
    bool start() override
    {
        ++starts;
        running = canStart;
        return canStart;
    }
    bool isRunning() const override { return running; }
    void stop() override
    {
        ++stops;
        running = false;
    }
    double latency() const override { return reportedLatency; }

    bool acceptsFormat = true;
    bool canStart = true;
    bool running = false;
    double reportedLatency = 0;
    double configuredRate = 0;
    int starts = 0;
    int stops = 0;
};

// A track of `seconds` at `rate` whose left sample k is k / frames (so a frame tells where it came
// from) and right sample its negative.
inline IntroAudio rampTrack(double seconds = 12, double rate = 1000)
{
    IntroAudio audio;
    audio.sampleRate = rate;
    const auto frames = std::size_t(std::lround(seconds * rate));
    for (std::size_t k = 0; k < frames; ++k) {
        audio.left.push_back(float(k) / float(frames));
        audio.right.push_back(-float(k) / float(frames));
    }
    return audio;
}

} // namespace tavolin::testing
