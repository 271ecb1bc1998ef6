// While the lock is engaged nothing of the program reaches the data: every menu item and shortcut,
// every button of the window, every verb handed over by a later launch, the sheets already open and
// the upkeep.
#include "App/AppCommands.h"
#include "App/LockOverlay.h"
#include "App/LockedWindows.h"
#include "App/RootView.h"
#include "App/SingleInstance.h"
#include "App/StartupMaintenance.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/AppLanguage.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "PamScript.h"
#include "Parties/views/ClientEditor.h"
#include "Parties/views/ClientsView.h"
#include "Shell/ExportCenter.h"
#include "ShellFakes.h"
#include "Shop/ShopAuthorization.h"
#include "UI/CircleIconButton.h"
#include "UI/SpringValue.h"
#include "UI/WindowSearchField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using tavolin::testing::spin;
using tavolin::testing::waitUntil;

namespace {

// Every file under a folder with its size and time, to show that nothing was written or touched.
QStringList snapshot(const QString& folder)
{
    QStringList files;
    QDirIterator entries(
        folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo info(entries.next());
        // SQLite's shared-memory index changes on reads as well; writes show in the store and its log.
        if (info.fileName().endsWith(QStringLiteral("-shm"))) continue;
        files << QStringLiteral("%1 %2 %3")
                     .arg(info.filePath())
                     .arg(info.size())
                     .arg(info.lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    return files;
}

bool insideOverlay(const QWidget* widget)
{
    for (; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const LockOverlay*>(widget)) return true;
    }
    return false;
}

// Whether what shows at the widget's middle, in its window, is a lock overlay (a widget scrolled out
// of its window shows nowhere).
bool coveredInItsWindow(const QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint middle = widget->mapTo(window, widget->rect().center());
    return !window->rect().contains(middle) || insideOverlay(window->childAt(middle));
}

// Points the home, temporary and runtime folders of the test into one watched folder.
struct WatchedFolders {
    WatchedFolders()
    {
        for (const char* name : {"HOME", "TMPDIR", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            saved.append({name, qgetenv(name)});
        for (const char* sub : {"home", "tmp", "store", "socket"})
            QDir(root.path()).mkpath(QString::fromLatin1(sub));
        qputenv("HOME", path("home").toUtf8());
        qputenv("TMPDIR", path("tmp").toUtf8());
        qputenv("XDG_DATA_HOME", path("home/.local/share").toUtf8());
        qputenv("XDG_CACHE_HOME", path("home/.cache").toUtf8());
        qputenv("XDG_CONFIG_HOME", path("home/.config").toUtf8());
    }
    ~WatchedFolders()
    {
        for (const auto& [name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    QString path(const char* sub) const { return QDir(root.path()).filePath(QString::fromLatin1(sub)); }

    QTemporaryDir root;
    QList<std::pair<const char*, QByteArray>> saved;
};

// The program over a store file with a client and three unpaid invoices, the lock switched on.
struct LockedProgram {
    explicit LockedProgram(std::unique_ptr<Authenticator> authenticator = nullptr)
    {
        SpringValue::setAnimationsEnabled(false);
        storePath = folders.path("store/Zurevi.store");
        auto opened = StoreContext::open(storePath);
        EXPECT_TRUE(opened.has_value());
        StoreContext& context = **opened;
        Client* client = context.create<Client>(QStringLiteral("Atelier Nord"), true);
        for (int number = 1; number <= 3; ++number) {
            Document* invoice = context.create<Document>(QStringLiteral("invoice"));
            invoice->setNumber(QStringLiteral("F-2026-000%1").arg(number));
            invoice->setStatusRaw(QStringLiteral("issued"));
            invoice->setClient(client);
            invoice->setCurrencyCode(QStringLiteral("EUR"));
            firstInvoice = firstInvoice.isNull() ? invoice->id() : firstInvoice;
        }
        EXPECT_TRUE(context.save());
        program
            = std::make_unique<tavolin::testing::ProgramOnFile>(std::move(*opened), std::move(authenticator));
        app().showMainWindow();
        app().window()->rootView()->animateSections = false;
        app().navigation()->setSection(AppSection::invoices);
        QApplication::processEvents();
        QByteArray password("secret");
        app().lock().setEnabled(true, password);
    }

    TavolinApp& app() const { return *program->app; }
    QMainWindow& window() const { return *app().window(); }
    int documents() const { return program->context().count<Document>(); }

    void lock() const
    {
        app().lock().lockIfEnabled();
        QApplication::processEvents();
    }

    void unlockFrom(LockOverlay& overlay) const
    {
        QTest::keyClicks(overlay.passwordField(), QStringLiteral("secret"));
        QTest::keyClick(overlay.passwordField(), Qt::Key_Return);
        QApplication::processEvents();
    }

    AppLanguage::Override french{AppLanguage::french};
    WatchedFolders folders;
    QString storePath;
    QUuid firstInvoice;
    std::unique_ptr<tavolin::testing::ProgramOnFile> program;
};

// Closes any modal dialog that opens (a file chooser run with exec would wait for ever) and names it.
struct ModalCatcher {
    ModalCatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened << QString::fromLatin1(modal->metaObject()->className());
                modal->close();
            }
        });
        timer.start(20);
    }
    QTimer timer;
    QStringList opened;
};

QList<QAction*> menuActions(const QMenuBar& bar)
{
    QList<QAction*> actions;
    for (QAction* top : bar.actions()) {
        if (!top->menu()) continue;
        for (QAction* item : top->menu()->actions()) {
            if (!item->isSeparator() && item->menuRole() != QAction::QuitRole) actions.append(item);
        }
    }
    return actions;
}

QSet<QWidget*> shownWindows()
{
    QSet<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) windows.insert(window);
    }
    return windows;
}

// What a user's keys reach: the window in front, and in it whatever has the focus (the shortcuts of
// that window first).
QWindow* frontWindow()
{
    QWidget* active = QApplication::activeWindow();
    return active ? active->windowHandle() : nullptr;
}

void typeInFront(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(frontWindow(), character.toLatin1());
}

// The password fields in view over all the program's windows.
QList<QLineEdit*> shownPasswordFields()
{
    QList<QLineEdit*> fields;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) continue;
        for (QLineEdit* field : window->findChildren<QLineEdit*>(QStringLiteral("lockPassword"))) {
            if (field->isVisible() && field->window() == window) fields.append(field);
        }
    }
    return fields;
}

