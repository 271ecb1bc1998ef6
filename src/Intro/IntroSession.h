// The intro screen's course without the screen: the step shown and when it began, the automatic
// advance at each step's exact end, the music kept in step, and the one finish.
#pragma once

#include "Intro/IntroClock.h"
#include "Intro/IntroStep.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

namespace tavolin {

class IntroMusicPlaying;
class UserDefaults;

class IntroSession final : public QObject {
    Q_OBJECT

public:
    struct Settings {
        // The desktop asks for reduced motion: no music, steps change with a plain fade.
        bool reduceMotion = false;
        QStringList arguments; // the launch arguments, the program's path included
    };

    // A change of step as it is drawn: the step that leaves and when the change began.
    struct Change {
        IntroStep from;
        double fromStart;
        double began;
    };

    // Starts at the welcome step now. `onFinish` is called once, when the user finishes.
    IntroSession(IntroClock& clock, IntroMusicPlaying& music, UserDefaults& defaults, Settings settings,
        std::function<void()> onFinish, QObject* parent = nullptr);
    // The screen goes: the music fades.
    ~IntroSession() override;

    IntroStep step() const { return m_step; }
    double stepStart() const { return m_stepStart; }
    bool reduceMotion() const { return m_settings.reduceMotion; }
    // The desktop's answer came after the start: from now on, calm (the music fades) or not.
    void setReduceMotion(bool reduce);
    bool isFinished() const { return m_finished; }
    IntroClock& clock() const { return m_clock; }
    // The last change of step, while it is still being drawn at `now`.
    std::optional<Change> changeInProgress(double now) const;
    // How far the entrance of the current step has come (0 → 1, slightly past 1 while a spring
    // overshoots); 1 when no change is being drawn.
    double changeProgress(double now) const;
    // The same, `elapsed` seconds into any change: what the screen prepares ahead for the next one.
    double changeProgressAfter(double elapsed) const;

    // The next step, counted as begun at `at`; nothing on the last step or once finished.
    void advance(double at);
    void advance() { advance(m_clock.now()); }
    // Fades the music, records that the intro was seen and calls `onFinish`; once.
    void finish();

Q_SIGNALS:
    void stepChanged(IntroStep step);

private:
    void startStepTasks();
    void playStepMusic();
    double changeLength() const;

    IntroClock& m_clock;
    IntroMusicPlaying& m_music;
    UserDefaults& m_defaults;
    Settings m_settings;
    std::function<void()> m_onFinish;
    IntroStep m_step = IntroStep::welcome;
    double m_stepStart;
    std::optional<Change> m_change;
    IntroTimer m_autoAdvance{m_clock};
    quint64 m_stepGeneration = 0;
    bool m_finished = false;
};

} // namespace tavolin
