/*
 * Checks where a search field lives and how it answers keys, by building real windows and letting
 * the event loop run before looking. Both tests add the field to a host's layout, show the window
 * and process events twice before checking whether the line edit sits in the window's toolbar or
 * stays in the screen. The first then deletes the screen, the second drives the keyboard in both
 * placements.
 */
#include "UI/WindowSearchField.h"

#include "UI/Environment.h"
#include "UI/PremiumHeader.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// A main window whose central region holds section screens, as the shell's detail column does.
struct SectionWindow {
    SectionWindow()
    {
        Environment::setHeaderInNavigationBar(sections, true);
        new QVBoxLayout(sections);
        window.setCentralWidget(sections);
        window.resize(900, 600);
    }
    QToolBar* toolbar() const { return window.findChild<QToolBar*>(QStringLiteral("premiumHeaderToolbar")); }
    QMainWindow window;
    // Owned by the window once it is the central widget, so nothing here deletes it.
    QWidget* sections = new QWidget;
};
} // namespace

TEST(WindowSearch, ASectionsFieldGoesToTheWindowToolbarAndLeavesWithItsScreen)
{
    SectionWindow shell;
    shell.window.show();
    auto* screen = new QWidget;
    auto* layout = new QVBoxLayout(screen);
    // The bottom margin of 10 must collapse as well, since the field's height is expected to be 0
    // once its line is in the toolbar.
    auto* field = new WindowSearchField(QStringLiteral("Rechercher un client"), QMargins(22, 0, 22, 10));
    layout->addWidget(field);
    shell.sections->layout()->addWidget(screen);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();

    ASSERT_TRUE(field->inToolbar());
    ASSERT_NE(shell.toolbar(), nullptr);
    EXPECT_TRUE(shell.toolbar()->isAncestorOf(field->lineEdit()));
    EXPECT_EQ(field->height(), 0) << "no empty band is left in the screen";
    EXPECT_EQ(field->lineEdit()->placeholderText(), "Rechercher un client");

    const int barHeight = shell.toolbar()->height();
    EXPECT_EQ(barHeight, sectionBarHeight);
    // Takes the layout and the field with it, so neither pointer may be used below.
    delete screen;
    // The bar stays, empty and as high, so that the next section's content does not move.
    ASSERT_NE(shell.toolbar(), nullptr);
    // Looked at before events run: the action must go during the deletion itself, while the height
    // is read after the relayout.
    EXPECT_TRUE(shell.toolbar()->actions().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(shell.toolbar()->height(), barHeight);
}

TEST(WindowSearch, CtrlFFocusesTheFieldAndEscapeEmptiesIt)
{
    for (const bool inWindowToolbar : {false, true}) {
        SectionWindow shell;
        QWidget standalone;
        new QVBoxLayout(&standalone);
        auto* field = new WindowSearchField(QStringLiteral("Nom, organisme, numéro, note…"));
        auto* other = new QLineEdit;
        QWidget* host = inWindowToolbar ? static_cast<QWidget*>(shell.sections) : &standalone;
        host->layout()->addWidget(field);
        host->layout()->addWidget(other);
        QWidget* top = inWindowToolbar ? static_cast<QWidget*>(&shell.window) : &standalone;
        top->show();
        // A widget has the focus only in the active window, which the hasFocus check below relies
        // on.
        QApplication::setActiveWindow(top);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(field->inToolbar(), inWindowToolbar);

        QSignalSpy changes(field, &WindowSearchField::textChanged);
        other->setFocus();
        // Sent to the other field, so the shortcut has to work from elsewhere in the window.
        QTest::keyClick(other, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(field->lineEdit()->hasFocus()) << inWindowToolbar;
        QTest::keyClicks(field->lineEdit(), "dup");
        // One signal for each key: "d", "du", "dup".
        EXPECT_EQ(changes.size(), 3);
        EXPECT_EQ(changes.last().first().toString(), "dup");
        QTest::keyClick(field->lineEdit(), Qt::Key_Escape);
        EXPECT_TRUE(field->text().isEmpty());
        EXPECT_EQ(changes.last().first().toString(), "");
    }
}
