#include "App/StartupMaintenance.h"

#include "../Store/RawStore.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "App/ShellStore.h"
#include "App/StoreShellStore.h"
#include "Foundation/Coding.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Model/Schema.h"
#include "Model/ServiceLink.h"
#include "Shell/AppNavigation.h"
#include "ShellFakes.h"
#include "Store/StoreContext.h"
#include "Store/SyncCleanup.h"
#include "StoreOnFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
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

// A first start past the intro, before the welcome dialog.
struct MaintenanceFixture {
    MaintenanceFixture()
        : navigation({}, defaults)
    {
        StartupTasks tasks = StartupTasks::none();
        tasks.seedDefaultLinks = [this] { log << QStringLiteral("links"); };
        tasks.nameBankAccount = [this] { log << QStringLiteral("bank"); };
        tasks.preloadPostalCodes = [this] { log << QStringLiteral("postal"); };
        tasks.importAttachmentFiles = [this] {
            log << QStringLiteral("attachments");
            return importFailure;
        };
        tasks.removeSyncDuplicates = [this](StartupTasks::Done done) {
            log << QStringLiteral("cleanup");
            // A clean-up that looks on a worker ends later: the test ends it.
            if (cleanupEndsLater)
                cleanupDone = std::move(done);
            else
                done(std::nullopt);
        };
        tasks.cloudKitStarted = [this] { return cloudKit; };
        tasks.initialImportSettled = [this] {
            ++settledAsked;
            return settled;
        };
        tasks.runDueInvoices = [this](const QDateTime&) { log << QStringLiteral("invoices"); };
        tasks.runDueExpenses = [this](const QDateTime&) { log << QStringLiteral("expenses"); };
        tasks.rescheduleReminders = [this] { log << QStringLiteral("reminders"); };
        tasks.reindexSearch = [this] { log << QStringLiteral("search"); };
        maintenance = std::make_unique<StartupMaintenance>(store, navigation, defaults, tasks);
    }

    MemoryDefaults defaults = [] {
        MemoryDefaults seen;
        seen.setValue(QStringLiteral("introSeen"), true);
        return seen;
    }();
    MemoryShellStore store;
    AppNavigation navigation;
    QStringList log;
    bool cloudKit = false;
    bool settled = true;
    int settledAsked = 0; // how many times the first import was looked at
    bool cleanupEndsLater = false;
    StartupTasks::Done cleanupDone;
    std::optional<QString> importFailure;
    std::unique_ptr<StartupMaintenance> maintenance;
};

// The steps run one per turn of the event loop: this runs the loop until they are over.
void settle(StartupMaintenance& maintenance)
{
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return !maintenance.isBusy(); }));
}

// Turns of the event loop, in each of which a step due would run: a step asks for the next in the
// next turn.
void turns()
{
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

// The program's own upkeep over a store file, the wizard kept closed.
struct ShellOnFile {
    explicit ShellOnFile(const QString& path)
        : store(std::move(*StoreContext::open(path)))
        , navigation({}, defaults)
        , shell(store, navigation, defaults, StartupTasks::standard(store, defaults))
    { }
    StoreShellStore store;
    MemoryDefaults defaults = tavolin::testing::returningUser();
    AppNavigation navigation;
    StartupMaintenance shell;
};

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
        (QStringList{"links", "bank", "postal", "attachments", "cleanup", "invoices", "expenses", "reminders",
            "search"}));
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
    fixture.store.failSavesWith = StoreError::diskFull;
    fixture.importFailure = QStringLiteral("Le fichier est en lecture seule.");
    QSignalSpy failed(fixture.maintenance.get(), &StartupMaintenance::saveFailed);
    runStartup(fixture);
    ASSERT_EQ(failed.count(), 2);
    EXPECT_EQ(failed.at(0).first().toString(),
        QStringLiteral("Le disque est plein ; aucune modification n'a été écrite."));
    EXPECT_EQ(failed.at(1).first().toString(), QStringLiteral("Le fichier est en lecture seule."));
    // The other steps still ran.
    EXPECT_EQ(fixture.log.size(), 9);
}

