// Small drawing helpers of the style kit: rounded shapes, the diagonal tint gradient, inner borders
// and drop shadows.
#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>

class QPainter;
class QWidget;

namespace tavolin {

QPainterPath roundedPath(const QRectF& rect, qreal radius);
// From `color` at the top-leading corner to `color` at `endOpacity` at the bottom-trailing corner.
QLinearGradient diagonalGradient(const QRectF& rect, const QColor& color, qreal endOpacity = 0.72);
// A border of `width` drawn inside the rounded rectangle's edge.
void strokeInside(
    QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width = 1.0);

// A filled rounded surface with its border inside the edge: cards, field boxes, the alert card.
void paintSurface(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
    const QColor& border, qreal borderWidth = 1.0);

// Gives the widget the soft shadow of its rounded shape (corners of `cornerRadius`, half the side for a
// circle), `radius` and offset in points, or removes it when `color` is fully transparent; an existing
// shadow is updated in place. The widget's parent paints it beneath the widget from a kept picture
// (see SoftShadow.h): a widget without a parent casts none until it has one. `opaque`: the widget
// paints its whole shape opaque, hiding the shadow's middle, which is then left out.
void setDropShadow(QWidget* widget, const QColor& color, qreal radius, qreal offsetY, qreal cornerRadius,
    bool opaque = false);
// The colour of the widget's drop shadow; transparent when it casts none.
QColor dropShadowColor(const QWidget* widget);

// The same soft shadow under a rounded shape that a painter draws itself (list rows, avatars).
void paintSoftShadow(
    QPainter& painter, const QRectF& shape, qreal radius, qreal blur, qreal offsetY, const QColor& color);

} // namespace tavolin
