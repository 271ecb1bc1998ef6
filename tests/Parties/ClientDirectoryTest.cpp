// The clients' names kept with the store: read from the store file by a worker while the context holds
// no unsaved client, they are those the entities give, in the entities' order, before and after a
// change; a client named there is made alone when used.
#include "Parties/ClientDirectory.h"

#include "Model/Client.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A store file of clients whose names sort awkwardly: equal names (the file's order decides), an
// empty name, accents, digits and case (code units, not the language's order), an archived one.
struct ClientsFile {
    ClientsFile()
    {
        auto context = *StoreContext::open(path());
        for (const char* name :
            {"Zoé Martin", "atelier 10", "Émile Roux", "atelier 9", "", "Atelier", "Atelier"})
            context->create<Client>(QString::fromUtf8(name));
        context->create<Client>(QStringLiteral("Ancien client"))->setIsArchived(true);
        EXPECT_TRUE(context->save().has_value());
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // The names as a context that has made every client lists them.
    QList<NamedClient> byTheEntities() const
    {
        auto context = *StoreContext::open(path());
        QList<NamedClient> named;
        for (const Client* client : context->fetch<Client>({}, ascending(&Client::name)))
            named.append({client->id(), client->persistentID().pk, client->name(), client->isArchived()});
        return named;
    }

    QTemporaryDir folder;
};

QStringList names(const QList<NamedClient>& clients)
{
    QStringList result;
    for (const NamedClient& client : clients)
        result.append(client.name);
    return result;
}

const QList<NamedClient>& namesOf(ClientDirectory& directory)
{
    if (!directory.clients()) directory.wait();
    const QList<NamedClient>* clients = directory.clients();
    EXPECT_TRUE(clients);
    static const QList<NamedClient> none;
    return clients ? *clients : none;
}

} // namespace

TEST(ClientDirectory, TheFileGivesTheNamesOfTheEntitiesInTheirOrder)
{
    ClientsFile file;
    const std::optional<QList<NamedClient>> read = ClientDirectory::readFile(file.path());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, file.byTheEntities());
    EXPECT_EQ(names(*read),
        (QStringList{QString(), QStringLiteral("Ancien client"), QStringLiteral("Atelier"),
            QStringLiteral("Atelier"), QStringLiteral("Zoé Martin"), QStringLiteral("atelier 10"),
            QStringLiteral("atelier 9"), QStringLiteral("Émile Roux")}));
    EXPECT_LT(read->at(2).row, read->at(3).row) << "equal names in the file's order";
    EXPECT_TRUE(read->at(1).archived);
    EXPECT_FALSE(ClientDirectory::readFile(file.folder.filePath(QStringLiteral("missing.store"))));
}

TEST(ClientDirectory, NamesReadByAWorkerFollowEverySavedChange)
{
    ClientsFile file;
    auto context = *StoreContext::open(file.path());
    ClientDirectory& directory = ClientDirectory::of(*context);
    EXPECT_FALSE(directory.clients()) << "read by a worker";
    EXPECT_TRUE(directory.reading());
    EXPECT_EQ(namesOf(directory), file.byTheEntities());
    EXPECT_EQ(context->revision(Client::staticKind), 0u) << "no client was made to name them";
    const quint64 first = directory.generation();

    // A client used is made alone: the names stay those of the file.
    const NamedClient emile = *directory.find(namesOf(directory).last().id);
    Client* made = directory.clientOf(emile);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), QStringLiteral("Émile Roux"));
    EXPECT_EQ(context->revision(Client::staticKind), 0u);
    EXPECT_EQ(directory.clients(), directory.latest()) << "nothing to read again";

    made->setName(QStringLiteral("Émile Roux & fils"));
    context->create<Client>(QStringLiteral("Bistrot"));
    // Unsaved: the names come from the entities at once.
    ASSERT_TRUE(directory.clients());
    EXPECT_TRUE(names(*directory.clients()).contains(QStringLiteral("Bistrot")));
    ASSERT_TRUE(context->save());
    // Saved: read again from the file, the older names kept meanwhile.
    const QList<NamedClient> saved = namesOf(directory);
    EXPECT_EQ(saved, file.byTheEntities());
    EXPECT_TRUE(names(saved).contains(QStringLiteral("Émile Roux & fils")));
    EXPECT_NE(directory.generation(), first);

    const QList<Client*> bistrot = context->fetch<Client>(
        [](const Client& client) { return client.name() == QStringLiteral("Bistrot"); });
    ASSERT_EQ(bistrot.size(), 1);
    context->remove(bistrot.first());
    ASSERT_TRUE(context->save());
    EXPECT_EQ(namesOf(directory), file.byTheEntities());
    EXPECT_FALSE(directory.find(bistrot.first()->id()));
}

TEST(ClientDirectory, AStoreInMemoryIsNamedByItsEntities)
{
    auto context = StoreContext::inMemory();
    Client* client = context->create<Client>(QStringLiteral("Verrerie"));
    ClientDirectory& directory = ClientDirectory::of(*context);
    ASSERT_TRUE(directory.clients());
    ASSERT_EQ(directory.clients()->size(), 1);
    EXPECT_EQ(directory.find(client->id())->name, QStringLiteral("Verrerie"));
    EXPECT_EQ(directory.clientOf(*directory.find(client->id())), client);
    EXPECT_FALSE(directory.find(std::nullopt));
}
