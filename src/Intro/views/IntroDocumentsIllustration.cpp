/*
 * Paints one frame of the documents illustration: a quote card, an invoice card over it, a
 * "Factur-X" badge and a seal, each placed from the illustration's centre. introDocumentsPose
 * supplies the opacities, offsets and reveals, and a part with no opacity is skipped. Finished
 * drawings go through IntroPaint::paintPicture under a text key. The invoice is the special case:
 * while its lines appear, a picture of its fixed parts lies under content painted afresh, and once
 * all is revealed a single picture replaces both.
 */
#include "Foundation/AppLanguage.h"
#include "Intro/IntroDocuments.h"
#include "Intro/IntroPalette.h"
#include "Intro/IntroShadows.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroPainting.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace tavolin {

namespace {

constexpr QSizeF quoteSize{172, 214};
// The content flows down from the top while the QR row is fixed to the bottom, so a smaller height
// makes the two run into each other.
constexpr QSizeF invoiceSize{206, 240};
constexpr double cardRadius = 16;
constexpr double margin = 14;
// The card turns about an axis leaning a little off the vertical, seen from this far away (points).
constexpr double turnAxisX = 0.1;
// With 0.1 across for 1.0 down, the axis leans about 5.7 degrees off the vertical.
constexpr double turnAxisY = 1.0;
// Divides the card's longer side to give the viewing distance: 240 / 0.6 = 400 points for the
// invoice. A larger value brings the eye closer and strengthens the effect.
constexpr double perspective = 0.6;

QColor primaryColor(bool dark, double opacity)
{
    return withOpacity(Palette::primary(dark), opacity);
}
QColor secondaryColor(bool dark, double opacity)
{
    return withOpacity(dark ? QColor(235, 235, 245) : QColor(60, 60, 67), opacity);
}

void capsule(QPainter& painter, const QRectF& rect, const QBrush& brush)
{
    painter.fillPath(IntroPaint::capsulePath(rect), brush);
}

void paintSurface(QPainter& painter, const QSizeF& size, bool dark)
{
    const QRectF rect(QPointF(0, 0), size);
    const QPainterPath shape = IntroPaint::roundedPath(rect, cardRadius);
    // The width alone tells the cards apart in the key (172 and 206); a further card of the same
    // width but another height would share it.
    IntroShadows::paint(painter, u"card:" + QString::number(size.width()), shape,
        withOpacity(IntroPalette::indigo(), dark ? 0.45 : 0.18), 18, QPointF(0, 10));
    painter.fillPath(shape, dark ? QColor::fromRgbF(0.16f, 0.16f, 0.16f) : QColor(Qt::white));
    IntroPaint::innerBorder(
        painter, rect, cardRadius, dark ? QColor::fromRgbF(1, 1, 1, 0.16f) : QColor(0, 0, 0, 15));
}

void paintQuoteCard(QPainter& painter, bool dark)
{
    paintSurface(painter, quoteSize, dark);
    const QFont number = styleFont(8.5, QFont::Bold);
    const QSizeF numberSize = IntroPaint::textSize(QStringLiteral("D-2026-0018"), number);
    // The bar and the number are each centred in this height, so they stay on one line whatever
    // the font measures.
    const double rowHeight = std::max(6.0, numberSize.height());
    const double inner = quoteSize.width() - 2 * margin;
    capsule(
        painter, QRectF(margin, margin + (rowHeight - 6) / 2, 46, 6), withOpacity(Palette::violet(), 0.55));
    IntroPaint::drawText(painter,
        QPointF(margin + inner - numberSize.width(), margin + (rowHeight - numberSize.height()) / 2),
        QStringLiteral("D-2026-0018"), number, Palette::violet());
    double y = margin + rowHeight + 9;
    for (double width : {90.0, 70.0, 110.0, 60.0}) {
        capsule(painter, QRectF(margin, y, width, 5), secondaryColor(dark, 0.22));
        y += 5 + 9;
    }
}

// A 3-D turn of `degrees` about the card's leaning axis through its centre, seen in perspective.
QTransform turned(double degrees, const QSizeF& size)
{
    // The rotation formula below needs an axis of length 1.
    const double length = std::hypot(turnAxisX, turnAxisY);
    const double kx = turnAxisX / length, ky = turnAxisY / length;
    const double angle = degrees * std::numbers::pi / 180;
    const double c = std::cos(angle), s = std::sin(angle);
    const double distance = std::max(size.width(), size.height()) / perspective;
    // The usual rotation about an axis, without the terms for its depth part, which is 0. The
    // third column is left out too, because the card is flat and its points have no depth before
    // the turn.
    const double r00 = c + kx * kx * (1 - c), r01 = kx * ky * (1 - c);
    const double r10 = kx * ky * (1 - c), r11 = c + ky * ky * (1 - c);
    const double r20 = -ky * s, r21 = kx * s;
    // QTransform multiplies row vectors, so the matrix goes in transposed, and the third entries
    // make the divisor 1 - depth / distance. With the invoice at 30 degrees, the middle of its
    // right edge (x = 103) lies about 51 points back: the divisor is 1.13 and that edge shrinks to
    // 89 %, while the left one grows.
    return QTransform(r00, r10, -r20 / distance, r01, r11, -r21 / distance, 0, 0, 1);
}

// The invoice's content: its fixed parts (header, dividers, the bars by the QR code) and those
// revealed one after the other (lines, total, QR code), either or both.
void paintInvoiceContent(
    QPainter& painter, const IntroDocumentsPose& pose, bool dark, bool fixed, bool revealed)
{
    const double inner = invoiceSize.width() - 2 * margin;
    // y moves on by the same amounts whether a part is painted or not. The fixed and the revealed
    // parts can therefore be painted in separate passes and still line up.
    double y = margin;
    const QFont numberFont = styleFont(9.5, QFont::Bold);
    const QString number = QStringLiteral("F-2026-0042");
    const QSizeF numberSize = IntroPaint::textSize(number, numberFont);
    if (fixed) {
        // Header: the icon, two title bars, the number and a date bar.
        paintIntroAppIcon(painter, QPointF(margin + 13, y + 13), 26, 100, false);
        capsule(painter, QRectF(margin + 26 + 8, y, 62, 6), primaryColor(dark, 0.35));
        capsule(painter, QRectF(margin + 26 + 8, y + 10, 42, 5), secondaryColor(dark, 0.25));
        const QColor numberColor = dark ? QColor::fromRgbF(0.72f, 0.66f, 1.0f) : IntroPalette::indigo();
        IntroPaint::drawText(
            painter, QPointF(margin + inner - numberSize.width(), y), number, numberFont, numberColor);
        capsule(painter, QRectF(margin + inner - 34, y + numberSize.height() + 4, 34, 5),
            secondaryColor(dark, 0.25));
    }
    // The header is as tall as the icon (26) or as the number with its date bar (a gap of 4 and a
    // bar of 5), whichever is more.
    y += std::max(26.0, numberSize.height() + 9) + 10;

    if (fixed) painter.fillRect(QRectF(margin, y, inner, 1), secondaryColor(dark, 0.18));
    y += 1 + 10;

    const QFont amountFont = styleFont(10.5, QFont::DemiBold);
    const auto& rows = introInvoiceRows();
    // The reveals are read by row index, so the pose needs one for each invoice row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString amount = introAmountText(rows[i].cents);
        const QSizeF amountSize = IntroPaint::textSize(amount, amountFont);
        const double height = std::max(6.0, amountSize.height());
        const double reveal = pose.rowReveal[i];
        if (revealed && reveal > 0) {
            painter.save();
            painter.setOpacity(painter.opacity() * reveal);
            // A row slides in from the right as it fades in: at a reveal of 0.5 it stands 9 points
            // off its place.
            painter.translate(18 * (1 - reveal), 0);
            capsule(
                painter, QRectF(margin, y + (height - 6) / 2, rows[i].width, 6), secondaryColor(dark, 0.3));
            IntroPaint::drawText(painter, QPointF(margin + inner - amountSize.width(), y), amount, amountFont,
                primaryColor(dark, 0.8));
            painter.restore();
        }
        // Outside the condition, so a hidden row still keeps its space and nothing below it jumps
        // when it appears.
        y += height + 10;
    }

