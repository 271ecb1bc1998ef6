#include "UI/Palette.h"

#include "Foundation/NamedColor.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QVariant>
#include <QWidget>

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
    while (widget && widget->palette().color(QPalette::Window).alpha() < 255) widget = widget->parentWidget();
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
    if (isTextTone(color)) return dark ? QColor(255, 255, 255, color.alpha()) : QColor(0, 0, 0, color.alpha());
    return color;
}

namespace {

// The text colour a widget follows (a text tone, as given), kept on the widget.
constexpr const char* toneProperty = "tavolinTextTone";

void applyTone(QWidget* widget, const QColor& tone)
{
    const QColor shown = inAppearance(tone, isDarkAppearance(widget));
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
    const bool tone = isTextTone(color);
    const bool following = widget->property(toneProperty).isValid();
    widget->setProperty(toneProperty, tone ? QVariant(color) : QVariant());
    if (tone) {
        if (!following && qApp) widget->installEventFilter(AppearanceText::instance());
        applyTone(widget, color);
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

} // namespace tavolin
