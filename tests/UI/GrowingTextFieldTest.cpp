// The multi-line text box that grows with its text.
#include "UI/GrowingTextField.h"

#include "TestSupport.h"
#include "UI/Fonts.h"

#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(GrowingText, ShowsTheTextsLinesWithinTheBounds)
{
    struct Case {
        int content, minimum, maximum, shown;
    };
    const QList<Case> cases{
        {0, 1, 3, 1}, // an empty text still shows one line
        {1, 1, 3, 1}, {2, 1, 3, 2}, {3, 1, 3, 3}, {9, 1, 3, 3}, // beyond the largest count the box scrolls
        {1, 2, 4, 2}, {5, 0, 0, 1}, // bounds below one line are read as one line
        {5, 3, 2, 3}, // a largest count below the smallest is the smallest
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << each.content << " in " << each.minimum << "-" << each.maximum);
        EXPECT_EQ(GrowingText::shownLines(each.content, each.minimum, each.maximum), each.shown);
    }
}

TEST(GrowingText, TheBoxGrowsWithTypedLinesUpToItsLargestCountAndShrinksBack)
{
    registerApplicationFonts();
    for (bool framed : {true, false}) {
        SCOPED_TRACE(framed ? "framed" : "frameless");
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new GrowingTextField(QString(), QStringLiteral("Facultatif"), 1, 3, framed);
        field->setFont(styleFont(12));
        layout->addWidget(field);
        layout->addStretch(1);
        window.resize(320, 300);
        window.show();
        QApplication::processEvents();
        QSignalSpy edits(field, &GrowingTextField::edited);

        const int one = field->height();
        EXPECT_EQ(field->shownLines(), 1);
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("Livraison"));
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClicks(field, QStringLiteral("Montage"));
        QApplication::processEvents();
        EXPECT_EQ(field->shownLines(), 2);
        const int two = field->height();
        EXPECT_EQ(two - one, field->fontMetrics().lineSpacing());
        for (int line = 0; line < 4; ++line) {
            QTest::keyClick(field, Qt::Key_Return);
            QTest::keyClicks(field, QStringLiteral("Suite"));
        }
        QApplication::processEvents();
        EXPECT_EQ(field->shownLines(), 3);
        EXPECT_EQ(field->height(), one + 2 * field->fontMetrics().lineSpacing());
        EXPECT_EQ(edits.last().first().toString(), field->text());

        // A long line wraps at the box's width and counts as the lines it takes.
        field->setText(QString(200, u'm'));
        QApplication::processEvents();
        EXPECT_EQ(field->shownLines(), 3);

        const qsizetype editsBefore = edits.size();
        field->setText(QStringLiteral("Court"));
        QApplication::processEvents();
        EXPECT_EQ(field->shownLines(), 1);
        EXPECT_EQ(field->height(), one);
        EXPECT_EQ(edits.size(), editsBefore); // the program's own text is not an edit
    }
}
