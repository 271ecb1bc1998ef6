/*
 * Writes JSON strings and integers onto the end of a byte array, and checks JSON text with a
 * cursor that moves forward without building a tree. The string writers grow the array to the
 * worst case, fill it through a raw pointer and cut it back to what was used. The reader's methods
 * share one cursor and hand back spans that point into the caller's text, which must therefore
 * outlive them. Those spans then go to stringText(), wholeNumber() or realNumber() for conversion;
 * stringText() relies on string() having checked the escapes.
 */
#include "Foundation/JsonText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tavolin::JsonText {

namespace {

// `value` must be 0 to 15: 9 gives '9', 10 gives 'a' and 15 gives 'f'.
char hexDigit(unsigned value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

char* escapedUnit(char* out, char16_t unit)
{
    *out++ = '\\';
    *out++ = 'u';
    *out++ = hexDigit(unit >> 12 & 0xf);
    *out++ = hexDigit(unit >> 8 & 0xf);
    *out++ = hexDigit(unit >> 4 & 0xf);
    *out++ = hexDigit(unit & 0xf);
    return out;
}

// The ASCII characters a string holds as they are: not the quote, the backslash or a control character,
// nor "/" when it is to be escaped.
constexpr std::array<bool, 128> plainAsciiTable(Slash slash)
{
    // Starts all false, so the control characters below 0x20, which the loop leaves out, count as
    // not plain.
    std::array<bool, 128> table{};
    for (int c = 0x20; c < 0x80; ++c)
        table[c] = c != '"' && c != '\\' && !(slash == Slash::escaped && c == '/');
    return table;
}

const std::array<bool, 128>& plainAscii(Slash slash)
{
    // Both tables are built at compile time and are static, so the reference returned stays valid
    // and a call costs one comparison.
    static constexpr std::array<bool, 128> plain = plainAsciiTable(Slash::plain);
    static constexpr std::array<bool, 128> escaped = plainAsciiTable(Slash::escaped);
    return slash == Slash::escaped ? escaped : plain;
}

// An ASCII character that does not stand as it is, escaped as QJsonDocument escapes it.
char* escapedAscii(char* out, char c)
{
    const auto shortForm = [c]() -> char {
        switch (c) {
        case '"':
        case '\\':
        case '/':
            return c;
        case '\b':
            return 'b';
        case '\f':
            return 'f';
        case '\n':
            return 'n';
        case '\r':
            return 'r';
        case '\t':
            return 't';
        default:
            return '\0';
        }
    }();
    if (!shortForm) return escapedUnit(out, char16_t(static_cast<unsigned char>(c)));
    *out++ = '\\';
    *out++ = shortForm;
    return out;
}

// As deep as QJsonDocument nests: a crafted file cannot exhaust the stack.
constexpr int maximumDepth = 1024;

// Bytes that stand for themselves inside a string: not the quote, the backslash, a control character
// or the start of a multi-byte UTF-8 sequence.
constexpr std::array<bool, 256> plainBytes = [] {
    // Bytes from 0x80 up stay false too: they stop the reader's plain run and send it to
    // utf8Length().
    std::array<bool, 256> table{};
    for (int byte = 0x20; byte < 0x80; ++byte)
        table[byte] = byte != '"' && byte != '\\';
    return table;
}();

// How far the plain ASCII bytes at `p` run, eight at a time: a text of thousands of bytes is mostly
// letters and spaces, each of which the table would otherwise be asked about alone.
const char* pastPlainWords(const char* p, const char* end)
{
    // Multiplying a byte by `ones` repeats it in the eight positions: 0x22, the quote, becomes
    // 0x2222222222222222. An XOR with that turns each quote in the word into a zero byte.
    constexpr quint64 ones = 0x0101010101010101ull;
    constexpr quint64 highs = 0x8080808080808080ull;
    // Taking 1 from a zero byte borrows and sets its high bit; `& ~word` drops the bytes whose
    // high bit was set from the start.
    const auto hasZeroByte = [](quint64 word) { return (word - ones) & ~word & highs; };
    while (end - p >= 8) {
        quint64 word;
        // memcpy reads at any alignment. The first byte of text must land in the lowest byte of
        // the word, as on little-endian machines, for the position below to be right: a quote in
        // the third byte sets bit 23 as the lowest mark, and 23 / 8 gives p + 2.
        std::memcpy(&word, p, 8);
        // Any byte at or over 0x80, under 0x20, a quote or a backslash ends the run.
        const quint64 stop = (word & highs) | ((word - 0x20 * ones) & ~word & highs)
            | hasZeroByte(word ^ ('"' * ones)) | hasZeroByte(word ^ ('\\' * ones));
        // The lowest byte marked is the first that ends the run (a borrow only runs upwards).
        if (stop) return p + std::countr_zero(stop) / 8;
        p += 8;
    }
    // Fewer than eight bytes are left. They have not been looked at, so the caller must go on byte
    // by byte.
    return p;
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Call it only on a character that isHex() accepts: anything else falls through to the last line
// and gives a meaningless number.
int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
}

// The length of the well-formed UTF-8 sequence at `p` (no overlong form, surrogate or code point
// beyond U+10FFFF), 0 when there is none.
int utf8Length(const char* p, const char* end)
{
    // Read as unsigned: where char is signed, a byte such as 0xe2 would be negative and fail the
    // range tests below.
    const auto byte = [&](int offset) { return static_cast<unsigned char>(p[offset]); };
    const auto continuation = [&](int offset) { return (byte(offset) & 0xc0) == 0x80; };
    const unsigned char lead = byte(0);
    const qsizetype left = end - p;
    // Leads 0xc0 and 0xc1 could only start overlong forms of ASCII, so the range begins at 0xc2.
    // The length is tested before the continuation bytes, which keeps the reads inside the text.
    if (lead >= 0xc2 && lead <= 0xdf) return left >= 2 && continuation(1) ? 2 : 0;
    if (lead >= 0xe0 && lead <= 0xef) {
        if (left < 3 || !continuation(1) || !continuation(2)) return 0;
        // After 0xe0, a second byte under 0xa0 would encode a code point below 0x800, which fits
        // in two bytes.
        if (lead == 0xe0 && byte(1) < 0xa0) return 0;
        // After 0xed, a second byte from 0xa0 up would encode a surrogate, U+D800 to U+DFFF.
        if (lead == 0xed && byte(1) > 0x9f) return 0;
        return 3;
    }
    if (lead >= 0xf0 && lead <= 0xf4) {
        if (left < 4 || !continuation(1) || !continuation(2) || !continuation(3)) return 0;
        // The same two limits for four bytes: under 0xf0 0x90 the code point would fit in three,
        // and over 0xf4 0x8f it would pass U+10FFFF.
        if (lead == 0xf0 && byte(1) < 0x90) return 0;
        if (lead == 0xf4 && byte(1) > 0x8f) return 0;
        return 4;
    }
    return 0;
}

} // namespace

// Encodes UTF-16 to UTF-8 in the same pass as the escaping, by the size of each unit: U+00E9 goes
// out as c3 a9, U+20AC as e2 82 ac.
void appendString(QByteArray& out, QStringView text, Slash slash)
{
    const std::array<bool, 128>& plain = plainAscii(slash);
    // Written through a pointer into room for the longest form (six bytes a unit), then cut to size.
    const qsizetype start = out.size();
    // The two bytes more are the quotes. A surrogate pair needs four bytes for its two units, well
    // within the room counted.
    out.resize(start + 6 * text.size() + 2);
    // Taken after the resize, which may move the buffer.
    char* cursor = out.data() + start;
    *cursor++ = '"';
    const char16_t* unit = text.utf16();
    const char16_t* const end = unit + text.size();
    while (unit != end) {
        const char16_t c = *unit++;
        if (c < 0x80) {
            if (plain[c])
                *cursor++ = char(c);
            else
                cursor = escapedAscii(cursor, char(c));
        } else if (c < 0x800) {
            *cursor++ = char(0xc0 | c >> 6);
            *cursor++ = char(0x80 | (c & 0x3f));
        } else if (c < 0xd800 || c > 0xdfff) {
            *cursor++ = char(0xe0 | c >> 12);
            *cursor++ = char(0x80 | (c >> 6 & 0x3f));
            *cursor++ = char(0x80 | (c & 0x3f));
        } else if (c <= 0xdbff && unit != end && *unit >= 0xdc00 && *unit <= 0xdfff) {
            // The low half is consumed here, so the loop does not meet it again. For d83d de00:
            // 0x10000 + (0x3d << 10) + 0x200 = 0x1f600, written as f0 9f 98 80.
            const char32_t code = 0x10000 + ((char32_t(c) - 0xd800) << 10) + (char32_t(*unit++) - 0xdc00);
            *cursor++ = char(0xf0 | code >> 18);
            *cursor++ = char(0x80 | (code >> 12 & 0x3f));
            *cursor++ = char(0x80 | (code >> 6 & 0x3f));
            *cursor++ = char(0x80 | (code & 0x3f));
        } else {
            cursor = escapedUnit(cursor, c); // a lone surrogate
        }
    }
    *cursor++ = '"';
    out.resize(cursor - out.constData());
}

// Alternates between copying a run of bytes and escaping the one that ended it. Bytes from 0x80 up
// are copied unchecked, so malformed UTF-8 given here ends up in the output.
void appendUtf8String(QByteArray& out, QByteArrayView utf8, Slash slash)
{
    const std::array<bool, 128>& plain = plainAscii(slash);
    // The table has 128 entries: testing for 0x80 first keeps the index within it.
    const auto standsAsItIs = [&plain](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 || plain[byte];
    };
    const qsizetype start = out.size();
    out.resize(start + 6 * utf8.size() + 2);
    char* cursor = out.data() + start;
    *cursor++ = '"';
    const char* next = utf8.data();
    const char* const end = next + utf8.size();
    while (next != end) {
        // The run of bytes that stand as they are, copied at once.
        const char* run = next;
        while (next != end && standsAsItIs(*next))
            ++next;
        // Two escaped characters in a row give an empty run, and nothing is copied between them.
        std::memcpy(cursor, run, std::size_t(next - run));
        cursor += next - run;
        if (next != end) cursor = escapedAscii(cursor, *next++);
    }
    *cursor++ = '"';
    out.resize(cursor - out.constData());
}

void appendInteger(QByteArray& out, qint64 value)
{
    // The longest qint64, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room. No terminator is written; the length comes from the end pointer.
    char digits[24];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, written.ptr - digits);
}

