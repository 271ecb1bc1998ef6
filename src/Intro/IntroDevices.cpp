/*
 * Computes the computer's outline, the ring around it and the pose of each piece from the seconds
 * elapsed in the step. The rectangles derive from one another, screen to bezel to base to ring, so
 * a change to the computer's geometry moves the ring too. The pose is a pure function of its
 * arguments: each piece has its own start time and length, and the curves hold it at its end value
 * afterwards.
 */
#include "Intro/IntroDevices.h"

#include "Intro/IntroCurves.h"

#include <algorithm>
#include <cmath>

namespace tavolin {

namespace {
// How far the ring stands off the computer's outline.
constexpr double ringMargin = 16;
} // namespace

QRectF IntroComputerGeometry::bezel() const
{
    // Four points on each side: a 176 × 110 screen gives 184 × 118, from (78, 45) to (262, 163).
    const QSizeF size = screen + QSizeF(8, 8);
    return QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size);
}

QRectF IntroComputerGeometry::screenRect() const
{
    return QRectF(centre - QPointF(screen.width() / 2, screen.height() / 2), screen);
}

QRectF IntroComputerGeometry::base() const
{
    const QRectF outline = bezel();
    // Hangs directly under the bezel and 17 points wider on each side, so it spans x from 61 to
    // 279 and y from 163 to 171.
    return QRectF(
        outline.left() - baseOverhang, outline.bottom(), outline.width() + 2 * baseOverhang, baseHeight);
}

const IntroComputerGeometry& introComputerGeometry()
{
    static const IntroComputerGeometry geometry;
    return geometry;
}

QRectF introDataRingRect()
{
    const IntroComputerGeometry& computer = introComputerGeometry();
    // The base sets the width and the bezel the top: (61, 45) to (279, 171) grows to (45, 29) to
    // (295, 187).
    return computer.bezel()
        .united(computer.base())
        .adjusted(-ringMargin, -ringMargin, ringMargin, ringMargin);
}

QPainterPath introDataRingHalf(bool left)
{
    // A rounded rectangle cut at the middles of its top and bottom edges.
    const QRectF ring = introDataRingRect();
    const double radius = 28;
    const double side = left ? ring.left() : ring.right();
    // Turns the corner radius towards the middle, so one set of path steps draws either half. Both
    // run from top to bottom, which lets a single trim fraction serve the two.
    const double inward = left ? 1 : -1;
    QPainterPath path(QPointF(ring.center().x(), ring.top()));
    path.lineTo(side + inward * radius, ring.top());
    path.quadTo(QPointF(side, ring.top()), QPointF(side, ring.top() + radius));
    path.lineTo(side, ring.bottom() - radius);
    path.quadTo(QPointF(side, ring.bottom()), QPointF(side + inward * radius, ring.bottom()));
    path.lineTo(ring.center().x(), ring.bottom());
    return path;
}

double introChipDelay(int index)
{
    return 0.625 * (2 + 0.25 * index);
}

IntroDevicesPose introDevicesPose(double t, bool animated)
{
    IntroDevicesPose pose;
    // Stays 40 points low until 0.12 s; the spring's overshoot then lifts it slightly above its
    // place before it settles at 0.77 s.
    pose.computerDrop = (1 - introSpring((t - 0.12) / 0.65)) * 40;
    pose.computerOpacity = introEaseOut(4 * (t - 0.12));
    pose.computerLit = introEaseOut((t - 0.9) / 0.4);
    // The factor 2 makes this a half-second draw, from 0.55 to 1.05 s.
    pose.ringTrim = introEaseOut(2 * (t - 0.55));
    pose.dashPhase = animated ? -22 * t : 0;
    // The shield lands as the screen has lit up.
    pose.shieldScale = introSpring((t - 1.1) / 0.6);
    for (std::size_t i = 0; i < 4; ++i) {
        const double delay = introChipDelay(int(i));
        pose.chipScale[i] = introSpring((t - delay) / 0.45, 0.75);
        // A linear fade over 0.1 s, so a chip is opaque well before its 0.45 s spring has settled.
        pose.chipOpacity[i] = std::min(std::max((t - delay) / 0.1, 0.0), 1.0);
    }
    return pose;
}

} // namespace tavolin
