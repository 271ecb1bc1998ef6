/*
 * Builds the text of a SEPA transfer QR code and turns text into a grid of dark and light modules.
 * The payload comes from epcPaymentPayload(), and qrModules() encodes it with libqrencode. The
 * grid can then be drawn as rectangles through runs() or as pixels through qrCodeImage(), both
 * leaving a margin one module wide. Input that cannot be encoded gives an empty optional, not a
 * partial code.
 */
#include "Documents/Rendering/PaymentQR.h"

#include "Documents/Rendering/PrintedTexts.h"

#include <QStringList>
#include <QTextBoundaryFinder>
#include <qrencode.h>

namespace tavolin {

namespace {

// In cents: 999,999,999.99 euros.
constexpr qint64 largestTransferCents = 99'999'999'999;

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
    // A text with fewer than `count` characters comes back whole.
    return text;
}

} // namespace

std::optional<QString> epcPaymentPayload(
    const QString& name, const QString& iban, const QString& bic, qint64 amountCents, const QString& text)
{
    const QString cleanIBAN = withoutWhiteSpaceUpperCased(iban);
    if (characterCount(cleanIBAN) < 15 || amountCents < 1 || amountCents > largestTransferCents)
        return std::nullopt;
    // Cents are padded to two digits: 123456 gives EUR1234.56 and 5 gives EUR0.05. Integer
    // arithmetic avoids any rounding.
    const QString amount
        = QStringLiteral("EUR%1.%2").arg(amountCents / 100).arg(amountCents % 100, 2, 10, QChar(u'0'));
    // Readers tell the fields apart by their line, so an empty field, such as a missing BIC or the
    // two blank ones, must keep its place.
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

std::optional<QRModules> qrModules(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty()) return std::nullopt;
    // Version 0 lets the library pick the smallest symbol that holds the bytes; it returns null
    // when they do not fit.
    QRcode* code = QRcode_encodeData(
        int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M);
    if (!code) return std::nullopt;
    QRModules modules;
    modules.side = code->width;
    modules.dark.resize(std::size_t(modules.side) * std::size_t(modules.side));
    // Only the lowest bit of each byte tells dark from light. The modules are copied out before
    // the library's memory is freed.
    for (std::size_t i = 0; i < modules.dark.size(); ++i)
        modules.dark[i] = code->data[i] & 1;
    QRcode_free(code);
    return modules;
}

// Merges neighbouring dark modules of a row into one rectangle, which means fewer shapes and no
// seams inside a run. With a module size of 2, dark modules 3 to 5 of row 0 give a rectangle at
// (8, 2), 6 wide and 2 high.
QList<QRectF> QRModules::runs(qreal moduleSize) const
{
    QList<QRectF> runs;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side;) {
            if (!isDark(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < side && isDark(x, y))
                ++x;
            runs.append(
                QRectF((start + 1) * moduleSize, (y + 1) * moduleSize, (x - start) * moduleSize, moduleSize));
        }
    }
    return runs;
}

std::optional<QImage> qrCodeImage(const QString& text, int scale)
{
    const std::optional<QRModules> code = qrModules(text);
    if (!code || scale < 1) return std::nullopt;
    // The 2 adds the margin on both sides: 21 modules at scale 4 make an image of 92 pixels a
    // side.
    const int side = (code->side + 2) * scale;
    QImage image(side, side, QImage::Format_Grayscale8);
    if (image.isNull()) return std::nullopt;
    image.fill(Qt::white);
    for (int y = 0; y < code->side; ++y) {
        for (int x = 0; x < code->side; ++x) {
            if (!code->isDark(x, y)) continue;
            for (int dy = 0; dy < scale; ++dy) {
                // The format has one byte per pixel, so a module is filled as plain bytes, one
                // pixel row at a time.
                uchar* row = image.scanLine((y + 1) * scale + dy);
                std::fill(row + (x + 1) * scale, row + (x + 2) * scale, uchar(0));
            }
        }
    }
    return image;
}

} // namespace tavolin
