#include "App/SearchIndexKeeper.h"

#include "../Store/LegacyStore.h"
#include "App/SearchIndex.h"
#include "App/StoreShellStore.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "ShellFakes.h"
#include "Store/FileRuns.h"
#include "Store/StoreContext.h"

#include <QFile>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

using namespace tavolin;

namespace {

DocumentLine line(qint64 unitPriceCents, qint64 vatRateBP = 2000)
{
    DocumentLine made;
    made.label = QStringLiteral("Prestation");
    made.quantityMilli = 2000;
    made.unitPriceCents = unitPriceCents;
    made.vatRateBP = vatRateBP;
    return made;
}

// A store file with the cases the index reads differently: a draft (the live client's name), an issued
// invoice (the frozen name), an issued quote not yet sent (still the live name), a superseded version,
// an archived client.
struct StoreOnDisk {
    StoreOnDisk()
    {
        auto opened = StoreContext::open(path());
        EXPECT_TRUE(opened.has_value());
        StoreContext& context = **opened;
        client = context.create<Client>(QStringLiteral("Atelier Dupuis"));
        client->setCity(QStringLiteral("Lyon"));
        context.create<Client>(QStringLiteral("Ancien client"))->setIsArchived(true);
        draft = context.create<Document>(QStringLiteral("invoice"));
        draft->setClient(client);
        draft->setTitle(QStringLiteral("Maquettes"));
        draft->setLines({line(10000)});
        draft->setVatEnabled(true);
        invoice = context.create<Document>(QStringLiteral("invoice"));
        invoice->setClient(client);
        invoice->setNumber(QStringLiteral("F-2026-0001"));
        invoice->setStatusRaw(QStringLiteral("sent"));
        invoice->setSentAt(Instant::now());
        invoice->setLines({line(12345), line(500, 550)});
        invoice->setVatEnabled(true);
        PartySnapshot frozen;
        frozen.name = QStringLiteral("Atelier Dupuis SARL");
        invoice->setClientSnapshot(frozen);
        Document* quote = context.create<Document>(QStringLiteral("quote"));
        quote->setClient(client);
        quote->setNumber(QStringLiteral("D-2026-0001"));
        quote->setStatusRaw(QStringLiteral("issued"));
        quote->setClientSnapshot(frozen);
        context.create<Document>(QStringLiteral("quote"))->setStatusRaw(QStringLiteral("superseded"));
        EXPECT_TRUE(context.save().has_value());
        ids = {draft->id(), invoice->id(), quote->id()};
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    QTemporaryDir folder;
    Client* client = nullptr;
    Document* draft = nullptr;
    Document* invoice = nullptr;
    QList<QUuid> ids;
};

template <typename Item> Item byId(const QList<Item>& items, const QUuid& id)
{
    for (const Item& item : items) {
        if (item.id == id) return item;
    }
    return {};
}

QString descriptionOf(const SearchIndexBackend& index, const QString& identifier)
{
    for (const SearchItem& item : index.items()) {
        if (item.identifier == identifier)
            return item.title + QStringLiteral(" | ") + item.contentDescription;
    }
    return {};
}

// The documents read from the file, one by one as the entities give them.
void expectReadAsEntities(const SearchableValues& read, StoreShellStore& store)
{
    const QList<SearchableDocument> entities = store.searchableDocuments();
    ASSERT_EQ(read.documents.size(), entities.size());
    for (qsizetype index = 0; index < entities.size(); ++index)
        EXPECT_TRUE(read.documents[index] == entities[index]) << index;
}

bool settle(const SearchIndexKeeper& keeper)
{
    return tavolin::testing::waitUntil([&] { return !keeper.isBusy(); }, 5000);
}

// While this lives, every connection opened is the system's file layer, save that the first write to a
// log off the window's thread, once done, waits until `resume`: the program's own restart of the log is
// then half done, its change in the log and not yet noted.
class LogWriteHeld {
public:
    LogWriteHeld()
    {
        FileRuns::readAheadVfs(); // the program's own layers wrap the system's, not this one
        system = sqlite3_vfs_find(nullptr);
        layer = *system;
        layer.pNext = nullptr;
        layer.zName = "tavolin-test-log-write-held";
        layer.szOsFile = int(sizeof(File)) + system->szOsFile;
        layer.xOpen = open;
        held = this;
        sqlite3_vfs_register(&layer, 1);
    }
    ~LogWriteHeld()
    {
        resume();
        sqlite3_vfs_register(system, 1);
        sqlite3_vfs_unregister(&layer);
        held = nullptr;
    }
    // Whether the write came and waits.
    bool reached() { return m_reached.tryAcquire(1, 10000); }
    void resume()
    {
        if (!std::exchange(m_resumed, true)) m_resume.release();
    }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
        bool log;
    };
    static File* of(sqlite3_file* file) { return reinterpret_cast<File*>(file); }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* out)
    {
        File* own = of(file);
        own->base.pMethods = nullptr;
        own->log = flags & SQLITE_OPEN_WAL;
        const int code = system->xOpen(system, name, own->real(), flags, out);
        if (code == SQLITE_OK && own->real()->pMethods) {
            methods = *own->real()->pMethods;
            methods.xClose = [](sqlite3_file* file) {
                const int code = of(file)->real()->pMethods->xClose(of(file)->real());
                return code;
            };
            methods.xWrite = [](sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
                const int code = of(file)->real()->pMethods->xWrite(of(file)->real(), data, amount, offset);
                if (of(file)->log && held && QThread::currentThread() != qApp->thread()
                    && !held->m_writeSeen.exchange(true)) {
                    held->m_reached.release();
                    held->m_resume.acquire();
                }
                return code;
            };
            forward(methods);
            own->base.pMethods = &methods;
        }
        return code;
    }
    // Every other call goes to the system's file as it is.
    static void forward(sqlite3_io_methods& to)
    {
        to.xRead = [](sqlite3_file* f, void* d, int n, sqlite3_int64 o) {
            return real(f)->xRead(of(f)->real(), d, n, o);
        };
        to.xTruncate = [](sqlite3_file* f, sqlite3_int64 n) { return real(f)->xTruncate(of(f)->real(), n); };
        to.xSync = [](sqlite3_file* f, int flags) { return real(f)->xSync(of(f)->real(), flags); };
        to.xFileSize = [](sqlite3_file* f, sqlite3_int64* n) { return real(f)->xFileSize(of(f)->real(), n); };
        to.xLock = [](sqlite3_file* f, int l) { return real(f)->xLock(of(f)->real(), l); };
        to.xUnlock = [](sqlite3_file* f, int l) { return real(f)->xUnlock(of(f)->real(), l); };
        to.xCheckReservedLock
            = [](sqlite3_file* f, int* r) { return real(f)->xCheckReservedLock(of(f)->real(), r); };
        to.xFileControl
            = [](sqlite3_file* f, int op, void* a) { return real(f)->xFileControl(of(f)->real(), op, a); };
        to.xSectorSize = [](sqlite3_file* f) { return real(f)->xSectorSize(of(f)->real()); };
        to.xDeviceCharacteristics
            = [](sqlite3_file* f) { return real(f)->xDeviceCharacteristics(of(f)->real()); };
        if (to.iVersion < 2) return;
        to.xShmMap = [](sqlite3_file* f, int i, int n, int w, void volatile** p) {
            return real(f)->xShmMap(of(f)->real(), i, n, w, p);
        };
        to.xShmLock
            = [](sqlite3_file* f, int o, int n, int l) { return real(f)->xShmLock(of(f)->real(), o, n, l); };
        to.xShmBarrier = [](sqlite3_file* f) { real(f)->xShmBarrier(of(f)->real()); };
        to.xShmUnmap = [](sqlite3_file* f, int d) { return real(f)->xShmUnmap(of(f)->real(), d); };
        if (to.iVersion < 3) return;
        to.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
            return real(f)->xFetch(of(f)->real(), o, n, p);
        };
        to.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
            return real(f)->xUnfetch(of(f)->real(), o, p);
        };
    }
    static const sqlite3_io_methods* real(sqlite3_file* file) { return of(file)->real()->pMethods; }

    static inline sqlite3_vfs* system = nullptr;
    static inline sqlite3_vfs layer{};
    static inline sqlite3_io_methods methods{};
    static inline LogWriteHeld* held = nullptr;
    QSemaphore m_reached;
    QSemaphore m_resume;
    std::atomic<bool> m_writeSeen = false;
    bool m_resumed = false;
};

