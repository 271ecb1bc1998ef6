// A value that eases towards its target with a slight overshoot, standing in for the spring
// animations of hover, press and selection changes.
#pragma once

#include <QObject>
#include <QVariantAnimation>

namespace tavolin {

class SpringValue : public QObject {
    Q_OBJECT
public:
    // `response` is the spring's response in seconds; `damping` its damping fraction (1 = no overshoot).
    SpringValue(qreal initial, qreal response, qreal damping, QObject* parent = nullptr);

    qreal value() const { return m_value; }
    qreal target() const { return m_target; }
    void setTarget(qreal target);
    // Jumps to the target at once.
    void settle(qreal target);

    // Off in tests and picture rendering, where every change settles at once.
    static void setAnimationsEnabled(bool enabled);
    static bool animationsEnabled();

Q_SIGNALS:
    void changed();

private:
    QVariantAnimation m_animation;
    qreal m_value;
    qreal m_target;
};

} // namespace tavolin
