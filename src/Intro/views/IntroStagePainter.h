// The stage of the intro screen: the current step's illustration beside or above its title and
// subtitle, the texts revealed after the illustration starts, and a step coming in or going out.
#pragma once

#include "Intro/IntroLayout.h"
#include "Intro/IntroStep.h"

#include <QRectF>
#include <vector>

class QPainter;

namespace tavolin {

class IntroSession;

struct IntroStageGeometry {
    QRectF illustration; // the scaled 340 × 250 design space
    QRectF title;
    QRectF subtitle;
    double textWidth = 0;
    Qt::Alignment textAlignment = Qt::AlignHCenter;

    // Everything the stage may draw on, the shadows and the seal above the invoice included.
    QRectF bounds() const;
};

// Where the stage puts its pieces within `area`; `pixelRatio` is the device's pixels per point.
IntroStageGeometry introStageGeometry(
    IntroStep step, const QRectF& area, const IntroLayout& layout, double pixelRatio);

// How far the title and the subtitle have come in at `t` seconds into the step (0 → 1).
double introTitleReveal(IntroStep step, double t);
double introSubtitleReveal(IntroStep step, double t);

struct IntroStageFrame {
    IntroStep step;
    double t; // seconds into the step (100 when calm)
    bool calm;
    bool dark;
};

// The stage as it stands at `frame.t`.
void paintIntroStage(
    QPainter& painter, const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout);
// The stage `progress` of the way in (1 = fully in), coming from or leaving towards `offset` points
// aside: blurred, faded, moved and slightly smaller until it is in; only faded under `plainFade`.
void paintIntroStageInMotion(QPainter& painter, const IntroStageFrame& frame, const QRectF& area,
    const IntroLayout& layout, double progress, double offset, bool plainFade);

// A blurred stage a change of step will draw: `step` at `t` seconds into it, `progress` of the way in.
struct IntroStageAhead {
    IntroStep step;
    double t;
    double progress;
};
// The ones of the change at the end of `session`'s current step, in the order it draws them; none on
// the last step or under reduced motion (a plain fade).
std::vector<IntroStageAhead> introChangeAhead(const IntroSession& session);

// Whether the blurred picture that `paintIntroStageInMotion` draws for `frame` at `progress` on a
// device of `pixelRatio` is kept already (or none is needed); makes it, if not, so that a change of
// step only draws kept pictures.
bool introStageInMotionIsReady(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double pixelRatio, double progress);
void prepareIntroStageInMotion(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double pixelRatio, double progress);
void clearIntroStagePictures();
int introBlurredStageCount();
// How much smaller than the screen's density a stage `progress` of the way in is drawn: 8, 4 or 2
// while blurred, 1 when sharp.
int introStageReduction(double progress);

void paintIntroIllustration(QPainter& painter, IntroStep step, double t, bool animated, bool dark);

} // namespace tavolin
