/*
 * Checks that the client list built by ListedClientReader agrees with the Client and Document
 * entities of the same store, whether its entries come from the file, from entities already made
 * or from a mix of both. The tests save a small store, get a reader for a context, call read() for
 * the ordered entries, then ask that reader for counts, photos or entities by entry. Revision and
 * holdsAll checks show which entities the context has made so far, so they stand before the calls
 * that make them. Later tests compare the lists of two contexts on one file by value, after
 * saving.
 */
#include "Parties/ListedClients.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/ClientListing.h"
#include "Store/SavedElsewhere.h"
#include "Store/StoreContext.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

QStringList titles(const ListedClients& listed)
{
    QStringList result;
    for (const ListedClient* client : listed)
        result.append(client->title);
    return result;
}

// The pointer belongs to the given list and is null when no title matches. Titles are compared
// exactly, so "dupont" and "Dupont" are different clients here; when a title occurs twice, the
// first in list order wins.
const ListedClient* named(const ListedClients& listed, const QString& title)
{
    for (const ListedClient* client : listed) {
        if (client->title == title) return client;
    }
    return nullptr;
}

// Numbered documents count; drafts and replaced quote versions do not.
void addDocuments(StoreContext& context, Client* client)
{
    // Each call adds exactly two to the client's expected count: "sent" and "paid" count,
    // "superseded" and "draft" do not.
    for (const char* status : {"sent", "paid", "superseded", "draft"}) {
        Document* document = context.create<Document>(QStringLiteral("invoice"));
        document->setClient(client);
        document->setStatusRaw(QString::fromLatin1(status));
        // The superseded document gets a number too, so it is its status that must keep it out of
        // the count, while the draft stays out with no number at all.
        if (qstrcmp(status, "draft") != 0) document->setNumber(QStringLiteral("F-2026-%1").arg(status));
    }
}

} // namespace

TEST(ListedClients, ClientsComeInTheLanguagesOrderWithTheirNumberedDocuments)
{
    auto context = StoreContext::inMemory();
    for (const char* name : {"Zoé Martin", "atelier 10", "Émile Roux", "atelier 9", "", "eric Blanc"})
        context->create<Client>(QString::fromUtf8(name));
    // Zoé Martin was created first, and the count of 2 expected for her below rests on first()
    // giving that client.
    addDocuments(*context, context->fetch<Client>().first());
    ASSERT_TRUE(context->save().has_value());

    ListedClientReader& reader = ListedClientReader::of(*context);
    const ListedClients& listed = reader.read();
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed[0]->title, QStringLiteral("Sans nom")); // the empty name sorts first
    // Digits compare as numbers, so 9 comes before 10, and É sorts with e: "Émile" precedes "eric"
    // because m comes before r, whatever the case or accent.
    EXPECT_EQ(titles(listed).mid(1),
        (QStringList{QStringLiteral("atelier 9"), QStringLiteral("atelier 10"), QStringLiteral("Émile Roux"),
            QStringLiteral("eric Blanc"), QStringLiteral("Zoé Martin")}));
    EXPECT_EQ(reader.documentCountOf(*named(listed, QStringLiteral("Zoé Martin"))), 2);
    EXPECT_EQ(reader.documentCountOf(*named(listed, QStringLiteral("atelier 9"))), 0);
}

TEST(ListedClients, OnlyWhatChangedIsReadAgain)
{
    auto context = StoreContext::inMemory();
    Client* dupont = context->create<Client>(QStringLiteral("Dupont"));
    context->create<Client>(QStringLiteral("Martin"));
    ASSERT_TRUE(context->save().has_value());
    ListedClientReader& reader = ListedClientReader::of(*context);
    // Kept across the next read so that the entry's address, not just its content, can be
    // compared.
    const ListedClient* martin = named(reader.read(), QStringLiteral("Martin"));
    ASSERT_NE(martin, nullptr);

    dupont->setName(QStringLiteral("Williams"));
    dupont->setEmail(QStringLiteral("contact@williams.example"));
    // Nothing was saved since the change: read() has to show the context's pending edits. The new
    // name also moves the client from before Martin to after it.
    const ListedClients& after = reader.read();
    EXPECT_EQ(titles(after), (QStringList{QStringLiteral("Martin"), QStringLiteral("Williams")}));
    EXPECT_EQ(after[0], martin) << "an unchanged client keeps its entry";
    EXPECT_EQ(after[1]->detail, QStringLiteral("contact@williams.example"));

    context->remove(dupont);
    EXPECT_EQ(titles(reader.read()), QStringList{QStringLiteral("Martin")});
    // The name Williams was never saved, so the rollback undoes both the removal and the rename,
    // and the client returns as Dupont in its first place.
    context->rollback();
    EXPECT_EQ(titles(reader.read()), (QStringList{QStringLiteral("Dupont"), QStringLiteral("Martin")}));
}

