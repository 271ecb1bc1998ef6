/*
 * Checks three uses of a typed IBAN: deciding whether it is valid, deciding when to warn about its
 * key, and laying it out for display. They differ in strictness: validity needs the right key and
 * length, the warning also waits for enough characters, and grouping looks at the shape alone.
 */
#include "Foundation/IBAN.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(IBAN, TheKeyIsCheckedWhateverTheSpacesAndTheCase)
{
    struct Case {
        const char* text;
        bool valid;
    };
    // Length depends on the country: 27 characters for FR and 22 for DE, so one extra digit makes
    // the German number invalid.
    const Case cases[] = {
        {"FR76 3000 6000 0112 3456 7890 189", true},
        {"fr76 3000 6000 0112 3456 7890 189", true}, // as typed, in lower case
        {"FR14 2004 1010 0505 0001 3M02 606", true}, // letters inside the account number
        {"DE89 3704 0044 0532 0130 00", true}, // another country's length
        {"GB82 WEST 1234 5698 7654 32", true},
        {"FR76 3000 6000 0112 3456 7890 188", false}, // one digit wrong
        {"FR76 3000 6000 0112 3456 7890 18", false}, // a French IBAN is 27 characters
        {"DE89 3704 0044 0532 0130 001", false},
        {"7689 3704 0044 0532 0130 00", false}, // no country code
        {"FRXX 3000 6000 0112 3456 7890 189", false}, // no check digits
        {"FR76 3000", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IBAN::isValid(QString::fromUtf8(c.text)), c.valid) << c.text;
    // Hyphens and tabs are removed like spaces.
    EXPECT_EQ(IBAN::normalized(QStringLiteral(" fr76-3000\t6000 ")), QStringLiteral("FR7630006000"));
}

TEST(IBAN, TheWarningWaitsUntilMoreThanTheStartIsTyped)
{
    EXPECT_FALSE(IBAN::showsKeyWarning(QString()));
    EXPECT_FALSE(IBAN::showsKeyWarning(QStringLiteral("FR76 3000"))); // eight characters: still typing
    // Spaces are not counted: this is the ninth character, the first length at which a wrong key
    // is reported.
    EXPECT_TRUE(IBAN::showsKeyWarning(QStringLiteral("FR76 3000 6")));
    EXPECT_TRUE(IBAN::showsKeyWarning(QStringLiteral("FR76 3000 6000 0112 3456 7890 188")));
    EXPECT_FALSE(IBAN::showsKeyWarning(QStringLiteral("FR76 3000 6000 0112 3456 7890 189")));
}

TEST(IBAN, IsShownInGroupsOfFourOnlyWhenShapedAsOne)
{
    struct Case {
        const char* text;
        const char* shown;
    };
    // Text that is not shaped like an IBAN keeps its inner spaces and its case, and loses the
    // spaces around it, so a free note typed in the field stays readable.
    const Case cases[] = {
        {"FR7630006000011234567890189", "FR76 3000 6000 0112 3456 7890 189"},
        {" fr76-3000 6000 0112 3456 7890 189 ", "FR76 3000 6000 0112 3456 7890 189"},
        {"FR76 3000 6000 0112 3456 7890 188",
            "FR76 3000 6000 0112 3456 7890 188"}, // a wrong key still reads grouped
        {"DE89370400440532013000", "DE89 3704 0044 0532 0130 00"},
        {"GB82WEST12345698765432", "GB82 WEST 1234 5698 7654 32"},
        {"FR76 3000", "FR76 3000"}, // too short to be one: as written
        {"  voir le RIB joint  ", "voir le RIB joint"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IBAN::grouped(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}
