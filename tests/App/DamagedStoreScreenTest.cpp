// The window of a store that could not be opened: it says what happened and what to do in the user's
// language (SQLite's report under "Détails"), offers the newest good copy, and restores a backup in place
// of any file a backup may replace, from the screen or the File menu; for the others it says why not.
#include "App/DamagedStoreScreen.h"

#include "../Store/RawStore.h"
#include "App/AppCommands.h"
#include "App/MainWindow.h"
#include "App/StoreShellStore.h"
#include "App/TavolinApp.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "ShellFakes.h"
#include "Store/PendingStoreCheck.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"
#include "UI/Fonts.h"
#include "UI/PremiumAlert.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::FakeAuthenticator;

namespace {

QByteArray digest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// A store folder with a client's store and a backup file of it, then whatever harm the test does to the
// store; the program is started on that store as it starts on the user's.
struct UserStore {
    QTemporaryDir folder;
    MemoryDefaults defaults;
    std::unique_ptr<TavolinApp> app;

    QString store() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QString copies() const { return folder.filePath(QStringLiteral("Sauvegardes")); }
    QString backup() const { return folder.filePath(QStringLiteral("Sauvegarde Tavolin.tavolinbackup")); }

    StoreContainer::Options options()
    {
        StoreContainer::Options options;
        options.storePath = store();
        options.copiesFolder = copies();
        options.defaults = &defaults;
        options.now = QDateTime::currentDateTimeUtc();
        options.syncEnabled = false;
        return options;
    }
    // The store holds `name`; the backup file holds it too.
    void make(const QString& name)
    {
        auto container = StoreContainer::open(options());
        ASSERT_TRUE(container);
        (*container)->context().create<Client>(name);
        ASSERT_TRUE((*container)->context().save());
        const auto bytes = BackupService::encodeStore((*container)->context(), {});
        ASSERT_TRUE(bytes);
        QFile file(backup());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
    }
    void start()
    {
        TavolinApp::Services services;
        services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
        services.openStore = [this]() -> std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure> {
            auto container = StoreContainer::open(options());
            if (!container) return std::unexpected(container.error());
            return std::make_unique<StoreShellStore>((*container)->releaseContext());
        };
        services.lock = std::make_unique<AppLock>(defaults, std::make_unique<FakeAuthenticator>());
        app = std::make_unique<TavolinApp>(
            *LaunchOptions::read({QStringLiteral("tavolin")}), defaults, std::move(services));
        app->showMainWindow();
        app->window()->resize(1100, 760);
        QApplication::processEvents();
    }
    DamagedStoreScreen* screen() const { return app->window()->findChild<DamagedStoreScreen*>(); }
    BackupPresenter* presenter() const { return app->window()->findChild<BackupPresenter*>(); }
    QFileDialog* chooser() const { return app->window()->findChild<QFileDialog*>(); }
    // Picks the backup in the chooser that is open (what its choice does: the desktop's own chooser may
    // stand in for Qt's), and restores it once read.
    void restoreFromChooser()
    {
        QFileDialog* dialog = chooser();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->isVisible());
        dialog->reject();
        presenter()->choose(backup());
        RestoreSheet* sheet = presenter()->restoreSheet();
        ASSERT_NE(sheet, nullptr);
        QSignalSpy loaded(sheet, &RestoreSheet::loadFinished);
        ASSERT_TRUE(loaded.wait(10'000));
        sheet->grab().save(tavolin::testing::galleryPath(QStringLiteral("restore-over-bad-store.png")));
        QSignalSpy finished(sheet, &RestoreSheet::restoreFinished);
        sheet->restore();
        ASSERT_TRUE(finished.wait(10'000));
        ASSERT_TRUE(sheet->done()) << sheet->error()->toStdString();
        sheet->accept();
        QApplication::processEvents();
    }
    // The files kept aside, without their companions.
    QStringList keptAside() const
    {
        return QDir(folder.path())
            .entryList({QStringLiteral("Zurevi.store-endommage-*")}, QDir::Files, QDir::Name)
            .filter(QRegularExpression(QStringLiteral("\\d$")));
    }
};

// The menu items that can be chosen: without the data open, only those that run without it.
QStringList enabledMenuItems(const QMainWindow& window)
{
    QStringList items;
    for (const QAction* menu : window.menuBar()->actions()) {
        if (!menu->menu()) continue;
        for (const QAction* item : menu->menu()->actions())
            if (!item->isSeparator() && item->isEnabled()) items << item->text();
    }
    return items;
}

const QStringList runWithoutTheData{QStringLiteral("Restaurer une sauvegarde…"),
    QStringLiteral("Ouvrir un export chiffré…"), QStringLiteral("Quitter"),
    QStringLiteral("Fenêtre principale"), QStringLiteral("Assistance"),
    QStringLiteral("Questions fréquentes"), QStringLiteral("Rechercher les mises à jour…")};

} // namespace

TEST(DamagedStoreScreen, OffersTheNewestGoodCopyAndPutsItInPlace)
{
    registerApplicationFonts();
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    const QString copies = folder.filePath(QStringLiteral("Sauvegardes"));
    {
        auto context = std::move(*StoreContext::open(store));
        context->create<Client>(QStringLiteral("Durand"));
        ASSERT_TRUE(context->save());
    }
    const auto copy = StoreCopies::backupStore(store, copies, QStringLiteral("2025-05-02"));
    ASSERT_TRUE(copy);
    // The file the window refused: here, anything that is not the copy.
    QFile damaged(store);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write(QByteArray(8192, '\0'));
    damaged.close();

    int relaunches = 0;
    const StoreOpenFailure failure{
        StoreOpenError::damaged, QStringLiteral("page 12 illisible"), *copy, store};
    DamagedStoreScreen screen(failure, [&] { ++relaunches; });
    screen.resize(700, 500);
    screen.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("loadErrorTitle"))->text(),
        QStringLiteral("Impossible d'ouvrir les données"));
    // SQLite's report waits under "Détails", folded.
    EXPECT_FALSE(screen.messageLabel()->text().contains(u"page 12 illisible"));
    ASSERT_NE(screen.detailsButton(), nullptr);
    EXPECT_FALSE(screen.reportView()->isVisible());
    EXPECT_TRUE(screen.reportView()->toPlainText().contains(u"page 12 illisible"));
    EXPECT_TRUE(screen.adviceLabel()->text().contains(u"est intacte"));
    ASSERT_NE(screen.actionButton(), nullptr);
    EXPECT_TRUE(screen.actionButton()->text().startsWith(u"Reprendre la copie du "));
    screen.grab().save(tavolin::testing::galleryPath(QStringLiteral("damaged-store.png")));

