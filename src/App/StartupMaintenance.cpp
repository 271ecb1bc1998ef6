#include "App/StartupMaintenance.h"

#include "App/AppNavigation.h"
#include "App/ShellStore.h"
#include "Foundation/TestHarness.h"
#include "Foundation/UserDefaults.h"

#include <QPointer>
#include <QTimer>

namespace tavolin {

namespace {
const QString onboardingDoneKey = QStringLiteral("onboardingDone");
const QString oldDiscountWording = QStringLiteral("Pas d'escompte pour paiement anticipé.");
const QString newDiscountWording = QStringLiteral("Escompte pour paiement anticipé : néant");
} // namespace

StartupMaintenance::StartupMaintenance(
    ShellStore& store, AppNavigation& navigation, UserDefaults& defaults, StartupTasks tasks, QObject* parent)
    : QObject(parent)
    , testHarness(isRunningTests())
    , m_store(store)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_tasks(std::move(tasks))
{ }

void StartupMaintenance::runStartupMaintenance()
{
    CompanyProfile company = m_store.company();
    if (company.discountText == oldDiscountWording) {
        company.discountText = newDiscountWording;
        m_store.setCompany(company);
    }
    m_tasks.seedDefaultLinks();
    m_tasks.preloadPostalCodes();
    m_tasks.importAttachmentFiles();
    m_tasks.removeSyncDuplicates();
    copyCompanyForm();
    startOnboardingCheck();
    m_tasks.runDueInvoices(now());
    m_tasks.runDueExpenses(now());
    m_tasks.rescheduleReminders();
    m_tasks.reindexSearch();
}

void StartupMaintenance::copyCompanyForm()
{
    const CompanyProfile company = m_store.company();
    m_navigation.setLegalForm(company.legalForm());
    m_navigation.setAccountingBasis(company.accountingBasis());
}

void StartupMaintenance::startOnboardingCheck()
{
    if (m_defaults.boolean(onboardingDoneKey) || testHarness) return;
    if (m_tasks.cloudKitStarted() && !m_tasks.initialImportSettled()) {
        waitForFirstImport(importChecks);
        return;
    }
    decideOnboarding();
}

void StartupMaintenance::waitForFirstImport(int checksLeft)
{
    // Each check sleeps only while the import is still running, so the wait ends early in effect.
    while (checksLeft > 0 && m_tasks.initialImportSettled())
        --checksLeft;
    if (checksLeft == 0) {
        m_tasks.removeSyncDuplicates();
        decideOnboarding();
        return;
    }
    QPointer<StartupMaintenance> self(this);
    QTimer::singleShot(importCheckIntervalMs, this, [self, checksLeft] {
        if (self) self->waitForFirstImport(checksLeft - 1);
    });
}

void StartupMaintenance::decideOnboarding()
{
    if (m_defaults.boolean(onboardingDoneKey)) return;
    if (m_navigation.presentingIntro()) {
        m_onboardingWaitsForIntro = true;
        return;
    }
    const CompanyProfile company = m_store.company();
    if (company.missingIdentification().isEmpty() || m_store.documentCount() > 0) {
        setOnboardingDone();
        return;
    }
    if (m_onboardingOpen) return;
    m_onboardingOpen = true;
    Q_EMIT onboardingRequested();
}

void StartupMaintenance::introFinished()
{
    if (!m_onboardingWaitsForIntro) return;
    m_onboardingWaitsForIntro = false;
    QTimer::singleShot(onboardingDelayAfterIntroMs, this, [this] { decideOnboarding(); });
}

void StartupMaintenance::handleRemoteStoreChange()
{
    if (m_onboardingOpen && m_store.otherCompanyIsComplete()) {
        m_onboardingOpen = false;
        Q_EMIT onboardingDismissed();
        setOnboardingDone();
        QTimer::singleShot(
            cleanupDelayAfterRemoteCompanyMs, this, [this] { m_tasks.removeSyncDuplicates(); });
        return;
    }
    m_tasks.removeSyncDuplicates();
}

void StartupMaintenance::companyChanged()
{
    const CompanyProfile company = m_store.company();
    if (company.legalForm() != m_navigation.legalForm()) {
        m_navigation.setLegalForm(company.legalForm());
        m_tasks.rescheduleReminders();
    }
    if (company.accountingBasis() != m_navigation.accountingBasis()) {
        m_navigation.setAccountingBasis(company.accountingBasis());
        m_tasks.rescheduleReminders();
    }
}

void StartupMaintenance::refreshOnActivation(bool active)
{
    if (!active) return;
    m_tasks.removeSyncDuplicates();
    m_tasks.runDueInvoices(now());
    m_tasks.runDueExpenses(now());
    m_tasks.rescheduleReminders();
    m_tasks.reindexSearch();
}

void StartupMaintenance::setOnboardingDone()
{
    if (!testHarness) m_defaults.setValue(onboardingDoneKey, true);
}

} // namespace tavolin
