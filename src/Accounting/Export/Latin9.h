// ISO 8859-15 (Latin-9), the character set of the FEC: Latin-1 with eight code points replaced
// (the euro sign, Š š Ž ž Œ œ Ÿ), encoded and decoded here rather than through the system's codecs,
// whose tables vary between platforms.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace tavolin::Latin9 {

// The byte of the code point, or none when Latin-9 lacks it.
std::optional<char> byteOf(char32_t codePoint);
bool canEncode(QStringView text);
// The bytes of the text, none when a character has no Latin-9 byte.
std::optional<QByteArray> encode(QStringView text);
// The bytes of the text with "?" for each character Latin-9 lacks.
QByteArray encodeLossy(QStringView text);
// Every byte is a Latin-9 character (0x80 to 0x9F being the C1 controls), so decoding never fails.
QString decode(QByteArrayView bytes);

} // namespace tavolin::Latin9
