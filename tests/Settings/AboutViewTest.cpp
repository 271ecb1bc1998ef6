// The about section: links that follow the language, the intro replayed, the licences readable.
#include "Settings/views/AboutView.h"

#include "Foundation/DesktopLauncher.h"
#include "Foundation/UserDefaults.h"
#include "SettingsScreenSupport.h"
#include "Shell/AppNavigation.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/SpringValue.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::settle;
using tavolin::testing::ShellLikeWindow;

namespace {

// Remembers what would have been opened.
struct RecordingLauncher final : DesktopLauncher {
    bool run(const QString&, const QStringList& arguments) override
    {
        opened.append(arguments.last());
        return true;
    }
    QStringList opened;
};

} // namespace

TEST(AboutScreen, LinksFollowTheLanguageAndTheIntroCanBeSeenAgain)
{
    registerApplicationFonts();
    SpringValue::setAnimationsEnabled(false);
    auto launcher = std::make_shared<RecordingLauncher>();
    const auto previous = DesktopLauncher::setShared(launcher);
    MemoryDefaults defaults;
    defaults.setValue(QStringLiteral("introSeen"), true);
    AppNavigation navigation({QStringLiteral("tavolin")}, defaults);
    ShellLikeWindow window(QSize(1000, 900));
    auto* view = new AboutView(&navigation);
    window.place(view);
    settle();
    EXPECT_EQ(view->row(QStringLiteral("statusGuide")), nullptr); // no guide given
    EXPECT_TRUE(
        view->findChild<QLabel*>(QStringLiteral("version"))->text().startsWith(QStringLiteral("Version ")));
    view->row(QStringLiteral("support"))->click();
    settle();
    {
        const AppLanguage::Override english(AppLanguage::english);
        view->row(QStringLiteral("faq"))->click();
        settle();
    }
    DesktopLauncher::setShared(previous);
    EXPECT_EQ(launcher->opened,
        (QStringList{QStringLiteral("https://www.norvane.fr/fr/tavolin/support"),
            QStringLiteral("https://www.norvane.fr/en/tavolin/faq")}));

    EXPECT_FALSE(navigation.presentingIntro());
    view->row(QStringLiteral("replayIntro"))->click();
    EXPECT_TRUE(navigation.presentingIntro());

    // The fonts' licence is shipped and shown whole.
    view->findChild<QPushButton*>(QStringLiteral("readLicence"))->click();
    auto* sheet = view->findChild<QDialog*>(QStringLiteral("licenceSheet"));
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(
        sheet->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("SIL Open Font License")));
    sheet->reject();

    int guides = 0;
    auto* withGuide = new AboutView(&navigation, [&guides](QWidget*) { ++guides; });
    window.place(withGuide);
    withGuide->row(QStringLiteral("statusGuide"))->click();
    EXPECT_EQ(guides, 1);
}

TEST(AboutScreen, GalleryInFrenchAndEnglish)
{
    registerApplicationFonts();
    SpringValue::setAnimationsEnabled(false);
    MemoryDefaults defaults;
    AppNavigation navigation({QStringLiteral("tavolin")}, defaults);
    for (AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        const AppLanguage::Override bound(language);
        ShellLikeWindow window(QSize(1000, 2000));
        window.place(new AboutView(&navigation, [](QWidget*) {}));
        settle();
        window.window.grab().save(
            tavolin::testing::galleryPath(QStringLiteral("about-%1.png").arg(language.rawValue())));
    }
}
