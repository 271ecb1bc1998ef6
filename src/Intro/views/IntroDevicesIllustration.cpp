/*
 * Paints one frame of the devices illustration from the pose that introDevicesPose gives for t.
 * paintDevicesIllustration works from back to front: the ring of dots, the computer, the shield,
 * then the row of language chips. The detailed parts go through IntroPaint::paintPicture under a
 * text key, and what they draw depends only on what that key names. Position, opacity and scale
 * change from frame to frame, so they are set on the painter around the picture and never inside
 * it.
 */
#include "Foundation/AppLanguage.h"
#include "Intro/IntroDevices.h"
#include "Intro/IntroPalette.h"
#include "Intro/IntroShadows.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroPainting.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QPainter>
#include <cmath>

namespace tavolin {

namespace {

constexpr double chipSize = 32;
constexpr double chipSpacing = 10;
constexpr QPointF chipRowCentre{170, 232};
constexpr double lineWidth = 2.4;

QColor white(double opacity)
{
    return QColor::fromRgbF(1, 1, 1, float(opacity));
}
QColor grey(double level)
{
    return QColor::fromRgbF(float(level), float(level), float(level));
}

QPainterPath baseShape(const QRectF& base)
{
    // Square top corners, rounded bottom ones.
    QPainterPath path;
    path.moveTo(base.topLeft());
    path.lineTo(base.topRight());
    // The corner itself is the control point, so the curve leaves the right edge 5 points up and
    // meets the bottom edge 5 points in. A base less than 5 points tall would fold over itself.
    path.lineTo(base.right(), base.bottom() - 5);
    path.quadTo(base.bottomRight(), QPointF(base.right() - 5, base.bottom()));
    path.lineTo(base.left() + 5, base.bottom());
    path.quadTo(base.bottomLeft(), QPointF(base.left(), base.bottom() - 5));
    path.closeSubpath();
    return path;
}

// The laptop, dark or with its screen lit: the intro's gradient, a few lines and a "€".
void paintComputer(QPainter& painter, double lit)
{
    // Called with `lit` at 0 or 1 only; the states between come from the caller laying one picture
    // over the other.
    const IntroComputerGeometry& geometry = introComputerGeometry();
    const QRectF bezel = geometry.bezel();
    QPainterPath outline = IntroPaint::roundedPath(bezel, geometry.bezelRadius);
    // Bezel and base form one outline, so the laptop casts a single shadow rather than one part
    // shading the other.
    outline.addPath(baseShape(geometry.base()));
    IntroShadows::paint(painter, QStringLiteral("computer"), outline,
        withOpacity(IntroPalette::violet(), 0.25 + 0.25 * lit), 10, QPointF(0, 6));
    painter.fillPath(IntroPaint::roundedPath(bezel, geometry.bezelRadius), grey(0.13));
    IntroPaint::innerBorder(painter, bezel, geometry.bezelRadius, white(0.18));

    const QRectF screen = geometry.screenRect();
    const double w = screen.width(), h = screen.height();
    const QPainterPath shape = IntroPaint::roundedPath(screen, geometry.screenRadius);
    // This outer save holds the clip to the rounded screen and the additive mode set further down;
    // both must be gone before the base is painted.
    painter.save();
    painter.setClipPath(shape, Qt::IntersectClip);
    painter.fillPath(shape, grey(0.2));
    if (lit > 0) {
        painter.save();
        // Multiplied into the current opacity, not set, so that a fade already on the painter
        // still counts.
        painter.setOpacity(painter.opacity() * lit);
        painter.fillPath(shape, IntroPalette::gradient(screen));
        double y = screen.top() + 10;
        painter.fillPath(IntroPaint::capsulePath(QRectF(screen.left() + 10, y, 0.42 * w, 5)), white(0.55));
        // Each step is a bar's height plus a gap of 6: the bars start 10, 21, 31 and 41 points
        // below the screen's top.
        y += 5 + 6;
        for (double fraction : {0.7, 0.5, 0.6}) {
            painter.fillPath(
                IntroPaint::capsulePath(QRectF(screen.left() + 10, y, fraction * w, 4)), white(0.28));
            y += 4 + 6;
        }
        const QFont euro = styleFont(0.34 * std::min(w, h), QFont::Black);
        const QSizeF euroSize = IntroPaint::textSize(QStringLiteral("€"), euro);
        IntroPaint::drawText(painter,
            QPointF(screen.center().x() - euroSize.width() / 2,
                screen.center().y() + 0.12 * h - euroSize.height() / 2),
            QStringLiteral("€"), euro, white(0.92));
        painter.restore();
    }
    // The light fades out by the screen's centre, and the gradient's last colour, fully
    // transparent, carries on over the other half.
    QLinearGradient gloss(screen.topLeft(), screen.center());
    gloss.setColorAt(0, white(0.3));
    gloss.setColorAt(1, white(0));
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    painter.fillPath(shape, gloss);
    painter.restore();

    const QRectF base = geometry.base();
    QLinearGradient metal(base.topLeft(), base.bottomLeft());
    metal.setColorAt(0, grey(0.75));
    metal.setColorAt(1, grey(0.55));
    painter.fillPath(baseShape(base), metal);
}

// A half of the ring as points evenly spaced along its length, made once.
struct RingHalf {
    QList<QPointF> points;
    double step = 0; // points of length between two of them
};
// The index is the bool itself: 0 for the right half, 1 for the left. The halves are sampled on
// the first call and kept, so frames only look points up.
const RingHalf& ringHalf(bool left)
{
    static const std::array<RingHalf, 2> halves = [] {
        std::array<RingHalf, 2> made;
        constexpr int samples = 160;
        for (bool side : {false, true}) {
            const QPainterPath path = introDataRingHalf(side);
            RingHalf& half = made[std::size_t(side)];
            half.step = path.length() / samples;
            // A percentage along a curve is not proportional to length, so each length is first
            // converted to the percentage that lies there. Both ends are included: 161 points for
            // 160 steps.
            for (int i = 0; i <= samples; ++i)
                half.points.append(path.pointAtPercent(path.percentAtLength(half.step * i)));
        }
        return made;
    }();
    return halves[std::size_t(left)];
}

// The ring's dots: one every 9 points along each half up to `fraction` of its length, moved along by
// `phase`, coloured from blue at the top of the design space to magenta at its bottom. Each dot is a
// small kept picture: many tiny dashes stroked along a curve would cost a frame far more.
void paintRingDots(QPainter& painter, double fraction, double phase)
{
    constexpr double spacing = 9;
    constexpr double dot = lineWidth + 0.8;
    constexpr int shades = 24;
    if (fraction <= 0) return;
    // fmod keeps the sign of its input, so the loop below lifts a negative start by one spacing: a
    // phase of -13 leaves -4, and the first dot stands at 5.
    const double start = std::fmod(phase, spacing);
    for (bool left : {true, false}) {
        const RingHalf& half = ringHalf(left);
        // The number of steps is one less than the number of points, so a fraction of 1 gives the
        // half's whole length.
        const double end = std::min(fraction, 1.0) * half.step * double(half.points.size() - 1);
        for (double along = start < 0 ? start + spacing : start; along <= end; along += spacing) {
            const double index = along / half.step;
            // Held to the last but one point, so `whole + 1` stays in the list: at the very end
            // index is 160, whole 159 and the remainder 1, which is the last point.
            const int whole = std::min(int(index), int(half.points.size()) - 2);
            const QPointF at
                = half.points[whole] + (half.points[whole + 1] - half.points[whole]) * (index - whole);
            // The colour is rounded to 24 bands, which limits the dots to 24 different pictures. A
            // dot halfway down gets shade 12; the clamp covers dots above or below the design
            // space.
            const int shade = std::clamp(int(at.y() / introIllustrationHeight * shades), 0, shades - 1);
            const QRectF bounds(at.x() - dot / 2, at.y() - dot / 2, dot, dot);
            painter.save();
            // Moved to the dot's own corner, so a picture drawn around the origin fits wherever
            // the dot is.
            painter.translate(bounds.topLeft());
            IntroPaint::paintPicture(painter, u"ringDot:" + QString::number(shade),
                QRectF(-1, -1, dot + 2, dot + 2), [shade](QPainter& picture) {
                    // The colour at the middle of the band: shade 12 mixes in 12.5 / 24, about 52
                    // % of magenta.
                    const double mix = (shade + 0.5) / shades;
                    const QColor top = Palette::blue(), bottom = IntroPalette::magenta();
                    picture.setPen(Qt::NoPen);
                    picture.setBrush(QColor::fromRgbF(float(top.redF() + (bottom.redF() - top.redF()) * mix),
                        float(top.greenF() + (bottom.greenF() - top.greenF()) * mix),
                        float(top.blueF() + (bottom.blueF() - top.blueF()) * mix)));
                    picture.drawEllipse(QRectF(0, 0, dot, dot));
                });
            painter.restore();
        }
    }
}

// The shield on the screen's corner: the data are kept here, safe.
void paintShield(QPainter& painter, double scale)
{
    if (scale <= 0) return;
    painter.save();
    // Translated before scaling, so the shield grows about its own centre instead of sliding away
    // from the origin.
    painter.translate(introShieldCentre);
    painter.scale(scale, scale);
    const double radius = introShieldDiameter / 2;
    const QRectF disc(-radius, -radius, 2 * radius, 2 * radius);
    // The extra 30 points on each side leave room for the shadow, which reaches beyond the disc
    // and is shifted 5 points down.
    IntroPaint::paintPicture(
        painter, QStringLiteral("shield"), disc.adjusted(-30, -30, 30, 30),
        [&](QPainter& picture) {
            QPainterPath circle;
            circle.addEllipse(disc);
            IntroShadows::paint(picture, QStringLiteral("shield"), circle, withOpacity(Palette::blue(), 0.5),
                12, QPointF(0, 5));
            QLinearGradient fill(disc.topLeft(), disc.bottomRight());
            fill.setColorAt(0, Palette::blue());
            fill.setColorAt(1, IntroPalette::indigo());
            picture.fillPath(circle, fill);
            QLinearGradient gloss(disc.topLeft(), QPointF(disc.left(), 0));
            gloss.setColorAt(0, white(0.4));
            gloss.setColorAt(1, white(0));
            picture.setCompositionMode(QPainter::CompositionMode_Plus);
            picture.fillPath(circle, gloss);
            // Back to normal painting: in additive mode the border and the lock would be added to
            // the colours beneath instead of covering them.
            picture.setCompositionMode(QPainter::CompositionMode_SourceOver);
            IntroPaint::innerBorder(picture, disc, radius, white(0.45));
            paintSymbol(
                picture, QRectF(-12, -12, 24, 24), QStringLiteral("lock.shield.fill"), Qt::white, true);
        },
        scale);
    painter.restore();
}

// The flags of the four interface languages, drawn as small rounded rectangles.
void paintFlag(QPainter& painter, AppLanguage language, const QRectF& rect)
{
    const QPainterPath outline = IntroPaint::roundedPath(rect, 2.5);
    painter.save();
    // The stripes are plain rectangles; the clip gives the flag its rounded corners.
    painter.setClipPath(outline, Qt::IntersectClip);
    const double w = rect.width(), h = rect.height();
    switch (language) {
    case AppLanguage::french:
        painter.fillRect(QRectF(rect.left(), rect.top(), w / 3, h), QColor(0, 38, 84));
        painter.fillRect(QRectF(rect.left() + w / 3, rect.top(), w / 3, h), Qt::white);
        // The last stripe is half a point too wide, so that rounding the thirds leaves no gap at
        // the edge; the clip cuts off the excess.
        painter.fillRect(QRectF(rect.left() + 2 * w / 3, rect.top(), w / 3 + 0.5, h), QColor(237, 41, 57));
        break;
    case AppLanguage::english: {
        const QColor blue(1, 33, 105), red(200, 16, 46);
        painter.fillRect(rect, blue);
        // Order matters: white diagonals, thinner red ones on top, then the white cross and the
        // red one inside it, each layer covering the crossing of those before.
        painter.setPen(QPen(Qt::white, h * 0.2));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.topRight());
        painter.setPen(QPen(red, h * 0.07));
        painter.drawLine(rect.topLeft(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.topRight());
        painter.fillRect(QRectF(rect.center().x() - h * 0.17, rect.top(), h * 0.34, h), Qt::white);
        painter.fillRect(QRectF(rect.left(), rect.center().y() - h * 0.17, w, h * 0.34), Qt::white);
        painter.fillRect(QRectF(rect.center().x() - h * 0.1, rect.top(), h * 0.2, h), red);
        painter.fillRect(QRectF(rect.left(), rect.center().y() - h * 0.1, w, h * 0.2), red);
        break;
    }
    case AppLanguage::spanish:
        painter.fillRect(rect, QColor(170, 21, 27));
        painter.fillRect(QRectF(rect.left(), rect.top() + h / 4, w, h / 2), QColor(241, 191, 0));
        break;
    case AppLanguage::german:
        painter.fillRect(QRectF(rect.left(), rect.top(), w, h / 3), Qt::black);
        painter.fillRect(QRectF(rect.left(), rect.top() + h / 3, w, h / 3), QColor(221, 0, 0));
        painter.fillRect(QRectF(rect.left(), rect.top() + 2 * h / 3, w, h / 3 + 0.5), QColor(255, 206, 0));
        break;
    }
    // The clip goes before the outline is drawn, as it would cut away the outer half of the
    // stroke.
    painter.restore();
    painter.save();
    painter.setPen(QPen(QColor(0, 0, 0, 40), 0.6));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    painter.restore();
}

} // namespace

void paintDevicesIllustration(QPainter& painter, double t, bool animated, bool dark)
{
    const IntroDevicesPose pose = introDevicesPose(t, animated);

    // The ring, behind the computer: dots going round from the top down both sides.
    painter.save();
    painter.setOpacity(painter.opacity() * 0.9);
    // The phase is negated because it works like a pen's dash offset: as dashPhase falls, the dots
    // move forward along the path.
    paintRingDots(painter, pose.ringTrim, -pose.dashPhase);
    painter.restore();

    if (pose.computerOpacity > 0) {
        painter.save();
        painter.setOpacity(painter.opacity() * pose.computerOpacity);
        painter.translate(0, pose.computerDrop);
        // A screen lighting up is its dark picture with the lit one fading in over it.
        const double lit = pose.computerLit;
        const IntroComputerGeometry& geometry = introComputerGeometry();
        // Both pictures use the same bounds, so the lit screen falls exactly on the dark one.
        const QRectF bounds = geometry.bezel().united(geometry.base()).adjusted(-30, -30, 30, 30);
        if (lit < 1)
            IntroPaint::paintPicture(painter, QStringLiteral("computerDark"), bounds,
                [](QPainter& picture) { paintComputer(picture, 0); });
        if (lit > 0) {
            // Only the lit picture is faded. The dark one was painted before at the computer's
            // full opacity, so the laptop does not turn see-through halfway.
            painter.setOpacity(painter.opacity() * lit);
            IntroPaint::paintPicture(painter, QStringLiteral("computerLit"), bounds,
                [](QPainter& picture) { paintComputer(picture, 1); });
        }
        painter.restore();
    }

    paintShield(painter, pose.shieldScale);

    const QList<AppLanguage> languages = AppLanguage::allCases();
    // Four chips make 4 * 32 + 3 * 10 = 158 points, which puts their centres at x = 107, 149, 191
    // and 233.
    const double rowWidth = languages.size() * chipSize + (languages.size() - 1) * chipSpacing;
    for (int i = 0; i < languages.size(); ++i) {
        // The pose is read by the language's position, so it needs an entry for each language in
        // allCases().
        const double scale = pose.chipScale[std::size_t(i)];
        const double opacity = pose.chipOpacity[std::size_t(i)];
        if (scale <= 0 || opacity <= 0) continue;
        const QPointF centre(chipRowCentre.x() - rowWidth / 2 + chipSize / 2 + i * (chipSize + chipSpacing),
            chipRowCentre.y());
        painter.save();
        painter.setOpacity(painter.opacity() * opacity);
        painter.translate(centre);
        painter.scale(scale, scale);
        const QRectF chip(-chipSize / 2, -chipSize / 2, chipSize, chipSize);
        // The key carries the language and the appearance, since both the flag and the glass are
        // part of the picture.
        IntroPaint::paintPicture(
            painter, u"chip:" + languages[i].rawValue() + QString::number(dark),
            chip.adjusted(-20, -20, 20, 20),
            [&](QPainter& picture) {
                IntroPaint::paintGlass(picture, chip, chipSize / 2, true, dark);
                paintFlag(picture, languages[i], QRectF(-10, -7, 20, 14));
            },
            scale);
        painter.restore();
    }
}

} // namespace tavolin