TEST(StartupMaintenance, TheStepsAfterACleanUpThatEndsLaterWaitForIt)
{
    MaintenanceFixture fixture;
    fixture.store.companies = {completeCompany()};
    fixture.cleanupEndsLater = true;
    QSignalSpy failed(fixture.maintenance.get(), &StartupMaintenance::saveFailed);
    fixture.maintenance->runStartupMaintenance();
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return bool(fixture.cleanupDone); }));
    turns();
    EXPECT_EQ(fixture.log, (QStringList{"links", "bank", "postal", "attachments", "cleanup"}));
    EXPECT_TRUE(fixture.maintenance->isBusy());

    // Its failure is reported as any other, and the steps go on in their order.
    std::exchange(fixture.cleanupDone, {})(QStringLiteral("Le disque est plein."));
    settle(*fixture.maintenance);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.at(0).first().toString(), QStringLiteral("Le disque est plein."));
    EXPECT_EQ(fixture.log,
        (QStringList{"links", "bank", "postal", "attachments", "cleanup", "invoices", "expenses", "reminders",
            "search"}));

    // A return to the window while the clean-up still looks queues behind it, each step once.
    fixture.log.clear();
    fixture.maintenance->refreshOnActivation(true);
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return bool(fixture.cleanupDone); }));
    fixture.maintenance->refreshOnActivation(true);
    turns();
    EXPECT_EQ(fixture.log, (QStringList{"cleanup"}));
    std::exchange(fixture.cleanupDone, {})(std::nullopt);
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return bool(fixture.cleanupDone); }));
    std::exchange(fixture.cleanupDone, {})(std::nullopt);
    settle(*fixture.maintenance);
    EXPECT_EQ(fixture.log,
        (QStringList{"cleanup", "invoices", "expenses", "reminders", "search", "cleanup", "invoices",
            "expenses", "reminders", "search"}));

    // The window closed meanwhile: the end of the clean-up finds no one to tell.
    fixture.maintenance->refreshOnActivation(true);
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return bool(fixture.cleanupDone); }));
    fixture.maintenance.reset();
    fixture.cleanupDone(QStringLiteral("Le disque est plein."));
    turns();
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
    // Not at once: the intro's end has its moment first.
    turns();
    EXPECT_EQ(requested.count(), 0);
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return requested.count() == 1; }));

    MaintenanceFixture syncing;
    syncing.cloudKit = true;
    syncing.settled = false;
    QSignalSpy syncRequested(syncing.maintenance.get(), &StartupMaintenance::onboardingRequested);
    syncing.maintenance->startOnboardingCheck();
    EXPECT_EQ(syncRequested.count(), 0);
    // The import looked at twice more, still running: the decision waits on.
    const int asked = syncing.settledAsked;
    ASSERT_TRUE(tavolin::testing::waitUntil([&] { return syncing.settledAsked >= asked + 2; }));
    EXPECT_EQ(syncRequested.count(), 0);
    syncing.settled = true; // the remaining checks pass without waiting
    EXPECT_TRUE(tavolin::testing::waitUntil([&] { return syncRequested.count() == 1; }));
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

TEST(StartupTasks, AfterARestoreTheCleanUpReadsTheWholeStoreOnlyWhenARestoredRecordHasATwin)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    MemoryDefaults defaults;
    const QUuid id = QUuid::createUuid();
    {
        auto context = std::move(*StoreContext::open(path));
        context->create<Company>()->setName(QStringLiteral("Atelier"));
        context->create<Client>(QStringLiteral("Là avant"))->setId(id);
        context->create<Document>();
        Client* restored = context->create<Client>(QStringLiteral("Restauré"));
        ASSERT_TRUE(context->save());
        ASSERT_TRUE(context->setRestoredRows(RestoredRows::of({restored->persistentID()})));
    }
    StoreShellStore store(std::move(*StoreContext::open(path)));
    StoreContext& context = *store.storeContext();
    const StartupTasks tasks = StartupTasks::standard(store, defaults);
    std::optional<std::optional<QString>> outcome;
    const auto clean = [&] {
        outcome.reset();
        tasks.removeSyncDuplicates([&](std::optional<QString> failure) { outcome = failure; });
        ASSERT_TRUE(tavolin::testing::waitUntil([&] { return outcome.has_value(); }));
        EXPECT_EQ(*outcome, std::nullopt);
    };

    // The restored client has no twin: the clean-up reads none of the documents.
    clean();
    EXPECT_EQ(context.revision(EntityKind::document), 0u);
    EXPECT_EQ(context.restoredRows()->count(), 1);

    // Another device brought the twin of the one that was there: it goes.
    Client* duplicate = context.create<Client>(QStringLiteral("Restauré aussi"));
    duplicate->setId(id);
    ASSERT_TRUE(context.save());
    ASSERT_TRUE(context.setRestoredRows(
        RestoredRows::of(context.restoredRows()->identifiers() << duplicate->persistentID())));
    clean();
    EXPECT_EQ(duplicate->state(), Entity::State::gone);
    EXPECT_EQ(context.restoredRows()->count(), 1);
    EXPECT_EQ(context.count<Client>(), 2);
}

