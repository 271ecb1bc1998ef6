#include "UI/AutoSave.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// An editor with one field, and a field elsewhere in the same window.
struct AutoSaveScreen : ::testing::Test {
    AutoSaveScreen()
    {
        auto* column = new QVBoxLayout(&window);
        editor = new QWidget;
        field = new QLineEdit(editor);
        column->addWidget(editor);
        elsewhere = new QLineEdit;
        column->addWidget(elsewhere);
        window.show();
    }

    static void deactivateApplication() { Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive); }

    QWidget window;
    QWidget* editor;
    QLineEdit* field;
    QLineEdit* elsewhere;
    int saves = 0;
};

} // namespace

TEST_F(AutoSaveScreen, TypingInTheEditorSavesOnceAfterThePause)
{
    const AutoSave::PauseOverride pause(20);
    auto* autoSave = new AutoSave(*editor, [this] { ++saves; });
    QTest::keyClicks(elsewhere, QStringLiteral("ailleurs"));
    EXPECT_FALSE(autoSave->isPending());

    QTest::keyClicks(field, QStringLiteral("Atelier"));
    EXPECT_TRUE(autoSave->isPending());
    EXPECT_EQ(saves, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return saves > 0; }, 5000));
    // Nothing waits any more, so no other save comes.
    EXPECT_FALSE(autoSave->isPending());
    QCoreApplication::processEvents();
    EXPECT_EQ(saves, 1);
}

// The pause is long here: only a loss of focus saves, at once, and only what waits.
TEST_F(AutoSaveScreen, LosingFocusSavesWhatWaitsAndAnEndedEditorSavesNothing)
{
    const AutoSave::PauseOverride pause(60000);
    auto* autoSave = new AutoSave(*editor, [this] { ++saves; });
    deactivateApplication();
    EXPECT_EQ(saves, 0); // nothing typed, nothing saved

    QTest::keyClicks(field, QStringLiteral("A"));
    deactivateApplication();
    EXPECT_EQ(saves, 1);
    EXPECT_FALSE(autoSave->isPending());

    QTest::mouseClick(field, Qt::LeftButton);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_EQ(saves, 2);

    QTest::keyClicks(field, QStringLiteral("B"));
    autoSave->cancel();
    deactivateApplication();
    EXPECT_EQ(saves, 2);

    // Its own leave or close saved: a hidden editor is not saved again.
    QTest::keyClicks(field, QStringLiteral("C"));
    editor->hide();
    autoSave->flush();
    EXPECT_EQ(saves, 2);
}

// A sheet of another record open over the editor may hold a record not ready to be written: the save
// waits until it closes. A sheet that the editor itself opened does not hold it back.
TEST_F(AutoSaveScreen, ASheetOfAnotherRecordHoldsTheSaveBack)
{
    const AutoSave::PauseOverride pause(60000);
    auto* autoSave = new AutoSave(*editor, [this] { ++saves; });
    QTest::keyClicks(field, QStringLiteral("A"));
    {
        QDialog other(&window);
        other.setWindowModality(Qt::ApplicationModal);
        other.show();
        ASSERT_EQ(QApplication::activeModalWidget(), &other);
        deactivateApplication();
        EXPECT_EQ(saves, 0);
        EXPECT_TRUE(autoSave->isPending());
    }
    deactivateApplication();
    EXPECT_EQ(saves, 1);

    QTest::keyClicks(field, QStringLiteral("B"));
    QDialog own(editor);
    own.setWindowModality(Qt::ApplicationModal);
    own.show();
    deactivateApplication();
    EXPECT_EQ(saves, 2);
}
