#include "Parties/ListedClients.h"

#include "Model/Client.h"
#include "Model/Document.h"
#include "Parties/ClientListing.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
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
    for (const char* status : {"sent", "paid", "superseded", "draft"}) {
        Document* document = context.create<Document>(QStringLiteral("invoice"));
        document->setClient(client);
        document->setStatusRaw(QString::fromLatin1(status));
        if (qstrcmp(status, "draft") != 0) document->setNumber(QStringLiteral("F-2026-%1").arg(status));
    }
}

} // namespace

TEST(ListedClients, ClientsComeInTheLanguagesOrderWithTheirNumberedDocuments)
{
    auto context = StoreContext::inMemory();
    for (const char* name : {"Zoé Martin", "atelier 10", "Émile Roux", "atelier 9", "", "eric Blanc"})
        context->create<Client>(QString::fromUtf8(name));
    addDocuments(*context, context->fetch<Client>().first());
    ASSERT_TRUE(context->save().has_value());

    const ListedClients& listed = ListedClientReader::of(*context).read();
    ASSERT_EQ(listed.size(), 6);
    EXPECT_EQ(listed[0]->title, QStringLiteral("Sans nom")); // the empty name sorts first
    EXPECT_EQ(titles(listed).mid(1),
        (QStringList{QStringLiteral("atelier 9"), QStringLiteral("atelier 10"), QStringLiteral("Émile Roux"),
            QStringLiteral("eric Blanc"), QStringLiteral("Zoé Martin")}));
    EXPECT_EQ(named(listed, QStringLiteral("Zoé Martin"))->documentCount, 2);
    EXPECT_EQ(named(listed, QStringLiteral("atelier 9"))->documentCount, 0);
}

TEST(ListedClients, OnlyWhatChangedIsReadAgain)
{
    auto context = StoreContext::inMemory();
    Client* dupont = context->create<Client>(QStringLiteral("Dupont"));
    context->create<Client>(QStringLiteral("Martin"));
    ASSERT_TRUE(context->save().has_value());
    ListedClientReader& reader = ListedClientReader::of(*context);
    const ListedClient* martin = named(reader.read(), QStringLiteral("Martin"));
    ASSERT_NE(martin, nullptr);

    dupont->setName(QStringLiteral("Williams"));
    dupont->setEmail(QStringLiteral("contact@williams.example"));
    const ListedClients& after = reader.read();
    EXPECT_EQ(titles(after), (QStringList{QStringLiteral("Martin"), QStringLiteral("Williams")}));
    EXPECT_EQ(after[0], martin) << "an unchanged client keeps its entry";
    EXPECT_EQ(after[1]->detail, QStringLiteral("contact@williams.example"));

    context->remove(dupont);
    EXPECT_EQ(titles(reader.read()), QStringList{QStringLiteral("Martin")});
    context->rollback();
    EXPECT_EQ(titles(reader.read()), (QStringList{QStringLiteral("Dupont"), QStringLiteral("Martin")}));
}

TEST(ListedClients, OnDiskTheDocumentsAreCountedWithoutBeingRead)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = *StoreContext::open(path);
        addDocuments(*context, context->create<Client>(QStringLiteral("Dupont")));
        context->create<Client>(QStringLiteral("Martin"));
        ASSERT_TRUE(context->save().has_value());
    }
    auto context = *StoreContext::open(path);
    ListedClientReader& reader = ListedClientReader::of(*context);
    EXPECT_EQ(named(reader.read(), QStringLiteral("Dupont"))->documentCount, 2);
    EXPECT_EQ(context->revision(Document::staticKind), 0u) << "no document was read to count them";

    // Documents made here count from the context.
    Client* martin = context->fetch<Client>([](const Client& c) { return c.name() == u"Martin"; }).first();
    addDocuments(*context, martin);
    EXPECT_EQ(named(reader.read(), QStringLiteral("Martin"))->documentCount, 2);
    EXPECT_EQ(named(reader.read(), QStringLiteral("Dupont"))->documentCount, 2);
}

// The list's search over folded texts keeps exactly the clients the entities' search keeps.
TEST(ListedClients, TheFoldedSearchKeepsWhatTheEntitiesSearchKeeps)
{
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
    for (const char* search : {"", "dup", "DUPONT", "élodie", "elodie", "é", "ÉTÉ", "ete", "STRASSE", "straße",
             "STRAßE", "jürgen", "groß", "GROSS", "martin", "café\nm", "zoé", "zoe@", "e zoé", "dupont\nelodie",
             "@", " "}) {
        const QString text = QString::fromUtf8(search);
        for (bool archived : {false, true}) {
            QList<Client*> expected = ClientListing::visibleClients(context->fetch<Client>(), archived, text);
            QList<Client*> found;
            for (const ListedClient* client : visibleListedClients(listed, archived, text))
                found.append(client->client);
            std::sort(expected.begin(), expected.end());
            std::sort(found.begin(), found.end());
            EXPECT_EQ(found, expected) << search << (archived ? " with the archived" : "");
        }
    }
}
