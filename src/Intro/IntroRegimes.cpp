/*
 * Computes the regimes step from the time since it began and keeps no state, so frames can be
 * asked for in any order. Each card has its own clock, started by its delay, and its accessory a
 * second one that starts 0.35 s later. The card list carries the same delays, so list and poses
 * agree.
 */
#include "Intro/IntroRegimes.h"

#include "Foundation/Localization.h"
#include "Foundation/NamedColor.h"
#include "Intro/IntroCurves.h"

#include <algorithm>

namespace tavolin {

namespace {
constexpr std::array<double, 3> cardDelays{0, 0.3125, 0.625};
constexpr std::array<double, 4> barRelativeHeights{0.42, 0.66, 0.52, 0.92};
constexpr double barBoxHeight = 30;
constexpr double accessoryDelay = 0.35;

double clamped(double value)
{
    return std::min(std::max(value, 0.0), 1.0);
}
} // namespace

std::array<IntroRegimeCard, 3> introRegimeCards()
{
    return {{
        {QStringLiteral("person.fill"), color(NamedColor::blue), L("Micro-entrepreneur"),
            L("Chiffre d'affaires, seuils, cotisations estimées"), cardDelays[0]},
        {QStringLiteral("book.closed.fill"), color(NamedColor::green), L("EI au réel"),
            L("Livre-journal, immobilisations, aide à la 2035"), cardDelays[1]},
        {QStringLiteral("building.2.fill"), color(NamedColor::violet), L("EURL ou SASU"),
            L("Clôture et export pour l'expert-comptable"), cardDelays[2]},
    }};
}

IntroRegimesPose introRegimesPose(double t)
{
    IntroRegimesPose pose;
    std::array<double, 3> accessory{};
    for (std::size_t i = 0; i < 3; ++i) {
        const double tau = t - cardDelays[i];
        const double spring = introSpring(tau / 0.6);
        // One spring drives both lift and scale: at 0 the card sits 30 points low at 0.94, at 1 it
        // is in place at full size.
        pose.cards[i] = {introEaseOut(tau / 0.3), (1 - spring) * 30, 0.94 + 0.06 * spring};
        accessory[i] = std::max(tau - accessoryDelay, 0.0);
    }

    for (std::size_t i = 0; i < 4; ++i) {
        // Each bar starts 0.09 s after the one before: the first at 0.35 s, the fourth at 0.62 s
        // into the step.
        const double grown = introSpring((accessory[0] - 0.09 * double(i)) / 0.45);
        pose.barHeights[i] = std::max(barRelativeHeights[i] * barBoxHeight * grown, 3.0);
    }

    const double badge = accessory[1];
    pose.badgeScale = 1.7 - 0.7 * introSpring(2 * badge, 0.8);
    pose.badgeOpacity = clamped(badge / 0.12);

    const double lock = accessory[2];
    // The third accessory's clock starts at 0.975 s, so the padlock closes just after 1.255 s; the
    // archive follows from 1.325 s.
    pose.padlockClosed = lock > 0.28;
    pose.padlockScale = pose.padlockClosed ? 1 + 0.25 * (1 - introEaseOut((lock - 0.28) / 0.3)) : 1;
    pose.archiveOffsetX = -14 * (1 - introSpring((lock - 0.35) * 2));
    pose.archiveOpacity = clamped((lock - 0.35) / 0.15);
    return pose;
}

} // namespace tavolin
