#include "Foundation/Trimming.h"

#include <gtest/gtest.h>

using namespace tavolin;

// Both trims keep every line break, the vertical ones (vertical tab, form feed, next line, the
// Unicode line and paragraph separators) too; only the blanks trimmed differ.
TEST(Trimming, BothEndsLoseTheirBlanksAndKeepTheirLineBreaks)
{
    struct Case {
        const char16_t* text;
        const char16_t* spacesAndTabs;
        const char16_t* blanks;
    };
    const Case cases[] = {
        {u" \tRCS Lyon\n ", u"RCS Lyon\n", u"RCS Lyon\n"},
        {u"\u00A0Lyon\u202F", u"\u00A0Lyon\u202F", u"Lyon"},
        {u"\u2003 A  B\u3000", u"\u2003 A  B\u3000", u"A  B"},
        {u"\r\nA\u2028", u"\r\nA\u2028", u"\r\nA\u2028"},
        {u"\u000BA\u000C\u0085\u2029", u"\u000BA\u000C\u0085\u2029", u"\u000BA\u000C\u0085\u2029"},
        {u" \t ", u"", u""},
        {u"", u"", u""},
        {u"\n", u"\n", u"\n"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(trimmedSpacesAndTabs(text), QString::fromUtf16(c.spacesAndTabs)) << text.toStdString();
        EXPECT_EQ(trimmedBlanks(text), QString::fromUtf16(c.blanks)) << text.toStdString();
    }
}

// The white-space trims take line breaks too, and the simplified ones fold every inner run into one
// space; for bytes only ASCII white space counts, so a UTF-8 no-break space stays. Bank names and
// references are keyed on these: what they remove must not move.
TEST(Trimming, WhitespaceTrimsTakeEveryWhiteSpaceAndBytesOnlyASCII)
{
    struct Case {
        const char16_t* text;
        const char16_t* trimmed;
        const char16_t* simplified;
    };
    const Case cases[] = {
        {u" \tRCS Lyon\n ", u"RCS Lyon", u"RCS Lyon"},
        {u"\u00A0Lyon\u202F", u"Lyon", u"Lyon"},
        {u"\r\nA\u2028", u"A", u"A"},
        {u"\u000BA \n\t B\u00A0\u00A0C\u0085\u2029", u"A \n\t B\u00A0\u00A0C", u"A B C"},
        {u" \t\n ", u"", u""},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(trimmedWhitespace(text), QString::fromUtf16(c.trimmed)) << text.toStdString();
        EXPECT_EQ(simplifiedWhitespace(text), QString::fromUtf16(c.simplified)) << text.toStdString();
    }
    EXPECT_EQ(trimmedAsciiWhitespace(" \t\vLocation: /a \r\n"), QByteArray("Location: /a"));
    EXPECT_EQ(trimmedAsciiWhitespace("\xC2\xA0x\xC2\xA0"), QByteArray("\xC2\xA0x\xC2\xA0"));
    EXPECT_EQ(simplifiedAsciiWhitespace("  12 \n 0  R "), QByteArray("12 0 R"));
}
