// The sound device the intro's music is mixed into, with its two voices.
#pragma once

#include "Intro/IntroMixer.h"

namespace tavolin {

class IntroAudioOutput {
public:
    virtual ~IntroAudioOutput() = default;

    // Sets the stereo sample rate of what will be played; false when it cannot be used.
    virtual bool configure(double sampleRate) = 0;
    // Opens the device and starts pulling from the mixer; false when there is none or it refuses.
    virtual bool start() = 0;
    virtual bool isRunning() const = 0;
    virtual void stop() = 0;
    // Seconds between a frame mixed now and its sound.
    virtual double latency() const = 0;

    IntroMixer& mixer() { return m_mixer; }

private:
    IntroMixer m_mixer;
};

} // namespace tavolin
