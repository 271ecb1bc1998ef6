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
