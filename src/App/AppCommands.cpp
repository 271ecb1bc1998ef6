/*
 * Fills the menu bar and decides when each item may run. The constructor builds the menus through
 * `add`, which ties an item to the data store and the lock gate, then runs its callback and brings
 * the main window forward. Callbacks either set state on the navigation object or call a hook
 * supplied by the caller. Gated actions are collected in one list, which `followGate` switches
 * when the lock opens or closes. The Go menu is emptied and refilled when the company form
 * changes, so its actions come and go during the object's life.
 */
#include "App/AppCommands.h"

#include "App/LockGate.h"
#include "Foundation/Localization.h"
#include "Shell/AppNavigation.h"
#include "Shell/UpdateDriver.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace tavolin {

namespace {
const QString productWebAddress = QStringLiteral("https://tavolin.fr/");
// The Go menu gives Ctrl+1 to Ctrl+9 to its first nine sections.
constexpr int numberedSections = 9;
} // namespace

QUrl AppCommands::helpPageURL(const QString& page, AppLanguage language)
{
    // The base already ends in a slash, so the language code joins it directly; `page` is a bare
    // name without a leading slash. Code `fr` and page `faq` give the path `/fr/tavolin/faq`.
    return QUrl(productWebAddress + language.rawValue() + QStringLiteral("/tavolin/") + page);
}

