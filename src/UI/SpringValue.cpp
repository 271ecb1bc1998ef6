/*
 * Moves a number towards its target along the curve of a damped spring. setTarget notes where the
 * value stands and starts an animation from 0 to 1; its steps pass through progress to give the
 * new value, then emit changed. The length of a run depends on response and damping, not on the
 * distance.
 */
#include "UI/SpringValue.h"

#include <QtMath>
#include <cmath>

namespace tavolin {

namespace {
bool animationsOn = true;
// Within this share of its travel the spring is at rest.
constexpr qreal restingShare = 0.001;
// An undamped spring would swing for ever.
constexpr qreal leastDamping = 0.05;
} // namespace

void SpringValue::setAnimationsEnabled(bool enabled)
{
    animationsOn = enabled;
}
bool SpringValue::animationsEnabled()
{
    return animationsOn;
}

qreal SpringValue::progress(qreal seconds, qreal response, qreal damping)
{
    if (seconds <= 0 || response <= 0) return seconds <= 0 ? 0 : 1;
    const qreal zeta = qMax(damping, leastDamping);
    const qreal omega = 2 * M_PI / response;
    if (zeta < 1) {
        const qreal swing = omega * std::sqrt(1 - zeta * zeta);
        const qreal decay = std::exp(-zeta * omega * seconds);
        // With response 0.25 and damping 0.7 the swing is about 17.9 radians per second, so the
        // curve peaks near 0.175 s at about 1.046 before it comes back to 1.
        return 1 - decay * (std::cos(swing * seconds) + zeta * omega / swing * std::sin(swing * seconds));
    }
    if (zeta == 1) return 1 - std::exp(-omega * seconds) * (1 + omega * seconds);
    const qreal root = std::sqrt(zeta * zeta - 1);
    const qreal slow = -omega * (zeta - root);
    const qreal fast = -omega * (zeta + root);
    return 1 - (fast * std::exp(slow * seconds) - slow * std::exp(fast * seconds)) / (fast - slow);
}

qreal SpringValue::settleSeconds(qreal response, qreal damping)
{
    if (response <= 0) return 0;
    const qreal zeta = qMax(damping, leastDamping);
    const qreal omega = 2 * M_PI / response;
    // Below critical damping the swing stays inside its decaying envelope e^(-ζωt) / √(1 - ζ²).
    if (zeta < 1) return std::log(1 / (restingShare * std::sqrt(1 - zeta * zeta))) / (zeta * omega);
    // At or above it the slower exponential, with its linear factor, sets the pace.
    const qreal rate = omega * (zeta - std::sqrt(zeta * zeta - 1));
    qreal seconds = 0;
    // The time stands on both sides of the equation, so it is found by repeated substitution: at
    // critical damping rate * seconds goes 6.91, 8.98, 9.21 and closes in on 9.23.
    for (int round = 0; round < 12; ++round)
        seconds = (std::log(1 / restingShare) + std::log(1 + rate * seconds)) / rate;
    return seconds;
}

SpringValue::SpringValue(qreal initial, qreal response, qreal damping, QObject* parent)
    : QObject(parent)
    , m_response(response)
    , m_damping(damping)
    , m_seconds(settleSeconds(response, damping))
    , m_value(initial)
    , m_start(initial)
    , m_target(initial)
{
    // The animation only keeps the time; the spring gives the value.
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(qMax(1, qRound(m_seconds * 1000)));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& time) {
        const qreal share = time.toReal();
        // The curve may still be a thousandth of the travel off at the end, so the last step takes
        // the target itself.
        m_value = share >= 1
            ? m_target
            : m_start + (m_target - m_start) * progress(share * m_seconds, m_response, m_damping);
        Q_EMIT changed();
    });
}

void SpringValue::setTarget(qreal target)
{
    // The added 1 lets values near 0 match, since qFuzzyCompare compares relative to their size.
    if (qFuzzyCompare(target + 1, m_target + 1) && m_animation.state() != QAbstractAnimation::Running
        && qFuzzyCompare(m_value + 1, target + 1))
        return;
    m_target = target;
    if (!animationsOn) {
        settle(target);
        return;
    }
    // start() does nothing on a running animation, hence the stop; starting from the current value
    // avoids a jump when the target changes midway.
    m_animation.stop();
    m_start = m_value;
    m_animation.start();
}

void SpringValue::settle(qreal target)
{
    m_animation.stop();
    m_target = target;
    m_value = target;
    Q_EMIT changed();
}

} // namespace tavolin
