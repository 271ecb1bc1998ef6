/*
 * Lays a moving picture over a host widget for the length of one animation. leaving() and coming()
 * fill in the pictures and start the animation; each new value asks for a repaint, and
 * paintEvent() works out scale and opacity from the eased value. At the end the widget deletes
 * itself, so a plain pointer from either maker must not be used beyond that.
 */
#include "UI/LayerTransition.h"

#include <QEvent>
#include <QPainter>

namespace tavolin {

LayerTransition::LayerTransition(QWidget* host, const Motion& motion)
    : QWidget(host)
    , m_motion(motion)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(host->rect());
    host->installEventFilter(this);
    // Ease in and out, as the platform's standard curve (control points 0.42, 0 and 0.58, 1).
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    m_animation.setEasingCurve(curve);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(qMax(1, motion.durationMs));
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this] {
        // The live layer as it stands now (it moves on under this while the motion runs), taken
        // outside the paint.
        if (m_live) m_layer = m_live->grab();
        update();
    });
    // Hidden at once to uncover the host; the deletion waits, since the signal comes from an
    // animation this object holds as a member.
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
}

LayerTransition* LayerTransition::leaving(QWidget* host, const QPixmap& layer, const Motion& motion)
{
    auto* made = new LayerTransition(host, motion);
    made->m_layer = layer;
    made->show();
    made->raise();
    made->m_animation.start();
    return made;
}

LayerTransition* LayerTransition::coming(
    QWidget* host, QWidget* live, const QPixmap& covered, const Motion& motion)
{
    auto* made = new LayerTransition(host, motion);
    made->m_live = live;
    made->m_covered = covered;
    // Grabbed before showing, so that a paint ahead of the first animation step has a layer to
    // draw.
    made->m_layer = live->grab();
    made->show();
    made->raise();
    made->m_animation.start();
    return made;
}

qreal LayerTransition::progress() const
{
    return m_animation.currentValue().toReal();
}

qreal LayerTransition::scale() const
{
    return m_motion.fromScale + (m_motion.toScale - m_motion.fromScale) * progress();
}

qreal LayerTransition::opacity() const
{
    return m_motion.fromOpacity + (m_motion.toOpacity - m_motion.fromOpacity) * progress();
}

void LayerTransition::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_covered.isNull()) painter.drawPixmap(rect(), m_covered);
    if (m_layer.isNull()) return;
    const QPointF centre = QRectF(rect()).center();
    painter.setOpacity(qBound(0.0, opacity(), 1.0));
    // Scales about the centre: in 200 by 100 at scale 0.5, the corner (0, 0) lands on (50, 25)
    // while (100, 50) stays.
    painter.translate(centre);
    painter.scale(scale(), scale());
    painter.translate(-centre);
    painter.drawPixmap(rect(), m_layer);
}

bool LayerTransition::eventFilter(QObject* watched, QEvent* event)
{
    // A child does not resize with its host by itself; the event still goes on to the host.
    if (watched == parentWidget() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

} // namespace tavolin
