#include "Foundation/Money.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/Try.h"

#include <limits>

namespace tavolin {

QString message(MoneyError error)
{
    switch (error) {
    case MoneyError::overflow:
        return L("Le montant dépasse la capacité de calcul : vérifiez les quantités et les prix saisis.");
    }
    return {};
}

MoneyResult checkedAdd(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_add_overflow(a, b, &result)) return std::unexpected(MoneyError::overflow);
    return result;
}

MoneyResult checkedSubtract(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return std::unexpected(MoneyError::overflow);
    return result;
}

MoneyResult checkedMultiply(qint64 a, qint64 b)
{
    qint64 result = 0;
    if (__builtin_mul_overflow(a, b, &result)) return std::unexpected(MoneyError::overflow);
    return result;
}

MoneyResult roundedDivision(qint64 dividend, qint64 divisor)
{
    Q_ASSERT(divisor > 0);
    const qint64 half = divisor >> 1;
    if (dividend >= 0) {
        const auto sum = checkedAdd(dividend, half);
        if (!sum) return sum;
        return *sum / divisor;
    }
    // −dividend overflows only for the most negative value.
    if (dividend == std::numeric_limits<qint64>::min()) return std::unexpected(MoneyError::overflow);
    const auto sum = checkedAdd(-dividend, half);
    if (!sum) return sum;
    return -(*sum / divisor);
}

MoneyResult amountOfQuantity(qint64 quantityMilli, qint64 unitPriceCents)
{
    qint64 product = 0;
    TRY_ASSIGN(product, checkedMultiply(quantityMilli, unitPriceCents));
    return roundedDivision(product, 1000);
}

MoneyResult shareOfAmount(qint64 amountCents, qint64 rateBP)
{
    qint64 product = 0;
    TRY_ASSIGN(product, checkedMultiply(amountCents, rateBP));
    return roundedDivision(product, 10000);
}

MoneyResult proportionalShare(qint64 amountCents, qint64 part, qint64 whole)
{
    __int128 product = __int128(amountCents) * part;
    __int128 divisor = whole;
    if (divisor < 0) {
        divisor = -divisor;
        product = -product;
    }
    const bool negative = product < 0;
    const __int128 magnitude = negative ? -product : product;
    const __int128 quotient = (magnitude + divisor / 2) / divisor;
    const __int128 share = negative ? -quotient : quotient;
    if (share > std::numeric_limits<qint64>::max() || share < std::numeric_limits<qint64>::min())
        return std::unexpected(MoneyError::overflow);
    return qint64(share);
}

bool isComputableAmount(qint64 cents)
{
    return cents >= -largestAmountCents && cents <= largestAmountCents;
}

bool isComputableRate(qint64 basisPoints)
{
    return basisPoints >= -largestRateBP && basisPoints <= largestRateBP;
}

// MARK: Decimal

double Decimal::toDouble() const
{
    double value = double(mantissa);
    for (int i = 0; i < scale; ++i)
        value /= 10.0;
    return value;
}

std::optional<qint64> Decimal::scaledRounded(int digits) const
{
    constexpr __int128 limit = __int128(1) << 120;
    __int128 value = mantissa;
    int shift = digits - scale;
    for (; shift > 0; --shift) {
        if (value > limit || value < -limit) return std::nullopt;
        value *= 10;
    }
    if (shift < 0) {
        __int128 divisor = 1;
        for (; shift < 0; ++shift) {
            if (divisor > limit) return std::nullopt;
            divisor *= 10;
        }
        const __int128 half = divisor / 2;
        value = value >= 0 ? (value + half) / divisor : -((-value + half) / divisor);
    }
    if (value > std::numeric_limits<qint64>::max() || value < std::numeric_limits<qint64>::min())
        return std::nullopt;
    return qint64(value);
}

namespace {

// Whether the marks in `text` (a sign aside) group its digits by three, as a number is shown: "12,345,678".
bool groupsByThree(const QString& text, QChar mark)
{
    const QString digits = text.startsWith(u'-') ? text.mid(1) : text;
    const QStringList groups = digits.split(mark);
    if (groups.size() < 2 || groups.first().isEmpty() || groups.first().size() > 3
        || groups.first().startsWith(u'0'))
        return false;
    for (qsizetype index = 1; index < groups.size(); ++index) {
        if (groups.at(index).size() != 3) return false;
    }
    return true;
}

} // namespace

