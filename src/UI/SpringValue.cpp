#include "UI/SpringValue.h"

#include <QEasingCurve>

namespace tavolin {

namespace {
bool animationsOn = true;
}

void SpringValue::setAnimationsEnabled(bool enabled)
{
    animationsOn = enabled;
}
bool SpringValue::animationsEnabled()
{
    return animationsOn;
}

SpringValue::SpringValue(qreal initial, qreal response, qreal damping, QObject* parent)
    : QObject(parent)
    , m_value(initial)
    , m_target(initial)
{
    QEasingCurve curve(damping < 0.95 ? QEasingCurve::OutBack : QEasingCurve::OutCubic);
    // Less damping, more overshoot: 0.65 gives a visible bounce, 0.82 a faint one.
    curve.setOvershoot(qMax(0.0, (1.0 - damping) * 3.0));
    m_animation.setEasingCurve(curve);
    m_animation.setDuration(int(response * 1400));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_value = value.toReal();
        Q_EMIT changed();
    });
}

void SpringValue::setTarget(qreal target)
{
    if (qFuzzyCompare(target + 1, m_target + 1) && m_animation.state() != QAbstractAnimation::Running
        && qFuzzyCompare(m_value + 1, target + 1))
        return;
    m_target = target;
    if (!animationsOn) {
        settle(target);
        return;
    }
    m_animation.stop();
    m_animation.setStartValue(m_value);
    m_animation.setEndValue(target);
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