CircleIconButton* headerButton(const QWidget& window, const QString& help)
{
    for (CircleIconButton* button : window.findChildren<CircleIconButton*>()) {
        if (button->isVisible() && button->toolTip() == help) return button;
    }
    return nullptr;
}

} // namespace

TEST(LockedApp, NoMenuShortcutButtonOrVerbReachesTheDataWhileLocked)
{
    LockedProgram program;
    QMainWindow& window = program.window();
    AppNavigation& navigation = *program.app().navigation();
    SingleInstance channel(program.folders.path("socket/tavolin.socket"));
    ASSERT_TRUE(channel.listen());
    QObject::connect(&channel, &SingleInstance::commandReceived, &program.app(), &TavolinApp::perform);
    QSignalSpy callbacks(&ShopCallbackInbox::shared(), &ShopCallbackInbox::received);
    ExportCenter::shared().setPending(std::nullopt);

    program.lock();
    ASSERT_TRUE(program.app().window()->rootView()->lockOverlay()->showsLockScreen());
    // A save made before the lock is synced a moment after it (a checkpoint that moves the files): synced
    // now, so that the files change below only if something reaches the data while locked.
    program.program->context().waitForFlushOffThread();
    program.program->context().flush();
    const QStringList filesBefore = snapshot(program.folders.root.path());
    const QSet<QWidget*> windowsBefore = shownWindows();
    const int documentsBefore = program.documents();
    // The company the sidebar read is the only change the context holds, from before the lock.
    const bool changesBefore = program.program->context().hasChanges();
    ModalCatcher modals;

    // The header (its count and amount to collect), the sidebar and the screen are all under the lock.
    QToolBar* bar = window.findChild<QToolBar*>(QStringLiteral("premiumHeaderToolbar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->isVisible());
    int labels = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || insideOverlay(label)) continue;
        ++labels;
        EXPECT_TRUE(coveredInItsWindow(label)) << label->text().toStdString();
    }
    EXPECT_GT(labels, 0);

    // Every menu item, by its shortcut and triggered, and every button of the window.
    const QList<QAction*> actions = menuActions(*window.menuBar());
    ASSERT_GT(actions.size(), 20);
    // Help pages, the window item and updates touch no data and stay; quitting is left out.
    const auto free = [](const QAction* action) {
        return action->text() == u"Assistance" || action->text() == u"Questions fréquentes"
            || action->text() == u"Fenêtre principale" || action->text() == u"Rechercher les mises à jour…";
    };
    for (QAction* action : actions) {
        if (free(action)) continue;
        if (!action->shortcut().isEmpty()) {
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(&window, key.key(), key.keyboardModifiers());
        }
        action->trigger();
        QApplication::processEvents();
    }
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !insideOverlay(button) && !qobject_cast<QMenuBar*>(button->parentWidget()))
            buttons.append(button);
    }
    ASSERT_GT(buttons.size(), 3);
    for (const QPointer<QAbstractButton>& button : buttons) {
        if (!button) continue;
        QTest::mouseClick(button, Qt::LeftButton);
        if (button) button->click();
        QApplication::processEvents();
    }

    // Every verb a later launch can hand over.
    const QList<ShortcutCommand> verbs{{ShortcutAction::newExpense, {}}, {ShortcutAction::newQuote, {}},
        {ShortcutAction::startTimer, QStringLiteral("Étude")}, {ShortcutAction::stopTimer, {}},
        {ShortcutAction::openItem,
            QStringLiteral("document:") + program.firstInvoice.toString(QUuid::WithoutBraces)},
        {ShortcutAction::shopCallback,
            QStringLiteral("tavolin-boutique://connectee?etat=1&password=ab%20cd")},
        {ShortcutAction::newInvoice, {}}, {ShortcutAction::openForecast, {}}};
    ASSERT_TRUE(SingleInstance::sendToRunningInstance(verbs, program.folders.path("socket/tavolin.socket")));
    // The shop's answer waits in the gate itself, for the sheet that waits for it; the others wait for the
    // window too.
    const auto waiting
        = [&] { return program.app().gate().waitingCount() + program.app().outsideActions().waitingCount(); };
    EXPECT_TRUE(waitUntil([&] { return waiting() == verbs.size(); }));
    spin(100);

    EXPECT_EQ(modals.opened, QStringList());
    EXPECT_EQ(shownWindows(), windowsBefore);
    EXPECT_EQ(snapshot(program.folders.root.path()), filesBefore);
    EXPECT_EQ(program.documents(), documentsBefore);
    EXPECT_EQ(program.program->context().hasChanges(), changesBefore);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.pendingNewDocument(), std::nullopt);
    EXPECT_FALSE(navigation.pendingNewExpense() || navigation.pendingNewTask() || navigation.pendingNewMemo()
        || navigation.pendingNewContact() || navigation.presentingIntro());
    EXPECT_FALSE(BackupCenter::shared().showingSave() || BackupCenter::shared().choosingFile());
    EXPECT_FALSE(ExportCenter::shared().pending().has_value());
    EXPECT_EQ(callbacks.count(), 0);
    for (QAction* action : actions)
        EXPECT_EQ(action->isEnabled(), free(action)) << action->text().toStdString();

    // The unlock runs the verbs that waited, in their order; the window's commands come back.
    program.unlockFrom(*program.app().window()->rootView()->lockOverlay());
    ASSERT_FALSE(program.app().lock().isLocked());
    EXPECT_TRUE(waitUntil([&] { return navigation.section() == AppSection::forecast; }));
    EXPECT_EQ(waiting(), 0);
    EXPECT_EQ(callbacks.count(), 1);
    EXPECT_TRUE(program.window().findChild<QToolBar*>(QStringLiteral("premiumHeaderToolbar"))->isEnabled());
    for (QAction* action : menuActions(*window.menuBar()))
        EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
    BackupCenter::shared().setShowingSave(false);
}

