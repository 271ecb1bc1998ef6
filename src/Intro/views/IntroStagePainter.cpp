#include "Intro/views/IntroStagePainter.h"

#include "Intro/IntroCurves.h"
#include "Intro/IntroFrame.h"
#include "Intro/views/IntroIllustrations.h"
#include "Intro/views/IntroPainting.h"
#include "UI/Fonts.h"
#include "UI/Palette.h"

#include <QPainter>
#include <cmath>

namespace tavolin {

namespace {

constexpr double sideSpacing = 28;
constexpr double textSpacing = 12;
// What the illustrations draw beyond their 340 × 250 box (shadows, the seal), in design points.
constexpr double overflow = 40;

QFont titleFont(IntroStep step, double scale)
{
    return styleFont(std::min(27 * scale, 48.0) + (step == IntroStep::welcome ? 8 : 0), QFont::Black);
}
QFont subtitleFont(double scale)
{
    return styleFont(std::min(13.6 * scale, 21.0), QFont::Medium);
}

const IntroPaint::TextPicture& titleImage(
    IntroStep step, double scale, double width, Qt::Alignment alignment, bool dark, double ratio)
{
    if (step == IntroStep::welcome)
        return IntroPaint::textImage(title(step), titleFont(step, scale), width, alignment, {}, ratio, dark);
    return IntroPaint::textImage(
        title(step), titleFont(step, scale), width, alignment, Palette::primary(dark), ratio);
}
const IntroPaint::TextPicture& subtitleImage(
    IntroStep step, double scale, double width, Qt::Alignment alignment, bool dark, double ratio)
{
    return IntroPaint::textImage(
        subtitle(step), subtitleFont(scale), width, alignment, Palette::secondary(dark), ratio);
}

// Texts are drawn at the density they land on, also in the reduced drawings of a changing step.
double pixelRatioOf(const QPainter& painter)
{
    return std::clamp(std::round(IntroPaint::pixelsPerPoint(painter) * 20) / 20, 0.2, 8.0);
}

double pointHeight(const IntroPaint::TextPicture& picture)
{
    return picture.size.height();
}

} // namespace

QRectF IntroStageGeometry::bounds() const
{
    const double margin = overflow * illustration.width() / 340;
    return illustration.adjusted(-margin, -margin, margin, margin).united(title).united(subtitle);
}

IntroStageGeometry introStageGeometry(
    IntroStep step, const QRectF& area, const IntroLayout& layout, double pixelRatio)
{
    IntroStageGeometry geometry;
    const double s = layout.scale;
    const QSizeF illustration(340 * s, 250 * s);
    const double widest = 430 * std::min(s, 1.4);
    geometry.textAlignment = layout.sideBySide ? Qt::AlignLeft : Qt::AlignHCenter;
    geometry.textWidth = std::max(40.0,
        std::min(
            widest, layout.sideBySide ? area.width() - illustration.width() - sideSpacing : area.width()));
    // The colours do not change the heights: measured with the light ones.
    const double titleHeight
        = pointHeight(titleImage(step, s, geometry.textWidth, geometry.textAlignment, false, pixelRatio));
    const double subtitleHeight
        = pointHeight(subtitleImage(step, s, geometry.textWidth, geometry.textAlignment, false, pixelRatio));
    const double textHeight = titleHeight + textSpacing + subtitleHeight;
    const QPointF centre = area.center();
    if (layout.sideBySide) {
        const double total = illustration.width() + sideSpacing + geometry.textWidth;
        const double left = centre.x() - total / 2;
        geometry.illustration = QRectF(QPointF(left, centre.y() - illustration.height() / 2), illustration);
        const double textLeft = left + illustration.width() + sideSpacing;
        const double textTop = centre.y() - textHeight / 2;
        geometry.title = QRectF(textLeft, textTop, geometry.textWidth, titleHeight);
        geometry.subtitle
            = QRectF(textLeft, textTop + titleHeight + textSpacing, geometry.textWidth, subtitleHeight);
    } else {
        const double spacing = 26 * std::min(s, 1.15);
        const double total = illustration.height() + spacing + textHeight;
        const double top = centre.y() - total / 2;
        geometry.illustration = QRectF(QPointF(centre.x() - illustration.width() / 2, top), illustration);
        const double textTop = top + illustration.height() + spacing;
        const double textLeft = centre.x() - geometry.textWidth / 2;
        geometry.title = QRectF(textLeft, textTop, geometry.textWidth, titleHeight);
        geometry.subtitle
            = QRectF(textLeft, textTop + titleHeight + textSpacing, geometry.textWidth, subtitleHeight);
    }
    return geometry;
}

double introTitleReveal(IntroStep step, double t)
{
    const double delay = step == IntroStep::welcome ? 1.15 : 0.3;
    return introEaseOut((t - delay) / 0.55);
}

double introSubtitleReveal(IntroStep step, double t)
{
    const double delay = step == IntroStep::welcome ? 1.15 : 0.3;
    return introEaseOut((t - delay - 0.14) / 0.55);
}

void paintIntroIllustration(QPainter& painter, IntroStep step, double t, bool animated, bool dark)
{
    switch (step) {
    case IntroStep::welcome:
        paintWelcomeIllustration(painter, t, animated);
        break;
    case IntroStep::documents:
        paintDocumentsIllustration(painter, t, animated, dark);
        break;
    case IntroStep::regimes:
        paintRegimesIllustration(painter, t, dark);
        break;
    case IntroStep::devices:
        paintDevicesIllustration(painter, t, animated, dark);
        break;
    }
}

void paintIntroStage(
    QPainter& painter, const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout)
{
    const double ratio = pixelRatioOf(painter);
    const IntroStageGeometry geometry = introStageGeometry(frame.step, area, layout, ratio);
    painter.save();
    painter.translate(geometry.illustration.topLeft());
    painter.scale(layout.scale, layout.scale);
    paintIntroIllustration(painter, frame.step, frame.t, !frame.calm, frame.dark);
    painter.restore();

    const double titleShown = introTitleReveal(frame.step, frame.t);
    const double subtitleShown = introSubtitleReveal(frame.step, frame.t);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double opacity = painter.opacity();
    if (titleShown > 0) {
        painter.setOpacity(opacity * titleShown);
        IntroPaint::drawTextPicture(painter, geometry.title.topLeft() + QPointF(0, (1 - titleShown) * 18),
            titleImage(
                frame.step, layout.scale, geometry.textWidth, geometry.textAlignment, frame.dark, ratio));
    }
    if (subtitleShown > 0) {
        painter.setOpacity(opacity * subtitleShown);
        IntroPaint::drawTextPicture(painter,
            geometry.subtitle.topLeft() + QPointF(0, (1 - subtitleShown) * 14),
            subtitleImage(
                frame.step, layout.scale, geometry.textWidth, geometry.textAlignment, frame.dark, ratio));
    }
    painter.restore();
}

void paintIntroStageInMotion(QPainter& painter, const IntroStageFrame& frame, const QRectF& area,
    const IntroLayout& layout, double progress, double offset, bool plainFade)
{
    const double q = std::clamp(progress, 0.0, 1.0);
    if (q <= 0) return;
    painter.save();
    if (plainFade) {
        painter.setOpacity(painter.opacity() * q);
        paintIntroStage(painter, frame, area, layout);
        painter.restore();
        return;
    }
    const IntroBlurFade fade = IntroBlurFade::at(q, offset);
    const double ratio = pixelRatioOf(painter);
    const QRectF bounds = introStageGeometry(frame.step, area, layout, ratio).bounds();
    painter.setOpacity(painter.opacity() * fade.opacity);
    painter.translate(fade.offsetX, 0);
    painter.translate(bounds.center());
    painter.scale(fade.scale, fade.scale);
    painter.translate(-bounds.center());
    // A blur this small is hardly seen on a picture moving and fading in.
    if (fade.blurRadius < 2.5) {
        paintIntroStage(painter, frame, area, layout);
        painter.restore();
        return;
    }
    // Blurred: drawn at a fraction of the size and smoothly enlarged, which softens it by about the
    // reduction for a fraction of the cost of a blur. Three reductions only, so that the pictures the
    // stage keeps are made once for each.
    const double reduction = fade.blurRadius >= 7 ? 8 : fade.blurRadius >= 4 ? 4 : 2;
    const double padding = 3 * fade.blurRadius;
    const QRectF layer = bounds.adjusted(-padding, -padding, padding, padding);
    const double pixels = ratio / reduction;
    QImage image(QSize(int(std::ceil(layer.width() * pixels)), int(std::ceil(layer.height() * pixels))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter layerPainter(&image);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        layerPainter.scale(pixels, pixels);
        layerPainter.translate(-layer.topLeft());
        paintIntroStage(layerPainter, frame, area, layout);
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(layer, image);
    painter.restore();
}

} // namespace tavolin
