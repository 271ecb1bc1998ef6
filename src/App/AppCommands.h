// The menu bar: new items, backups and settings in the File menu, the Go menu of the sections, the
// main-window item, help pages, about and updates. Every command shows the main window afterwards; those
// that reach the data are disabled while the lock is engaged.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;
class QMenuBar;

namespace tavolin {

class AppNavigation;
class LockGate;
class UpdateDriver;

struct CommandHooks {
    // Brings the main window to the front, opening it again when it was closed.
    std::function<void()> showMainWindow;
    // The backup presenter: save a backup file, choose one to restore.
    std::function<void()> saveBackup;
    std::function<void()> restoreBackup;
    // The data export: the readable folder, the password-protected file, and opening such a file.
    std::function<void()> exportData;
    std::function<void()> exportEncrypted;
    std::function<void()> openEncryptedExport;
    std::function<void(const QUrl&)> openUrl;
    std::function<void(const QString&)> showMessage;
    std::function<void()> quit;
};

namespace AppCommands {

// The product's help pages: the web address, the language code, "/tavolin/" and the page name.
QUrl helpPageURL(const QString& page, AppLanguage language);

// The Quit command's key, in the menu and over the lock screens.
QKeySequence quitShortcut();

} // namespace AppCommands

class MenuCommands final : public QObject {
    Q_OBJECT

public:
    // Fills the menu bar in the current language; the Go menu follows the company's form. Without
    // `storeOpen` (the window shows why the data could not be opened) what needs the data open is
    // disabled: only a restore, opening an encrypted export, help, updates, the window and Quit run.
    MenuCommands(QMenuBar& menuBar, AppNavigation& navigation, UpdateDriver* updates, CommandHooks hooks,
        LockGate& gate, bool storeOpen = true, QObject* parent = nullptr);

    // Every action of the menu bar with the text given (searched through the menus), for tests.
    QAction* action(const QString& text) const;
    QMenu* goMenu() const { return m_goMenu; }

private:
    // Whether a command may run while the lock is engaged: only those that touch no data (help pages,
    // the window, updates, quitting); and whether it needs the data open (a restore and opening an
    // encrypted export do not: they run over a store that could not be opened too).
    enum class Access { data, withoutStore, free };

    QAction* add(QMenu* menu, const QString& text, const QString& symbol, const QColor& color,
        const QKeySequence& shortcut, std::function<void()> run, Access access = Access::data);
    void followGate(bool open);
    void rebuildGoMenu();

    QMenuBar& m_menuBar;
    AppNavigation& m_navigation;
    UpdateDriver* m_updates;
    CommandHooks m_hooks;
    LockGate& m_gate;
    bool m_storeOpen;
    QList<QAction*> m_gated;
    QMenu* m_goMenu = nullptr;
};

} // namespace tavolin
