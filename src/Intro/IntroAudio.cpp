/*
 * Decodes a RIFF WAVE file into two float vectors of equal length. fromFile reads the whole file
 * and passes it to fromWave, which walks the chunks to note the format and where the samples lie,
 * then checks the format and converts frame by frame. Nothing is converted during the walk, so the
 * format and data chunks may come in either order.
 */
#include "Intro/IntroAudio.h"

#include <QFile>
#include <QtEndian>
#include <cstring>

namespace tavolin {

namespace {

quint32 read32(const char* data)
{
    return qFromLittleEndian<quint32>(data);
}
quint16 read16(const char* data)
{
    return qFromLittleEndian<quint16>(data);
}

} // namespace

std::optional<IntroAudio> IntroAudio::fromWave(const QByteArray& bytes)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE") return std::nullopt;
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    quint16 format = 0, channels = 0, bits = 0;
    quint32 rate = 0;
    const char* samples = nullptr;
    qsizetype sampleBytes = 0;
    qsizetype at = 12;
    while (at + 8 <= size) {
        const QByteArray chunk(data + at, 4);
        const qsizetype length = read32(data + at + 4);
        const qsizetype body = at + 8;
        if (length > size - body) {
            // A data chunk cut short keeps what it has; any other is a damaged file.
            if (chunk != "data") return std::nullopt;
        }
        const qsizetype available = std::min(length, size - body);
        if (chunk == "fmt ") {
            if (available < 16) return std::nullopt;
            format = read16(data + body);
            channels = read16(data + body + 2);
            rate = read32(data + body + 4);
            bits = read16(data + body + 14);
            // The extensible form holds its real format code at byte 24, hence the 26 bytes
            // required.
            if (format == 0xFFFE && available >= 26) format = read16(data + body + 24); // extensible
        } else if (chunk == "data") {
            samples = data + body;
            sampleBytes = available;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one more to skip.
        at = body + available + (available % 2);
    }
    const bool pcm16 = format == 1 && bits == 16;
    const bool float32 = format == 3 && bits == 32;
    // A missing format chunk leaves its fields at zero and is refused here too.
    if (!samples || rate == 0 || (channels != 1 && channels != 2) || !(pcm16 || float32)) return std::nullopt;

    const qsizetype frameBytes = qsizetype(channels) * (bits / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
    const qsizetype frames = sampleBytes / frameBytes;
    IntroAudio audio;
    audio.sampleRate = rate;
    audio.left.resize(std::size_t(frames));
    audio.right.resize(std::size_t(frames));
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const char* at = samples + frame * frameBytes;
        float values[2] = {0, 0};
        for (int channel = 0; channel < channels; ++channel) {
            if (pcm16) {
                // Maps -32768 to -1.0 and 32767 to just under 1.0.
                values[channel] = float(qint16(read16(at + channel * 2))) / 32768.0f;
            } else {
                const quint32 raw = read32(at + channel * 4);
                // Copies the bit pattern once the byte order is settled; float samples are not
                // clamped.
                std::memcpy(&values[channel], &raw, sizeof(float));
            }
        }
        audio.left[std::size_t(frame)] = values[0];
        audio.right[std::size_t(frame)] = channels == 2 ? values[1] : values[0];
    }
    return audio;
}

std::optional<IntroAudio> IntroAudio::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return fromWave(file.readAll());
}

} // namespace tavolin
