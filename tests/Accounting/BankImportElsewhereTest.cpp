// A statement's new movements saved on a worker through a connection of its own, then taken in by the
// window's context without reading the store again.
#include "../Office/OfficeTestSupport.h"
#include "../Store/RawStore.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Foundation/UserDefaults.h"
#include "Model/BankTransaction.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

const QString account = QStringLiteral("Compte professionnel");

CSVTable statement()
{
    const auto table = BankStatementImport::readTable(fixturePath(QStringLiteral("releve-latin1.csv")));
    EXPECT_TRUE(table);
    const auto title = table ? BankStatementParser::titleRow(table->rows) : std::nullopt;
    EXPECT_TRUE(title);
    return title ? table->rows.mid(title->index) : CSVTable();
}

// The title row and the statement's four oldest lines, imported before the whole statement.
CSVTable earlierStatement()
{
    const CSVTable rows = statement();
    CSVTable earlier = rows.mid(5, 4);
    earlier.prepend(rows.first());
    return earlier;
}

BankColumnMapping mappingOf(const CSVTable& rows)
{
    const auto title = BankStatementParser::titleRow(rows);
    EXPECT_TRUE(title);
    return title ? title->mapping : BankColumnMapping{};
}

std::unique_ptr<StoreContext> openStore(const QString& path)
{
    auto opened = StoreContext::open(path);
    EXPECT_TRUE(opened);
    return opened ? std::move(*opened) : nullptr;
}

// The import as the bank screen runs it on a store file: prepared and saved through connections of
// the worker's own, whatever the window's context holds.
BankStatementImport::WrittenImport importElsewhere(
    const QString& path, const CSVTable& rows, const std::atomic_bool& cancelled = false)
{
    return BankStatementImport::saveElsewhere(
        BankStatementImport::prepareTable(rows, mappingOf(rows), account, path, paris()), account, path,
        cancelled);
}

// The statement imported on the worker and its movements taken in by the window's context.
void importInto(StoreContext& context, const CSVTable& rows)
{
    BankStatementImport::WrittenImport written = importElsewhere(context.path(), rows);
    ASSERT_TRUE(written.summary);
    context.adoptSavedElsewhere(std::move(written.saved));
}

// SQLite's busy handler pauses through the file layer of its connection: while this lives, the layer
// of every connection opened is the system's with its pauses counted, so that a test sees when a
// connection waits for a lock another holds.
class LockWaitsCounted {
public:
    LockWaitsCounted()
    {
        system = sqlite3_vfs_find(nullptr);
        counting = *system;
        counting.pNext = nullptr;
        counting.zName = "tavolin-test-lock-waits";
        counting.xSleep = [](sqlite3_vfs*, int microseconds) {
            ++pauses;
            return system->xSleep(system, microseconds);
        };
        pauses = 0;
        sqlite3_vfs_register(&counting, 1);
    }
    ~LockWaitsCounted()
    {
        sqlite3_vfs_register(system, 1);
        sqlite3_vfs_unregister(&counting);
    }
    static int count() { return pauses.load(); }

private:
    static inline sqlite3_vfs* system = nullptr;
    static inline sqlite3_vfs counting{};
    static inline std::atomic<int> pauses{0};
};

class BankImportElsewhereTest : public ::testing::Test {
protected:
    QString storePath(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir folder;
};

} // namespace

