// The discount of a line as the user types it: read exactly, or refused with the reason.
#pragma once

#include <QLocale>
#include <QString>
#include <expected>

namespace tavolin {

enum class DiscountRefusal { unreadable, negative, aboveHundred, tooPrecise };
QString message(DiscountRefusal refusal);

namespace DiscountEntry {

// Basis points of a percentage typed in the locale's numbers ("10", "12,5", "10 %"; empty is 0). A value
// that the line could not store as typed (negative, above 100 %, finer than a hundredth of a percent) is
// refused rather than limited or rounded, so the printed discount is always the one the user typed.
std::expected<qint64, DiscountRefusal> read(const QString& text, const QLocale& locale);

// The stored discount as the field shows it: empty for none, else the percentage without the sign.
QString text(qint64 discountBP, const QLocale& locale);

} // namespace DiscountEntry
} // namespace tavolin
