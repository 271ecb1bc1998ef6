// Soft drop shadows for the intro's shapes: each silhouette is blurred once per shape, colour and
// drawing scale and kept, so a frame only draws images.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

namespace tavolin::IntroShadows {

// Draws the shadow of `shape` (in the painter's coordinates) blurred by `radius` points, in `color`,
// moved by `offset`. `key` names the shape: the same key must always give the same shape.
void paint(QPainter& painter, const QString& key, const QPainterPath& shape, const QColor& color,
    double radius, QPointF offset);
// The same for a silhouette drawn by `draw` within `bounds` (symbols, text).
void paint(QPainter& painter, const QString& key, const QRectF& bounds,
    const std::function<void(QPainter&)>& draw, const QColor& color, double radius, QPointF offset);

// A Gaussian-like blur (three box passes) of an 8-bit alpha image, `sigma` in pixels.
QImage blurredAlpha(const QImage& alpha, double sigma);

// How many shadow images are kept (for tests and benchmarks).
int cachedCount();
qint64 cachedBytes();
void clearCache();

} // namespace tavolin::IntroShadows
