#include "UI/SymbolIcon.h"

#include "UI/Fonts.h"

#include <QFile>
#include <QHash>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QtMath>

namespace tavolin {

namespace {

const QString fallbackResource = QStringLiteral(":/icons/lucide/circle-dashed.svg");

const QHash<QString, QString>& symbolMap()
{
    static const QHash<QString, QString> map = [] {
        registerApplicationFonts(); // makes sure the embedded resources are initialised
        QHash<QString, QString> result;
        QFile file(QStringLiteral(":/icons/symbols.tsv"));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return result;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            if (line.isEmpty() || line.startsWith(u'#')) continue;
            const QStringList columns = line.split(u'\t');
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
        found = sources.insert(resource, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    QByteArray svg = *found;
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
    const int pixels = qCeil(side * ratio * qMax<qreal>(1, painter.transform().m11()));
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
    painter.setOpacity(painter.opacity() * color.alphaF());
    painter.drawPixmap(QRectF(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side), pixmap,
        QRectF(0, 0, pixels, pixels));
    painter.restore();
}

QPixmap symbolPixmap(
    const QString& systemName, const QColor& color, int size, qreal devicePixelRatio, bool bold)
{
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paintSymbol(painter, QRectF(0, 0, size, size), systemName, color, bold);
    return pixmap;
}

QIcon paletteSymbolImage(const QString& systemName, const QColor& color)
{
    QIcon icon;
    for (int size : {16, 24, 32}) {
        icon.addPixmap(symbolPixmap(systemName, color, size, 1.0), QIcon::Normal);
        icon.addPixmap(symbolPixmap(systemName, color, size, 2.0), QIcon::Normal);
    }
    return icon;
}

} // namespace tavolin
