// The welcome dialog's town field: a postal code the bundled list gives several towns for offers them,
// and one is picked by the keys alone.
#include "App/OnboardingDialog.h"
#include "App/ShellStore.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Parties/PostalCodeDirectory.h"
#include "TestSupport.h"
#include "UserInput.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The list of towns offered, when it shows.
QAbstractItemView* offeredTowns(QWidget& dialog)
{
    for (QAbstractItemView* list : dialog.findChildren<QAbstractItemView*>())
        if (list->isVisible() && list->accessibleName() == QStringLiteral("Communes de ce code postal"))
            return list;
    return nullptr;
}

QStringList rows(QAbstractItemView& list)
{
    QStringList texts;
    for (int row = 0; row < list.model()->rowCount(); ++row)
        texts.append(list.model()->index(row, 0).data().toString());
    return texts;
}

} // namespace

TEST(OnboardingTown, APostalCodeOfSeveralTownsOffersThemAndOneIsPickedByKeys)
{
    AppLanguage::Override french(AppLanguage::french);
    ASSERT_TRUE(PostalCodeDirectory::shared()); // the bundled list, built once
    const struct {
        const char* code;
        QStringList towns;
        int downs; // presses of Down before Return
        const char* picked;
    } cases[] = {
        {"75015", {QStringLiteral("Issy-les-Moulineaux"), QStringLiteral("Paris")}, 2, "Paris"},
        {"75016", {QStringLiteral("Boulogne-Billancourt"), QStringLiteral("Paris")}, 1,
            "Boulogne-Billancourt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        MemoryShellStore store;
        MemoryDefaults defaults;
        OnboardingDialog dialog(store, defaults);
        ASSERT_TRUE(showActive(dialog));
        dialog.goToCompanyStep();
        QApplication::processEvents();
        auto* postalCode = dialog.findChild<QLineEdit*>(QStringLiteral("postalCodeField"));
        auto* city = dialog.findChild<QLineEdit*>(QStringLiteral("cityField"));
        ASSERT_TRUE(postalCode && city);
        // From the address, Tab leads to the postal code, scrolled into view.
        auto* address = dialog.findChild<QLineEdit*>(QStringLiteral("addressField"));
        ASSERT_TRUE(address);
        address->setFocus(Qt::MouseFocusReason);
        pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), postalCode);
        for (const QChar digit : QString::fromLatin1(c.code))
            QTest::keyClick(QApplication::focusWidget(), digit.toLatin1());
        QApplication::processEvents();
        // The towns of the code are offered under the town field, which takes the keys.
        EXPECT_EQ(QApplication::focusWidget(), city);
        QAbstractItemView* list = offeredTowns(dialog);
        ASSERT_TRUE(list);
        EXPECT_EQ(rows(*list), c.towns);
        dialog.grab().save(
            galleryPath(QStringLiteral("welcome-towns-%1.png").arg(QString::fromLatin1(c.code))));
        EXPECT_TRUE(city->accessibleDescription().contains(c.towns.first()))
            << city->accessibleDescription().toStdString();
        for (int down = 0; down < c.downs; ++down)
            pressKey(Qt::Key_Down);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(city->text(), QString::fromUtf8(c.picked));
        EXPECT_EQ(store.company().city, QString::fromUtf8(c.picked));
        EXPECT_EQ(store.company().postalCode, QString::fromLatin1(c.code));
        EXPECT_FALSE(offeredTowns(dialog));
        EXPECT_TRUE(dialog.isVisible()); // Return picked the town; the dialog stays
    }
}
