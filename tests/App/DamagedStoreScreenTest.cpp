// The window of a damaged store: it says so, offers the newest good copy, and puts it in place on request.
#include "App/DamagedStoreScreen.h"

#include "App/MainWindow.h"
#include "Data/BackupService.h"
#include "Data/views/BackupSheets.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"
#include "UI/Fonts.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;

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
    EXPECT_TRUE(screen.messageLabel()->text().contains(u"page 12 illisible"));
    EXPECT_TRUE(screen.messageLabel()->text().contains(u"est intacte"));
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

    // With no good copy, the screen says so and offers nothing.
    DamagedStoreScreen alone(StoreOpenFailure{StoreOpenError::damaged, QStringLiteral("x"), {}, store});
    EXPECT_EQ(alone.actionButton(), nullptr);
    EXPECT_TRUE(alone.messageLabel()->text().contains(u"Aucune copie intacte"));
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
    presenter.setDamagedStore(store, [&](const QString& keptAs) { screen.showRestored(keptAs); });

    presenter.choose(backupPath);
    ASSERT_NE(presenter.restoreSheet(), nullptr);
    QSignalSpy loaded(presenter.restoreSheet(), &RestoreSheet::loadFinished);
    ASSERT_TRUE(loaded.wait(10'000));
    QSignalSpy finished(presenter.restoreSheet(), &RestoreSheet::restoreFinished);
    presenter.restoreSheet()->restore();
    ASSERT_TRUE(finished.wait(10'000));
    ASSERT_TRUE(presenter.restoreSheet()->done()) << presenter.restoreSheet()->error()->toStdString();

    EXPECT_TRUE(screen.messageLabel()->text().startsWith(u"La sauvegarde a été restaurée."));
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
