// A damaged store file: found before anything is copied or written (at start, or by the day's copy made
// while the program runs, which saves wait for), never counted as a good copy, refused by the context
// that meets it, and replaced on request by the newest good copy; copies that a crash cut short are
// cleared at the next start; a clean close spares the next start's check while the file is untouched.
// The day's copy made while the program saves is whole and of one moment.
#include "Model/Client.h"
#include "Model/Document.h"
#include "RawStore.h"
#include "Store/PendingStoreCheck.h"
#include "Store/StoreConnection.h"
#include "Store/StoreContainer.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

class DamagedStore : public ::testing::Test {
protected:
    QTemporaryDir folder;
    MemoryDefaults defaults;

    QString store() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QString copies() const { return folder.filePath(QStringLiteral("Sauvegardes")); }
    QStringList entries() const
    {
        return QDir(copies()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }
    QByteArray fingerprint(const QString& path) const
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return {};
        return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
    }
    std::expected<std::unique_ptr<StoreContainer>, StoreOpenFailure> openOn(int day)
    {
        StoreContainer::Options options;
        options.storePath = store();
        options.copiesFolder = copies();
        options.defaults = &defaults;
        options.now = QDateTime(QDate(2025, 5, day), QTime(9, 0), QTimeZone::utc());
        options.syncEnabled = false;
        return StoreContainer::open(options);
    }
    // A store of sixty numbered invoices, opened on 1 May and again on 2 May (its daily copy).
    void SetUp() override
    {
        {
            auto container = openOn(1);
            ASSERT_TRUE(container);
            StoreContext& context = (*container)->context();
            for (int index = 1; index <= 60; ++index) {
                Document* invoice = context.create<Document>();
                invoice->setNumber(QStringLiteral("F-2025-%1").arg(index, 4, 10, QLatin1Char('0')));
                invoice->setTitle(QStringLiteral("Prestation de conseil %1").arg(index).repeated(4));
            }
            ASSERT_TRUE(context.save());
        }
        ASSERT_TRUE(openOn(2));
        ASSERT_EQ(entries(), QStringList{QStringLiteral("2025-05-02")});
    }
};

} // namespace

TEST_F(DamagedStore, IsRefusedAtStartBeforeAnyCopyAndTheNewestGoodCopyIsOffered)
{
    tavolin::testing::zeroPageOf(store(), "Document");
    const QByteArray before = fingerprint(store());
    const auto opened = openOn(3);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().error, StoreOpenError::damaged);
    EXPECT_EQ(opened.error().goodCopy, QDir(copies()).filePath(QStringLiteral("2025-05-02")));
    EXPECT_EQ(opened.error().storePath, store());
    EXPECT_TRUE(opened.error().message().startsWith(u"Le fichier des données est endommagé"));
    // The damaged file is neither copied (its copy would count among the sixty) nor written to.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("2025-05-02")});
    EXPECT_EQ(fingerprint(store()), before);
}

TEST_F(DamagedStore, AContextThatMeetsTheDamageReportsItAndWritesNothingMore)
{
    tavolin::testing::zeroPageOf(store(), "Document");
    auto context = StoreContext::open(store());
    ASSERT_TRUE(context);
    const auto documents = (*context)->fetchChecked<Document>();
    ASSERT_FALSE(documents);
    EXPECT_EQ(documents.error(), StoreError::damaged);
    EXPECT_TRUE((*context)->isDamaged());
    (*context)->create<Client>(QStringLiteral("Nouveau"));
    const auto saved = (*context)->save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), StoreError::damaged);
    context->reset();
    EXPECT_EQ(tavolin::testing::queryRaw(store(), "SELECT count(*) FROM Client"), u"0");
}

TEST_F(DamagedStore, ACopyOfADamagedStoreNeverCountsAsACopy)
{
    tavolin::testing::zeroPageOf(store(), "Document");
    const auto copy = StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-05-03-manuelle"));
    ASSERT_FALSE(copy);
    EXPECT_EQ(copy.error(), StoreCopyError::damaged);
    EXPECT_FALSE(StoreCopies::dailyBackup(
        store(), copies(), QDateTime(QDate(2025, 5, 3), QTime(9, 0), QTimeZone::utc())));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("2025-05-02")});
    // A good copy that was damaged afterwards is passed over too.
    ASSERT_TRUE(QDir(copies()).mkpath(QStringLiteral("2025-05-03")));
    ASSERT_TRUE(QFile::copy(store(), QDir(copies()).filePath(QStringLiteral("2025-05-03/Zurevi.store"))));
    EXPECT_EQ(StoreCopies::latestGoodCopy(copies()), QDir(copies()).filePath(QStringLiteral("2025-05-02")));
}

