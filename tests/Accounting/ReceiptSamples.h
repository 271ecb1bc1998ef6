// Receipts made for the tests: a one-page PDF with a text layer and a photo-like picture of printed
// lines, both holding the same lines.
#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QImageWriter>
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

// The picture written in `format` by Qt's writer (a progressive JPEG when asked).
inline QByteArray encodedPicture(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG as a camera writes it: an EXIF segment right after its start holding a thumbnail, a JPEG of
// its own with its own end-of-image marker.
inline QByteArray withThumbnail(const QByteArray& jpeg)
{
    QImage small(32, 24, QImage::Format_RGB32);
    small.fill(Qt::gray);
    const QByteArray thumbnail = encodedPicture(small, "jpeg");
    const QByteArray payload = QByteArray("Exif", 5) + QByteArray(1, '\0') + thumbnail;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

} // namespace tavolin::testing