// Leaves the escapes unresolved in `contents` and the cursor just past the closing quote. When it
// returns false the cursor stays where the text went wrong and `contents.end` is not set.
bool Reader::string(Span& contents, bool& escaped)
{
    if (peek() != '"') return fail();
    contents.begin = ++m_next;
    escaped = false;
    while (true) {
        // Words first, then single bytes: the table loop covers the tail shorter than eight bytes
        // and stops at once on a byte that ended a word run.
        m_next = pastPlainWords(m_next, m_end);
        while (m_next != m_end && plainBytes[static_cast<unsigned char>(*m_next)])
            ++m_next;
        if (m_next == m_end) return fail();
        const auto c = static_cast<unsigned char>(*m_next);
        if (c == '"') break;
        if (c == '\\') {
            escaped = true;
            if (++m_next == m_end) return fail();
            switch (*m_next) {
            case '"':
            case '\\':
            case '/':
            case 'b':
            case 'f':
            case 'n':
            case 'r':
            case 't':
                ++m_next;
                break;
            case 'u':
                if (m_end - m_next < 5 || !isHex(m_next[1]) || !isHex(m_next[2]) || !isHex(m_next[3])
                    || !isHex(m_next[4]))
                    return fail();
                m_next += 5;
                break;
            default:
                return fail();
            }
            continue;
        }
        // What is left here is a raw control character, which JSON forbids in a string, or the
        // start of a multi-byte sequence.
        if (c < 0x20) return fail();
        const int length = utf8Length(m_next, m_end);
        if (length == 0) return fail();
        m_next += length;
    }
    contents.end = m_next++;
    return true;
}

