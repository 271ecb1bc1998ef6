// Money in cents, rates in basis points, quantities in thousandths: checked integer arithmetic,
// the one rounding rule (half away from zero), and the typed text forms.
#pragma once

#include <QLocale>
#include <QString>
#include <expected>
#include <optional>

namespace tavolin {

enum class MoneyError { overflow };
QString message(MoneyError error);

using MoneyResult = std::expected<qint64, MoneyError>;

MoneyResult checkedAdd(qint64 a, qint64 b);
MoneyResult checkedSubtract(qint64 a, qint64 b);
MoneyResult checkedMultiply(qint64 a, qint64 b);

// The quotient rounded half away from zero. The divisor must be positive.
MoneyResult roundedDivision(qint64 dividend, qint64 divisor);

// quantityMilli × unitPriceCents ÷ 1000, rounded.
MoneyResult amountOfQuantity(qint64 quantityMilli, qint64 unitPriceCents);
// amountCents × rateBP ÷ 10000, rounded: VAT of a base, discount of a line, share of a deposit.
MoneyResult shareOfAmount(qint64 amountCents, qint64 rateBP);
// amountCents × part ÷ whole, rounded, the product exact in 128 bits: an amount's share in proportion
// (a payment's share of its invoice's VAT). The whole must not be 0.
MoneyResult proportionalShare(qint64 amountCents, qint64 part, qint64 whole);

// The largest magnitudes of a stored amount and rate with which every sum the program makes holds in
// 64 bits: the amounts of a million records (a backup's cap) or of ten million document lines add up to
// 10^18 at most, and so do shares of them at any rate within the bound. A quantity is held by the
// amount it gives (DocumentLine::isComputable). What comes from outside beyond them (a backup) is
// refused rather than computed into figures that are wrong or do not show.
inline constexpr qint64 largestAmountCents = 100'000'000'000; // 1 000 000 000,00 €
inline constexpr qint64 largestRateBP = 100'000; // 1 000 %
bool isComputableAmount(qint64 cents);
bool isComputableRate(qint64 basisPoints);

// An exact decimal read from typed text: mantissa × 10^-scale.
struct Decimal {
    __int128 mantissa = 0;
    int scale = 0;

    bool operator==(const Decimal&) const = default;
    double toDouble() const;
    // The value × 10^digits rounded half away from zero to a whole number; nothing when it does not fit.
    std::optional<qint64> scaledRounded(int digits) const;
};

// Typed text read with the group and decimal marks of the locale it was shown in (the interface
// language's for a field), so that what quantityText or plainAmountText shows reads back as itself.
std::optional<Decimal> parseDecimal(const QString& text, const QLocale& locale);
std::optional<qint64> parseCents(const QString& text, const QLocale& locale);
std::optional<qint64> parseMilli(const QString& text, const QLocale& locale);
// An amount written by another program (a bank statement, a payment export, a shop's answer): no
// language tells its marks, so a lone comma or point is the decimal mark, and with both the last one is.
std::optional<qint64> parseFileCents(const QString& text);

QString plainAmountText(qint64 cents, const QLocale& locale);
// Two decimals with the language's thousands separator ("1 000,00", "1,000.00", "1.000,00"), for large
// round amounts such as a share capital; parseCents reads it back.
QString groupedAmountText(qint64 cents, const QLocale& locale);
QString percentText(qint64 basisPoints, const QLocale& locale);
QString quantityText(qint64 milli, const QLocale& locale);
// A count of things ("4 612 clients") grouped as the locale groups thousands.
QString countText(qint64 count, const QLocale& locale);
// The same in the interface language, for counts shown on screen.
QString countText(qint64 count);

} // namespace tavolin
