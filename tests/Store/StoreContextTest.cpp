// The store context: saving, reading back, relationships and their delete rules, rollback and scopes,
// and what it does when the file changed or cannot be read.
#include "Store/StoreContext.h"

#include "Model/Attachment.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Brand.h"
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Memo.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Model/Schema.h"
#include "RawStore.h"
#include "Store/StoreCopies.h"
#include "TestSupport.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tavolin;

namespace {

// Serves the tests that need a real file. Each call of open() makes a fresh context on the same
// path, and the inner blocks in the tests close one context before the next opens, so that what is
// read afterwards comes from the file and not from objects still in memory.
class StoreFile : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // A failure is recorded as an expectation and gives a null pointer, so a test that uses the
    // result at once relies on the opening having worked.
    std::unique_ptr<StoreContext> open()
    {
        auto context = StoreContext::open(path());
        EXPECT_TRUE(context) << (context ? "" : message(context.error()).toStdString());
        return context ? std::move(*context) : nullptr;
    }

    // SQL on the file behind the program's back, as another tool or a damaged file would run it.
    void executeRaw(const char* sql) { tavolin::testing::executeRaw(path(), sql); }
    // Goes to the file by its path and not through a context, so it sees what was saved and none
    // of a context's pending changes.
    QString queryRaw(const char* sql) { return tavolin::testing::queryRaw(path(), sql); }
    // The log's header: its salts change whenever the log starts again.
    QByteArray logHeader() const
    {
        // The header of SQLite's write-ahead log is 32 bytes long. Without a log the result is
        // empty, so tests check the size before comparing two headers.
        QFile log(path() + QStringLiteral("-wal"));
        return log.open(QIODevice::ReadOnly) ? log.read(32) : QByteArray();
    }
};

// A value unlike the default for every kind of stored property, to see each column type come back.
QVariant distinctiveValue(const PropertyDescription& property, int seed)
{
    switch (property.type) {
    case ValueType::text:
        // Accents, a dash, a check mark, quotes and a line break would each suffer from a wrong
        // encoding or from SQL built without care. Name and seed make the text differ from column
        // to column, which reveals swapped columns.
        return QStringLiteral("«%1» l'été — ✓ \"%2\"\n").arg(property.name).arg(seed);
    case ValueType::integer:
        // Far outside 32 bits, so a value narrowed on the way would come back different. Seed 0
        // gives -9007199254740993 and seed 5 gives -9007199254740988.
        return QVariant::fromValue(qint64(-9007199254740993LL) + seed);
    case ValueType::boolean:
        return QVariant::fromValue(property.defaultValue.kind != DefaultValue::literal);
    case ValueType::date:
        // The fraction of a second has to survive the column; seed 3, for example, adds 0.3
        // seconds.
        return QVariant::fromValue(Instant{757382400.123456789 + seed * 0.1});
    case ValueType::uuid:
        // Random, so a second call would give another value. The test therefore keeps what it
        // wrote instead of computing it again.
        return QVariant::fromValue(QUuid::createUuid());
    case ValueType::data:
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end after four of the seven.
        return QVariant::fromValue(QByteArray("\x89PNG\0\r\n", 7) + QByteArray::number(seed));
    case ValueType::documentLines: {
        DocumentLine line;
        line.label = QStringLiteral("Développement");
        line.quantityMilli = 2500;
        line.unitPriceCents = 45000 + seed;
        line.vatRateBP = 2000;
        // One filled line and one left at its defaults, so that both forms go through the
        // encoding.
        return QVariant::fromValue(QList<DocumentLine>{line, DocumentLine{}});
    }
    case ValueType::partySnapshot: {
        PartySnapshot snapshot;
        snapshot.name = QStringLiteral("Atelier Nord %1").arg(seed);
        snapshot.isCompany = true;
        snapshot.addressLines = {QStringLiteral("1 rue de la Paix"), QStringLiteral("75002 Paris")};
        snapshot.logoData = QByteArray("logo");
        return QVariant::fromValue(snapshot);
    }
    case ValueType::companyLanguageTexts:
        return QVariant::fromValue(
            QList<CompanyLanguageTexts>{{QStringLiteral("en"), QStringLiteral("Hello")}});
    case ValueType::periodClosures:
        // The end of the period has half a second, which the encoded form must keep as well.
        return QVariant::fromValue(QList<PeriodClosure>{{Instant{757382400}, Instant{757382400.5}}});
    case ValueType::accountOverrides:
        return QVariant::fromValue(QList<AccountOverride>{
            {QStringLiteral("bank"), QStringLiteral("512100"), QStringLiteral("Banque")}});
    case ValueType::textList:
        // The empty second text must come back as an entry of the list and not be dropped.
        return QVariant::fromValue(QStringList{QStringLiteral("Maintenance"), QString()});
    case ValueType::uuidList:
        return QVariant::fromValue(QList<QUuid>{QUuid::createUuid(), QUuid::createUuid()});
    // Kinds not handled above give an invalid value. References are set by the test itself, which
    // has the target entities at hand.
    default:
        return {};
    }
}

// Records a failure unless there is exactly one entity. With none the result is null, and with
// several it is the first.
template <typename T> T* only(StoreContext& context)
{
    const QList<T*> all = context.fetch<T>();
    EXPECT_EQ(all.size(), 1);
    return all.value(0);
}

} // namespace

// Writes a distinctive value to each stored property of one entity per class, saves, and compares
// after reopening. A newly added property or class is covered without touching this test, as long
// as distinctiveValue knows its type.
TEST_F(StoreFile, EveryColumnOfEveryEntityComesBackAfterTheFileIsReopened)
{
    // Indexed by kind, then by property. Properties without a column get an entry as well, so that
    // the positions match the class's property list.
    QList<QList<QVariant>> written(entityKindCount);
    {
        auto context = open();
        std::array<Entity*, entityKindCount> entities{};
        // All entities are made before any is filled, because a reference may point to a class
        // that comes later in the order.
        for (int kind = 0; kind < entityKindCount; ++kind) {
            auto entity = entityClass(EntityKind(kind)).materialize();
            // Materialised records are empty: give each property its default through the schema first.
            Entity* raw = entity.get();
            context->insert(std::move(entity));
            entities[kind] = raw;
        }
        for (int kind = 0; kind < entityKindCount; ++kind) {
            Entity* entity = entities[kind];
            const QList<PropertyDescription>& properties = entity->properties();
            for (int index = 0; index < properties.size(); ++index) {
                const PropertyDescription& property = properties.at(index);
                if (property.type == ValueType::toOne)
                    entity->setStoredValue(
                        index, QVariant::fromValue(entities[int(*Schema::entityKind(property.target))]));
                else if (property.hasColumn())
                    entity->setStoredValue(index, distinctiveValue(property, kind * 100 + index));
                // Notes what the entity itself answers after the set, which is what the reopened
                // store has to match.
                written[kind].append(entity->storedValue(index));
            }
        }
        ASSERT_TRUE(context->save());
    }
    auto context = open();
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const EntityClass& type = entityClass(EntityKind(kind));
        // Each class has one row in a new file, and its first key is 1.
        Entity* entity = context->entity(PersistentIdentifier{type.name, 1});
        ASSERT_NE(entity, nullptr) << type.name.toStdString();
        for (int index = 0; index < type.properties.size(); ++index) {
            const PropertyDescription& property = type.properties.at(index);
            const QVariant read = entity->storedValue(index);
            if (property.type == ValueType::toOne) {
                // Pointers of the first context mean nothing in this one. With one entity per
                // class, the name of the target's class is enough to tell whether the right one
                // was reached.
                const Entity* target = read.value<Entity*>();
                ASSERT_NE(target, nullptr) << property.name.toStdString();
                EXPECT_EQ(target->entityName(), property.target);
                continue;
            }
            // Has no column of its own; it is the other side of a reference checked on the entity
            // that holds it.
            if (property.type == ValueType::toMany) continue;
            EXPECT_EQ(read, written[kind].at(index))
                << type.name.toStdString() << "." << property.name.toStdString();
        }
        EXPECT_TRUE(entity->unreadableValues().isEmpty());
    }
    // Equal only if ids are written in upper case, a form that text comparisons in SQL depend on.
    EXPECT_EQ(queryRaw("SELECT id FROM Client"), queryRaw("SELECT upper(id) FROM Client"));
    EXPECT_EQ(queryRaw("SELECT typeof(issueDate) FROM Document"), u"real");
    EXPECT_EQ(queryRaw("SELECT typeof(photoData) FROM Client"), u"blob");
    EXPECT_EQ(queryRaw("PRAGMA journal_mode"), u"wal");
}

