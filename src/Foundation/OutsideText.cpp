#include "Foundation/OutsideText.h"

#include <QStringDecoder>

namespace tavolin::OutsideText {

namespace {

// The characters of bytes 0x80 to 0x9F; 0 where Windows-1252 defines none.
constexpr char16_t upperControls[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // € ‚ ƒ „ … † ‡
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0, // ˆ ‰ Š ‹ Œ Ž
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // ‘ ’ “ ” • – —
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, // ˜ ™ š › œ ž Ÿ
};

} // namespace

Decoded decode(QByteArrayView bytes)
{
    if (bytes.isEmpty()) return {};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return {text, Encoding::utf8};
    }
    return {windows1252(bytes), Encoding::windows1252};
}

QString windows1252(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        if (code >= 0x80 && code < 0xA0 && upperControls[code - 0x80])
            character = QChar(upperControls[code - 0x80]);
    }
    return text;
}

QString asLatin1(QStringView text)
{
    QString latin1 = text.toString();
    for (QChar& character : latin1) {
        // Every character of the table lies above Latin-1.
        if (character.unicode() < 0x100) continue;
        for (int index = 0; index < 32; ++index) {
            if (upperControls[index] == character.unicode()) {
                character = QChar(char16_t(0x80 + index));
                break;
            }
        }
    }
    return latin1;
}

bool hasBinary(QStringView text)
{
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (code >= 0x20) continue;
        // Tab, line feed, vertical tab, form feed, carriage return; 0x1A ends a file in old DOS programs.
        if ((code >= 0x09 && code <= 0x0D) || code == 0x1A) continue;
        return true;
    }
    return false;
}

} // namespace tavolin::OutsideText