QKeySequence AppCommands::quitShortcut()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// The menu bar, navigation and gate are held by reference, and `updates` as a plain pointer, so
// they must outlive this object. `add` reads the gate and `m_storeOpen`, so both must be set
// before the first item is added.
MenuCommands::MenuCommands(QMenuBar& menuBar, AppNavigation& navigation, UpdateDriver* updates,
    CommandHooks hooks, LockGate& gate, bool storeOpen, QObject* parent)
    : QObject(parent)
    , m_menuBar(menuBar)
    , m_navigation(navigation)
    , m_updates(updates)
    , m_hooks(std::move(hooks))
    , m_gate(gate)
    , m_storeOpen(storeOpen)
{
    connect(&m_gate, &LockGate::openChanged, this, &MenuCommands::followGate);
    using namespace Palette;
    AppNavigation* nav = &m_navigation;

    QMenu* file = m_menuBar.addMenu(L("Fichier"));
    // The command creates no document itself: it switches section and leaves a request on the
    // navigation object. The other "new" items work the same way.
    add(file, L("Nouveau devis"), QStringLiteral("doc.badge.plus"), violet(),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), [nav] {
            nav->setSection(AppSection::quotes);
            nav->setPendingNewDocument(DocumentKind::quote);
        });
    add(file, L("Nouvelle facture"), QStringLiteral("doc.richtext"), blue(),
        QKeySequence(Qt::CTRL | Qt::Key_N), [nav] {
            nav->setSection(AppSection::invoices);
            nav->setPendingNewDocument(DocumentKind::invoice);
        });
    file->addSeparator();
    add(file, L("Nouvelle tâche"), QStringLiteral("checklist"), green(),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), [nav] {
            nav->setSection(AppSection::tasks);
            nav->setPendingNewTask(true);
        });
    add(file, L("Nouveau mémo"), QStringLiteral("note.text"), orange(),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [nav] {
            nav->setSection(AppSection::memos);
            nav->setPendingNewMemo(true);
        });
    add(file, L("Nouveau contact"), QStringLiteral("person.crop.circle.badge.plus"), violet(),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), [nav] {
            nav->setSection(AppSection::contacts);
            nav->setPendingNewContact(true);
        });
    file->addSeparator();
    add(file, L("Sauvegarder dans un fichier…"), QStringLiteral("externaldrive.fill.badge.checkmark"),
        indigo(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] {
            // Hooks may be left empty, and calling an empty `std::function` throws, so they are
            // tested before use.
            if (m_hooks.saveBackup) m_hooks.saveBackup();
        });
    add(
        file, L("Restaurer une sauvegarde…"), QStringLiteral("arrow.counterclockwise.circle.fill"), orange(),
        {},
        [this] {
            if (m_hooks.restoreBackup) m_hooks.restoreBackup();
        },
        Access::withoutStore);
    file->addSeparator();
    add(file, L("Exporter les données…"), QStringLiteral("square.and.arrow.up"), teal(), {}, [this] {
        if (m_hooks.exportData) m_hooks.exportData();
    });
    add(file, L("Exporter chiffré…"), QStringLiteral("lock.doc.fill"), indigo(), {}, [this] {
        if (m_hooks.exportEncrypted) m_hooks.exportEncrypted();
    });
    add(
        file, L("Ouvrir un export chiffré…"), QStringLiteral("lock.open.fill"), teal(), {},
        [this] {
            if (m_hooks.openEncryptedExport) m_hooks.openEncryptedExport();
        },
        Access::withoutStore);
    file->addSeparator();
    add(file, L("Réglages…"), QStringLiteral("gearshape.fill"), indigo(),
        QKeySequence(Qt::CTRL | Qt::Key_Comma), [nav] { nav->setSection(AppSection::preferences); });
    file->addSeparator();
    // Quit bypasses `add`: it stays enabled while locked or without the store, and the main window
    // is not brought forward after it.
    QAction* quit = file->addAction(paletteSymbolImage(QStringLiteral("power"), slate()), L("Quitter"));
    quit->setShortcut(AppCommands::quitShortcut());
    quit->setMenuRole(QAction::QuitRole);
    connect(quit, &QAction::triggered, this, [this] {
        if (m_hooks.quit) m_hooks.quit();
    });

    // `rebuildGoMenu` clears and fills `m_goMenu`, so the menu must exist before the first call.
    m_goMenu = m_menuBar.addMenu(L("Aller"));
    rebuildGoMenu();
    connect(&m_navigation, &AppNavigation::companyFormChanged, this, &MenuCommands::rebuildGoMenu);

    QMenu* window = m_menuBar.addMenu(L("Fenêtre"));
    // The empty callback is enough, because the trigger handler in `add` shows the main window
    // after any callback.
    add(
        window, L("Fenêtre principale"), QStringLiteral("macwindow"), indigo(),
        QKeySequence(Qt::CTRL | Qt::Key_0), [] {}, Access::free);

    QMenu* help = m_menuBar.addMenu(L("Aide"));
    add(
        help, L("Assistance"), QStringLiteral("questionmark.circle.fill"), blue(),
        QKeySequence(QStringLiteral("Ctrl+?")),
        [this] {
            if (m_hooks.openUrl)
                m_hooks.openUrl(AppCommands::helpPageURL(QStringLiteral("support"), AppLanguage::current()));
        },
        Access::free);
    add(
        help, L("Questions fréquentes"), QStringLiteral("text.bubble.fill"), teal(), {},
        [this] {
            if (m_hooks.openUrl)
                m_hooks.openUrl(AppCommands::helpPageURL(QStringLiteral("faq"), AppLanguage::current()));
        },
        Access::free);
    // This item and the About item take the default access, so unlike the help pages they are
    // disabled while locked or without the store.
    add(help, L("Revoir la présentation"), QStringLiteral("play.circle.fill"), indigo(), {},
        [nav] { nav->setPresentingIntro(true); });
    help->addSeparator();
    add(help, L("À propos de Tavolin"), QStringLiteral("info.circle.fill"), teal(), {},
        [nav] { nav->setSection(AppSection::about); });
    // Updates come from the system's package manager; the item says so.
    add(
        help, L("Rechercher les mises à jour…"), QStringLiteral("arrow.triangle.2.circlepath"), teal(), {},
        [this] {
            // Returning here ends only the callback; the handler in `add` still shows the main
            // window. A check that yields no message shows none.
            if (!m_updates) return;
            if (const std::optional<QString> message = m_updates->checkNow(); message && m_hooks.showMessage)
                m_hooks.showMessage(*message);
        },
        Access::free);
}

