/*
 * Checks that a unit typed by hand is recognised, and that it is printed in the document's
 * language with the right number. Both tests run tables of cases through one call each, and a
 * failing case prints its input.
 */
#include "Documents/Engine/UnitWords.h"

#include <gtest/gtest.h>

namespace tavolin {
namespace {

TEST(UnitWords, TypedUnitsAreRecognisedInEveryLanguageAndCase)
{
    // Case, outer spaces and a final dot do not matter here, but a near miss such as "hrs" gives
    // no kind rather than a guess.
    const QList<std::pair<QString, std::optional<UnitKind>>> cases{
        {QStringLiteral("Heures"), UnitKind::hour},
        {QStringLiteral(" heures "), UnitKind::hour},
        {QStringLiteral("HEURES"), UnitKind::hour},
        {QStringLiteral("STD."), UnitKind::hour},
        {QStringLiteral("std."), UnitKind::hour},
        {QStringLiteral("Stunden"), UnitKind::hour},
        {QStringLiteral("Stück"), UnitKind::unit},
        {QStringLiteral("flat rate"), UnitKind::lumpSum},
        {QStringLiteral("medios días"), UnitKind::halfDay},
        {QStringLiteral("articulo"), std::nullopt},
        {QStringLiteral("hrs"), std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [typed, kind] : cases)
        EXPECT_EQ(unitKind(typed), kind) << typed.toStdString();
}

TEST(UnitWords, TheNumberFollowsTheQuantityAndTheLanguage)
{
    struct Case {
        const char* unit;
        // Quantities are in thousandths: 1500 is one and a half, 12000 is twelve.
        qint64 quantityMilli;
        AppLanguage language;
        const char* printed;
    };
    // In these cases French keeps the singular below two (1.5 gives "heure"), while English uses
    // the plural for 1.5 and for zero, and the singular for one and minus one. A typed word whose
    // number already fits keeps its capital: "Heure" stays for 1 and becomes "heures" for 3.
    // Unknown or empty units come back as typed.
    const QList<Case> cases{
        {"heure", 1500, AppLanguage::french, "heure"},
        {"heure", 2000, AppLanguage::french, "heures"},
        {"heure", 0, AppLanguage::french, "heure"},
        {"heure", -1000, AppLanguage::french, "heure"},
        {"heure", 1500, AppLanguage::english, "hours"},
        {"heure", -1000, AppLanguage::english, "hour"},
        {"heure", 0, AppLanguage::english, "hours"},
        {"Stück", 1000, AppLanguage::english, "unit"},
        {"Stück", 3000, AppLanguage::english, "units"},
        {"unité", 5000, AppLanguage::german, "Stk."},
        {"heures", 5000, AppLanguage::german, "Std."},
        {"forfait", 2000, AppLanguage::german, "pauschal"},
        {"mois", 12000, AppLanguage::french, "mois"},
        {"Heure", 1000, AppLanguage::french, "Heure"},
        {"Heure", 3000, AppLanguage::french, "heures"},
        {"jours", 500, AppLanguage::german, "Tage"},
        {"jours", 1000, AppLanguage::spanish, "día"},
        {"articulo", 2000, AppLanguage::english, "articulo"},
        {"", 2000, AppLanguage::english, ""},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(localizedUnit(QString::fromUtf8(test.unit), test.quantityMilli, test.language),
            QString::fromUtf8(test.printed))
            << test.unit << " " << test.quantityMilli;
    }
    // The smallest qint64 has no positive counterpart, so a plain negation would overflow. The
    // answer must still be the plural, as for any large quantity.
    EXPECT_EQ(localizedUnit(QStringLiteral("heure"), std::numeric_limits<qint64>::min(), AppLanguage::french),
        QStringLiteral("heures"));
}

} // namespace
} // namespace tavolin