TEST(LockedApp, SheetsOpenBeforeAndWindowsOpenedDuringTheLockAreLockedToo)
{
    LockedProgram program;
    // The backup sheet shows what the store holds.
    BackupCenter::shared().setShowingSave(true);
    QApplication::processEvents();
    QWidget* sheet = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->inherits("tavolin::BackupSaveSheet")) sheet = window;
    }
    ASSERT_NE(sheet, nullptr);
    QList<QLabel*> sheetTexts;
    for (QLabel* label : sheet->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) sheetTexts.append(label);
    }
    ASSERT_FALSE(sheetTexts.isEmpty());
    QList<std::pair<QPointer<QAbstractButton>, bool>> sheetButtons;
    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        sheetButtons.append({button, button->isEnabled()});

    program.lock();
    auto* message = new QMessageBox(QMessageBox::Information, QStringLiteral("Tavolin"),
        QStringLiteral("3 factures à encaisser"), QMessageBox::Ok, &program.window());
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->show();
    QApplication::processEvents();

    for (QWidget* window : {sheet, static_cast<QWidget*>(message)}) {
        SCOPED_TRACE(window->metaObject()->className());
        auto* overlay = window->findChild<LockOverlay*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->showsLockScreen());
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!insideOverlay(button)) {
                EXPECT_FALSE(button->isEnabled()) << button->text().toStdString();
            }
        }
    }
    for (QLabel* label : sheetTexts)
        EXPECT_TRUE(coveredInItsWindow(label)) << label->text().toStdString();

    // Escape over the lock leaves the sheet as it is: its close could save.
    QTest::keyClick(sheet->findChild<LockOverlay*>()->passwordField(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(sheet->isVisible());

    // The password given over the sheet unlocks everything.
    program.unlockFrom(*sheet->findChild<LockOverlay*>());
    EXPECT_FALSE(program.app().lock().isLocked());
    EXPECT_TRUE(program.app().lockedWindows().overlays().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sheet->findChild<LockOverlay*>(), nullptr);
    for (const auto& [button, enabled] : sheetButtons) {
        ASSERT_TRUE(button);
        EXPECT_EQ(button->isEnabled(), enabled) << button->text().toStdString();
    }
    message->close();
    qobject_cast<QDialog*>(sheet)->reject();
    QApplication::processEvents();
    EXPECT_FALSE(BackupCenter::shared().showingSave());
}

TEST(LockedApp, TheUpkeepAndTheRemindersWaitForTheUnlock)
{
    MemoryDefaults defaults;
    QStringList log;
    TavolinApp::Services services;
    services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
    services.store = std::make_unique<StoreShellStore>(StoreContext::inMemory());
    services.lock
        = std::make_unique<AppLock>(defaults, std::make_unique<tavolin::testing::FakeAuthenticator>());
    auto tasks = std::make_unique<StartupTasks>(StartupTasks::none());
    tasks->runDueInvoices = [&](const QDateTime&) { log << QStringLiteral("recurring"); };
    tasks->removeSyncDuplicates = [&](const StartupTasks::Done& done) {
        log << QStringLiteral("clean-up");
        done(std::nullopt);
    };
    tasks->holdReminders
        = [&](bool held) { log << (held ? QStringLiteral("hold") : QStringLiteral("release")); };
    services.tasks = std::move(tasks);
    TavolinApp app(*LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
    log.clear();
    QByteArray password("secret");
    app.lock().setEnabled(true, password);
    app.lock().lockIfEnabled();

    // A return to the window and another device's change, while locked.
    app.maintenance()->refreshOnActivation(true);
    app.maintenance()->handleRemoteStoreChange();
    spin(50);
    EXPECT_EQ(log, QStringList{QStringLiteral("hold")});

    QByteArray right("secret");
    app.lock().unlock(right);
    EXPECT_TRUE(waitUntil([&] { return !app.maintenance()->isBusy(); }));
    EXPECT_EQ(log,
        (QStringList{QStringLiteral("hold"), QStringLiteral("clean-up"), QStringLiteral("release"),
            QStringLiteral("clean-up"), QStringLiteral("recurring")}));
}

namespace {

// The lock's own triggers, as the program wires them: leaving the program and coming back (the lock
// falls at once), and the idle tick once the idle limit has passed.
struct Trigger {
    const char* name;
    std::function<void(AppLock&)> engage;
};

const Trigger triggers[]{
    {"away and back",
        [](AppLock&) {
            // What Qt announces as the desktop takes the focus away and gives it back (the offscreen
            // platform has no other program to give it to).
            Q_EMIT qApp->applicationStateChanged(Qt::ApplicationInactive);
            QApplication::processEvents();
            Q_EMIT qApp->applicationStateChanged(Qt::ApplicationActive);
            QApplication::processEvents();
        }},
    {"idle",
        [](AppLock& lock) {
            lock.now = [] { return QDateTime::currentDateTimeUtc().addSecs(int(IdleLock::fifteenMinutes)); };
            // The idle tick, sooner.
            lock.findChild<QTimer*>()->start(5);
            waitUntil([&] { return lock.isLocked(); });
        }},
};

// The program with the Clients screen in front, its lock watching as when it runs.
struct ClientsScreen : LockedProgram {
    explicit ClientsScreen(std::unique_ptr<Authenticator> authenticator = nullptr)
        : LockedProgram(std::move(authenticator))
    {
        app().navigation()->setSection(AppSection::clients);
        spin(50);
        window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window()));
        app().lock().installObservers();
        QApplication::processEvents();
    }
    AppLock& lock() const { return app().lock(); }
    void engage(const Trigger& trigger) const { trigger.engage(app().lock()); }
    CircleIconButton* plus() const { return headerButton(window(), QStringLiteral("Nouveau client")); }
};

// Runs `inFront` inside the event loop of the modal window that `open` brings up, then closes that
// window so that `open` returns, whatever failed.
void whileModal(const std::function<void()>& open, const std::function<void(QWidget&)>& inFront)
{
    bool ran = false;
    QWidget* before = QApplication::activeModalWidget();
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        const auto closing = qScopeGuard([&] {
            if (modal) modal->close();
        });
        ASSERT_TRUE(modal && modal != before);
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == modal; }));
        ran = true;
        inFront(*modal);
    });
    open();
    EXPECT_TRUE(ran);
}

