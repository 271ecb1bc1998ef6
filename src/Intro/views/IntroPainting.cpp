/*
 * Paints the intro's shared pieces, keeping costly results so that a frame mostly copies images. A
 * surface such as glass builds its key and hands a drawing function to `paintPicture`, which runs
 * it only when no picture is kept for that key and scale; moving parts, such as the light band and
 * the progress fills, are drawn afresh. Texts go through two caches of their own, emptied through
 * a shared generation counter that has no lock, so they belong to a single thread. The background
 * instead swaps pictures: a worker renders the next one, `advance` copies it in by bands and
 * `paint` puts the shown one on screen.
 */
#include "Intro/views/IntroPainting.h"

#include "Foundation/WorkerPool.h"
#include "Intro/IntroFrame.h"
#include "Intro/IntroPalette.h"
#include "Intro/IntroPictureCache.h"
#include "Intro/IntroShadows.h"
#include "UI/Palette.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QStaticText>
#include <QTextLayout>
#include <QtConcurrent>
#include <cmath>
#include <cstring>

namespace tavolin::IntroPaint {

namespace {

// Compared with the time of the picture wholly in place, so the wait for a worker and the bands
// adds to the interval between two pictures.
constexpr double backgroundRefreshSeconds = 0.5;
// Every picture of the four steps at 2560 × 1600 takes about 30 MB at one pixel per point (120 MB
// at two): this bound keeps a whole intro's at one pixel per point and, on a denser screen, the
// pictures of the steps around the one shown, without holding more than a photograph's worth of
// memory for a screen seen once.
constexpr qint64 pictureCacheBytes = 64 << 20;
// The background is painted at a quarter of each side, hence about a sixteenth of the pixels,
// before being enlarged.
constexpr int backgroundReduction = 4;
// One band is taken per call of `advance`, so a new picture needs eight calls to be wholly in
// place.
constexpr int backgroundBands = 8;
// A count of entries, not bytes, applied to each of the two text caches separately.
constexpr int textCacheLimit = 512;

QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

// Holds the size but not the position, so that equal shapes at different places share one picture.
// Sizes that agree to two decimals count as equal.
QString sizeKey(const QRectF& rect)
{
    return QString::number(rect.width(), 'f', 2) + u'x' + QString::number(rect.height(), 'f', 2);
}

// Raised by `clearCaches`: each cache empties itself when it sees a new generation.
int cacheGeneration = 0;

// Each cache needs a `seen` of its own: if two shared one, the first to be looked up would record
// the new generation and the second would keep its old entries.
template <typename Cache> Cache& current(Cache& cache, int& seen)
{
    if (seen != cacheGeneration) {
        cache.clear();
        seen = cacheGeneration;
    }
    return cache;
}

} // namespace

IntroPictureCache& pictureCache()
{
    static IntroPictureCache pictures(pictureCacheBytes);
    return pictures;
}

// Pictures and shadows are emptied at once. The text caches are statics inside their functions,
// out of reach from here, so raising the generation makes each empty itself at its next lookup.
void clearCaches()
{
    ++cacheGeneration;
    pictureCache().clear();
    IntroShadows::clearCache();
}

// The laid-out texts and text pictures are not part of this sum.
qint64 keptPictureBytes()
{
    return pictureCache().bytes() + IntroShadows::cachedBytes();
}

// Half the shorter side makes the short ends full half circles: a 120 × 40 rectangle gets a radius
// of 20, and a square becomes a circle.
QPainterPath capsulePath(const QRectF& rect)
{
    return roundedPath(rect, std::min(rect.width(), rect.height()) / 2);
}

QPainterPath roundedPath(const QRectF& rect, double radius)
{
    QPainterPath path;
    // Keeps the radius between 0 and half the shorter side: 40 asked for on a 100 × 30 rectangle
    // becomes 15.
    const double limited = std::max(0.0, std::min(radius, std::min(rect.width(), rect.height()) / 2));
    path.addRoundedRect(rect, limited, limited);
    return path;
}

void innerBorder(QPainter& painter, const QRectF& rect, double radius, const QColor& color, double width)
{
    // A stroke is centred on its path, so the path moves inwards by half the width and its radius
    // shrinks as much. With a width of 1 and a radius of 12, the path is inset by 0.5 with a
    // radius of 11.5, and the stroke's outer edge meets the shape's edge.
    const double half = width / 2;
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, width));
    painter.drawPath(roundedPath(rect.adjusted(half, half, -half, -half), std::max(0.0, radius - half)));
    painter.restore();
}

