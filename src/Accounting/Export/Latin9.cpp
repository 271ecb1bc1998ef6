/*
 * Turns UTF-16 text into single Latin-9 bytes and back, with one small table of differences read
 * in both directions. Code points below 0xA4 pass straight through; from there up byteOf decides,
 * and the rest of the encoding leans on it. encode gives up at the first character without a byte,
 * while encodeLossy writes a question mark and goes on.
 */
#include "Accounting/Export/Latin9.h"

namespace tavolin::Latin9 {

namespace {

// The eight bytes where Latin-9 differs from Latin-1, and what they hold there.
struct Difference {
    unsigned char byte;
    char16_t codePoint;
};
constexpr Difference differences[] = {
    {0xA4, 0x20AC},
    {0xA6, 0x0160},
    {0xA8, 0x0161},
    {0xB4, 0x017D},
    {0xB8, 0x017E},
    {0xBC, 0x0152},
    {0xBD, 0x0153},
    {0xBE, 0x0178},
};

// True for a code point such as U+00A4, whose own number now stands for the euro sign: written as
// is, it would read back as another character.
bool isReplacedLatin1Byte(char32_t codePoint)
{
    for (const auto& difference : differences)
        if (difference.byte == codePoint) return true;
    return false;
}

} // namespace

std::optional<char> byteOf(char32_t codePoint)
{
    if (codePoint < 0xA4) return char(codePoint);
    if (codePoint <= 0xFF) {
        if (isReplacedLatin1Byte(codePoint)) return std::nullopt;
        return char(codePoint);
    }
    // U+20AC matches the first entry and comes back as byte 0xA4.
    for (const auto& difference : differences)
        if (difference.codePoint == codePoint) return char(difference.byte);
    return std::nullopt;
}

bool canEncode(QStringView text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0xA4 && !byteOf(c.unicode())) return false; // surrogates fail here too
    return true;
}

std::optional<QByteArray> encode(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0xA4) {
            bytes.append(char(c.unicode()));
            continue;
        }
        const auto byte = byteOf(c.unicode());
        if (!byte) return std::nullopt;
        bytes.append(*byte);
    }
    return bytes;
}

QByteArray encodeLossy(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A pair of surrogates is one character outside Latin-9.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) ++i;
        // For a pair, c is still the high surrogate, which has no byte: two units give one "?".
        bytes.append(byteOf(c.unicode()).value_or('?'));
    }
    return bytes;
}

QString decode(QByteArrayView bytes)
{
    // One byte gives one UTF-16 unit, so the loop fills the uninitialised text exactly.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        char16_t codePoint = value;
        if (value >= 0xA4 && value <= 0xBE)
            for (const auto& difference : differences)
                if (difference.byte == value) codePoint = difference.codePoint;
        *out++ = QChar(codePoint);
    }
    return text;
}

} // namespace tavolin::Latin9
