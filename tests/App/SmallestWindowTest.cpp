// Every screen at the smallest size the window is made for (a small laptop's screen), in each of the four
// languages: its one-line texts and its buttons show whole, and nothing lies out of reach beyond the
// window or in a form that scrolls sideways.
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "App/RootView.h"
#include "App/TavolinApp.h"
#include "BusinessUnderWay.h"
#include "Foundation/AppLanguage.h"
#include "OutOfReach.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "UI/Labels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// What of the screen is cut: a one-line text narrower than its words, a button narrower than its text
// or reaching past the visible part of its parents.
QStringList cutTexts(QWidget* screen)
{
    QStringList cut;
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->wordWrap() || label->text().isEmpty()) continue;
        if (qobject_cast<ElidingLabel*>(label) || Qt::mightBeRichText(label->text())) continue;
        const int room = label->contentsRect().width() - label->indent() - 2 * label->margin();
        if (label->fontMetrics().horizontalAdvance(label->text()) > room + 1)
            cut << QStringLiteral("label \"%1\" (%2 of %3)")
                       .arg(label->text())
                       .arg(label->fontMetrics().horizontalAdvance(label->text()))
                       .arg(room);
    }
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (!button->isVisible() || button->text().isEmpty()) continue;
        if (button->width() < button->minimumSizeHint().width())
            cut << QStringLiteral("button \"%1\" (%2 of %3)")
                       .arg(button->text())
                       .arg(button->width())
                       .arg(button->minimumSizeHint().width());
    }
    // A button can keep its whole width and still be cut by a parent narrower than it (a row that
    // scrolls, a pane): only the part inside every ancestor shows.
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->width() <= 0) continue;
        const int left = button->mapToGlobal(QPoint(0, 0)).x();
        const int right = left + button->width();
        int shownLeft = left, shownRight = right;
        for (QWidget* ancestor = button->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
            const int ancestorLeft = ancestor->mapToGlobal(QPoint(0, 0)).x();
            shownLeft = qMax(shownLeft, ancestorLeft);
            shownRight = qMin(shownRight, ancestorLeft + ancestor->width());
            if (ancestor->isWindow()) break;
        }
        if (shownLeft > left + 1 || shownRight < right - 1)
            cut << QStringLiteral("button \"%1\" clipped (%2 of %3 shown)")
                       .arg(button->text().isEmpty() ? button->toolTip() : button->text())
                       .arg(qMax(0, shownRight - shownLeft))
                       .arg(button->width());
    }
    return cut;
}

} // namespace

TEST(SmallestWindow, EveryScreenShowsItsTextsWholeAndNothingOutOfReachInEveryLanguage)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        AppLanguage::Override bound(language);
        SCOPED_TRACE(language.rawValue().toStdString());
        tavolin::testing::ProgramOnFile program;
        const QHash<DocumentKind, QUuid> documents
            = tavolin::testing::fillBusinessUnderWay(program.context());
        ASSERT_TRUE(program.context().save());
        program.app->showMainWindow();
        MainWindow& window = *program.app->window();
        window.rootView()->animateSections = false;
        window.resize(MainWindow::minimumWithStore);
        QApplication::processEvents();
        for (const AppSection section : allCases<AppSection>()) {
            program.app->navigation()->setSection(section);
            // The documents' screens show their editor, the widest form of the program.
            if (section == AppSection::quotes)
                program.app->navigation()->setSelectedDocumentID(documents.value(DocumentKind::quote));
            if (section == AppSection::invoices)
                program.app->navigation()->setSelectedDocumentID(documents.value(DocumentKind::invoice));
            // Made whole, with what its workers read, however long a busy machine takes.
            ASSERT_TRUE(tavolin::testing::screensSettle());
            QWidget* screen = window.rootView()->currentScreen();
            ASSERT_NE(screen, nullptr);
            // The declarations' cards below the first screenful come a moment later: all are checked.
            if (auto* declarations = qobject_cast<DeclarationsView*>(screen)) {
                ASSERT_TRUE(QTest::qWaitFor([declarations] { return !declarations->cardsWaiting(); }, 5000));
                // The column lays out the last of them at the next turn, as it does before it paints.
                QApplication::processEvents();
            }
            const QString name = rawValue(section);
            window.grab().save(tavolin::testing::galleryPath(
                QStringLiteral("smallest-%1-%2.png").arg(language.rawValue(), name)));
            EXPECT_EQ(cutTexts(screen), QStringList()) << name.toStdString();
            EXPECT_EQ(tavolin::testing::beyondTheWindow(window), QStringList()) << name.toStdString();
            EXPECT_EQ(tavolin::testing::squeezedTexts(window), QStringList()) << name.toStdString();
            EXPECT_EQ(tavolin::testing::twoDigitYears(window), QStringList()) << name.toStdString();
        }
    }
}