// Checks the form and converts nothing. What follows the number is left to the next read: "01"
// gives "0" here, and the "1" then fails the caller's expect().
bool Reader::number(Span& text, bool& integral)
{
    skipSpace();
    text.begin = m_next;
    integral = true;
    // False when there is no digit at the cursor, which is how "-", "1." and "1e+" are refused.
    auto digits = [&] {
        const char* first = m_next;
        while (m_next != m_end && *m_next >= '0' && *m_next <= '9')
            ++m_next;
        return m_next != first;
    };
    if (m_next != m_end && *m_next == '-') ++m_next;
    if (m_next != m_end && *m_next == '0')
        ++m_next;
    else if (!digits())
        return fail();
    if (m_next != m_end && *m_next == '.') {
        integral = false;
        ++m_next;
        if (!digits()) return fail();
    }
    if (m_next != m_end && (*m_next == 'e' || *m_next == 'E')) {
        integral = false;
        ++m_next;
        if (m_next != m_end && (*m_next == '+' || *m_next == '-')) ++m_next;
        if (!digits()) return fail();
    }
    text.end = m_next;
    return true;
}

// Compares a prefix: after "trueish" the cursor stands on "ish", for the caller's next read to
// refuse.
bool Reader::literal(std::string_view word)
{
    skipSpace();
    if (m_end - m_next < qsizetype(word.size()) || std::string_view(m_next, word.size()) != word)
        return fail();
    m_next += word.size();
    return true;
}

