/*
 * Paints a client's picture, or a symbol chip when there is none, inside a rounded square for a
 * company and a circle for a person. The drawing is in functions that take a painter and a decoded
 * image, which the two widgets call from their paint events. The widgets decode the photo when
 * they receive it and repaint from that copy, so a later change in the client does not show by
 * itself. A null image is what selects the symbol.
 */
#include "Parties/views/ClientPhotoViews.h"

#include "Model/Client.h"
#include "UI/Drawing.h"
#include "UI/IconChip.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>

namespace tavolin {

namespace {
constexpr qreal companyCornerShare = 0.3;
constexpr qreal badgeShare = 0.46;
constexpr qreal badgeSymbolShare = 0.22;
constexpr qreal badgeOverhangShare = 0.14;

// The corner radius scales with the square: a company's 72-pixel square gets 0.3 × 72 = 21.6.
QPainterPath frameShape(const QRectF& square, bool isCompany)
{
    if (isCompany) return roundedPath(square, companyCornerShare * square.width());
    QPainterPath circle;
    circle.addEllipse(square);
    return circle;
}
} // namespace

// A missing photo, empty bytes and bytes that cannot be decoded all give a null image, so the
// callers have one case to test.
QImage decodedClientPhoto(const std::optional<QByteArray>& photo)
{
    QImage image;
    if (photo && !photo->isEmpty()) image.loadFromData(*photo);
    return image;
}

// Needs a decoded image: the callers here test isNull() first. White is laid under the picture so
// that transparent parts do not show the shadow or the background. The shadow reaches 5% of the
// side below the square, room the caller has to leave.
void paintClientPhoto(QPainter& painter, const QRectF& square, const QImage& image, bool isCompany)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPainterPath shape = frameShape(square, isCompany);
    // A soft shadow below the frame.
    painter.fillPath(shape.translated(0, 0.05 * square.width()), QColor(0, 0, 0, 20));
    painter.fillPath(shape, Qt::white);
    painter.setClipPath(shape);
    // Filled and cut where it overflows, keeping the picture's proportions.
    const QSizeF fitted = QSizeF(image.size()).scaled(square.size(), Qt::KeepAspectRatioByExpanding);
    // A 200 × 100 picture in a 60-pixel square is scaled to 120 × 60 and centred, so the clip cuts
    // 30 pixels off the left and the right.
    painter.drawImage(
        QRectF(square.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
    // The clip ends before the outline is drawn; it would cut off the outer half of the pen.
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0, 0, 0, 26), 0.75));
    painter.drawPath(shape);
    painter.restore();
}

ClientAvatar::ClientAvatar(
    std::optional<QByteArray> photo, bool isCompany, qreal size, std::optional<QColor> tint, QWidget* parent)
    : QWidget(parent)
    , m_image(decodedClientPhoto(photo))
    , m_isCompany(isCompany)
    , m_size(size)
    , m_tint(tint)
{
    setFixedSize(sizeHint());
}

ClientAvatar::ClientAvatar(const Client& client, std::optional<QColor> tint, qreal size, QWidget* parent)
    : ClientAvatar(client.photoData(), client.isCompany(), size, tint, parent)
{ }

void ClientAvatar::setClient(std::optional<QByteArray> photo, bool isCompany)
{
    m_image = decodedClientPhoto(photo);
    m_isCompany = isCompany;
    update();
}

// The fixed size has to follow m_size, because paintEvent() draws at m_size whatever the widget
// measures.
void ClientAvatar::setSide(qreal size)
{
    m_size = size;
    setFixedSize(sizeHint());
    update();
}

namespace {
QString placeholderSymbolOf(bool isCompany)
{
    return isCompany ? QStringLiteral("building.2.fill") : QStringLiteral("person.fill");
}

// A given tint wins over the kind: the form's header passes teal, so a person's placeholder is
// teal there, not violet.
QColor placeholderColorOf(bool isCompany, const std::optional<QColor>& tint)
{
    return tint.value_or(isCompany ? Palette::teal() : Palette::violet());
}
} // namespace

