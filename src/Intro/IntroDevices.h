// The devices step's poses: the cloud hub with its ripples, three devices rising and lighting up,
// dotted sync lines drawing themselves down to them, and the row of language flags.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QSizeF>
#include <array>
#include <optional>

namespace tavolin {

enum class IntroDevice { iPad, mac, iPhone };

struct IntroDeviceGeometry {
    QSizeF screen;
    double bezelRadius;
    double screenRadius;
    QPointF centre; // of the bezel, in the 340 × 250 design space
    QPointF lineEnd; // on the bezel's top edge
};
const IntroDeviceGeometry& introDeviceGeometry(IntroDevice device);
QList<IntroDevice> allIntroDevices();

// The hub's centre and the lines' start.
inline constexpr QPointF introHubCentre{170, 30};
inline constexpr QPointF introLineStart{170, 58};
inline constexpr double introHubDiameter = 58;

// A quadratic curve leaving `from` almost vertically and bending gently towards `to`.
QPainterPath introSyncLinePath(QPointF from, QPointF to);

struct IntroRipple {
    double diameter;
    double opacity;
};

struct IntroDevicesPose {
    double hubScale = 0;
    QList<IntroRipple> ripples; // none unless animated
    std::array<double, 3> lineTrim{}; // drawn fraction of each line
    double dashPhase = 0;
    std::array<double, 3> deviceDrop{}; // points below its place
    std::array<double, 3> deviceOpacity{};
    std::array<double, 3> deviceLit{};
    std::array<double, 4> chipScale{};
    std::array<double, 4> chipOpacity{};
};

IntroDevicesPose introDevicesPose(double t, bool animated);
// The chips' delays: a quarter of 0.625 s apart from 1.25 s.
double introChipDelay(int index);

} // namespace tavolin
