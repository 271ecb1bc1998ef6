// Every sheet and dialog fits the screen's free area: on a 1366 × 768 screen and on one the size of
// the window at its smallest, none is taller or wider than the room, and every button outside the part
// that scrolls lies whole inside the sheet, so that all of them can be reached.
#include "App/MainWindow.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/AppLanguage.h"
#include "OutOfReach.h"
#include "SheetKinds.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/Sheets.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QScrollArea>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

bool insideScrollArea(const QWidget* widget, const QWidget* sheet)
{
    for (const QWidget* parent = widget->parentWidget(); parent && parent != sheet;
         parent = parent->parentWidget())
        if (qobject_cast<const QScrollArea*>(parent)) return true;
    return false;
}

} // namespace

TEST(SheetsOnScreen, EverySheetFitsTheScreenWithEveryButtonInReach)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    const QRect screens[] = {QRect(0, 0, 1366, 768), QRect(QPoint(0, 0), MainWindow::minimumWithStore)};
    for (const QRect& area : screens) {
        setSheetArea(area);
        for (const SheetKind& kind : sheetKinds()) {
            SCOPED_TRACE(std::string(kind.name) + " on " + std::to_string(area.width()) + "×"
                + std::to_string(area.height()));
            auto context = tavolin::testing::storeFile();
            context->create<Company>();
            QWidget window;
            window.resize(area.size());
            window.show();
            std::unique_ptr<QDialog> sheet(kind.open(*context, &window));
            sheet->show();
            QApplication::processEvents();
            EXPECT_LE(sheet->width(), area.width());
            EXPECT_LE(sheet->height(), area.height());
            int buttons = 0;
            for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>()) {
                if (!button->isVisible() || insideScrollArea(button, sheet.get())) continue;
                ++buttons;
                const QRect inSheet(button->mapTo(sheet.get(), QPoint()), button->size());
                EXPECT_TRUE(sheet->rect().contains(inSheet))
                    << button->objectName().toStdString() << " " << button->text().toStdString() << " at "
                    << inSheet.y() << "+" << inSheet.height() << " in " << sheet->height();
                // Nothing covers or cuts it.
                EXPECT_EQ(button->visibleRegion().boundingRect(), button->rect())
                    << button->objectName().toStdString() << " " << button->text().toStdString();
            }
            EXPECT_GT(buttons, 0);
            EXPECT_EQ(tavolin::testing::beyondTheWindow(*sheet), QStringList());
            EXPECT_EQ(tavolin::testing::squeezedTexts(*sheet), QStringList());
            EXPECT_EQ(tavolin::testing::twoDigitYears(*sheet), QStringList());
            sheet->reject();
            context->rollback();
        }
    }
    setSheetArea(std::nullopt);
}

// A sheet that grows while open (the backup's password fields, shown by its switch) stays within the
// screen's free area, its buttons in reach, on a 1024 × 600 screen and on one the window's smallest size.
TEST(SheetsOnScreen, ASheetThatGrowsWhileOpenStaysOnTheScreen)
{
    SpringValue::setAnimationsEnabled(false);
    AppLanguage::Override french(AppLanguage::french);
    const QRect screens[] = {QRect(0, 0, 1024, 600), QRect(QPoint(0, 0), MainWindow::minimumWithStore)};
    for (const QRect& area : screens) {
        SCOPED_TRACE(std::to_string(area.width()) + "×" + std::to_string(area.height()));
        setSheetArea(area);
        auto context = tavolin::testing::storeFile();
        context->create<Company>();
        QWidget window;
        window.resize(area.size());
        window.show();
        BackupSaveSheet sheet(*context, &window);
        ASSERT_TRUE(showActive(sheet));
        const int before = sheet.height();
        sheet.protectSwitch()->setFocus();
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(sheet.protectSwitch()->isChecked());
        // The sheet fits itself once the change that made it grow is done.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return sheet.height() > before && sheet.height() <= area.height(); }, 5000))
            << sheet.height() << " in " << area.height();
        EXPECT_LE(sheet.width(), area.width());
        EXPECT_EQ(tavolin::testing::squeezedTexts(sheet), QStringList());
        sheet.reject();
    }
    setSheetArea(std::nullopt);
}
