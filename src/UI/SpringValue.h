// A value that moves towards its target as a damped spring, standing in for the spring animations of
// hover, press, selection and check changes.
#pragma once

#include <QObject>
#include <QVariantAnimation>

namespace tavolin {

class SpringValue : public QObject {
    Q_OBJECT
public:
    // `response` is the spring's response in seconds (the period of its undamped swing); `damping` its
    // damping fraction (1 = no overshoot, less = a bounce past the target).
    SpringValue(qreal initial, qreal response, qreal damping, QObject* parent = nullptr);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    qreal response() const { return m_response; }
    qreal damping() const { return m_damping; }
    void setTarget(qreal target);
    // Jumps to the target at once.
    void settle(qreal target);
    // The running motion, whose time tests drive; it lasts settleSeconds.
    QVariantAnimation& motion() { return m_animation; }

    // How far a spring released at 0 towards 1 has gone after `seconds`.
    static qreal progress(qreal seconds, qreal response, qreal damping);
    // From when the spring stays within a thousandth of its travel around the target.
    static qreal settleSeconds(qreal response, qreal damping);

    // Off in tests and picture rendering, where every change settles at once.
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

Q_SIGNALS:
    void changed();

private:
    QVariantAnimation m_animation;
    qreal m_response;
    qreal m_damping;
    qreal m_seconds; // settleSeconds of this spring
    qreal m_value;
    qreal m_start;
    qreal m_target;
};

} // namespace tavolin