TEST(ListedClients, OnDiskTheDocumentsAreCountedWithoutBeingRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // This context ends with the block, so the one opened next starts with no entity in memory
        // and has to take its list from the file.
        auto context = *StoreContext::open(path);
        addDocuments(*context, context->create<Client>(QStringLiteral("Dupont")));
        context->create<Client>(QStringLiteral("Martin"));
        ASSERT_TRUE(context->save().has_value());
    }
    auto context = *StoreContext::open(path);
    ListedClientReader& reader = ListedClientReader::of(*context);
    EXPECT_EQ(reader.documentCountOf(*named(reader.read(), QStringLiteral("Dupont"))), 2);
    // Both revision checks must come before the fetch below, which makes Client entities.
    EXPECT_EQ(context->revision(Document::staticKind), 0u) << "no document was read to count them";
    EXPECT_EQ(context->revision(Client::staticKind), 0u) << "no client was made to list them";

    // Documents made here count from the context.
    Client* martin = context->fetch<Client>([](const Client& c) { return c.name() == u"Martin"; }).first();
    // These documents are not saved. Martin's 2 can only come from the context while Dupont's 2
    // are still in the file, so one reader has to combine both sources.
    addDocuments(*context, martin);
    EXPECT_EQ(reader.documentCountOf(*named(reader.read(), QStringLiteral("Martin"))), 2);
    EXPECT_EQ(reader.documentCountOf(*named(reader.read(), QStringLiteral("Dupont"))), 2);
}

// The list's search over folded texts keeps exactly the clients the entities' search keeps.
TEST(ListedClients, TheFoldedSearchKeepsWhatTheEntitiesSearchKeeps)
{
    // Each row puts its text in different fields, so a search can hit the name, the contact or the
    // email. The last row has no text at all and can be found only by the empty search.
    auto context = StoreContext::inMemory();
    struct Made {
        const char* name;
        const char* contact;
        const char* email;
        bool archived;
    };
    for (const Made& made : {Made{"Élodie DUPONT", "", "elodie@dupont.example", false},
             Made{"Straße & Co", "Jürgen Groß", "", false}, Made{"Atelier ÉTÉ", "Martin", "", true},
             Made{"Café\nMartin", "Zoé", "ZOE@CAFE.EXAMPLE", false}, Made{"", "", "", false}}) {
        Client* client = context->create<Client>(QString::fromUtf8(made.name));
        client->setContactName(QString::fromUtf8(made.contact));
        client->setEmail(QString::fromUtf8(made.email));
        client->setIsArchived(made.archived);
    }
    const ListedClients& listed = ListedClientReader::of(*context).read();
    // Case ignored (also beyond Latin-1), accents and spaces counted; a search across two fields, or
    // holding a line break, matches only inside one field.
    for (const char* search :
        {"", "dup", "DUPONT", "élodie", "elodie", "é", "ÉTÉ", "ete", "STRASSE", "straße", "STRAßE", "jürgen",
            "groß", "GROSS", "martin", "café\nm", "zoé", "zoe@", "e zoé", "dupont\nelodie", "@", " "}) {
        const QString text = QString::fromUtf8(search);
        for (bool archived : {false, true}) {
            QList<Client*> expected = ClientListing::visibleClients(context->fetch<Client>(), archived, text);
            QList<Client*> found;
            for (const ListedClient* client : visibleListedClients(listed, archived, text))
                found.append(ListedClientReader::of(*context).clientOf(*client));
            // Only membership is compared here, so both lists are sorted by pointer. That works
            // because clientOf gives the context's own entities, the same ones fetch returns.
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected) << search << (archived ? " with the archived" : "");
        }
    }
}

