// The welcome dialog's "Début d'activité" takes the date typed after one click where a user's lands.
#include "App/OnboardingDialog.h"
#include "App/ShellStore.h"
#include "DateFieldClicks.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "TestSupport.h"
#include "UI/DateField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

TEST(OnboardingDates, TheActivityStartTakesTheDateTypedAfterOneClick)
{
    // The refusal checked at the end is French text, so the language is fixed for the whole test
    // whatever the machine uses.
    AppLanguage::Override french(AppLanguage::french);
    MemoryShellStore store;
    MemoryDefaults defaults;
    OnboardingDialog dialog(store, defaults);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus goes to the active window, so typing before this point could miss the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.goToCompanyStep();
    // Lets the step change and its pending layout take effect before any click is aimed at a
    // field.
    QApplication::processEvents();
    auto* start = dialog.findChild<DateField*>(QStringLiteral("activityStartField"));
    ASSERT_NE(start, nullptr);
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("nameField"));
    ASSERT_NE(name, nullptr);

    // The rows run in order on one dialog, and the order matters: "7/4" has no year and takes 2025
    // from the row before it. Dates read day first, so "01/12/2026" is 1 December, and eight
    // digits without separators are accepted too.
    const tavolin::testing::TypedDate cases[] = {
        {0, "01/12/2026", QDate(2026, 12, 1)},
        {1, "01.03.2026", QDate(2026, 3, 1)},
        {2, "15-12-2026", QDate(2026, 12, 15)},
        {2, "02012025", QDate(2025, 1, 2)},
        // In part, taken on leaving with the year shown.
        {1, "7/4", QDate(2025, 4, 7)},
    };
    for (const tavolin::testing::TypedDate& test : cases) {
        SCOPED_TRACE(test.text);
        clickAndTypeDate(*start, test.part, QString::fromLatin1(test.text));
        // Clicking another field makes the date field lose the focus, which is when a partial
        // entry such as "7/4" is completed.
        clickInto(*name);
        EXPECT_EQ(start->date(), test.expected);
        EXPECT_EQ(store.company().activityStart.date(), test.expected);
    }

    // What is no date leaves the stored one and says so.
    clickAndTypeDate(*start, 0, QStringLiteral("31/04/2025"));
    // April has 30 days, so the entry is refused on leaving, and the store keeps 7 April 2025 from
    // the last row above.
    clickInto(*name);
    EXPECT_EQ(store.company().activityStart.date(), QDate(2025, 4, 7));
    // The message quotes the text as typed and the date that was kept, so it too depends on the
    // last row.
    EXPECT_EQ(start->typing().lastRefusal(),
        QStringLiteral("« 31/04/2025 » n'est pas une date : la date reste le 07/04/2025."));
}
