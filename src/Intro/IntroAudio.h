// The intro's music decoded once into float samples, two channels, kept in memory.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace tavolin {

struct IntroAudio {
    std::vector<float> left;
    std::vector<float> right; // a copy of `left` for a one-channel file
    double sampleRate = 0;

    qsizetype frameCount() const { return qsizetype(left.size()); }
    double seconds() const { return sampleRate > 0 ? double(left.size()) / sampleRate : 0; }

    // A RIFF WAVE file of 16-bit or 32-bit float samples, one or two channels; none for anything else.
    static std::optional<IntroAudio> fromWave(const QByteArray& bytes);
    static std::optional<IntroAudio> fromFile(const QString& path);
};

// Where the program keeps its music.
inline constexpr const char* introMusicResource = ":/intro/IntroSequence.wav";

} // namespace tavolin
