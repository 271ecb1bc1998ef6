#include "Documents/Editor/DiscountEntry.h"

#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/Money.h"
#include "Foundation/Trimming.h"

#include <algorithm>

namespace tavolin {

QString message(DiscountRefusal refusal)
{
    switch (refusal) {
    case DiscountRefusal::unreadable:
        return L("Remise illisible : tapez un pourcentage, par exemple 10 ou 12,5.");
    case DiscountRefusal::negative:
        return L("Une remise ne peut pas être négative.");
    case DiscountRefusal::aboveHundred:
        return L("Une remise ne peut pas dépasser 100 %.");
    case DiscountRefusal::tooPrecise:
        return L("Une remise s'écrit avec deux décimales au plus.");
    }
    return {};
}

namespace DiscountEntry {

std::expected<qint64, DiscountRefusal> read(const QString& typed, const QLocale& locale)
{
    QString text = trimmedWhitespace(typed);
    // One percent sign, at the end, is what people type after a rate.
    if (text.endsWith(u'%')) text.chop(1);
    text = trimmedWhitespace(text);
    if (text.isEmpty()) return 0;
    const auto decimal = parseDecimal(text, locale);
    if (!decimal) return std::unexpected(DiscountRefusal::unreadable);
    if (decimal->mantissa < 0) return std::unexpected(DiscountRefusal::negative);
    // Rounding to basis points must not change the value: "12,345" would print as 12,35 %.
    __int128 unit = 1;
    for (int digit = 2; digit < std::min(decimal->scale, 38); ++digit)
        unit *= 10; // a mantissa never reaches 10^37, so 10^36 decides every longer fraction too
    if (decimal->scale > 2 && decimal->mantissa % unit != 0)
        return std::unexpected(DiscountRefusal::tooPrecise);
    const auto exact = decimal->scaledRounded(2);
    if (!exact) return std::unexpected(DiscountRefusal::aboveHundred);
    if (*exact > 10000) return std::unexpected(DiscountRefusal::aboveHundred);
    return *exact;
}

QString text(qint64 discountBP, const QLocale& locale)
{
    if (discountBP == 0) return {};
    return quantityText(discountBP * 10, locale);
}

} // namespace DiscountEntry
} // namespace tavolin
