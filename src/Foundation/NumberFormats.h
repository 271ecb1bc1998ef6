// Locale-aware number, percent and currency texts. The grouping and spacing characters come from the
// ICU locale data (French groups with U+202F and puts U+00A0 before "€" and "%"), decided here once.
#pragma once

#include <QLocale>
#include <QString>

namespace tavolin::NumberFormats {

struct DecimalStyle {
    int minimumFractionDigits = 0;
    int maximumFractionDigits = 0;
    bool grouping = true;
};

// The exact decimal `units` × 10^-scale in the locale's decimal style.
QString decimalText(qint64 units, int scale, DecimalStyle style, const QLocale& locale);

// The exact rate `units` × 10^-scale (1 = 100 %) in the locale's percent style.
QString percentText(qint64 units, int scale, DecimalStyle style, const QLocale& locale);

// The amount cents ÷ 100 in the locale's currency style for an ISO 4217 code, with the currency's
// own fraction digits, or none at all when `wholeUnitsWithoutFraction` and the amount is whole.
QString currencyText(
    qint64 cents, const QString& currencyCode, const QLocale& locale, bool wholeUnitsWithoutFraction = false);

// The currency's symbol as the locale writes it ("€", "$US", "US$"...), or the code itself.
QString currencySymbol(const QString& currencyCode, const QLocale& locale);

// The currency's name in the locale ("dollar des États-Unis"), or the code itself.
QString currencyName(const QString& currencyCode, const QLocale& locale);

} // namespace tavolin::NumberFormats

namespace tavolin {

// A euro amount; no fraction digits when the cents are a multiple of 100.
QString formattedEuros(qint64 cents, const QLocale& locale);

} // namespace tavolin
