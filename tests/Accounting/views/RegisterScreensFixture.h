// A store filled as a small business's year, the screens placed in a window as the shell does, and
// their pictures left in the gallery.
#pragma once

#include "../../Documents/EngineFixture.h"
#include "Accounting/Registers/RegisterReader.h"
#include "Foundation/UserDefaults.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "TestSupport.h"
#include "UI/PremiumAlert.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

namespace tavolin::testing {

class RegisterScreensFixture : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SpringValue::setAnimationsEnabled(false);
        premiumAlertHost(window.window.centralWidget());
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(top)) dialog->deleteLater();
        QCoreApplication::processEvents();
    }

    static Instant thisYear(int month, int dayOfMonth, int hour = 10)
    {
        return Calendar::current()
            .startOfDay(QDate(QDate::currentDate().year(), month, dayOfMonth))
            .addingSeconds(hour * 3600.0);
    }

    Expense* expense(
        const Instant& date, qint64 amount, const char* supplier, const char* label, const char* category)
    {
        auto* made = context->create<Expense>(date, amount);
        made->setSupplier(QString::fromUtf8(supplier));
        made->setLabel(QString::fromUtf8(label));
        made->setCategoryRaw(QString::fromUtf8(category));
        made->setCreatedAt(date);
        return made;
    }

    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    void show(QWidget* screen)
    {
        window.place(screen);
        EXPECT_TRUE(QTest::qWaitFor([screen] { return screen->isVisible(); }));
        settle();
    }
    // What the workers read of the store file is taken in: the screen shows the store as it is.
    static void settle() { EXPECT_TRUE(workersSettle()); }
    // The window, and any sheet open over it, as the user sees them.
    void picture(const QString& name, QWidget* sheet = nullptr)
    {
        settle();
        window.window.grab().save(galleryPath(name + QStringLiteral(".png")));
        if (sheet) sheet->grab().save(galleryPath(name + QStringLiteral("-sheet.png")));
    }

    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
    ShellLikeWindow window{QSize(1180, 780)};
};

} // namespace tavolin::testing
