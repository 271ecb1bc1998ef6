#include "UI/KeptPictures.h"

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace tavolin {

namespace {

// Pictures kept by their size in KiB: a list's cards at every width a window was dragged through
// would otherwise hold tens of megabytes.
constexpr int keptKiB = 16 * 1024;

bool whole(qreal value)
{
    return std::floor(value) == value;
}

} // namespace

void paintKept(QPainter& painter, const QRectF& rect, const QString& key,
    const std::function<void(QPainter&, const QRectF&)>& paint)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QPointF at = painter.transform().map(rect.topLeft()) * ratio;
    const QSizeF pixels = rect.size() * ratio;
    const int cost = int(pixels.width() * pixels.height() * 4 / 1024) + 1;
    if (rect.isEmpty() || painter.transform().type() > QTransform::TxTranslate || !whole(at.x())
        || !whole(at.y()) || !whole(pixels.width()) || !whole(pixels.height()) || cost > keptKiB / 8) {
        paint(painter, rect);
        return;
    }
    static QCache<QString, QPixmap> kept(keptKiB);
    const QString name
        = QStringLiteral("%1/%2x%3/%4").arg(key).arg(rect.width()).arg(rect.height()).arg(ratio);
    const QPixmap* picture = kept.object(name);
    if (!picture) {
        auto* made = new QPixmap(pixels.toSize());
        made->setDevicePixelRatio(ratio);
        made->fill(Qt::transparent);
        QPainter drawing(made);
        paint(drawing, QRectF(QPointF(0, 0), rect.size()));
        drawing.end();
        kept.insert(name, made, cost); // never refused: the cost is below the cache's whole
        picture = made;
    }
    painter.drawPixmap(rect.topLeft(), *picture);
}

} // namespace tavolin
