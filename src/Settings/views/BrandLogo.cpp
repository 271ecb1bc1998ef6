/*
 * Paints a square badge for a brand: its logo on a white tile, or its initial on a gradient of its
 * colour when no logo can be decoded. setBrand() copies what painting needs, so the widget keeps
 * no link to the brand and must be given it again after a change. Decoding waits until image() is
 * first needed and is cached until the logo bytes differ.
 */
#include "Settings/views/BrandLogo.h"

#include "Model/Brand.h"
#include "UI/ColorChoice.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QtMath>

namespace tavolin {

namespace {
constexpr qreal shadowRoom = 4; // below and around the badge, for its shadow
constexpr qreal shadowOpacity = 0.35;
} // namespace

// Takes a whole grapheme rather than one QChar, so an "e" followed by a combining accent keeps its
// accent. If no boundary is found, the first code unit is used; an empty name gives an empty
// string.
QString brandInitial(const QString& name)
{
    if (name.isEmpty()) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = finder.toNextBoundary();
    return name.left(end > 0 ? end : 1).toUpper();
}

BrandLogo::BrandLogo(const Brand& brand, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setBrand(brand);
}

void BrandLogo::setBrand(const Brand& brand)
{
    m_color = displayColor(brand.colorRaw());
    m_initial = brandInitial(brand.name());
    const QByteArray logo = brand.logoData().value_or(QByteArray());
    // Comparing the bytes keeps the decoded image when only the name or colour changed.
    if (logo != m_logo) {
        m_logo = logo;
        m_decoded = false;
        m_image = QImage();
    }
    setAccessibleName(brand.name());
    QWidget::update();
}

const QImage& BrandLogo::image() const
{
    if (!m_decoded) {
        // Set before decoding, so bytes that are not a readable image are tried once and not at
        // each paint.
        m_decoded = true;
        const QImage full = m_logo.isEmpty() ? QImage() : QImage::fromData(m_logo);
        // Drawn at most at the badge's size: kept at that many device pixels.
        const int side = qCeil(m_size * devicePixelRatioF());
        // Smaller images are kept as they are; larger ones shrink in proportion. With a size of 46
        // and a pixel ratio of 2, side is 92, and a 920×460 logo is stored as 92×46.
        m_image = full.isNull() || (full.width() <= side && full.height() <= side)
            ? full
            : full.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return m_image;
}

bool BrandLogo::showsImage() const
{
    return !image().isNull();
}

QSize BrandLogo::sizeHint() const
{
    const int side = qRound(m_size + 2 * shadowRoom);
    return {side, side};
}

void BrandLogo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF square((width() - m_size) / 2, (height() - m_size) / 2, m_size, m_size);
    const qreal radius = 0.3 * m_size;
    const QImage& logo = image();
    if (!logo.isNull()) {
        painter.fillPath(roundedPath(square, radius), Qt::white);
        strokeInside(painter, square, radius, withOpacity(Palette::primary(), 0.08));
        // A 12% margin on each side: a 46-point badge leaves about 35 points, in which the logo is
        // fitted and centred without distortion.
        const QRectF inner = square.adjusted(0.12 * m_size, 0.12 * m_size, -0.12 * m_size, -0.12 * m_size);
        const QSizeF fitted = QSizeF(logo.size()).scaled(inner.size(), Qt::KeepAspectRatio);
        const QRectF place(inner.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        painter.drawImage(place, logo);
        return;
    }
    // A soft shadow in the brand's colour, 2 points below.
    for (int layer = 3; layer >= 1; --layer) {
        // Drawn from the widest and faintest layer inwards, so the overlap is densest near the
        // badge: opacity is about 0.04, 0.06, then 0.12. The extra +1 on top keeps layer 3 level
        // with the badge's upper edge (2 − 3 + 1 = 0).
        const QRectF halo = square.translated(0, 2).adjusted(-layer, -layer + 1, layer, layer);
        painter.fillPath(
            roundedPath(halo, radius + layer), withOpacity(m_color, shadowOpacity / (layer * 3)));
    }
    QLinearGradient fill(square.topLeft(), square.bottomRight());
    fill.setColorAt(0, m_color);
    fill.setColorAt(1, withOpacity(m_color, 0.72));
    painter.fillPath(roundedPath(square, radius), fill);
    painter.setPen(Qt::white);
    painter.setFont(styleFont(0.45 * m_size, QFont::Bold));
    painter.drawText(square, Qt::AlignCenter, m_initial);
}

} // namespace tavolin
