#include "App/RootView.h"

#include "App/LockOverlay.h"
#include "App/OnboardingDialog.h"
#include "App/SearchIndex.h"
#include "App/SectionRouter.h"
#include "App/ShellStore.h"
#include "App/StartupMaintenance.h"
#include "Foundation/Localization.h"
#include "Foundation/UserDefaults.h"
#include "Intro/views/IntroView.h"
#include "Shell/AppLock.h"
#include "Shell/AppNavigation.h"
#include "UI/ButtonStyles.h"
#include "UI/EntranceEffect.h"
#include "UI/Environment.h"
#include "UI/LayerTransition.h"
#include "UI/Palette.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"
#include "UI/SymbolIconEngine.h"

#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWindow>

namespace tavolin {

namespace {
constexpr int sectionRole = Qt::UserRole + 1;
constexpr int sidebarIconSize = 18;
constexpr int headingRoom = 3;
// A window that is never exposed (started minimised, on another desktop) gets its upkeep all the same.
constexpr int upkeepWithoutPaintMs = 1000;

// Runs an action once the window has been put on screen painted: Qt paints a window while it handles
// the event that exposes it, so the action is queued from there and runs after the paint.
class AfterFirstPaint final : public QObject {
public:
    AfterFirstPaint(QWindow* window, std::function<void()> action)
        : QObject(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
        QTimer::singleShot(upkeepWithoutPaintMs, this, &AfterFirstPaint::run);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QMetaObject::invokeMethod(this, &AfterFirstPaint::run, Qt::QueuedConnection);
        return false;
    }

private:
    void run()
    {
        if (!m_action) return;
        std::exchange(m_action, {})();
        deleteLater();
    }

    std::function<void()> m_action;
};

// A row's symbol in the section's colour, and in white on the selection, which may be of that colour.
QIcon sidebarIcon(const QString& symbol, const QColor& color)
{
    return selectableSymbolIcon(symbol, color, Qt::white);
}

// Writes the groups' headings in the secondary text colour of the appearance the sidebar shows in when
// it paints: a colour put on the items when they are made would keep the appearance of that moment.
class SidebarDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A heading keeps a little room above and below its text: it reads apart from the highlighted
    // section next to it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return index.data(sectionRole).isValid() ? size : size + QSize(0, 2 * headingRoom);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(sectionRole).isValid()) return;
        const QColor heading = Palette::secondary(isDarkAppearance(option->widget));
        option->palette.setColor(QPalette::Text, heading);
    }
};

} // namespace

RootView::RootView(ShellStore& store, AppNavigation& navigation, AppLock& lock, UserDefaults& defaults,
    StartupMaintenance& maintenance, IntroMusicPlaying& introMusic,
    std::shared_ptr<const PreferencesServices> preferences, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_navigation(navigation)
    , m_lock(lock)
    , m_defaults(defaults)
    , m_introMusic(introMusic)
    , m_maintenance(maintenance)
    , m_preferences(std::move(preferences))
{
    setObjectName(QStringLiteral("root"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_layers = new QStackedWidget;
    layout->addWidget(m_layers);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    m_split = splitter;
    m_sidebar = new QTreeWidget;
    m_sidebar->setObjectName(QStringLiteral("sidebar"));
    m_sidebar->setHeaderHidden(true);
    m_sidebar->setRootIsDecorated(false);
    m_sidebar->setIndentation(0);
    m_sidebar->setIconSize(QSize(sidebarIconSize, sidebarIconSize));
    m_sidebar->setFrameShape(QFrame::NoFrame);
    m_sidebar->setAccessibleName(QStringLiteral("Tavolin"));
    m_sidebar->setItemDelegate(new SidebarDelegate(m_sidebar));
    splitter->addWidget(m_sidebar);
    m_detail = new PremiumBackground;
    m_detail->setObjectName(QStringLiteral("detail"));
    // Screen headers of the detail column sit in the window's bar.
    Environment::setHeaderInNavigationBar(m_detail, true);
    auto* detailLayout = new QVBoxLayout(m_detail);
    detailLayout->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(m_detail);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({sidebarIdealWidth, 1000});
    m_layers->addWidget(m_split);

    rebuildSidebar();
    showSection(m_navigation.section());
    updateIntro();

    connect(m_sidebar, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // An empty selection or a group header leaves the section as it is.
        if (m_updatingSidebar || !item || !item->data(0, sectionRole).isValid()) return;
        m_navigation.setSection(AppSection(item->data(0, sectionRole).toInt()));
    });
    connect(&m_navigation, &AppNavigation::sectionChanged, this, &RootView::showSection);
    connect(&m_navigation, &AppNavigation::presentingIntroChanged, this, &RootView::updateIntro);
    connect(&m_store, &ShellStore::companyChanged, this, [this] {
        rebuildSidebar();
        m_maintenance.companyChanged();
    });
    connect(
        &m_store, &ShellStore::remoteChange, &m_maintenance, &StartupMaintenance::handleRemoteStoreChange);
    connect(&m_store, &ShellStore::readFailed, this, &RootView::showReadFailure, Qt::QueuedConnection);
    // The screen in place holds records of before: it is made again on the records read now.
    connect(&m_store, &ShellStore::reloaded, this, [this] {
        rebuildSidebar();
        showSection(m_navigation.section());
    });
    connect(&m_maintenance, &StartupMaintenance::onboardingRequested, this, &RootView::openOnboarding);
    connect(&m_maintenance, &StartupMaintenance::onboardingDismissed, this, [this] {
        if (m_onboarding) m_onboarding->done(QDialog::Accepted);
    });
    connect(&m_maintenance, &StartupMaintenance::saveFailed, this, [this](const QString& message) {
        showFailure(this, L("Les données n'ont pas pu être enregistrées"), message);
    });

    m_lockOverlay = new LockOverlay(m_lock, this);
}

LockOverlay* RootView::lockOverlay() const
{
    return m_lockOverlay;
}

RootView::~RootView()
{
    // It may sit on the window rather than here.
    delete m_lockOverlay.data();
}

void RootView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_maintained) return;
    // Once per content: a rebuilt window (new language) runs it again. The window is painted first,
    // so that it shows at once; the upkeep follows.
    m_maintained = true;
    QPointer<StartupMaintenance> maintenance(&m_maintenance);
    const auto run = [maintenance] {
        if (maintenance) maintenance->runStartupMaintenance();
    };
    QWindow* shown = window()->windowHandle();
    if (shown && !shown->isExposed())
        new AfterFirstPaint(shown, run);
    else
        QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
}

