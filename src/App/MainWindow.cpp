#include "App/MainWindow.h"

#include "App/AppCommands.h"
#include "App/RootView.h"
#include "App/ShellLook.h"
#include "Foundation/Localization.h"

#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

namespace tavolin {

namespace {
constexpr int errorSymbolSize = 56;
constexpr int errorTextWidth = 460;
} // namespace

QWidget* makeLoadErrorScreen(const QString& detail)
{
    auto* screen = new QWidget;
    screen->setObjectName(QStringLiteral("loadError"));
    auto* layout = new QVBoxLayout(screen);
    layout->addStretch();
    auto* symbol = new QLabel;
    symbol->setPixmap(ShellLook::symbolIcon(QStringLiteral("exclamationmark.triangle.fill"), ShellLook::red())
                          .pixmap(errorSymbolSize, errorSymbolSize));
    symbol->setAlignment(Qt::AlignCenter);
    layout->addWidget(symbol);
    auto* heading = new QLabel(L("Impossible d'ouvrir les données"));
    heading->setObjectName(QStringLiteral("loadErrorTitle"));
    QFont headingFont = heading->font();
    headingFont.setPointSize(18);
    headingFont.setBold(true);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);
    layout->addWidget(heading);
    auto* message = new QLabel(
        L("Rien n'a été modifié. Vos sauvegardes sont dans le dossier Sauvegardes. Détail : %1").arg(detail));
    message->setObjectName(QStringLiteral("loadErrorMessage"));
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignCenter);
    message->setFixedWidth(errorTextWidth);
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(message, 0, Qt::AlignHCenter);
    layout->addStretch();
    return screen;
}

MainWindow::MainWindow(std::function<RootView*()> buildContent, QString loadError,
    std::function<MenuCommands*(QMainWindow&)> buildMenus)
    : m_buildContent(std::move(buildContent))
    , m_loadError(std::move(loadError))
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
        setMinimumSize(minimumWithStore);
    } else {
        setCentralWidget(makeLoadErrorScreen(m_loadError));
        setMinimumSize(minimumWithError);
    }
    if (m_buildMenus) m_menus = m_buildMenus(*this);
}

} // namespace tavolin