// A store whose reading for the index waits until it is let through, as the reading of a large store
// takes its time.
class HeldStore final : public ShellStore {
public:
    CompanyProfile company() override { return {}; }
    void setCompany(const CompanyProfile&) override { }
    std::expected<void, StoreError> save() override { return {}; }
    bool hasUnsavedChanges() override { return false; }
    int documentCount() override { return 0; }
    bool otherCompanyIsComplete() override { return false; }
    QList<SearchableDocument> searchableDocuments() override { return {}; }
    QList<SearchableClient> searchableClients() override { return clients; }
    std::optional<DocumentKind> documentKind(const QUuid&) override { return std::nullopt; }
    std::optional<QString> clientName(const QUuid&) override { return std::nullopt; }
    std::function<std::optional<SearchableValues>()> searchableReader() override
    {
        return [this, values = SearchableValues{{}, clients}] {
            reading.release();
            through.acquire();
            readEnded = true;
            return std::optional(values);
        };
    }

    QList<SearchableClient> clients;
    QSemaphore reading;
    QSemaphore through;
    std::atomic<bool> readEnded = false;
};

} // namespace

TEST(SearchIndexKeeper, TheStoreFileReadsAsItsEntitiesDo)
{
    StoreOnDisk disk;
    StoreShellStore store(*StoreContext::open(disk.path()));
    const std::optional<SearchableValues> read = store.searchableReader()();
    ASSERT_TRUE(read.has_value());
    expectReadAsEntities(*read, store);
    EXPECT_EQ(byId(read->documents, disk.ids[0]).clientName, QStringLiteral("Atelier Dupuis"));
    EXPECT_EQ(byId(read->documents, disk.ids[1]).clientName, QStringLiteral("Atelier Dupuis SARL"));
    EXPECT_EQ(byId(read->documents, disk.ids[1]).totalCents, 12345 * 2 + 2469 * 2 + 1000 + 55);
    EXPECT_EQ(byId(read->documents, disk.ids[2]).clientName, QStringLiteral("Atelier Dupuis"));
    ASSERT_EQ(read->clients.size(), 2);
    EXPECT_TRUE(read->clients == store.searchableClients());

    // An unreadable list of lines reads as no line, there as in the entity.
    {
        tavolin::testing::Database database(disk.path());
        ASSERT_TRUE(database.execute(
            QStringLiteral("UPDATE Document SET lines = '[{' WHERE number = 'F-2026-0001'")));
    }
    EXPECT_EQ(byId(store.searchableReader()()->documents, disk.ids[1]).totalCents, 0);
}