// The client sheet, opened with the screen's "+" (the program runs it modal), its name being typed.
void inClientSheet(ClientsScreen& screen, const std::function<void(ClientEditor&)>& inFront)
{
    CircleIconButton* plus = screen.plus();
    ASSERT_NE(plus, nullptr);
    whileModal([plus] { QTest::mouseClick(plus, Qt::LeftButton); },
        [&](QWidget& front) {
            auto* sheet = qobject_cast<ClientEditor*>(&front);
            ASSERT_NE(sheet, nullptr);
            QTest::mouseClick(sheet->field(QStringLiteral("name")), Qt::LeftButton);
            typeInFront(QStringLiteral("Atelier"));
            ASSERT_EQ(sheet->field(QStringLiteral("name"))->text(), QStringLiteral("Atelier"));
            inFront(*sheet);
        });
}

bool showsWhole(const QWidget& window, const QWidget& widget)
{
    return widget.isVisible()
        && window.rect().contains(QRect(widget.mapTo(&window, QPoint()), widget.size()));
}

// With `front` in front, the lock engages: one lock screen takes the password, the one over `front`,
// whole in view; the password typed where the focus is unlocks, and `front` comes back as it was, its
// focus where it was and taking keys.
void lockAndUnlockInFront(const ClientsScreen& screen, const Trigger& trigger, QWidget& front)
{
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &front; }));
    const QPointer<QWidget> focus = QApplication::focusWidget();
    ASSERT_TRUE(focus && focus->window() == &front);
    auto* typed = qobject_cast<QLineEdit*>(focus.data());
    const QString typedBefore = typed ? typed->text() : QString();
    const QSize sizeBefore = front.size();

    screen.engage(trigger);
    ASSERT_TRUE(screen.lock().isLocked());
    spin(20);
    auto* overlay = front.findChild<LockOverlay*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(shownPasswordFields(), QList<QLineEdit*>{overlay->passwordField()});
    EXPECT_TRUE(overlay->passwordField()->isEnabled());
    EXPECT_TRUE(showsWhole(front, *overlay->passwordField()));
    EXPECT_TRUE(showsWhole(front, *overlay->unlockButton()));
    EXPECT_EQ(QApplication::activeWindow(), &front);
    EXPECT_EQ(QApplication::focusWidget(), overlay->passwordField());
    typeInFront(QStringLiteral("secret"));
    QTest::keyClick(frontWindow(), Qt::Key_Return);
    ASSERT_FALSE(screen.lock().isLocked());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownPasswordFields().isEmpty());

    EXPECT_EQ(QApplication::activeWindow(), &front);
    EXPECT_EQ(QApplication::focusWidget(), focus.data());
    EXPECT_EQ(front.size(), sizeBefore);
    if (typed) {
        typeInFront(QStringLiteral("x"));
        EXPECT_EQ(typed->text(), typedBefore + u'x');
    }
}