    if (fixed) painter.fillRect(QRectF(margin, y, inner, 1), secondaryColor(dark, 0.18));
    y += 1 + 10;

    const QFont totalFont = styleFont(14, QFont::Black);
    const QString total = introAmountText(introInvoiceTotalCents());
    const QSizeF totalSize = IntroPaint::textSize(total, totalFont);
    if (revealed && pose.totalOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.totalOpacity);
        capsule(painter, QRectF(margin, y + (totalSize.height() - 7) / 2, 38, 7), primaryColor(dark, 0.45));
        // The total's gradient, drawn once; sharp also while the card still turns and grows.
        IntroPaint::drawTextPicture(painter, QPointF(margin + inner - totalSize.width(), y),
            IntroPaint::textImage(total, totalFont, std::ceil(totalSize.width()) + 1, Qt::AlignLeft, {},
                std::max(2.0, IntroPaint::pixelsPerPoint(painter)), dark));
        painter.restore();
    }

    // The QR row sits at the bottom of the card.
    const double qrSize = 24;
    const double bottom = invoiceSize.height() - margin;
    if (revealed && pose.qrOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.qrOpacity);
        paintSymbol(painter, QRectF(margin, bottom - qrSize, qrSize, qrSize), QStringLiteral("qrcode"),
            primaryColor(dark, 0.55));
        painter.restore();
    }
    if (fixed) {
        // Two bars of 4 with a gap of 4 end level with the QR code: with the bottom at 226 they
        // start at 214 and 222.
        const double barsTop = bottom - 4 - 4 - 4;
        capsule(painter, QRectF(margin + qrSize + 8, barsTop, 70, 4), secondaryColor(dark, 0.18));
        capsule(painter, QRectF(margin + qrSize + 8, barsTop + 8, 52, 4), secondaryColor(dark, 0.18));
    }
}

