#include "App/StartupMaintenance.h"

#include "App/AppNavigation.h"
#include "App/ShellStore.h"
#include "Foundation/UserDefaults.h"
#include "ShellFakes.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

CompanyProfile completeCompany()
{
    CompanyProfile company;
    company.name = QStringLiteral("Atelier Lumière");
    company.siren = QStringLiteral("123456789");
    company.addressLine1 = QStringLiteral("3 rue des Lilas");
    company.postalCode = QStringLiteral("69001");
    company.city = QStringLiteral("Lyon");
    return company;
}

struct MaintenanceFixture {
    MaintenanceFixture()
        : navigation({}, defaults)
    {
        StartupTasks tasks = StartupTasks::none();
        tasks.seedDefaultLinks = [this] { log << QStringLiteral("links"); };
        tasks.preloadPostalCodes = [this] { log << QStringLiteral("postal"); };
        tasks.importAttachmentFiles = [this] {
            log << QStringLiteral("attachments");
            return importFailure;
        };
        tasks.removeSyncDuplicates = [this] {
            log << QStringLiteral("cleanup");
            return std::optional<QString>();
        };
        tasks.cloudKitStarted = [this] { return cloudKit; };
        tasks.initialImportSettled = [this] { return settled; };
        tasks.runDueInvoices = [this](const QDateTime&) { log << QStringLiteral("invoices"); };
        tasks.runDueExpenses = [this](const QDateTime&) { log << QStringLiteral("expenses"); };
        tasks.rescheduleReminders = [this] { log << QStringLiteral("reminders"); };
        tasks.reindexSearch = [this] { log << QStringLiteral("search"); };
        maintenance = std::make_unique<StartupMaintenance>(store, navigation, defaults, tasks);
        maintenance->testHarness = false;
    }

    MemoryDefaults defaults;
    MemoryShellStore store;
    AppNavigation navigation;
    QStringList log;
    bool cloudKit = false;
    bool settled = true;
    std::optional<QString> importFailure;
    std::unique_ptr<StartupMaintenance> maintenance;
};

// The steps run one per turn of the event loop: this runs the loop until they are over.
void settle(StartupMaintenance& maintenance)
{
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return !maintenance.isBusy(); }));
}

void runStartup(MaintenanceFixture& fixture)
{
    fixture.maintenance->runStartupMaintenance();
    settle(*fixture.maintenance);
}

} // namespace

TEST(StartupMaintenance, StartUpRunsEveryStepInOrder)
{
    MaintenanceFixture fixture;
    CompanyProfile company = completeCompany();
    company.legalFormRaw = QStringLiteral("eiReal");
    company.discountText = QStringLiteral("Pas d'escompte pour paiement anticipé.");
    fixture.store.companies = {company};

    // Nothing runs before the window has had its turn; then one step per turn, in order.
    fixture.maintenance->runStartupMaintenance();
    EXPECT_TRUE(fixture.log.isEmpty());
    EXPECT_TRUE(fixture.maintenance->isBusy());
    settle(*fixture.maintenance);
    EXPECT_EQ(fixture.log,
        (QStringList{
            "links", "postal", "attachments", "cleanup", "invoices", "expenses", "reminders", "search"}));
    EXPECT_EQ(
        fixture.store.company().discountText, QStringLiteral("Escompte pour paiement anticipé : néant"));
    // The new wording is saved at once, not left for a save that may never come.
    EXPECT_EQ(fixture.store.saveCount, 1);
    EXPECT_EQ(fixture.store.savedCompanies.first().discountText,
        QStringLiteral("Escompte pour paiement anticipé : néant"));
    EXPECT_EQ(fixture.navigation.legalForm(), LegalForm::eiReal);
    EXPECT_EQ(fixture.navigation.accountingBasis(), AccountingBasis::cash);
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("onboardingDone")));

    // Only the exact old wording is replaced.
    company.discountText = QStringLiteral("pas d'escompte pour paiement anticipé.");
    fixture.store.companies = {company};
    fixture.store.savedCompanies = fixture.store.companies;
    runStartup(fixture);
    EXPECT_EQ(fixture.store.company().discountText, company.discountText);
    EXPECT_EQ(fixture.store.saveCount, 1) << "nothing changed: nothing saved";

    fixture.log.clear();
    fixture.maintenance->refreshOnActivation(false);
    EXPECT_FALSE(fixture.maintenance->isBusy());
    fixture.maintenance->refreshOnActivation(true);
    settle(*fixture.maintenance);
    EXPECT_EQ(fixture.log, (QStringList{"cleanup", "invoices", "expenses", "reminders", "search"}));
}

TEST(StartupMaintenance, AFailedSaveOfTheUpkeepIsReported)
{
    MaintenanceFixture fixture;
    CompanyProfile company = completeCompany();
    company.discountText = QStringLiteral("Pas d'escompte pour paiement anticipé.");
    fixture.store.companies = {company};
    fixture.store.failSavesWith = QStringLiteral("Le disque est plein.");
    fixture.importFailure = QStringLiteral("Le fichier est en lecture seule.");
    QSignalSpy failed(fixture.maintenance.get(), &StartupMaintenance::saveFailed);
    runStartup(fixture);
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).first().toString(), QStringLiteral("Le disque est plein."));
    EXPECT_EQ(failed.at(1).first().toString(), QStringLiteral("Le fichier est en lecture seule."));
    // The other steps still ran.
    EXPECT_EQ(fixture.log.size(), 8);
}