namespace {

// What a row displays, copied out as plain values. Entries of two readers live at different
// addresses, so lists from separate contexts can be compared only through such copies.
struct Shown {
    QString title;
    QString detail;
    bool archived = false;
    bool company = false;
    qint64 documents = 0;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup to print a failed comparison, so it has to
// stay in the same namespace as Shown.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.title.toStdString() << " | " << shown.detail.toStdString() << " | " << shown.archived
         << shown.company << " | " << shown.documents;
}

QList<Shown> shown(ListedClientReader& reader)
{
    QList<Shown> result;
    // The rows keep the reader's order, so comparing two results checks the sorting as well as the
    // content.
    for (const ListedClient* client : reader.read())
        result.append(Shown{client->title, client->detail, client->isArchived(), client->isCompany,
            reader.documentCountOf(*client)});
    return result;
}

// Clients of one name, an empty one, archived ones, numbers in names and a photo.
QString savedStore(QTemporaryDir& folder)
{
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    auto context = *StoreContext::open(path);
    int serial = 0;
    // Serials run from 0 to 7 in this order. The two "Dupont" are 0 and 5, and "dupont" is 3:
    // their titles tie or nearly tie, but their details and counts differ.
    for (const char* name : {"Dupont", "atelier 10", "Émile", "dupont", "", "Dupont", "atelier 9", "Zoé"}) {
        Client* client = context->create<Client>(QString::fromUtf8(name), serial % 2 == 0);
        // The remainders vary which details are filled: 0 has only an email, 3 has neither
        // contact, email nor city, 4 has a contact and an email, 5 a contact and a city.
        client->setContactName(serial % 3 ? QStringLiteral("Contact %1").arg(serial) : QString());
        client->setEmail(serial % 4 ? QString() : QStringLiteral("c%1@example.fr").arg(serial));
        client->setCity(serial == 5 ? QStringLiteral("Lyon") : QString());
        client->setIsArchived(serial == 3);
        if (serial == 6) client->setPhotoData(QByteArray("not a picture"));
        // Odd serials get documents: atelier 10, dupont, the second Dupont and Zoé count 2 each,
        // the other four count 0.
        if (serial % 2) addDocuments(*context, client);
        ++serial;
    }
    // An ASSERT would not compile here, because it returns without a value and this function
    // returns a QString.
    EXPECT_TRUE(context->save().has_value());
    return path;
}

} // namespace

// The entries read from the file show what the entities show, in the same order, and the entities
// come for the entries when asked.
TEST(ListedClients, TheFileListsWhatTheEntitiesList)
{
    QTemporaryDir folder;
    const QString path = savedStore(folder);
    auto fromFile = *StoreContext::open(path);
    ListedClientReader& reader = ListedClientReader::of(*fromFile);
    const QList<Shown> listed = shown(reader);
    // Listing and counting must not have made a client. This is checked before clientOf below,
    // which does.
    EXPECT_EQ(fromFile->revision(Client::staticKind), 0u);
    ASSERT_EQ(listed.size(), 8);
    for (const ListedClient* client : reader.read()) {
        const Client* entity = reader.clientOf(*client);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(ClientListing::rowTitle(entity->name()), client->title);
        EXPECT_EQ(reader.photoOf(*client), entity->photoData()) << client->title.toStdString();
    }

    auto fromEntities = *StoreContext::open(path);
    // Fetching before the first read makes the clients and documents, so this second reader lists
    // from entities and its result can be held against the one from the file.
    fromEntities->fetch<Client>();
    fromEntities->fetch<Document>();
    EXPECT_EQ(shown(ListedClientReader::of(*fromEntities)), listed);
    // The same store, its clients then made: the entries read from the file are taken over.
    fromFile->fetch<Client>();
    // The rows must look the same after the switch, and each entry now has to point straight at
    // its entity.
    EXPECT_EQ(shown(reader), listed);
    for (const ListedClient* client : reader.read())
        EXPECT_EQ(client->client, reader.clientOf(*client));
}

