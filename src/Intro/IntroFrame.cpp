/*
 * Computes the frame's poses as pure functions of time and settings, so the same inputs give the
 * same picture. Motion that is switched off yields a full bar segment or no sheen instead of a
 * frozen half-way state.
 */
#include "Intro/IntroFrame.h"

#include "Intro/IntroPalette.h"

#include <algorithm>
#include <cmath>

namespace tavolin {

std::array<IntroGlow, 4> introBackgroundGlows(double t, bool dark)
{
    using std::cos;
    using std::sin;
    // Each coordinate swings at its own rate, so the glows do not move in step; the first one's x
    // stays between 0.13 and 0.23.
    return {{
        {IntroPalette::indigo(), dark ? 0.55 : 0.30, 0.55,
            QPointF(0.18 + 0.05 * sin(0.23 * t), 0.20 + 0.04 * cos(0.19 * t))},
        {IntroPalette::magenta(), dark ? 0.45 : 0.24, 0.50,
            QPointF(0.86 + 0.05 * cos(0.21 * t), 0.32 + 0.05 * sin(0.17 * t))},
        {IntroPalette::coral(), dark ? 0.32 : 0.20, 0.45,
            QPointF(0.70 + 0.06 * sin(0.15 * t), 0.90 + 0.03 * cos(0.25 * t))},
        {IntroPalette::violet(), dark ? 0.40 : 0.20, 0.42,
            QPointF(0.12 + 0.05 * cos(0.18 * t), 0.82 + 0.04 * sin(0.22 * t))},
    }};
}

std::array<double, 4> introProgressFills(IntroStep step, double elapsed, bool calm, bool reduceMotion)
{
    std::array<double, 4> fills{};
    for (IntroStep segment : allIntroSteps()) {
        double fill = 0;
        // Relies on the steps' raw values rising in display order and running from 0 to 3, as they
        // also index the result.
        if (rawValue(segment) < rawValue(step)) {
            fill = 1;
        } else if (segment == step) {
            if (reduceMotion || calm) {
                fill = 1;
            } else {
                const double quotient = elapsed / duration(step);
                fill = quotient > 0 ? std::min(quotient, 1.0) : 0; // NaN and negatives give 0
            }
        }
        fills[std::size_t(rawValue(segment))] = fill;
    }
    return fills;
}

std::optional<double> introSheenPhase(double seconds, bool animated)
{
    if (!animated) return std::nullopt;
    // At 7 s the remainder is 0.6 and the band shows; at 5 s it is 1.8 and the band rests.
    // Negative time leaves a negative remainder and shows none.
    const double phase = std::fmod(seconds, 3.2);
    if (phase >= 0 && phase < 1) return phase;
    return std::nullopt;
}

IntroBlurFade IntroBlurFade::at(double progress, double offset)
{
    // Clamped so that an overshooting progress cannot give a negative blur. Half-way with an
    // offset of 40 gives opacity 0.5, blur 5, offset 20 and scale 0.985.
    const double q = std::clamp(progress, 0.0, 1.0);
    return {q, (1 - q) * 10, offset * (1 - q), 0.97 + 0.03 * q};
}

} // namespace tavolin
