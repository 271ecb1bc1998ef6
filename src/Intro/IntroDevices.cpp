#include "Intro/IntroDevices.h"

#include "Intro/IntroCurves.h"

#include <algorithm>
#include <cmath>

namespace tavolin {

const IntroDeviceGeometry& introDeviceGeometry(IntroDevice device)
{
    static const std::array<IntroDeviceGeometry, 3> geometry{{
        {QSizeF(70, 94), 11, 8, QPointF(52, 149), QPointF(52, 98)},
        {QSizeF(128, 82), 7, 4, QPointF(172, 151), QPointF(172, 102)},
        {QSizeF(40, 82), 11, 8, QPointF(290, 155), QPointF(290, 110)},
    }};
    return geometry[std::size_t(device)];
}

QList<IntroDevice> allIntroDevices()
{
    return {IntroDevice::iPad, IntroDevice::mac, IntroDevice::iPhone};
}

QPainterPath introSyncLinePath(QPointF from, QPointF to)
{
    QPainterPath path(from);
    const QPointF control(
        (from.x() + to.x()) / 2 + 0.1 * (to.x() - from.x()), from.y() + 0.15 * (to.y() - from.y()));
    path.quadTo(control, to);
    return path;
}

double introChipDelay(int index)
{
    return 0.625 * (2 + 0.25 * index);
}

IntroDevicesPose introDevicesPose(double t, bool animated)
{
    IntroDevicesPose pose;
    pose.hubScale = introSpring(t / 0.6);
    if (animated) {
        for (int k = 0; k < 2; ++k) {
            const double cycle = 0.5 * k + 0.7 * t;
            const double f = cycle - std::floor(cycle);
            pose.ripples.append({58 + 46 * f, (1 - f) * 0.5});
        }
    }
    pose.dashPhase = animated ? -22 * t : 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const double delay = 0.12 * double(i);
        pose.lineTrim[i] = introEaseOut(2 * (t - 0.55 - 0.1 * double(i)));
        pose.deviceLit[i] = introEaseOut((t - 0.9 - delay) / 0.4);
        pose.deviceDrop[i] = (1 - introSpring((t - 0.12 - delay) / 0.65)) * 40;
        pose.deviceOpacity[i] = introEaseOut(4 * (t - 0.12 - delay));
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const double delay = introChipDelay(int(i));
        pose.chipScale[i] = introSpring((t - delay) / 0.45, 0.75);
        pose.chipOpacity[i] = std::min(std::max((t - delay) / 0.1, 0.0), 1.0);
    }
    return pose;
}

} // namespace tavolin