// Only the side holding the reference is set; the list on the other side must follow at once,
// without a save. Moving a reference takes the entity out of the old list as well as putting it in
// the new one.
TEST(StoreContext, RelationshipsKeepBothSidesInStep)
{
    auto context = StoreContext::inMemory();
    Client* first = context->create<Client>(QStringLiteral("Un"));
    Client* second = context->create<Client>(QStringLiteral("Deux"));
    Document* invoice = context->create<Document>();
    RecurringInvoice* recurring = context->create<RecurringInvoice>();
    Payment* payment = context->create<Payment>();
    Expense* expense = context->create<Expense>();
    BankTransaction* movement = context->create<BankTransaction>();
    Contact* contact = context->create<Contact>();
    ContactNote* note = context->create<ContactNote>();

    invoice->setClient(first);
    recurring->setClient(first);
    EXPECT_EQ(first->documents(), QList<Document*>{invoice});
    EXPECT_EQ(first->recurringInvoices(), QList<RecurringInvoice*>{recurring});
    invoice->setClient(second);
    EXPECT_TRUE(first->documents().isEmpty());
    EXPECT_EQ(second->documents(), QList<Document*>{invoice});
    // Clearing the reference empties the second client's list too; nothing has to be removed there
    // by hand.
    invoice->setClient(nullptr);
    EXPECT_TRUE(second->documents().isEmpty());

    payment->setDocument(invoice);
    movement->setPayment(payment);
    movement->setExpense(expense);
    note->setContact(contact);
    EXPECT_EQ(invoice->payments(), QList<Payment*>{payment});
    EXPECT_EQ(payment->bankTransactions(), QList<BankTransaction*>{movement});
    EXPECT_EQ(expense->bankTransactions(), QList<BankTransaction*>{movement});
    EXPECT_EQ(contact->notes(), QList<ContactNote*>{note});
    ASSERT_TRUE(context->save());
    // The save gives rows and keys to both sides, and the reference must still lead to the same
    // object.
    EXPECT_EQ(movement->payment(), payment);
}

// What a side of a relationship was read as is kept and followed as entities are made and moved:
// each reading gives the sources in the order of their class, as a reading of every source would.
TEST(StoreContext, ARelationshipReadBeforeFollowsTheEntitiesMadeAndMovedAfter)
{
    auto context = StoreContext::inMemory();
    Document* first = context->create<Document>();
    Document* second = context->create<Document>();
    Payment* one = context->create<Payment>();
    Payment* two = context->create<Payment>();
    one->setDocument(first);
    two->setDocument(first);
    // This first reading is what the context keeps; the later expectations test how that result is
    // brought up to date.
    EXPECT_EQ(first->payments(), (QList<Payment*>{one, two}));

    Payment* three = context->create<Payment>();
    EXPECT_EQ(first->payments(), (QList<Payment*>{one, two})); // made, not yet related
    three->setDocument(first);
    EXPECT_EQ(first->payments(), (QList<Payment*>{one, two, three}));
    // One call must change two lists that were already read: out of the first, into the second.
    three->setDocument(second);
    EXPECT_EQ(first->payments(), (QList<Payment*>{one, two}));
    EXPECT_EQ(second->payments(), QList<Payment*>{three});
    one->setDocument(second); // an older one takes its place among the second's before the newer
    EXPECT_EQ(second->payments(), (QList<Payment*>{one, three}));
    EXPECT_EQ(first->payments(), QList<Payment*>{two});
    Payment* four = context->create<Payment>();
    four->setDocument(first);
    EXPECT_EQ(first->payments(), (QList<Payment*>{two, four}));
    EXPECT_EQ(context->fetch<Payment>().size(), 4);

    // Marks the state that the rollback further down returns to: two and four with the first
    // document, one and three with the second.
    ASSERT_TRUE(context->save());
    context->remove(two);
    EXPECT_EQ(first->payments(), QList<Payment*>{four});
    Payment* five = context->create<Payment>();
    five->setDocument(second);
    EXPECT_EQ(second->payments(), (QList<Payment*>{one, three, five}));
    // Both lists were read while the change was pending, so the rollback has to correct what was
    // kept of them and not merely the entities.
    context->rollback(); // the deletion and the new payment are undone
    EXPECT_EQ(first->payments(), (QList<Payment*>{two, four}));
    EXPECT_EQ(second->payments(), (QList<Payment*>{one, three}));
    EXPECT_EQ(context->fetch<Payment>().size(), 4);
}

// Follows the delete rules through three contexts: at once in memory, then as read back from the
// file, then for a second round of deletions. References are emptied, whereas the notes go with
// their contact.
TEST_F(StoreFile, DeletingNullifiesReferencesAndDeletesAContactsNotes)
{
    {
        auto context = open();
        Client* client = context->create<Client>(QStringLiteral("Client"));
        Document* invoice = context->create<Document>();
        invoice->setClient(client);
        context->create<RecurringInvoice>()->setClient(client);
        Payment* payment = context->create<Payment>();
        payment->setDocument(invoice);
        BankTransaction* movement = context->create<BankTransaction>();
        movement->setPayment(payment);
        Expense* expense = context->create<Expense>();
        movement->setExpense(expense);
        Contact* contact = context->create<Contact>();
        for (int i = 0; i < 2; ++i)
            context->create<ContactNote>()->setContact(contact);
        ASSERT_TRUE(context->save());

        context->remove(client);
        context->remove(payment);
        context->remove(contact);
        // The rules show in the context before any save, so code that goes on after a removal
        // never meets a deleted client or payment.
        EXPECT_EQ(invoice->client(), nullptr);
        EXPECT_EQ(movement->payment(), nullptr);
        // The movement had two references; only the one whose target went is emptied.
        EXPECT_EQ(movement->expense(), expense);
        EXPECT_EQ(context->count<ContactNote>(), 0);
        ASSERT_TRUE(context->save());
    }
    {
        auto context = open();
        EXPECT_EQ(context->count<Client>(), 0);
        EXPECT_EQ(only<Document>(*context)->client(), nullptr);
        EXPECT_EQ(only<RecurringInvoice>(*context)->client(), nullptr);
        EXPECT_EQ(only<BankTransaction>(*context)->payment(), nullptr);
        EXPECT_NE(only<BankTransaction>(*context)->expense(), nullptr);
        EXPECT_EQ(context->count<ContactNote>(), 0);
        EXPECT_EQ(context->count<Payment>(), 0);
        // Deleting what the context never read the sources of: the store applies the rules itself.
        Document* invoice = only<Document>(*context);
        context->remove(only<Expense>(*context));
        context->remove(invoice);
        ASSERT_TRUE(context->save());
    }
    auto context = open();
    EXPECT_EQ(only<BankTransaction>(*context)->expense(), nullptr);
    // Asks the file as well, since a context could answer null for a key that still stood in the
    // column.
    EXPECT_EQ(queryRaw("SELECT count(*) FROM BankTransaction WHERE expense IS NULL"), u"1");
}

