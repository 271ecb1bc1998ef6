// What the style kit draws in a text colour follows the desktop when it turns dark while it shows:
// labels, faded tones, symbols, hairlines, and widgets styled by a style sheet or lying in a
// see-through scroll area.
#include "DarkPalette.h"
#include "Foundation/UserDefaults.h"
#include "PrivateSessionBus.h"
#include "UI/AppearanceFollower.h"
#include "UI/DesktopColorScheme.h"
#include "UI/Divider.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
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
    QLabel* faded
        = makeLabel(QStringLiteral("17 déc."), 12, QFont::Normal, withOpacity(Palette::secondary(), 0.75));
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
        {QVariant(QStringLiteral("1")), std::nullopt},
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

// A stand-in for GNOME's gsettings that says the desktop prefers dark, and whose monitor waits.
class FakeGsettings {
public:
    FakeGsettings()
    {
        QFile script(m_folder.filePath(QStringLiteral("gsettings")));
        if (!script.open(QIODevice::WriteOnly)) return;
        script.write("#!/bin/sh\n"
                     "case \"$1\" in\n"
                     "get) echo \"'prefer-dark'\" ;;\n"
                     "monitor) exec sleep 600 ;;\n"
                     "*) exit 1 ;;\n"
                     "esac\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString program() const { return m_folder.filePath(QStringLiteral("gsettings")); }

private:
    QTemporaryDir m_folder;
};

// The program's settings as a file: what a run leaves there is read back at the next as text.
class SettingsFile final : public UserDefaults {
public:
    explicit SettingsFile(const QString& path)
        : m_settings(path, QSettings::IniFormat)
    { }
    QVariant value(const QString& key) const override { return m_settings.value(key); }
    void setValue(const QString& key, const QVariant& value) override
    {
        m_settings.setValue(key, value);
        m_settings.sync();
    }
    void remove(const QString& key) override { m_settings.remove(key); }

private:
    mutable QSettings m_settings;
};

// The desktop's dark preference reaches the screens through the settings portal, at start and when the
// user switches while the program runs; the start waits for nothing.
TEST_F(Appearance, TheDesktopsPreferenceComesThroughTheSettingsPortal)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    FakeSettingsPortal portal(bus.connect(QStringLiteral("portal")));
    portal.setSchemeQuietly(1);
    // Held until the start has returned: a start waiting for it would wait in vain.
    portal.setAnswer(FakeSettingsPortal::Answer::value, true);

    QWidget window;
    auto* column = new QVBoxLayout(&window);
    QLabel* label = makeLabel(QStringLiteral("Tableau de bord"), 12, QFont::Normal, Palette::primary());
    column->addWidget(label);
    window.show();
    QApplication::processEvents();
    ASSERT_FALSE(isDarkAppearance(label));

    MemoryDefaults defaults;
    DesktopColorScheme scheme(bus.connect(QStringLiteral("program")));
    followDesktopColorScheme(*qApp, scheme, defaults);
    scheme.start();
    EXPECT_FALSE(scheme.preference()) << "the start waited for the portal";
    portal.answerHeld();
    ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.isSettled(); }, 10000));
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
    EXPECT_EQ(defaults.value(QStringLiteral("desktopColorScheme")), QStringLiteral("none"));
}