TEST_F(DamagedStore, TheGoodCopyTakesThePlaceOfTheDamagedFileWhichIsKeptAside)
{
    tavolin::testing::zeroPageOf(store(), "Document");
    const QByteArray damaged = fingerprint(store());
    const QString goodCopy = openOn(3).error().goodCopy;
    const auto aside = StoreCopies::replaceWithCopy(
        goodCopy, store(), QDateTime(QDate(2025, 5, 3), QTime(9, 30), QTimeZone::utc()));
    ASSERT_TRUE(aside) << message(aside.error()).toStdString();
    EXPECT_EQ(QFileInfo(*aside).fileName(), u"Zurevi.store-endommage-20250503-093000");
    EXPECT_EQ(fingerprint(*aside), damaged);
    const auto opened = openOn(3);
    ASSERT_TRUE(opened) << opened.error().message().toStdString();
    EXPECT_EQ((*opened)->context().countChecked<Document>(), 60);
}

// A copy folder holds the store file alone, whichever way the copy was made (the day's at the start, one
// made while the program holds the store with saves in its log) and whatever read it since: its own
// check, the search for the newest good copy when the store is damaged, the restore from it.
TEST_F(DamagedStore, EveryCopyFolderHoldsTheStoreAloneWhateverReadItSince)
{
    {
        auto opened = openOn(3);
        ASSERT_TRUE(opened);
        StoreContext& context = (*opened)->context();
        context.create<Client>(QStringLiteral("Nouveau client"));
        ASSERT_TRUE(context.save());
        PendingStoreCheck::finish(store()); // the day's copy is made
        ASSERT_TRUE(StoreCopies::backupStore(store(), copies(), QStringLiteral("2025-05-03-manuelle")));
    }
    tavolin::testing::zeroPageOf(store(), "Document");
    const auto refused = openOn(4);
    ASSERT_FALSE(refused);
    ASSERT_FALSE(refused.error().goodCopy.isEmpty());
    ASSERT_TRUE(StoreCopies::replaceWithCopy(
        refused.error().goodCopy, store(), QDateTime(QDate(2025, 5, 4), QTime(9, 30), QTimeZone::utc())));
    ASSERT_EQ(entries(),
        (QStringList{QStringLiteral("2025-05-02"), QStringLiteral("2025-05-03"),
            QStringLiteral("2025-05-03-manuelle")}));
    for (const QString& copy : entries())
        EXPECT_EQ(QDir(QDir(copies()).filePath(copy))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("Zurevi.store")})
            << copy.toStdString();
    const auto reopened = openOn(4);
    ASSERT_TRUE(reopened) << reopened.error().message().toStdString();
    EXPECT_EQ((*reopened)->context().countChecked<Document>(), 60);
}

TEST_F(DamagedStore, ACopyCutShortByACrashIsRemovedAtTheNextStart)
{
    // What a kill during the daily copy leaves: the hidden folder of a half-written copy.
    const QString unfinished = QStringLiteral(".2025-05-03-1D7A4C02-5B1E-4F6A-9C3D-0E2F4A6B8C9D");
    ASSERT_TRUE(QDir(copies()).mkpath(unfinished));
    QFile half(QDir(copies()).filePath(unfinished + QStringLiteral("/Zurevi.store")));
    ASSERT_TRUE(half.open(QIODevice::WriteOnly));
    half.write(QByteArray(64 * 1024, 'x'));
    half.close();
    ASSERT_TRUE(QDir(copies()).mkpath(QStringLiteral(".autre-dossier")));
    ASSERT_TRUE(openOn(3));
    EXPECT_EQ(entries(),
        (QStringList{
            QStringLiteral(".autre-dossier"), QStringLiteral("2025-05-02"), QStringLiteral("2025-05-03")}));
}