void paintInvoiceShine(QPainter& painter, double phase)
{
    // The band is taller than the card (360 against 240) and centred on it. Its offset runs from
    // -200 at phase 0 through 0 at half phase to 200 at phase 1, and the card's rounded shape is
    // handed over with it.
    IntroPaint::paintLightBand(painter,
        IntroPaint::roundedPath(QRectF(QPointF(0, 0), invoiceSize), cardRadius),
        QRectF(invoiceSize.width() / 2 - 35, invoiceSize.height() / 2 - 180, 70, 360), 22,
        (2 * phase - 1) * 200, 0.5);
}

// A seal with a check mark: a scalloped disc in green with the check in white.
void paintSeal(QPainter& painter, double size)
{
    QPainterPath seal;
    constexpr int bumps = 10;
    // The radius swings between these two, ten times round: for a size of 36, between 18 at a
    // crest and 15.12 in a dip.
    const double outer = size / 2, inner = size / 2 * 0.84;
    // Eight segments for each bump; the last point falls on the first again.
    for (int i = 0; i <= bumps * 8; ++i) {
        const double angle = 2 * std::numbers::pi * i / (bumps * 8);
        const double wave = 0.5 + 0.5 * std::cos(angle * bumps);
        const double radius = inner + (outer - inner) * wave;
        const QPointF point(radius * std::cos(angle), radius * std::sin(angle));
        if (i == 0)
            seal.moveTo(point);
        else
            seal.lineTo(point);
    }
    seal.closeSubpath();
    painter.fillPath(seal, Palette::green());
    // Coordinates are shares of the size about the seal's centre, with y pointing down: for 36 the
    // check goes from (-7.2, 0) down to (-1.8, 5.4) and up to (7.92, -4.68).
    QPainterPath check;
    check.moveTo(-0.2 * size, 0.0);
    check.lineTo(-0.05 * size, 0.15 * size);
    check.lineTo(0.22 * size, -0.13 * size);
    painter.strokePath(check, QPen(Qt::white, 0.1 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

} // namespace

void paintDocumentsIllustration(QPainter& painter, double t, bool animated, bool dark)
{
    const IntroDocumentsPose pose = introDocumentsPose(t, animated);
    const QPointF centre(introIllustrationWidth / 2, introIllustrationHeight / 2);

    // The pictures are in the appearance and language they show.
    const QString look = QString::number(dark) + AppLanguage::current().rawValue();
    if (pose.quoteOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.quoteOpacity);
        // The steps act on the card in reverse: it is first shifted so that its centre is the
        // origin, then rotated there, then moved into place. In another order it would swing about
        // its corner.
        painter.translate(centre + pose.quoteOffset);
        painter.rotate(pose.quoteRotation);
        painter.translate(-quoteSize.width() / 2, -quoteSize.height() / 2);
        IntroPaint::paintPicture(painter, u"quote:" + look,
            QRectF(QPointF(0, 0), quoteSize).adjusted(-40, -40, 40, 40),
            [dark](QPainter& picture) { paintQuoteCard(picture, dark); });
        painter.restore();
    }

    if (pose.invoiceOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.invoiceOpacity);
        painter.translate(centre + pose.invoiceOffset);
        // turned() works about the origin, so it belongs between the move to the centre and the
        // shift by half the card. Up to 0.01 degrees it is left out, and the transform stays free
        // of perspective.
        if (pose.invoiceTurn > 0.01) painter.setTransform(turned(pose.invoiceTurn, invoiceSize), true);
        painter.translate(-invoiceSize.width() / 2, -invoiceSize.height() / 2);
        const QRectF bounds = QRectF(QPointF(0, 0), invoiceSize).adjusted(-40, -40, 40, 40);
        // The key of the complete picture says nothing about the pose, so it may be drawn only
        // when each reveal has reached 1; otherwise a half-filled card could be kept under that
        // name.
        const bool complete = pose.totalOpacity >= 1 && pose.qrOpacity >= 1
            && std::all_of(
                pose.rowReveal.begin(), pose.rowReveal.end(), [](double reveal) { return reveal >= 1; });
        if (complete) {
            IntroPaint::paintPicture(painter, u"invoice:" + look, bounds, [&](QPainter& picture) {
                paintSurface(picture, invoiceSize, dark);
                paintInvoiceContent(picture, pose, dark, true, true);
            });
        } else {
            // Only the fixed parts go in here. They read nothing from the pose, so the picture
            // holds for the whole reveal.
            IntroPaint::paintPicture(painter, u"invoiceFixed:" + look, bounds, [&](QPainter& picture) {
                paintSurface(picture, invoiceSize, dark);
                paintInvoiceContent(picture, pose, dark, true, false);
            });
            // Painted under the same transform and opacity as the card, so the lines turn and fade
            // with it.
            paintInvoiceContent(painter, pose, dark, false, true);
        }
        // Comes after the content, so the light passes over the text too, and before the restore,
        // so it follows the card's turn.
        if (pose.shine) paintInvoiceShine(painter, *pose.shine);
        painter.restore();
    }

    if (pose.badgeOpacity > 0) {
        const QFont font = styleFont(14, QFont::Black);
        const QString text = QStringLiteral("Factur-X");
        const QSizeF textSize = IntroPaint::textSize(text, font);
        const double symbol = 16;
        // The text's measured size sets the badge: 14 of padding at each end, the symbol, a gap of
        // 6, and 8 above and below the taller of symbol and text.
        const QSizeF size(
            14 + symbol + 6 + textSize.width() + 14, 8 + std::max(symbol, textSize.height()) + 8);
        // Centred on the origin, so the tilt and the scale below act about the badge's middle.
        const QRectF rect(-size.width() / 2, -size.height() / 2, size.width(), size.height());
        painter.save();
        painter.setOpacity(painter.opacity() * pose.badgeOpacity);
        painter.translate(centre + pose.badgeOffset);
        painter.rotate(-9);
        painter.scale(pose.badgeScale, pose.badgeScale);
        IntroPaint::paintPicture(
            painter, QStringLiteral("badge"), rect.adjusted(-30, -30, 30, 30),
            [&](QPainter& picture) {
                IntroPaint::paintPrimaryCapsule(picture, rect, std::nullopt);
                paintSymbol(picture, QRectF(rect.left() + 14, rect.center().y() - symbol / 2, symbol, symbol),
                    QStringLiteral("checkmark.seal.fill"), Qt::white, true);
                IntroPaint::drawText(picture,
                    QPointF(rect.left() + 14 + symbol + 6, rect.center().y() - textSize.height() / 2), text,
                    font, Qt::white);
            },
            pose.badgeScale);
        painter.restore();
    }

    // The scale is checked as well, since at 0 there is nothing to draw even when the seal is
    // opaque.
    if (pose.sealOpacity > 0 && pose.sealScale > 0) {
        constexpr double size = 36;
        painter.save();
        painter.setOpacity(painter.opacity() * pose.sealOpacity);
        painter.translate(centre + pose.sealOffset);
        painter.scale(pose.sealScale, pose.sealScale);
        const QRectF box(-size / 2, -size / 2, size, size);
        IntroPaint::paintPicture(
            painter, QStringLiteral("seal"), box.adjusted(-20, -20, 20, 20),
            [&](QPainter& picture) {
                // The scalloped outline exists only inside paintSeal, so the shadow is given a
                // function that paints the silhouette, with the box as its bounds. That function
                // captures nothing, which works only while `size` is constexpr.
                IntroShadows::paint(
                    picture, QStringLiteral("seal"), box,
                    [](QPainter& silhouette) { paintSeal(silhouette, size); },
                    withOpacity(Palette::green(), 0.5), 8, QPointF(0, 3));
                paintSeal(picture, size);
            },
            pose.sealScale);
        painter.restore();
    }
}

} // namespace tavolin
