// The poses of the pieces that frame every step: the drifting background glows, the segmented
// progress bar, the sheen of the primary capsule and the blur-and-fade of a step's change.
#pragma once

#include "Intro/IntroStep.h"

#include <QColor>
#include <QPointF>
#include <array>
#include <optional>

namespace tavolin {

struct IntroGlow {
    QColor color;
    double alpha; // at the centre, falling to 0 at the radius
    double radius; // of max(width, height)
    QPointF centre; // fractions of the width and height
};
// The four glows at `t` seconds (0 for a background standing still).
std::array<IntroGlow, 4> introBackgroundGlows(double t, bool dark);

// How full each segment of the progress bar is, `elapsed` seconds into the current step.
std::array<double, 4> introProgressFills(IntroStep step, double elapsed, bool calm, bool reduceMotion);

// Where the primary capsule's sheen band stands (0 → 1), or none while it rests (2.2 s of every 3.2).
std::optional<double> introSheenPhase(double seconds, bool animated);

// How a step's content is drawn at `progress` of its entrance or exit: 0 fully out, 1 fully in.
struct IntroBlurFade {
    double opacity = 1;
    double blurRadius = 0;
    double offsetX = 0;
    double scale = 1;

    static IntroBlurFade at(double progress, double offset);
};

} // namespace tavolin
