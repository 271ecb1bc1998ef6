/*
 * Checks how postal code text becomes a directory and how that directory helps fill in a town.
 * Text is cut into lines, parsed into a map from code to sorted towns, and loaded from raw deflate
 * bytes as an optional that is empty when nothing usable comes out. Lookups first normalise the
 * typed code, while town names are compared through a folded key. Most tests use small inline
 * data; those on the shared directory use the data shipped with the application.
 */
#include "Parties/PostalCodeDirectory.h"

#include "RawDeflate.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

using tavolin::testing::rawDeflate;

TEST(Lines, CutAtEveryNewlineAndDropEmptyPieces)
{
    // CRLF, a lone CR, LF and U+2028 all cut, and the empty pieces between neighbouring breaks are
    // dropped.
    EXPECT_EQ(lines(QStringLiteral("a\r\nb\n\nc\u2028d\re")), (QStringList{"a", "b", "c", "d", "e"}));
    EXPECT_TRUE(lines(QStringLiteral("\n\r\n\u2029")).isEmpty());
    // Pieces are not trimmed and one made only of blanks is kept, so callers must deal with blanks
    // themselves.
    EXPECT_EQ(lines(QStringLiteral("  \n x\t")), (QStringList{"  ", " x\t"}));
}

TEST(PostalCodeParsing, MergesSortsAndSkipsMalformedLines)
{
    // Only three codes survive. The two 42000 lines merge: the empty field is dropped, " Zèbre "
    // is trimmed and the repeated Saint-Étienne is kept once. The line starting with blanks has no
    // code in its first field, so its 01000 is not picked up from the second.
    const auto directory = PostalCodeDirectory::parse(QStringLiteral("75001\tParis\r\n"
                                                                     "\n"
                                                                     "42000\t\tSaint-Étienne\t  \t Zèbre \n"
                                                                     "42000\tAbbaye\tSaint-Étienne\n"
                                                                     "4200\tTrop court\n"
                                                                     "420000\tTrop long\n"
                                                                     "4200A\tLettre\n"
                                                                     "12345\n"
                                                                     "  \t01000\tDébut blanc\n"
                                                                     "01000\tBourg\n"));
    // 12345 is well formed but has no town, so it does not become a key.
    EXPECT_EQ(directory.size(), 3);
    EXPECT_EQ(directory.value("75001"), QStringList{"Paris"});
    EXPECT_EQ(directory.value("42000"), (QStringList{"Abbaye", "Saint-Étienne", "Zèbre"}));
    EXPECT_EQ(directory.value("01000"), QStringList{"Bourg"});
}

TEST(PostalCodeDirectoryLoading, IsAbsentForUnusableResources)
{
    EXPECT_TRUE(PostalCodeDirectory::load(rawDeflate("75001\tParis\n")));
    // The stream unpacks correctly here, but a text without a single entry counts as a failed load
    // too.
    EXPECT_FALSE(PostalCodeDirectory::load(rawDeflate("rien d'utile\n")));
    EXPECT_FALSE(PostalCodeDirectory::load(QByteArray("pas du deflate")));
    // The bytes FF and FE cannot occur in UTF-8, so the load fails although the code before them
    // is valid.
    EXPECT_FALSE(PostalCodeDirectory::load(rawDeflate("75001\t\xff\xfe\n")));
}

TEST(PostalCodeDirectoryLoading, TheShippedDirectoryKnowsFrenchTowns)
{
    const auto& directory = PostalCodeDirectory::shared();
    ASSERT_TRUE(directory);
    EXPECT_GT(directory->towns.size(), 6000);
    // The lookup normalises its argument, so "69 001" finds the towns of 69001.
    EXPECT_TRUE(directory->townsForPostalCode(QStringLiteral("69 001")).contains(QStringLiteral("Lyon")));
    EXPECT_TRUE(directory->townsForPostalCode(QStringLiteral("99999")).isEmpty());
}

TEST(PostalCodes, AreNormalisedStrictly)
{
    EXPECT_EQ(PostalCodeDirectory::normalizedPostalCode(QStringLiteral("75 001")), QStringLiteral("75001"));
    EXPECT_EQ(
        PostalCodeDirectory::normalizedPostalCode(QStringLiteral("75\u00A0001")), QStringLiteral("75001"));
    // Only spaces are dropped; another separator makes the code invalid instead of being ignored.
    EXPECT_EQ(PostalCodeDirectory::normalizedPostalCode(QStringLiteral("75-001")), std::nullopt);
    EXPECT_EQ(PostalCodeDirectory::normalizedPostalCode(QStringLiteral("7500")), std::nullopt);
    // These full-width digits are decimal digits to Unicode, so a check with QChar::isDigit would
    // accept them.
    EXPECT_FALSE(isPostalCode(QStringLiteral("７５００１")));
}