    QTest::mouseClick(screen.actionButton(), Qt::LeftButton);
    EXPECT_TRUE(screen.messageLabel()->text().startsWith(u"La copie a été reprise."));
    EXPECT_EQ(screen.actionButton()->text(), u"Relancer Tavolin");
    EXPECT_EQ(relaunches, 0);
    auto context = StoreContext::open(store);
    ASSERT_TRUE(context);
    EXPECT_EQ((*context)->countChecked<Client>(), 1);
    QTest::mouseClick(screen.actionButton(), Qt::LeftButton);
    EXPECT_EQ(relaunches, 1);

    // With no good copy, the screen says so and offers a backup only.
    DamagedStoreScreen alone(StoreOpenFailure{StoreOpenError::damaged, QStringLiteral("x"), {}, store});
    EXPECT_EQ(alone.actionButton(), nullptr);
    EXPECT_NE(alone.restoreButton(), nullptr);
    EXPECT_TRUE(alone.adviceLabel()->text().contains(u"Aucune copie intacte"));
    // The window takes this screen for a damaged store.
    MainWindow window([] { return nullptr; }, failure, {});
    EXPECT_NE(window.findChild<DamagedStoreScreen*>(), nullptr);
}

// The File menu's restore works on this screen too: the backup becomes the store, the damaged file is
// kept beside it, and the screen offers to relaunch.
TEST(DamagedStoreScreen, RestoresABackupInPlaceOfTheDamagedFile)
{
    registerApplicationFonts();
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    const QString backupPath = folder.filePath(QStringLiteral("copie.tavolinbackup"));
    {
        auto context = std::move(*StoreContext::open(store));
        context->create<Client>(QStringLiteral("Durand"));
        ASSERT_TRUE(context->save());
        const auto bytes = BackupService::encodeStore(*context, {});
        ASSERT_TRUE(bytes);
        QFile file(backupPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*bytes);
    }
    const QByteArray damagedBytes(8192, '\x5a');
    for (const char* suffix : {"-wal", "-shm"})
        QFile::remove(store + QLatin1String(suffix));
    {
        QFile damaged(store);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
        damaged.write(damagedBytes);
    }

    int relaunches = 0;
    DamagedStoreScreen screen(
        StoreOpenFailure{StoreOpenError::damaged, QStringLiteral("page 3 illisible"), {}, store},
        [&] { ++relaunches; });
    EXPECT_EQ(screen.actionButton(), nullptr);
    MemoryDefaults defaults;
    QWidget window;
    BackupPresenter presenter(&window, nullptr, defaults, nullptr, {});
    presenter.setDamagedStore(
        store, StoreCopies::Replacing::now, [&](const QString& keptAs) { screen.showRestored(keptAs); });

    presenter.choose(backupPath);
    ASSERT_NE(presenter.restoreSheet(), nullptr);
    QSignalSpy loaded(presenter.restoreSheet(), &RestoreSheet::loadFinished);
    ASSERT_TRUE(loaded.wait(10'000));
    QSignalSpy finished(presenter.restoreSheet(), &RestoreSheet::restoreFinished);
    presenter.restoreSheet()->restore();
    ASSERT_TRUE(finished.wait(10'000));
    ASSERT_TRUE(presenter.restoreSheet()->done()) << presenter.restoreSheet()->error()->toStdString();

    EXPECT_TRUE(screen.messageLabel()->text().startsWith(u"La sauvegarde a été restaurée."));
    EXPECT_EQ(
        screen.findChild<QLabel*>(QStringLiteral("loadErrorTitle"))->text(), u"Prêt à rouvrir vos données");
    ASSERT_NE(screen.actionButton(), nullptr);
    EXPECT_EQ(screen.actionButton()->text(), u"Relancer Tavolin");
    QTest::mouseClick(screen.actionButton(), Qt::LeftButton);
    EXPECT_EQ(relaunches, 1);
    auto restored = StoreContext::open(store);
    ASSERT_TRUE(restored);
    EXPECT_EQ((*restored)->countChecked<Client>(), 1);
    const QStringList kept = QDir(folder.path()).entryList({QStringLiteral("Zurevi.store-endommage-*")});
    ASSERT_EQ(kept.size(), 1);
    QFile keptFile(folder.filePath(kept.first()));
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(keptFile.readAll(), damagedBytes);
    EXPECT_TRUE(screen.messageLabel()->text().contains(kept.first()));

    // The store is no longer the damaged file: a second restore waits for the relaunch.
    presenter.restoreSheet()->reject();
    QCoreApplication::processEvents();
    presenter.choose(backupPath);
    ASSERT_NE(presenter.restoreSheet(), nullptr);
    QSignalSpy loadedAgain(presenter.restoreSheet(), &RestoreSheet::loadFinished);
    ASSERT_TRUE(loadedAgain.wait(10'000));
    presenter.restoreSheet()->restore();
    ASSERT_TRUE(presenter.restoreSheet()->error());
    EXPECT_TRUE(presenter.restoreSheet()->error()->contains(u"Relancez Tavolin"));
    presenter.restoreSheet()->reject();
    QCoreApplication::processEvents();
}

TEST(DamagedStoreScreen, AFailedRestoreLeavesTheDamagedFileInPlace)
{
    QTemporaryDir folder;
    const QString store = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        QFile damaged(store);
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, '\x5a'));
    }
    // The new store cannot be made beside it.
    ASSERT_TRUE(QDir().mkpath(store + QStringLiteral("-restauration/occupied")));
    MemoryDefaults defaults;
    const auto outcome = BackupService::restoreOverDamaged(
        *BackupFormat::encode(BackupDocument{}), store, defaults, QDateTime::currentDateTimeUtc());
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(BackupService::failureMessage(outcome.error()).contains(u"n'ont pas été remplacées"));
    QFile kept(store);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray(4096, '\x5a'));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*endommage*")}), QStringList());
}

// What a tester met: the store's first pages overwritten with random bytes. The screen says so, and a
// backup chosen from it takes the file's place, the file kept beside it; the next start opens the backup.
TEST(DamagedStoreScreen, ABackupChosenFromTheScreenTakesThePlaceOfAFileOverwrittenWithRandomBytes)
{
    registerApplicationFonts();
    UserStore user;
    user.make(QStringLiteral("Durand"));
    tavolin::testing::overwriteStart(user.store(), 3 * 4096);
    const QByteArray bad = digest(user.store());
    user.start();
    DamagedStoreScreen* screen = user.screen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->messageLabel()->text().contains(u"n'est pas un fichier de données de Tavolin"));
    EXPECT_TRUE(screen->adviceLabel()->text().contains(u"restaurer une sauvegarde"));
    ASSERT_NE(screen->restoreButton(), nullptr);
    user.app->window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("store-not-a-store.png")));

