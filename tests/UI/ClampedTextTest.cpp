#include "UI/ClampedText.h"

#include "UI/Fonts.h"
#include "UI/Palette.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const QString shortText = QStringLiteral("Réglage du serveur");
const QString longText = QStringLiteral(
    "Réglage du serveur de messagerie, migration des boîtes et formation de l'équipe sur deux demi-journées");

// The lines, height and natural width a text shows, read once at a width and then after a change: every
// change shows at once, as if nothing had been read before it.
TEST(ClampedText, ShowsEachChangeOfTextOrFontAtAWidthAlreadyRead)
{
    const struct {
        const char* name;
        QString before;
        std::function<void(ClampedText&)> change;
        QString shownAfter;
        qreal sizeAfter;
    } cases[] = {
        {"longer text", shortText, [](ClampedText& text) { text.setText(longText); }, longText, 12},
        {"shorter text", longText, [](ClampedText& text) { text.setText(shortText); }, shortText, 12},
        {"larger font", longText, [](ClampedText& text) { text.setFont(styleFont(20)); }, longText, 20},
    };
    constexpr int width = 220;
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        ClampedText text(scenario.before, styleFont(12), Palette::primary(), 0);
        const QStringList firstLines = text.shownLines(width);
        const int firstHeight = text.heightForWidth(width);
        const QSize firstHint = text.sizeHint();

        scenario.change(text);

        ClampedText fresh(scenario.shownAfter, styleFont(scenario.sizeAfter), Palette::primary(), 0);
        EXPECT_EQ(text.shownLines(width), fresh.shownLines(width));
        EXPECT_EQ(text.heightForWidth(width), fresh.heightForWidth(width));
        EXPECT_EQ(text.sizeHint(), fresh.sizeHint());
        // The change is one the lines show.
        EXPECT_NE(text.heightForWidth(width), firstHeight);
        EXPECT_NE(text.shownLines(width), firstLines);
        EXPECT_NE(text.sizeHint(), firstHint);
    }
}

// A text cut at its last allowed line ends with "…" at each width asked, narrower or wider.
TEST(ClampedText, CutsAtTheLastLineAtEveryWidth)
{
    ClampedText text(longText, styleFont(12), Palette::primary(), 2);
    for (const int width : {120, 300, 120}) {
        SCOPED_TRACE(width);
        const QStringList lines = text.shownLines(width);
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026)));
        EXPECT_LE(QFontMetrics(text.font()).horizontalAdvance(lines.first()), width);
    }
    EXPECT_NE(text.shownLines(120), text.shownLines(300));
}

} // namespace