TEST_F(DamagedStore, TheNewStoreOfARestoreStoppedByACrashIsRemovedAtTheNextStart)
{
    // What a kill during a restore leaves beside the store: its half-built new store and journal.
    const QStringList left{
        store() + QStringLiteral("-restauration"), store() + QStringLiteral("-restauration-journal")};
    for (const QString& path : left) {
        QFile half(path);
        ASSERT_TRUE(half.open(QIODevice::WriteOnly));
        half.write(QByteArray(64 * 1024, 'x'));
    }
    auto container = openOn(3);
    ASSERT_TRUE(container);
    for (const QString& path : left)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_EQ((*container)->context().fetch<Document>().size(), 60);
}

// After a clean close the next start may skip reading the whole file, but only while the file is as
// that close left it and no copy is due.
TEST_F(DamagedStore, IsFoundAfterACleanCloseOnceAnotherProgramChangedTheFile)
{
    noteCleanClose(defaults, store());
    // Another program's write, later than the close by more than a tick of the file times' clock.
    QThread::msleep(30);
    tavolin::testing::zeroPageOf(store(), "Document");
    const auto opened = openOn(2);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().error, StoreOpenError::damaged);
}

TEST_F(DamagedStore, TheDaysCopyFindsAFileAsItsCleanCloseLeftItDamagedBeforeAnyWrite)
{
    // Damage that no write of another program made (the disk itself): the note cannot tell. The window
    // does not wait for the day's copy, which reads the whole file meanwhile; a save waits for it.
    tavolin::testing::zeroPageOf(store(), "Document");
    noteCleanClose(defaults, store());
    QSignalSpy found(&PendingStoreCheck::notifier(), &PendingStoreCheck::Notifier::damageFound);
    auto opened = openOn(3);
    ASSERT_TRUE(opened);
    (*opened)->context().create<Client>(QStringLiteral("Nouveau"));
    const auto saved = (*opened)->context().save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), StoreError::damaged);
    // The window hears of it, to offer the newest good copy.
    ASSERT_TRUE(found.size() == 1 || found.wait(5000));
    EXPECT_EQ(found.first().at(0).toString(), store());
    opened->reset();
    EXPECT_EQ(tavolin::testing::queryRaw(store(), "SELECT count(*) FROM Client"), u"0");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("2025-05-02")});
    // A start later that day checks the file, as after any run that noted no clean close.
    const auto again = openOn(3);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.error().error, StoreOpenError::damaged);

    // With the day's copy made, the note spares the check; it is good for one opening only, so that a
    // run that ends without a clean close has the next start check the file again.
    noteCleanClose(defaults, store());
    EXPECT_TRUE(openOn(2));
    EXPECT_FALSE(defaults.contains(QStringLiteral("storeClosedState")));
    const auto afterAnUncleanEnd = openOn(2);
    ASSERT_FALSE(afterAnUncleanEnd);
    EXPECT_EQ(afterAnUncleanEnd.error().error, StoreOpenError::damaged);
}

TEST_F(DamagedStore, TheDaysCopyMadeWhileTheProgramSavesIsWholeAndOfOneMoment)
{
    // A file checked at the opening: saves go on while the copy reads it. Each save adds a client and
    // writes their count into the first invoice's title, so that a copy of one moment agrees with itself.
    auto opened = openOn(3);
    ASSERT_TRUE(opened);
    StoreContext& context = (*opened)->context();
    Document* first = context
                          .fetch<Document>({},
                              [](const Document& a, const Document& b) { return a.number() < b.number(); })
                          .first();
    for (int count = 1; count <= 150; ++count) {
        context.create<Client>(QStringLiteral("Client %1").arg(count));
        first->setTitle(QString::number(count));
        ASSERT_TRUE(context.save());
    }
    EXPECT_FALSE(PendingStoreCheck::finish(store()));
    const QString copy = QDir(copies()).filePath(QStringLiteral("2025-05-03/Zurevi.store"));
    ASSERT_TRUE(StoreConnection::integrityCheck(copy));
    EXPECT_EQ(tavolin::testing::queryRaw(copy, "SELECT count(*) FROM Document"), u"60");
    const QString clients = tavolin::testing::queryRaw(copy, "SELECT count(*) FROM Client");
    const QString title
        = tavolin::testing::queryRaw(copy, "SELECT title FROM Document WHERE number = 'F-2025-0001'");
    EXPECT_EQ(clients == u"0" ? QStringLiteral("Prestation de conseil 1").repeated(4) : clients, title);
}