// The surface is drawn from its own origin and the painter is moved instead, so the kept picture
// does not depend on where the surface stands. The picture's key must name whatever the drawing
// reads: size, radius, `strong` and `dark`.
void paintGlass(QPainter& painter, const QRectF& rect, double radius, bool strong, bool dark)
{
    // A kept picture holds nothing beyond its bounds, so this margin on each side leaves the
    // shadow room outside the shape.
    constexpr double shadowRoom = 20;
    const QRectF local(QPointF(0, 0), rect.size());
    painter.save();
    painter.translate(rect.topLeft());
    paintPicture(painter,
        u"glass:" + sizeKey(rect) + u':' + QString::number(radius) + u':' + QString::number(strong)
            + QString::number(dark),
        local.adjusted(-shadowRoom, -shadowRoom, shadowRoom, shadowRoom), [&](QPainter& picture) {
            const QPainterPath shape = roundedPath(local, radius);
            IntroShadows::paint(picture, u"glass:" + sizeKey(rect) + u':' + QString::number(radius), shape,
                withOpacity(IntroPalette::indigo(), dark ? 0.35 : 0.12), 10, QPointF(0, 4));
            const double fill = strong ? (dark ? 0.12 : 0.85) : (dark ? 0.14 : 0.62);
            picture.fillPath(shape, white(fill));
            // The gradient ends at mid-height and its last colour, clear, carries on below, so
            // only the upper half is lightened.
            QLinearGradient sheen(local.topLeft(), QPointF(local.left(), local.center().y()));
            sheen.setColorAt(0, white(dark ? 0.12 : 0.5));
            sheen.setColorAt(1, white(0));
            picture.fillPath(shape, sheen);
            innerBorder(picture, local, radius, white(dark ? 0.22 : 0.9));
        });
    painter.restore();
}

// The capsule itself is a kept picture; the highlight is drawn over it each time, since a picture
// per position would fill the cache. On a capsule 200 wide, a `sheen` of 0 shifts the 60-wide band
// by -80, its centre 50 before the left edge, and a `sheen` of 1 shifts it by 280, its centre 110
// past the right edge.
void paintPrimaryCapsule(QPainter& painter, const QRectF& rect, std::optional<double> sheen)
{
    constexpr double shadowRoom = 30;
    const QRectF local(QPointF(0, 0), rect.size());
    // Used twice in the same local coordinates: as the shape filled in the picture and as the clip
    // that holds the moving band.
    const QPainterPath shape = capsulePath(local);
    painter.save();
    painter.translate(rect.topLeft());
    paintPicture(painter, u"capsule:" + sizeKey(rect),
        local.adjusted(-shadowRoom, -shadowRoom, shadowRoom, shadowRoom), [&](QPainter& picture) {
            IntroShadows::paint(picture, u"capsule:" + sizeKey(rect), shape,
                withOpacity(IntroPalette::magenta(), 0.45), 14, QPointF(0, 6));
            picture.fillPath(shape, IntroPalette::gradient(local));
            // The gloss adds its light to the gradient below; the mode must return to the ordinary
            // one before the border, which is blended over.
            picture.setCompositionMode(QPainter::CompositionMode_Plus);
            QLinearGradient gloss(local.topLeft(), QPointF(local.left(), local.center().y()));
            gloss.setColorAt(0, white(0.38));
            gloss.setColorAt(1, white(0));
            picture.fillPath(shape, gloss);
            picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
            innerBorder(picture, local, local.height() / 2, white(0.45));
        });
    // Taller than the capsule, so that once turned its ends stay outside the clip.
    if (sheen)
        paintLightBand(painter, shape, QRectF(0, -local.height(), 60, 3 * local.height()), 20,
            *sheen * (local.width() + 160) - 80, 0.5);
    painter.restore();
}

void paintLightBand(QPainter& painter, const QPainterPath& clip, const QRectF& band, double degrees,
    double shift, double peak)
{
    painter.save();
    // Set before the painter is moved and turned, so the clip stays on the shape while the band
    // travels across it. Intersecting keeps whatever clip the caller had already set.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    // Comes before the rotation so that the band travels horizontally; after it, the shift would
    // follow the tilted axis.
    painter.translate(shift, 0);
    painter.translate(band.center());
    painter.rotate(degrees);
    painter.translate(-band.center());
    // Given in the band's own coordinates, so the gradient turns with the band and its bright line
    // stays along the band's middle.
    QLinearGradient light(band.topLeft(), band.topRight());
    light.setColorAt(0, white(0));
    light.setColorAt(0.5, white(peak));
    light.setColorAt(1, white(0));
    painter.fillRect(band, light);
    painter.restore();
}