    QTest::mouseClick(screen->restoreButton(), Qt::LeftButton);
    QApplication::processEvents();
    user.restoreFromChooser();
    EXPECT_TRUE(screen->messageLabel()->text().startsWith(u"La sauvegarde a été restaurée."));
    ASSERT_NE(screen->actionButton(), nullptr);
    EXPECT_EQ(screen->actionButton()->text(), u"Relancer Tavolin");
    EXPECT_TRUE(screen->restoreButton()->isHidden());
    user.app->window()->grab().save(tavolin::testing::galleryPath(QStringLiteral("store-restored.png")));
    const QStringList kept = user.keptAside();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(digest(user.folder.filePath(kept.first())), bad);
    EXPECT_TRUE(screen->messageLabel()->text().contains(kept.first()));

    user.app.reset();
    auto opened = StoreContainer::open(user.options());
    ASSERT_TRUE(opened) << opened.error().message().toStdString();
    EXPECT_EQ((*opened)->context().fetch<Client>().first()->name(), u"Durand");
}

// File → "Restaurer une sauvegarde…" on every screen that says the data cannot be opened: the chooser
// for a file a backup may replace, else the reason, never nothing.
TEST(DamagedStoreScreen, TheFileMenusRestoreOpensTheChooserOrSaysWhyNot)
{
    registerApplicationFonts();
    const QList<std::pair<StoreOpenError, bool>> cases = {{StoreOpenError::cannotCreateFolder, false},
        {StoreOpenError::cannotMoveOldFolder, false}, {StoreOpenError::noAccess, false},
        {StoreOpenError::notADatabase, true}, {StoreOpenError::unmarked, true},
        {StoreOpenError::newerVersion, false}, {StoreOpenError::tablesDoNotMatch, true},
        {StoreOpenError::copyFailed, false}, {StoreOpenError::migrationFailed, true},
        {StoreOpenError::cannotOpen, false}, {StoreOpenError::damaged, true}};
    for (const auto& [error, replaceable] : cases) {
        SCOPED_TRACE(int(error));
        UserStore user;
        const StoreOpenFailure failure{error, QStringLiteral("17.0.0"), {}, user.store()};
        TavolinApp::Services services;
        services.updates = std::unique_ptr<UpdateBackend>(); // no package manager to ask
        services.openStore = [failure]() -> std::expected<std::unique_ptr<ShellStore>, StoreOpenFailure> {
            return std::unexpected(failure);
        };
        services.lock = std::make_unique<AppLock>(user.defaults, std::make_unique<FakeAuthenticator>());
        user.app = std::make_unique<TavolinApp>(
            *LaunchOptions::read({QStringLiteral("tavolin")}), user.defaults, std::move(services));
        user.app->showMainWindow();
        QApplication::processEvents();
        DamagedStoreScreen* screen = user.screen();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->adviceLabel()->text(), failure.advice());
        EXPECT_EQ(screen->restoreButton() != nullptr, replaceable);
        EXPECT_EQ(enabledMenuItems(*user.app->window()), runWithoutTheData);

        QAction* restore = user.app->window()->menus()->action(QStringLiteral("Restaurer une sauvegarde…"));
        ASSERT_NE(restore, nullptr);
        restore->trigger();
        QApplication::processEvents();
        const QList<PremiumAlertCard*> alerts = user.app->window()->findChildren<PremiumAlertCard*>();
        if (replaceable) {
            ASSERT_NE(user.chooser(), nullptr);
            // Where backups are saved, not the folder the program was started from.
            EXPECT_NE(user.chooser()->directory().absolutePath(), QDir::currentPath());
            EXPECT_TRUE(alerts.isEmpty());
            user.chooser()->reject();
        } else {
            EXPECT_EQ(user.chooser(), nullptr);
            ASSERT_EQ(alerts.size(), 1);
            EXPECT_EQ(alerts.first()->request().title, u"Impossible de restaurer une sauvegarde");
            EXPECT_EQ(alerts.first()->request().message.value_or(QString()), failure.advice());
            if (error == StoreOpenError::newerVersion)
                user.app->window()->grab().save(
                    tavolin::testing::galleryPath(QStringLiteral("store-newer-restore-refused.png")));
            alerts.first()->confirmButton()->click();
        }
        QApplication::processEvents();
        EXPECT_FALSE(BackupCenter::shared().choosingFile());
    }
}