// A portal that fails in any way leaves the word to GNOME's setting (here: dark, where the portal
// would say light): one that starts slowly and then answers an error, one that never answers, one
// that is not there, one that answers a value of no meaning. A slow one is waited for.
TEST_F(Appearance, AFailingPortalLeavesTheWordToGnomesSetting)
{
    struct Case {
        const char* name;
        bool present;
        FakeSettingsPortal::Answer answer;
        bool late;
    };
    const Case cases[] = {
        {"late error", true, FakeSettingsPortal::Answer::error, true},
        {"silence", true, FakeSettingsPortal::Answer::silence, false},
        {"absent", false, FakeSettingsPortal::Answer::value, false},
        {"nonsense", true, FakeSettingsPortal::Answer::nonsense, false},
        {"late nonsense", true, FakeSettingsPortal::Answer::nonsense, true},
    };
    FakeGsettings gsettings;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PrivateSessionBus bus;
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
        std::optional<FakeSettingsPortal> portal;
        if (test.present) {
            portal.emplace(bus.connect(QStringLiteral("portal")));
            portal->setSchemeQuietly(2);
            portal->setAnswer(test.answer, test.late);
        }
        MemoryDefaults defaults;
        DesktopColorScheme scheme(bus.connect(QStringLiteral("program")));
        followDesktopColorScheme(*qApp, scheme, defaults);
        // The error comes well before the silence would count: only the error can call on GNOME.
        const bool silent = test.answer == FakeSettingsPortal::Answer::silence;
        scheme.start(gsettings.program(), {silent ? 200 : 10000, 20000});
        if (test.late) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return portal->reads() > 0; }, 10000));
            QCoreApplication::processEvents();
            EXPECT_FALSE(scheme.isSettled()) << "settled before the portal answered";
            portal->answerHeld();
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return scheme.isSettled(); }, 10000));
        EXPECT_EQ(scheme.preference(), DesktopColorScheme::Preference::dark);
        EXPECT_TRUE(isDarkAppearance(nullptr));
        QApplication::setPalette(light);
    }
}

// A portal that answers after GNOME's setting was read still has the last word, and is then the one
// followed.
TEST_F(Appearance, ALatePortalAnswerWinsOverGnomesSetting)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    FakeSettingsPortal portal(bus.connect(QStringLiteral("portal")));
    portal.setSchemeQuietly(2);
    portal.setAnswer(FakeSettingsPortal::Answer::value, true);
    FakeGsettings gsettings;
    MemoryDefaults defaults;
    DesktopColorScheme scheme(bus.connect(QStringLiteral("program")));
    followDesktopColorScheme(*qApp, scheme, defaults);
    scheme.start(gsettings.program(), {100, 20000});
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return scheme.preference() == DesktopColorScheme::Preference::dark; }, 10000));
    portal.answerHeld();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return scheme.preference() == DesktopColorScheme::Preference::light; }, 10000));
    EXPECT_FALSE(isDarkAppearance(nullptr));
    portal.setScheme(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return isDarkAppearance(nullptr); }, 5000));
}

// The appearance last seen is in the settings file and paints the next start's first window, before the
// desktop answers; the desktop's answer then applies and is kept.
TEST_F(Appearance, TheLastSeenSchemePaintsTheFirstWindow)
{
    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Tavolin.ini"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[General]\ndesktopColorScheme=dark\n");
    }
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    FakeSettingsPortal portal(bus.connect(QStringLiteral("portal")));
    portal.setSchemeQuietly(2);
    portal.setAnswer(FakeSettingsPortal::Answer::value, true);
    {
        SettingsFile settings(path);
        DesktopColorScheme scheme(bus.connect(QStringLiteral("program")));
        followDesktopColorScheme(*qApp, scheme, settings);
        scheme.start();
        EXPECT_TRUE(isDarkAppearance(nullptr)) << "the first window would be painted light";
        portal.answerHeld();
        ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.isSettled(); }, 10000));
        EXPECT_FALSE(isDarkAppearance(nullptr));
    }
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value(QStringLiteral("desktopColorScheme")),
        QStringLiteral("light"));
}

// Nothing answers (no portal, no GNOME): the appearance assumed from the last run gives way to the
// program's own; with nothing assumed nothing changes.
TEST_F(Appearance, WithoutAnyAnswerTheProgramsOwnPaletteStays)
{
    for (const bool remembered : {false, true}) {
        PrivateSessionBus bus;
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
        MemoryDefaults defaults;
        if (remembered) defaults.setValue(QStringLiteral("desktopColorScheme"), QStringLiteral("dark"));
        DesktopColorScheme scheme(bus.connect(QStringLiteral("alone")));
        followDesktopColorScheme(*qApp, scheme, defaults);
        EXPECT_EQ(isDarkAppearance(nullptr), remembered);
        scheme.start(QStringLiteral("/nonexistent/gsettings"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return scheme.isSettled(); }, 5000));
        EXPECT_FALSE(isDarkAppearance(nullptr));
        EXPECT_EQ(scheme.preference().has_value(), remembered);
    }
}

} // namespace
