/*
 * Plays the intro's mixer through the default sound device. `configure` must accept a sample rate
 * before `start` can open a sink, which then pulls stereo frames from the mixer through a small
 * read-only device until `stop`. `sharedIntroMusic` builds the engine that creates these outputs,
 * after making the bundled track's resource available.
 */
#include "Intro/views/IntroSoundOutput.h"

#include "Intro/IntroMusicEngine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QIODevice>
#include <QMediaDevices>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

// The track is compiled into the screens' library as an object file of its own (rcc's two passes).
static void initIntroResource()
{
    // The macro declares an external function, so it has to expand outside `namespace tavolin` to
    // link.
    Q_INIT_RESOURCE(intro);
}

namespace tavolin {

void initIntroResources()
{
    static const bool done = (initIntroResource(), true);
    Q_UNUSED(done);
}

namespace {

// A short buffer keeps the music close to the picture; the engine allows for it when it jumps.
constexpr double bufferSeconds = 0.06;

// Hands the mixer's frames to the sink as it pulls them, in the sample format it accepted.
class MixerSource final : public QIODevice {
public:
    MixerSource(IntroMixer& mixer, QAudioFormat::SampleFormat format)
        : m_mixer(mixer)
        , m_format(format)
    { }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        // The mixer has no end, so a huge count is reported and the sink keeps pulling.
        return std::numeric_limits<int>::max() + QIODevice::bytesAvailable();
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 bytesPerFrame = m_format == QAudioFormat::Float ? 8 : 4;
        // Whole frames only: 1003 bytes of 16-bit stereo give 250 frames, and 1000 bytes are
        // returned.
        const qsizetype frames = qsizetype(maxSize / bytesPerFrame);
        if (frames <= 0) return 0;
        m_mix.resize(std::size_t(frames) * 2);
        m_mixer.render(m_mix.data(), frames);
        if (m_format == QAudioFormat::Float) {
            std::memcpy(data, m_mix.data(), std::size_t(frames) * 8);
        } else {
            auto* samples = reinterpret_cast<qint16*>(data);
            // Clamping comes first because a mix beyond ±1 would not fit in 16 bits; 1.0 becomes
            // 32767.
            for (std::size_t i = 0; i < m_mix.size(); ++i)
                samples[i] = qint16(std::clamp(m_mix[i], -1.0f, 1.0f) * 32767.0f);
        }
        return frames * bytesPerFrame;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    IntroMixer& m_mixer;
    QAudioFormat::SampleFormat m_format;
    std::vector<float> m_mix;
};

} // namespace

IntroSoundOutput::IntroSoundOutput() = default;

IntroSoundOutput::~IntroSoundOutput()
{
    stop();
}

bool IntroSoundOutput::configure(double sampleRate)
{
    // Written as a negation so that NaN is refused too. A refused rate leaves the previous one in
    // place.
    if (!(sampleRate >= 8000 && sampleRate <= 192000)) return false;
    m_sampleRate = int(sampleRate);
    return true;
}

bool IntroSoundOutput::start()
{
    if (m_sampleRate == 0) return false;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(m_sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isFormatSupported(format)) format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;

    m_sink = std::make_unique<QAudioSink>(device, format);
    // Has to precede the sink's start to take effect. At 48000 Hz in float, 0.06 s is 2880 frames,
    // or 23040 bytes.
    m_sink->setBufferSize(int(format.bytesForDuration(qint64(bufferSeconds * 1'000'000))));
    m_source = std::make_unique<MixerSource>(mixer(), format.sampleFormat());
    m_source->open(QIODevice::ReadOnly);
    m_sink->start(m_source.get());
    if (m_sink->error() != QAudio::NoError) {
        stop();
        return false;
    }
    return true;
}

bool IntroSoundOutput::isRunning() const
{
    // An idle sink counts as running: it is out of data, not stopped.
    return m_sink && (m_sink->state() == QAudio::ActiveState || m_sink->state() == QAudio::IdleState);
}

void IntroSoundOutput::stop()
{
    // The sink goes first, since it reads from the source through a plain pointer. Calling this
    // again does nothing.
    if (m_sink) m_sink->stop();
    m_sink.reset();
    m_source.reset();
}

double IntroSoundOutput::latency() const
{
    if (!m_sink) return 0;
    const QAudioFormat format = m_sink->format();
    // Uses the size the sink reports, which may differ from the one requested; microseconds become
    // seconds.
    return double(format.durationForBytes(m_sink->bufferSize())) / 1'000'000;
}

IntroMusicPlaying& sharedIntroMusic()
{
    static QPointer<IntroMusicEngine> engine;
    // The `QPointer` turns null when the engine is deleted, so a later call builds a new one
    // instead of returning a dangling reference.
    if (!engine) {
        initIntroResources();
        engine = new IntroMusicEngine(
            true, IntroClock::steady(), [] { return std::make_unique<IntroSoundOutput>(); },
            IntroMusicEngine::loadBundledTrack, QCoreApplication::instance());
    }
    return *engine;
}

} // namespace tavolin