// The day's copy finds the store damaged while the program runs: the backup chosen then waits beside the
// file, which this run still holds, and takes its place at the next start.
TEST(DamagedStoreScreen, ABackupChosenOnceTheRunFoundTheDamageTakesThePlaceAtTheNextStart)
{
    registerApplicationFonts();
    UserStore user;
    user.make(QStringLiteral("Durand"));
    tavolin::testing::zeroPageOf(user.store(), "Client");
    // As the last clean close left it: the opening does not read the whole file, the day's copy does.
    noteCleanClose(user.defaults, user.store());
    user.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return user.screen() != nullptr; }, 10'000));
    DamagedStoreScreen* screen = user.screen();
    ASSERT_NE(screen->restoreButton(), nullptr);
    EXPECT_EQ(enabledMenuItems(*user.app->window()), runWithoutTheData);

    user.app->window()->menus()->action(QStringLiteral("Restaurer une sauvegarde…"))->trigger();
    QApplication::processEvents();
    user.restoreFromChooser();
    EXPECT_TRUE(screen->messageLabel()->text().startsWith(u"La sauvegarde est prête."));
    EXPECT_TRUE(QFileInfo::exists(StoreCopies::replacementPath(user.store())));
    EXPECT_TRUE(user.keptAside().isEmpty());

    user.app.reset();
    const QByteArray bad = digest(user.store());
    auto opened = StoreContainer::open(user.options());
    ASSERT_TRUE(opened) << opened.error().message().toStdString();
    EXPECT_EQ((*opened)->context().fetch<Client>().first()->name(), u"Durand");
    opened->reset();
    const QStringList kept = user.keptAside();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(digest(user.folder.filePath(kept.first())), bad);
}

