/*
 * Maps elapsed time to animation progress with pure functions that keep no state. Each returns
 * exactly 0 before its start; after that the springs may pass 1 on the way, while the two eases
 * stay within 0 and 1.
 */
#include "Intro/IntroCurves.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavolin {

double introEaseOut(double x)
{
    // Written as a negated comparison so that NaN also takes this branch.
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    const double rest = 1 - x;
    return 1 - rest * rest * rest;
}

double introSpring(double x, double amplitude)
{
    if (!(x > 0)) return 0;
    if (x >= 1) return 1;
    return 1 - amplitude * std::exp(-6 * x) * std::cos(2.4 * std::numbers::pi * x)
        - (1 - amplitude) * std::exp(-9 * x);
}

double springProgress(double seconds, double response, double damping)
{
    if (!(seconds > 0)) return 0;
    const double natural = 2 * std::numbers::pi / response;
    const double decay = damping * natural;
    // The floor keeps the divisor below above zero when damping reaches 1.
    const double damped = natural * std::sqrt(std::max(1e-9, 1 - damping * damping));
    const double envelope = std::exp(-decay * seconds);
    // The remaining swing is too small to see, so progress lands on exactly 1.
    if (envelope < 1e-4) return 1;
    return 1 - envelope * (std::cos(damped * seconds) + decay / damped * std::sin(damped * seconds));
}

double easeInOutProgress(double seconds, double length)
{
    if (!(seconds > 0)) return 0;
    // Also catches a length of 0 before the division.
    if (seconds >= length) return 1;
    // The cubic Bézier (0.42, 0, 0.58, 1) solved for x by Newton steps.
    const double x = seconds / length;
    // The curve runs close to the diagonal, which makes x a good first guess; at half the length u
    // = 0.5 is already the solution and the result is 0.5.
    double u = x;
    for (int i = 0; i < 8; ++i) {
        const double bx = 3 * u * (1 - u) * (1 - u) * 0.42 + 3 * u * u * (1 - u) * 0.58 + u * u * u;
        const double slope
            = 3 * (1 - u) * (1 - u) * 0.42 + 6 * u * (1 - u) * (0.58 - 0.42) + 3 * u * u * (1 - 0.58);
        if (std::abs(slope) < 1e-9) break;
        u = std::clamp(u - (bx - x) / slope, 0.0, 1.0);
    }
    return 3 * u * u * (1 - u) + u * u * u;
}

} // namespace tavolin
