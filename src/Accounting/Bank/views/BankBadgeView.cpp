/*
 * Paints a bank badge as a rounded tile with a soft shadow, holding a logo, a monogram or a
 * placeholder symbol. The static paint() does all the drawing, on any painter; the widget merely
 * adds the margin that the shadow needs and calls it. Radii, shadows and content scale with the
 * tile's width, so one routine serves small and large badges. A logo that cannot be decoded ends
 * as the placeholder at full opacity, while an unknown badge gets it at 0.85.
 */
#include "Accounting/Bank/views/BankBadgeView.h"

#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace tavolin {

namespace {

// Corner radius as a share of the tile's side: a 34-pixel tile gets a radius of 9.52.
constexpr qreal cornerShare = 0.28;

QColor tileColor(quint32 hex)
{
    // Takes red, green and blue from the low 24 bits, so 0x1A2B3C gives 26, 43, 60. Higher bits
    // are ignored and the colour is opaque.
    return QColor(int((hex >> 16) & 0xFF), int((hex >> 8) & 0xFF), int(hex & 0xFF));
}

// Logos are decoded once, not at every repaint of every row.
QImage decodedLogo(const QByteArray& data)
{
    // Keyed by the logo's bytes, with a cost of one per image, so at most 64 are kept. A failed
    // decoding is kept too, as a null image, and is not tried again. The cache has no lock, so
    // calls must come from one thread.
    static QCache<QByteArray, QImage> cache(64);
    if (const QImage* kept = cache.object(data)) return *kept;
    QImage image = QImage::fromData(data);
    // The cache owns the copy it receives and may delete it at any insertion, which is why the
    // local image is returned and not a pointer into the cache.
    cache.insert(data, new QImage(image));
    return image;
}

// A soft shadow under a rounded square: widening bands of the colour.
void paintShadow(
    QPainter& painter, const QRectF& tile, qreal radius, const QColor& color, qreal blur, qreal offsetY)
{
    const int steps = 4;
    // The bands overlap, so the shadow deepens towards the tile: with a blur of 4 they reach 4, 3,
    // 2 and 1 pixels out, and the innermost ring is covered four times, the outermost once.
    for (int step = steps; step >= 1; --step) {
        const qreal grow = blur * step / steps;
        painter.fillPath(
            roundedPath(tile.translated(0, offsetY).adjusted(-grow, -grow, grow, grow), radius + grow),
            withOpacity(color, color.alphaF() / (steps + 1)));
    }
}

void paintTile(
    QPainter& painter, const QRectF& tile, const QColor& color, const std::function<void()>& content)
{
    const qreal size = tile.width();
    const qreal radius = cornerShare * size;
    // The shadow's strength follows the colour's own alpha: a placeholder at 0.85 gets 0.38 × 0.85
    // = 0.323.
    paintShadow(painter, tile, radius, withOpacity(color, 0.38 * color.alphaF()), 0.14 * size, 0.06 * size);
    const QPainterPath shape = roundedPath(tile, radius);
    painter.fillPath(shape, color);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0, QColor(255, 255, 255, 56));
    shade.setColorAt(0.5, QColor(255, 255, 255, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 56));
    painter.fillPath(shape, shade);
    painter.save();
    painter.setClipPath(shape);
    // The ellipse is larger than the tile and relies on the clip above. On a 100-pixel tile at the
    // origin it runs from -12.5 to 112.5 across and from -20 to 52 down, so the light ends just
    // below the middle.
    const QRectF gloss(tile.center().x() - 0.625 * size, tile.center().y() - 0.34 * size - 0.36 * size,
        1.25 * size, 0.72 * size);
    QLinearGradient glossFill(gloss.topLeft(), gloss.bottomLeft());
    glossFill.setColorAt(0, QColor(255, 255, 255, 140));
    glossFill.setColorAt(1, QColor(255, 255, 255, 10));
    QPainterPath ellipse;
    ellipse.addEllipse(gloss);
    painter.fillPath(ellipse, glossFill);
    painter.restore();
    // A thin rim needs a floor: 0.03 × 15 is 0.45, raised to 0.75, while a 34-pixel tile gets
    // 1.02. The path is then inset by half that width, so the stroke stays within the tile.
    const qreal border = std::max(0.03 * size, 0.75);
    QLinearGradient rim(tile.topLeft(), tile.bottomLeft());
    rim.setColorAt(0, QColor(255, 255, 255, 166));
    rim.setColorAt(1, QColor(255, 255, 255, 20));
    painter.setPen(QPen(QBrush(rim), border));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(
        roundedPath(tile.adjusted(border / 2, border / 2, -border / 2, -border / 2), radius - border / 2));
    // Comes last, and after the clip is lifted, so that the symbol or letters lie above the gloss.
    content();
}

