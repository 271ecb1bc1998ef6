// What the style kit draws in a text colour follows the desktop when it turns dark while it shows:
// labels, faded tones, symbols, hairlines, and widgets styled by a style sheet or lying in a
// see-through scroll area.
#include "DarkPalette.h"
#include "PrivateSessionBus.h"
#include "UI/DesktopColorScheme.h"
#include "UI/AppearanceFollower.h"
#include "UI/Divider.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QTest>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The lightest pixel of a symbol: dark ink on a light desktop, light ink on a dark one.
int lightestInk(const QLabel& label)
{
    const QImage image = label.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    int lightest = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 40) lightest = std::max(lightest, qGray(image.pixel(x, y)));
    return lightest;
}

class Appearance : public ::testing::Test {
protected:
    void TearDown() override { QApplication::setPalette(light); }
    const QPalette light = QApplication::palette();
};

TEST_F(Appearance, TextTonesAreTheAppearancesOwnAndOtherColoursStay)
{
    EXPECT_TRUE(isTextTone(Palette::primary()));
    EXPECT_TRUE(isTextTone(Palette::secondary(true)));
    EXPECT_TRUE(isTextTone(withOpacity(Palette::secondary(), 0.6)));
    EXPECT_FALSE(isTextTone(Palette::orange()));
    EXPECT_FALSE(isTextTone(QColor(Qt::black))); // an opaque black is meant as it is
    EXPECT_FALSE(isTextTone(QColor(30, 30, 32, 100)));

    EXPECT_EQ(inAppearance(Palette::primary(), true), Palette::primary(true));
    EXPECT_EQ(inAppearance(Palette::secondary(true), false), Palette::secondary(false));
    EXPECT_EQ(inAppearance(withOpacity(Palette::secondary(), 0.6), true), QColor(255, 255, 255, 77));
    EXPECT_EQ(inAppearance(Palette::orange(), true), Palette::orange());
}

TEST_F(Appearance, EverythingInATextColourFollowsALiveSwitch)
{
    QWidget window;
    window.resize(300, 400);
    auto* column = new QVBoxLayout(&window);
    QLabel* faded = makeLabel(QStringLiteral("17 déc."), 12, QFont::Normal, withOpacity(Palette::secondary(), 0.75));
    QLabel* accent = makeLabel(QStringLiteral("À compléter"), 12, QFont::Normal, Palette::orange());
    auto* symbol = new QLabel;
    setSymbolPixmap(symbol, QStringLiteral("chevron.right"), withOpacity(Palette::secondary(), 0.6), 14);
    auto* divider = new Divider(0.12);
    // A field styled by a style sheet: Qt fixes its palette when the sheet is applied.
    auto* styled = new QLineEdit(QStringLiteral("Conseil"));
    styled->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #5856d6; border-radius: 10px; }"));
    // A label in a scroll area that lets the window show through.
    auto* scroller = new QScrollArea;
    auto* content = new QWidget;
    auto* inside = new QLabel(QStringLiteral("Administration"), content);
    auto* contentColumn = new QVBoxLayout(content);
    contentColumn->addWidget(inside);
    scroller->setWidget(content);
    showBackgroundThrough(scroller);
    for (QWidget* widget : std::initializer_list<QWidget*>{faded, accent, symbol, divider, styled, scroller})
        column->addWidget(widget);
    window.show();
    QApplication::processEvents();
    const int lightInk = lightestInk(*symbol);
    ASSERT_LT(lightInk, 100);

    QApplication::setPalette(darkDesktopPalette());
    QApplication::processEvents();

    EXPECT_TRUE(isDarkAppearance(inside));
    // The faded tone keeps its opacity: 0.75 of the light secondary's.
    EXPECT_EQ(faded->palette().color(QPalette::WindowText), QColor(255, 255, 255, 96));
    EXPECT_EQ(accent->palette().color(QPalette::WindowText), Palette::orange());
    EXPECT_GT(lightestInk(*symbol), 200);
    EXPECT_EQ(divider->color(isDarkAppearance(divider)), withOpacity(Palette::primary(true), 0.12));
    EXPECT_GT(qGray(styled->palette().color(QPalette::Text).rgb()), 200);
    EXPECT_GT(qGray(inside->palette().color(QPalette::WindowText).rgb()), 200);

    // And back.
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_EQ(lightestInk(*symbol), lightInk);
    EXPECT_LT(qGray(styled->palette().color(QPalette::Text).rgb()), 60);
    EXPECT_EQ(faded->palette().color(QPalette::WindowText), withOpacity(Palette::secondary(), 0.75));
}

TEST_F(Appearance, DesktopColorSchemeValuesAreReadAsTheDesktopsWrite)
{
    using Preference = DesktopColorScheme::Preference;
    const std::pair<QVariant, std::optional<Preference>> portal[] = {
        {QVariant(uint(1)), Preference::dark},
        {QVariant(uint(2)), Preference::light},
        {QVariant(uint(0)), Preference::none},
        {QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(uint(1))))), Preference::dark},
        {QVariant(uint(7)), std::nullopt},
        {QVariant(QStringLiteral("dark")), std::nullopt},
        {QVariant(), std::nullopt},
    };
    for (const auto& [value, expected] : portal)
        EXPECT_EQ(DesktopColorScheme::fromPortalValue(value), expected) << value.toString().toStdString();
    const std::pair<const char*, std::optional<Preference>> gnome[] = {
        {"'prefer-dark'\n", Preference::dark},
        {"color-scheme: 'prefer-light'\n", Preference::light},
        {"'default'", Preference::none},
        {"No such key “color-scheme”", std::nullopt},
    };
    for (const auto& [text, expected] : gnome)
        EXPECT_EQ(DesktopColorScheme::fromGnomeText(QString::fromUtf8(text)), expected) << text;
}

// The desktop's dark preference reaches the screens through the settings portal, at start and when the
// user switches while the program runs.
TEST_F(Appearance, TheDesktopsPreferenceComesThroughTheSettingsPortal)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    FakeSettingsPortal portal(bus.connect(QStringLiteral("portal")));
    portal.setSchemeQuietly(1);

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QLabel* label = makeLabel(QStringLiteral("Tableau de bord"), 12, QFont::Normal, Palette::primary());
    column->addWidget(label);
    window.show();
    QApplication::processEvents();
    ASSERT_FALSE(isDarkAppearance(label));

    DesktopColorScheme scheme(bus.connect(QStringLiteral("program")));
    followDesktopColorScheme(*qApp, scheme);
    scheme.start();
    // Read before the start returns: the first window is painted dark.
    EXPECT_EQ(scheme.preference(), DesktopColorScheme::Preference::dark);
    EXPECT_EQ(portal.reads(), 1);
    QApplication::processEvents();
    EXPECT_TRUE(isDarkAppearance(label));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Palette::primary(true));

    portal.setScheme(2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isDarkAppearance(label); }, 5000));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), Palette::primary(false));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), light.color(QPalette::Window));

    portal.setScheme(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isDarkAppearance(label); }, 5000));
    portal.setScheme(0); // no preference: the light palette the program had
    EXPECT_TRUE(QTest::qWaitFor([&] { return !isDarkAppearance(label); }, 5000));
}

// Without a portal nothing changes, and nothing waits.
TEST_F(Appearance, WithoutAPortalThePaletteStays)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    DesktopColorScheme scheme(bus.connect(QStringLiteral("alone")));
    followDesktopColorScheme(*qApp, scheme);
    scheme.start();
    EXPECT_FALSE(scheme.preference());
    EXPECT_FALSE(isDarkAppearance(nullptr));
}

} // namespace
