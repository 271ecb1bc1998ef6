// The full-window intro screen: the drifting background, the progress bar and "Passer", the stage of
// the current step and the primary button, walked through by its session.
#pragma once

#include "Intro/IntroLayout.h"
#include "Intro/IntroSession.h"
#include "Intro/views/IntroPainting.h"
#include "Intro/views/IntroStagePainter.h"

#include <QAbstractButton>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <vector>

namespace tavolin {

class IntroClock;
class IntroMusicPlaying;
class SpringValue;
class UserDefaults;

class IntroView final : public QWidget {
    Q_OBJECT

public:
    struct Options {
        IntroClock* clock = nullptr; // the steady clock when none
        IntroMusicPlaying* music = nullptr; // required
        UserDefaults* defaults = nullptr; // required
        IntroSession::Settings settings;
        // Makes the pictures every step keeps before the first frame (see `prepareFrames`).
        bool prepareOnShow = false;
    };

    IntroView(Options options, std::function<void()> onFinish, QWidget* parent = nullptr);
    ~IntroView() override;

    // The screen as the shell shows it: the program's music, the steady clock, the desktop's motion
    // setting (followed when it comes later) and the launch arguments.
    static IntroView* forShell(UserDefaults& defaults, IntroMusicPlaying& music,
        std::function<void()> onFinish, QWidget* parent = nullptr);

    // Begun when the screen is made, or for the shell's screen once its pictures are made.
    IntroSession& session();
    QAbstractButton* skipButton() const { return m_skip; }
    QAbstractButton* primaryButton() const { return m_primary; }
    bool isAnimating() const { return m_frames.isActive(); }
    // The change to the current step is still under way: the step has not come in whole.
    bool stepComingIn() const;
    // The desktop asks for reduced motion.
    bool reducesMotion() const { return m_options.settings.reduceMotion; }
    // The desktop's answer, which may come once the screen shows.
    void setReducesMotion(bool reduce);

    // The screen as it stands at the clock's present moment, within `area` (all of it when empty).
    void paintFrame(QPainter& painter, const QRegion& area = {});
    // What the next frame repaints: the stage, the header and the button as they stand now and
    // stood at the previous frame, and the background's newly taken band; all of the screen for a
    // first frame. Called once per frame.
    QRegion nextFrameRegion();
    // Draws every step once, out of sight, in the poses that need pictures of their own (each step
    // coming in blurred, building itself, at rest), so that no step waits for them on its first
    // appearance. A few tenths of a second, once.
    void prepareFrames();
    // Lets go of every picture the intro keeps (the last screen going, benchmarks starting over).
    static void clearPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Frame {
        IntroLayout layout;
        QRectF column;
        QRectF progress;
        QRectF skip;
        QRectF stage;
        QRectF primary;
    };
    Frame frame() const;
    void placeButtons();
    void primaryAction();
    void describeStep();
    void updateAnimation();
    void paintButtons(QPainter& painter, const Frame& frame, double now, bool dark);
    QRegion movingRegion(double now) const;
    void planAhead();
    void prepareAhead(double frameStart);

    IntroClock& m_clock;
    Options m_options;
    std::function<void()> m_onFinish;
    std::unique_ptr<IntroSession> m_session;
    QAbstractButton* m_skip = nullptr;
    QAbstractButton* m_primary = nullptr;
    SpringValue* m_skipPress = nullptr;
    SpringValue* m_primaryPress = nullptr;
    IntroPaint::Background m_background;
    QRegion m_previousMoving; // empty: the next frame repaints everything
    // The blurred stages the next change of step will draw, made in the spare time of the frames
    // before it; the first `m_aheadDone` are made.
    std::vector<IntroStageAhead> m_ahead;
    std::size_t m_aheadDone = 0;
    double m_aheadCost[3] = {1, 2, 4}; // milliseconds, by reduction: 8, 4, 2
    QTimer m_frames;
    bool m_prepareOnShow = false;
};

} // namespace tavolin
