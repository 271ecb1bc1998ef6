// The welcome step's poses: the application icon building itself (ring, euro sign, glints, shine) in
// a soft glow, each a pure function of the seconds elapsed in the step.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <optional>

namespace tavolin {

// The icon's layout on a grid of 1024 units across its side.
namespace IntroIconGrid {
inline constexpr double ringRadius = 300.0 / 1024; // of the side
inline constexpr double ringWidth = 76;
inline constexpr double euroRadius = 138.0 / 1024;
inline constexpr double euroWidth = 70;
inline constexpr double cornerRadius = 0.2237; // of the side
} // namespace IntroIconGrid

struct IntroIconPose {
    double fade = 0;
    double pop = 0;
    double track = 0;
    double ring = 0;
    double curve = 0;
    double bar1 = 0;
    double bar2 = 0;
    double settle = 0;
    double breathe = 1;
    double burst = 0;
    bool animated = false;

    double scale() const { return (0.5 + 0.5 * pop) * breathe; }
    // Degrees, clockwise: it starts tilted counter-clockwise and settles upright.
    double rotation() const { return (1 - pop) * -12; }
    bool showsRing() const { return ring > 0.001; }
    bool showsCurve() const { return curve > 0.001; }
    bool showsTravellingGlow() const { return animated && ring > 0.001 && settle < 1; }
    // Degrees of the ring's moving end, where the travelling glow rides.
    double travellingGlowAngle() const { return 282 * ring - 90; }
    bool showsGlints() const { return animated && burst > 0 && burst < 1; }
};

IntroIconPose introIconPose(double t, bool animated);
// Where the shine band stands in its crossing (0 → 1), or none outside its windows.
std::optional<double> introIconShinePhase(double t, bool animated);

struct IntroGlint {
    QPointF offset; // from the icon's centre
    double symbolSize = 0;
    bool gold = false;
    double scale = 1;
    double opacity = 0;
};
// The ten star glints around an icon of side `side`; none outside the burst.
QList<IntroGlint> introGlints(double t, double side, bool animated);

struct IntroWelcomeGlow {
    double scale = 0.7;
    double opacity = 0;
};
IntroWelcomeGlow introWelcomeGlow(double t);

// One straight segment per 3° drawn (at least 2), the arc centred in `rect` at `radius` × the
// shorter side; empty when nothing is drawn.
int introArcSegmentCount(double sweepDegrees, double progress);
QPainterPath introArcPath(
    const QRectF& rect, double radius, double startDegrees, double sweepDegrees, double progress);
// The euro sign's two bars, each drawn from its left edge to `first` / `second` of its length.
QPainterPath introEuroBarsPath(const QRectF& rect, double first, double second);

} // namespace tavolin
