// The main window's content: the intro or the sidebar of sections beside the selected screen, with
// the lock overlay above everything and the onboarding wizard as a sheet; the anchor of the
// window's upkeep.
#pragma once

#include "App/OnboardingDialog.h"
#include "Shell/AppSection.h"
#include "UI/LayerTransition.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavolin {

class AppLock;
class AppNavigation;
class IntroView;
class LockOverlay;
struct PreferencesServices;

class SearchIndexBackend;
class ShellStore;
class StartupMaintenance;
class UserDefaults;

class RootView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int sidebarIdealWidth = 220;
    // A window narrower than this gives the sidebar only the width its rows need, and the section's
    // screen the rest: a small laptop's screen keeps the documents' editor beside their list.
    static constexpr int roomyWidth = 1100;
    static constexpr int sectionFadeMs = 220;
    // How far below its place a section's screen starts as it fades in.
    static constexpr qreal sectionDrop = 8;

    RootView(ShellStore& store, AppNavigation& navigation, AppLock& lock, UserDefaults& defaults,
        StartupMaintenance& maintenance, std::shared_ptr<const PreferencesServices> preferences = {},
        QWidget* parent = nullptr);
    ~RootView() override;

    QTreeWidget* sidebar() const { return m_sidebar; }
    // The width the sidebar's rows need in the current language, with room for its scroll bar.
    int compactSidebarWidth() const;
    QWidget* currentScreen() const { return m_screen; }
    LockOverlay* lockOverlay() const;
    OnboardingDialog* onboarding() const { return m_onboarding; }
    // Whether section changes fade the new screen in and the intro comes and goes with its motion (off
    // in tests and benchmarks, and with the kit's animations).
    bool animateSections = true;
    // The intro comes over the sections scaled down from 1.03 and fading in, and goes growing to 1.03
    // and fading out; only fading, and quicker, when the desktop asks for reduced motion.
    static LayerTransition::Motion introMotion(bool coming, bool reduceMotion);
    // The intro's coming or going while it runs.
    LayerTransition* introTransition() const { return m_introTransition; }

    void finishIntro();
    // Shows the intro or the sections, as the navigation says; the window's bar goes with the sections.
    void updateIntro();
    void openSearchItem(const QString& identifier);
    // Shows the list a search of the index leads to, searching the terms.
    void showSearch(const QString& terms, const SearchIndexBackend& index);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuildSidebar();
    void showSection(AppSection section);
    void selectSidebarRow(AppSection section);
    void openOnboarding();
    void showReadFailure(const QString& message);
    // The sidebar's width for the window's: set only when the window crosses `roomyWidth`, so that a
    // width the user drags the divider to stays.
    void fitSidebar(bool force);

    ShellStore& m_store;
    AppNavigation& m_navigation;
    AppLock& m_lock;
    UserDefaults& m_defaults;
    StartupMaintenance& m_maintenance;
    std::shared_ptr<const PreferencesServices> m_preferences;
    QStackedWidget* m_layers = nullptr;
    QPointer<IntroView> m_intro;
    QPointer<LayerTransition> m_introTransition;
    QSplitter* m_split = nullptr;
    std::optional<bool> m_roomy; // the window's arrangement the sidebar was last fitted to
    QTreeWidget* m_sidebar = nullptr;
    QWidget* m_detail = nullptr;
    QWidget* m_screen = nullptr;
    // Spans the whole window once the content is in place (MainWindow); goes with the content.
    QPointer<LockOverlay> m_lockOverlay;
    QPointer<OnboardingDialog> m_onboarding;
    bool m_maintained = false;
    bool m_updatingSidebar = false;
    QStringList m_readFailuresShown;
};

} // namespace tavolin
