// Compact JSON text written straight into a byte array, the same bytes QJsonDocument's compact form
// gives, and a strict reader that goes through JSON text token by token: for values written and read
// by the thousand (document lines in the store, the backup's records), where building a QJsonObject
// costs more than the rest of the work.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <string_view>

namespace tavolin::JsonText {

// Whether a string's "/" is written as "\/" (as the backup's text has it) or as it stands.
enum class Slash { plain, escaped };

// A quoted string: '"', '\\' and control characters escaped as QJsonDocument escapes them ("/" too
// when asked), the rest as UTF-8 (a lone surrogate as \uXXXX).
void appendString(QByteArray& out, QStringView text, Slash slash = Slash::plain);
// The same of text already in well-formed UTF-8: the bytes of its other characters go as they stand.
void appendUtf8String(QByteArray& out, QByteArrayView utf8, Slash slash = Slash::plain);
void appendInteger(QByteArray& out, qint64 value);

struct Span {
    const char* begin = nullptr;
    const char* end = nullptr;

    qsizetype size() const { return end - begin; }
    QByteArrayView view() const { return QByteArrayView(begin, size()); }
};

// Strict JSON (RFC 8259, well-formed UTF-8, nesting as deep as QJsonDocument takes). Every read
// returns false and sets failed() when the text does not go on as asked.
class Reader {
public:
    explicit Reader(QByteArrayView json)
        : m_next(json.data())
        , m_end(json.data() + json.size())
    { }

    bool failed() const { return m_failed; }
    bool fail()
    {
        m_failed = true;
        return false;
    }
    // The next character that is not white space, '\0' at the end.
    char peek()
    {
        skipSpace();
        return m_next == m_end ? '\0' : *m_next;
    }
    bool consume(char c)
    {
        if (peek() != c) return false;
        ++m_next;
        return true;
    }
    bool expect(char c) { return consume(c) || fail(); }
    bool atEnd()
    {
        skipSpace();
        return m_next == m_end;
    }
    // Where the reading stands in the text.
    const char* position() const { return m_next; }

    // A string's contents between its quotes, checked; `escaped` when it holds a backslash.
    bool string(Span& contents, bool& escaped);
    // Passes over the next string when it is exactly `plain` (letters and digits, no escape) and
    // says so; otherwise reads nothing. A reader that knows which key comes next checks it for the
    // price of a comparison.
    bool consumePlainString(std::string_view plain)
    {
        skipSpace();
        const auto length = qsizetype(plain.size());
        if (m_end - m_next < length + 2 || *m_next != '"' || m_next[length + 1] != '"'
            || std::string_view(m_next + 1, plain.size()) != plain)
            return false;
        m_next += length + 2;
        return true;
    }
    // A number's text; `integral` when it has neither fraction nor exponent.
    bool number(Span& text, bool& integral);
    bool literal(std::string_view word);
    // Any value, checked and passed over; its text in `text` when asked.
    bool skipValue(int depth = 0, Span* text = nullptr);

private:
    void skipSpace()
    {
        // Compact text has none: one comparison tells most calls.
        if (m_next != m_end && static_cast<unsigned char>(*m_next) > ' ') return;
        while (m_next != m_end && (*m_next == ' ' || *m_next == '\n' || *m_next == '\r' || *m_next == '\t'))
            ++m_next;
    }

    const char* m_next;
    const char* m_end;
    bool m_failed = false;
};

// The text of a string read by the reader, its escapes resolved ("\/" as "/", "\u00e9" as "é").
QString stringText(Span contents, bool escaped);
// A whole number as QJsonValue::toInteger takes it: the integer literal, or a number without
// fraction within the range of qint64.
std::optional<qint64> wholeNumber(Span number, bool integral);
// A number as a double: nullopt beyond the range of doubles (tiny ones read as zero).
std::optional<double> realNumber(Span number);

} // namespace tavolin::JsonText
