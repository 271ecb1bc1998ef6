#include "UI/SoftShadow.h"

#include "UI/Drawing.h"

#include <QCache>
#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <qdrawutil.h>
#include <vector>

namespace tavolin {

namespace {

// A shadow's radius reads as about twice and a tenth its blur's deviation (the look the kit's shadows
// always had).
constexpr qreal deviationPerRadius = 0.47;

int picturesMade = 0;

// Three box blurs in a row come close to a Gaussian blur; `radius` is each box's half width.
void boxBlurAlpha(QImage& image, int radius)
{
    if (radius < 1) return;
    const int width = image.width();
    const int height = image.height();
    std::vector<int> line(size_t(std::max(width, height)));
    const auto pass = [&](bool horizontal) {
        const int count = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int index = 0; index < count; ++index) {
            const auto at = [&](int position) -> uchar& {
                return horizontal ? image.scanLine(index)[position] : image.scanLine(position)[index];
            };
            for (int position = 0; position < length; ++position)
                line[size_t(position)] = at(position);
            int sum = 0;
            for (int position = -radius; position <= radius; ++position)
                sum += position >= 0 && position < length ? line[size_t(position)] : 0;
            for (int position = 0; position < length; ++position) {
                at(position) = uchar(sum / (2 * radius + 1));
                const int leaving = position - radius;
                const int entering = position + radius + 1;
                if (leaving >= 0) sum -= line[size_t(leaving)];
                if (entering < length) sum += line[size_t(entering)];
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(true);
        pass(false);
    }
}

// The half width of three boxes whose blur has the deviation of a shadow of `blur` points.
int boxRadius(qreal blur, qreal ratio)
{
    const qreal deviation = deviationPerRadius * blur * ratio;
    // Three boxes of half width r blur with a deviation of √(r(r + 1)).
    return std::max(1, int(std::lround((std::sqrt(1 + 4 * deviation * deviation) - 1) / 2)));
}

struct NinePicture {
    QPixmap pixmap;
    int margin = 0; // of the picture around the shape, each side, in points
    int corner = 0; // of the part that does not stretch, in points
};

const NinePicture& ninePicture(const SurfaceLook& look, qreal ratio)
{
    static QCache<QString, NinePicture> cache(96);
    const QString key = QStringLiteral("%1/%2/%3/%4/%5/%6/%7/%8")
                            .arg(look.radius)
                            .arg(look.blur)
                            .arg(look.offset)
                            .arg(look.shadow.rgba())
                            .arg(look.fill.rgba())
                            .arg(look.border.rgba())
                            .arg(look.borderWidth)
                            .arg(ratio);
    if (NinePicture* known = cache.object(key)) return *known;
    ++picturesMade;
    const bool shadows = look.shadow.alpha() > 0 && look.blur > 0;
    const int margin = shadows ? int(std::ceil(softShadowReach(look.blur, look.offset))) : 0;
    // No wider than half a circle's picture, so that a round shape's corners never overlap.
    const int corner = int(std::ceil(look.radius)) + margin;
    const int side = 2 * corner + 1;
    const int pixels = int(std::ceil(side * ratio));
    const QRectF shape(margin, margin, side - 2 * margin, side - 2 * margin);
    QImage picture(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    if (shadows) {
        QImage alpha(pixels, pixels, QImage::Format_Alpha8);
        alpha.fill(0);
        {
            QPainter painter(&alpha);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(ratio, ratio);
            painter.fillPath(roundedPath(shape.translated(0, look.offset), look.radius), Qt::black);
        }
        boxBlurAlpha(alpha, boxRadius(look.blur, ratio));
        picture.fill(look.shadow);
        QPainter painter(&picture);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.drawImage(0, 0, alpha);
    }
    if (look.fill.alpha() > 0 || look.border.alpha() > 0) {
        QPainter painter(&picture);
        painter.scale(ratio, ratio);
        paintSurface(painter, shape, look.radius, look.fill, look.border, look.borderWidth);
    }
    auto* made = new NinePicture{QPixmap::fromImage(picture), margin, corner};
    made->pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, made);
    return *cache.object(key);
}

// The eight parts around the middle, the corners as they are and the sides stretched.
void paintFrame(QPainter& painter, const QRect& target, const NinePicture& picture)
{
    const qreal corner = picture.corner;
    const qreal pixels = picture.pixmap.width();
    const qreal sourceCorner = corner * picture.pixmap.devicePixelRatio();
    const qreal targetX[]{qreal(target.left()), target.left() + corner,
        target.left() + target.width() - corner, qreal(target.left() + target.width())};
    const qreal targetY[]{qreal(target.top()), target.top() + corner, target.top() + target.height() - corner,
        qreal(target.top() + target.height())};
    const qreal sourceAt[]{0, sourceCorner, pixels - sourceCorner, pixels};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (row == 1 && column == 1) continue;
            const QRectF to(
                QPointF(targetX[column], targetY[row]), QPointF(targetX[column + 1], targetY[row + 1]));
            if (to.width() <= 0 || to.height() <= 0) continue;
            painter.drawPixmap(to, picture.pixmap,
                QRectF(QPointF(sourceAt[column], sourceAt[row]),
                    QPointF(sourceAt[column + 1], sourceAt[row + 1])));
        }
    }
}

void paintNine(QPainter& painter, const QRectF& shape, const SurfaceLook& look)
{
    const NinePicture& picture = ninePicture(look, painter.device()->devicePixelRatioF());
    const QRect target
        = shape.adjusted(-picture.margin, -picture.margin, picture.margin, picture.margin).toAlignedRect();
    // Under an opaque surface the stretched middle, the largest part by far, would be painted over.
    if (look.underOpaqueSurface) {
        paintFrame(painter, target, picture);
        return;
    }
    // A surface without a shadow, or an opaque one over its shadow, is its fill in the middle (the
    // border and the rounded corners lie within the corners): filled, not stretched from the picture,
    // which for a list's cards cost most of their painting.
    const QRect middle = target.adjusted(picture.corner, picture.corner, -picture.corner, -picture.corner);
    const bool middleIsFill = look.fill.alpha() == 255 || (look.shadow.alpha() == 0 && look.fill.alpha() > 0);
    if (middleIsFill && picture.corner - picture.margin >= std::ceil(look.borderWidth) && !middle.isEmpty()) {
        paintFrame(painter, target, picture);
        painter.fillRect(middle, look.fill);
        return;
    }
    const QMargins corners(picture.corner, picture.corner, picture.corner, picture.corner);
    qDrawBorderPixmap(&painter, target, corners, picture.pixmap);
}

// ------------------------------------------------------------------------------- widgets' shadows

// The shadows of a widget's children, painted by a transparent child of its own laid below all the
// others: above the widget's own painting, under every child. A shadow painted this way costs a few
// image copies, where a graphics effect blurred its widget's whole picture at each paint.
class ShadowLayer;

const QString casterName = QStringLiteral("tavolin-drop-shadow");
const QString layerName = QStringLiteral("tavolin-shadow-layer");

// The shadow one widget casts on its parent; a child of that widget, following its moves.
class CastShadow : public QObject {
public:
    explicit CastShadow(QWidget* target);
    ~CastShadow() override;
    static CastShadow* of(const QWidget* target);

