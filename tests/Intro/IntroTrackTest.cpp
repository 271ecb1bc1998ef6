/*
 * Checks the reader of WAVE files on small files built in memory, then measures the program's real
 * music against the step timeline. The helpers write the bytes of a wave file, so each case can
 * vary one header value. onsets() turns decoded sound into a ranked list of accents, and the last
 * test expects the four strongest on the four step starts.
 */
#include "Intro/IntroAudio.h"
#include "Intro/IntroStep.h"
#include "Intro/views/IntroSoundOutput.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}
QByteArray le16(quint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray wave(quint16 format, quint16 channels, quint16 bits, quint32 rate, const QByteArray& samples)
{
    // A 16-byte format chunk: for 22050 Hz, two channels and 16 bits, it states 88200 bytes a
    // second and 4 bytes a frame.
    QByteArray fmt = le16(format) + le16(channels) + le32(rate) + le32(rate * channels * bits / 8)
        + le16(channels * bits / 8) + le16(bits);
    // The LIST chunk before the samples has an odd length of 3 and, as RIFF requires, a pad byte
    // its size leaves out; a reader that skipped 3 bytes instead of 4 would miss the data chunk.
    QByteArray body = "WAVE" + QByteArray("fmt ") + le32(quint32(fmt.size())) + fmt + QByteArray("LIST")
        + le32(3) + QByteArray("abc\0", 4) + QByteArray("data") + le32(quint32(samples.size())) + samples;
    return "RIFF" + le32(quint32(body.size())) + body;
}

// The strongest rises of loudness: for each moment, the energy of the next 30 ms over that of the
// 40 ms ending 10 ms before it; local peaks within 0.1 s, strongest first.
QList<std::pair<double, double>> onsets(const IntroAudio& audio)
{
    const double rate = audio.sampleRate;
    // Running sums of squared samples, one entry longer than the track: the energy between frames
    // a and b comes from sums[b] - sums[a], without going over the samples for every window.
    std::vector<double> sums(audio.left.size() + 1, 0.0);
    for (std::size_t i = 0; i < audio.left.size(); ++i) {
        const double mono = (audio.left[i] + audio.right[i]) / 2;
        sums[i + 1] = sums[i] + mono * mono;
    }
    const auto energy = [&](double from, double to) {
        const auto a = std::size_t(std::clamp(from * rate, 0.0, double(audio.left.size())));
        const auto b = std::size_t(std::clamp(to * rate, 0.0, double(audio.left.size())));
        return b > a ? (sums[b] - sums[a]) / double(b - a) : 0.0;
    };
    constexpr double hop = 0.0025;
    // The 1e-6 keeps a silent past from dividing by zero. At t = 0 the earlier window is clamped
    // to nothing, so a sound right at the start gets a very high ratio and ranks as an accent.
    std::vector<std::pair<double, double>> ratios;
    for (double t = 0; t < audio.seconds() - 0.03; t += hop)
        ratios.emplace_back(t, energy(t, t + 0.03) / (energy(t - 0.05, t - 0.01) + 1e-6));
    QList<std::pair<double, double>> peaks;
    for (std::size_t k = 0; k < ratios.size(); ++k) {
        bool highest = true;
        // 40 hops of 2.5 ms on either side make the 0.1 s; near the ends of the track fewer
        // neighbours are compared.
        for (std::size_t j = k >= 40 ? k - 40 : 0; j < std::min(ratios.size(), k + 41) && highest; ++j)
            highest = ratios[k].second >= ratios[j].second;
        if (highest) peaks.append(ratios[k]);
    }
    std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return peaks;
}

} // namespace

