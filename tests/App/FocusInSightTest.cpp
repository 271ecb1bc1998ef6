// Every sheet and every section on a small laptop's screen, by the keyboard alone: the control a sheet
// opens in, and each control Tab and Shift+Tab reach, stands in sight with its ring in every scroll area
// around it, so that nobody types into a field out of view.
#include "App/MainWindow.h"
#include "App/RootView.h"
#include "BusinessUnderWay.h"
#include "Foundation/AppLanguage.h"
#include "Settling.h"
#include "SheetKinds.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/KeyboardAccess.h"
#include "UI/Sheets.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollArea>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const QRect smallScreen(0, 0, 1024, 600);

QString described(const QWidget* widget)
{
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->accessibleName().isEmpty()) text += u" «" + widget->accessibleName() + u'»';
    if (!widget->objectName().isEmpty()) text += u" (" + widget->objectName() + u')';
    return text;
}

// Whether `widget` shows in every scroll area around it (one longer than the view shows its start).
bool inSight(const QWidget* widget)
{
    for (const QWidget* around = widget->parentWidget(); around && !around->isWindow();
         around = around->parentWidget()) {
        const auto* area = qobject_cast<const QScrollArea*>(around);
        if (!area || !area->widget() || !area->widget()->isAncestorOf(widget)) continue;
        const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
        const QRect view = area->viewport()->rect();
        const auto shows = [](int start, int end, int viewStart, int viewEnd) {
            if (end - start > viewEnd - viewStart) return start >= viewStart && start < viewEnd;
            return start >= viewStart && end <= viewEnd;
        };
        if (!shows(place.top(), place.bottom(), view.top(), view.bottom())
            || !shows(place.left(), place.right(), view.left(), view.right()))
            return false;
    }
    return true;
}

// What the ring goes round while `focus` has the focus.
const QWidget* ringed(QWidget* focus)
{
    const FocusRing* ring = FocusRing::current();
    return ring && ring->target() ? ring->target() : focus;
}

// The controls of `window` that stood out of sight once they had the focus: where it opened, then at
// each press of Tab round its stops, then of Shift+Tab back.
QStringList outOfSight(QWidget* window)
{
    QStringList hidden;
    const auto look = [&] {
        QApplication::processEvents();
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->window() == window && !inSight(ringed(focus))) hidden.append(described(focus));
    };
    look();
    const qsizetype stops = tabOrder(window).size();
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
        for (qsizetype press = 0; press < stops; ++press) {
            pressKey(key);
            look();
        }
    }
    hidden.removeDuplicates();
    return hidden;
}

} // namespace

TEST(FocusInSight, EverySheetsFocusStaysInSightOnASmallScreen)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    setSheetArea(smallScreen);
    for (const SheetKind& kind : sheetKinds()) {
        SCOPED_TRACE(kind.name);
        auto context = StoreContext::inMemory();
        context->create<Company>();
        QWidget window;
        window.resize(smallScreen.size());
        window.show();
        std::unique_ptr<QDialog> sheet(kind.open(*context, &window));
        ASSERT_TRUE(showActive(*sheet));
        EXPECT_EQ(outOfSight(sheet.get()), QStringList());
        sheet->done(QDialog::Rejected);
        context->rollback();
    }
    setSheetArea(std::nullopt);
}

TEST(FocusInSight, EverySectionsFocusStaysInSightInTheSmallestWindow)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    ProgramOnFile program;
    fillBusinessUnderWay(program.context());
    ASSERT_TRUE(program.context().save());
    program.app->showMainWindow();
    MainWindow& window = *program.app->window();
    window.rootView()->animateSections = false;
    window.resize(MainWindow::minimumWithStore);
    ASSERT_TRUE(showActive(window));
    for (const AppSection section : allCases<AppSection>()) {
        SCOPED_TRACE(rawValue(section).toStdString());
        program.app->navigation()->setSection(section);
        ASSERT_TRUE(workersSettle());
        spin(50);
        EXPECT_EQ(outOfSight(&window), QStringList());
    }
}
