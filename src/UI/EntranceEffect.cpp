/*
 * Fades a widget in while it moves to its place. playEntrance() installs the effect and animates
 * its progress from 0 to 1; each step requests a repaint, in which draw() paints a picture of the
 * widget at that opacity and offset.
 */
#include "UI/EntranceEffect.h"

#include <QPainter>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

namespace tavolin {

EntranceEffect::EntranceEffect(qreal drop, QObject* parent)
    : QGraphicsEffect(parent)
    , m_drop(drop)
{ }

void EntranceEffect::setProgress(qreal progress)
{
    if (progress == m_progress) return;
    m_progress = progress;
    update();
}

QRectF EntranceEffect::boundingRectFor(const QRectF& sourceRect) const
{
    // Covers both places: with a drop of 12 at progress 0.5, a 100 pixel high source needs 106.
    return sourceRect.translated(0, offset()).united(sourceRect);
}

void EntranceEffect::draw(QPainter* painter)
{
    if (m_progress >= 1) {
        drawSource(painter);
        return;
    }
    if (m_progress <= 0) return;
    // The widgets paint straight onto the window, whatever the painter's opacity and place say: only a
    // picture of them can be faded and moved. Taken in device pixels, so the text stays sharp.
    QPoint origin;
    const QPixmap picture = sourcePixmap(Qt::DeviceCoordinates, &origin, QGraphicsEffect::NoPad);
    if (picture.isNull()) return;
    const QTransform world = painter->worldTransform();
    // Subtracting the mapped origin removes the translation and keeps the scale: at scale 2, an
    // offset of 6 becomes 12 device pixels.
    const QPointF drop = world.map(QPointF(0, offset())) - world.map(QPointF(0, 0));
    painter->save();
    // The picture and its origin are already in device coordinates; the world transform would be
    // applied twice.
    painter->setWorldTransform(QTransform());
    painter->setOpacity(painter->opacity() * m_progress);
    painter->drawPixmap(QPointF(origin) + drop, picture);
    painter->restore();
}

void playEntrance(QWidget* widget, qreal drop, int milliseconds)
{
    auto* effect = new EntranceEffect(drop, widget);
    widget->setGraphicsEffect(effect);
    auto* animation = new QVariantAnimation(widget);
    animation->setDuration(milliseconds);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    QPointer<EntranceEffect> played = effect;
    QObject::connect(animation, &QVariantAnimation::valueChanged, widget, [played](const QVariant& value) {
        if (played) played->setProgress(value.toReal());
    });
    QPointer<QWidget> target = widget;
    QObject::connect(animation, &QVariantAnimation::finished, widget, [target, played] {
        // Removes only its own effect: a second entrance may have replaced it, which deletes the
        // first and clears `played`.
        if (target && played && target->graphicsEffect() == played) target->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace tavolin
