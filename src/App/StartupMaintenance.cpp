/*
 * Runs upkeep as a queue of small steps on the event loop: enqueue appends them, and runNextStep
 * takes one per turn and re-arms itself through a zero timer. A step that ends later sets
 * m_waiting, which stops the queue until stepEnded clears it. The onboarding decision runs beside
 * the queue on timers of its own, and reads its conditions afresh on every attempt. Holding starts
 * no work and drops none: steps stay queued, while a remote change and a decision are each
 * remembered in a flag that setHeld replays on release.
 */
#include "App/StartupMaintenance.h"

#include "App/ShellStore.h"
#include "Foundation/SettingKeys.h"
#include "Foundation/UserDefaults.h"
#include "Shell/AppNavigation.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>
#include <utility>

namespace tavolin {

namespace {
// "tavolin.upkeep.info=true" in QT_LOGGING_RULES says when each upkeep is over.
Q_LOGGING_CATEGORY(upkeepLog, "tavolin.upkeep", QtWarningMsg)

const QString oldDiscountWording = QStringLiteral("Pas d'escompte pour paiement anticipé.");
const QString newDiscountWording = QStringLiteral("Escompte pour paiement anticipé : néant");
} // namespace

// The store, navigation and defaults are kept as references, so they must outlive this object and
// the steps it has queued.
StartupMaintenance::StartupMaintenance(
    ShellStore& store, AppNavigation& navigation, UserDefaults& defaults, StartupTasks tasks, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_navigation(navigation)
    , m_defaults(defaults)
    , m_tasks(std::move(tasks))
{ }

void StartupMaintenance::runStartupMaintenance()
{
    // Order matters: the company's form is copied after the clean-up. startOnboardingCheck may
    // return with its wait for the import still pending, and the steps below it run meanwhile.
    // now() is read when its step runs, not when it is queued, so a long hold does not leave an
    // old date.
    enqueue({
        [this] { ensureCompany(); },
        [this] { reportFailure(m_tasks.settleCreditedInvoices()); },
        [this] { m_tasks.seedDefaultLinks(); },
        [this] { m_tasks.nameBankAccount(); },
        [this] { m_tasks.preloadPostalCodes(); },
        [this] { reportFailure(m_tasks.importAttachmentFiles()); },
        [this] { removeSyncDuplicatesStep(); },
        [this] { copyCompanyForm(); },
        [this] { startOnboardingCheck(); },
        [this] { m_tasks.runDueInvoices(now()); },
        [this] { m_tasks.runDueExpenses(now()); },
        [this] { m_tasks.rescheduleReminders(); },
        [this] { m_tasks.reindexSearch(); },
        [] { qCInfo(upkeepLog, "start-up upkeep done"); },
    });
}

void StartupMaintenance::enqueue(const QList<std::function<void()>>& steps)
{
    // Taken before the append, after which the list would not look empty. A busy queue already has
    // something to carry it on, so new steps just line up behind.
    const bool idle = m_steps.isEmpty() && !m_waiting;
    m_steps.append(steps);
    if (idle) QTimer::singleShot(0, this, &StartupMaintenance::runNextStep);
}

void StartupMaintenance::runNextStep()
{
    // While held this returns without re-arming; setHeld starts the queue again on release.
    if (m_steps.isEmpty() || m_waiting || m_held) return;
    const std::function<void()> step = m_steps.takeFirst();
    // Lets stepEnded see that it was called from inside the step, so that the line after the step
    // alone schedules the next turn, not both.
    m_inStep = true;
    step();
    m_inStep = false;
    if (!m_waiting && !m_steps.isEmpty()) QTimer::singleShot(0, this, &StartupMaintenance::runNextStep);
}

void StartupMaintenance::stepEnded()
{
    m_waiting = false;
    // A step that ended within its own turn is followed as any other.
    if (!m_inStep && !m_steps.isEmpty()) QTimer::singleShot(0, this, &StartupMaintenance::runNextStep);
}

void StartupMaintenance::removeSyncDuplicatesStep()
{
    // The next steps wait: the search index and the onboarding's decision follow the clean-up.
    m_waiting = true;
    // stepEnded has to be reached even when the clean-up fails, or m_waiting would block the
    // queue.
    removeSyncDuplicates([this] { stepEnded(); });
}

void StartupMaintenance::removeSyncDuplicates(std::function<void()> then)
{
    // The answer may come after this object is gone; it is then dropped, along with the follow-up.
    QPointer<StartupMaintenance> self(this);
    m_tasks.removeSyncDuplicates([self, then = std::move(then)](std::optional<QString> failure) {
        if (!self) return;
        self->reportFailure(failure);
        if (then) then();
    });
}

void StartupMaintenance::reportFailure(const std::optional<QString>& failure)
{
    if (failure) Q_EMIT saveFailed(*failure);
}

void StartupMaintenance::ensureCompany()
{
    // Reading the company makes it when the store has none.
    CompanyProfile company = m_store.company();
    // Only the exact old wording is replaced; a text the user wrote stays as it is.
    if (company.discountText == oldDiscountWording) {
        company.discountText = newDiscountWording;
        m_store.setCompany(company);
    }
    // What the upkeep changes is saved at once, not left for a later save that may never come.
    if (!m_store.hasUnsavedChanges()) return;
    if (const auto saved = m_store.save(); !saved) reportFailure(message(saved.error()));
}

void StartupMaintenance::copyCompanyForm()
{
    const CompanyProfile company = m_store.company();
    m_navigation.setLegalForm(company.legalForm());
    m_navigation.setAccountingBasis(company.accountingBasis());
}

void StartupMaintenance::startOnboardingCheck()
{
    if (SettingKeys::onboardingDone.read(m_defaults)) return;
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
    // Reached when the import has settled, since the loop above then counts down to 0, and also
    // when the checks run out: 40 checks at 500 ms give up after 20 seconds. Duplicates are
    // removed again before deciding, as records may have arrived since the queued clean-up.
    if (checksLeft == 0) {
        removeSyncDuplicates([this] { decideOnboarding(); });
        return;
    }
    QPointer<StartupMaintenance> self(this);
    QTimer::singleShot(importCheckIntervalMs, this, [self, checksLeft] {
        if (self) self->waitForFirstImport(checksLeft - 1);
    });
}

void StartupMaintenance::setHeld(bool held)
{
    if (m_held == held) return;
    m_held = held;
    if (held) return;
    // m_held is already false here, otherwise both calls would only set their flags again. The
    // remote change goes first: it may mark the onboarding as done, and the decision then opens
    // nothing.
    if (std::exchange(m_remoteChangeWaits, false)) handleRemoteStoreChange();
    if (std::exchange(m_decisionWaits, false)) decideOnboarding();
    if (!m_waiting && !m_inStep && !m_steps.isEmpty())
        QTimer::singleShot(0, this, &StartupMaintenance::runNextStep);
}

void StartupMaintenance::decideOnboarding()
{
    if (SettingKeys::onboardingDone.read(m_defaults)) return;
    if (m_held) {
        m_decisionWaits = true;
        return;
    }
    if (m_navigation.presentingIntro()) {
        m_onboardingWaitsForIntro = true;
        return;
    }
    const CompanyProfile company = m_store.company();
    // A company already identified, or a store with at least one document, needs no wizard: the
    // onboarding is marked done without opening it.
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
    // The decision checks everything again after the delay, so a lock in between makes it wait
    // once more.
    QTimer::singleShot(onboardingDelayAfterIntroMs, this, [this] { decideOnboarding(); });
}

void StartupMaintenance::handleRemoteStoreChange()
{
    if (m_held) {
        m_remoteChangeWaits = true;
        return;
    }
    if (m_onboardingOpen && m_store.otherCompanyIsComplete()) {
        m_onboardingOpen = false;
        Q_EMIT onboardingDismissed();
        setOnboardingDone();
        QTimer::singleShot(cleanupDelayAfterRemoteCompanyMs, this, [this] { removeSyncDuplicates(); });
        return;
    }
    removeSyncDuplicates();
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
    enqueue({
        [this] { removeSyncDuplicatesStep(); },
        [this] { m_tasks.runDueInvoices(now()); },
        [this] { m_tasks.runDueExpenses(now()); },
        [this] { m_tasks.rescheduleReminders(); },
        [this] { m_tasks.reindexSearch(); },
        [] { qCInfo(upkeepLog, "activation upkeep done"); },
    });
}

void StartupMaintenance::setOnboardingDone()
{
    SettingKeys::onboardingDone.write(m_defaults, true);
}

} // namespace tavolin
