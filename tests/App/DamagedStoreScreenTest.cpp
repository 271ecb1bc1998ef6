// The window of a damaged store: it says so, offers the newest good copy, and puts it in place on request.
#include "App/DamagedStoreScreen.h"

#include "App/MainWindow.h"
#include "Model/Client.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"
#include "UI/Fonts.h"

#include <QLabel>
#include <QPushButton>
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