TEST(TownKeys, FoldCaseAccentsAndSaints)
{
    // Hyphens become spaces, runs of spaces shrink to one, the ends are trimmed, letters are
    // upper-cased and SAINT becomes ST, so the five spellings share one key.
    for (const char* name : {"Saint-Denis", "SAINT DENIS", "saint denis", "St-Denis", "  Saint   Denis "})
        EXPECT_EQ(PostalCodeDirectory::townKey(QString::fromUtf8(name)), QStringLiteral("ST DENIS")) << name;
    EXPECT_EQ(PostalCodeDirectory::townKey(QStringLiteral("Saint-Étienne")), QStringLiteral("ST ETIENNE"));
    EXPECT_EQ(PostalCodeDirectory::townKey(QStringLiteral("Sainte-Marie")), QStringLiteral("STE MARIE"));
    EXPECT_EQ(
        PostalCodeDirectory::townKey(QStringLiteral("L'Haÿ-les-Roses")), QStringLiteral("L HAY LES ROSES"));
    // Unicode does not decompose œ into o and e, so stripping accents would not be enough here.
    EXPECT_EQ(PostalCodeDirectory::townKey(QStringLiteral("Cœuvres")), QStringLiteral("COEUVRES"));
    // The abbreviation applies to whole words only, otherwise this town would turn into STS.
    EXPECT_EQ(PostalCodeDirectory::townKey(QStringLiteral("Saintes")), QStringLiteral("SAINTES"));
    EXPECT_EQ(PostalCodeDirectory::townKey(QString()), QString());
}

TEST(TownSuggestions, OfferMatchingTownsUntilOneIsNamed)
{
    const QStringList towns{"Saint-Denis", "Sainte-Marie", "Le Port"};
    EXPECT_EQ(PostalCodeDirectory::suggestions(QString(), towns), towns);
    // A lone hyphen folds to an empty key, so it counts as nothing typed and the whole list is
    // offered.
    EXPECT_EQ(PostalCodeDirectory::suggestions(QStringLiteral(" - "), towns), towns);
    // "saint" folds to ST, which is found in both ST DENIS and STE MARIE.
    EXPECT_EQ(PostalCodeDirectory::suggestions(QStringLiteral("saint"), towns),
        (QStringList{"Saint-Denis", "Sainte-Marie"}));
    // The typed text has the same key as Saint-Denis, so the town is already named and nothing
    // more is offered.
    EXPECT_TRUE(PostalCodeDirectory::suggestions(QStringLiteral("st denis"), towns).isEmpty());
    // The match may lie inside the key: PORT is found in LE PORT.
    EXPECT_EQ(PostalCodeDirectory::suggestions(QStringLiteral("port"), towns), QStringList{"Le Port"});
}

TEST(TownDecisions, FillOnlyABlankTown)
{
    EXPECT_EQ(PostalCodeDirectory::autoFillTown(QStringLiteral("  "), {"Lyon"}), QStringLiteral("Lyon"));
    EXPECT_EQ(PostalCodeDirectory::autoFillTown(QStringLiteral("Ailleurs"), {"Lyon"}), std::nullopt);
    // With two candidates nothing is filled in; needsChoice answers true for the same input, so
    // the user picks.
    EXPECT_EQ(PostalCodeDirectory::autoFillTown(QString(), {"A", "B"}), std::nullopt);
    EXPECT_TRUE(PostalCodeDirectory::needsChoice(QString(), {"A", "B"}));
    EXPECT_FALSE(PostalCodeDirectory::needsChoice(QString(), {"A"}));
    EXPECT_FALSE(PostalCodeDirectory::needsChoice(QStringLiteral("A"), {"A", "B"}));
}

TEST(PostalCodeDirectoryLoading, IsReadWithoutWaitingOnlyOnceBuilt)
{
    (void)PostalCodeDirectory::shared();
    // Reading without waiting gives a pointer only after the directory is built, hence the call to
    // shared() first.
    const PostalCodeDirectory* loaded = PostalCodeDirectory::sharedIfLoaded();
    ASSERT_NE(loaded, nullptr);
    // Both ways in must reach the same object, not a copy.
    EXPECT_EQ(loaded, &*PostalCodeDirectory::shared());
}
