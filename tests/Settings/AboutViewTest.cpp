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
    // Keeps only the last argument, which is where the address to open is expected, and starts no
    // program.
    bool run(const QString&, const QStringList& arguments) override
    {
        opened.append(arguments.last());
        // Reports success, so the caller behaves as if the page had been opened.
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
    // The launcher is shared by the whole process, so the previous one is kept and put back once
    // the clicks are done.
    const auto previous = DesktopLauncher::setShared(launcher);
    MemoryDefaults defaults;
    // The intro is marked as seen beforehand, so that the replay row is what brings it up later in
    // this test.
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
        // The language changes after the view was built and only for this block. The faq link must
        // still come out in English, which shows that the address is made at the click and not at
        // construction.
        const AppLanguage::Override english(AppLanguage::english);
        view->row(QStringLiteral("faq"))->click();
        settle();
    }
    DesktopLauncher::setShared(previous);
    // Support was clicked in French and faq in English, so the two addresses differ in their
    // language part as well as their page.
    EXPECT_EQ(launcher->opened,
        (QStringList{QStringLiteral("https://www.norvane.fr/fr/tavolin/support"),
            QStringLiteral("https://www.norvane.fr/en/tavolin/faq")}));

    // Checked before the click too, since otherwise an intro that was already showing would pass
    // the next check.
    EXPECT_FALSE(navigation.presentingIntro());
    view->row(QStringLiteral("replayIntro"))->click();
    EXPECT_TRUE(navigation.presentingIntro());

    // The fonts' licence is shipped and shown whole.
    view->findChild<QPushButton*>(QStringLiteral("readLicence"))->click();
    auto* sheet = view->findChild<QDialog*>(QStringLiteral("licenceSheet"));
    // findChild returns null when no such dialog exists, so the test stops here instead of
    // dereferencing it.
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(
        sheet->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("SIL Open Font License")));
    sheet->reject();

    int guides = 0;
    // The guide row exists only when a callback is passed. The lambda holds a reference to the
    // counter, which therefore has to be declared before it and outlive the clicks.
    auto* withGuide = new AboutView(&navigation, [&guides](QWidget*) { ++guides; });
    window.place(withGuide);
    withGuide->row(QStringLiteral("statusGuide"))->click();
    EXPECT_EQ(guides, 1);
}

// The page as a user reads it in French and in English: its rows in the interface's language, and no
// text of one line cut short by the page's width.
TEST(AboutScreen, ReadsInFrenchAndEnglishWithNoTextCut)
{
    registerApplicationFonts();
    SpringValue::setAnimationsEnabled(false);
    MemoryDefaults defaults;
    AppNavigation navigation({QStringLiteral("tavolin")}, defaults);
    const struct {
        AppLanguage language;
        QStringList rows; // the support, questions and intro rows
    } cases[] = {
        {AppLanguage::french,
            {QStringLiteral("Assistance"), QStringLiteral("Questions fréquentes"),
                QStringLiteral("Revoir la présentation")}},
        {AppLanguage::english,
            {QStringLiteral("Support"), QStringLiteral("Frequently asked questions"),
                QStringLiteral("Show the presentation again")}},
    };
    for (const auto& [language, rows] : cases) {
        SCOPED_TRACE(language.rawValue().toStdString());
        // Bound before the view is created, so that the texts set during construction are already
        // in the tested language.
        const AppLanguage::Override bound(language);
        ShellLikeWindow window(QSize(1000, 2000));
        // An empty callback is enough to make the guide row appear, so the page is measured with
        // all its rows.
        auto* view = new AboutView(&navigation, [](QWidget*) {});
        window.place(view);
        tavolin::testing::settleWhole(*view);
        QStringList shown;
        // A missing row is recorded as an empty string, so it shows up as a difference in the
        // comparison below instead of a null dereference.
        for (const char* name : {"support", "faq", "replayIntro"})
            shown << (view->row(QString::fromLatin1(name)) ? view->row(QString::fromLatin1(name))->text()
                                                           : QString());
        EXPECT_EQ(shown, rows);
        for (const QLabel* label : view->findChildren<QLabel*>()) {
            // Hidden and empty labels have nothing to cut, wrapped ones may take several lines,
            // and for rich text the measured width would include the markup.
            if (!label->isVisibleTo(view) || label->wordWrap() || label->text().isEmpty()
                || Qt::mightBeRichText(label->text()))
                continue;
            // The text's width in pixels must fit in the label's contents, without its frame and
            // margins.
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
                << "cut: " << label->text().toStdString();
        }
        window.window.grab().save(
            tavolin::testing::galleryPath(QStringLiteral("about-%1.png").arg(language.rawValue())));
    }
}
