// Drawing pieces shared by the intro's frame and illustrations: glass, the glossy capsule, the
// drifting background, the progress bar, shadows and cached texts.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>
#include <optional>

class QPainter;

namespace tavolin::IntroPaint {

QPainterPath capsulePath(const QRectF& rect);
QPainterPath roundedPath(const QRectF& rect, double radius);
// A border of `width` inside the rounded rectangle's edge.
void innerBorder(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width = 1);

// The frosted surface behind buttons and cards: a rounded rectangle of `radius` (a capsule or a
// circle when it is half the shorter side), `strong` the more opaque kind.
void paintGlass(QPainter& painter, const QRectF& rect, double radius, bool strong, bool dark);
// The glossy gradient capsule of the primary button and of the "Factur-X" badge; `sheen` is where
// its moving highlight stands, if it shows.
void paintPrimaryCapsule(QPainter& painter, const QRectF& rect, std::optional<double> sheen);

// The segmented progress bar filling `rect`, one segment per step.
void paintProgressBar(QPainter& painter, const QRectF& rect, const std::array<double, 4>& fills, bool dark);

// The background of the whole screen: its glows drift so slowly that a picture made at most 30 times
// a second, at a quarter of the size and smoothly enlarged, stands for it.
class Background {
public:
    void paint(QPainter& painter, const QRectF& rect, double t, bool dark);
    // Drawn directly, at full size, for the cached picture.
    static void paintDirect(QPainter& painter, const QRectF& rect, double t, bool dark);

private:
    QImage m_image;
    double m_time = -1;
    bool m_dark = false;
};

// Texts drawn through a cache of laid-out lines. `width` wraps (0: one line), `alignment` places the
// lines within that width; the top-left of the block is at `topLeft`.
QSizeF textSize(const QString& text, const QFont& font, double width = 0, int maximumLines = 0);
void drawText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font, const QBrush& brush,
    double width = 0, Qt::Alignment alignment = Qt::AlignLeft, int maximumLines = 0);

// A picture of a text block wrapped at `width` and placed by `alignment`, at `pixelRatio` pixels per
// point, in `color` or, when `textGradientDark` is given, in the coloured titles' gradient of that
// appearance laid over the lines. Kept and reused.
const QImage& textImage(const QString& text, const QFont& font, double width, Qt::Alignment alignment,
    const QColor& color, double pixelRatio, std::optional<bool> textGradientDark = std::nullopt);

} // namespace tavolin::IntroPaint