// What the window's context holds after taking in the worker's rows is what a context reading the
// file holds, whether it had read the movements before, had not, had read one of them alone, or read
// them all after the worker saved and before it took them in.
TEST_F(BankImportElsewhereTest, TheTakenInMovementsAreThoseTheFileHolds)
{
    enum class Reading { whole, none, oneRow, afterTheWorkerSaved };
    for (const Reading reading :
        {Reading::whole, Reading::none, Reading::oneRow, Reading::afterTheWorkerSaved}) {
        SCOPED_TRACE(int(reading));
        const QString workerPath = storePath("travail-%1.store").arg(int(reading));
        {
            auto before = openStore(workerPath);
            ASSERT_TRUE(importElsewhere(workerPath, earlierStatement()).summary);
        }
        auto context = openStore(workerPath);
        if (reading == Reading::whole) {
            ASSERT_EQ(context->fetch<BankTransaction>().size(), 4);
        }
        const Entity* readAlone = nullptr;
        if (reading == Reading::oneRow) {
            readAlone = context->entity({QStringLiteral("BankTransaction"), 2});
            ASSERT_TRUE(readAlone);
        }
        const quint64 revisionBefore = context->revision(BankTransaction::staticKind);
        QSignalSpy saved(context.get(), &StoreContext::saved);

        BankStatementImport::WrittenImport written = importElsewhere(workerPath, statement());
        ASSERT_TRUE(written.summary);
        EXPECT_EQ(*written.summary, (BankImportSummary{4, 4, 2}));
        EXPECT_EQ(written.saved.size(), 4);
        EXPECT_EQ(queryRaw(workerPath, "SELECT count(*) FROM BankTransaction"), u"8");
        if (reading == Reading::afterTheWorkerSaved) {
            ASSERT_EQ(context->fetch<BankTransaction>().size(), 8);
        }
        context->adoptSavedElsewhere(std::move(written.saved));

        ASSERT_EQ(saved.size(), 1);
        EXPECT_EQ(saved.first().first().toStringList(), QStringList{QStringLiteral("BankTransaction")});
        EXPECT_GT(context->revision(BankTransaction::staticKind), revisionBefore);
        EXPECT_FALSE(context->hasChanges());
        const auto fromTheFile = openStore(workerPath);
        const QList<BankTransaction*> expected = fromTheFile->fetch<BankTransaction>();
        const QList<BankTransaction*> taken = context->fetch<BankTransaction>();
        ASSERT_EQ(taken.size(), expected.size());
        if (readAlone) {
            EXPECT_EQ(taken[1], readAlone);
        }
        for (qsizetype row = 0; row < taken.size(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(taken[row]->persistentID(), expected[row]->persistentID());
            EXPECT_EQ(taken[row]->state(), Entity::State::persisted);
            EXPECT_EQ(taken[row]->context(), context.get());
            EXPECT_EQ(context->entity(taken[row]->persistentID()), taken[row]);
            for (int index = 0; index < taken[row]->properties().size(); ++index) {
                EXPECT_EQ(taken[row]->storedValue(index), expected[row]->storedValue(index))
                    << taken[row]->properties().at(index).name.toStdString();
            }
        }
        // Each movement is one entity, read from the file or taken in, never both.
        QSet<const BankTransaction*> distinct(taken.begin(), taken.end());
        EXPECT_EQ(distinct.size(), 8);

        // A movement taken in is edited and saved like any other.
        taken.last()->setIsIgnored(true);
        ASSERT_TRUE(context->save());
        EXPECT_EQ(queryRaw(workerPath, "SELECT count(*) FROM BankTransaction WHERE isIgnored = 1"), u"1");
    }
}

// A save that fails half-way through the lines writes nothing and hands nothing over; an import
// interrupted before it writes leaves the store as it was. Both say so in the user's words.
TEST_F(BankImportElsewhereTest, AFailedOrInterruptedImportWritesAndHandsOverNothing)
{
    const QString path = storePath("Zurevi.store");
    auto context = openStore(path);
    importInto(*context, earlierStatement());
    ASSERT_EQ(context->fetch<BankTransaction>().size(), 4);
    const quint64 revision = context->revision(BankTransaction::staticKind);
    QSignalSpy saved(context.get(), &StoreContext::saved);

    // A trigger stands for a disk failing on the statement's second new line.
    executeRaw(path,
        "CREATE TRIGGER refuse AFTER INSERT ON BankTransaction WHEN NEW.label LIKE '%ATELIER%' "
        "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    BankStatementImport::WrittenImport failed = importElsewhere(path, statement());
    ASSERT_FALSE(failed.summary);
    EXPECT_EQ(failed.summary.error(), BankImportError::of(StoreError::saveFailed));
    EXPECT_EQ(failed.summary.error().message(), message(StoreError::saveFailed));
    EXPECT_TRUE(failed.saved.isEmpty());
    context->adoptSavedElsewhere(std::move(failed.saved));
    executeRaw(path, "DROP TRIGGER refuse");

    const std::atomic_bool cancelled = true;
    BankStatementImport::WrittenImport interrupted = importElsewhere(path, statement(), cancelled);
    ASSERT_FALSE(interrupted.summary);
    EXPECT_EQ(interrupted.summary.error().kind, BankImportError::Kind::interrupted);
    EXPECT_EQ(interrupted.summary.error().message(),
        QStringLiteral("L'import a été interrompu : aucun mouvement n'a été enregistré."));
    EXPECT_TRUE(interrupted.saved.isEmpty());
    context->adoptSavedElsewhere(std::move(interrupted.saved));

    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"4");
    EXPECT_EQ(context->fetch<BankTransaction>().size(), 4);
    EXPECT_EQ(context->revision(BankTransaction::staticKind), revision);
    EXPECT_TRUE(saved.isEmpty());

    // Rows of another store file are never taken in.
    const QString otherPath = storePath("Autre.store");
    ASSERT_TRUE(openStore(otherPath));
    BankStatementImport::WrittenImport other = importElsewhere(otherPath, statement());
    ASSERT_TRUE(other.summary);
    EXPECT_EQ(other.saved.size(), 8);
    context->adoptSavedElsewhere(std::move(other.saved));
    EXPECT_EQ(context->fetch<BankTransaction>().size(), 4);
    EXPECT_TRUE(saved.isEmpty());

    // The import tried again stores each line once.
    BankStatementImport::WrittenImport retried = importElsewhere(path, statement());
    ASSERT_TRUE(retried.summary);
    EXPECT_EQ(*retried.summary, (BankImportSummary{4, 4, 2}));
    context->adoptSavedElsewhere(std::move(retried.saved));
    EXPECT_EQ(context->fetch<BankTransaction>().size(), 8);
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"8");
}