int RootView::compactSidebarWidth() const
{
    int widest = 0;
    QStyleOptionViewItem option;
    option.initFrom(m_sidebar);
    option.decorationSize = m_sidebar->iconSize();
    for (int row = 0; row < m_sidebar->topLevelItemCount(); ++row) {
        const QModelIndex index = m_sidebar->model()->index(row, 0);
        widest = std::max(widest, m_sidebar->itemDelegate()->sizeHint(option, index).width());
    }
    // Rows wider than the ideal width are cut with "…" by the list itself.
    const int rows = widest + 2 * m_sidebar->frameWidth()
        + m_sidebar->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_sidebar);
    return std::min(rows, sidebarIdealWidth);
}

void RootView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitSidebar(false);
}

void RootView::fitSidebar(bool force)
{
    const bool roomy = width() >= roomyWidth;
    const int compact = compactSidebarWidth();
    m_sidebar->setMinimumWidth(compact);
    if (!force && m_roomy == roomy) return;
    m_roomy = roomy;
    const int sidebar = roomy ? sidebarIdealWidth : compact;
    // The splitter fills the view.
    m_split->setSizes({sidebar, std::max(0, width() - sidebar - m_split->handleWidth())});
}

void RootView::showReadFailure(const QString& message)
{
    // Each failure once: a list that reads again after every save would otherwise repeat it.
    if (m_readFailuresShown.contains(message)) return;
    m_readFailuresShown.append(message);
    showFailure(this, L("Des données n'ont pas pu être lues"), message);
}

void RootView::rebuildSidebar()
{
    m_updatingSidebar = true;
    m_sidebar->clear();
    const CompanyProfile company = m_store.company();
    for (const SectionGroup& group : sectionGroups(company.accountingBasis())) {
        auto* header = new QTreeWidgetItem(m_sidebar, {group.title});
        header->setFlags(Qt::ItemIsEnabled);
        QFont headerFont = m_sidebar->font();
        headerFont.setBold(true);
        headerFont.setPointSizeF(headerFont.pointSizeF() * 0.85);
        header->setFont(0, headerFont);
        for (AppSection section : group.sections) {
            auto* row = new QTreeWidgetItem(
                m_sidebar, {title(section, company.legalForm(), company.accountingBasis())});
            row->setIcon(0, sidebarIcon(icon(section), color(section)));
            row->setData(0, sectionRole, int(section));
        }
    }
    selectSidebarRow(m_navigation.section());
    m_updatingSidebar = false;
    // A narrow window's sidebar follows its rows, whose titles follow the company's form.
    fitSidebar(m_roomy == false);
}