    void setLook(const SurfaceLook& look);
    const SurfaceLook& look() const { return m_look; }
    bool shows() const;
    QRect area() const; // in the parent's coordinates
    void paint(QPainter& painter) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void attach();
    // Marks the areas the shadow left and now covers (also when it stays, for a new look).
    void refresh(bool newLook = false);
    QWidget* m_target;
    SurfaceLook m_look;
    QPointer<ShadowLayer> m_layer;
    QRect m_shown; // the area last marked on the layer
};

class ShadowLayer : public QWidget {
public:
    static ShadowLayer* of(QWidget* parent);
    void add(CastShadow* caster)
    {
        if (!m_casters.contains(caster)) m_casters.append(caster);
    }
    void remove(CastShadow* caster) { m_casters.removeOne(caster); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ShadowLayer(QWidget* parent);
    QList<CastShadow*> m_casters;
};

ShadowLayer::ShadowLayer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(layerName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The layer follows its parent's size: grown, it paints only the part it gains (each shadow marks
    // what it covers as it comes, moves or goes).
    setAttribute(Qt::WA_StaticContents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    lower();
    show();
}

ShadowLayer* ShadowLayer::of(QWidget* parent)
{
    for (QObject* child : parent->children())
        if (auto* layer = dynamic_cast<ShadowLayer*>(child)) return layer;
    return new ShadowLayer(parent);
}

void ShadowLayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    for (const CastShadow* caster : std::as_const(m_casters))
        if (caster->shows() && event->region().intersects(caster->area())) caster->paint(painter);
}

bool ShadowLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    return false;
}

CastShadow::CastShadow(QWidget* target)
    : QObject(target)
    , m_target(target)
{
    setObjectName(casterName);
    target->installEventFilter(this);
}

CastShadow::~CastShadow()
{
    if (!m_layer) return;
    m_layer->remove(this);
    m_layer->update(m_shown);
}

CastShadow* CastShadow::of(const QWidget* target)
{
    for (QObject* child : target->children())
        if (child->objectName() == casterName) return dynamic_cast<CastShadow*>(child);
    return nullptr;
}

void CastShadow::setLook(const SurfaceLook& look)
{
    const bool same = look.radius == m_look.radius && look.blur == m_look.blur && look.offset == m_look.offset
        && look.shadow == m_look.shadow && look.underOpaqueSurface == m_look.underOpaqueSurface;
    m_look = look;
    if (!same) refresh(true);
}

bool CastShadow::shows() const
{
    QWidget* parent = m_target->parentWidget();
    return parent && !m_target->isWindow() && m_target->isVisibleTo(parent);
}

QRect CastShadow::area() const
{
    const qreal reach = softShadowReach(m_look.blur, m_look.offset);
    return QRectF(m_target->geometry()).adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

void CastShadow::paint(QPainter& painter) const
{
    paintSurfaceLook(painter, m_target->geometry(), m_look);
}

void CastShadow::attach()
{
    QWidget* parent = m_target->isWindow() ? nullptr : m_target->parentWidget();
    if (m_layer && m_layer->parentWidget() == parent) return;
    if (m_layer) {
        m_layer->remove(this);
        m_layer->update(m_shown);
    }
    m_layer = parent ? ShadowLayer::of(parent) : nullptr;
    m_shown = QRect();
    if (m_layer) m_layer->add(this);
}

void CastShadow::refresh(bool newLook)
{
    attach();
    if (!m_layer) return;
    const QRect now = shows() ? area() : QRect();
    if (now == m_shown && !newLook) return;
    m_layer->update(m_shown);
    m_layer->update(now);
    m_shown = now;
}

bool CastShadow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_target) return false;
    switch (event->type()) {
    case QEvent::ParentChange:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    // Shown or hidden while its parent is not on screen: the area it will cover changes too.
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        refresh();
        break;
    default:
        break;
    }
    return false;
}

} // namespace