QAbstractButton* buttonNamed(const QWidget& window, const QString& text)
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text() == text) return button;
    }
    return nullptr;
}

} // namespace

// Whatever windows are open when the lock engages, by either of its triggers, the one in front takes the
// password typed where the focus is, alone: the client sheet the screen's "+" opens (modal, from the
// screen, which the main window's lock disables), Qt's own file dialog over it, a message over it, a
// window beside the main one, the main window itself.
TEST(LockedApp, TheWindowInFrontTakesThePasswordAndComesBackAsItWas)
{
    struct Arrangement {
        const char* name;
        std::function<void(ClientsScreen&, const Trigger&)> walk;
    };
    const Arrangement arrangements[]{
        {"the client sheet",
            [](ClientsScreen& screen, const Trigger& trigger) {
                inClientSheet(
                    screen, [&](ClientEditor& sheet) { lockAndUnlockInFront(screen, trigger, sheet); });
            }},
        {"Qt's file dialog over the sheet",
            [](ClientsScreen& screen, const Trigger& trigger) {
                inClientSheet(screen, [&](ClientEditor& sheet) {
                    QAbstractButton* import = buttonNamed(sheet, QStringLiteral("Importer une image…"));
                    ASSERT_NE(import, nullptr);
                    whileModal([import] { QTest::mouseClick(import, Qt::LeftButton); },
                        [&](QWidget& dialog) {
                            EXPECT_TRUE(dialog.inherits("QFileDialog"));
                            typeInFront(QStringLiteral("logo"));
                            lockAndUnlockInFront(screen, trigger, dialog);
                        });
                    EXPECT_EQ(sheet.field(QStringLiteral("name"))->text(), QStringLiteral("Atelier"));
                });
            }},
        {"a message over the sheet",
            [](ClientsScreen& screen, const Trigger& trigger) {
                inClientSheet(screen, [&](ClientEditor& sheet) {
                    whileModal(
                        [&] {
                            QMessageBox message(QMessageBox::Information, QStringLiteral("Tavolin"),
                                QStringLiteral("Photo importée."), QMessageBox::Ok, &sheet);
                            message.exec();
                        },
                        [&](QWidget& message) { lockAndUnlockInFront(screen, trigger, message); });
                });
            }},
        {"a window beside the main one",
            [](ClientsScreen& screen, const Trigger& trigger) {
                // Opened from the screen, which the main window's lock disables.
                auto* clients = screen.window().findChild<ClientsView*>();
                ASSERT_NE(clients, nullptr);
                QWidget beside(clients, Qt::Window);
                auto* note = new QLineEdit(&beside);
                beside.resize(420, 360);
                beside.show();
                beside.activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(&beside));
                QTest::mouseClick(note, Qt::LeftButton);
                typeInFront(QStringLiteral("Relance"));
                lockAndUnlockInFront(screen, trigger, beside);
            }},
        {"the main window",
            [](ClientsScreen& screen, const Trigger& trigger) {
                WindowSearchField* search = nullptr;
                for (WindowSearchField* field : screen.window().findChildren<WindowSearchField*>()) {
                    if (field->isVisible()) search = field;
                }
                ASSERT_NE(search, nullptr);
                QTest::mouseClick(search->lineEdit(), Qt::LeftButton);
                typeInFront(QStringLiteral("Nord"));
                lockAndUnlockInFront(screen, trigger, screen.window());
            }},
    };
    for (const Arrangement& arrangement : arrangements) {
        for (const Trigger& trigger : triggers) {
            SCOPED_TRACE(std::string(arrangement.name) + ", " + trigger.name);
            ClientsScreen screen;
            arrangement.walk(screen, trigger);
        }
    }
}

