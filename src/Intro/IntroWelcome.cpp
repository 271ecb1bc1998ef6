/*
 * Turns the seconds elapsed in a step into plain numbers and painter paths, keeping nothing
 * between calls. introIconPose runs overlapping eased windows over t, and introGlints takes its
 * burst from that same pose, so glints and icon cannot drift apart. The arc and bar functions know
 * nothing of time: they take progress values and return geometry for a rectangle.
 */
#include "Intro/IntroWelcome.h"

#include "Intro/IntroCurves.h"

#include <cmath>
#include <numbers>

namespace tavolin {

namespace {
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}
} // namespace

IntroIconPose introIconPose(double t, bool animated)
{
    IntroIconPose pose;
    pose.animated = animated;
    pose.fade = introEaseOut(4 * t);
    pose.pop = introSpring(t / 0.85, 0.88);
    pose.track = introEaseOut((t - 0.18) / 0.3);
    pose.ring = introEaseOut((t - 0.3) / 0.9);
    pose.curve = introEaseOut((t - 0.625) / 0.55);
    pose.bar1 = introEaseOut((t - 0.98) / 0.26);
    pose.bar2 = introEaseOut((t - 1.1) / 0.26);
    pose.settle = introEaseOut((t - 1.2) / 0.4);
    // Weighted by settle, so the swing of 1.4 % grows from nothing instead of starting with a
    // jump.
    pose.breathe = animated ? 1 + 0.014 * std::sin(2.1 * t) * pose.settle : 1;
    // Not capped above: showsGlints() ends the burst by seeing it reach 1, at 1.12 + 0.9 = 2.02 s.
    pose.burst = std::max(0.0, (t - 1.12) / 0.9);
    return pose;
}

std::optional<double> introIconShinePhase(double t, bool animated)
{
    if (!animated) return std::nullopt;
    if (t >= 1.3 && t < 2.1) return (t - 1.3) / 0.8;
    // From here a 4 s cycle repeats with the band in its last 0.8 s: at t = 5.7, g is 3.6 and the
    // phase 0.5.
    if (t >= 2.1) {
        const double g = std::fmod(t - 2.1, 4.0);
        if (g > 3.2) return (g - 3.2) / 0.8;
    }
    return std::nullopt;
}

QList<IntroGlint> introGlints(double t, double side, bool animated)
{
    const IntroIconPose pose = introIconPose(t, animated);
    QList<IntroGlint> glints;
    if (!pose.showsGlints()) return glints;
    const double q = pose.burst;
    for (int i = 0; i < 10; ++i) {
        const double phi = radians(36.0 * i + 12);
        const double distance = side * (0.5 + 0.34 * q) * (i % 2 == 0 ? 1.0 : 0.86);
        IntroGlint glint;
        glint.offset = QPointF(std::cos(phi) * distance, std::sin(phi) * distance);
        glint.symbolSize = side * (i % 3 == 0 ? 0.11 : 0.075);
        glint.gold = i % 2 == 0;
        glint.scale = 1 - 0.4 * q;
        glint.opacity = std::sin(std::numbers::pi * q);
        glints.append(glint);
    }
    return glints;
}

IntroWelcomeGlow introWelcomeGlow(double t)
{
    return {0.7 + 0.3 * introEaseOut(t - 0.2), introEaseOut((t - 0.1) / 0.8)};
}

int introArcSegmentCount(double sweepDegrees, double progress)
{
    if (progress <= 0) return 0;
    // A sweep of 282 degrees at progress 0.5 gives 47; the absolute value lets sweeps run either
    // way.
    return std::max(2, int(std::abs(sweepDegrees) * progress / 3));
}

QPainterPath introArcPath(
    const QRectF& rect, double radius, double startDegrees, double sweepDegrees, double progress)
{
    QPainterPath path;
    const int segments = introArcSegmentCount(sweepDegrees, progress);
    if (segments == 0) return path;
    const double r = radius * std::min(rect.width(), rect.height());
    const QPointF centre = rect.center();
    const double drawn = sweepDegrees * progress;
    for (int k = 0; k <= segments; ++k) {
        const double angle = radians(startDegrees + k * drawn / segments);
        const QPointF point(centre.x() + r * std::cos(angle), centre.y() + r * std::sin(angle));
        if (k == 0)
            path.moveTo(point);
        else
            path.lineTo(point);
    }
    return path;
}

QPainterPath introEuroBarsPath(const QRectF& rect, double first, double second)
{
    QPainterPath path;
    const double u = std::min(rect.width(), rect.height()) / 1024;
    const auto addBar = [&](double top, double fraction) {
        if (fraction <= 0) return;
        const QRectF bar(rect.left() + 337 * u, rect.top() + top * u, 238.4 * u * fraction, 40 * u);
        // Capped at half the bar, since a bar just starting is narrower than two corners: at a
        // fraction of 0.05 it is 11.92 u wide and the corner 5.96 u.
        const double corner = std::min(8.8 * u, std::min(bar.width(), bar.height()) / 2);
        path.addRoundedRect(bar, corner, corner);
    };
    addBar(456, first);
    addBar(528, second);
    return path;
}

} // namespace tavolin