// What was read from the file is read again when a client or a document changes, and after a reload.
TEST(ListedClients, EntriesReadFromTheFileFollowTheChanges)
{
    QTemporaryDir folder;
    const QString path = savedStore(folder);
    auto context = *StoreContext::open(path);
    ListedClientReader& reader = ListedClientReader::of(*context);
    const ListedClient* zoe = named(reader.read(), QStringLiteral("Zoé"));
    ASSERT_NE(zoe, nullptr);
    EXPECT_EQ(reader.documentCountOf(*zoe), 2);
    // Taken before the rename: a later list with other content must carry a higher generation.
    const quint64 before = reader.generation();

    Client* entity = reader.clientOf(*zoe);
    ASSERT_NE(entity, nullptr);
    entity->setName(QStringLiteral("Aaron"));
    const ListedClients& renamed = reader.read();
    EXPECT_GT(reader.generation(), before);
    ASSERT_EQ(renamed.size(), 8);
    EXPECT_EQ(renamed[1]->title, QStringLiteral("Aaron"))
        << "the order follows the new name (after the nameless one)";
    EXPECT_EQ(named(renamed, QStringLiteral("Zoé")), nullptr);
    // Zoé's two documents were never fetched here, yet they must follow the client to its renamed
    // entry.
    EXPECT_EQ(reader.documentCountOf(*renamed[1]), 2);

    Client* dupont = reader.clientOf(*named(renamed, QStringLiteral("dupont")));
    Document* invoice = context->create<Document>(QStringLiteral("invoice"));
    // dupont has serial 3 and so already counts 2 documents from the file; this numbered one,
    // still unsaved, makes 3.
    invoice->setClient(dupont);
    invoice->setNumber(QStringLiteral("F-2026-9"));
    EXPECT_EQ(reader.documentCountOf(*named(reader.read(), QStringLiteral("dupont"))), 3);
    // The other connection below looks for "Aaron" in the file, so the rename has to be saved
    // first or its fetch would find no client.
    ASSERT_TRUE(context->save().has_value());

    // Another program renames a client: a reload shows it.
    {
        auto other = *StoreContext::open(path);
        other->fetch<Client>([](const Client& c) { return c.name() == u"Aaron"; })
            .first()
            ->setName(QStringLiteral("Yann"));
        ASSERT_TRUE(other->save().has_value());
    }
    context->reload();
    const ListedClients& reloaded = reader.read();
    EXPECT_NE(named(reloaded, QStringLiteral("Yann")), nullptr);
    EXPECT_EQ(named(reloaded, QStringLiteral("Aaron")), nullptr);
    EXPECT_EQ(reader.documentCountOf(*named(reloaded, QStringLiteral("dupont"))), 3);
}

// Clients changed one at a time (a client's sheet) leave the other entries as the file gave them: the
// list is the one the entities give, without every client made; clients saved through another
// connection send the reader back to the entities.
TEST(ListedClients, ClientsChangedOneAtATimeAreTakenInAmongTheFilesEntries)
{
    QTemporaryDir folder;
    const QString path = savedStore(folder);
    auto context = *StoreContext::open(path);
    ListedClientReader& reader = ListedClientReader::of(*context);
    // The reference list: a fresh context with its clients and documents fetched up front. It sees
    // only what is in the file, so changes in the tested context must be saved before the two are
    // compared.
    const auto byTheEntities = [&path] {
        auto entities = *StoreContext::open(path);
        entities->fetch<Client>();
        entities->fetch<Document>();
        return shown(ListedClientReader::of(*entities));
    };
    ASSERT_EQ(shown(reader), byTheEntities());

    // The changes run in this order on one context and add up: Zoé stays Aaron when Émile becomes
    // the third Dupont. Each one finds its client by the title it has at that point.
    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"renamed to sort elsewhere",
            [&] {
                reader.clientOf(*named(reader.read(), QStringLiteral("Zoé")))
                    ->setName(QStringLiteral("Aaron"));
            }},
        {"renamed to a name another client has",
            [&] {
                reader.clientOf(*named(reader.read(), QStringLiteral("Émile")))
                    ->setName(QStringLiteral("Dupont"));
            }},
        {"archived",
            [&] {
                reader.clientOf(*named(reader.read(), QStringLiteral("atelier 10")))->setIsArchived(true);
            }},
        {"added",
            [&] {
                context->create<Client>(QStringLiteral("Boulangerie"))->setCity(QStringLiteral("Tours"));
            }},
        {"deleted",
            [&] { context->remove(reader.clientOf(*named(reader.read(), QStringLiteral("atelier 9")))); }},
        {"opened and left as it was",
            [&] { reader.clientOf(*named(reader.read(), QStringLiteral("dupont"))); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.name);
        change.change();
        ASSERT_TRUE(context->save().has_value());
        EXPECT_EQ(shown(reader), byTheEntities());
        EXPECT_FALSE(context->holdsAll(Client::staticKind)) << "the other clients were not made";
    }
    // This asks for the entity of each listed client, so it has to wait until the loop's holdsAll
    // checks are done.
    for (const ListedClient* client : reader.read()) {
        const Client* entity = reader.clientOf(*client);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(reader.photoOf(*client), entity->photoData()) << client->title.toStdString();
    }

    // A worker's connection saves a client and hands it over: the file's entries are old.
    {
        auto worker = *StoreContext::open(path);
        worker->create<Client>(QStringLiteral("Venu d'ailleurs"));
        ASSERT_TRUE(worker->save().has_value());
        // The hand-over is made after the worker's save and while its context is still open.
        context->adoptSavedElsewhere(worker->handOver(Client::staticKind));
    }
    EXPECT_NE(named(reader.read(), QStringLiteral("Venu d'ailleurs")), nullptr);
    EXPECT_EQ(shown(reader), byTheEntities());
}