// The lines and frozen clients are decoded in batches by several threads, and again at a later reading
// only where their text changed: each document keeps its own total and name across the batches.
TEST(SearchIndexKeeper, ManyDocumentsReadAsTheirEntitiesDoAtTheFirstReadingAndAfterAChange)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = *StoreContext::open(path);
        Client* client = context->create<Client>(QStringLiteral("Atelier Dupuis"));
        for (int index = 0; index < 1300; ++index) {
            auto* document = context->create<Document>(QStringLiteral("invoice"));
            document->setClient(client);
            document->setLines({line(1000 + index, index % 3 ? 2000 : 550)});
            document->setVatEnabled(index % 5 != 0);
            if (index % 2 == 0) continue;
            document->setNumber(QStringLiteral("F-2026-%1").arg(index, 4, 10, QChar('0')));
            document->setStatusRaw(QStringLiteral("sent"));
            document->setSentAt(Instant::now());
            PartySnapshot frozen;
            frozen.name = QStringLiteral("Client figé %1").arg(index);
            document->setClientSnapshot(frozen);
        }
        ASSERT_TRUE(context->save().has_value());
    }
    StoreShellStore store(*StoreContext::open(path));
    const auto readsAsEntities = [&] {
        const std::optional<SearchableValues> read = store.searchableReader()();
        ASSERT_TRUE(read.has_value());
        expectReadAsEntities(*read, store);
    };
    readsAsEntities();
    // Changed behind the context, on both sides of a batch's end: the context reads them afresh too.
    {
        tavolin::testing::Database database(path);
        ASSERT_TRUE(
            database.execute(QStringLiteral("UPDATE Document SET lines = '[{' WHERE pk IN (511, 512, 514)")));
        ASSERT_TRUE(database.execute(QStringLiteral(
            "UPDATE Document SET clientSnapshot = '{\"name\": \"Renommé\"}' WHERE pk IN (514, 1025)")));
    }
    store.storeContext()->reload();
    readsAsEntities();
}

