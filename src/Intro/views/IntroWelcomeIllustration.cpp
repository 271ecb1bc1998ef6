/*
 * Paints an app icon that builds itself stroke by stroke, with a glow behind it and glints around
 * it. Each layer is drawn in a square of side `s` whose origin is its top left corner, with many
 * measures given on a grid of 1024. A pose computed from the time says how far each stroke has
 * come. Layers that no longer change are drawn through named pictures, and only what still moves
 * is stroked directly. Once all strokes are complete, a single picture stands for the whole icon.
 */
#include "Intro/IntroPalette.h"
#include "Intro/IntroShadows.h"
#include "Intro/IntroWelcome.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroPainting.h"
#include "UI/Palette.h"

#include <QHash>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace tavolin {

namespace {

QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}

QLinearGradient euroGradient(double s)
{
    // Runs down the icon from 340 to 690 on the grid, about 55.8 to 113.2 at a size of 168. The
    // curve and the bars share it, so their colours match where they meet.
    QLinearGradient gradient(QPointF(0.5 * s, 340.0 / 1024 * s), QPointF(0.5 * s, 690.0 / 1024 * s));
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor::fromRgbF(0.902f, 0.871f, 1.0f));
    return gradient;
}

// Callers give `radius` in grid units beside the square, but `width` already scaled to it. An arc
// that has not begun has an empty path and draws nothing.
void strokeArc(QPainter& painter, const QRectF& square, double radius, double start, double sweep,
    double progress, const QBrush& brush, double width, Qt::PenCapStyle cap)
{
    const QPainterPath arc = introArcPath(square, radius, start, sweep, progress);
    if (arc.isEmpty()) return;
    QPen pen(brush, width, Qt::SolidLine, cap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(arc, pen);
}

// The icon's unchanging back: its shape filled with the gradient, the highlight and the shade.
void paintIconBack(QPainter& painter, double s)
{
    const QRectF square(0, 0, s, s);
    const QPainterPath shape = IntroPaint::roundedPath(square, IntroIconGrid::cornerRadius * s);
    painter.fillPath(shape, IntroPalette::gradient(square));
    QRadialGradient highlight(QPointF(0.5 * s, 0.49 * s), 0.46 * s);
    highlight.setColorAt(0, white(0.12));
    highlight.setColorAt(1, white(0));
    painter.fillPath(shape, highlight);
    // Centred below the icon: from 1.15 s a radius of 0.74 s reaches up to 0.41 s, so the top
    // stays unshaded.
    QRadialGradient shade(QPointF(0.5 * s, 1.15 * s), 0.74 * s);
    shade.setColorAt(0, QColor::fromRgbF(0.165f, 0.031f, 0.22f, 0.55f));
    shade.setColorAt(1, QColor::fromRgbF(0.165f, 0.031f, 0.22f, 0));
    painter.fillPath(shape, shade);
}

// The ring's track and the ring itself as far as it has come.
void paintIconRing(QPainter& painter, double s, const IntroIconPose& pose)
{
    const QRectF square(0, 0, s, s);
    const double grid = s / 1024;
    if (pose.track > 0) {
        painter.save();
        // Multiplied into the current opacity, so the track also follows the fade of the whole
        // icon.
        painter.setOpacity(painter.opacity() * pose.track);
        strokeArc(painter, square, IntroIconGrid::ringRadius, -90, 360, 1, white(0.2),
            IntroIconGrid::ringWidth * grid, Qt::FlatCap);
        painter.restore();
    }
    if (pose.showsRing()) {
        QLinearGradient ring(QPointF(260 * grid, 180 * grid), QPointF(760 * grid, 860 * grid));
        ring.setColorAt(0, IntroPalette::gold());
        ring.setColorAt(0.45, IntroPalette::amber());
        ring.setColorAt(1, IntroPalette::rose());
        // A full sweep of 282 degrees from the top leaves a gap of 78, through which the track
        // shows.
        strokeArc(painter, square, IntroIconGrid::ringRadius, -90, 282, pose.ring, ring,
            IntroIconGrid::ringWidth * grid, Qt::RoundCap);
    }
}

// The glow riding the ring's moving end, fading as the icon settles.
void paintTravellingGlow(QPainter& painter, double s, const IntroIconPose& pose)
{
    if (!pose.showsTravellingGlow()) return;
    const double grid = s / 1024;
    const double angle = pose.travellingGlowAngle() * std::numbers::pi / 180;
    // The glow's centre lies 300 grid units from the icon's, 49.2 at a size of 168. At an angle of
    // 0 that puts it at (133.2, 84).
    const QPointF centre(s / 2 + std::cos(angle) * 300 * grid, s / 2 + std::sin(angle) * 300 * grid);
    QRadialGradient glow(centre, 0.07 * s);
    glow.setColorAt(0, Qt::white);
    glow.setColorAt(1, white(0));
    painter.save();
    painter.setOpacity(painter.opacity() * (1 - pose.settle));
    // Adds the glow's light to what lies beneath instead of covering it; the restore below brings
    // back the former mode.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 0.07 * s, 0.07 * s);
    painter.restore();
}

void paintEuroCurve(QPainter& painter, double s, const IntroIconPose& pose)
{
    if (pose.showsCurve())
        strokeArc(painter, QRectF(0, 0, s, s), IntroIconGrid::euroRadius, -40, -280, pose.curve,
            euroGradient(s), IntroIconGrid::euroWidth * s / 1024, Qt::RoundCap);
}

void paintEuroBars(QPainter& painter, double s, const IntroIconPose& pose)
{
    // Each bar has its own progress; while neither has begun the path is empty and nothing is
    // filled.
    const QPainterPath bars = introEuroBarsPath(QRectF(0, 0, s, s), pose.bar1, pose.bar2);
    if (!bars.isEmpty()) painter.fillPath(bars, euroGradient(s));
}

// What builds itself: the ring's track, the ring with its travelling glow, the euro sign.
void paintIconStrokes(QPainter& painter, double s, const IntroIconPose& pose)
{
    // The order puts the glow over the ring and the euro sign over both. Each call draws nothing
    // for a part that has not begun, so any pose can be passed.
    paintIconRing(painter, s, pose);
    paintTravellingGlow(painter, s, pose);
    paintEuroCurve(painter, s, pose);
    paintEuroBars(painter, s, pose);
}

// Meant to be added to the colours beneath: the caller sets the Plus mode, either around this call
// or around the picture made from it.
void paintIconGloss(QPainter& painter, double s)
{
    const QPainterPath shape = IntroPaint::roundedPath(QRectF(0, 0, s, s), IntroIconGrid::cornerRadius * s);
    QLinearGradient gloss(QPointF(0.5 * s, 0), QPointF(0.5 * s, 0.55 * s));
    gloss.setColorAt(0, white(0.18));
    gloss.setColorAt(1, white(0));
    painter.fillPath(shape, gloss);
}

void paintIconBorder(QPainter& painter, double s)
{
    // The border is 0.012 of the size, about 2 at 168, but never thinner than 1, a floor that
    // applies below a size of about 83.
    IntroPaint::innerBorder(
        painter, QRectF(0, 0, s, s), IntroIconGrid::cornerRadius * s, white(0.4), std::max(1.0, 0.012 * s));
}

void paintShine(QPainter& painter, double s, double phase)
{
    // The phase moves the band from -1.2 s at 0, through the centre at 0.5, to 1.2 s at 1. At a
    // size of 168 that is from -201.6 to 201.6, clear of the icon at both ends.
    IntroPaint::paintLightBand(painter,
        IntroPaint::roundedPath(QRectF(0, 0, s, s), IntroIconGrid::cornerRadius * s),
        QRectF(s / 2 - 0.21 * s, s / 2 - 0.9 * s, 0.42 * s, 1.8 * s), 24, (2.4 * phase - 1.2) * s, 0.55);
}

// A four-pointed star with curved sides, filling a square of `size` centred on the origin.
QPainterPath sparkle(double size)
{
    // The control points sit close to the centre and pull the sides inwards: a size of 20 gives
    // points 10 away and controls at 1.4.
    const double r = size / 2, c = 0.14 * r;
    QPainterPath star(QPointF(0, -r));
    star.quadTo(QPointF(c, -c), QPointF(r, 0));
    star.quadTo(QPointF(c, c), QPointF(0, r));
    star.quadTo(QPointF(-c, c), QPointF(-r, 0));
    star.quadTo(QPointF(-c, -c), QPointF(0, -r));
    return star;
}

void paintGlints(QPainter& painter, double s, double t, bool animated)
{
    for (const IntroGlint& glint : introGlints(t, s, animated)) {
        const QColor color = glint.gold ? IntroPalette::gold() : QColor(Qt::white);
        const QPainterPath star = sparkle(glint.symbolSize);
        painter.save();
        painter.translate(glint.offset);
        // The star is centred on the origin, so it grows in place at its offset.
        painter.scale(glint.scale, glint.scale);
        painter.setOpacity(painter.opacity() * glint.opacity);
        // The name holds only the symbol's size, which is enough because shape, colour and blur
        // are otherwise the same for every glint. The painter's scale is not part of it.
        IntroShadows::paint(painter, u"glint:" + QString::number(glint.symbolSize), star,
            withOpacity(IntroPalette::amber(), 0.8), 4, QPointF(0, 0));
        painter.fillPath(star, color);
        painter.restore();
    }
}

} // namespace