void paintClientAvatar(
    QPainter& painter, const QRectF& square, const QImage& image, bool isCompany, std::optional<QColor> tint)
{
    if (image.isNull())
        IconChip::paint(painter, square, placeholderSymbolOf(isCompany), placeholderColorOf(isCompany, tint));
    else
        paintClientPhoto(painter, square, image, isCompany);
}

QString ClientAvatar::placeholderSymbol() const
{
    return placeholderSymbolOf(m_isCompany);
}

QColor ClientAvatar::placeholderColor() const
{
    return placeholderColorOf(m_isCompany, m_tint);
}

QSize ClientAvatar::sizeHint() const
{
    // The extra height is for the photo's shadow: a side of 72 gives 72 × 76, as 3.6 is rounded up
    // to 4.
    const int side = int(std::ceil(m_size));
    return QSize(side, side + int(std::ceil(0.05 * m_size)));
}

void ClientAvatar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintClientAvatar(painter, QRectF(0, 0, m_size, m_size), m_image, m_isCompany, m_tint);
}

ClientLineChip::ClientLineChip(
    const Client* client, const QString& icon, const QColor& color, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_icon(icon)
    , m_color(color)
    , m_size(size)
{
    if (client) {
        m_image = decodedClientPhoto(client->photoData());
        m_isCompany = client->isCompany();
    }
    // Comes after the photo is decoded, because sizeHint() asks showsPhoto(). Without a client the
    // chip falls back to its icon.
    setFixedSize(sizeHint());
}

ClientLineChip::ClientLineChip(const std::optional<QByteArray>& photo, bool isCompany, const QString& icon,
    const QColor& color, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_image(decodedClientPhoto(photo))
    , m_isCompany(isCompany)
    , m_icon(icon)
    , m_color(color)
    , m_size(size)
{
    setFixedSize(sizeHint());
}

QSize ClientLineChip::sizeHint() const
{
    const int side = sideFor(m_size, showsPhoto());
    return QSize(side, side);
}

// With a photo the badge sticks out by 14%: a size of 40 needs 45.6, so 46 pixels, against 40 for
// the icon alone.
int ClientLineChip::sideFor(qreal size, bool showsPhoto)
{
    return int(std::ceil(size * (1 + (showsPhoto ? badgeOverhangShare : 0))));
}

void ClientLineChip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QPointF(0, 0), m_size, m_image, m_isCompany, m_icon, m_color);
}

void ClientLineChip::paint(QPainter& painter, const QPointF& origin, qreal size, const QImage& image,
    bool isCompany, const QString& icon, const QColor& color)
{
    const QRectF square(origin, QSizeF(size, size));
    if (image.isNull()) {
        IconChip::paint(painter, square, icon, color);
        return;
    }
    painter.save();
    paintClientPhoto(painter, square, image, isCompany);
    painter.setRenderHint(QPainter::Antialiasing);
    // For a size of 40 the badge is 18.4 wide and starts at 40 - 18.4 + 5.6 = 27.2, so it ends at
    // 45.6, within the 46 pixels from sideFor().
    const qreal badge = badgeShare * size;
    const qreal corner = size - badge + badgeOverhangShare * size;
    const QRectF circle(origin + QPointF(corner, corner), QSizeF(badge, badge));
    QPainterPath path;
    path.addEllipse(circle);
    painter.fillPath(path, diagonalGradient(circle, color));
    painter.setPen(QPen(Qt::white, 1.5));
    // Half the 1.5 pen is taken off each side, which keeps the white ring inside the badge.
    painter.drawEllipse(circle.adjusted(0.75, 0.75, -0.75, -0.75));
    const qreal symbol = badgeSymbolShare * size;
    paintSymbol(painter, QRectF(circle.center() - QPointF(symbol / 2, symbol / 2), QSizeF(symbol, symbol)),
        icon, Qt::white, true);
    painter.restore();
}

} // namespace tavolin