TEST(SearchIndexKeeper, EachSaveStoresOnlyTheEntriesThatChangedInOneWrite)
{
    StoreOnDisk disk;
    auto opened = StoreContext::open(disk.path());
    StoreContext& context = **opened;
    StoreShellStore store(std::move(*opened));
    FileSearchIndex index(disk.folder.filePath(QStringLiteral("Index/recherche.json")));
    MemoryDefaults defaults;
    bool locked = false;
    SearchIndexKeeper keeper(store, index, defaults, [&] { return locked; });

    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.items().size(), 4); // three documents, the client still active
    EXPECT_EQ(index.writes(), 1);
    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.writes(), 1) << "nothing changed: nothing written";

    Document* draft
        = context.fetch<Document>([&](const Document& d) { return d.id() == disk.ids[0]; }).first();
    Client* client = context.fetch<Client>().first();
    draft->setTitle(QStringLiteral("Site vitrine"));
    ASSERT_TRUE(context.save().has_value());
    EXPECT_TRUE(keeper.isBusy()) << "the index waits for a pause after a save";
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.writes(), 2);
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[0])).endsWith(u"Site vitrine"));

    // A new name reaches the draft and the quote still being edited, not the invoice sent.
    client->setName(QStringLiteral("Atelier Dupuis et fils"));
    ASSERT_TRUE(context.save().has_value());
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.writes(), 3);
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[0])).contains(u"et fils"));
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[2])).contains(u"et fils"));
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[1])).contains(u"SARL"));

    context.remove(draft);
    ASSERT_TRUE(context.save().has_value());
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.writes(), 4);
    EXPECT_EQ(index.items().size(), 3);
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[0])).isEmpty());

    // Another language: every entry again, in one write.
    {
        AppLanguage::Override english(AppLanguage::english);
        keeper.languageChanged();
        ASSERT_TRUE(settle(keeper));
    }
    EXPECT_EQ(index.writes(), 5);
    EXPECT_TRUE(descriptionOf(index, SearchIndex::documentIdentifier(disk.ids[1])).startsWith(u"Invoice"));

    // The lock empties the domain at once; publication comes back with a refresh.
    locked = true;
    keeper.clear();
    EXPECT_TRUE(index.items().isEmpty());
    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    EXPECT_TRUE(index.items().isEmpty());
    locked = false;
    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.items().size(), 3);
    EXPECT_EQ(
        FileSearchIndex(disk.folder.filePath(QStringLiteral("Index/recherche.json"))).items(), index.items());
}

// The store file of StoreOnDisk opened by the program, with its index kept by the keeper.
struct KeptStore {
    StoreOnDisk disk;
    StoreShellStore store{*StoreContext::open(disk.path())};
    StoreContext& context = *store.storeContext();
    FileSearchIndex index{disk.folder.filePath(QStringLiteral("Index/recherche.json"))};
    MemoryDefaults defaults;
    SearchIndexKeeper keeper{store, index, defaults, [] { return false; }};
};

// At each return to the window the store is read again only when what the index shows may have changed:
// the program's own save of records the index does not show changes nothing, a write by another program
// to the file and the publication setting do.
TEST(SearchIndexKeeper, AReturnToTheWindowReadsTheStoreOnlyWhenItMayHaveChanged)
{
    KeptStore kept;
    auto& [disk, store, context, index, defaults, keeper] = kept;
    QSignalSpy passes(&keeper, &SearchIndexKeeper::refreshed);
    Client* dupuis
        = context.fetch<Client>([](const Client& c) { return c.name() == u"Atelier Dupuis"; }).first();
    const QString client = SearchIndex::clientIdentifier(dupuis->id());

    // The start-up reads the store: nothing was read before.
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(passes.count(), 1);
    EXPECT_EQ(index.items().size(), 4);
    keeper.refreshIfChanged();
    EXPECT_FALSE(keeper.isBusy()) << "nothing changed: nothing read";

    context.create<Expense>(Instant::now(), 1200);
    ASSERT_TRUE(context.save().has_value());
    keeper.refreshIfChanged();
    EXPECT_FALSE(keeper.isBusy()) << "an expense shows nowhere in the index";

    {
        tavolin::testing::Database other(disk.path());
        ASSERT_TRUE(
            other.execute(QStringLiteral("UPDATE Client SET city = 'Villeurbanne' WHERE city = 'Lyon'")));
    }
    keeper.refreshIfChanged();
    EXPECT_TRUE(keeper.isBusy()) << "another program wrote to the store";
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(passes.count(), 2);
    EXPECT_TRUE(descriptionOf(index, client).endsWith(u"Villeurbanne"));
    keeper.refreshIfChanged();
    EXPECT_FALSE(keeper.isBusy());

    // Publication off: the domain empties at the next return, once; back on, it is filled again.
    defaults.setValue(QStringLiteral("spotlightEnabled"), false);
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_TRUE(index.items().isEmpty());
    keeper.refreshIfChanged();
    EXPECT_FALSE(keeper.isBusy());
    defaults.setValue(QStringLiteral("spotlightEnabled"), true);
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(index.items().size(), 4);
    EXPECT_EQ(passes.count(), 4);

    // A save of a client the index shows starts its own pass after a pause; the return that comes
    // meanwhile does not wait for the pause.
    dupuis->setEmail(QStringLiteral("contact@dupuis.fr"));
    ASSERT_TRUE(context.save().has_value());
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(passes.count(), 5);
    EXPECT_TRUE(descriptionOf(index, client).endsWith(u"contact@dupuis.fr"));
}