// A damaged file's screen speaks the user's language; SQLite's report, in English, is folded under
// "Détails", from where it can be copied for the support.
TEST(DamagedStoreScreen, SQLitesReportIsFoldedUnderDetailsAndCanBeCopied)
{
    registerApplicationFonts();
    UserStore user;
    user.make(QStringLiteral("Durand"));
    tavolin::testing::zeroPageOf(user.store(), "Client");
    const auto opened = StoreContainer::open(user.options());
    ASSERT_FALSE(opened);
    const StoreOpenFailure& failure = opened.error();
    ASSERT_EQ(failure.error, StoreOpenError::damaged);
    ASSERT_FALSE(failure.detail.isEmpty());

    DamagedStoreScreen screen(failure, [] {});
    screen.resize(900, 640);
    screen.show();
    QApplication::processEvents();
    EXPECT_FALSE(screen.messageLabel()->text().contains(failure.detail));
    EXPECT_FALSE(screen.adviceLabel()->text().contains(failure.detail));
    ASSERT_NE(screen.detailsButton(), nullptr);
    EXPECT_EQ(screen.detailsButton()->text(), u"Détails");
    EXPECT_FALSE(screen.reportView()->isVisible());
    screen.grab().save(tavolin::testing::galleryPath(QStringLiteral("damaged-store-folded.png")));

    QTest::mouseClick(screen.detailsButton(), Qt::LeftButton);
    EXPECT_TRUE(screen.reportView()->isVisible());
    EXPECT_TRUE(screen.reportView()->toPlainText().contains(failure.detail));
    screen.grab().save(tavolin::testing::galleryPath(QStringLiteral("damaged-store-details.png")));
    auto* copy = screen.findChild<QPushButton*>(QStringLiteral("copyReport"));
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(failure.detail));
    EXPECT_TRUE(copied.contains(failure.message()));
    EXPECT_TRUE(copied.contains(user.store()));
    QTest::mouseClick(screen.detailsButton(), Qt::LeftButton);
    EXPECT_FALSE(screen.reportView()->isVisible());
}
