// Every text of the running program reads when the desktop switches between light and dark under it,
// both ways: in every section (each made in one appearance and shown in the other, and made anew after
// the switch), in the sidebar and on the welcome sheet. The switch comes as the desktop's does: the
// settings portal's signal on the session bus.
#include "../UI/PrivateSessionBus.h"
#include "App/MainWindow.h"
#include "App/OnboardingDialog.h"
#include "App/RootView.h"
#include "App/StartupMaintenance.h"
#include "BusinessUnderWay.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"
#include "Model/Client.h"
#include "Model/Contact.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/TaskItem.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "TestSupport.h"
#include "TextContrast.h"
#include "UI/DesktopColorScheme.h"
#include "UI/Palette.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QStackedWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// WCAG's floor for large text: under it a text does not read, whatever its size.
constexpr double readableContrast = 3.0;
constexpr uint portalDark = 1;
constexpr uint portalLight = 2;

// A business under way, with a record in every section that lists some.
void fill(StoreContext& context)
{
    fillBusinessUnderWay(context);
    Client* client = context.fetch<Client>().first();
    client->setEmail(QStringLiteral("contact@martin.example"));
    context.create<Contact>(QStringLiteral("Julie Perrin"), QStringLiteral("Cabinet Perrin"));
    context.create<Memo>(QStringLiteral("Salon de mars"), QStringLiteral("Stand B12, badge à retirer."));
    context.create<TaskItem>(QStringLiteral("Relancer la banque"));
    const Instant day = Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 1, 14));
    auto* sale = context.create<Payment>(day, 4990);
    sale->setLabel(QStringLiteral("Vente au comptoir"));
}

class AppearanceSwitch : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
    }
    void TearDown() override { QApplication::setPalette(light); }

    // The program starts in the desktop's appearance of the moment, on the records of a business under
    // way or, without them, on an empty store as at the first start.
    void start(bool withRecords)
    {
        if (withRecords) {
            fill(program.context());
            ASSERT_TRUE(program.context().save());
        }
        portal.setSchemeQuietly(startsDark() ? portalDark : portalLight);
        followDesktopColorScheme(*qApp, scheme, program.defaults);
        scheme.start();
        ASSERT_TRUE(waitUntil([&] { return scheme.isSettled(); }));
        ASSERT_EQ(isDarkAppearance(nullptr), startsDark());
        program.app->showMainWindow();
        window().rootView()->animateSections = false;
        window().resize(1200, 800);
        QApplication::processEvents();
    }

    bool startsDark() const { return GetParam(); }
    MainWindow& window() { return *program.app->window(); }

    // The desktop switches; once the window has taken the new palette, what follows it runs.
    void switchDesktop(bool dark)
    {
        portal.setScheme(dark ? portalDark : portalLight);
        ASSERT_TRUE(waitUntil([&] { return isDarkAppearance(&window()) == dark; }, 5000));
        settle();
    }
    static void settle() { EXPECT_TRUE(screensSettle()); }

    // The texts of `shown` that do not read, its picture left in the gallery as `name`.
    static QStringList unreadable(QWidget& shown, const QString& name)
    {
        const QImage image = shown.grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(galleryPath(QStringLiteral("switch-%1.png").arg(name)));
        return poorlyContrastedTexts(&shown, image, readableContrast);
    }

    QString appearance() const
    {
        return isDarkAppearance(nullptr) ? QStringLiteral("dark") : QStringLiteral("light");
    }

    AppLanguage::Override french{AppLanguage::french};
    const QPalette light = QApplication::palette();
    PrivateSessionBus bus;
    FakeSettingsPortal portal{bus.connect(QStringLiteral("portal"))};
    ProgramOnFile program;
    DesktopColorScheme scheme{bus.connect(QStringLiteral("program"))};
};

// Each section is made in the appearance of the moment and checked, then the desktop switches and it is
// checked again: the sections alternate between made light and made dark, and the two starts cover
// both for each.
TEST_P(AppearanceSwitch, EveryTextOfEverySectionReadsAfterEachSwitch)
{
    ASSERT_NO_FATAL_FAILURE(start(true));
    bool dark = startsDark();
    for (const AppSection section : allCases<AppSection>()) {
        program.app->navigation()->setSection(section);
        settle();
        const QString made = appearance();
        EXPECT_EQ(unreadable(window(), rawValue(section) + u'-' + made), QStringList())
            << qPrintable(rawValue(section)) << " made " << qPrintable(made);
        dark = !dark;
        switchDesktop(dark);
        EXPECT_EQ(
            unreadable(window(), QStringLiteral("%1-%2-then-%3").arg(rawValue(section), made, appearance())),
            QStringList())
            << qPrintable(rawValue(section)) << " made " << qPrintable(made) << ", shown "
            << qPrintable(appearance());
    }
}

// The welcome sheet opens at the first start and stays while the desktop switches: both of its steps,
// there and back.
TEST_P(AppearanceSwitch, TheWelcomeSheetReadsAfterEachSwitch)
{
    ASSERT_NO_FATAL_FAILURE(start(false));
    RootView& root = *window().rootView();
    program.defaults.remove(QStringLiteral("onboardingDone"));
    program.app->maintenance()->startOnboardingCheck();
    ASSERT_TRUE(waitUntil([&] { return root.onboarding() != nullptr; }, 5000));
    OnboardingDialog& sheet = *root.onboarding();
    ASSERT_TRUE(waitUntil([&] { return sheet.isVisible(); }));
    bool dark = startsDark();
    for (const bool companyStep : {false, true}) {
        if (companyStep) sheet.goToCompanyStep();
        const QString step = companyStep ? QStringLiteral("company") : QStringLiteral("welcome");
        for (int round = 0; round < 3; ++round) {
            settle();
            EXPECT_EQ(
                unreadable(sheet, QStringLiteral("onboarding-%1-%2-%3").arg(step, appearance()).arg(round)),
                QStringList())
                << qPrintable(step) << " in " << qPrintable(appearance()) << " after " << round
                << " switches";
            if (round < 2) switchDesktop(dark = !dark);
        }
        // The sidebar behind the sheet, which the user sees around it.
        EXPECT_EQ(unreadable(window(), QStringLiteral("onboarding-behind-%1-%2").arg(step, appearance())),
            QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, AppearanceSwitch, ::testing::Bool(),
    [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Dark" : "Light"; });

} // namespace
