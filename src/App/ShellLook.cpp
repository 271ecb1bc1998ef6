#include "App/ShellLook.h"

#include <QPainter>
#include <QPixmap>

namespace tavolin::ShellLook {

QColor indigo()
{
    return QColor::fromRgbF(0.36f, 0.33f, 0.85f);
}
QColor violet()
{
    return QColor::fromRgbF(0.58f, 0.36f, 0.92f);
}
QColor blue()
{
    return QColor::fromRgbF(0.20f, 0.52f, 0.96f);
}
QColor teal()
{
    return QColor::fromRgbF(0.10f, 0.66f, 0.68f);
}
QColor green()
{
    return QColor::fromRgbF(0.16f, 0.70f, 0.42f);
}
QColor orange()
{
    return QColor::fromRgbF(0.98f, 0.58f, 0.18f);
}
QColor red()
{
    return QColor::fromRgbF(0.92f, 0.28f, 0.32f);
}
QColor pink()
{
    return QColor::fromRgbF(0.92f, 0.32f, 0.62f);
}
QColor slate()
{
    return QColor::fromRgbF(0.36f, 0.43f, 0.55f);
}

QIcon symbolIcon(const QString& systemName, const QColor& color)
{
    Q_UNUSED(systemName)
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(QRectF(4, 4, 24, 24), 7, 7);
    return QIcon(pixmap);
}

} // namespace tavolin::ShellLook
