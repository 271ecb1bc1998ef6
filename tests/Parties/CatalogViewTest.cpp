/*
 * Drives the catalogue screen and its sheets as a user would, then reads the outcome back from an
 * in-memory store. The view passes a dialog it opens to runSheet, so a test sets that hook first,
 * then calls the action that opens the sheet and plays the user's part inside the hook while the
 * sheet exists. Checks after the call read the lines in the store and the sections of the view.
 * The last test opens the examples sheet without the view and follows its buttons, labels and
 * scroll position.
 */
#include "Documents/views/CatalogView.h"

#include "Documents/views/CatalogSheets.h"
#include "Documents/views/DocumentSubjects.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// Pending events are processed before the picture is taken, so that layout and repaints are done.
// The result of save() is not looked at: a picture that cannot be written fails no test.
void grab(QWidget& widget, const QString& name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screens");
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    widget.grab().save(folder + u'/' + name + QStringLiteral(".png"));
}
} // namespace

TEST(CatalogScreen, ExamplesBecomeLinesGroupedByCategory)
{
    auto context = StoreContext::inMemory();
    CatalogView view(*context);
    view.resize(900, 800);
    view.show();
    grab(view, "catalogue-empty");

    // The cast below is unchecked, so the hook must be replaced before a call that opens another
    // kind of sheet.
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& examples = static_cast<CatalogExamplesSheet&>(sheet);
        examples.add(3, 2); // Frais kilométriques
        examples.add(4, 0); // Livre numérique
        EXPECT_EQ(examples.addedCount(), 2);
        grab(sheet, "catalogue-examples");
    };
    view.showExamples();
    EXPECT_EQ(context->count<CatalogItem>(), 2);
    EXPECT_EQ(view.sectionTitles(), (QStringList{"Services et déplacements", "Ventes"}));

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<CatalogEditor&>(sheet);
        EXPECT_EQ(editor.title(), "Nouvelle prestation");
        editor.closeForm(); // never named: it goes away
    };
    view.createItem();
    EXPECT_EQ(context->count<CatalogItem>(), 2);

    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<CatalogEditor&>(sheet);
        QTest::keyClicks(editor.labelField(), "Conseil");
        EXPECT_TRUE(editor.canSave());
        grab(sheet, "catalogue-item-form");
        editor.save();
    };
    view.createItem();
    EXPECT_EQ(context->count<CatalogItem>(), 3);
    // A line saved without a category goes under "Sans catégorie", after the named sections.
    EXPECT_EQ(view.sectionTitles(), (QStringList{"Services et déplacements", "Ventes", "Sans catégorie"}));

    CatalogItem* existing = context->fetch<CatalogItem>().first();
    view.runSheet = [](QDialog& sheet) {
        sheet.show();
        auto& editor = static_cast<CatalogEditor&>(sheet);
        editor.labelField()->clear();
        // clear() is a change made by the program, for which QLineEdit emits textChanged but not
        // textEdited, so the signal a user's typing would send is emitted by hand.
        Q_EMIT editor.labelField()->textEdited(QString());
        editor.closeForm(); // an existing line whose label was erased is kept
        EXPECT_TRUE(editor.missingNote()->isVisible());
        // closeForm() left the sheet open with its note, so the hook hides it itself.
        sheet.hide();
    };
    view.edit(existing);
    EXPECT_EQ(context->count<CatalogItem>(), 3);
    existing->setLabel(QStringLiteral("Frais kilométriques"));
    ASSERT_TRUE(context->save());
    grab(view, "catalogue-list");
}