QAction* MenuCommands::add(QMenu* menu, const QString& text, const QString& symbol, const QColor& color,
    const QKeySequence& shortcut, std::function<void()> run, Access access)
{
    QAction* action = menu->addAction(paletteSymbolImage(symbol, color), text);
    action->setShortcut(shortcut);
    // With application context the shortcut also works when another of the program's windows is
    // active.
    action->setShortcutContext(Qt::ApplicationShortcut);
    // Without the data open it would do nothing: disabled (the menus are made again with the window's
    // content).
    const bool needsStore = access == Access::data;
    if (needsStore && !m_storeOpen) action->setEnabled(false);
    // An item disabled for want of the store stays out of `m_gated`, otherwise opening the gate
    // would enable it. With the store closed, a `data` item is left out, a `withoutStore` item
    // still follows the gate, and a `free` item ignores both.
    if (access != Access::free && (m_storeOpen || !needsStore)) {
        m_gated.append(action);
        // Clearing the Go menu deletes its actions; without this removal `followGate` would use
        // dangling pointers. The captured pointer is only compared here, as the action is already
        // being destroyed.
        connect(action, &QObject::destroyed, this, [this, action] { m_gated.removeOne(action); });
        // Disabled, its shortcut does nothing either.
        action->setEnabled(m_gate.isOpen());
    }
    // A refused trigger returns before the window is shown. Otherwise the callback runs first, so
    // a section change is made before the window comes forward.
    connect(action, &QAction::triggered, this, [this, access, needsStore, run = std::move(run)] {
        // A trigger that comes another way while locked, or without the data, is refused all the same.
        if (access != Access::free && !m_gate.isOpen()) return;
        if (needsStore && !m_storeOpen) return;
        run();
        if (m_hooks.showMainWindow) m_hooks.showMainWindow();
    });
    return action;
}

void MenuCommands::followGate(bool open)
{
    for (QAction* action : std::as_const(m_gated))
        action->setEnabled(open);
}

void MenuCommands::rebuildGoMenu()
{
    m_goMenu->clear();
    QList<AppSection> sections;
    // Sections are filtered before they are numbered, so the ones left out use up no shortcut.
    // Settings returns at the end of this menu; preferences and about have items in the File and
    // Help menus.
    for (const SectionGroup& group : sectionGroups(m_navigation.accountingBasis())) {
        for (AppSection section : group.sections) {
            if (section != AppSection::settings && section != AppSection::preferences
                && section != AppSection::about)
                sections.append(section);
        }
    }
    AppNavigation* nav = &m_navigation;
    for (qsizetype position = 0; position < sections.size(); ++position) {
        const AppSection section = sections[position];
        // Positions count from zero: position 0 gets Ctrl+1, position 8 gets Ctrl+9, and position
        // 9 onwards gets an empty sequence, meaning no shortcut.
        const QKeySequence shortcut = position < numberedSections
            ? QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + int(position)))
            : QKeySequence();
        add(m_goMenu, title(section, m_navigation.legalForm(), m_navigation.accountingBasis()), icon(section),
            color(section), shortcut, [nav, section] { nav->setSection(section); });
    }
    m_goMenu->addSeparator();
    add(m_goMenu, title(AppSection::settings), icon(AppSection::settings), color(AppSection::settings), {},
        [nav] { nav->setSection(AppSection::settings); });
}

// Compares the full displayed text, so the caller passes it in the menu's language. Only direct
// items of the top menus are searched, and the first match wins. A pointer to a Go item becomes
// invalid at the next rebuild.
QAction* MenuCommands::action(const QString& text) const
{
    for (QAction* top : m_menuBar.actions()) {
        if (!top->menu()) continue;
        for (QAction* item : top->menu()->actions()) {
            if (item->text() == text) return item;
        }
    }
    return nullptr;
}

} // namespace tavolin
