/*
 * Sets two makers of sort keys against each other over one list of names, once for each interface
 * language. QCollator's keys serve as the reference, so the expected order is written nowhere and
 * follows the Qt library in use.
 */
#include "Foundation/NameCollation.h"

#include "Foundation/AppLanguage.h"

#include <QCollator>
#include <gtest/gtest.h>

using namespace tavolin;

// The byte keys order names as QCollator in numeric mode orders them, in every language of the
// interface: numbers by value, case, accents, ligatures, punctuation, spaces, empty names.
TEST(NameCollation, KeysOrderAsQCollator)
{
    // Most names have a near twin, such as "atelier 9" and "atelier 09", so that a single
    // difference decides the comparison.
    const QStringList names{QString(), QStringLiteral("atelier 9"), QStringLiteral("atelier 10"),
        QStringLiteral("Atelier 10"), QStringLiteral("atelier 09"), QStringLiteral("Émile"),
        QStringLiteral("emile"), QStringLiteral("Eric"), QStringLiteral("éric"), QStringLiteral("Œuvre"),
        QStringLiteral("oeuvre"), QStringLiteral("Straße"), QStringLiteral("Strasse"),
        QStringLiteral("Ñandú"), QStringLiteral("Nandu"), QStringLiteral("Zoé"), QStringLiteral("zoe"),
        QStringLiteral("L'Atelier"), QStringLiteral("L Atelier"), QStringLiteral("La-Forge"),
        QStringLiteral("  Dupont"), QStringLiteral("Dupont"), QStringLiteral("DUPONT & Fils"),
        QStringLiteral("Çà et là"), QStringLiteral("Ça"), QStringLiteral("2e étage"),
        QStringLiteral("10 rue"), QStringLiteral("Ärzte"), QStringLiteral("Arzt"), QStringLiteral("Ölmühle"),
        QStringLiteral("Ol"), QStringLiteral("Café 🙂"), QStringLiteral("Cafe"), QStringLiteral("ǅemal"),
        QStringLiteral("Dzemal")};
    for (const AppLanguage& language : AppLanguage::allCases()) {
        QCollator collator(language.locale());
        // Without numeric mode the reference would put "atelier 10" before "atelier 9", comparing
        // digit by digit.
        collator.setNumericMode(true);
        const NameCollation collation(language.locale());
        for (const QString& a : names) {
            for (const QString& b : names) {
                const int expected = collator.sortKey(a).compare(collator.sortKey(b));
                const int found = collation.sortKey(a).compare(collation.sortKey(b));
                // Only the sign of a comparison has meaning, not its size. Less-than and equality
                // together settle it, and the loops also take each pair reversed and each name
                // with itself.
                EXPECT_EQ(expected < 0, found < 0) << a.toStdString() << " / " << b.toStdString();
                EXPECT_EQ(expected == 0, found == 0) << a.toStdString() << " / " << b.toStdString();
            }
        }
    }
}
