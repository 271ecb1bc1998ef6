#include "Intro/IntroShadows.h"

#include "Intro/IntroPictureCache.h"

#include <QHash>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tavolin::IntroShadows {

namespace {

// The shadows of every shape of the four steps take a few megabytes: made at a reduced density,
// they are small beside the pictures they fall from.
constexpr qint64 cacheBytes = 16 << 20;

IntroPictureCache& cache()
{
    static IntroPictureCache images(cacheBytes);
    return images;
}

// The pixels per point the painter draws at, rounded up to a quarter so that a scale animating
// smoothly reuses a few images.
double scaleBucket(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    const double scale
        = std::sqrt(std::abs(transform.m11() * transform.m22() - transform.m12() * transform.m21()));
    return std::clamp(std::ceil(scale * 4) / 4, 0.25, 8.0);
}

// One box pass of `width` (odd) along rows (`horizontal`) or columns.
void boxPass(std::vector<float>& data, int columns, int rows, int width, bool horizontal)
{
    const int half = width / 2;
    const int lines = horizontal ? rows : columns;
    const int length = horizontal ? columns : rows;
    const int stride = horizontal ? 1 : columns;
    std::vector<float> line(std::size_t(length) + 2 * std::size_t(half) + 1, 0.0f);
    for (int index = 0; index < lines; ++index) {
        float* first
            = data.data() + (horizontal ? std::size_t(index) * std::size_t(columns) : std::size_t(index));
        for (int i = 0; i < length; ++i)
            line[std::size_t(i + half)] = first[std::size_t(i) * std::size_t(stride)];
        float sum = 0;
        for (int i = 0; i < width; ++i)
            sum += line[std::size_t(i)];
        for (int i = 0; i < length; ++i) {
            first[std::size_t(i) * std::size_t(stride)] = sum / float(width);
            sum += line[std::size_t(i + width)] - line[std::size_t(i)];
        }
        std::fill(line.begin(), line.end(), 0.0f);
    }
}

QImage tinted(const QImage& alpha, const QColor& color)
{
    QImage image(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    const float red = float(color.redF()), green = float(color.greenF()), blue = float(color.blueF());
    const float opacity = float(color.alphaF());
    for (int y = 0; y < alpha.height(); ++y) {
        const uchar* source = alpha.constScanLine(y);
        auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < alpha.width(); ++x) {
            const float a = float(source[x]) / 255.0f * opacity;
            target[x] = qRgba(int(red * a * 255 + 0.5f), int(green * a * 255 + 0.5f),
                int(blue * a * 255 + 0.5f), int(a * 255 + 0.5f));
        }
    }
    return image;
}

} // namespace

QImage blurredAlpha(const QImage& alpha, double sigma)
{
    QImage source
        = alpha.format() == QImage::Format_Alpha8 ? alpha : alpha.convertToFormat(QImage::Format_Alpha8);
    if (sigma < 0.3) return source;
    const int columns = source.width(), rows = source.height();
    std::vector<float> data(std::size_t(columns) * std::size_t(rows));
    for (int y = 0; y < rows; ++y) {
        const uchar* line = source.constScanLine(y);
        for (int x = 0; x < columns; ++x)
            data[std::size_t(y) * std::size_t(columns) + std::size_t(x)] = line[x];
    }
    // Three box passes of this width come close to a Gaussian of the given deviation.
    int width = int(std::lround(std::sqrt(12.0 * sigma * sigma / 3 + 1)));
    if (width % 2 == 0) ++width;
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, columns, rows, width, true);
        boxPass(data, columns, rows, width, false);
    }
    QImage result(columns, rows, QImage::Format_Alpha8);
    for (int y = 0; y < rows; ++y) {
        uchar* line = result.scanLine(y);
        for (int x = 0; x < columns; ++x)
            line[x] = uchar(
                std::clamp(int(data[std::size_t(y) * std::size_t(columns) + std::size_t(x)] + 0.5f), 0, 255));
    }
    return result;
}

void paint(QPainter& painter, const QString& key, const QRectF& bounds,
    const std::function<void(QPainter&)>& draw, const QColor& color, double radius, QPointF offset)
{
    if (color.alpha() == 0 || bounds.isEmpty()) return;
    // The shadow radius reads as about twice the blur's deviation.
    const double sigma = radius / 2;
    const double pad = 3 * sigma + 1;
    // A shadow is soft all over: it is made at up to a quarter of the drawing's density, as long as its
    // blur still spans a pixel and a half there, and enlarged smoothly, for a sixteenth of the work.
    const double drawn = scaleBucket(painter);
    const double reduction = std::clamp(std::floor(sigma * drawn / 1.5), 1.0, 4.0);
    const double scale = drawn / reduction;
    // The colour's opacity is applied when drawing, so a shadow that deepens reuses its image.
    const QString cacheKey = key + u'|' + color.name(QColor::HexRgb) + u'|' + QString::number(radius) + u'|'
        + QString::number(drawn);
    IntroPictureCache& images = cache();
    const QImage* found = images.find(cacheKey);
    const QRectF area = bounds.adjusted(-pad, -pad, pad, pad);
    if (!found) {
        const QSize pixels(int(std::ceil(area.width() * scale)), int(std::ceil(area.height() * scale)));
        QImage silhouette(pixels, QImage::Format_Alpha8);
        silhouette.fill(0);
        {
            QPainter silhouettePainter(&silhouette);
            silhouettePainter.setRenderHint(QPainter::Antialiasing);
            silhouettePainter.scale(scale, scale);
            silhouettePainter.translate(-area.topLeft());
            draw(silhouettePainter);
        }
        QColor opaque = color;
        opaque.setAlphaF(1);
        found = &images.insert(cacheKey, tinted(blurredAlpha(silhouette, sigma * scale), opaque));
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawImage(area.translated(offset), *found);
    painter.restore();
}

void paint(QPainter& painter, const QString& key, const QPainterPath& shape, const QColor& color,
    double radius, QPointF offset)
{
    paint(
        painter, key, shape.boundingRect(),
        [&shape](QPainter& silhouette) { silhouette.fillPath(shape, Qt::black); }, color, radius, offset);
}

int cachedCount()
{
    return cache().count();
}

qint64 cachedBytes()
{
    return cache().bytes();
}

void clearCache()
{
    cache().clear();
}

} // namespace tavolin::IntroShadows
