// Receipts made for the tests: a one-page PDF with a text layer and a photo-like picture of printed
// lines, both holding the same lines.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

namespace tavolin::testing {

inline QStringList receiptLines(const QString& date)
{
    return {QStringLiteral("BOULANGERIE DU PORT"), QStringLiteral("12 quai des Pêcheurs"),
        QStringLiteral("Ticket 0042   ") + date, QStringLiteral("2 baguettes      2,40"),
        QStringLiteral("Tarte aux pommes      18,50"), QStringLiteral("TVA 5,5%      1,09"),
        QStringLiteral("TOTAL TTC      20,90"), QStringLiteral("CB      20,90")};
}

inline QByteArray receiptPDF(const QStringList& lines)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setResolution(72);
    QPainter painter(&writer);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPointSizeF(11);
    painter.setFont(font);
    int y = 60;
    for (const QString& line : lines) {
        painter.drawText(40, y, line);
        y += 20;
    }
    painter.end();
    return bytes;
}

// Black print on a slightly grey paper, as a phone would take it.
inline QImage receiptPicture(const QStringList& lines)
{
    QImage image(900, 120 + 64 * int(lines.size()), QImage::Format_RGB32);
    image.fill(QColor(246, 244, 238));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(38);
    painter.setFont(font);
    painter.setPen(QColor(20, 20, 20));
    int y = 90;
    for (const QString& line : lines) {
        painter.drawText(50, y, line);
        y += 64;
    }
    painter.end();
    return image;
}

} // namespace tavolin::testing
