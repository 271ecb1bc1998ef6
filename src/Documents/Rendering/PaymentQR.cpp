#include "Documents/Rendering/PaymentQR.h"

#include "Documents/Rendering/PrintedTexts.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <qrencode.h>

namespace tavolin {

namespace {

constexpr qint64 largestAmountCents = 99'999'999'999;

QString withoutWhiteSpaceUpperCased(const QString& text)
{
    QString cleaned;
    cleaned.reserve(text.size());
    for (QChar character : text) {
        if (!character.isSpace()) cleaned.append(character);
    }
    return cleaned.toUpper();
}

// The first `count` user-perceived characters, so that an accented letter or an emoji is never cut.
QString firstCharacters(const QString& text, int count)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int seen = 0;
    while (finder.toNextBoundary() != -1) {
        if (++seen == count) return text.left(finder.position());
    }
    return text;
}

} // namespace

std::optional<QString> epcPaymentPayload(
    const QString& name, const QString& iban, const QString& bic, qint64 amountCents, const QString& text)
{
    const QString cleanIBAN = withoutWhiteSpaceUpperCased(iban);
    if (characterCount(cleanIBAN) < 15 || amountCents < 1 || amountCents > largestAmountCents)
        return std::nullopt;
    const QString amount
        = QStringLiteral("EUR%1.%2").arg(amountCents / 100).arg(amountCents % 100, 2, 10, QChar(u'0'));
    const QStringList lines{
        QStringLiteral("BCD"),
        QStringLiteral("002"),
        QStringLiteral("1"),
        QStringLiteral("SCT"),
        withoutWhiteSpaceUpperCased(bic),
        firstCharacters(name, 70),
        cleanIBAN,
        amount,
        QString(),
        QString(),
        firstCharacters(text, 140),
    };
    return lines.join(u'\n');
}

std::optional<QImage> qrCodeImage(const QString& text, int scale)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || scale < 1) return std::nullopt;
    QRcode* code = QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M);
    if (!code) return std::nullopt;
    const int modules = code->width;
    const int side = (modules + 2) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    if (image.isNull()) {
        QRcode_free(code);
        return std::nullopt;
    }
    image.fill(Qt::white);
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            if (!(code->data[y * modules + x] & 1)) continue;
            for (int dy = 0; dy < scale; ++dy) {
                uchar* row = image.scanLine((y + 1) * scale + dy);
                std::fill(row + (x + 1) * scale, row + (x + 2) * scale, uchar(0));
            }
        }
    }
    QRcode_free(code);
    return image;
}

} // namespace tavolin
