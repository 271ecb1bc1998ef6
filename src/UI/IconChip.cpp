#include "UI/IconChip.h"

#include "UI/Drawing.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCache>
#include <QPainter>
#include <QPixmap>
#include <cmath>

namespace tavolin {

IconChip::IconChip(const QString& systemName, const QColor& color, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_systemName(systemName)
    , m_color(color)
    , m_size(size)
{
    setFixedSize(qCeil(size), qCeil(size));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setDropShadow(this, withOpacity(color, 0.4), 8, 3, cornerRadius());
}

void IconChip::setSystemName(const QString& systemName)
{
    if (systemName == m_systemName) return;
    m_systemName = systemName;
    update();
}

namespace {

void paintChip(QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color)
{
    const qreal size = qMin(rect.width(), rect.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(roundedPath(rect, 0.3 * size), diagonalGradient(rect, color));
    const qreal symbol = 0.43 * size;
    paintSymbol(painter, QRectF(rect.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
        systemName, Qt::white, true);
    painter.restore();
}

// A chip drawn once per symbol, colour and size: its gradient's antialiased shape, tall enough, is
// rasterized by Qt in pieces handed to its shared threads, which the window's thread then waits for,
// at every row of a list that shows one.
QPixmap chipPicture(const QString& systemName, const QColor& color, qreal size, qreal ratio)
{
    static QCache<QString, QPixmap> kept(256);
    const QString key = QStringLiteral("%1/%2/%3/%4").arg(systemName).arg(color.rgba()).arg(size).arg(ratio);
    if (const QPixmap* found = kept.object(key)) return *found;
    QPixmap picture(QSize(qCeil(size * ratio), qCeil(size * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paintChip(painter, QRectF(0, 0, size, size), systemName, color);
    painter.end();
    kept.insert(key, new QPixmap(picture));
    return picture;
}

} // namespace

void IconChip::paint(QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color)
{
    // From its picture where it lands on whole pixels, as drawn in place; elsewhere drawn in place.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1;
    const QPointF at = painter.transform().map(rect.topLeft()) * ratio;
    const bool whole = std::floor(at.x()) == at.x() && std::floor(at.y()) == at.y();
    if (!whole || rect.width() != rect.height() || painter.transform().type() > QTransform::TxTranslate)
        return paintChip(painter, rect, systemName, color);
    painter.drawPixmap(rect.topLeft(), chipPicture(systemName, color, rect.width(), ratio));
}

void IconChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_systemName, m_color);
}

} // namespace tavolin