// The program starts its store's log again on a thread of its own at the first change of a run and after
// each sync of the log, by a write that changes nothing; landing after the keeper noted the file, it is
// not taken for another program's write. One by another program just before or after it still is.
TEST(SearchIndexKeeper, TheProgramsOwnRestartOfTheLogIsNotTakenForAnotherProgramsWrite)
{
    enum class Other { none, beforeRestart, afterRestart };
    const struct {
        const char* name;
        Other other;
    } cases[] = {
        {"the program alone", Other::none},
        {"another program before the restart", Other::beforeRestart},
        {"another program after the restart", Other::afterRestart},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        KeptStore kept;
        auto& [disk, store, context, index, defaults, keeper] = kept;
        keeper.refreshIfChanged();
        ASSERT_TRUE(settle(keeper));
        const auto logBytes = [&] {
            QFile log(disk.path() + QStringLiteral("-wal"));
            return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        };
        const auto otherWrites = [&] {
            tavolin::testing::Database other(disk.path());
            ASSERT_TRUE(
                other.execute(QStringLiteral("UPDATE Client SET city = 'Villeurbanne' WHERE city = 'Lyon'")));
        };

        // The first change begins the log; the save is synced and the log started again after it.
        for (int save = 0; save < 2; ++save) {
            context.create<Expense>(Instant::now(), 1200 + save);
            ASSERT_TRUE(context.save().has_value());
            context.waitForFlushOffThread();
            if (scenario.other == Other::beforeRestart && save == 1) otherWrites();
            const QByteArray logBefore = logBytes();
            context.flushOffThread();
            context.waitForFlushOffThread();
            ASSERT_NE(logBytes(), logBefore) << "the log was not started again";
            if (scenario.other == Other::afterRestart && save == 1) otherWrites();
            keeper.refreshIfChanged();
            if (scenario.other == Other::none || save == 0) {
                EXPECT_FALSE(keeper.isBusy()) << "the program's own restart was taken for another's write";
                continue;
            }
            EXPECT_TRUE(keeper.isBusy()) << "another program wrote to the store";
            ASSERT_TRUE(settle(keeper));
            Client* dupuis
                = context.fetch<Client>([](const Client& c) { return c.name() == u"Atelier Dupuis"; })
                      .first();
            EXPECT_TRUE(
                descriptionOf(index, SearchIndex::clientIdentifier(dupuis->id())).endsWith(u"Villeurbanne"));
        }
    }
}

// A return while the program's own restart of the log is half done (its write in the log, not yet noted)
// looks at the file again once it is over, and then reads nothing: the change is the program's own.
// Another program's write is still seen.
TEST(SearchIndexKeeper, AReturnDuringTheProgramsOwnRestartOfTheLogReadsNothing)
{
    KeptStore kept;
    auto& [disk, store, context, index, defaults, keeper] = kept;
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    // Another program's writes, which the program's flush then starts the log again after (no save of
    // its own, whose flush would come a moment later on its own).
    const auto otherWrites = [&](const char* city) {
        tavolin::testing::Database other(disk.path());
        ASSERT_TRUE(other.execute(QStringLiteral("UPDATE Client SET city = '%1'").arg(QLatin1String(city))));
        keeper.refreshIfChanged();
        EXPECT_TRUE(keeper.isBusy()) << "another program wrote to the store";
        ASSERT_TRUE(settle(keeper));
    };
    otherWrites("Villeurbanne");
    QSignalSpy passes(&keeper, &SearchIndexKeeper::refreshed);
    {
        LogWriteHeld held;
        context.flushOffThread();
        ASSERT_TRUE(held.reached()) << "the log was not started again";
        keeper.refreshIfChanged();
        QCoreApplication::processEvents();
        held.resume();
        context.waitForFlushOffThread();
    }
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(passes.count(), 0) << "the program's restart half done was taken for another's write";
    keeper.refreshIfChanged();
    EXPECT_FALSE(keeper.isBusy()) << "the program's own restart was taken for another's write";
    otherWrites("Bron");
    EXPECT_EQ(passes.count(), 1);
}

