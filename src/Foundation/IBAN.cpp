/*
 * Reduces typed text to a compact IBAN, then checks or formats that form. The public functions all
 * start from the same normalization, so spacing, punctuation and case never change a verdict.
 * Grouping looks only at the shape, while the warning also depends on the control key.
 */
#include "Foundation/IBAN.h"

#include "Foundation/Trimming.h"

namespace tavolin::IBAN {

namespace {
constexpr qsizetype shortest = 15;
constexpr qsizetype longest = 34;
constexpr qsizetype frenchLength = 27;
// Below this, the text is still the country code, the key and the first bank digits.
constexpr qsizetype warningFrom = 9;

bool isAsciiLetter(QChar c)
{
    return c >= u'A' && c <= u'Z';
}
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}
} // namespace

QString normalized(const QString& text)
{
    const QString upper = text.toUpper();
    QString result;
    result.reserve(upper.size());
    for (QChar c : upper) {
        if (isAsciiLetter(c) || isAsciiDigit(c)) result.append(c);
    }
    return result;
}

bool isValid(const QString& text)
{
    const QString iban = normalized(text);
    // Checked first, since the lines below index the first four characters.
    if (iban.size() < shortest || iban.size() > longest) return false;
    if (!isAsciiLetter(iban[0]) || !isAsciiLetter(iban[1])) return false;
    if (!isAsciiDigit(iban[2]) || !isAsciiDigit(iban[3])) return false;
    const QStringView country = QStringView(iban).first(2);
    if ((country == u"FR" || country == u"MC") && iban.size() != frenchLength) return false;
    // The country and key go last, as the mod 97 check wants: "FR76" at the front ends the number
    // as 15 27 76.
    const QString rotated = iban.mid(4) + iban.first(4);
    int remainder = 0;
    for (QChar c : rotated) {
        if (isAsciiDigit(c)) {
            remainder = (remainder * 10 + (c.unicode() - u'0')) % 97;
        } else {
            // A letter adds two decimal digits, hence the factor 100. Reducing at each step keeps
            // the value at most 96 * 100 + 35 = 9635, so a long IBAN cannot overflow an int.
            const int value = c.unicode() - u'A' + 10; // two digits, 10 to 35
            remainder = (remainder * 100 + value) % 97;
        }
    }
    return remainder == 1;
}

QString grouped(const QString& text)
{
    const QString iban = normalized(text);
    const bool shaped = iban.size() >= shortest && iban.size() <= longest && isAsciiLetter(iban[0])
        && isAsciiLetter(iban[1]) && isAsciiDigit(iban[2]) && isAsciiDigit(iban[3]);
    if (!shaped) return trimmedWhitespace(text);
    QString result;
    result.reserve(iban.size() + iban.size() / 4);
    // A last group may be shorter: 27 characters give six groups of four and one of three.
    for (qsizetype i = 0; i < iban.size(); i += 4) {
        if (i > 0) result.append(u' ');
        result.append(QStringView(iban).mid(i, 4));
    }
    return result;
}

bool showsKeyWarning(const QString& text)
{
    return normalized(text).size() >= warningFrom && !isValid(text);
}

} // namespace tavolin::IBAN
