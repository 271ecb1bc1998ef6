// A handwritten signature: the strokes drawn with the mouse, and their transparent PNG image.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <optional>

namespace tavolin {

using SignatureStroke = QList<QPointF>;

// The strokes being drawn on the pad: a press starts a stroke, a release keeps it when it moved.
class SignatureStrokes {
public:
    void press(QPointF point);
    void drag(QPointF point);
    void release();
    void clear();

    const QList<SignatureStroke>& strokes() const { return m_strokes; }
    const SignatureStroke& current() const { return m_current; }
    bool isEmpty() const { return m_strokes.isEmpty() && m_current.isEmpty(); }

private:
    QList<SignatureStroke> m_strokes;
    SignatureStroke m_current;
};

namespace SignatureDrawing {

inline constexpr qreal lineWidth = 2.6;
inline constexpr qreal margin = 6;
inline constexpr qreal minimumSide = 20;
inline constexpr qreal pixelsPerPoint = 3;
QColor ink();

// One path: each stroke of two points or more as straight segments; shorter strokes add nothing.
QPainterPath strokesPath(const QList<SignatureStroke>& strokes);
// A name with something besides blanks, and at least one stroke.
bool canSign(const QString& signer, const QList<SignatureStroke>& strokes);
// The strokes on a transparent image, trimmed to their extent plus a margin, three pixels per point;
// nothing without any point.
std::optional<QByteArray> renderPNG(const QList<SignatureStroke>& strokes);

} // namespace SignatureDrawing
} // namespace tavolin
