// Drawing pieces shared by the intro's frame and illustrations: glass, the glossy capsule, the
// drifting background, the progress bar, shadows and cached texts.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QFuture>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QRegion>
#include <QString>
#include <array>
#include <functional>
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

// A band of light across a shape clipped to `clip`: `band` filled with a horizontal gradient clear,
// white at `peak`, clear, turned by `degrees` about its centre, moved by `shift` to the right, added
// to what is below.
void paintLightBand(QPainter& painter, const QPainterPath& clip, const QRectF& band, double degrees,
    double shift, double peak);

// The segmented progress bar filling `rect`, one segment per step.
void paintProgressBar(QPainter& painter, const QRectF& rect, const std::array<double, 4>& fills, bool dark);

// The background of the whole screen. Its glows drift by a few points a second across gradients
// hundreds of points wide, so a full-size picture made anew twice a second, on a worker thread, stands
// for it without a visible step; a frame only copies it.
class Background {
public:
    // Copies the picture in `area` (all of `rect` when empty).
    void paint(QPainter& painter, const QRectF& rect, double t, bool dark, const QRegion& area = {});
    // Takes in the newest picture made off the thread a band at a time, so that no single frame has
    // to repaint the whole screen for it, and asks for the next one: the part of the screen, in
    // `pixelRatio` device pixels of a screen of `size` points, whose picture changed.
    QRegion advance(QSizeF size, double pixelRatio, double t, bool dark);
    // Makes the picture of a screen of `pixels` now, so that the first frame only copies it.
    void prepare(QSize pixels, double t, bool dark);
    // The background at `t`, `size` pixels: drawn at a quarter of the size and smoothly enlarged.
    static QImage render(QSize size, double t, bool dark);
    // Drawn directly, at any size.
    static void paintDirect(QPainter& painter, const QRectF& rect, double t, bool dark);

private:
    struct Picture {
        QImage image;
        double time = 0;
        bool dark = false;
    };
    Picture m_shown;
    Picture m_incoming; // taken in band by band
    int m_bandsTaken = 0;
    QImage m_retired; // a picture taken in, released off the screen's thread

    QFuture<Picture> m_next;
};

// Draws what `draw` paints within `bounds` (the painter's coordinates) from a picture made once per
// key and drawing scale and kept. `animatedScale` is the part of the painter's scale that is moving,
// left out of the picture's own scale so that a piece growing into place reuses one picture.
void paintPicture(QPainter& painter, const QString& key, const QRectF& bounds,
    const std::function<void(QPainter&)>& draw, double animatedScale = 1);
// Empties every kept picture, text and shadow: the intro is seen once, its memory is handed back
// when it closes (and benchmarks start from nothing).
void clearCaches();
// The memory the kept pictures and shadows take.
qint64 keptPictureBytes();

// Device pixels per point of the painter's current transformation.
double pixelsPerPoint(const QPainter& painter);

// Texts drawn through a cache of laid-out lines. `width` wraps (0: one line), `alignment` places the
// lines within that width; the top-left of the block is at `topLeft`.
QSizeF textSize(const QString& text, const QFont& font, double width = 0, int maximumLines = 0);
void drawText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font, const QBrush& brush,
    double width = 0, Qt::Alignment alignment = Qt::AlignLeft, int maximumLines = 0);

// A picture of a text block wrapped at `width` and placed by `alignment`, at `pixelRatio` pixels per
// point, in `color` or, when `textGradientDark` is given, in the coloured titles' gradient of that
// appearance laid over the lines. Kept and reused.
struct TextPicture {
    QImage image;
    QSizeF size; // points
    double ratio = 1;
};
const TextPicture& textImage(const QString& text, const QFont& font, double width, Qt::Alignment alignment,
    const QColor& color, double pixelRatio, std::optional<bool> textGradientDark = std::nullopt);
void drawTextPicture(QPainter& painter, QPointF topLeft, const TextPicture& picture);

} // namespace tavolin::IntroPaint