TEST(IntroTrack, WaveFilesAreReadAsTwoChannelsOfFloats)
{
    // Interleaved left, right: 16384 / 32768 = 0.5 and -32768 / 32768 = -1 in the first frame.
    // Samples are divided by 32768, so the highest positive one stays just under 1.
    QByteArray stereo16 = le16(16384) + le16(quint16(-32768)) + le16(0) + le16(32767);
    const std::optional<IntroAudio> pcm = IntroAudio::fromWave(wave(1, 2, 16, 22050, stereo16));
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->left, (std::vector<float>{0.5f, 0.0f}));
    EXPECT_EQ(pcm->right, (std::vector<float>{-1.0f, 32767.0f / 32768.0f}));

    const float values[] = {0.25f, -0.75f, 1.0f};
    QByteArray mono32;
    for (float value : values) {
        quint32 raw;
        std::memcpy(&raw, &value, 4);
        mono32 += le32(raw);
    }
    const std::optional<IntroAudio> mono = IntroAudio::fromWave(wave(3, 1, 32, 44100, mono32));
    ASSERT_TRUE(mono);
    EXPECT_EQ(mono->left, (std::vector<float>{0.25f, -0.75f, 1.0f}));
    EXPECT_EQ(mono->right, mono->left); // one channel plays on both
    EXPECT_DOUBLE_EQ(mono->seconds(), 3.0 / 44100);

    // A data chunk cut short keeps its whole frames.
    const QByteArray cut = wave(1, 2, 16, 22050, stereo16).chopped(3);
    ASSERT_TRUE(IntroAudio::fromWave(cut));
    // Of 8 sample bytes 5 are left: one whole 4-byte frame and a stray byte that is dropped,
    // although the chunk still declares 8.
    EXPECT_EQ(IntroAudio::fromWave(cut)->frameCount(), 1);
}

TEST(IntroTrack, AnythingElseIsRefused)
{
    const QByteArray samples(8, '\0');
    EXPECT_FALSE(IntroAudio::fromWave({}));
    EXPECT_FALSE(IntroAudio::fromWave("RIFF\x04\0\0\0WAVX"));
    EXPECT_FALSE(IntroAudio::fromWave(wave(1, 2, 8, 22050, samples))); // 8-bit
    EXPECT_FALSE(IntroAudio::fromWave(wave(1, 6, 16, 22050, samples))); // surround
    EXPECT_FALSE(IntroAudio::fromWave(wave(2, 2, 16, 22050, samples))); // compressed
    EXPECT_FALSE(IntroAudio::fromWave(wave(1, 2, 16, 0, samples)));
    EXPECT_FALSE(IntroAudio::fromFile(QStringLiteral("/nonexistent/IntroSequence.wav")));
}

TEST(IntroTrack, TheProgramsMusicHasItsSectionsOnTheStepsStarts)
{
    initIntroResources();
    const std::optional<IntroAudio> track = IntroAudio::fromFile(QString::fromLatin1(introMusicResource));
    ASSERT_TRUE(track) << "the music resource is missing or unreadable";
    EXPECT_GE(track->seconds(), IntroTimeline::musicEnd());
    EXPECT_LE(track->seconds(), 13.0);

    // Each step's section opens with the strongest accents of the piece, at the step's start.
    const QList<std::pair<double, double>> found = onsets(*track);
    ASSERT_GE(found.size(), 5);
    QList<double> strongest;
    for (int i = 0; i < 4; ++i)
        strongest.append(found[i].first);
    // found is ordered by strength, so the four are put back in time order before each is matched
    // with its step.
    std::sort(strongest.begin(), strongest.end());
    const QList<IntroStep> steps = allIntroSteps();
    for (int i = 0; i < 4; ++i) {
        EXPECT_GE(strongest[i], startTime(steps[i]) - 0.005) << "section " << i;
        EXPECT_LE(strongest[i], startTime(steps[i]) + 0.02) << "section " << i;
    }
    // Clearly so: the next accent is well below the weakest section start.
    EXPECT_GT(found[3].second, 2 * found[4].second);

    // Nothing sounds past the music's end, and nothing clips.
    float loudest = 0, after = 0;
    for (qsizetype i = 0; i < track->frameCount(); ++i) {
        // The louder of the two sides, so that a clipped or late sound on one channel isn't
        // averaged away.
        const float level
            = std::max(std::abs(track->left[std::size_t(i)]), std::abs(track->right[std::size_t(i)]));
        loudest = std::max(loudest, level);
        if (double(i) / track->sampleRate >= IntroTimeline::musicEnd()) after = std::max(after, level);
    }
    EXPECT_LT(loudest, 0.99f);
    EXPECT_GT(loudest, 0.5f);
    EXPECT_LT(after, 0.001f);
}
