// The settings screens' frame as its cards come: the first screenful made before the first frame,
// the cards below one per turn of the event loop, each in its place and at the column's width.
#include "Settings/views/SettingsCard.h"
#include "SettingsScreenSupport.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::CardFrames;
using tavolin::testing::settleWhole;
using tavolin::testing::ShellLikeWindow;

namespace {

constexpr int cardHeight = 150;

// A card named after its place in the column: a caption that wraps, as the settings cards have, over
// a body of a given height.
QWidget* card(int index)
{
    auto* made = new SettingsCard(
        QStringLiteral("Carte %1").arg(index), QStringLiteral("gearshape.fill"), Palette::blue());
    made->setObjectName(QStringLiteral("card-%1").arg(index));
    made->rows()->addWidget(settingsCaption(
        QStringLiteral("Un réglage de cet ordinateur, expliqué en une phrase qui passe à la ligne.")));
    auto* body = new QWidget;
    body->setFixedHeight(cardHeight);
    made->rows()->addWidget(body);
    return made;
}

QStringList cardNames(SettingsScreen& screen)
{
    QStringList names;
    for (int index = 0; index < screen.column()->count(); ++index)
        if (QWidget* widget = screen.column()->itemAt(index)->widget()) names.append(widget->objectName());
    return names;
}

struct SettingsScreenFrame : ::testing::Test {
    void SetUp() override
    {
        registerApplicationFonts();
        SpringValue::setAnimationsEnabled(false);
    }
    // A screen of `shown` cards made with it and `later` cards made as it opens.
    SettingsScreen* made(int shown, int later)
    {
        auto* screen = new SettingsScreen(new PremiumHeader(
            QStringLiteral("Réglages"), QString(), QStringLiteral("gearshape.fill"), Palette::indigo()));
        for (int index = 0; index < shown; ++index)
            screen->addCard(card(index));
        for (int index = shown; index < shown + later; ++index)
            screen->addLater([screen, index] { screen->addCard(card(index)); });
        return screen;
    }
};

} // namespace

// However tall the window, its first frame shows its height filled; the cards below come one per
// turn of the event loop, in their order, and no frame shows a card anywhere but where it stays.
TEST_F(SettingsScreenFrame, TheFirstFrameFillsTheWindowAndTheOtherCardsComeOnePerTurn)
{
    for (const int height : {500, 1100}) {
        ShellLikeWindow window(QSize(900, height));
        SettingsScreen* screen = made(1, 11);
        CardFrames frames(*screen);
        window.place(screen);
        qsizetype made = -1;
        for (int turn = 0; turn < 400 && (screen->cardsWaiting() || made < 0); ++turn) {
            QApplication::processEvents();
            if (frames.frames.isEmpty()) continue;
            const qsizetype now = cardNames(*screen).size();
            if (made >= 0) {
                EXPECT_LE(now - made, 1) << "turn " << turn << " at " << height;
            }
            made = now;
        }
        settleWhole(*screen);
        QStringList expected;
        for (int index = 0; index < 12; ++index)
            expected.append(QStringLiteral("card-%1").arg(index));
        EXPECT_EQ(cardNames(*screen), expected) << height;
        frames.expectEveryFrameInPlace();
        EXPECT_GT(frames.frames.first().size(), 1) << height;
        EXPECT_LT(frames.frames.first().size(), 12) << height;
    }
}

// Something that asks for a card still waiting has every card made at once, in its place before
// the next frame.
TEST_F(SettingsScreenFrame, TheWaitingCardsMadeAtOnceAreInPlaceAtOnce)
{
    ShellLikeWindow window(QSize(900, 600));
    SettingsScreen* screen = made(2, 6);
    window.place(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window.window));
    ASSERT_TRUE(QTest::qWaitFor([screen] { return screen->isVisible(); }));
    ASSERT_TRUE(screen->cardsWaiting());
    CardFrames frames(*screen);
    screen->makeWaitingCards();
    EXPECT_FALSE(screen->cardsWaiting());
    EXPECT_EQ(cardNames(*screen).size(), 8);
    const QWidget* last = screen->findChild<QWidget*>(QStringLiteral("card-7"));
    ASSERT_NE(last, nullptr);
    EXPECT_GE(last->y(), 7 * (cardHeight + SettingsScreen::cardSpacing));
    settleWhole(*screen);
    frames.expectEveryFrameInPlace();
}

// A card put in the column while the column's layout waits for its next request is shown at the
// column's width: a row of fields that fits stays a row, as when the card is made with the screen.
TEST_F(SettingsScreenFrame, ACardAddedWhileTheColumnWaitsForItsLayoutTakesItsWidth)
{
    ShellLikeWindow window(QSize(900, 600));
    SettingsScreen* screen = made(2, 0);
    window.place(screen);
    settleWhole(*screen);
    screen->column()->invalidate();
    auto* added = new SettingsCard(
        QStringLiteral("Conditions"), QStringLiteral("doc.plaintext.fill"), Palette::blue());
    auto* row = new AdaptiveStack(20, Qt::AlignVCenter);
    row->addWidget(new QLabel(QStringLiteral("Délai de paiement : 30 jours")));
    row->addWidget(new QLabel(QStringLiteral("Validité des devis : 30 jours")));
    // Leading-aligned, the row is as wide as its own arrangement asks.
    added->rows()->addWidget(row, 0, Qt::AlignLeft);
    screen->addCard(added);
    settleWhole(*screen);
    EXPECT_FALSE(row->isColumn());
    EXPECT_EQ(added->width(), screen->findChild<QWidget*>(QStringLiteral("card-0"))->width());
}