TEST(StartupMaintenance, OnboardingOpensOnlyForAnIncompleteCompanyWithoutDocuments)
{
    {
        MaintenanceFixture empty;
        QSignalSpy requested(empty.maintenance.get(), &StartupMaintenance::onboardingRequested);
        runStartup(empty);
        EXPECT_EQ(requested.count(), 1);
        EXPECT_EQ(empty.store.companies.size(), 1); // a company with default values was made
        EXPECT_FALSE(empty.defaults.contains(QStringLiteral("onboardingDone")));
    }
    {
        MaintenanceFixture withDocument;
        withDocument.store.documents = {SearchableDocument{}};
        QSignalSpy requested(withDocument.maintenance.get(), &StartupMaintenance::onboardingRequested);
        runStartup(withDocument);
        EXPECT_EQ(requested.count(), 0);
        EXPECT_TRUE(withDocument.defaults.boolean(QStringLiteral("onboardingDone")));
    }
    {
        MaintenanceFixture done;
        done.defaults.setValue(QStringLiteral("onboardingDone"), true);
        QSignalSpy requested(done.maintenance.get(), &StartupMaintenance::onboardingRequested);
        runStartup(done);
        EXPECT_EQ(requested.count(), 0);
    }
    {
        MaintenanceFixture underTests;
        underTests.maintenance->testHarness = true;
        QSignalSpy requested(underTests.maintenance.get(), &StartupMaintenance::onboardingRequested);
        runStartup(underTests);
        EXPECT_EQ(requested.count(), 0);
        EXPECT_FALSE(underTests.defaults.contains(QStringLiteral("onboardingDone")));
    }
}

TEST(StartupMaintenance, TheDecisionWaitsForTheIntroAndForTheFirstImport)
{
    MaintenanceFixture fixture;
    fixture.navigation.setPresentingIntro(true);
    QSignalSpy requested(fixture.maintenance.get(), &StartupMaintenance::onboardingRequested);
    runStartup(fixture);
    EXPECT_TRUE(fixture.maintenance->onboardingWaitsForIntro());
    EXPECT_EQ(requested.count(), 0);
    fixture.navigation.setPresentingIntro(false);
    fixture.maintenance->introFinished();
    EXPECT_FALSE(fixture.maintenance->onboardingWaitsForIntro());
    tavolin::testing::spin(StartupMaintenance::onboardingDelayAfterIntroMs / 2);
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return requested.count() == 1; }));

    MaintenanceFixture syncing;
    syncing.cloudKit = true;
    syncing.settled = false;
    QSignalSpy syncRequested(syncing.maintenance.get(), &StartupMaintenance::onboardingRequested);
    syncing.maintenance->startOnboardingCheck();
    EXPECT_EQ(syncRequested.count(), 0);
    tavolin::testing::spin(StartupMaintenance::importCheckIntervalMs * 2 + 100);
    syncing.settled = true; // the remaining checks pass without waiting
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return syncRequested.count() == 1; }, 2000));
    EXPECT_EQ(syncing.log, (QStringList{"cleanup"}));
}

TEST(StartupMaintenance, ACompleteCompanyFromAnotherDeviceClosesTheWizard)
{
    MaintenanceFixture fixture;
    runStartup(fixture);
    ASSERT_TRUE(fixture.maintenance->onboardingOpen());
    fixture.log.clear();

    fixture.maintenance->handleRemoteStoreChange(); // nothing complete yet: immediate clean-up
    EXPECT_EQ(fixture.log, (QStringList{"cleanup"}));
    fixture.store.companies.append(completeCompany());
    QSignalSpy dismissed(fixture.maintenance.get(), &StartupMaintenance::onboardingDismissed);
    fixture.maintenance->handleRemoteStoreChange();
    EXPECT_EQ(dismissed.count(), 1);
    EXPECT_TRUE(fixture.defaults.boolean(QStringLiteral("onboardingDone")));
    EXPECT_EQ(fixture.log.size(), 1);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return fixture.log.size() == 2; }, 2000));
}

TEST(StartupMaintenance, CompanyChangesReachTheNavigationAndReplanReminders)
{
    MaintenanceFixture fixture;
    runStartup(fixture);
    fixture.log.clear();
    CompanyProfile company = fixture.store.company();
    company.legalFormRaw = QStringLiteral("sasu");
    fixture.store.setCompany(company);
    fixture.maintenance->companyChanged();
    EXPECT_EQ(fixture.navigation.legalForm(), LegalForm::sasu);
    EXPECT_EQ(fixture.navigation.accountingBasis(), AccountingBasis::accrual);
    EXPECT_EQ(fixture.log, (QStringList{"reminders", "reminders"}));

    company.legalFormRaw = QStringLiteral("eurl");
    fixture.store.setCompany(company);
    fixture.log.clear();
    fixture.maintenance->companyChanged();
    EXPECT_EQ(fixture.log, (QStringList{"reminders"}));
}