TEST_F(StoreFile, TheStoreAppliesDeleteRulesToRowsTheContextNeverRead)
{
    {
        auto context = open();
        Contact* contact = context->create<Contact>();
        context->create<ContactNote>()->setContact(contact);
        Client* client = context->create<Client>();
        context->create<Document>()->setClient(client);
        ASSERT_TRUE(context->save());
    }
    {
        // This context reads the clients and contacts but neither documents nor notes. Their rows
        // can therefore only be changed by the foreign keys of the tables, SET NULL for the
        // document and CASCADE for the note.
        auto context = open();
        context->remove(only<Client>(*context));
        context->remove(only<Contact>(*context));
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(queryRaw("SELECT count(*) FROM ContactNote"), u"0");
    EXPECT_EQ(queryRaw("SELECT count(*) FROM Document WHERE client IS NULL"), u"1");
}

// A document read from the file knows its client by key until someone asks for it. Saving such a
// document must neither empty the key nor bring back one whose row has gone.
TEST_F(StoreFile, ReferencesThatWereNeverFollowedSurviveASaveOfTheirRow)
{
    {
        auto context = open();
        Client* client = context->create<Client>();
        context->create<Document>()->setClient(client);
        context->create<Document>()->setClient(client);
        ASSERT_TRUE(context->save());
    }
    {
        auto context = open();
        const QList<Document*> documents = context->fetch<Document>();
        // Changes the title without following the reference, so a save that took an unfollowed
        // reference for an empty one would erase the client.
        documents.first()->setTitle(QStringLiteral("Sans lire le client"));
        ASSERT_TRUE(context->save());
        EXPECT_EQ(queryRaw("SELECT count(*) FROM Document WHERE client IS NOT NULL"), u"2");
        // The client goes while the second document still holds its key unread.
        context->remove(only<Client>(*context));
        ASSERT_TRUE(context->save());
        // The file has already emptied this row's reference, while the object was read before
        // that. Saving must succeed without writing the old key again.
        documents.last()->setTitle(QStringLiteral("Après"));
        ASSERT_TRUE(context->save());
        EXPECT_EQ(documents.last()->client(), nullptr);
    }
    EXPECT_EQ(queryRaw("SELECT count(*) FROM Document WHERE client IS NULL"), u"2");
}

// entity() can read one row before its class is read. The later fetch() of the class must take in
// that same object with its pending state; a second object for one row would let two versions of
// it compete at the next save.
TEST_F(StoreFile, ARowAskedForBeforeItsClassIsReadIsTheEntityTheWholeClassThenHolds)
{
    qint64 middle = 0;
    {
        auto context = open();
        for (const char* title : {"A", "B", "C"})
            context->create<Memo>(QString::fromLatin1(title));
        ASSERT_TRUE(context->save());
        // The second memo, with a neighbour on either side, so the order of the list also shows
        // whether the row took its proper place.
        middle = context->fetch<Memo>().at(1)->persistentID().pk;
    }
    const auto titles = [](const QList<Memo*>& memos) {
        QStringList titles;
        for (const Memo* memo : memos)
            titles.append(memo->title());
        return titles;
    };
    struct Case {
        const char* name;
        // Runs between reading the row alone and reading the class, the moment at which a pending
        // change could be lost.
        std::function<void(StoreContext&, Memo&)> before; // done to the row read alone
        QStringList listed; // then by the whole class, in the file's order
        QStringList stored; // once saved
    };
    const QList<Case> cases{
        {"left as read", [](StoreContext&, Memo&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        {"edited", [](StoreContext&, Memo& memo) { memo.setTitle(QStringLiteral("B2")); }, {"A", "B2", "C"},
            {"A", "B2", "C"}},
        {"edited and saved",
            [](StoreContext& context, Memo& memo) {
                memo.setTitle(QStringLiteral("B3"));
                ASSERT_TRUE(context.save());
            },
            {"A", "B3", "C"}, {"A", "B3", "C"}},
        {"deleted", [](StoreContext& context, Memo& memo) { context.remove(&memo); }, {"A", "C"}, {"A", "C"}},
        {"its edit rolled back",
            [](StoreContext& context, Memo& memo) {
                memo.setTitle(QStringLiteral("B4"));
                context.rollback();
            },
            {"A", "B", "C"}, {"A", "B", "C"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        {
            auto context = open();
            ASSERT_TRUE(context);
            EXPECT_EQ(context->entity({QStringLiteral("Memo"), middle + 100}), nullptr) << "no such row";
            auto* memo = static_cast<Memo*>(context->entity({QStringLiteral("Memo"), middle}));
            ASSERT_TRUE(memo);
            EXPECT_EQ(memo->title(), QStringLiteral("B"));
            // A class that was never read stays at revision 0, even with one of its rows in
            // memory.
            EXPECT_EQ(context->revision(Memo::staticKind), 0u) << "the class was not read";
            EXPECT_EQ(context->entity({QStringLiteral("Memo"), middle}), memo) << "read once";
            EXPECT_FALSE(context->holdsAll(Memo::staticKind));
            test.before(*context, *memo);
            // A row removed here must still be known, or reading the class would find it in the
            // file and bring it back before the deletion is saved.
            EXPECT_EQ(context->heldAlone(Memo::staticKind), QList<Entity*>{memo}) << "deleted ones included";
            // Reading the class ends the state of rows held singly: the context now holds all of
            // it, and the separate list is empty.
            const QList<Memo*> memos = context->fetch<Memo>();
            EXPECT_TRUE(context->holdsAll(Memo::staticKind));
            EXPECT_TRUE(context->heldAlone(Memo::staticKind).isEmpty());
            EXPECT_EQ(titles(memos), test.listed);
            // Three titles mean that B is still there, two that it was removed. In the first case
            // the very same pointer must be in the list, in the second it must not.
            EXPECT_EQ(memos.contains(memo), test.listed.size() == 3) << "the same entity, not a second copy";
            EXPECT_EQ(
                context->entity({QStringLiteral("Memo"), middle}), test.listed.size() == 3 ? memo : nullptr);
            ASSERT_TRUE(context->save());
        }
        auto context = open();
        EXPECT_EQ(titles(context->fetch<Memo>()), test.stored);
        // Back as it was for the next case.
        auto written = open();
        for (Memo* memo : written->fetch<Memo>())
            written->remove(memo);
        for (const QString& title : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")})
            written->create<Memo>(title);
        ASSERT_TRUE(written->save());
        // Keys are not reused, so the new B has another one and the next case has to look for
        // that.
        middle = written->fetch<Memo>().at(1)->persistentID().pk;
    }
}

// A reference followed from an entity read alone (a document opened from a list, its client) reads
// only the row it names while that class is not read yet: the entity the context holds for it, changed
// or made here, is the one it gives, and the whole class read later holds the same entity.
TEST_F(StoreFile, AReferenceFollowedBeforeItsClassIsReadReadsOnlyTheRowItNames)
{
    qint64 documentRow = 0;
    qint64 clientRow = 0;
    {
        auto context = open();
        for (const char* name : {"Atelier Nord", "Brasserie Sud", "Café Est"})
            context->create<Client>(QString::fromUtf8(name));
        Document* document = context->create<Document>();
        document->setClient(context->fetch<Client>().at(1));
        ASSERT_TRUE(context->save());
        // Keys exist only once the save has given them, so both are read after it.
        documentRow = document->persistentID().pk;
        clientRow = document->client()->persistentID().pk;
    }
    struct Case {
        const char* name;
        // Done before the document's client is followed; what it then names (none: nullptr).
        std::function<Client*(StoreContext&)> before;
        // No value means that the document must have no client at all, which differs from a client
        // with an empty name.
        std::optional<QString> named;
        qsizetype clients; // once the class is read whole
    };
    // Looks the client up by key, which reads its row and leaves the class unread; a fetch() here
    // would defeat the purpose of the test.
    const auto held = [&](StoreContext& context) {
        return static_cast<Client*>(context.entity({QStringLiteral("Client"), clientRow}));
    };
    const Case cases[] = {
        {"as stored", [](StoreContext&) -> Client* { return nullptr; }, QStringLiteral("Brasserie Sud"), 3},
        {"its client held with a change not saved",
            [&](StoreContext& context) {
                Client* client = held(context);
                client->setName(QStringLiteral("Brasserie du Sud"));
                return client;
            },
            QStringLiteral("Brasserie du Sud"), 3},
        {"its client removed, not saved",
            [&](StoreContext& context) {
                // The file still has the row. The reference must heed the pending removal and give
                // null instead of reading the client anew.
                context.remove(held(context));
                return nullptr;
            },
            std::nullopt, 2},
        {"its client's row gone behind the program's back",
            [&](StoreContext&) -> Client* {
                // The row disappears after the context has opened, and the document must then
                // answer with no client rather than fail.
                executeRaw(
                    QStringLiteral("DELETE FROM Client WHERE pk = %1").arg(clientRow).toUtf8().constData());
                return nullptr;
            },
            std::nullopt, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // One case deletes a row in the file itself, so each case starts from a copy. No context
        // is open at this point, and the store is then a single file without a log beside it.
        QFile::copy(path(), folder.filePath(QStringLiteral("kept.store")));
        {
            auto context = open();
            ASSERT_TRUE(context);
            Client* before = test.before(*context);
            auto* document
                = static_cast<Document*>(context->entity({QStringLiteral("Document"), documentRow}));
            ASSERT_TRUE(document);
            Client* client = document->client();
            // Turns a null client into no value, so that one comparison covers both outcomes.
            EXPECT_EQ(client ? std::optional(client->name()) : std::nullopt, test.named);
            if (before) {
                EXPECT_EQ(client, before) << "the entity held, not a second copy of the row";
            }
            EXPECT_FALSE(context->holdsAll(Client::staticKind)) << "only the row named was read";
            const QList<Client*> clients = context->fetch<Client>();
            EXPECT_EQ(clients.size(), test.clients);
            if (client) {
                EXPECT_TRUE(clients.contains(client)) << "the same entity once the class is read";
            }
            // The answer given before the class was read must not change once it is.
            EXPECT_EQ(document->client(), client);
        }
        // Back as it was for the next case.
        ASSERT_TRUE(QFile::remove(path()));
        // Asserted, because without the original file the next case would test something else.
        ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("kept.store")), path()));
    }

    // A client made here and given to the document read alone: saved with it.
    {
        auto context = open();
        auto* document = static_cast<Document*>(context->entity({QStringLiteral("Document"), documentRow}));
        ASSERT_TRUE(document);
        Client* made = context->create<Client>(QStringLiteral("Dépôt Ouest"));
        // The new client has no key yet. The save has to give it one before the document's row can
        // name it, and neither step requires the other clients to be read.
        document->setClient(made);
        EXPECT_EQ(document->client(), made);
        EXPECT_FALSE(context->holdsAll(Client::staticKind));
        ASSERT_TRUE(context->save());
    }
    auto context = open();
    auto* document = static_cast<Document*>(context->entity({QStringLiteral("Document"), documentRow}));
    ASSERT_TRUE(document && document->client());
    EXPECT_EQ(document->client()->name(), QStringLiteral("Dépôt Ouest"));
}

// The other side of a relationship of an entity read alone (an invoice's payments as its screen
// opens) reads only the rows that name it while their class is not read yet, and takes in what the
// context holds of that class as it is now: it lists what the whole class read lists, in its order.
TEST_F(StoreFile, TheSourcesOfAnEntityReadAloneAreTheRowsThatNameItAndWhatTheContextHolds)
{
    qint64 nordRow = 0;
    // The documents are made in the order Nord, Sud, Nord, Nord, Sud. Grouped by client, entries 0
    // to 2 are the first, third and fourth made, and entries 3 and 4 are the second and fifth.
    QList<qint64> rows; // Nord's documents, then Sud's
    {
        auto context = open();
        Client* nord = context->create<Client>(QStringLiteral("Atelier Nord"));
        Client* sud = context->create<Client>(QStringLiteral("Brasserie Sud"));
        // Alternating the clients means that Nord's rows are not next to each other, so reading a
        // simple range of rows would give a wrong list.
        for (Client* client : {nord, sud, nord, nord, sud})
            context->create<Document>()->setClient(client);
        ASSERT_TRUE(context->save());
        nordRow = nord->persistentID().pk;
        for (Client* client : {nord, sud})
            for (const Document* document : client->documents())
                rows.append(document->persistentID().pk);
    }
    const auto document = [](StoreContext& context, qint64 row) {
        return static_cast<Document*>(context.entity({QStringLiteral("Document"), row}));
    };
    struct Case {
        const char* name;
        std::function<void(StoreContext&, Client& nord)> before;
        qsizetype listed;
    };
    const Case cases[] = {
        {"as stored", [](StoreContext&, Client&) {}, 3},
        {"one of its documents given to another client, not saved",
            [&](StoreContext& context, Client&) {
                // rows[3] is one of Sud's documents, which gives access to Sud without reading the
                // class of clients. Nord keeps two of its three.
                document(context, rows[0])->setClient(document(context, rows[3])->client());
            },
            2},
        {"a document of another client given to it, not saved",
            [&](StoreContext& context, Client& nord) { document(context, rows[4])->setClient(&nord); }, 4},
        {"one of its documents removed, not saved",
            [&](StoreContext& context, Client&) { context.remove(document(context, rows[1])); }, 2},
        {"a document made for it, not saved",
            [](StoreContext& context, Client& nord) { context.create<Document>()->setClient(&nord); }, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Nothing is saved in any case, so the file stays as first written and each round just
        // opens it again.
        auto context = open();
        auto* nord = static_cast<Client*>(context->entity({QStringLiteral("Client"), nordRow}));
        ASSERT_TRUE(nord);
        test.before(*context, *nord);
        // Combines the rows in the file that name Nord with what the context has changed: 3 as
        // stored, less one given away or removed, plus one received or made.
        const QList<Document*> alone = nord->documents();
        EXPECT_EQ(alone.size(), test.listed);
        EXPECT_FALSE(context->holdsAll(Document::staticKind)) << "only the rows that name it were read";
        EXPECT_EQ(nord->documents(), alone) << "the same entities when asked again";
        // What changes afterwards shows at once: a document made for it, one of its rows taken away.
        Document* later = context->create<Document>();
        later->setClient(nord);
        // One document comes and one goes, which is why the size below stays the same while the
        // members differ.
        alone.last()->setClient(nullptr);
        const QList<Document*> after = nord->documents();
        EXPECT_EQ(after.size(), test.listed);
        EXPECT_TRUE(after.contains(later));
        EXPECT_FALSE(after.contains(alone.last()));
        // Now the class is read whole, and the list that was put together from single rows has to
        // come out the same, order included.
        context->fetch<Document>();
        EXPECT_EQ(nord->documents(), after) << "what the whole class lists, in its order";
    }
}

// A save is in the log when it returns; a moment later a thread of its own copies the log into the
// file and syncs it, so that the window's thread never waits for the disk.
TEST_F(StoreFile, ASaveReachesTheFileItselfAMomentLaterOffTheWindowsThread)
{
    auto context = open();
    context->create<Memo>(QStringLiteral("Noté"));
    ASSERT_TRUE(context->save());
    // The memos of a copy of the file without its log.
    const QString alone = folder.filePath(QStringLiteral("alone.store"));
    // Copies the main file without its log and reads the copy through a context of its own. The
    // two failure texts match neither expected list, so a failed copy cannot be taken for a
    // result.
    const auto memosOfTheFileAlone = [&]() -> QStringList {
        // QFile::copy does not overwrite, and the context opened on the copy may have left further
        // files beside it.
        StoreCopies::removeStoreFiles(alone);
        if (!QFile::copy(path(), alone)) return {QStringLiteral("no copy")};
        auto copy = StoreContext::open(alone);
        if (!copy) return {QStringLiteral("unreadable")};
        QStringList titles;
        for (const Memo* memo : (*copy)->fetch<Memo>())
            titles << memo->title();
        return titles;
    };
    // Right after the save the file without its log has no memo yet.
    EXPECT_EQ(memosOfTheFileAlone(), QStringList());
    const QStringList saved{QStringLiteral("Noté")};
    // Polls for up to ten seconds while events go on being handled. A copy caught in the middle of
    // the write merely counts as not yet arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return memosOfTheFileAlone() == saved; }, 10000))
        << qPrintable(memosOfTheFileAlone().join(u", "));
    // The other thread must have finished with the file before the test ends and the folder is
    // removed.
    context->waitForFlushOffThread();
}

// Once the flush has written the log back into the file, it starts the log again itself: the window's
// next save only adds to it, where starting it would sync its new header on the window's thread.
TEST_F(StoreFile, AfterTheFlushTheNextSaveOnlyAddsToTheLog)
{
    auto context = open();
    context->create<Memo>(QStringLiteral("Premier"));
    ASSERT_TRUE(context->save());
    // The first round covers the log begun by the first save, the second a log that the flush has
    // itself started again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        context->flushOffThread();
        // Flushing runs on its own thread, so the header may be read only once it has finished.
        context->waitForFlushOffThread();
        const QByteArray flushed = logHeader();
        // Two empty headers would be equal as well, so the log must be shown to exist first.
        ASSERT_EQ(flushed.size(), 32);
        context->create<Memo>(QStringLiteral("Suivant"));
        ASSERT_TRUE(context->save());
        // The header's salts change whenever the log starts again.
        EXPECT_EQ(logHeader().toHex(), flushed.toHex());
    }
    // Everything saved reads back, the schema's version as it was.
    context.reset();
    EXPECT_EQ(queryRaw("PRAGMA user_version"), QString::number(Schema::currentVersion));
    auto again = open();
    // One memo from the start and one from each of the two rounds.
    EXPECT_EQ(again->fetch<Memo>().size(), 3);
}

// The log goes when the store closes; opened again, the store begins a new one off the window's thread at
// its first change, so that the run's first save only adds to it.
TEST_F(StoreFile, AStoreOpenedAgainBeginsItsLogAtTheFirstChange)
{
    {
        auto context = open();
        context->create<Memo>(QStringLiteral("Premier"));
        ASSERT_TRUE(context->save());
    }
    // Confirms the starting point: closing the first context has removed the log.
    ASSERT_TRUE(logHeader().isEmpty());
    auto context = open();
    context->fetch<Memo>();
    context->waitForFlushOffThread();
    EXPECT_TRUE(logHeader().isEmpty()) << "opened and read, unchanged";
    // Creating the memo, without saving it, is already enough to have the log begun in the
    // background.
    context->create<Memo>(QStringLiteral("Suivant"));
    context->waitForFlushOffThread();
    const QByteArray begun = logHeader();
    ASSERT_EQ(begun.size(), 32);
    ASSERT_TRUE(context->save());
    // Same salts before and after: the save added to the log that was waiting and did not start
    // one.
    EXPECT_EQ(logHeader().toHex(), begun.toHex());
    context.reset();
    EXPECT_EQ(queryRaw("PRAGMA user_version"), QString::number(Schema::currentVersion));
    EXPECT_EQ(open()->fetch<Memo>().size(), 2);
}

// A save is all or nothing. One reference that cannot be stored holds back the other entities too,
// and the context stays as it was, so the cause can be put right and the save tried again.
TEST_F(StoreFile, ASaveThatFailsWritesNothingAndKeepsTheChanges)
{
    // Declared outside the block so that it outlives the context whose document points to it. It
    // is never inserted and so cannot have a row.
    Client outsider(QStringLiteral("Jamais ajouté"));
    {
        auto context = open();
        Document* invoice = context->create<Document>();
        Client* client = context->create<Client>(QStringLiteral("Ajouté"));
        invoice->setClient(&outsider);
        const auto result = context->save();
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error(), StoreError::referenceOutsideStore);
        EXPECT_TRUE(context->hasChanges());
        // The client could have been stored by itself. That it has no key shows that nothing of
        // the failed save was kept, in memory any more than in the file.
        EXPECT_FALSE(client->persistentID().isValid());
        EXPECT_EQ(queryRaw("SELECT count(*) FROM Client"), u"0");

        invoice->setClient(client);
        ASSERT_TRUE(context->save());
        EXPECT_TRUE(client->persistentID().isValid());
        EXPECT_FALSE(context->hasChanges());
    }
    EXPECT_EQ(queryRaw("SELECT count(*) FROM Document WHERE client = (SELECT pk FROM Client)"), u"1");
}

// Takes one client through an edit, another through a removal and a third through creation, then
// expects a single rollback to restore the values, the objects and the count.
TEST(StoreContext, RollbackForgetsEditsInsertsAndDeletions)
{
    auto context = StoreContext::inMemory();
    Client* kept = context->create<Client>(QStringLiteral("Avant"));
    Client* doomed = context->create<Client>(QStringLiteral("Supprimé"));
    ASSERT_TRUE(context->save());

    QSignalSpy rolledBack(context.get(), &StoreContext::rolledBack);
    kept->setName(QStringLiteral("Après"));
    context->remove(doomed);
    context->create<Client>(QStringLiteral("Nouveau"));
    // Two were saved, one of them is removed and a new one is made: 2 - 1 + 1.
    EXPECT_EQ(context->count<Client>(), 2);
    context->remove(context->create<Client>(QStringLiteral("Aussitôt retiré")));
    EXPECT_EQ(context->count<Client>(), 2);
    context->rollback();
    EXPECT_EQ(kept->name(), u"Avant");
    // Compares pointers, so the removed client must return as the object the caller already holds.
    EXPECT_EQ(context->fetch<Client>({}, ascending(&Client::name)), (QList<Client*>{kept, doomed}));
    EXPECT_FALSE(context->hasChanges());
    // Several changes to one class lead to one signal that names the class once.
    ASSERT_EQ(rolledBack.count(), 1);
    EXPECT_EQ(rolledBack.first().first().toStringList(), QStringList{QStringLiteral("Client")});
}

// Code that keeps derived results can compare revisions to learn whether they still hold. For that
// the number has to move with each real change and stay still when entities are only read.
TEST(StoreContext, RevisionsMoveWithEveryChangeOfAnEntityAndOfItsClass)
{
    auto context = StoreContext::inMemory();
    Client* client = context->create<Client>(QStringLiteral("Avant"));
    Document* document = context->create<Document>();
    ASSERT_TRUE(context->save());
    const quint64 clientSeen = client->revision();
    const quint64 clientsSeen = context->revision(Client::staticKind);
    const quint64 documentsSeen = context->revision(Document::staticKind);
    EXPECT_GT(clientsSeen, 0u);

    // Reading, saving and following references change nothing.
    (void)client->name();
    (void)document->client();
    ASSERT_TRUE(context->save());
    EXPECT_EQ(client->revision(), clientSeen);
    EXPECT_EQ(context->revision(Client::staticKind), clientsSeen);

    client->setName(QStringLiteral("Après"));
    const quint64 edited = client->revision();
    EXPECT_GT(edited, clientSeen);
    // The class takes on the number of the entity changed last, so looking at the class is enough
    // to notice an edit to any of its members.
    EXPECT_EQ(context->revision(Client::staticKind), edited);
    EXPECT_EQ(context->revision(Document::staticKind), documentsSeen);
    // Values put back are a change too.
    context->rollback();
    EXPECT_EQ(client->name(), u"Avant");
    // The number goes forward even though the old value is back. Returning to the earlier number
    // would hide the change from anyone who looked in between.
    EXPECT_GT(client->revision(), edited);
    // Coming and going moves the class.
    const quint64 beforeRemoval = context->revision(Client::staticKind);
    context->remove(client);
    EXPECT_GT(context->revision(Client::staticKind), beforeRemoval);
}

// Leaving a scope without commit() restores the state at its beginning, including pending edits
// made earlier. commit() in an inner scope hands its changes to the outer one, which can still
// undo them.
TEST(StoreContext, AChangeScopeUndoesOnlyWhatWasDoneWhileItWasOpen)
{
    auto context = StoreContext::inMemory();
    Client* client = context->create<Client>(QStringLiteral("Client"));
    Document* invoice = context->create<Document>();
    Contact* contact = context->create<Contact>();
    context->create<ContactNote>()->setContact(contact);
    ASSERT_TRUE(context->save());
    client->setCity(QStringLiteral("Lyon")); // before the scope: stays

    {
        StoreContext::ChangeScope operation(*context);
        invoice->setClient(client);
        invoice->setTitle(QStringLiteral("Brouillon à moitié fait"));
        context->create<Payment>()->setDocument(invoice);
        context->remove(contact); // takes its note with it
        {
            StoreContext::ChangeScope inner(*context);
            client->setName(QStringLiteral("Gardé"));
            inner.commit();
        }
        // The contact was removed inside the scope and its note went along, although the note was
        // never named.
        EXPECT_EQ(context->count<ContactNote>(), 0);
        // No commit: the operation failed.
    }
    EXPECT_EQ(invoice->client(), nullptr);
    EXPECT_EQ(invoice->title(), QString());
    // The inner scope was committed with another name, but the outer one was not, and so the name
    // returns to what it was before both.
    EXPECT_EQ(client->name(), u"Client");
    EXPECT_EQ(client->city(), u"Lyon");
    EXPECT_TRUE(client->documents().isEmpty());
    EXPECT_EQ(context->count<Payment>(), 0);
    EXPECT_EQ(context->count<Contact>(), 1);
    // Undoing the removal brings back what the delete rule had taken as well, not the contact
    // alone.
    EXPECT_EQ(context->count<ContactNote>(), 1);
    ASSERT_TRUE(context->save());

    {
        StoreContext::ChangeScope operation(*context);
        context->create<Payment>(Instant::now(), 500);
        operation.commit();
    }
    EXPECT_EQ(context->count<Payment>(), 1);
    ASSERT_TRUE(context->save());
    // Made and removed before any save, the memo never had a row, so there is nothing left to
    // write.
    context->remove(context->create<Memo>());
    EXPECT_FALSE(context->hasChanges());
    {
        StoreContext::ChangeScope operation(*context);
        client->setName(QStringLiteral("Enregistré"));
        ASSERT_TRUE(context->save()); // a save ends the scope: nothing is left to undo
    }
    EXPECT_EQ(client->name(), u"Enregistré");
    EXPECT_FALSE(context->hasChanges());
}

TEST(StoreContext, AFailedSaveInsideAScopeIsUndoneWithIt)
{
    auto context = StoreContext::inMemory();
    // Declared first, so that it is still there when the scope is undone and the context
    // destroyed.
    Client outsider;
    {
        StoreContext::ChangeScope operation(*context);
        context->create<Document>()->setClient(&outsider);
        ASSERT_FALSE(context->save());
    }
    EXPECT_EQ(context->count<Document>(), 0);
    EXPECT_FALSE(context->hasChanges());
    // With the document gone, its impossible reference is gone too, and saving works again.
    EXPECT_TRUE(context->save());
}

// Follows one brand from its first save to its removal, and checks the signal, the lookup by
// identifier and the keys given afterwards.
TEST(StoreContext, SavesSignalTheClassesTheyChangedAndIdentifiersAreNeverReused)
{
    auto context = StoreContext::inMemory();
    QSignalSpy saved(context.get(), &StoreContext::saved);
    Brand* brand = context->create<Brand>(QStringLiteral("A"));
    context->create<Memo>();
    ASSERT_TRUE(context->save());
    ASSERT_EQ(saved.count(), 1);
    EXPECT_EQ(saved.takeFirst().first().toStringList(), (QStringList{"Brand", "Memo"}));

    const PersistentIdentifier first = brand->persistentID();
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(context->entity(first), brand);
    EXPECT_EQ(PersistentIdentifier::fromJson(first.toJson()), first);
    context->remove(brand);
    // The lookup stops finding the brand as soon as it is removed, without waiting for the save.
    EXPECT_EQ(context->entity(first), nullptr);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(saved.takeFirst().first().toStringList(), QStringList{QStringLiteral("Brand")});
    Brand* next = context->create<Brand>(QStringLiteral("B"));
    next->setId(QUuid()); // ids are not unique: two rows may share one
    context->create<Brand>()->setId(QUuid());
    ASSERT_TRUE(context->save());
    // The first brand had the only row of its table, so a key chosen as the highest present plus
    // one would be given out a second time. An identifier kept elsewhere would then lead to the
    // wrong brand.
    EXPECT_GT(next->persistentID().pk, first.pk);
    EXPECT_EQ(context->count<Brand>([](const Brand& b) { return b.id().isNull(); }), 2);
    EXPECT_TRUE(context->save()); // nothing to write
    // The two earlier signals were taken out of the spy; the one left belongs to the save of the
    // two new brands. The empty save succeeded and sent none.
    EXPECT_EQ(saved.count(), 1);
}

// Separates a value that cannot be decoded from one that is merely unknown. The first is reported,
// shown as empty and left in the file; the second is read without a report.
TEST_F(StoreFile, UnreadableStoredValuesAreReportedAndNeverOverwritten)
{
    {
        auto context = open();
        Document* invoice = context->create<Document>();
        invoice->setLines({DocumentLine{}});
        ASSERT_TRUE(context->save());
    }
    // Breaks the JSON of the lines in the middle of an object and gives the two other columns
    // texts that the program does not know.
    executeRaw(
        "UPDATE Document SET lines = '[{\"label\": 12', invoiceTypeRaw = 'bogus', statusRaw = 'weird'");
    {
        auto context = open();
        Document* invoice = only<Document>(*context);
        // Connected after the document was fetched, yet it still receives the report: the lines
        // are decoded when they are asked for, not when the row is read.
        QSignalSpy readFailed(context.get(), &StoreContext::readFailed);
        // An unknown type falls back to standard, while the raw status keeps the text of the file.
        // Neither counts as unreadable.
        EXPECT_EQ(invoice->invoiceType(), InvoiceType::standard);
        EXPECT_EQ(invoice->statusRaw(), u"weird");
        EXPECT_TRUE(invoice->lines().isEmpty());
        ASSERT_EQ(invoice->unreadableValues().size(), 1);
        EXPECT_EQ(invoice->unreadableValues().first().property, u"lines");
        EXPECT_EQ(context->unreadableValues().size(), 1);
        EXPECT_EQ(readFailed.count(), 1);
        // Changing another property makes the row one to be saved, which is when the broken text
        // could have been replaced by an empty list.
        invoice->setTitle(QStringLiteral("Modifié"));
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(queryRaw("SELECT lines FROM Document"), u"[{\"label\": 12");
    EXPECT_EQ(queryRaw("SELECT title FROM Document"), u"Modifié");
}

// Saves a client whose photo was never asked for in that context; the 300 KB must neither be lost
// nor replaced by nothing.
TEST_F(StoreFile, LargeBytesAreReadWhenAskedForAndKeptWhenTheRowChanges)
{
    const QByteArray photo(300 * 1024, '\x7f');
    {
        auto context = open();
        context->create<Client>()->setPhotoData(photo);
        context->create<Attachment>(QStringLiteral("a.pdf"), QStringLiteral("Reçu.pdf"), QByteArray());
        ASSERT_TRUE(context->save());
    }
    {
        auto context = open();
        // The photo is deliberately not read here, so a save that wrote the photo as the context
        // knows it would empty the column.
        only<Client>(*context)->setName(QStringLiteral("Renommé"));
        ASSERT_TRUE(context->save());
        EXPECT_EQ(only<Attachment>(*context)->data(), QByteArray()); // empty, not absent
    }
    auto context = open();
    EXPECT_EQ(only<Client>(*context)->photoData(), photo);
}

TEST_F(StoreFile, FilesThatAreNotOurStoreAreRefused)
{
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    // 4,096 equal bytes are no SQLite file, and the opening itself fails.
    EXPECT_EQ(StoreContext::open(path()).error(), StoreError::cannotOpen);
    QFile::remove(path());
    // The file was removed first, so this creates a proper database with a foreign table and no
    // marker.
    executeRaw("CREATE TABLE other (x)");
    EXPECT_EQ(StoreContext::open(path()).error(), StoreError::notAStore);
    // Version 14 is a genuine older version, but StoreContext does not update stores; that is done
    // by StoreContainer before it hands out a context.
    executeRaw("PRAGMA user_version = 14");
    EXPECT_EQ(StoreContext::open(path()).error(), StoreError::unsupportedVersion);
}

// Another program may remove a row that this context holds. A save that no longer finds the row
// must fail as a whole instead of passing over the change in silence.
TEST_F(StoreFile, ARowChangedByAnotherConnectionFailsTheSaveAndTheContextKeepsItsChanges)
{
    auto context = open();
    Client* renamed = context->create<Client>(QStringLiteral("Avant"));
    Client* removed = context->create<Client>(QStringLiteral("Supprimé"));
    Client* other = context->create<Client>(QStringLiteral("Autre"));
    ASSERT_TRUE(context->save());

    executeRaw("DELETE FROM Client WHERE name = 'Avant'");
    renamed->setName(QStringLiteral("Après"));
    // A valid change beside the impossible one; it has to be held back as well.
    other->setCity(QStringLiteral("Lyon"));
    auto saved = context->save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), StoreError::changedElsewhere);
    EXPECT_TRUE(context->hasChanges());
    EXPECT_EQ(renamed->name(), u"Après");
    EXPECT_EQ(queryRaw("SELECT count(*) FROM Client WHERE city = 'Lyon'"), u"0") << "nothing was written";
    // Clears the failed changes, so that the next save has the deletion as its sole concern.
    context->rollback();

    // A deletion of a row another program removed first fails the same way.
    executeRaw("DELETE FROM Client WHERE name = 'Supprimé'");
    // The wish and the state of the file agree here, and still the save reports the conflict: the
    // context was working from rows that had changed behind it.
    context->remove(removed);
    saved = context->save();
    ASSERT_FALSE(saved);
    EXPECT_EQ(saved.error(), StoreError::changedElsewhere);
    EXPECT_TRUE(context->hasChanges());
}

// Reloading gives up the objects in memory and starts again from the file, pending edits included.
// Code that holds entities has to fetch them anew when the reloaded signal comes.
TEST_F(StoreFile, ReloadingDropsWhatTheContextHeldAndReadsTheStoreAsItIsNow)
{
    auto context = open();
    Client* kept = context->create<Client>(QStringLiteral("Gardé"));
    Client* gone = context->create<Client>(QStringLiteral("Parti"));
    ASSERT_TRUE(context->save());
    kept->setCity(QStringLiteral("Non enregistrée"));
    executeRaw("DELETE FROM Client WHERE name = 'Parti'; INSERT INTO Client (id, name, createdAt) VALUES "
               "('5E0D1A3C-7F7B-4C52-9E0A-3D2B1C4E5F60', 'Venu d''ailleurs', 757382400)");

    QSignalSpy reloaded(context.get(), &StoreContext::reloaded);
    context->reload();
    ASSERT_EQ(reloaded.count(), 1);
    EXPECT_TRUE(reloaded.first().first().toStringList().contains(QStringLiteral("Client")));
    EXPECT_FALSE(context->hasChanges());
    // The objects handed out before stay readable but are no longer the context's.
    EXPECT_EQ(kept->state(), Entity::State::gone);
    EXPECT_EQ(kept->context(), nullptr);
    // Its row has been deleted from the file, but the old object still answers from the values it
    // had.
    EXPECT_EQ(gone->name(), u"Parti");
    // New objects for the same rows: the removed client is missing and the one inserted from
    // outside is there.
    const QList<Client*> clients = context->fetch<Client>({}, ascending(&Client::name));
    ASSERT_EQ(clients.size(), 2);
    EXPECT_EQ(clients.at(0)->name(), u"Gardé");
    EXPECT_EQ(clients.at(0)->city(), QString()) << "the unsaved edit went with the reload";
    EXPECT_EQ(clients.at(1)->name(), u"Venu d'ailleurs");
    // Shows that the new objects belong to the context and can be saved, unlike the old ones.
    clients.at(0)->setCity(QStringLiteral("Lyon"));
    ASSERT_TRUE(context->save());
    EXPECT_EQ(queryRaw("SELECT city FROM Client WHERE name = 'Gardé'"), u"Lyon");
}

TEST_F(StoreFile, AMissingColumnIsAReadErrorNeverTheTextOfItsName)
{
    {
        auto context = open();
        context->create<Document>()->setTitle(QStringLiteral("Prestation"));
        context->create<Client>(QStringLiteral("Durand"));
        ASSERT_TRUE(context->save());
    }
    // SQLite takes a name in double quotes that matches no column for a text literal, so reading
    // "title" could yield the word itself in every row. The version marker is unchanged, and the
    // store therefore still opens.
    executeRaw("ALTER TABLE Document RENAME COLUMN title TO titre");
    auto context = open();
    QSignalSpy readFailed(context.get(), &StoreContext::readFailed);
    // The checked calls return the error; plain fetch() gives an empty list instead, and the
    // failure then shows in the signal and in lastReadError().
    const auto documents = context->fetchChecked<Document>();
    ASSERT_FALSE(documents);
    EXPECT_EQ(documents.error(), StoreError::readFailed);
    EXPECT_EQ(context->countChecked<Document>().error(), StoreError::readFailed);
    EXPECT_TRUE(context->fetch<Document>().isEmpty()) << "never a document titled \"title\"";
    EXPECT_GE(readFailed.count(), 1);
    EXPECT_EQ(context->lastReadError(), StoreError::readFailed);
    // The other classes read as usual.
    ASSERT_TRUE(context->fetchChecked<Client>());
    EXPECT_EQ(context->countChecked<Client>(), 1);
}

// Receipts and photos can be large, and writing them again for a new name would be wasted work.
// Triggers in the file record which columns an UPDATE names.
TEST_F(StoreFile, ASaveWritesOnlyTheColumnsThatChanged)
{
    const QByteArray receipt(200 * 1024, '\x25');
    {
        auto context = open();
        context->create<Attachment>(QStringLiteral("a.pdf"), QStringLiteral("Reçu.pdf"), receipt);
        context->create<Client>(QStringLiteral("Durand"))->setPhotoData(QByteArray(1000, 'p'));
        ASSERT_TRUE(context->save());
    }
    // Every write of a file's bytes leaves a line in a log table the program knows nothing of.
    executeRaw("CREATE TABLE bytesWritten (what TEXT);"
               "CREATE TRIGGER attachmentBytes AFTER UPDATE OF data ON Attachment "
               "BEGIN INSERT INTO bytesWritten VALUES ('receipt'); END;"
               "CREATE TRIGGER clientPhoto AFTER UPDATE OF photoData ON Client "
               "BEGIN INSERT INTO bytesWritten VALUES ('photo'); END;"
               "CREATE TRIGGER clientCity AFTER UPDATE OF city ON Client "
               "BEGIN INSERT INTO bytesWritten VALUES ('city'); END;");
    {
        auto context = open();
        only<Attachment>(*context)->setOriginalName(QStringLiteral("Reçu de mars.pdf"));
        only<Client>(*context)->setName(QStringLiteral("Durand & fils"));
        ASSERT_TRUE(context->save());
    }
    // A trigger with UPDATE OF fires when the statement names the column, even if the value stays
    // the same. A count of 0 therefore means that the bytes were not part of the statement at all.
    EXPECT_EQ(queryRaw("SELECT count(*) FROM bytesWritten"), u"0");
    EXPECT_EQ(queryRaw("SELECT originalName FROM Attachment"), u"Reçu de mars.pdf");
    EXPECT_EQ(queryRaw("SELECT length(data) FROM Attachment"), QString::number(receipt.size()));
    {
        auto context = open();
        // Also proves that the triggers work: this change must leave a line, and the photo in the
        // same row must not.
        only<Client>(*context)->setCity(QStringLiteral("Lyon"));
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(queryRaw("SELECT group_concat(what) FROM bytesWritten"), u"city");
}

// Puts values of the wrong form into four columns, edits other properties of the same rows, and
// expects the odd values to be in the file afterwards exactly as they were.
TEST_F(StoreFile, MalformedAndOutOfRangeColumnsAreUnreadableAndWrittenBackUnchanged)
{
    {
        auto context = open();
        Client* client = context->create<Client>(QStringLiteral("Durand"));
        context->create<Document>()->setClient(client);
        context->create<Payment>(Instant{757382400}, 1000);
        ASSERT_TRUE(context->save());
    }
    // 1e999 is too large for a double and becomes infinity, -1e300 is a number but no usable date,
    // and a word in an integer column stays text in SQLite. The document's id is in braces and
    // lower case, which is unusual but still readable.
    executeRaw("UPDATE Client SET id = 'pas-un-uuid';"
               "UPDATE Document SET issueDate = 1e999, id = '{b3c6e1d2-8d7f-4a5e-9c1b-2f3e4d5a6b7c}';"
               "UPDATE Payment SET date = -1e300, amountCents = 'douze'");
    {
        auto context = open();
        // Connected before anything is fetched, so that the reports of all three classes are
        // counted.
        QSignalSpy readFailed(context.get(), &StoreContext::readFailed);
        Client* client = only<Client>(*context);
        Document* document = only<Document>(*context);
        Payment* payment = only<Payment>(*context);
        EXPECT_TRUE(client->id().isNull()) << "read as empty, for display";
        EXPECT_TRUE(client->isUnreadable(int(Client::Property::id)));
        EXPECT_TRUE(document->isUnreadable(int(Document::Property::issueDate)));
        EXPECT_FALSE(document->isUnreadable(int(Document::Property::id)))
            << "braces and lower case still read";
        EXPECT_FALSE(document->id().isNull());
        EXPECT_TRUE(payment->isUnreadable(int(Payment::Property::date)));
        EXPECT_TRUE(payment->isUnreadable(int(Payment::Property::amountCents)));
        QStringList unreadable;
        for (const UnreadableValue& value : context->unreadableValues())
            unreadable.append(value.entityName + u'.' + value.property);
        // Sorted so that the comparison does not depend on the order in which the values were
        // read.
        unreadable.sort();
        EXPECT_EQ(unreadable,
            (QStringList{"Client.id", "Document.issueDate", "Payment.amountCents", "Payment.date"}));
        EXPECT_EQ(readFailed.count(), 4);
        EXPECT_TRUE(readFailed.first().first().toString().contains(u"Client"));
        // Each of the three rows gets a harmless edit, so each is written and could lose its
        // unreadable value.
        client->setName(QStringLiteral("Durand & fils"));
        document->setTitle(QStringLiteral("Modifié"));
        payment->setLabel(QStringLiteral("Virement"));
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(queryRaw("SELECT id FROM Client"), u"pas-un-uuid");
    EXPECT_EQ(queryRaw("SELECT name FROM Client"), u"Durand & fils");
    // Compared inside SQL, which avoids relying on how infinity is written as text.
    EXPECT_EQ(queryRaw("SELECT issueDate = 1e999 FROM Document"), u"1");
    EXPECT_EQ(queryRaw("SELECT typeof(date) || date FROM Payment"), u"real-1.0e+300");
    EXPECT_EQ(queryRaw("SELECT amountCents FROM Payment"), u"douze");
    // A value the user sets in place of an unreadable date replaces it.
    {
        auto context = open();
        // Setting a value is a decision about that column, so here the save may write over what
        // could not be read.
        only<Document>(*context)->setIssueDate(Instant{757382400});
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(queryRaw("SELECT issueDate FROM Document"), u"757382400.0");
}