// Quitting works while locked, the way a user quits: the key over the lock screen of the modal sheet in
// front (it keeps the key from the main window's menu), the key, the menu's Quit and the window
// manager's close over the main window's. The sheet closes as on any quit and keeps what was typed in it.
TEST(LockedApp, QuittingStillWorksWhileLocked)
{
    struct Way {
        const char* name;
        bool inSheet;
        std::function<void(ClientsScreen&)> quit;
    };
    const auto quitKey
        = [](ClientsScreen&) { QTest::keyClick(frontWindow(), Qt::Key_Q, Qt::ControlModifier); };
    const Way ways[]{
        {"the key over the sheet", true, quitKey},
        {"the key over the main window", false, quitKey},
        {"the menu over the main window", false,
            [](ClientsScreen& screen) {
                QMenuBar& bar = *screen.window().menuBar();
                QAction* file = nullptr;
                for (QAction* action : bar.actions()) {
                    if (action->text() == u"Fichier") file = action;
                }
                ASSERT_NE(file, nullptr);
                QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(file).center());
                QMenu* menu = file->menu();
                ASSERT_TRUE(waitUntil([&] { return menu->isVisible(); }));
                QAction* quit = nullptr;
                for (QAction* action : menu->actions()) {
                    if (action->text() == u"Quitter") quit = action;
                }
                ASSERT_NE(quit, nullptr);
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(quit).center());
            }},
        {"the window manager's close of the main window", false,
            [](ClientsScreen& screen) {
                QCloseEvent close;
                QSpontaneKeyEvent::setSpontaneous(&close);
                QApplication::instance()->notify(&screen.window(), &close);
            }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        ClientsScreen screen;
        QTimer stuck;
        stuck.setSingleShot(true);
        QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        stuck.start(10'000);
        QTimer::singleShot(0, [&] {
            const auto lockAndQuit = [&] {
                screen.engage(triggers[1]);
                ASSERT_TRUE(screen.lock().isLocked());
                way.quit(screen);
            };
            if (way.inSheet)
                inClientSheet(screen, [&](ClientEditor&) { lockAndQuit(); });
            else
                lockAndQuit();
        });
        EXPECT_EQ(QApplication::exec(), 0);
        if (way.inSheet) {
            const QList<Client*> kept = screen.program->context().fetch<Client>(
                [](const Client& client) { return client.name() == u"Atelier"; });
            EXPECT_EQ(kept.size(), 1);
            EXPECT_FALSE(screen.program->context().hasChanges());
        }
    }
}

