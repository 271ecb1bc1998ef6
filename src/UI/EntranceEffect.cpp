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
    return sourceRect.translated(0, offset()).united(sourceRect);
}

void EntranceEffect::draw(QPainter* painter)
{
    // Drawn from the widgets themselves, not a picture of them, so the text stays sharp.
    painter->save();
    painter->setOpacity(painter->opacity() * m_progress);
    painter->translate(0, offset());
    drawSource(painter);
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
        if (target && played && target->graphicsEffect() == played) target->setGraphicsEffect(nullptr);
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace tavolin
