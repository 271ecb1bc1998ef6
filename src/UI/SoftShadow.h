// Soft shadows of rounded shapes, drawn from nine-part pictures made once per look: the corners are
// copied as they are and the sides stretched to the shape's size, so a shadow costs a few image copies
// per paint instead of a blur.
#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace tavolin {

// A rounded surface and its shadow; a transparent fill, border or shadow is left out.
struct SurfaceLook {
    qreal radius = 0; // of the corners; half the side for a circle
    qreal blur = 0; // the shadow's radius, in points
    qreal offset = 0; // the shadow's move downwards, in points
    QColor shadow = Qt::transparent;
    QColor fill = Qt::transparent;
    QColor border = Qt::transparent;
    qreal borderWidth = 0;
    // The shadow lies under an opaque surface of the shape (a light card): its middle, which that
    // surface hides, is not painted.
    bool underOpaqueSurface = false;
};

// Paints the look around and on `shape` (the shadow reaches outside it).
void paintSurfaceLook(QPainter& painter, const QRectF& shape, const SurfaceLook& look);

// How far the shadow of a look reaches outside its shape on any side, in points.
qreal softShadowReach(qreal blur, qreal offsetY);

// How many pictures were made since the program started (each one a blur).
int softShadowPicturesMade();

} // namespace tavolin