void RootView::selectSidebarRow(AppSection section)
{
    const bool wasUpdating = m_updatingSidebar;
    m_updatingSidebar = true;
    for (int index = 0; index < m_sidebar->topLevelItemCount(); ++index) {
        QTreeWidgetItem* item = m_sidebar->topLevelItem(index);
        if (item->data(0, sectionRole).isValid()
            && AppSection(item->data(0, sectionRole).toInt()) == section) {
            m_sidebar->setCurrentItem(item);
            break;
        }
    }
    m_updatingSidebar = wasUpdating;
}

void RootView::showSection(AppSection section)
{
    selectSidebarRow(section);
    if (m_screen) {
        // The old screen may be the sender of this change: it goes once the event is over, and
        // meanwhile takes no more requests of the window (they are for the new screen).
        disconnect(&m_navigation, nullptr, m_screen, nullptr);
        // Its header leaves the window's bar now, not when the screen is deleted after this event.
        Environment::setHeaderInNavigationBar(m_screen, false);
        m_detail->layout()->removeWidget(m_screen);
        m_screen->hide();
        m_screen->deleteLater();
    }
    m_screen
        = makeSectionScreen(section, ScreenContext{m_navigation, m_store, m_defaults, m_preferences.get()});
    m_detail->layout()->addWidget(m_screen);
    // The screen was made outside the window: its header learns only now that it belongs in the bar.
    Environment::announce(m_screen);
    if (animateSections && isVisible()) playEntrance(m_screen, sectionDrop, sectionFadeMs);
    m_lockOverlay ? m_lockOverlay->raise() : void();
}

LayerTransition::Motion RootView::introMotion(bool coming, bool reduceMotion)
{
    if (reduceMotion)
        return coming ? LayerTransition::Motion{1, 1, 0, 1, 300} : LayerTransition::Motion{1, 1, 1, 0, 300};
    return coming ? LayerTransition::Motion{1.03, 1, 0, 1, 500} : LayerTransition::Motion{1, 1.03, 1, 0, 550};
}

void RootView::updateIntro()
{
    const bool presenting = m_navigation.presentingIntro();
    const bool moving = animateSections && SpringValue::animationsEnabled() && isVisible();
    // What the intro covers as it comes, or the intro as it goes, pictured before the switch.
    QPixmap before;
    if (moving && presenting != bool(m_intro)) before = presenting ? m_split->grab() : m_intro->grab();
    if (presenting && !m_intro) {
        m_intro = IntroView::forShell(m_defaults, m_introMusic, [this] { finishIntro(); });
        m_layers->addWidget(m_intro);
    }
    const bool reduceMotion = m_intro && m_intro->reducesMotion();
    m_layers->setCurrentWidget(presenting ? static_cast<QWidget*>(m_intro.data()) : m_split);
    if (auto* window = qobject_cast<QMainWindow*>(this->window()); window && window->centralWidget() == this)
        sectionToolbar(*window)->setVisible(!presenting);
    if (!presenting && m_intro) {
        // The intro may be the one asking: it goes once its event is over.
        m_layers->removeWidget(m_intro);
        m_intro->deleteLater();
        m_intro = nullptr;
    }
    if (before.isNull()) return;
    delete m_introTransition.data(); // a change of mind mid-way starts from the screen now shown
    m_introTransition = presenting
        ? LayerTransition::coming(this, m_intro, before, introMotion(true, reduceMotion))
        : LayerTransition::leaving(this, before, introMotion(false, reduceMotion));
    if (m_lockOverlay) m_lockOverlay->raise();
}

void RootView::finishIntro()
{
    // Seen once is enough: the next launches open on the sections. The intro's screen records it too
    // when the user finishes it there.
    m_defaults.setValue(QStringLiteral("introSeen"), true);
    m_navigation.setPresentingIntro(false);
    m_maintenance.introFinished();
}

void RootView::openSearchItem(const QString& identifier)
{
    if (m_navigation.presentingIntro()) finishIntro();
    SearchIndex::open(identifier, m_navigation, m_store);
}

void RootView::showSearch(const QString& terms, const SearchIndexBackend& index)
{
    if (m_navigation.presentingIntro()) finishIntro();
    SearchIndex::showSearch(terms, index, m_navigation, m_store);
}

void RootView::openOnboarding()
{
    if (m_onboarding) return;
    m_onboarding = new OnboardingDialog(m_store, m_defaults, this);
    m_onboarding->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_onboarding, &QDialog::finished, this, [this] { m_maintenance.onboardingClosed(); });
    m_onboarding->open();
}

} // namespace tavolin