// The lock turned on leaves nothing of the index on disk by the time the window has it again, with no
// work left to a worker: a program stopped right after finds, at its next start, the index empty
// while the lock stays on, and filled again once it is off.
TEST(SearchIndexKeeper, TheLockLeavesNothingOfTheIndexOnDiskEvenWhenTheProgramStopsAtOnce)
{
    StoreOnDisk disk;
    const QString path = disk.folder.filePath(QStringLiteral("Index/recherche.json"));
    MemoryDefaults defaults;
    bool locked = false;
    {
        StoreShellStore store(*StoreContext::open(disk.path()));
        FileSearchIndex index(path);
        SearchIndexKeeper keeper(store, index, defaults, [&] { return locked; });
        keeper.refreshIfChanged();
        ASSERT_TRUE(settle(keeper));
        ASSERT_EQ(FileSearchIndex(path).items().size(), 4);

        locked = true;
        keeper.clear();
        EXPECT_FALSE(keeper.isBusy()) << "nothing left to do after the window's step";
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(FileSearchIndex(path).items().isEmpty());
        // Stopped here: nothing more runs.
    }
    EXPECT_FALSE(QFile::exists(path));

    StoreShellStore store(*StoreContext::open(disk.path()));
    FileSearchIndex index(path);
    SearchIndexKeeper keeper(store, index, defaults, [&] { return locked; });
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_TRUE(FileSearchIndex(path).items().isEmpty());
    locked = false;
    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(FileSearchIndex(path).items().size(), 4);
    // Turned on again: the file the keeper wrote goes at once.
    locked = true;
    keeper.clear();
    EXPECT_FALSE(QFile::exists(path));
}

// The lock turned on while a pass reads the store does not wait for the reading: the index is emptied at
// once, and the pass, once it has read, stores nothing.
TEST(SearchIndexKeeper, TheLockTurnedOnDuringAPassEmptiesTheIndexWithoutWaitingAndThePassStoresNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Index/recherche.json"));
    HeldStore store;
    for (const QString& name : {QStringLiteral("Atelier Dupuis"), QStringLiteral("Boulangerie Roux")})
        store.clients.append({QUuid::createUuid(), name, QStringLiteral("Lyon"), QString(), false});
    FileSearchIndex index(path);
    MemoryDefaults defaults;
    bool locked = false;
    SearchIndexKeeper keeper(store, index, defaults, [&] { return locked; });
    store.through.release();
    keeper.refresh();
    ASSERT_TRUE(settle(keeper));
    ASSERT_EQ(FileSearchIndex(path).items().size(), 2);

    store.clients.append({QUuid::createUuid(), QStringLiteral("Cave Martin"), QString(), QString(), false});
    store.readEnded = false;
    keeper.refresh();
    store.reading.acquire();
    locked = true;
    // Lets the reading through should the window wait for it after all.
    QSemaphore cleared;
    std::thread release([&] {
        if (!cleared.tryAcquire(1, 5000)) store.through.release();
    });
    keeper.clear();
    cleared.release();
    release.join();
    EXPECT_FALSE(store.readEnded) << "the window waited for the store's reading";
    EXPECT_FALSE(QFile::exists(path));

    store.through.release();
    ASSERT_TRUE(settle(keeper));
    EXPECT_TRUE(store.readEnded);
    EXPECT_TRUE(FileSearchIndex(path).items().isEmpty())
        << "the pass that read before the lock stored its entries";
    EXPECT_FALSE(QFile::exists(path));

    // Off again: the index is filled with what the store holds now.
    locked = false;
    store.through.release();
    keeper.refreshIfChanged();
    ASSERT_TRUE(settle(keeper));
    EXPECT_EQ(FileSearchIndex(path).items().size(), 3);
}
