// Program entry: the application and its single main window.
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "UI/StyleKit.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavolin"));
    QApplication::setOrganizationName(QStringLiteral("Tavolin"));
    QApplication::setDesktopFileName(QStringLiteral("tavolin"));
    tavolin::installStyleKit(application);

    const QStringList uiLanguages = QLocale::system().uiLanguages();
    tavolin::AppLanguage::bootstrap(tavolin::UserDefaults::standard(), QStringLiteral("tavolin"),
        uiLanguages.isEmpty() ? std::nullopt : std::optional<QString>(uiLanguages.first()));

    QMainWindow window;
    window.setObjectName(QStringLiteral("main"));
    window.setWindowTitle(QStringLiteral("Tavolin"));
    window.setMinimumSize(1040, 680);
    auto* title = new QLabel(QStringLiteral("Tavolin"));
    title->setAlignment(Qt::AlignCenter);
    window.setCentralWidget(title);
    window.show();
    return application.exec();
}