// The user goes on working while the worker imports: a movement edited and saved before the worker
// writes, one edited and not saved yet when its rows are taken in, and a save of the window that holds
// the store while the worker wants to write (the worker waits for it) all keep what they changed.
TEST_F(BankImportElsewhereTest, ChangesMadeWhileTheWorkerImportsAreKept)
{
    const QString path = storePath("Zurevi.store");
    auto context = openStore(path);
    importInto(*context, earlierStatement());
    const QList<BankTransaction*> earlier = context->fetch<BankTransaction>();
    ASSERT_EQ(earlier.size(), 4);

    const BankStatementImport::PreparedImport prepared
        = BankStatementImport::prepareTable(statement(), mappingOf(statement()), account, path, paris());
    earlier[0]->setIsIgnored(true);
    ASSERT_TRUE(context->save());

    // Another connection holds the store's write lock, as the window's context does while it saves.
    sqlite3* window = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &window), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(window,
                  "BEGIN IMMEDIATE; UPDATE BankTransaction SET label = 'LIBELLÉ REVU' WHERE pk = 2", nullptr,
                  nullptr, nullptr),
        SQLITE_OK);
    const std::atomic_bool cancelled = false;
    const LockWaitsCounted waits;
    QFuture<BankStatementImport::WrittenImport> worker = QtConcurrent::run(
        [&] { return BankStatementImport::saveElsewhere(prepared, account, path, cancelled); });
    // The window's save ends only once the worker waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return waits.count() > 0; }, 20000))
        << "the worker never waited for the window's save";
    ASSERT_EQ(sqlite3_exec(window, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(window);
    BankStatementImport::WrittenImport written = worker.takeResult();
    ASSERT_TRUE(written.summary);
    EXPECT_EQ(written.summary->imported, 4);

    earlier[2]->setLabel(QStringLiteral("CB LEROY MERLIN — RETOUR"));
    context->adoptSavedElsewhere(std::move(written.saved));
    EXPECT_TRUE(context->hasChanges());
    ASSERT_TRUE(context->save());

    EXPECT_EQ(context->fetch<BankTransaction>().size(), 8);
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"8");
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction WHERE isIgnored = 1"), u"1");
    EXPECT_EQ(queryRaw(path, "SELECT label FROM BankTransaction WHERE pk = 2"), u"LIBELLÉ REVU");
    EXPECT_EQ(queryRaw(path, "SELECT label FROM BankTransaction WHERE pk = 3"), u"CB LEROY MERLIN — RETOUR");
    EXPECT_EQ(queryRaw(path, "SELECT count(DISTINCT fingerprint) FROM BankTransaction"), u"8");
}

// The account field merges spellings that differ by spaces or capitals into one account: a statement
// imported again under another of them finds every line it stored, also those an older release
// fingerprinted with the account as it was typed then.
TEST_F(BankImportElsewhereTest, TheSameStatementUnderAnotherSpellingOfItsAccountStoresNothingNew)
{
    const CSVTable rows = statement();
    const BankStatementParser::Lines lines
        = BankStatementParser::lines(rows, mappingOf(rows), account, paris());
    ASSERT_EQ(lines.lines.size(), 8);
    for (const bool olderRelease : {false, true}) {
        SCOPED_TRACE(olderRelease ? "stored by an older release" : "stored now");
        const QString path = storePath(olderRelease ? "ancien.store" : "nouveau.store");
        MemoryDefaults defaults;
        BankStatementImport::setAccountName(defaults, QStringLiteral(" Compte professionnel "));
        EXPECT_EQ(BankStatementImport::accountName(defaults), account);
        if (olderRelease) {
            auto context = openStore(path);
            for (qsizetype index = 0; index < lines.lines.size(); ++index) {
                const ParsedBankLine& line = lines.lines[index];
                context->create<BankTransaction>(account, line.date, line.label, line.amountCents,
                    BankStatementParser::fingerprintUnder(account, lines.keyTails[index]));
            }
            ASSERT_TRUE(context->save());
        } else {
            openStore(path);
            const auto first = BankStatementImport::saveElsewhere(
                BankStatementImport::prepareTable(
                    rows, mappingOf(rows), BankStatementImport::accountName(defaults), path, paris()),
                BankStatementImport::accountName(defaults), path, false);
            ASSERT_TRUE(first.summary);
            EXPECT_EQ(first.summary->imported, 8);
        }
        for (const char* typed : {"Compte professionnel ", "compte professionnel", " COMPTE PROFESSIONNEL"}) {
            SCOPED_TRACE(typed);
            BankStatementImport::setAccountName(defaults, QString::fromUtf8(typed));
            const QString again = BankStatementImport::accountName(defaults);
            const auto imported = BankStatementImport::saveElsewhere(
                BankStatementImport::prepareTable(rows, mappingOf(rows), again, path, paris()), again, path,
                false);
            ASSERT_TRUE(imported.summary);
            EXPECT_EQ(*imported.summary, (BankImportSummary{0, 8, lines.unreadable}));
        }
        auto context = openStore(path);
        const QList<BankTransaction*> stored = context->fetch<BankTransaction>();
        EXPECT_EQ(stored.size(), 8);
        for (const BankTransaction* movement : stored)
            EXPECT_EQ(movement->account(), account);
    }
}