// A window that opens during the lock from a screen the lock has disabled (a message at the end of a
// long task) comes up live, with its own lock screen in front taking the password; once it is gone, the
// sheet under it takes the password again and comes back as it was.
TEST(LockedApp, AWindowOpenedDuringTheLockFromALockedScreenTakesThePassword)
{
    ClientsScreen screen;
    inClientSheet(screen, [&](ClientEditor& sheet) {
        screen.engage(triggers[1]);
        ASSERT_TRUE(screen.lock().isLocked());
        auto* clients = screen.window().findChild<ClientsView*>();
        ASSERT_NE(clients, nullptr);
        ASSERT_FALSE(clients->isEnabled());
        whileModal(
            [&] {
                QMessageBox message(QMessageBox::Information, QStringLiteral("Tavolin"),
                    QStringLiteral("Export terminé."), QMessageBox::Ok, clients);
                message.exec();
            },
            [&](QWidget& message) {
                EXPECT_TRUE(message.isEnabled());
                ASSERT_TRUE(waitUntil([&] {
                    const QList<QLineEdit*> fields = shownPasswordFields();
                    return fields.size() == 1 && fields.first()->window() == &message;
                }));
                EXPECT_TRUE(showsWhole(message, *shownPasswordFields().first()));
                EXPECT_EQ(QApplication::focusWidget(), shownPasswordFields().first());
            });
        // The window manager brings the sheet forward again.
        sheet.activateWindow();
        ASSERT_TRUE(waitUntil([&] {
            const QList<QLineEdit*> fields = shownPasswordFields();
            return fields.size() == 1 && fields.first()->window() == &sheet
                && QApplication::focusWidget() == fields.first();
        }));
        typeInFront(QStringLiteral("secret"));
        QTest::keyClick(frontWindow(), Qt::Key_Return);
        ASSERT_FALSE(screen.lock().isLocked());
        EXPECT_EQ(QApplication::focusWidget(), sheet.field(QStringLiteral("name")));
        typeInFront(QStringLiteral(" Sud"));
        EXPECT_EQ(sheet.field(QStringLiteral("name"))->text(), QStringLiteral("Atelier Sud"));
    });
}