TEST(CatalogScreen, TheSubjectsButtonOpensTheSavedSubjectsSheet)
{
    auto context = StoreContext::inMemory();
    CatalogView view(*context);
    view.resize(900, 800);
    view.show();
    bool opened = false;
    view.runSheet = [&](QDialog& sheet) {
        auto* subjects = dynamic_cast<DocumentSubjectsSheet*>(&sheet);
        // A failed ASSERT leaves only this lambda, not the test; opened then stays false and is
        // checked after the click.
        ASSERT_TRUE(subjects);
        opened = true;
        sheet.show();
        QTest::keyClicks(subjects->newSubjectField(), "Maintenance mensuelle");
        QTest::keyClick(subjects->newSubjectField(), Qt::Key_Return);
        subjects->closeSheet();
    };
    QPushButton* button = nullptr;
    for (QPushButton* each : view.findChildren<QPushButton*>())
        if (each->text() == QStringLiteral("Objets")) button = each;
    ASSERT_TRUE(button);
    button->click();
    EXPECT_TRUE(opened);
    context->rollback(); // the sheet saved what it added
    ASSERT_EQ(context->count<Company>(), 1);
    EXPECT_EQ(context->fetch<Company>().first()->documentSubjects(), QStringList{"Maintenance mensuelle"});
}

// An example added shows as added where it is: the other examples keep their buttons and the sheet
// stays where it was scrolled to. One whose line went away meanwhile offers its button again.
TEST(CatalogScreen, AnExampleAddedShowsAsAddedInPlace)
{
    auto context = StoreContext::inMemory();
    CatalogExamplesSheet sheet(*context);
    sheet.resize(620, 520);
    sheet.show();
    QCoreApplication::processEvents();
    // Counts the buttons and labels bearing exactly this text. isVisibleTo() takes no account of
    // scrolling, so rows outside the viewport count too.
    const auto shown = [&sheet](const QString& text) {
        int count = 0;
        for (const QPushButton* button : sheet.findChildren<QPushButton*>())
            count += button->isVisibleTo(&sheet) && button->text() == text;
        for (const QLabel* label : sheet.findChildren<QLabel*>())
            count += label->isVisibleTo(&sheet) && label->text() == text;
        return count;
    };
    // A button in sight, as a user clicks it.
    const auto clickButton = [&sheet](int index) {
        // visibleRegion() is empty for a button scrolled out of the viewport, so index counts only
        // those in sight: 2 is the third of them, not necessarily the third of the sheet.
        QList<QPushButton*> buttons;
        for (QPushButton* button : sheet.findChildren<QPushButton*>())
            if (button->isVisibleTo(&sheet) && button->text() == u"Ajouter"
                && !button->visibleRegion().isEmpty())
                buttons << button;
        ASSERT_GT(buttons.size(), index);
        QTest::mouseClick(buttons[index], Qt::LeftButton);
        QCoreApplication::processEvents();
    };
    const int examples = shown(QStringLiteral("Ajouter"));
    ASSERT_GT(examples, 3);
    EXPECT_EQ(shown(QStringLiteral("Ajoutée")), 0);
    auto* scroller = sheet.findChild<QScrollArea*>();
    ASSERT_TRUE(scroller);
    QScrollBar* bar = scroller->verticalScrollBar();
    bar->setValue(bar->maximum() / 2);
    const int scrolled = bar->value();
    // At position 0, a sheet that jumped back to the top would look unmoved.
    ASSERT_GT(scrolled, 0);

    clickButton(2);
    EXPECT_EQ(context->count<CatalogItem>(), 1);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(shown(QStringLiteral("Ajouter")), examples - 1);
    EXPECT_EQ(shown(QStringLiteral("Ajoutée")), 1);
    EXPECT_EQ(bar->value(), scrolled);

    // The line is removed without the sheet taking part. After the next click the store holds one
    // line again, so the totals are those of the first click: one button returned and one used up,
    // examples - 1 + 1 - 1.
    context->remove(context->fetch<CatalogItem>().first());
    ASSERT_TRUE(context->save());
    clickButton(0);
    EXPECT_EQ(context->count<CatalogItem>(), 1);
    EXPECT_EQ(shown(QStringLiteral("Ajouter")), examples - 1);
    EXPECT_EQ(shown(QStringLiteral("Ajoutée")), 1);
}