// Draws the finished icon, using the pose at time 100 without animation. The composition mode is
// set directly, so the painter is left in SourceOver whatever it had before.
void paintAppIcon(QPainter& painter, double s)
{
    paintIconBack(painter, s);
    paintIconStrokes(painter, s, introIconPose(100, false));
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintIconGloss(painter, s);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintIconBorder(painter, s);
}

void paintIntroAppIcon(QPainter& painter, QPointF centre, double s, double t, bool animated)
{
    const IntroIconPose pose = introIconPose(t, animated);
    if (pose.fade <= 0) return;
    // Part of each picture's name, so icons of different sizes do not share pictures.
    const QString size = QString::number(s);
    // At a size of 168 the room is 67.2, more than the shadow's blur of 26.88 and fall of 13.44
    // together.
    const double room = 0.4 * s; // the shadow spreads and falls below the square
    const QRectF square(0, 0, s, s);
    painter.save();
    painter.translate(centre);
    painter.setOpacity(painter.opacity() * pose.fade);
    // A second save, so that rotation and scale end with the icon: the glints keep its centre and
    // fade but do not turn with it.
    painter.save();
    painter.rotate(pose.rotation());
    painter.scale(pose.scale(), pose.scale());
    painter.translate(-s / 2, -s / 2);
    const auto shadow = [s](QPainter& picture) {
        IntroShadows::paint(picture, u"icon:" + QString::number(s),
            IntroPaint::roundedPath(QRectF(0, 0, s, s), IntroIconGrid::cornerRadius * s),
            withOpacity(IntroPalette::violet(), 0.5), 0.16 * s, QPointF(0, 0.08 * s));
    };
    if (t >= 1.6) {
        // Every stroke is complete: the finished icon is one picture; only breathing and the shine move.
        IntroPaint::paintPicture(
            painter, u"iconAtRest:" + size, square.adjusted(-room, -room, room, room),
            [&](QPainter& picture) {
                shadow(picture);
                paintAppIcon(picture, s);
            },
            pose.scale());
    } else {
        // Once the track is in, it joins the unchanging back.
        const bool tracked = pose.track >= 1;
        // The two names keep the back with the track apart from the one without; under one name
        // the first picture made would serve for both.
        IntroPaint::paintPicture(
            painter, (tracked ? QStringLiteral("iconBackTracked:") : QStringLiteral("iconBack:")) + size,
            square.adjusted(-room, -room, room, room),
            [&](QPainter& picture) {
                shadow(picture);
                paintIconBack(picture, s);
                if (tracked) {
                    IntroIconPose trackOnly;
                    trackOnly.track = 1;
                    paintIconStrokes(picture, s, trackOnly);
                }
            },
            pose.scale());
        IntroIconPose moving = pose;
        // The track is already in the back's picture. Drawn again, its translucent white would add
        // up and look brighter.
        if (tracked) moving.track = 0;
        // The track must be in the back before the arcs become a picture; otherwise a half-faded
        // track would be kept in it.
        if (tracked && pose.ring >= 1 && pose.curve >= 1) {
            // The ring and the curve are complete: one picture of both; the bars grow and the glow
            // fades (it rides the ring's end, clear of the euro sign, so it may come after it).
            IntroPaint::paintPicture(
                painter, u"iconArcs:" + size, square.adjusted(-room, -room, room, room),
                [&](QPainter& picture) {
                    paintIconRing(picture, s, moving);
                    paintEuroCurve(picture, s, moving);
                },
                pose.scale());
            paintTravellingGlow(painter, s, moving);
            paintEuroBars(painter, s, moving);
        } else {
            paintIconStrokes(painter, s, moving);
        }
        // The stored gloss is laid on in Plus mode, as `paintAppIcon` does directly, so the look
        // does not jump when the finished picture takes over at 1.6.
        painter.setCompositionMode(QPainter::CompositionMode_Plus);
        IntroPaint::paintPicture(
            painter, u"iconGloss:" + size, square, [&](QPainter& picture) { paintIconGloss(picture, s); },
            pose.scale());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        IntroPaint::paintPicture(
            painter, u"iconBorder:" + size, square, [&](QPainter& picture) { paintIconBorder(picture, s); },
            pose.scale());
    }
    // Without a phase there is no shine. It is painted inside the icon's transform, so it turns
    // and breathes with it.
    if (const std::optional<double> phase = introIconShinePhase(t, animated)) paintShine(painter, s, *phase);
    painter.restore();
    paintGlints(painter, s, t, animated);
    painter.restore();
}

