/*
 * Builds rounded paths and gradients and paints bordered surfaces. paintSurface() fills the shape
 * first, then strokeInside() draws the border over the fill's edge.
 */
#include "UI/Drawing.h"

#include "UI/Palette.h"

#include <QPainter>

namespace tavolin {

QPainterPath roundedPath(const QRectF& rect, qreal radius)
{
    QPainterPath path;
    // Limits the radius to half the shorter side: a 40 by 20 rectangle asked for 16 gets 10.
    const qreal limited = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    path.addRoundedRect(rect, limited, limited);
    return path;
}

QLinearGradient diagonalGradient(const QRectF& rect, const QColor& color, qreal endOpacity)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomRight());
    gradient.setColorAt(0, color);
    gradient.setColorAt(1, withOpacity(color, endOpacity));
    return gradient;
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color, qreal width)
{
    // A pen is centred on its path. With width 2 and radius 8 the path is inset by 1 with radius
    // 7, which puts the stroke's outer edge on `rect`.
    const qreal half = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawPath(roundedPath(rect.adjusted(half, half, -half, -half), qMax<qreal>(0, radius - half)));
    painter.restore();
}

void paintSurface(QPainter& painter, const QRectF& rect, qreal radius, const QColor& fill,
    const QColor& border, qreal borderWidth)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, radius), fill);
    painter.restore();
    strokeInside(painter, rect, radius, border, borderWidth);
}

} // namespace tavolin
