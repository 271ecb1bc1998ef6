// Text files written by other programs (bank statements, payment exports): UTF-8, else Windows-1252,
// what a spreadsheet saves on Windows. Windows-1252 is decoded here rather than through the system's
// codecs, which offer it only when Qt was built with ICU.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tavolin::OutsideText {

enum class Encoding { utf8, windows1252 };

struct Decoded {
    QString text;
    Encoding encoding = Encoding::utf8;
};

// Strict UTF-8 (its byte-order mark dropped), else Windows-1252.
Decoded decode(QByteArrayView bytes);

// Latin-1 with printable characters in place of 27 of the C1 controls 0x80 to 0x9F (the euro sign,
// curly quotes, dashes, Œ œ Š š Ž ž Ÿ...); the five bytes it leaves undefined read as Latin-1 reads them.
QString windows1252(QByteArrayView bytes);
// The text Latin-1 read from the bytes that `windows1252` read as `text`.
QString asLatin1(QStringView text);

// Holds a character no text file has: a NUL or another control character than tab, the line ends, form
// feed and the end-of-file mark some Windows programs still write.
bool hasBinary(QStringView text);

} // namespace tavolin::OutsideText
