// The preferences section inside the running program: the lock switched on and off with the
// password, and a new interface language taken by the whole window at once.
#include "App/RootView.h"
#include "Settings/views/LanguageSettingsCard.h"
#include "Settings/views/LockPasswordSheet.h"
#include "Settings/views/PreferencesView.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/SwitchToggle.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

struct PreferencesSection : ::testing::Test {
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        fixture.app->showMainWindow();
        fixture.app->window()->rootView()->animateSections = false;
        fixture.app->navigation()->setSection(AppSection::preferences);
        QApplication::processEvents();
    }
    PreferencesView* screen() const
    {
        return qobject_cast<PreferencesView*>(fixture.app->window()->rootView()->currentScreen());
    }
    LockPasswordSheet* answer(const char* password)
    {
        auto* sheet = screen()->findChild<LockPasswordSheet*>();
        if (!sheet) return nullptr;
        sheet->passwordField()->setText(QString::fromLatin1(password));
        sheet->confirmButton()->click();
        QApplication::processEvents();
        return sheet;
    }
    ProgramOnFile fixture;
};

} // namespace

TEST_F(PreferencesSection, TheLockSwitchesOnAndOffOnlyWithThePassword)
{
    PreferencesView* view = screen();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->lockToggle()->isEnabled());
    view->lockToggle()->button()->click();
    EXPECT_FALSE(view->lockToggle()->isOn()); // not before the password
    LockPasswordSheet* sheet = answer("wrong");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->errorLabel()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->errorLabel()->text(), QStringLiteral("Mot de passe incorrect."));
    EXPECT_FALSE(fixture.app->lock().isEnabled());
    EXPECT_TRUE(sheet->passwordField()->text().isEmpty()); // nothing of the password stays typed

    answer("secret");
    QApplication::processEvents();
    EXPECT_TRUE(fixture.app->lock().isEnabled());
    EXPECT_TRUE(view->lockToggle()->isOn());
    EXPECT_TRUE(view->lockRows()->isVisibleTo(view));
    // The search index is emptied while locked, whatever its own setting says.
    EXPECT_FALSE(view->searchIndexToggle()->isOn());
    EXPECT_FALSE(view->searchIndexToggle()->isEnabled());
    EXPECT_FALSE(fixture.defaults.contains(QStringLiteral("spotlightEnabled")));
    // The delay takes effect in the lock at once, and the picker shows it.
    auto* delay = view->findChild<PremiumPicker*>(QStringLiteral("lockDelay"));
    ASSERT_NE(delay, nullptr);
    for (QAction* action : delay->menu()->actions()) {
        if (action->text() == QStringLiteral("Après 5 minutes")) action->trigger();
    }
    EXPECT_EQ(fixture.app->lock().delay(), LockDelay::fiveMinutes);
    EXPECT_EQ(delay->label(), QStringLiteral("Après 5 minutes"));

    view->lockToggle()->button()->click();
    EXPECT_TRUE(view->lockToggle()->isOn());
    answer("secret");
    QApplication::processEvents();
    EXPECT_FALSE(fixture.app->lock().isEnabled());
    EXPECT_FALSE(view->lockRows()->isVisibleTo(view));
    EXPECT_TRUE(view->searchIndexToggle()->isOn());
    EXPECT_TRUE(view->searchIndexToggle()->isEnabled());
}

TEST_F(PreferencesSection, ANewInterfaceLanguageRebuildsEveryScreenAtOnce)
{
    RootView* before = fixture.app->window()->rootView();
    // Under tests the language is bound on the thread rather than read from the settings.
    const AppLanguage::Override english(AppLanguage::english);
    screen()->languageCard()->chooseAppLanguage(AppLanguage::english);
    QApplication::processEvents();
    QApplication::processEvents();
    RootView* after = fixture.app->window()->rootView();
    EXPECT_NE(after, before);
    EXPECT_EQ(fixture.app->navigation()->section(), AppSection::preferences);
    PreferencesView* view = screen();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->header()->titleLabel()->fullText(), QStringLiteral("Settings"));
    // The header stands in the window's bar, as before the change.
    ASSERT_NE(view->header()->toolbarHeader(), nullptr);
    EXPECT_TRUE(view->header()->toolbarHeader()->isVisibleTo(fixture.app->window()));
    EXPECT_EQ(view->languageCard()->documentLanguagePicker()->label(), QStringLiteral("🇫🇷 French"));
    EXPECT_EQ(fixture.defaults.value(QStringLiteral("appLanguage")), QVariant(QStringLiteral("en")));
    fixture.app->window()->resize(1400, 900);
    EXPECT_TRUE(screensSettle());
    fixture.app->window()->grab().save(galleryPath(QStringLiteral("preferences-window-en.png")));
    fixture.app->setLanguage(AppLanguage::french);
}

// The page scrolls as far as its last card and the margin under it, and no further, whatever the
// window's width (cards wrap their texts over more lines when narrow).
TEST_F(PreferencesSection, TheScrollEndsAtTheLastCard)
{
    PreferencesView* view = screen();
    ASSERT_NE(view, nullptr);
    for (const QSize size : {QSize(1440, 920), QSize(1040, 680), QSize(1366, 768)}) {
        SCOPED_TRACE(size.width());
        fixture.app->window()->resize(size);
        EXPECT_TRUE(screensSettle());
        QScrollArea* scroll = view->scrollArea();
        QWidget* content = scroll->widget();
        QWidget* last = nullptr;
        for (int index = view->column()->count() - 1; index >= 0 && !last; --index)
            if (QWidget* card = view->column()->itemAt(index)->widget(); card && card->isVisible())
                last = card;
        ASSERT_NE(last, nullptr);
        const int end = last->mapTo(content, QPoint(0, last->height())).y() + SettingsScreen::sidePadding;
        const int viewport = scroll->viewport()->height();
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), std::max(0, end - viewport));
        EXPECT_LE(content->height(), std::max(end, viewport));
    }
}
