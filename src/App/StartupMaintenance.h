// The window's upkeep of the store and the shell's state: when the window first shows, when it
// becomes active again, when another device changes the store, when the company's form changes;
// and the decision to open the onboarding wizard.
#pragma once

#include "App/StartupTasks.h"

#include <QList>
#include <QObject>
#include <functional>

namespace tavolin {

class AppNavigation;
class ShellStore;
class UserDefaults;

class StartupMaintenance final : public QObject {
    Q_OBJECT

public:
    // Waits for the first import of a mirrored store: 40 checks, half a second apart.
    static constexpr int importChecks = 40;
    static constexpr int importCheckIntervalMs = 500;
    static constexpr int onboardingDelayAfterIntroMs = 650;
    static constexpr int cleanupDelayAfterRemoteCompanyMs = 1000;

    StartupMaintenance(ShellStore& store, AppNavigation& navigation, UserDefaults& defaults,
        StartupTasks tasks, QObject* parent = nullptr);

    // When the window's content comes on screen (again after each rebuild). The steps run in their
    // order, one per turn of the event loop, so that the window answers between two of them.
    void runStartupMaintenance();
    void startOnboardingCheck();
    void decideOnboarding();
    void handleRemoteStoreChange();
    // The company's legal form or activity changed.
    void companyChanged();
    // The same, for a return to the window.
    void refreshOnActivation(bool active);
    // The intro has ended: a decision that waited for it follows shortly after.
    void introFinished();
    // While held (the application is locked) no step runs and nothing opens: the steps, another
    // device's change and the onboarding's decision wait for the release.
    void setHeld(bool held);
    bool isHeld() const { return m_held; }

    // Whether steps are still waiting to run (or one to end).
    bool isBusy() const { return !m_steps.isEmpty() || m_waiting; }
    bool onboardingOpen() const { return m_onboardingOpen; }
    bool onboardingWaitsForIntro() const { return m_onboardingWaitsForIntro; }
    // The wizard was closed by its own exits.
    void onboardingClosed() { m_onboardingOpen = false; }

    // The clock of the recurring generation; tests fix it.
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

Q_SIGNALS:
    void onboardingRequested();
    // The upkeep changed the store and could not save it: the store's reason, for the user.
    void saveFailed(const QString& message);
    // Another device brought a complete company while the wizard was open.
    void onboardingDismissed();

private:
    void enqueue(const QList<std::function<void()>>& steps);
    void runNextStep();
    // A step that ends later calls this: the next one follows.
    void stepEnded();
    void ensureCompany();
    void removeSyncDuplicatesStep();
    // The clean-up may end after turns of the event loop; `then` follows it.
    void removeSyncDuplicates(std::function<void()> then = {});
    void reportFailure(const std::optional<QString>& failure);
    void setOnboardingDone();
    void waitForFirstImport(int checksLeft);
    void copyCompanyForm();

    ShellStore& m_store;
    AppNavigation& m_navigation;
    UserDefaults& m_defaults;
    StartupTasks m_tasks;
    bool m_onboardingOpen = false;
    bool m_onboardingWaitsForIntro = false;
    QList<std::function<void()>> m_steps;
    bool m_waiting = false; // a step has yet to end
    bool m_inStep = false;
    bool m_held = false;
    bool m_remoteChangeWaits = false;
    bool m_decisionWaits = false;
};

} // namespace tavolin