void paintProgressBar(QPainter& painter, const QRectF& rect, const std::array<double, 4>& fills, bool dark)
{
    constexpr double spacing = 6;
    constexpr double height = 5;
    // Four segments share what three gaps leave: a bar 218 wide gives (218 - 18) / 4 = 50 each. At
    // 18 or less nothing is left and nothing is drawn.
    const double width = (rect.width() - spacing * 3) / 4;
    if (width <= 0) return;
    painter.save();
    const QColor track = dark ? white(0.18) : withOpacity(IntroPalette::indigo(), 0.12);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const QRectF segment(
            rect.left() + double(i) * (width + spacing), rect.center().y() - height / 2, width, height);
        const QPainterPath shape = capsulePath(segment);
        painter.fillPath(shape, track);
        if (fills[i] <= 0) continue;
        // Saved for each segment so that this clip does not cut the track of the next one. A fill
        // above 1 shows no more than a full segment, as the capsule itself bounds the colour.
        painter.save();
        // The gradient spans the whole segment and is only revealed, so its colours never stretch.
        painter.setClipRect(QRectF(segment.topLeft(), QSizeF(segment.width() * fills[i], segment.height())));
        painter.fillPath(shape, IntroPalette::gradient(segment));
        painter.restore();
    }
    painter.restore();
}

void Background::paintDirect(QPainter& painter, const QRectF& rect, double t, bool dark)
{
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0, dark ? QColor::fromRgbF(0.09f, 0.05f, 0.18f) : QColor::fromRgbF(0.98f, 0.97f, 1.0f));
    base.setColorAt(1, dark ? QColor::fromRgbF(0.03f, 0.02f, 0.07f) : QColor::fromRgbF(0.93f, 0.91f, 1.0f));
    painter.fillRect(rect, base);
    // Glow centres are fractions of the rectangle's sides and radii fractions of its longer side,
    // so a reduced rectangle gives the same composition as the full one.
    const double longer = std::max(rect.width(), rect.height());
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const IntroGlow& glow : introBackgroundGlows(t, dark)) {
        const QPointF centre(
            rect.left() + glow.centre.x() * rect.width(), rect.top() + glow.centre.y() * rect.height());
        const double radius = glow.radius * longer;
        QRadialGradient fill(centre, radius);
        fill.setColorAt(0, withOpacity(glow.color, glow.alpha));
        // Ends on the same colour at zero opacity exactly at the ellipse's edge, so no rim shows
        // and the hue does not drift towards black.
        fill.setColorAt(1, withOpacity(glow.color, 0));
        painter.setBrush(fill);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.restore();
}

