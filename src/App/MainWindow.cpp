#include "App/MainWindow.h"

#include "App/AppCommands.h"
#include "App/DamagedStoreScreen.h"
#include "App/RootView.h"
#include "Foundation/Localization.h"
#include "UI/ButtonStyles.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"

#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tavolin {

QWidget* makeLoadErrorScreen(const QString& detail)
{
    auto* screen = new EmptyStateView(L("Impossible d'ouvrir les données"),
        L("Rien n'a été modifié. Vos sauvegardes sont dans le dossier Sauvegardes. Détail : %1").arg(detail),
        QStringLiteral("exclamationmark.triangle.fill"), Palette::red());
    screen->setObjectName(QStringLiteral("loadError"));
    screen->titleLabel()->setObjectName(QStringLiteral("loadErrorTitle"));
    screen->messageLabel()->setObjectName(QStringLiteral("loadErrorMessage"));
    screen->messageLabel()->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return screen;
}

QWidget* makeLoadErrorScreen(const StoreOpenFailure& failure)
{
    if (failure.error == StoreOpenError::damaged) return new DamagedStoreScreen(failure);
    return makeLoadErrorScreen(failure.message());
}

MainWindow::MainWindow(std::function<RootView*()> buildContent, StoreOpenFailure loadFailure,
    std::function<MenuCommands*(QMainWindow&)> buildMenus)
    : m_buildContent(std::move(buildContent))
    , m_loadFailure(std::move(loadFailure))
    , m_buildMenus(std::move(buildMenus))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Tavolin"));
    setUnifiedTitleAndToolBarOnMac(true);
    rebuild();
}

void MainWindow::rebuild()
{
    // The whole content starts afresh: every screen, sheet and piece of view state.
    if (QWidget* old = takeCentralWidget()) old->deleteLater();
    if (m_menus) {
        m_menus->deleteLater();
        m_menus = nullptr;
    }
    menuBar()->clear();
    m_root = m_buildContent ? m_buildContent() : nullptr;
    if (m_root) {
        setCentralWidget(m_root);
        // The buttons of the window take the indigo look unless they have one of their own.
        ModernButtons::apply(m_root);
        setMinimumSize(minimumWithStore);
    } else {
        setCentralWidget(makeLoadErrorScreen(m_loadFailure));
        setMinimumSize(minimumWithError);
    }
    if (m_buildMenus) m_menus = m_buildMenus(*this);
}

} // namespace tavolin
