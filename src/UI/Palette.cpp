#include "UI/Palette.h"

#include "Foundation/NamedColor.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <functional>

namespace tavolin {

namespace {
QColor srgb(double red, double green, double blue)
{
    return QColor::fromRgbF(float(red), float(green), float(blue));
}
} // namespace

namespace Palette {

QColor indigo()
{
    return color(NamedColor::indigo);
}
QColor violet()
{
    return color(NamedColor::violet);
}
QColor blue()
{
    return color(NamedColor::blue);
}
QColor teal()
{
    return color(NamedColor::teal);
}
QColor green()
{
    return color(NamedColor::green);
}
QColor orange()
{
    return color(NamedColor::orange);
}
QColor red()
{
    return color(NamedColor::red);
}
QColor pink()
{
    return color(NamedColor::pink);
}
QColor slate()
{
    static const QColor color = srgb(0.36, 0.43, 0.55);
    return color;
}

QColor gray()
{
    return color(NamedColor::gray);
}
QColor primary(bool dark)
{
    return dark ? QColor(255, 255, 255, 217) : QColor(0, 0, 0, 217);
}
QColor secondary(bool dark)
{
    return dark ? QColor(255, 255, 255, 153) : QColor(0, 0, 0, 128);
}

QColor statusColor(QStringView statusRaw)
{
    if (statusRaw == u"issued" || statusRaw == u"sent") return blue();
    if (statusRaw == u"accepted" || statusRaw == u"paid") return green();
    if (statusRaw == u"refused" || statusRaw == u"cancelled") return red();
    if (statusRaw == u"expired" || statusRaw == u"partiallyPaid") return orange();
    if (statusRaw == u"invoiced") return violet();
    return gray();
}

} // namespace Palette

QColor withOpacity(const QColor& color, qreal opacity)
{
    QColor result = color;
    result.setAlphaF(float(color.alphaF() * opacity));
    return result;
}

bool isDarkAppearance(const QWidget* widget)
{
    // A see-through window colour (lists, scroll areas) says nothing: what lies behind it decides.
    while (widget && widget->palette().color(QPalette::Window).alpha() < 255)
        widget = widget->parentWidget();
    const QPalette palette = widget ? widget->palette() : QApplication::palette();
    return palette.color(QPalette::Window).lightnessF() < 0.5;
}

bool isTextTone(const QColor& color)
{
    const QRgb rgb = color.rgb() & 0xffffff;
    return color.alpha() < 255 && (rgb == 0 || rgb == 0xffffff);
}

QColor inAppearance(const QColor& color, bool dark)
{
    const QRgb rgba = color.rgba();
    if (rgba == Palette::primary(false).rgba() || rgba == Palette::primary(true).rgba())
        return Palette::primary(dark);
    if (rgba == Palette::secondary(false).rgba() || rgba == Palette::secondary(true).rgba())
        return Palette::secondary(dark);
    if (isTextTone(color))
        return dark ? QColor(255, 255, 255, color.alpha()) : QColor(0, 0, 0, color.alpha());
    return color;
}

namespace {

// WCAG's relative luminance.
double luminance(const QColor& color)
{
    const auto channel = [](float value) {
        return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.redF()) + 0.7152 * channel(color.greenF())
        + 0.0722 * channel(color.blueF());
}

// The colour with its HSL lightness moved towards black (`darker`) or white, as little as it takes for
// `reads` to hold; the hue and saturation stay.
QColor shiftedUntil(const QColor& color, bool darker, const std::function<bool(const QColor&)>& reads)
{
    if (reads(color)) return color;
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    color.toHsl().getHslF(&hue, &saturation, &lightness, &alpha);
    float near = lightness;
    float far = darker ? 0.f : 1.f;
    for (int step = 0; step < 16; ++step) {
        const float middle = (near + far) / 2;
        if (reads(QColor::fromHslF(hue, saturation, middle, alpha)))
            far = middle;
        else
            near = middle;
    }
    return QColor::fromHslF(hue, saturation, far, alpha).toRgb();
}

// The surfaces a text lies on, by the luminance of the one it stands out from least: on the light
// appearance the tints of a colour and the hover fills (darkest), on the dark one the cards and the
// tints over them (lightest). Texts keep a margin over WCAG's 3:1 floor against them.
constexpr double lightSurfaceLuminance = 0.80;
constexpr double darkSurfaceLuminance = 0.07;
constexpr double textContrast = 3.2;

} // namespace

QColor textInAppearance(const QColor& color, bool dark)
{
    if (isTextTone(color) || color.alpha() < 255) return inAppearance(color, dark);
    const QRgb rgb = color.rgb() & 0xffffff;
    if (rgb == 0 || rgb == 0xffffff) return color;
    if (dark)
        return shiftedUntil(color, false, [](const QColor& shown) {
            return (luminance(shown) + 0.05) / (darkSurfaceLuminance + 0.05) >= textContrast;
        });
    return shiftedUntil(color, true, [](const QColor& shown) {
        return (lightSurfaceLuminance + 0.05) / (luminance(shown) + 0.05) >= textContrast;
    });
}

QColor fillUnderWhiteText(const QColor& color, qreal opacity)
{
    return shiftedUntil(color, true, [opacity](const QColor& fill) {
        const auto over = [opacity](float channel) { return float(channel * opacity + (1 - opacity)); };
        const QColor shown = QColor::fromRgbF(over(fill.redF()), over(fill.greenF()), over(fill.blueF()));
        return 1.05 / (luminance(shown) + 0.05) >= textContrast;
    });
}

namespace {

// The text colour a widget follows (as given), kept on the widget.
constexpr const char* toneProperty = "tavolinTextTone";

void applyTone(QWidget* widget, const QColor& tone)
{
    const QColor shown = textInAppearance(tone, isDarkAppearance(widget));
    const QPalette current = widget->palette();
    if (current.isBrushSet(QPalette::Active, QPalette::WindowText)
        && current.color(QPalette::WindowText) == shown)
        return;
    QPalette palette = current;
    palette.setColor(QPalette::WindowText, shown);
    widget->setPalette(palette);
}

// Keeps the text colour of the widgets given a tone in step with their appearance: a palette change
// (the desktop's, or a parent's) resolves the colour again. One filter serves every such widget.
class AppearanceText : public QObject {
public:
    static AppearanceText* instance()
    {
        static AppearanceText* shared = new AppearanceText(qApp);
        return shared;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::PaletteChange:
        case QEvent::ParentChange:
        case QEvent::Polish:
            if (const QVariant tone = watched->property(toneProperty); tone.isValid())
                applyTone(static_cast<QWidget*>(watched), tone.value<QColor>());
            break;
        default:
            break;
        }
        return false;
    }

private:
    using QObject::QObject;
};

} // namespace

void setTextColor(QWidget* widget, const QColor& color)
{
    const bool following = widget->property(toneProperty).isValid();
    widget->setProperty(toneProperty, QVariant(color));
    if (!following && qApp) widget->installEventFilter(AppearanceText::instance());
    applyTone(widget, color);
}

} // namespace tavolin
