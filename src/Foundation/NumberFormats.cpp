#include "Foundation/NumberFormats.h"

#include "Foundation/Trimming.h"

#include <map>
#include <memory>
#include <tuple>
#include <unicode/ucurr.h>
#include <unicode/unum.h>

namespace tavolin::NumberFormats {

namespace {

struct FormatCloser {
    void operator()(UNumberFormat* format) const { unum_close(format); }
};
using FormatHandle = std::unique_ptr<UNumberFormat, FormatCloser>;

// ICU formatters are costly to open and not shareable between threads: one cache per thread.
UNumberFormat* formatter(UNumberFormatStyle style, const QLocale& locale)
{
    thread_local std::map<std::pair<int, QString>, FormatHandle> cache;
    const auto key = std::make_pair(int(style), locale.name());
    auto found = cache.find(key);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = locale.name().toLatin1();
        FormatHandle handle(unum_open(style, nullptr, 0, name.constData(), nullptr, &status));
        if (U_FAILURE(status)) return nullptr;
        found = cache.emplace(key, std::move(handle)).first;
    }
    return found->second.get();
}

QByteArray decimalString(qint64 units, int scale)
{
    const bool negative = units < 0;
    // Work on the magnitude as unsigned so that the most negative value has a text too.
    quint64 magnitude = negative ? quint64(0) - quint64(units) : quint64(units);
    QByteArray digits = QByteArray::number(magnitude);
    if (scale > 0) {
        if (digits.size() <= scale) digits.prepend(QByteArray(scale - digits.size() + 1, '0'));
        digits.insert(digits.size() - scale, '.');
    }
    if (negative) digits.prepend('-');
    return digits;
}

QString format(UNumberFormat* format, const QByteArray& decimal)
{
    if (!format) return QString::fromLatin1(decimal);
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = unum_formatDecimal(
        format, decimal.constData(), decimal.size(), buffer, int32_t(std::size(buffer)), nullptr, &status);
    if (U_FAILURE(status)) return QString::fromLatin1(decimal);
    return QString(reinterpret_cast<const QChar*>(buffer), length);
}

void applyStyle(UNumberFormat* format, DecimalStyle style)
{
    if (!format) return;
    unum_setAttribute(format, UNUM_GROUPING_USED, style.grouping ? 1 : 0);
    unum_setAttribute(format, UNUM_MINIMUM_GROUPING_DIGITS, UNUM_MINIMUM_GROUPING_DIGITS_AUTO);
    unum_setAttribute(format, UNUM_MIN_FRACTION_DIGITS, style.minimumFractionDigits);
    unum_setAttribute(format, UNUM_MAX_FRACTION_DIGITS, style.maximumFractionDigits);
    unum_setAttribute(format, UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
}

std::u16string currencyCodeUtf16(const QString& code)
{
    const QString upper = trimmedWhitespace(code).toUpper();
    return std::u16string(reinterpret_cast<const char16_t*>(upper.utf16()), upper.size());
}

QString currencyDisplayName(const QString& currencyCode, const QLocale& locale, UCurrNameStyle nameStyle)
{
    const std::u16string code = currencyCodeUtf16(currencyCode);
    if (code.size() != 3) return currencyCode;
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const QByteArray name = locale.name().toLatin1();
    const UChar* text
        = ucurr_getName(code.c_str(), name.constData(), nameStyle, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !text) return currencyCode;
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace

QString decimalText(qint64 units, int scale, DecimalStyle style, const QLocale& locale)
{
    UNumberFormat* decimal = formatter(UNUM_DECIMAL, locale);
    applyStyle(decimal, style);
    return format(decimal, decimalString(units, scale));
}

QString percentText(qint64 units, int scale, DecimalStyle style, const QLocale& locale)
{
    UNumberFormat* percent = formatter(UNUM_PERCENT, locale);
    applyStyle(percent, style);
    return format(percent, decimalString(units, scale));
}

QString currencyText(
    qint64 cents, const QString& currencyCode, const QLocale& locale, bool wholeUnitsWithoutFraction)
{
    // A formatter per locale and currency, its currency set once: setting the currency reads ICU's
    // currency data under ICU's one global lock, which queued the threads that print PDFs at once.
    struct CurrencyFormat {
        FormatHandle handle;
        int fractionDigits = 2;
    };
    thread_local std::map<std::pair<QString, QString>, CurrencyFormat> cache;
    const QString effectiveCode = currencyCode.isEmpty() ? QStringLiteral("EUR") : currencyCode;
    const auto key = std::make_pair(locale.name(), effectiveCode);
    auto found = cache.find(key);
    if (found == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        const QByteArray name = locale.name().toLatin1();
        CurrencyFormat made{
            FormatHandle(unum_open(UNUM_CURRENCY, nullptr, 0, name.constData(), nullptr, &status))};
        if (U_FAILURE(status)) return QString::fromLatin1(decimalString(cents, 2));
        const std::u16string code = currencyCodeUtf16(effectiveCode);
        unum_setTextAttribute(
            made.handle.get(), UNUM_CURRENCY_CODE, code.c_str(), int32_t(code.size()), &status);
        made.fractionDigits = U_SUCCESS(status) ? ucurr_getDefaultFractionDigits(code.c_str(), &status) : 2;
        unum_setAttribute(made.handle.get(), UNUM_GROUPING_USED, 1);
        unum_setAttribute(made.handle.get(), UNUM_MINIMUM_GROUPING_DIGITS, UNUM_MINIMUM_GROUPING_DIGITS_AUTO);
        unum_setAttribute(made.handle.get(), UNUM_ROUNDING_MODE, UNUM_ROUND_HALFUP);
        found = cache.emplace(key, std::move(made)).first;
    }
    UNumberFormat* currency = found->second.handle.get();
    const int digits = (wholeUnitsWithoutFraction && cents % 100 == 0) ? 0 : found->second.fractionDigits;
    if (unum_getAttribute(currency, UNUM_MAX_FRACTION_DIGITS) != digits
        || unum_getAttribute(currency, UNUM_MIN_FRACTION_DIGITS) != digits) {
        unum_setAttribute(currency, UNUM_MIN_FRACTION_DIGITS, digits);
        unum_setAttribute(currency, UNUM_MAX_FRACTION_DIGITS, digits);
    }
    return format(currency, decimalString(cents, 2));
}

QString currencySymbol(const QString& currencyCode, const QLocale& locale)
{
    return currencyDisplayName(currencyCode, locale, UCURR_SYMBOL_NAME);
}

QString currencyName(const QString& currencyCode, const QLocale& locale)
{
    const std::u16string code = currencyCodeUtf16(currencyCode);
    if (code.size() != 3) return currencyCode;
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const QByteArray name = locale.name().toLatin1();
    const UChar* text
        = ucurr_getPluralName(code.c_str(), name.constData(), &isChoiceFormat, "one", &length, &status);
    if (U_FAILURE(status) || !text) return currencyDisplayName(currencyCode, locale, UCURR_LONG_NAME);
    return QString(reinterpret_cast<const QChar*>(text), length);
}

} // namespace tavolin::NumberFormats

namespace tavolin {

QString formattedEuros(qint64 cents, const QLocale& locale)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), locale, true);
}

} // namespace tavolin