qreal softShadowReach(qreal blur, qreal offsetY)
{
    // Three boxes reach about three deviations out; a pixel more for the antialiased edge.
    return std::ceil(3 * deviationPerRadius * blur + std::abs(offsetY)) + 1;
}

int softShadowPicturesMade()
{
    return picturesMade;
}

void paintSurfaceLook(QPainter& painter, const QRectF& shape, const SurfaceLook& given)
{
    if (shape.isEmpty()) return;
    SurfaceLook look = given;
    look.radius = std::clamp<qreal>(look.radius, 0, std::min(shape.width(), shape.height()) / 2);
    // The middle is hidden only where the shadow's move keeps it inside the surface.
    look.underOpaqueSurface = look.underOpaqueSurface && std::abs(look.offset) <= look.radius;
    if (look.fill.alpha() == 0 && look.border.alpha() == 0) {
        if (look.shadow.alpha() == 0 || look.blur <= 0) return;
        // A shadow alone is kept in its colour at full strength and without its move, drawn moved and
        // at its opacity: a lift that deepens and drops reuses a few pictures.
        SurfaceLook kept = look;
        kept.offset = 0;
        kept.blur = std::round(look.blur * 2) / 2;
        kept.shadow.setAlpha(255);
        painter.save();
        painter.setOpacity(painter.opacity() * look.shadow.alphaF());
        paintNine(painter, shape.translated(0, look.offset), kept);
        painter.restore();
        return;
    }
    paintNine(painter, shape, look);
}

void paintSoftShadow(
    QPainter& painter, const QRectF& shape, qreal radius, qreal blur, qreal offsetY, const QColor& color)
{
    SurfaceLook look;
    look.radius = radius;
    look.blur = blur;
    look.offset = offsetY;
    look.shadow = color;
    paintSurfaceLook(painter, shape, look);
}

void setDropShadow(
    QWidget* widget, const QColor& color, qreal radius, qreal offsetY, qreal cornerRadius, bool opaque)
{
    CastShadow* caster = CastShadow::of(widget);
    if (color.alpha() == 0 || radius <= 0) {
        delete caster;
        return;
    }
    if (!caster) caster = new CastShadow(widget);
    SurfaceLook look;
    look.radius = cornerRadius;
    look.blur = radius;
    look.offset = offsetY;
    look.shadow = color;
    look.underOpaqueSurface = opaque;
    caster->setLook(look);
}

QColor dropShadowColor(const QWidget* widget)
{
    const CastShadow* caster = CastShadow::of(widget);
    return caster ? caster->look().shadow : QColor(Qt::transparent);
}

} // namespace tavolin