// Goes down one level of recursion for each object or array. The outermost value has depth 0, so a
// value at depth 1024 is still read and one at 1025 fails.
bool Reader::skipValue(int depth, Span* text)
{
    if (depth > maximumDepth) return fail();
    const char c = peek();
    // Taken after peek(), which has skipped the white space, so the span starts on the value
    // itself.
    const char* begin = m_next;
    bool ok = true;
    Span ignored;
    bool flag = false;
    switch (c) {
    case '"':
        ok = string(ignored, flag);
        break;
    case '{':
        ++m_next;
        // The empty object is settled here because the loop demands a member each time round. That
        // also refuses a trailing comma, as string() then finds '}' instead of a quote.
        if (consume('}')) break;
        do {
            ok = string(ignored, flag) && expect(':') && skipValue(depth + 1);
        } while (ok && consume(','));
        ok = ok && expect('}');
        break;
    case '[':
        ++m_next;
        if (consume(']')) break;
        do {
            ok = skipValue(depth + 1);
        } while (ok && consume(','));
        ok = ok && expect(']');
        break;
    case 't':
        ok = literal("true");
        break;
    case 'f':
        ok = literal("false");
        break;
    case 'n':
        ok = literal("null");
        break;
    // Any other character, and the '\0' that peek() gives at the end, goes to number(), which
    // fails unless a number starts there.
    default:
        ok = number(ignored, flag);
    }
    // Set on failure too, when it ends where the reading stopped: use it only when the result is
    // true.
    if (text) *text = Span{begin, m_next};
    return ok;
}

// Takes a span and a flag from Reader::string(). The escapes are not checked again, so a span cut
// through one would be read past its end.
QString stringText(Span contents, bool escaped)
{
    if (!escaped) return QString::fromUtf8(contents.begin, contents.size());
    QString text;
    // A character never takes more UTF-16 units than it took bytes, so this is room enough.
    text.reserve(contents.size());
    // `run` is where the text not yet copied begins. Runs are cut at backslashes, which never
    // occur inside a multi-byte sequence, so each converts on its own.
    const char* run = contents.begin;
    const char* c = contents.begin;
    while (c != contents.end) {
        if (*c != '\\') {
            ++c;
            continue;
        }
        text.append(QString::fromUtf8(run, c - run));
        ++c;
        switch (*c) {
        case 'b':
            text.append(u'\b');
            break;
        case 'f':
            text.append(u'\f');
            break;
        case 'n':
            text.append(u'\n');
            break;
        case 'r':
            text.append(u'\r');
            break;
        case 't':
            text.append(u'\t');
            break;
        case 'u': {
            char16_t unit = 0;
            for (int digit = 1; digit <= 4; ++digit)
                unit = char16_t(unit << 4 | hexValue(c[digit]));
            text.append(QChar(unit));
            c += 4;
            break;
        }
        default: // '"', '\\', '/'
            text.append(QLatin1Char(*c));
        }
        run = ++c;
    }
    text.append(QString::fromUtf8(run, contents.end - run));
    return text;
}

// Integer literals are parsed as integers first, so 9007199254740993 keeps its last digit, which a
// double would lose. The rest goes through a double: 1e3 gives 1000, 1.5 gives nothing.
std::optional<qint64> wholeNumber(Span number, bool integral)
{
    if (integral) {
        qint64 value = 0;
        const auto read = std::from_chars(number.begin, number.end, value);
        if (read.ec == std::errc() && read.ptr == number.end) return value;
    }
    double value = 0;
    const auto read = std::from_chars(number.begin, number.end, value);
    if (read.ec != std::errc() || !std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
    // The upper bound is excluded: 2^63 is an exact double but one more than qint64 holds, and
    // converting it would be undefined. The lower bound, -2^63, fits.
    if (value < -9223372036854775808.0 || value >= 9223372036854775808.0) return std::nullopt;
    return qint64(value);
}

std::optional<double> realNumber(Span number)
{
    double value = 0;
    const auto read = std::from_chars(number.begin, number.end, value);
    // from_chars reports too large and too small alike and leaves `value` untouched, so the sign
    // of the exponent decides: 1e-400 gives 0.0, -1e-400 gives -0.0, 1e400 gives nothing.
    if (read.ec == std::errc::result_out_of_range) {
        // Far below the smallest double: zero, as QJsonDocument reads it; far above: refused.
        const char* exponent
            = std::find_if(number.begin, number.end, [](char c) { return c == 'e' || c == 'E'; });
        if (exponent + 1 < number.end && exponent[1] == '-') return number.begin[0] == '-' ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (read.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

} // namespace tavolin::JsonText
