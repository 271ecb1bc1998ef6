// The intro's music on the desktop's default sound output (Qt Multimedia), and the one music player
// the program shares.
#pragma once

#include "Intro/IntroAudioOutput.h"

#include <memory>

class QAudioSink;
class QIODevice;

namespace tavolin {

class IntroMusicPlaying;

class IntroSoundOutput final : public IntroAudioOutput {
public:
    IntroSoundOutput();
    ~IntroSoundOutput() override;

    bool configure(double sampleRate) override;
    // False without a sound device or when the device refuses both float and 16-bit samples.
    bool start() override;
    bool isRunning() const override;
    void stop() override;
    double latency() const override;

private:
    int m_sampleRate = 0;
    std::unique_ptr<QIODevice> m_source;
    std::unique_ptr<QAudioSink> m_sink;
};

// The program's music player, through the speakers: built on first use, gone with the application.
IntroMusicPlaying& sharedIntroMusic();
// Makes the music resource (`introMusicResource`) readable; called before the first intro.
void initIntroResources();

} // namespace tavolin
