// The welcome dialog laid out for the longest language: the regime control stays on one row in each.
#include "App/OnboardingDialog.h"
#include "App/ShellStore.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Settings/views/LegalFormPicker.h"
#include "TestSupport.h"
#include "UI/FormControls.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(WelcomeLayout, TheRegimeControlStaysOnOneRowInEveryLanguage)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.rawValue().toStdString());
        AppLanguage::Override bound(language);
        MemoryShellStore store; // a sole trader's company, as a first start has it
        MemoryDefaults defaults;
        OnboardingDialog dialog(store, defaults);
        dialog.show();
        dialog.goToCompanyStep();
        for (int pass = 0; pass < 3; ++pass)
            QApplication::processEvents();
        auto* picker = dialog.findChild<LegalFormPicker*>();
        ASSERT_NE(picker, nullptr);
        PremiumSegmented* regime = picker->regime();
        ASSERT_NE(regime, nullptr);
        EXPECT_FALSE(regime->isColumn()) << regime->width() << " of " << picker->width();
        const QRect inPicker(regime->mapTo(picker, QPoint()), regime->size());
        EXPECT_TRUE(picker->rect().contains(inPicker));
        dialog.grab().save(
            tavolin::testing::galleryPath(QStringLiteral("welcome-company-%1.png").arg(language.rawValue())));
    }
}
