/*
 * Turns symbol names into tinted drawings. A table read once gives each known name an SVG
 * resource, whose text is recoloured, rendered to a square image and kept in QPixmapCache.
 * paintSymbol does this work; symbolPixmap calls it on a transparent pixmap, and the icon engine
 * calls symbolPixmap when an icon is asked for. The table, the SVG texts and the pixmaps are
 * shared by all callers, and the pixmap cache belongs to the application's main thread.
 */
#include "UI/SymbolIcon.h"

#include "Foundation/Trimming.h"
#include "UI/Fonts.h"
#include "UI/SymbolIconEngine.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QtMath>

namespace tavolin {

namespace {

const QString fallbackResource = QStringLiteral(":/icons/lucide/circle-dashed.svg");

const QHash<QString, QString>& symbolMap()
{
    // Filled at the first call and kept for the process: if the table cannot be opened the map
    // stays empty, and symbolResource answers with the fallback for every name.
    static const QHash<QString, QString> map = [] {
        registerApplicationFonts(); // makes sure the embedded resources are initialised
        QHash<QString, QString> result;
        QFile file(QStringLiteral(":/icons/symbols.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return result;
        while (!file.atEnd()) {
            const QString line = trimmedWhitespace(QString::fromUtf8(file.readLine()));
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList columns = line.split(u'\t');
            // Two columns a and b become the entry a to :/icons/lucide/b.svg; a line with any
            // other number of columns is skipped, and a repeated name keeps its last entry.
            if (columns.size() == 2)
                result.insert(
                    columns[0], QStringLiteral(":/icons/lucide/") + columns[1] + QStringLiteral(".svg"));
        }
        return result;
    }();
    return map;
}

// The SVG text of the icon with its stroke colour and width set, ready for QSvgRenderer.
QByteArray tintedSvg(const QString& resource, const QColor& color, bool bold)
{
    static QHash<QString, QByteArray> sources;
    auto found = sources.find(resource);
    if (found == sources.end()) {
        QFile file(resource);
        // A failed read is stored as empty bytes too, so the file is not tried again; the renderer
        // then rejects the empty text and nothing is drawn.
        found = sources.insert(resource, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    QByteArray svg = *found;
    // HexRgb leaves the alpha out; paintSymbol applies it as opacity when it draws. The
    // replacements change a copy, so the stored source keeps its placeholder for the next colour.
    svg.replace("currentColor", color.name(QColor::HexRgb).toLatin1());
    if (bold) svg.replace("stroke-width=\"2\"", "stroke-width=\"2.6\"");
    return svg;
}

} // namespace

QString symbolResource(const QString& systemName)
{
    return symbolMap().value(systemName, fallbackResource);
}

bool isKnownSymbol(const QString& systemName)
{
    return symbolMap().contains(systemName);
}

void paintSymbol(
    QPainter& painter, const QRectF& rect, const QString& systemName, const QColor& color, bool bold)
{
    const qreal side = qMin(rect.width(), rect.height());
    if (side <= 0) return;
    // Symbols are drawn again on every hover frame: render each size and colour once.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    // Device pixels, rounded up: a side of 15 at ratio 1.5 gives 23. A painter scaled up gets a
    // finer render, one scaled down keeps the unscaled size.
    const int pixels = qCeil(side * ratio * qMax<qreal>(1, painter.transform().m11()));
    // Whatever changes the rendered image must be part of this key, or a pixmap of another look
    // would be drawn.
    const QString key = QStringLiteral("symbol:%1:%2:%3:%4")
                            .arg(systemName, color.name(QColor::HexArgb))
                            .arg(pixels)
                            .arg(bold);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        QSvgRenderer renderer(tintedSvg(symbolResource(systemName), color, bold));
        if (!renderer.isValid()) return;
        QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter imagePainter(&image);
        imagePainter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&imagePainter, QRectF(0, 0, pixels, pixels));
        imagePainter.end();
        pixmap = QPixmap::fromImage(image);
        QPixmapCache::insert(key, pixmap);
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Multiplies with the opacity already set: a colour of alpha 0.5 on a painter at 0.5 is drawn
    // at 0.25.
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawPixmap(QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side), pixmap,
        QRectF(0, 0, pixels, pixels));
    painter.restore();
}

QPixmap symbolPixmap(
    const QString& systemName, const QColor& color, int size, qreal devicePixelRatio, bool bold)
{
    // Size 16 at ratio 2 allocates 32 pixels, while the painter below keeps working in 16 logical
    // units.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintSymbol(painter, QRectF(0, 0, size, size), systemName, color, bold);
    return pixmap;
}

namespace {

// Draws the symbol only when it is shown, at the size asked: the menus and the sidebar make dozens of
// these icons before the window first appears, and most sizes and states are never shown.
class SymbolIconEngine final : public QIconEngine {
public:
    SymbolIconEngine(QString systemName, QColor color, QColor selectedColor)
        : m_systemName(std::move(systemName))
        , m_color(std::move(color))
        , m_selectedColor(std::move(selectedColor))
    { }

    QIconEngine* clone() const override { return new SymbolIconEngine(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pixmap = scaledPixmap(rect.size(), mode, state, ratio);
        // scaledPixmap returns plain pixels of ratio 1: a rect 16 wide and high at ratio 2 gives
        // 32 pixels, which would draw at twice the size without this.
        pixmap.setDevicePixelRatio(ratio);
        const QSize shown = pixmap.deviceIndependentSize().toSize();
        painter->drawPixmap(
            QRect(QPoint(), shown).translated(rect.center() - QRect(QPoint(), shown).center()), pixmap);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override
    {
        const int side = qMin(size.width(), size.height());
        if (side <= 0) return QPixmap();
        const int pixels = qCeil(side * scale);
        // A selection colour of its own bypasses the style's tint; an invalid one, as
        // paletteSymbolImage passes, falls through to it.
        if (mode == QIcon::Selected && m_selectedColor.isValid())
            return symbolPixmap(m_systemName, m_selectedColor, pixels);
        const QPixmap normal = symbolPixmap(m_systemName, m_color, pixels);
        if (mode == QIcon::Normal) return normal;
        // Dimmed when disabled, tinted when selected, as the style does with any icon of pixmaps.
        auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
        if (!application) return normal;
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        // The symbol is square, so 24 by 16 yields 16 by 16.
        const int side = qMin(size.width(), size.height());
        return QSize(side, side);
    }

    QString key() const override { return QStringLiteral("tavolin.symbol"); }

private:
    QString m_systemName;
    QColor m_color;
    QColor m_selectedColor;
};

} // namespace

QIcon paletteSymbolImage(const QString& systemName, const QColor& color)
{
    return QIcon(new SymbolIconEngine(systemName, color, QColor()));
}

QIcon selectableSymbolIcon(const QString& systemName, const QColor& color, const QColor& selectedColor)
{
    return QIcon(new SymbolIconEngine(systemName, color, selectedColor));
}

} // namespace tavolin
