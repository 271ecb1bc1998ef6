// Whether the texts a window shows stand out from what lies behind them, measured on its picture as
// the user sees it: the strongest ink of each text against the colour around it.
#pragma once

#include <QColor>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>
#include <QTextItem>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace tavolin::testing {

// WCAG's relative luminance of an sRGB colour, and the contrast ratio of two.
inline double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

inline double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What a text's part of the picture shows: the background around it (the middle colour, channel by
// channel, of the rectangle's edge, where glyphs seldom reach: it follows a gradient too) and the ink
// inside that stands out most from it.
struct InkOnBackground {
    QRgb background = 0;
    QRgb ink = 0;
    double ratio = 1;
};

inline InkOnBackground inkOnBackground(const QImage& image, const QRect& rect)
{
    InkOnBackground found;
    const QRect inside = rect.intersected(image.rect());
    if (inside.isEmpty()) return found;
    std::vector<int> reds, greens, blues;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (y != inside.top() && y != inside.bottom() && x != inside.left() && x != inside.right())
                continue;
            const QRgb pixel = image.pixel(x, y);
            reds.push_back(qRed(pixel));
            greens.push_back(qGreen(pixel));
            blues.push_back(qBlue(pixel));
        }
    const auto middle = [](std::vector<int>& values) {
        std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
        return values[values.size() / 2];
    };
    found.background = qRgb(middle(reds), middle(greens), middle(blues));
    found.ink = found.background;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            if (const double ratio = contrast(pixel, found.background); ratio > found.ratio) {
                found.ratio = ratio;
                found.ink = pixel;
            }
        }
    return found;
}

// The texts a widget writes itself as it paints (through its style, its style sheet or its own
// painting; the rows of a list's viewport), each where it lies in the widget and in the colour of its
// pen: recorded by painting the widget, without its children, on a device that draws nothing.
class WrittenTexts final : public QPaintDevice {
public:
    struct Text {
        QString text;
        QRect box;
        QColor pen;
    };

    explicit WrittenTexts(QWidget& widget)
        : m_size(widget.size())
    {
        widget.render(this, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    const QList<Text>& texts() const { return m_texts; }

    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(WrittenTexts& owner)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_owner(owner)
        { }
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return User; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform) m_transform = state.transform();
            if (state.state() & QPaintEngine::DirtyPen) m_pen = state.pen().color();
            if (state.state() & QPaintEngine::DirtyOpacity) m_opacity = state.opacity();
        }
        void drawTextItem(const QPointF& at, const QTextItem& item) override
        {
            const QRectF box(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent());
            QColor pen = m_pen;
            pen.setAlphaF(float(pen.alphaF() * m_opacity));
            m_owner.m_texts.append({item.text(), m_transform.mapRect(box).toAlignedRect(), pen});
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }
        void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { }
        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawRects(const QRectF*, int) override { }
        void drawRects(const QRect*, int) override { }
        void drawLines(const QLineF*, int) override { }
        void drawLines(const QLine*, int) override { }
        void drawEllipse(const QRectF&) override { }
        void drawPoints(const QPointF*, int) override { }

    private:
        WrittenTexts& m_owner;
        QTransform m_transform;
        QColor m_pen;
        qreal m_opacity = 1;
    };

    QSize m_size;
    QList<Text> m_texts;
    mutable Engine m_engine{*this};
};

// Every text shown in `window` (its picture `image`, grabbed at a device pixel ratio of 1) whose ink
// stands out from what lies around it less than `floor`, one line each: what each widget writes
// (labels, buttons, list rows, texts painted by hand), found as the widget paints and measured on the
// picture. Left out: disabled controls, whose texts need not read; a text written see-through, which
// keeps its room unseen; a text cut by the edge of what scrolls, too little of it showing to be read.
inline QStringList poorlyContrastedTexts(QWidget* window, const QImage& image, double floor)
{
    QStringList poor;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window) continue;
        const QRect visible = widget->visibleRegion().boundingRect();
        if (visible.isEmpty()) continue;
        const WrittenTexts texts(*widget);
        for (const WrittenTexts::Text& written : texts.texts()) {
            const QString text = written.text.trimmed();
            if (text.isEmpty() || written.pen.alpha() == 0) continue;
            const QRect around = written.box.adjusted(-2, -2, 2, 2);
            const QRect shown = visible.intersected(around);
            if (shown.width() < 4 || shown.height() < around.height() * 3 / 4) continue;
            const InkOnBackground measured
                = inkOnBackground(image, QRect(widget->mapTo(window, shown.topLeft()), shown.size()));
            if (measured.ratio >= floor) continue;
            const QString name = widget->objectName().isEmpty()
                ? QString::fromLatin1(widget->metaObject()->className())
                : widget->objectName();
            poor << QStringLiteral("%1 « %2 »: %3 on %4, %5:1")
                        .arg(name, text.left(60), QColor(measured.ink).name(),
                            QColor(measured.background).name())
                        .arg(measured.ratio, 0, 'f', 2);
        }
    }
    return poor;
}

} // namespace tavolin::testing
