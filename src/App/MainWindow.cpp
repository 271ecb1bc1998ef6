#include "App/MainWindow.h"

#include "App/AppCommands.h"
#include "App/DamagedStoreScreen.h"
#include "App/LockOverlay.h"
#include "App/RootView.h"
#include "Foundation/Localization.h"
#include "Shell/ExportCenter.h"
#include "Shell/ExportPresenter.h"
#include "Store/StoreFiles.h"
#include "UI/ButtonStyles.h"
#include "UI/Environment.h"
#include "UI/ExportNotice.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace tavolin {

QWidget* makeLoadErrorScreen(const StoreOpenFailure& failure)
{
    return new DamagedStoreScreen(failure);
}

MainWindow::MainWindow(std::function<RootView*()> buildContent, StoreOpenFailure loadFailure,
    std::function<MenuCommands*(QMainWindow&)> buildMenus)
    : m_buildContent(std::move(buildContent))
    , m_loadFailure(std::move(loadFailure))
    , m_buildMenus(std::move(buildMenus))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Tavolin"));
    // One presenter for the window's life: whatever screen asks, the save dialog opens over the window.
    m_exportPresenter = new ExportPresenter(this, ExportCenter::shared());
    connect(
        m_exportPresenter, &ExportPresenter::saveFinished, this, [this](const QString& text, bool failed) {
            if (failed && centralWidget())
                showFailure(centralWidget(), L("Le fichier n'a pas pu être enregistré"), text);
        });
    connect(m_exportPresenter, &ExportPresenter::saved, this, [this](const QString& path) {
        if (centralWidget()) showExportDone(centralWidget(), path);
    });
    rebuild();
}

QSize MainWindow::minimumFor(const QRect& available)
{
    if (!available.isValid()) return minimumWithStore;
    return minimumWithStore.boundedTo(available.size() - decorationAllowance);
}

QSize MainWindow::firstSize(const QRect& available)
{
    if (!available.isValid()) return preferredWithStore;
    // A small margin stays around the window and its title bar, so that its edges can be reached.
    const QSize room = (available.size() - decorationAllowance) * 0.96;
    return preferredWithStore.boundedTo(room).expandedTo(minimumFor(available));
}

void MainWindow::restoreFrame(const QByteArray& stored)
{
    const QScreen* shown = screen();
    const QRect available = shown ? shown->availableGeometry() : QRect();
    if (m_root) setMinimumSize(minimumFor(available));
    // Qt brings a frame kept from a larger screen back inside this one.
    if (!stored.isEmpty() && restoreGeometry(stored)) return;
    const QSize size = firstSize(available).expandedTo(minimumSize());
    if (!available.isValid()) {
        resize(size);
        return;
    }
    // The frame, with room for its title bar and borders, centred in the free area and never above or
    // left of it; the window inside it, under the title bar's room. (A place given by move() would be
    // the frame's, but Qt learns where the window manager put the window only later, and meanwhile maps
    // positions on the window wrong by the title bar's height.)
    const QSize frame = size + decorationAllowance;
    const QPoint frameTopLeft(available.x() + std::max(0, (available.width() - frame.width()) / 2),
        available.y() + std::max(0, (available.height() - frame.height()) / 2));
    const int border = decorationAllowance.width() / 2;
    setGeometry(QRect(frameTopLeft + QPoint(border, decorationAllowance.height() - border), size));
}

void MainWindow::setCloseQuits(std::function<void()> quit, std::optional<WindowManagerClose::Atoms> atoms)
{
    m_quit = std::move(quit);
    m_windowManagerClose.reset();
    if (m_quit && atoms)
        m_windowManagerClose = std::make_unique<WindowManagerClose>(*this, *atoms, [this] {
            if (m_quit) m_quit();
        });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_quit) {
        event->ignore();
        m_quit();
        return;
    }
    QMainWindow::closeEvent(event);
}

void MainWindow::showLoadFailure(const StoreOpenFailure& failure)
{
    m_loadFailure = failure;
    m_buildContent = nullptr;
    rebuild();
}

void MainWindow::rebuild()
{
    // The whole content starts afresh: every screen, sheet and piece of view state.
    if (m_root) delete m_root->lockOverlay();
    if (QWidget* old = takeCentralWidget()) {
        // Its screen's header leaves the window's bar now, not when the content is deleted.
        Environment::setHeaderInNavigationBar(old, false);
        // Hidden at once, or a show queued when it was put in place would bring it back as a window of
        // its own; and kept under the window until it goes, so that it never outlives what it shows.
        old->hide();
        old->setParent(this);
        old->deleteLater();
    }
    if (m_menus) {
        m_menus->deleteLater();
        m_menus = nullptr;
    }
    menuBar()->clear();
    m_root = m_buildContent ? m_buildContent() : nullptr;
    if (m_root) {
        setCentralWidget(m_root);
        // The screen shown was made before the content had a window: its header moves to the bar now.
        Environment::announce(m_root);
        // The buttons of the window take the indigo look unless they have one of their own.
        ModernButtons::apply(m_root);
        setMinimumSize(minimumFor(screen() ? screen()->availableGeometry() : QRect()));
        // The sections' bar is there from the start, so that the first header to arrive moves nothing.
        sectionToolbar(*this);
        m_root->updateIntro();
    } else {
        setCentralWidget(makeLoadErrorScreen(m_loadFailure));
        setMinimumSize(minimumWithError);
        if (auto* bar = findChild<QToolBar*>(QStringLiteral("premiumHeaderToolbar"))) bar->hide();
    }
    if (m_buildMenus) m_menus = m_buildMenus(*this);
    // The lock covers the window's bar with the screen's header too, not the screen alone.
    if (m_root && m_root->lockOverlay()) m_root->lockOverlay()->spanWindow(*this);
}

} // namespace tavolin