// A return to the window where nothing is due reads none of the large classes into the program's context
// (the home screen's figures then keep coming from the file, on a worker) and saves nothing; an invoice
// that fell due is drafted and saved once, without reading the expenses.
TEST(StartupTasks, AReturnToTheWindowWorksOnlyOnWhatIsDue)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    const Calendar calendar = Calendar::current();
    QUuid templateID;
    {
        auto context = std::move(*StoreContext::open(path));
        context->create<Company>()->setName(QStringLiteral("Atelier"));
        Client* client = context->create<Client>(QStringLiteral("Société Martin"), true);
        context->create<Document>()->setClient(client);
        context->create<Expense>(calendar.startOfDay(QDate(2026, 2, 2)), 1999);
        auto* recurring = context->create<RecurringInvoice>(
            QStringLiteral("Maintenance"), 1, calendar.startOfDay(QDate(2026, 3, 15)));
        recurring->setClient(client);
        templateID = recurring->id();
        ASSERT_TRUE(context->save());
    }
    ShellOnFile program(path);
    StoreContext& context = *program.store.storeContext();
    StartupMaintenance& shell = program.shell;
    QDateTime clock(QDate(2026, 3, 1), QTime(9, 0));
    shell.now = [&clock] { return clock; };
    QSignalSpy saves(&context, &StoreContext::saved);
    const auto activate = [&] {
        shell.refreshOnActivation(true);
        settle(shell);
    };

    activate();
    EXPECT_EQ(saves.count(), 0);
    for (const EntityKind kind :
        {EntityKind::client, EntityKind::document, EntityKind::payment, EntityKind::expense})
        EXPECT_EQ(context.revision(kind), 0u) << qPrintable(Schema::entityName(kind));

    clock = QDateTime(QDate(2026, 3, 16), QTime(9, 0));
    activate();
    activate(); // nothing twice
    EXPECT_EQ(saves.count(), 1);
    const QList<Document*> made = context.fetch<Document>(
        [&](const Document& document) { return document.recurringID() == templateID; });
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(calendar.day(made.first()->issueDate()), QDate(2026, 3, 15));
    EXPECT_FALSE(context.hasChanges());
    EXPECT_EQ(context.revision(EntityKind::expense), 0u);
}

// What the first start makes is in its language: the built-in links' headings and descriptions, and the
// bank account's name. A store whose movements were filed under the French default keeps that name.
TEST(StartupTasks, TheFirstStartMakesItsLinksAndBankAccountInItsLanguage)
{
    AppLanguage::Override german(AppLanguage::german);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        ShellOnFile program(path);
        program.shell.runStartupMaintenance();
        settle(program.shell);
        StoreContext& context = *program.store.storeContext();
        const QList<ServiceLink*> links = context.fetch<ServiceLink>({}, ascending(&ServiceLink::order));
        ASSERT_EQ(links.size(), 8);
        EXPECT_EQ(links[0]->category(), QStringLiteral("Behörden"));
        EXPECT_EQ(links[0]->details(), QStringLiteral("Umsatzmeldung und Zahlung der Sozialbeiträge"));
        EXPECT_EQ(links[4]->name(), QStringLiteral("Öffentlicher Unternehmenseintrag"));
        EXPECT_EQ(links[7]->category(), QStringLiteral("Werkzeuge"));
        EXPECT_FALSE(context.hasChanges());
        EXPECT_EQ(BankStatementImport::accountName(program.defaults), QStringLiteral("Geschäftskonto"));
    }

    QTemporaryDir other;
    const QString imported = other.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = std::move(*StoreContext::open(imported));
        context->create<BankTransaction>(
            QStringLiteral("Compte professionnel"), Instant{86400}, QStringLiteral("VIR CLIENT"), 1200);
        ASSERT_TRUE(context->save());
    }
    ShellOnFile program(imported);
    program.shell.runStartupMaintenance();
    settle(program.shell);
    EXPECT_FALSE(program.defaults.contains(SettingKeys::bankAccountName));
    EXPECT_EQ(BankStatementImport::accountName(program.defaults), QStringLiteral("Compte professionnel"));
}