std::optional<Decimal> parseDecimal(const QString& input, const QLocale& locale)
{
    QString text = input;
    for (const QString& removed : {QStringLiteral("€"), QStringLiteral("EUR"), QStringLiteral("\u00A0"),
             QStringLiteral("\u202F"), QStringLiteral("\u2009"), QStringLiteral(" "), QStringLiteral("+")})
        text.remove(removed);
    if (text.isEmpty()) return std::nullopt;

    // With both marks, the last one is the decimal mark. With one, it is the group mark only where the
    // language groups with it and it groups by three ("2,240" in English, "2.240" in German); otherwise
    // it is the decimal mark, as people type it on a keypad.
    const QString groupMark = locale.groupSeparator();
    const qsizetype lastComma = text.lastIndexOf(u',');
    const qsizetype lastPoint = text.lastIndexOf(u'.');
    if (lastComma >= 0 && lastPoint >= 0) {
        text.remove(lastComma < lastPoint ? u',' : u'.');
    } else {
        const QChar mark = lastComma >= 0 ? u',' : u'.';
        if ((lastComma >= 0 || lastPoint >= 0) && groupMark == QString(mark) && groupsByThree(text, mark))
            text.remove(mark);
    }
    text.replace(u',', u'.');

    for (const QChar character : text) {
        if (!character.isNumber() && character != u'.' && character != u'-') return std::nullopt;
    }
    if (text.count(u'.') > 1) return std::nullopt;

    // Read as the POSIX locale would: an optional sign, digits, an optional point and fraction.
    qsizetype position = 0;
    bool negative = false;
    if (position < text.size() && text[position] == u'-') {
        negative = true;
        ++position;
    }
    Decimal decimal;
    bool anyDigit = false;
    bool inFraction = false;
    constexpr __int128 limit = __int128(1) << 120;
    for (; position < text.size(); ++position) {
        const QChar character = text[position];
        if (character == u'.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (character < u'0' || character > u'9') break;
        anyDigit = true;
        if (decimal.mantissa > limit) return std::nullopt;
        decimal.mantissa = decimal.mantissa * 10 + (character.unicode() - u'0');
        if (inFraction) ++decimal.scale;
    }
    if (!anyDigit) return std::nullopt;
    if (position < text.size()) return std::nullopt;
    if (negative) decimal.mantissa = -decimal.mantissa;
    return decimal;
}

std::optional<qint64> parseCents(const QString& text, const QLocale& locale)
{
    const auto decimal = parseDecimal(text, locale);
    return decimal ? decimal->scaledRounded(2) : std::nullopt;
}

std::optional<qint64> parseMilli(const QString& text, const QLocale& locale)
{
    const auto decimal = parseDecimal(text, locale);
    return decimal ? decimal->scaledRounded(3) : std::nullopt;
}

std::optional<qint64> parseFileCents(const QString& text)
{
    // The C locale would read "1,234" as grouped; a locale that groups with a space never does.
    static const QLocale noGroupMark(QLocale::French, QLocale::France);
    // A Windows-1252 file read as Latin-1 holds its euro sign as U+0080.
    constexpr QChar latin1Euro(0x80);
    if (text.contains(latin1Euro)) return parseCents(QString(text).replace(latin1Euro, u'€'), noGroupMark);
    return parseCents(text, noGroupMark);
}

// MARK: Text forms

QString plainAmountText(qint64 cents, const QLocale& locale)
{
    return NumberFormats::decimalText(cents, 2, {2, 2, false}, locale);
}

QString groupedAmountText(qint64 cents, const QLocale& locale)
{
    return NumberFormats::decimalText(cents, 2, {2, 2, true}, locale);
}

QString percentText(qint64 basisPoints, const QLocale& locale)
{
    return NumberFormats::percentText(basisPoints, 4, {0, 2, true}, locale);
}

QString quantityText(qint64 milli, const QLocale& locale)
{
    return NumberFormats::decimalText(milli, 3, {0, 3, true}, locale);
}

QString countText(qint64 count, const QLocale& locale)
{
    return NumberFormats::decimalText(count, 0, {0, 0, true}, locale);
}

QString countText(qint64 count)
{
    return countText(count, AppLanguage::current().locale());
}

} // namespace tavolin