void paintWelcomeIllustration(QPainter& painter, double t, bool animated)
{
    const QPointF centre(introIllustrationWidth / 2, introIllustrationHeight / 2);
    const IntroWelcomeGlow glow = introWelcomeGlow(t);
    if (glow.opacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * glow.opacity);
        painter.translate(centre);
        painter.scale(glow.scale, glow.scale);
        IntroPaint::paintPicture(
            painter, QStringLiteral("welcomeGlow"), QRectF(-150, -150, 300, 300),
            [](QPainter& picture) {
                QRadialGradient fill(QPointF(0, 0), 150);
                // Fades from magenta through violet at 75 units to nothing at 150, the edge of the
                // picture, so no outline shows.
                fill.setColorAt(0, withOpacity(IntroPalette::magenta(), 0.42));
                fill.setColorAt(0.5, withOpacity(IntroPalette::violet(), 0.18));
                fill.setColorAt(1, withOpacity(IntroPalette::violet(), 0));
                picture.setPen(Qt::NoPen);
                picture.setBrush(fill);
                picture.drawEllipse(QPointF(0, 0), 150, 150);
            },
            glow.scale);
        painter.restore();
    }
    // Painted after the glow, so the icon lies over it.
    paintIntroAppIcon(painter, centre, 168, t, animated);
}

} // namespace tavolin