// With the system's stack asking for a finger, the lock screen in front alone says so and offers to stop
// waiting; the finger unlocks and the sheet comes back as it was.
TEST(LockedApp, TheFingerIsAskedForInFrontAndUnlocksToTheSheet)
{
    std::atomic<bool> touched = false;
    auto stack = std::make_shared<tavolin::testing::ScriptedStack>();
    stack->attempts = {tavolin::testing::finger(touched)};
    ClientsScreen screen(std::make_unique<tavolin::testing::StackAuthenticator>(stack));
    inClientSheet(screen, [&](ClientEditor& sheet) {
        screen.engage(triggers[0]);
        ASSERT_TRUE(screen.lock().isLocked());
        const auto saying = [](const QWidget& window) {
            auto* overlay = window.findChild<LockOverlay*>(QString(), Qt::FindDirectChildrenOnly);
            return overlay && overlay->stackLine()->isVisible()
                && overlay->stackLine()->text() == tavolin::testing::fingerPrompt
                && overlay->cancelButton()->isVisible();
        };
        ASSERT_TRUE(waitUntil([&] { return saying(sheet); }));
        int windowsSaying = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            windowsSaying += window->isVisible() && saying(*window);
        EXPECT_EQ(windowsSaying, 1);

        touched = true;
        ASSERT_TRUE(waitUntil([&] { return !screen.lock().isLocked(); }));
        EXPECT_EQ(QApplication::activeWindow(), &sheet);
        EXPECT_EQ(QApplication::focusWidget(), sheet.field(QStringLiteral("name")));
        typeInFront(QStringLiteral(" Sud"));
        EXPECT_EQ(sheet.field(QStringLiteral("name"))->text(), QStringLiteral("Atelier Sud"));
    });
}
