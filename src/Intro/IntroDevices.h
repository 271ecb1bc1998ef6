// The last step's poses: this computer rising into place and lighting up, a dotted ring drawing
// itself around it (the data going round inside, never leaving), a shield popping onto its screen,
// and the row of language flags.
#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <array>

namespace tavolin {

// The laptop, in the 340 × 250 design space: its screen, the bezel 4 points around it, the base
// below the bezel.
struct IntroComputerGeometry {
    QSizeF screen{176, 110};
    double bezelRadius = 9;
    double screenRadius = 5;
    QPointF centre{170, 104}; // of the bezel
    double baseHeight = 8;
    double baseOverhang = 17; // on each side of the bezel

    QRectF bezel() const;
    QRectF screenRect() const;
    QRectF base() const;
};
const IntroComputerGeometry& introComputerGeometry();

// The shield's centre, on the screen's lower right corner, and its diameter.
inline constexpr QPointF introShieldCentre{250, 150};
inline constexpr double introShieldDiameter = 46;

// The dotted ring around the computer: one half of it from the top middle round the left side to
// the bottom middle (`left`), the other round the right side, so that both draw themselves at once
// from the top and close at the bottom.
QPainterPath introDataRingHalf(bool left);
QRectF introDataRingRect();

struct IntroDevicesPose {
    double computerDrop = 0; // points below its place
    double computerOpacity = 0;
    double computerLit = 0;
    double ringTrim = 0; // drawn fraction of each half of the ring
    double dashPhase = 0;
    double shieldScale = 0;
    std::array<double, 4> chipScale{};
    std::array<double, 4> chipOpacity{};
};

IntroDevicesPose introDevicesPose(double t, bool animated);
// The chips' delays: a quarter of 0.625 s apart from 1.25 s.
double introChipDelay(int index);

} // namespace tavolin