// Static and free of the object's state, which lets a worker run it while the shown picture is
// being painted.
QImage Background::render(QSize size, double t, bool dark)
{
    // Rounded up so that the enlarged picture is never smaller than asked: 1001 pixels give 251,
    // enlarged to 1004, and the copy then cuts back to 1001. At least one pixel is kept on each
    // side for an empty size.
    const QSize reduced(std::max(1, (size.width() + backgroundReduction - 1) / backgroundReduction),
        std::max(1, (size.height() + backgroundReduction - 1) / backgroundReduction));
    QImage small(reduced, QImage::Format_RGB32);
    {
        QPainter painter(&small);
        painter.setRenderHint(QPainter::Antialiasing);
        paintDirect(painter, QRectF(QPointF(0, 0), QSizeF(size) / backgroundReduction), t, dark);
    }
    // In the format of the screen's buffer, so that a frame copies it without converting.
    return small.scaled(reduced * backgroundReduction, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .copy(QRect(QPoint(0, 0), size))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Each call does up to three things in order: it accepts a finished picture, copies one band of
// it, then asks for another if none is in hand. It never makes the first picture; until `paint` or
// `prepare` has made one that fits, it returns the whole screen. An empty region means that
// nothing changed.
QRegion Background::advance(QSizeF size, double pixelRatio, double t, bool dark)
{
    // Must round as `paint` does for the same screen, otherwise the shown picture would never fit
    // and each call would ask for a full repaint.
    const QSize pixels = (size * pixelRatio).toSize();
    const auto fits
        = [&](const Picture& picture) { return picture.image.size() == pixels && picture.dark == dark; };
    // A first frame, a new size or appearance: all of it, drawn at once.
    if (!fits(m_shown)) return QRegion(QRect(QPoint(0, 0), size.toSize()));
    // Waits for the previous picture to be wholly taken in, and asks for the result only once it
    // is ready, so the screen's thread does not block on the worker.
    if (m_incoming.image.isNull() && m_next.isValid() && m_next.isFinished()) {
        Picture next = m_next.result();
        // Cleared even when the picture turns out not to fit, for the request below is made only
        // when no future is held.
        m_next = {};
        if (fits(next)) {
            m_incoming = std::move(next);
            m_bandsTaken = 0;
        }
    }
    QRegion changed;
    if (!m_incoming.image.isNull()) {
        if (!fits(m_incoming)) {
            m_incoming = {};
        } else {
            // Both edges come from the full height, so rounding leaves no gap or overlap: 1001
            // rows give seven bands of 125 and a last one of 126.
            const int top = pixels.height() * m_bandsTaken / backgroundBands;
            const int bottom = pixels.height() * (m_bandsTaken + 1) / backgroundBands;
            // Both images come from `render` with the same size and format, so their lines have
            // the same length and can be copied whole.
            const qsizetype line = m_incoming.image.bytesPerLine();
            for (int y = top; y < bottom; ++y)
                std::memcpy(m_shown.image.scanLine(y), m_incoming.image.constScanLine(y), std::size_t(line));
            const QRectF band(0, top / pixelRatio, size.width(), (bottom - top) / pixelRatio);
            // Rounded outwards to whole points: at 1.5 pixels per point, an edge at row 125 falls
            // at 83.33, and point 83 is repainted with both bands that share it.
            changed = QRegion(band.toAlignedRect());
            if (++m_bandsTaken == backgroundBands) {
                // The time changes only with the last band; until then the picture is a mix of
                // both and still counts as the old one.
                m_shown.time = m_incoming.time;
                // Handing back this many pixels takes milliseconds: the next picture's worker does it.
                m_retired = std::move(m_incoming.image);
                m_incoming = {};
            }
        }
    }
    // At most one picture is being made or taken in at a time. The absolute difference also renews
    // the background when `t` goes back, as when a clock restarts. The task captures copies, so it
    // reads nothing of this object while it runs.
    if (m_incoming.image.isNull() && !m_next.isValid()
        && std::abs(t - m_shown.time) >= backgroundRefreshSeconds)
        m_next = runOnWorker([pixels, t, dark, retired = std::exchange(m_retired, {})]() mutable {
            // Released first, before the new picture claims its own memory.
            retired = {};
            return Picture{render(pixels, t, dark), t, dark};
        });
    return changed;
}

// A picture that already fits is kept whatever its time. One still on its way from the worker is
// left alone: `advance` drops it if it no longer fits.
void Background::prepare(QSize pixels, double t, bool dark)
{
    if (m_shown.image.size() == pixels && m_shown.dark == dark) return;
    m_shown = {render(pixels, t, dark), t, dark};
    m_incoming = {};
}

// `area` is counted in points from the corner of `rect`, as `advance` returns it. Since an empty
// area paints everything, a caller told that nothing changed should skip the call rather than pass
// that region on.
void Background::paint(QPainter& painter, const QRectF& rect, double t, bool dark, const QRegion& area)
{
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QSize size = (rect.size() * ratio).toSize();
    if (m_shown.image.size() != size || m_shown.dark != dark) {
        // A first frame, a new size or appearance: drawn at once.
        m_shown = {render(size, t, dark), t, dark};
        m_incoming = {};
    }
    QImage& image = m_shown.image;
    image.setDevicePixelRatio(ratio);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source); // it is opaque: a plain copy
    if (area.isEmpty()) {
        painter.drawImage(rect.topLeft(), image);
    } else {
        // The target is in points and the source in pixels of the picture: at a ratio of 2, a part
        // starting at point 10 is read from pixel 20.
        for (const QRect& part : area)
            painter.drawImage(QPointF(part.topLeft()) + rect.topLeft(), image,
                QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
    painter.restore();
}

double pixelsPerPoint(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    // The square root of the determinant's size is the mean scale of both axes, unaffected by
    // rotation or mirroring: a scale of 2 by 2 gives 2 at any angle.
    return std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
}

// `draw` does not run when the picture is found, so the key must tell apart whatever changes the
// drawing or the size of `bounds`. The scale is added to it here.
void paintPicture(QPainter& painter, const QString& key, const QRectF& bounds,
    const std::function<void(QPainter&)>& draw, double animatedScale)
{
    if (bounds.isEmpty()) return;
    IntroPictureCache& pictures = pictureCache();
    // Dividing the moving part out gives the scale at rest: on a screen of 2 pixels per point, a
    // piece grown to half measures 1, and 1 / 0.5 gives 2 again. The floor avoids a division by
    // zero when growth starts at nothing.
    const double scale = pixelsPerPoint(painter) / std::max(animatedScale, 0.05);
    // Steps of 0.05 let nearly equal scales share a picture: 1.52 becomes 1.5. The limits bound
    // the size of the image made.
    const double bucket = std::clamp(std::round(scale * 20) / 20, 0.25, 8.0);
    const QString fullKey = key + u'@' + QString::number(bucket);
    const QImage* found = pictures.find(fullKey);
    if (!found) {
        QImage image(QSize(int(std::ceil(bounds.width() * bucket)), int(std::ceil(bounds.height() * bucket))),
            QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter picturePainter(&image);
            picturePainter.setRenderHint(QPainter::Antialiasing);
            picturePainter.setRenderHint(QPainter::TextAntialiasing);
            picturePainter.setRenderHint(QPainter::SmoothPixmapTransform);
            picturePainter.scale(bucket, bucket);
            // Brings the corner of `bounds`, often negative because of a shadow's margin, to the
            // image's first pixel.
            picturePainter.translate(-bounds.topLeft());
            draw(picturePainter);
        }
        // Drawn at the scale it was made for, it is copied pixel for pixel rather than resampled.
        image.setDevicePixelRatio(bucket);
        found = &pictures.insert(fullKey, image);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(bounds.topLeft(), *found);
    painter.restore();
}

namespace {

// The size is kept beside the text so that measuring and drawing rely on the same layout.
struct LaidOut {
    QStaticText text;
    QSizeF size;
};

// The text cut to `maximumLines` lines at `width`, the last one ending in an ellipsis.
QString limitedToLines(const QString& text, const QFont& font, double width, int maximumLines)
{
    // A limit of 0 means no limit, and without a width there are no wrapped lines to count.
    if (maximumLines <= 0 || width <= 0) return text;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<QTextLine> lines;
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        // Must be set before the next line is created, because it decides how much text this line
        // takes and so where the next begins.
        line.setLineWidth(width);
        lines.append(line);
    }
    layout.endLayout();
    if (lines.size() <= maximumLines) return text;
    const QTextLine last = lines[maximumLines - 1];
    const QString kept = text.left(last.textStart());
    // Runs to the end of the text, not of the line, so that it is too wide and gets its ellipsis.
    // With lines starting at 0, 20 and 41 and a limit of two, characters 0 to 19 are kept and all
    // from 20 on is elided into one line.
    const QString tail = text.mid(last.textStart());
    return kept + QFontMetricsF(font).elidedText(tail, Qt::ElideRight, width);
}

// The reference points into the cache and holds only until the next call, which may insert or
// empty it. The colour is not in the key, as it is applied when drawing.
const LaidOut& laidOut(
    const QString& text, const QFont& font, double width, Qt::Alignment alignment, int maximumLines)
{
    static QHash<QString, LaidOut> kept;
    static int seen = 0;
    QHash<QString, LaidOut>& cache = current(kept, seen);
    const QString key = text + u'\x1f' + font.key() + u'\x1f' + QString::number(width, 'f', 2) + u'\x1f'
        + QString::number(int(alignment)) + u'\x1f' + QString::number(maximumLines);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    if (cache.size() >= textCacheLimit) cache.clear();
    LaidOut result;
    const QString shown = limitedToLines(text, font, width, maximumLines);
    result.text = QStaticText(shown);
    // Otherwise Qt would guess the format, and a text that looks like markup would be interpreted
    // rather than shown as written.
    result.text.setTextFormat(Qt::PlainText);
    result.text.setPerformanceHint(QStaticText::AggressiveCaching);
    QTextOption option(alignment);
    option.setWrapMode(width > 0 ? QTextOption::WordWrap : QTextOption::NoWrap);
    result.text.setTextOption(option);
    if (width > 0) result.text.setTextWidth(width);
    // Comes after the options and width, which it lays out, and before the size is read, which
    // would otherwise be measured with a default font.
    result.text.prepare(QTransform(), font);
    result.size = result.text.size();
    if (width > 0) result.size.setWidth(std::min(width, result.size.width()));
    return *cache.insert(key, result);
}

} // namespace

QSizeF textSize(const QString& text, const QFont& font, double width, int maximumLines)
{
    return laidOut(text, font, width, Qt::AlignLeft, maximumLines).size;
}

void drawText(QPainter& painter, QPointF topLeft, const QString& text, const QFont& font, const QBrush& brush,
    double width, Qt::Alignment alignment, int maximumLines)
{
    const LaidOut& block = laidOut(text, font, width, alignment, maximumLines);
    painter.save();
    painter.setFont(font);
    // Qt colours text with the pen, so a pen made from the brush lets a gradient fill the letters
    // as well as a plain colour.
    painter.setPen(QPen(brush, 0));
    painter.drawStaticText(topLeft, block.text);
    painter.restore();
}

// As with the laid-out texts, the reference holds only until the next call. `color` plays no part
// when a gradient is asked for.
const TextPicture& textImage(const QString& text, const QFont& font, double width, Qt::Alignment alignment,
    const QColor& color, double pixelRatio, std::optional<bool> textGradientDark)
{
    static QHash<QString, TextPicture> kept;
    static int seen = 0;
    QHash<QString, TextPicture>& cache = current(kept, seen);
    // A gradient is keyed as 0 or 1 and a colour as a name beginning with #, so the two cannot be
    // confused.
    const QString brushKey
        = textGradientDark ? QString::number(*textGradientDark) : color.name(QColor::HexArgb);
    const QString key = text + u'\x1f' + font.key() + u'\x1f' + QString::number(width, 'f', 2) + u'\x1f'
        + QString::number(int(alignment)) + u'\x1f' + brushKey + u'\x1f' + QString::number(pixelRatio);
    auto found = cache.constFind(key);
    if (found != cache.constEnd()) return *found;
    if (cache.size() >= textCacheLimit) cache.clear();
    const int flags = int(alignment) | Qt::TextWordWrap;
    // The height is practically unlimited, so only the width decides where lines break.
    const QRectF bounds = QFontMetricsF(font).boundingRect(QRectF(0, 0, width, 1e6), flags, text);
    TextPicture picture;
    picture.size = QSizeF(width, std::ceil(bounds.height()));
    // The size in pixels is rounded and may lose a fraction; the extra pixel makes up for it:
    // 100.3 points at 1.5 give 150.45, rounded to 150, then 151.
    picture.image
        = QImage((picture.size * pixelRatio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    picture.image.fill(Qt::transparent);
    {
        QPainter imagePainter(&picture.image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        imagePainter.setRenderHint(QPainter::TextAntialiasing);
        imagePainter.scale(pixelRatio, pixelRatio);
        imagePainter.setFont(font);
        // Only the opacity of the glyphs matters here, since the fill that follows replaces their
        // colour.
        imagePainter.setPen(Qt::black);
        imagePainter.drawText(QRectF(QPointF(0, 0), picture.size), flags, text);
        // The fill covers the glyphs only; a gradient runs across the lines actually drawn.
        imagePainter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        if (textGradientDark)
            imagePainter.fillRect(
                QRectF(QPointF(0, 0), picture.size), IntroPalette::textGradient(*textGradientDark, bounds));
        else
            imagePainter.fillRect(QRectF(QPointF(0, 0), picture.size), color);
    }
    // Drawn at its density, it is copied pixel for pixel.
    if (pixelRatio >= 1) picture.image.setDevicePixelRatio(pixelRatio);
    // Kept apart from the image because a ratio below 1 is not set on it, and `drawTextPicture`
    // needs it to find the size in points.
    picture.ratio = pixelRatio;
    return *cache.insert(key, picture);
}

void drawTextPicture(QPainter& painter, QPointF topLeft, const TextPicture& picture)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Below 1 the image is stretched by hand: 51 pixels at a ratio of 0.5 cover 102 points. From 1
    // up, the image carries its own density.
    if (picture.ratio >= 1)
        painter.drawImage(topLeft, picture.image);
    else
        painter.drawImage(QRectF(topLeft, QSizeF(picture.image.size()) / picture.ratio), picture.image);
    painter.restore();
}

} // namespace tavolin::IntroPaint
