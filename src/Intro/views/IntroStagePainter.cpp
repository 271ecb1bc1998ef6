#include "Intro/views/IntroStagePainter.h"

#include "Intro/IntroCurves.h"
#include "Intro/IntroFrame.h"
#include "Intro/IntroPictureCache.h"
#include "Intro/IntroSession.h"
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

// The blurred stages of a change of step at 2560 × 1600 take about 16 MB at one pixel per point (the
// nearly sharp ones are the large ones): this bound keeps one change's at two pixels per point, the
// most a screen needs at once, since the ones ahead are made for the next change only.
constexpr qint64 blurredStageBytes = 64 << 20;

IntroPictureCache& blurredStages()
{
    static IntroPictureCache stages(blurredStageBytes);
    return stages;
}

// A blurred stage is drawn at a fraction of the size and smoothly enlarged, which softens it by about
// the reduction for a fraction of the cost of a blur. Three reductions only, so that the pictures the
// stage keeps are made once for each; the picture is padded by the widest blur of its reduction.
struct Reduction {
    double factor;
    double padding;
};
std::optional<Reduction> reductionFor(double blurRadius)
{
    // A blur this small is hardly seen on a picture moving and fading in.
    if (blurRadius < 2.5) return std::nullopt;
    if (blurRadius >= 7) return Reduction{8, 30};
    if (blurRadius >= 4) return Reduction{4, 21};
    return Reduction{2, 12};
}

// A blurred stage's pose, to the nearest frame of the step's own time: the pictures of a change
// are made once, ahead, and a frame a few milliseconds off its beat finds them.
double snappedTime(double t)
{
    return std::round(t * 60) / 60;
}

// The name a blurred stage is kept under, and where it goes.
QString blurredStageKey(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double ratio, const Reduction& reduction, QRectF& layer)
{
    const QRectF bounds = introStageGeometry(frame.step, area, layout, ratio).bounds();
    layer = bounds.adjusted(-reduction.padding, -reduction.padding, reduction.padding, reduction.padding);
    return QString::number(rawValue(frame.step)) + u':'
        + QString::number(std::lround(snappedTime(frame.t) * 60)) + u':' + QString::number(reduction.factor)
        + u':' + QString::number(ratio) + u':' + QString::number(frame.dark) + u':'
        + QString::number(layout.scale) + u':' + QString::number(area.x()) + u',' + QString::number(area.y())
        + u',' + QString::number(area.width()) + u',' + QString::number(area.height());
}

// The picture of the stage at `frame`, reduced, and where it goes: kept, made when missing.
const QImage& blurredStage(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double ratio, const Reduction& reduction, QRectF& layer)
{
    const IntroStageFrame snapped{frame.step, snappedTime(frame.t), frame.calm, frame.dark};
    const QString key = blurredStageKey(frame, area, layout, ratio, reduction, layer);
    IntroPictureCache& stages = blurredStages();
    if (const QImage* found = stages.find(key)) return *found;
    const double pixels = ratio / reduction.factor;
    QImage image(QSize(int(std::ceil(layer.width() * pixels)), int(std::ceil(layer.height() * pixels))),
        QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter layerPainter(&image);
        layerPainter.setRenderHint(QPainter::Antialiasing);
        layerPainter.setRenderHint(QPainter::SmoothPixmapTransform);
        layerPainter.scale(pixels, pixels);
        layerPainter.translate(-layer.topLeft());
        paintIntroStage(layerPainter, snapped, area, layout);
    }
    return stages.insert(key, image);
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
    const std::optional<Reduction> reduction = reductionFor(fade.blurRadius);
    if (!reduction) {
        paintIntroStage(painter, frame, area, layout);
        painter.restore();
        return;
    }
    QRectF layer;
    const QImage& image = blurredStage(frame, area, layout, ratio, *reduction, layer);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(layer, image);
    painter.restore();
}

std::vector<IntroStageAhead> introChangeAhead(const IntroSession& session)
{
    // The step coming in stays blurred for its first 17 frames, the one going out from its 7th to
    // its 38th.
    constexpr int framesBlurred = 40;
    std::vector<IntroStageAhead> ahead;
    const std::optional<IntroStep> following = next(session.step());
    if (session.reduceMotion() || session.isFinished() || !following) return ahead;
    // Frame by frame: the next step from its start, this one from its end, each pose at the frame's
    // progress and half a frame either side (a frame off its beat may fall on the other side of a
    // change of reduction).
    const double length = duration(session.step());
    const int lastFrame = int(std::lround(length * 60));
    for (int frame = 0; frame <= framesBlurred; ++frame)
        for (double shift : {0.0, -0.5, 0.5}) {
            const double incoming = (frame + shift) / 60;
            if (incoming >= 0)
                ahead.push_back({*following, frame / 60.0, session.changeProgressAfter(incoming)});
            const double outgoing = (lastFrame + frame + shift) / 60 - length;
            if (outgoing >= 0)
                ahead.push_back(
                    {session.step(), (lastFrame + frame) / 60.0, 1 - session.changeProgressAfter(outgoing)});
        }
    return ahead;
}

int introBlurredStageCount()
{
    return blurredStages().count();
}

int introStageReduction(double progress)
{
    const std::optional<Reduction> reduction
        = reductionFor(IntroBlurFade::at(std::clamp(progress, 0.0, 1.0), 0).blurRadius);
    return reduction ? int(reduction->factor) : 1;
}

namespace {

// The reduction a stage `progress` of the way in is drawn at on a device of `pixelRatio`, and that
// ratio as the stage rounds it; none when it is drawn sharp.
std::optional<Reduction> reductionInMotion(const IntroStageFrame& frame, double progress, double& ratio)
{
    ratio = std::clamp(std::round(ratio * 20) / 20, 0.2, 8.0);
    if (progress <= 0 || frame.calm) return std::nullopt;
    return reductionFor(IntroBlurFade::at(std::clamp(progress, 0.0, 1.0), 0).blurRadius);
}

} // namespace

bool introStageInMotionIsReady(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double pixelRatio, double progress)
{
    double ratio = pixelRatio;
    const std::optional<Reduction> reduction = reductionInMotion(frame, progress, ratio);
    QRectF layer;
    return !reduction
        || blurredStages().contains(blurredStageKey(frame, area, layout, ratio, *reduction, layer));
}

void prepareIntroStageInMotion(const IntroStageFrame& frame, const QRectF& area, const IntroLayout& layout,
    double pixelRatio, double progress)
{
    double ratio = pixelRatio;
    if (const std::optional<Reduction> reduction = reductionInMotion(frame, progress, ratio)) {
        QRectF layer;
        blurredStage(frame, area, layout, ratio, *reduction, layer);
    }
}

void clearIntroStagePictures()
{
    blurredStages().clear();
}

} // namespace tavolin