// The file's entries read on a worker give the list the window's own read gives, unless the store
// moved on meanwhile: then what the worker read is dropped, never shown.
TEST(ListedClients, AReadAheadOnAWorkerGivesWhatTheStoreHoldsWhenTaken)
{
    const auto renamedElsewhere = [](const QString& path) {
        auto other = *StoreContext::open(path);
        other->fetch<Client>([](const Client& c) { return c.name() == u"Zoé"; })
            .first()
            ->setName(QStringLiteral("Yann"));
        ASSERT_TRUE(other->save().has_value());
    };
    // One row per thing that can happen between starting the read-ahead and taking the list. The
    // count is the 8 saved clients unless a row says otherwise, as the one that creates a ninth
    // does.
    const struct {
        const char* name;
        bool waitForTheWorker; // its entries waiting to be taken when the change comes
        std::function<void(StoreContext&, const QString&)> meanwhile;
        const char* expectedName; // present in the list taken
        const char* goneName;
        qsizetype count = 8;
    } cases[] = {
        {"nothing changes", true, [](StoreContext&, const QString&) {}, "Zoé", "Yann"},
        {"taken while the worker still reads", false, [](StoreContext&, const QString&) {}, "Zoé", "Yann"},
        {"another program renames, then a reload", true,
            [&](StoreContext& context, const QString& path) {
                renamedElsewhere(path);
                context.reload();
            },
            "Yann", "Zoé"},
        {"a client made here", true,
            [](StoreContext& context, const QString&) {
                context.create<Client>(QStringLiteral("Boulangerie"));
            },
            "Boulangerie", "Yann", 9},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        QTemporaryDir folder;
        const QString path = savedStore(folder);
        auto context = *StoreContext::open(path);
        ListedClientReader& reader = ListedClientReader::of(*context);
        ASSERT_TRUE(reader.readNeedsFile());
        // The spy must be connected before readAhead starts, or the end signal could be missed.
        QSignalSpy ended(&reader, &ListedClientReader::readAheadEnded);
        reader.readAhead();
        if (test.waitForTheWorker) {
            // wait() runs the event loop until the signal comes and gives false after 5000
            // milliseconds. The row that skips it calls read() with the worker possibly still
            // busy.
            ASSERT_TRUE(ended.wait(5000));
        }
        test.meanwhile(*context, path);
        const ListedClients& listed = reader.read();
        EXPECT_NE(named(listed, QString::fromUtf8(test.expectedName)), nullptr);
        EXPECT_EQ(named(listed, QString::fromUtf8(test.goneName)), nullptr);
        EXPECT_EQ(listed.size(), test.count);
        // Once read() returns, no read-ahead may be left pending and the file must not be needed
        // again, whether the worker's entries were used or dropped.
        EXPECT_FALSE(reader.readingAhead());
        EXPECT_FALSE(reader.readNeedsFile());
        // Both sides are true only for the nameless client, so an entry tied to the wrong entity
        // there would show.
        for (const ListedClient* client : listed)
            EXPECT_EQ(reader.clientOf(*client)->name().isEmpty(),
                client->title == ClientListing::rowTitle(QString()));
    }
}