void paintMonogram(QPainter& painter, const QRectF& tile, const QString& text)
{
    const qreal size = tile.width();
    const qsizetype length = text.size();
    const qreal share = length <= 1 ? 0.5 : length == 2 ? 0.42 : length == 3 ? 0.33 : 0.26;
    QFont font = styleFont(size * share, QFont::Black);
    const QRectF room = tile.adjusted(0.07 * size, 0, -0.07 * size, 0);
    // One line, shrunk down to half its size rather than cut.
    const qreal natural = QFontMetricsF(font).horizontalAdvance(text);
    // Text of width 60 in a room of 40 is set at two thirds of its size; text of width 100 would
    // need 0.4 and stops at half.
    if (natural > room.width() && natural > 0)
        font.setPointSizeF(std::max(font.pointSizeF() * room.width() / natural, font.pointSizeF() / 2));
    painter.setFont(font);
    // A dark copy goes first, 0.6 lower, to set the white letters off from the tile.
    painter.setPen(QColor(0, 0, 0, 71));
    painter.drawText(room.translated(0, 0.6), Qt::AlignCenter, text);
    painter.setPen(Qt::white);
    painter.drawText(room, Qt::AlignCenter, text);
}

} // namespace

BankBadgeView::BankBadgeView(const BankBadge& badge, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_badge(badge)
    , m_size(size)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(QString()); // a picture beside its name: nothing to say of its own
}

void BankBadgeView::setBadge(const BankBadge& badge)
{
    if (badge == m_badge) return;
    m_badge = badge;
    update();
}

int BankBadgeView::shadowMargin(qreal size)
{
    // Covers the deepest reach of the shadow, below the tile: a blur of 0.14 plus an offset of
    // 0.06 of its size. For 34 pixels that is 6.8, rounded up to 7, so sizeHint asks for 34 + 2 ×
    // 7 = 48.
    return int(std::ceil(0.2 * size));
}

QSize BankBadgeView::sizeHint() const
{
    const int side = int(std::ceil(m_size)) + 2 * shadowMargin(m_size);
    return {side, side};
}

void BankBadgeView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal margin = shadowMargin(m_size);
    paint(painter, QRectF(margin, margin, m_size, m_size), m_badge);
}

void BankBadgeView::paint(QPainter& painter, const QRectF& tile, const BankBadge& badge)
{
    // The painter may belong to a list that goes on drawing with it, so its hints, pen, brush and
    // clip are restored at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal size = tile.width();
    const qreal radius = cornerShare * size;
    const auto placeholder = [&](qreal opacity) {
        paintTile(painter, tile, withOpacity(Palette::slate(), opacity), [&] {
            const qreal symbol = 0.44 * size;
            paintSymbol(painter,
                QRectF(tile.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
                QStringLiteral("building.columns.fill"), Qt::white, true);
        });
    };
    switch (badge.kind) {
    case BankBadge::Kind::logo: {
        const QImage image = decodedLogo(badge.logo);
        if (image.isNull()) {
            placeholder(1.0);
            break;
        }
        paintShadow(painter, tile, radius, QColor(0, 0, 0, 36), 0.1 * size, 0.04 * size);
        const QPainterPath shape = roundedPath(tile, radius);
        painter.fillPath(shape, Qt::white);
        painter.save();
        painter.setClipPath(shape);
        const QRectF room = tile.adjusted(0.08 * size, 0.08 * size, -0.08 * size, -0.08 * size);
        // Keeps the logo's proportions: in a 100-pixel tile the room is 84 wide, so a 200 by 100
        // image becomes 84 by 42 and is then centred.
        QSizeF fitted = QSizeF(image.size()).scaled(room.size(), Qt::KeepAspectRatio);
        painter.drawImage(
            QRectF(room.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
        painter.restore();
        strokeInside(painter, tile, radius, QColor(0, 0, 0, 23), 0.75);
        break;
    }
    case BankBadge::Kind::monogram:
        paintTile(
            painter, tile, tileColor(badge.colorHex), [&] { paintMonogram(painter, tile, badge.text); });
        break;
    case BankBadge::Kind::unknown:
        placeholder(0.85);
        break;
    }
    painter.restore();
}

} // namespace tavolin
