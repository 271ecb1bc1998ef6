// The two voices of the intro's music and their mix: the main thread schedules and sets volumes, the
// audio thread pulls mixed frames.
#pragma once

#include "Intro/IntroAudio.h"

#include <QMutex>
#include <array>
#include <memory>

namespace tavolin {

// The rest of the track from one frame on, played by a voice.
struct IntroBuffer {
    std::shared_ptr<const IntroAudio> audio;
    qsizetype first = 0;
    qsizetype count = 0;
};

class IntroMixer {
public:
    static constexpr int voiceCount = 2;

    float volume(int voice) const;
    void setVolume(int voice, float volume);
    // Drops what the voice had scheduled.
    void stop(int voice);
    // Replaces what the voice had scheduled; it sounds once the voice plays.
    void schedule(int voice, IntroBuffer buffer);
    void play(int voice);
    bool isPlaying(int voice) const;
    // The first frame of the track the voice was given, and how far it has played into it.
    std::optional<qsizetype> scheduledFirstFrame(int voice) const;
    qsizetype playedFrames(int voice) const;

    void setMainVolume(float volume);
    float mainVolume() const;

    // Fills `frames` interleaved stereo frames; silence where no voice plays. Volume changes glide
    // across the block, so the steps of a ramp make no clicks.
    void render(float* interleaved, qsizetype frames);

private:
    struct Voice {
        IntroBuffer buffer;
        qsizetype position = 0;
        bool playing = false;
        float volume = 1;
        float rendered = 1; // the volume the last block ended at
    };
    mutable QMutex m_mutex;
    std::array<Voice, voiceCount> m_voices;
    float m_mainVolume = 1;
};

} // namespace tavolin
