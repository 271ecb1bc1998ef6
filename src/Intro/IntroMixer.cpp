/*
 * Mixes two voices into interleaved stereo, each voice reading its own stretch of a shared track.
 * A voice is heard once it has both a buffer and the playing flag, which schedule() and play() set
 * separately. One mutex guards all voices and the main volume, so a change from another thread
 * falls between two rendered blocks and not inside one.
 */
#include "Intro/IntroMixer.h"

#include <algorithm>

namespace tavolin {

float IntroMixer::volume(int voice) const
{
    QMutexLocker lock(&m_mutex);
    return m_voices[std::size_t(voice)].volume;
}

void IntroMixer::setVolume(int voice, float volume)
{
    QMutexLocker lock(&m_mutex);
    m_voices[std::size_t(voice)].volume = volume;
}

void IntroMixer::stop(int voice)
{
    QMutexLocker lock(&m_mutex);
    Voice& stopped = m_voices[std::size_t(voice)];
    // Lets go of the voice's share of the track; its volume is left as it was.
    stopped.buffer = {};
    stopped.position = 0;
    stopped.playing = false;
}

// The playing flag is kept, so a voice that is already playing carries on with the new buffer from
// its start.
void IntroMixer::schedule(int voice, IntroBuffer buffer)
{
    QMutexLocker lock(&m_mutex);
    Voice& scheduled = m_voices[std::size_t(voice)];
    scheduled.buffer = std::move(buffer);
    scheduled.position = 0;
}

void IntroMixer::play(int voice)
{
    QMutexLocker lock(&m_mutex);
    Voice& playing = m_voices[std::size_t(voice)];
    playing.playing = true;
    // The first block starts at the volume set beforehand instead of gliding from where the voice
    // last ended, so the volume must be set before this call.
    playing.rendered = playing.volume;
}

bool IntroMixer::isPlaying(int voice) const
{
    QMutexLocker lock(&m_mutex);
    const Voice& asked = m_voices[std::size_t(voice)];
    // Rendering leaves the flag set when the buffer runs out, so the position tells whether sound
    // is left.
    return asked.playing && asked.buffer.audio && asked.position < asked.buffer.count;
}

std::optional<qsizetype> IntroMixer::scheduledFirstFrame(int voice) const
{
    QMutexLocker lock(&m_mutex);
    const Voice& asked = m_voices[std::size_t(voice)];
    if (!asked.buffer.audio) return std::nullopt;
    return asked.buffer.first;
}

qsizetype IntroMixer::playedFrames(int voice) const
{
    QMutexLocker lock(&m_mutex);
    return m_voices[std::size_t(voice)].position;
}

void IntroMixer::setMainVolume(float volume)
{
    QMutexLocker lock(&m_mutex);
    m_mainVolume = volume;
}

float IntroMixer::mainVolume() const
{
    QMutexLocker lock(&m_mutex);
    return m_mainVolume;
}

void IntroMixer::render(float* interleaved, qsizetype frames)
{
    std::fill(interleaved, interleaved + 2 * frames, 0.0f);
    if (frames <= 0) return;
    QMutexLocker lock(&m_mutex);
    for (Voice& voice : m_voices) {
        if (!voice.playing || !voice.buffer.audio) continue;
        const IntroAudio& audio = *voice.buffer.audio;
        // May be shorter than the block at the end of the track; the rest keeps the silence filled
        // in above.
        const qsizetype available = std::min(frames, voice.buffer.count - voice.position);
        const float from = voice.rendered * m_mainVolume;
        const float to = voice.volume * m_mainVolume;
        const qsizetype start = voice.buffer.first + voice.position;
        for (qsizetype frame = 0; frame < available; ++frame) {
            // Counting from frame + 1 makes the last frame of the block reach the new volume
            // exactly: 0 to 1 over four frames gives 0.25, 0.5, 0.75, 1. The next block then
            // starts from there.
            const float gain = from + (to - from) * float(frame + 1) / float(frames);
            interleaved[2 * frame] += audio.left[std::size_t(start + frame)] * gain;
            interleaved[2 * frame + 1] += audio.right[std::size_t(start + frame)] * gain;
        }
        voice.position += std::max<qsizetype>(available, 0);
        voice.rendered = voice.volume;
    }
}

} // namespace tavolin
