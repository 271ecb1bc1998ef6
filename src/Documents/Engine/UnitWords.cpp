/*
 * Recognises a typed unit in any of four languages and gives the word to print in the document's
 * language and number. One constant table serves both ways: unitKind searches its words and
 * aliases, while unitWords reads it by position. localizedUnit chains the two and falls back on
 * the typed text.
 */
#include "Documents/Engine/UnitWords.h"

#include "Foundation/Trimming.h"

#include <QStringList>
#include <array>

namespace tavolin {

namespace {

struct UnitEntry {
    UnitKind kind;
    // French, English, Spanish, German: singular then plural.
    std::array<const char16_t*, 8> words;
    // Accepted when typed but not printed: unitWords reads from the words alone.
    QStringList aliases;
};

// The rows must stay in the order of UnitKind, because unitWords uses the kind as an index. A new
// kind needs its row at the same position and a larger array size.
const std::array<UnitEntry, 8>& unitTable()
{
    static const std::array<UnitEntry, 8> table{{
        {UnitKind::unit, {u"unité", u"unités", u"unit", u"units", u"ud.", u"uds.", u"Stk.", u"Stk."},
            {QStringLiteral("unidad"), QStringLiteral("unidades"), QStringLiteral("Einheit"),
                QStringLiteral("Einheiten"), QStringLiteral("Stück")}},
        {UnitKind::hour, {u"heure", u"heures", u"hour", u"hours", u"hora", u"horas", u"Std.", u"Std."},
            {QStringLiteral("Stunde"), QStringLiteral("Stunden")}},
        {UnitKind::day, {u"jour", u"jours", u"day", u"days", u"día", u"días", u"Tag", u"Tage"}, {}},
        {UnitKind::halfDay,
            {u"demi-journée", u"demi-journées", u"half-day", u"half-days", u"medio día", u"medios días",
                u"halber Tag", u"halbe Tage"},
            {QStringLiteral("half day"), QStringLiteral("half days")}},
        {UnitKind::lumpSum,
            {u"forfait", u"forfaits", u"lump sum", u"lump sums", u"tanto alzado", u"tantos alzados",
                u"pauschal", u"pauschal"},
            {QStringLiteral("flat fee"), QStringLiteral("flat rate"), QStringLiteral("Pauschale")}},
        {UnitKind::month, {u"mois", u"mois", u"month", u"months", u"mes", u"meses", u"Monat", u"Monate"}, {}},
        {UnitKind::item,
            {u"article", u"articles", u"item", u"items", u"artículo", u"artículos", u"Artikel", u"Artikel"},
            {}},
        {UnitKind::screen,
            {u"écran", u"écrans", u"screen", u"screens", u"pantalla", u"pantallas", u"Bildschirm",
                u"Bildschirme"},
            {}},
    }};
    return table;
}

// Trimmed and lower-cased without regard to any locale, so "HEURES" and " heures " are one word.
QString normalized(const QString& text)
{
    return trimmedWhitespace(text).toLower();
}

} // namespace

std::pair<QString, QString> unitWords(AppLanguage language, UnitKind kind)
{
    const UnitEntry& entry = unitTable()[size_t(kind)];
    // Each language takes two columns, so the values of AppLanguage::Case must follow the order of
    // the words. Spanish, third in the row, needs the value 2 to read columns 4 and 5.
    const size_t column = size_t(AppLanguage::Case(language)) * 2;
    return {QString::fromUtf16(entry.words[column]), QString::fromUtf16(entry.words[column + 1])};
}

std::optional<UnitKind> unitKind(const QString& unit)
{
    const QString wanted = normalized(unit);
    if (wanted.isEmpty()) return std::nullopt;
    for (const UnitEntry& entry : unitTable()) {
        for (const char16_t* word : entry.words) {
            if (normalized(QString::fromUtf16(word)) == wanted) return entry.kind;
        }
        for (const QString& alias : entry.aliases) {
            if (normalized(alias) == wanted) return entry.kind;
        }
    }
    return std::nullopt;
}

QString localizedUnit(const QString& unit, qint64 quantityMilli, AppLanguage language)
{
    const auto kind = unitKind(unit);
    if (!kind) return unit;
    // The magnitude only; the most negative quantity stays plural rather than overflowing.
    const quint64 magnitude
        = quantityMilli < 0 ? quint64(0) - quint64(quantityMilli) : quint64(quantityMilli);
    // French keeps the singular below two: 1500 gives "heure" where English gives "hours", and 0
    // gives "heure" against "hours". Elsewhere only exactly one, or minus one, is singular.
    const bool singular = language == AppLanguage::french ? magnitude < 2000 : magnitude == 1000;
    const auto [one, many] = unitWords(language, *kind);
    const QString& chosen = singular ? one : many;
    // A unit that is already right keeps its typed capitals: "Heures" for 3000 in French is not
    // turned into "heures".
    if (trimmedWhitespace(unit).compare(chosen, Qt::CaseInsensitive) == 0) return unit;
    return chosen;
}

} // namespace tavolin