// A recurring expense that fell due is made at the next return to the window that can save it, once
// even when two returns follow each other, from its series alone: the other expenses stay unread (one
// holds a value the program cannot read, which reading it would report).
TEST(StartupTasks, ARecurringExpenseThatFellDueIsMadeOnceFromItsSeriesAlone)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    const Calendar calendar = Calendar::current();
    QUuid latestID;
    QUuid otherID;
    {
        auto context = std::move(*StoreContext::open(path));
        context->create<Company>()->setName(QStringLiteral("Atelier"));
        Expense* latest = context->create<Expense>(calendar.startOfDay(QDate(2026, 2, 2)), 1999);
        latest->setVatCents(333);
        latest->setProfessionalShareBP(6000);
        latestID = latest->id();
        otherID = context->create<Expense>(calendar.startOfDay(QDate(2026, 2, 20)), 500)->id();
        auto* recurring = context->create<RecurringExpense>(1, calendar.startOfDay(QDate(2026, 3, 2)));
        recurring->setAmountCents(1999);
        recurring->setExpenseIDs({latestID});
        ASSERT_TRUE(context->save());
    }
    tavolin::testing::executeRaw(path,
        QStringLiteral("UPDATE \"Expense\" SET vatCents = 'beaucoup' WHERE id = '%1'")
            .arg(Coding::uuidText(otherID))
            .toUtf8()
            .constData());
    ShellOnFile program(path);
    StoreContext& context = *program.store.storeContext();
    StartupMaintenance& shell = program.shell;
    shell.now = [] { return QDateTime(QDate(2026, 3, 3), QTime(9, 0)); };
    QSignalSpy saves(&context, &StoreContext::saved);
    QSignalSpy unreadable(&context, &StoreContext::readFailed);
    const auto series = [&] { return context.fetch<RecurringExpense>().first(); };

    // A save that fails (a document of a client outside the store) makes nothing and moves nothing.
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* broken = context.create<Document>();
    broken->setClient(&stranger);
    shell.refreshOnActivation(true);
    settle(shell);
    EXPECT_EQ(saves.count(), 0);
    EXPECT_EQ(series()->expenseIDs(), QList<QUuid>{latestID});
    EXPECT_EQ(calendar.day(series()->nextDate()), QDate(2026, 3, 2));

    context.remove(broken);
    shell.refreshOnActivation(true);
    shell.refreshOnActivation(true);
    settle(shell);
    EXPECT_EQ(saves.count(), 1);
    EXPECT_EQ(unreadable.count(), 0);
    const QList<Expense*> made = context.fetch<Expense>(
        [&](const Expense& expense) { return calendar.day(expense.date()) == QDate(2026, 3, 2); });
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.first()->amountCents(), 1999);
    EXPECT_EQ(made.first()->vatCents(), 333);
    EXPECT_EQ(made.first()->professionalShareBP(), 6000);
    EXPECT_EQ(series()->expenseIDs(), (QList<QUuid>{latestID, made.first()->id()}));
    EXPECT_EQ(calendar.day(series()->nextDate()), QDate(2026, 4, 2));
    EXPECT_FALSE(context.hasChanges());
}

// A store in which an older release left an invoice partly paid that a credit note and a payment settle
// together: at the next start the invoice is paid.
TEST(StartupTasks, AnInvoiceSettledWithACreditNoteIsPaidAtTheNextStart)
{
    tavolin::testing::StoreOnFile file;
    using tavolin::testing::pricedLine;
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 2, 3), {pricedLine(QStringLiteral("Refonte"), 99012, 2000)});
    file.credit(*invoice, file.day(2025, 2, 10), QList{pricedLine(QStringLiteral("Pages"), 26000, 2000)});
    file.pay(*invoice, 87614, file.day(2025, 2, 20));
    invoice->setStatusRaw(QStringLiteral("partiallyPaid"));
    ASSERT_TRUE(file.store().save());
    const QString number = *invoice->number();
    {
        ShellOnFile program(file.path());
        program.shell.runStartupMaintenance();
        settle(program.shell);
    }
    file.reopen();
    EXPECT_EQ(file.document(number)->statusRaw(), QStringLiteral("paid"));
}
