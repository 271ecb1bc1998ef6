/*
 * Collects pen strokes and turns them into a PNG. Points gather in the current stroke between
 * press and release, and only finished strokes reach the list. Rendering measures the extent of
 * the points, sizes the image from it and draws all strokes as one path shifted into that image.
 */
#include "Documents/Editor/SignatureDrawing.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <algorithm>

namespace tavolin {

void SignatureStrokes::press(QPointF point)
{
    // Starting afresh drops the points of a stroke that was never released.
    m_current = {point};
}

void SignatureStrokes::drag(QPointF point)
{
    m_current.append(point);
}

void SignatureStrokes::release()
{
    // A click without movement leaves one point, which makes no line, so it is dropped.
    if (m_current.size() >= 2) m_strokes.append(m_current);
    m_current.clear();
}

void SignatureStrokes::clear()
{
    m_strokes.clear();
    m_current.clear();
}

namespace SignatureDrawing {

QColor ink()
{
    return QColor::fromRgbF(0.08f, 0.10f, 0.25f);
}

QPainterPath strokesPath(const QList<SignatureStroke>& strokes)
{
    QPainterPath path;
    for (const SignatureStroke& stroke : strokes) {
        if (stroke.size() < 2) continue;
        path.moveTo(stroke.first());
        for (qsizetype i = 1; i < stroke.size(); ++i)
            path.lineTo(stroke[i]);
    }
    return path;
}

bool canSign(const QString& signer, const QList<SignatureStroke>& strokes)
{
    // Blanks are spaces and tabs; a line break counts as something written.
    const bool blank = std::all_of(signer.begin(), signer.end(),
        [](QChar character) { return character == u'\t' || character.category() == QChar::Separator_Space; });
    // The test above also holds for an empty name, since no character contradicts it, so an empty
    // name cannot sign.
    return !blank && !strokes.isEmpty();
}

std::optional<QByteArray> renderPNG(const QList<SignatureStroke>& strokes)
{
    bool any = false;
    qreal minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (const SignatureStroke& stroke : strokes) {
        for (const QPointF& point : stroke) {
            // The first point sets all four bounds. Starting from zero would stretch the image to
            // the origin.
            if (!any) {
                minX = maxX = point.x();
                minY = maxY = point.y();
                any = true;
            }
            minX = std::min(minX, point.x());
            maxX = std::max(maxX, point.x());
            minY = std::min(minY, point.y());
            maxY = std::max(maxY, point.y());
        }
    }
    if (!any) return std::nullopt;
    // The minimum side keeps a flat stroke from giving a sliver: 100 wide and 0 high becomes 112
    // by 32 points, or 336 by 96 pixels.
    const qreal width = std::max(minimumSide, maxX - minX) + 2 * margin;
    const qreal height = std::max(minimumSide, maxY - minY) + 2 * margin;
    QImage image(
        qRound(width * pixelsPerPoint), qRound(height * pixelsPerPoint), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(pixelsPerPoint, pixelsPerPoint);
        // Coming after the scale, this shift is in points: the leftmost point lands at 6 points,
        // which is pixel 18. Room added by the minimum side falls to the right and below.
        painter.translate(margin - minX, margin - minY);
        QPen pen(ink(), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(strokesPath(strokes));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return std::nullopt;
    return bytes;
}

} // namespace SignatureDrawing
} // namespace tavolin
