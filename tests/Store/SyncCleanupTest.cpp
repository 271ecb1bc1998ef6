// The duplicate clean-up after a restore and after sync: which record stays, what moves to it, what is kept.
#include "Store/SyncCleanup.h"

#include "Model/BankTransaction.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/InfoField.h"
#include "Model/Payment.h"
#include "Model/RecurringInvoice.h"
#include "Model/ServiceLink.h"
#include "RawStore.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Runs the duplicate clean-up against small stores and checks which records stay, which go and
// what moves between them. The fixture gives each test an empty in-memory store with its own
// defaults, and a test creates records, saves, marks some as restored, runs the clean-up and reads
// the states back. Marking comes after saving because the restored list holds persistent
// identifiers. The later tests work on a store file instead: they write and close it, sometimes
// alter it with raw SQL, then open it again so that the clean-up meets what is on disk.
class Cleanup : public ::testing::Test {
protected:
    // Some tests assign a new store here to start again from nothing, while the defaults carry on
    // unchanged.
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    MemoryDefaults defaults;

    // A failed ASSERT leaves only this helper: the test is marked as failed, but its next lines
    // still run.
    void save() { ASSERT_TRUE(context->save()); }
    // Reads the list through the clean-up's own entry point. The defaults go in as well because a
    // list can also sit there, under a key that this reading clears when its text cannot be
    // parsed.
    QList<PersistentIdentifier> restoredList()
    {
        return SyncCleanup::restoredRows(*context, defaults).identifiers();
    }
    // Marks entities as inserted by the last restore (after they are saved).
    void restored(const QList<Entity*>& entities)
    {
        // Starts from the identifiers already listed, so a second call adds to them instead of
        // handing over a list with only the new ones.
        QList<PersistentIdentifier> identifiers = restoredList();
        for (const Entity* entity : entities)
            identifiers.append(entity->persistentID());
        ASSERT_TRUE(context->setRestoredRows(RestoredRows::of(identifiers)));
    }
    // Overwrites the id given at creation, which is how two clients come to share one.
    Client* client(const QUuid& id, const QString& name)
    {
        Client* made = context->create<Client>(name);
        made->setId(id);
        return made;
    }
};

} // namespace

// A shared id alone is no ground for removal: one of the records must also be on the restored
// list. The value returned by the run is the number of records removed, here 0.
TEST_F(Cleanup, WithNoRestoreSameIdClientsBothStayAndNothingIsSaved)
{
    const QUuid id = QUuid::createUuid();
    client(id, QStringLiteral("A"));
    client(id, QStringLiteral("B"));
    save();
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
    EXPECT_EQ(context->count<Client>(), 2);
}

// Covers groups of records with one id, in several classes at once. A restored record goes when
// its group also has one that was not restored, and whatever pointed to it is handed to that one.
TEST_F(Cleanup, RestoredDuplicatesGoAndTheirRelationshipsMoveToTheRecordThatWasThere)
{
    const QUuid id = QUuid::createUuid();
    Client* kept = client(id, QStringLiteral("Kept"));
    // Shares the id but is not on the restored list, so it stays beside the first client.
    Client* second = client(id, QStringLiteral("Second, not restored"));
    Client* restoredA = client(id, QStringLiteral("Restored A"));
    Client* restoredB = client(id, QStringLiteral("Restored B"));
    // Both clients of this pair will be marked as restored. With no earlier record to take over,
    // neither is removed.
    Client* allRestored = client(QUuid::createUuid(), QStringLiteral("Only restored"));
    Client* allRestoredTwin = context->create<Client>(QStringLiteral("Only restored too"));
    allRestoredTwin->setId(allRestored->id());

    // A document that the restore brought twice over: its restored copy holds a payment, itself restored
    // twice.
    const QUuid documentId = QUuid::createUuid(), paymentId = QUuid::createUuid();
    Document* document = context->create<Document>();
    document->setId(documentId);
    Document* restoredDocument = context->create<Document>();
    restoredDocument->setId(documentId);
    restoredDocument->setClient(restoredA);
    Payment* payment = context->create<Payment>();
    payment->setId(paymentId);
    // The payment that was already there hangs on the restored copy of the document, so it has to
    // move to the other document before that copy goes.
    payment->setDocument(restoredDocument);
    Payment* restoredPayment = context->create<Payment>();
    restoredPayment->setId(paymentId);
    restoredPayment->setDocument(restoredDocument);
    BankTransaction* line = context->create<BankTransaction>();
    // Points at the restored payment, so the link must end on the payment that stays.
    line->setPayment(restoredPayment);
    RecurringInvoice* recurring = context->create<RecurringInvoice>();
    recurring->setClient(restoredB);

    Contact* contact = context->create<Contact>();
    Contact* restoredContact = context->create<Contact>();
    restoredContact->setId(contact->id());
    ContactNote* note = context->create<ContactNote>();
    note->setContact(restoredContact);
    save();
    restored({restoredA, restoredB, allRestored, allRestoredTwin, restoredDocument, restoredPayment,
        restoredContact});

    // Five removals: two clients, one document, one payment and one contact.
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 5);
    EXPECT_FALSE(context->hasChanges()); // saved
    EXPECT_EQ(context->fetch<Client>(), (QList<Client*>{kept, second, allRestored, allRestoredTwin}));
    EXPECT_EQ(restoredDocument->state(), Entity::State::gone);
    // Two clients with this id were not restored, and the first of them receives the
    // relationships.
    EXPECT_EQ(recurring->client(), kept);
    EXPECT_EQ(payment->document(), document); // moved with the document step
    EXPECT_EQ(restoredPayment->state(), Entity::State::gone);
    EXPECT_EQ(line->payment(), payment);
    EXPECT_EQ(note->state(), Entity::State::persisted); // moved before the cascading delete
    EXPECT_EQ(note->contact(), contact);
    // The identifiers of the deleted records leave the list; those of the group with no record to keep stay.
    EXPECT_EQ(restoredList(),
        (QList<PersistentIdentifier>{allRestored->persistentID(), allRestoredTwin->persistentID()}));
}

// Two rules meet here: the one for restored twins, which wants equal creation instants, and the
// one that leaves a single company profile.
TEST_F(Cleanup, ARestoredCompanyGoesOnlyWhenItsCreationInstantMatchesAndHandsOverItsRecords)
{
    Company* kept = context->create<Company>();
    kept->setName(QStringLiteral("Atelier"));
    Company* sameInstant = context->create<Company>();
    sameInstant->setName(QStringLiteral("Atelier"));
    sameInstant->setCreatedAt(kept->createdAt());
    // Only the company that goes has a closure and an account override, so finding them on the
    // kept one proves that they were handed over.
    const PeriodClosure closure{Instant{700000000}, Instant{700100000}};
    sameInstant->setClosures({closure});
    sameInstant->setAccountOverrides(
        {AccountOverride{QStringLiteral("sales"), QStringLiteral("706100"), QStringLiteral("Ventes")}});
    Company* otherInstant = context->create<Company>();
    otherInstant->setName(QStringLiteral("Atelier"));
    // One millisecond later is already another instant, even though this company is on the
    // restored list too.
    otherInstant->setCreatedAt(kept->createdAt().addingSeconds(0.001));
    save();
    restored({sameInstant, otherInstant});
    SyncCleanup::run(*context, defaults);
    EXPECT_EQ(sameInstant->state(), Entity::State::gone);
    EXPECT_EQ(kept->closures(), QList<PeriodClosure>{closure}); // a closure of the books is never dropped
    ASSERT_EQ(kept->accountOverrides().size(), 1);
    // The later company is not a restored twin; the company rule keeps the earliest one of equal standing.
    EXPECT_EQ(otherInstant->state(), Entity::State::gone);
    EXPECT_EQ(context->fetch<Company>(), QList<Company*>{kept});
}

// No restored list is involved: the surplus company is chosen by comparing the profiles, and the
// creation date decides only between equals.
TEST_F(Cleanup, TheBestCompanyProfileStays)
{
    struct Case {
        const char* what;
        QString olderName, olderSiren, youngerName, youngerSiren;
        bool olderStays, youngerStays;
    };
    // The two flags tell whether the older and the younger company are expected to stay. The
    // younger one has an address in each case, yet it loses when both merely have a name, so an
    // address alone does not lift a profile.
    const QList<Case> cases = {
        {"complete beats earlier", "Ancienne", "", "Nouvelle", "123456789", false, true},
        {"a name beats none, whatever the dates", "", "", "Nommée", "", false, true},
        {"all equal: the earlier stays", "A", "", "B", "", true, false},
        {"spaces count as a name", "   ", "", "", "", true, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new store for each case, so that no company from the case before takes part in the
        // comparison.
        context = StoreContext::inMemory();
        Company* older = context->create<Company>();
        older->setName(test.olderName);
        older->setSiren(test.olderSiren);
        older->setCreatedAt(Instant{1000});
        // Each company holds something the other lacks, language texts here and a closure on the
        // younger. Whichever survives must end with one of each, which checks the merge in both
        // directions.
        older->setLanguageTexts(
            {CompanyLanguageTexts{QStringLiteral("en"), QStringLiteral("Hello"), {}, {}, {}, {}, {}}});
        Company* younger = context->create<Company>();
        younger->setName(test.youngerName);
        younger->setSiren(test.youngerSiren);
        younger->setAddressLine1(QStringLiteral("3 rue des Lilas"));
        younger->setCity(QStringLiteral("Lyon"));
        younger->setCreatedAt(Instant{2000});
        younger->setClosures({PeriodClosure{Instant{500}, Instant{600}}});
        save();
        SyncCleanup::run(*context, defaults);
        // A company that was merged away is no longer persisted, so one comparison covers both
        // staying and going.
        EXPECT_EQ(older->state() == Entity::State::persisted, test.olderStays);
        EXPECT_EQ(younger->state() == Entity::State::persisted, test.youngerStays);
        const Company* survivor = context->fetch<Company>().first();
        EXPECT_EQ(survivor->closures().size(), 1);
        EXPECT_EQ(survivor->languageTexts().size(), 1);
    }
    // Created at the very same instant and equal otherwise: both stay.
    context = StoreContext::inMemory();
    // With equal profiles and equal dates nothing is left to choose by, and the clean-up removes
    // neither.
    context->create<Company>()->setCreatedAt(Instant{5});
    context->create<Company>()->setCreatedAt(Instant{5});
    save();
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
}

// Links repeat when name and address match, fields when all three of their texts match. No
// restored list is needed, and the creation date decides which one stays.
TEST_F(Cleanup, RepeatedLinksAndInformationFieldsKeepTheOldest)
{
    // Takes the creation time as a plain number, so the order of age within each group can be read
    // from the calls: 10 is the oldest and 60 the youngest.
    auto link = [&](const QString& name, const QString& url, double created) {
        ServiceLink* made = context->create<ServiceLink>(name, url);
        made->setCreatedAt(Instant{created});
        return made;
    };
    ServiceLink* oldest = link(QStringLiteral("Banque"), QStringLiteral("https://banque.fr"), 10);
    ServiceLink* younger = link(QStringLiteral("Banque"), QStringLiteral("https://banque.fr"), 20);
    // Differs from the first link by one capital letter, which makes it another key.
    ServiceLink* otherCase = link(QStringLiteral("banque"), QStringLiteral("https://banque.fr"), 30);
    ServiceLink* sameId = link(QStringLiteral("Banque"), QStringLiteral("https://banque.fr"), 40);
    // Same name and address as the oldest link, but also the same id: such a record is left alone
    // by this rule.
    sameId->setId(oldest->id());
    // Canonically equivalent names (é composed and decomposed) are one key.
    ServiceLink* composed = link(QStringLiteral("Impôts é"), QString(), 50);
    // Written with a plain e followed by a combining accent. It is the younger of the two
    // spellings, so it is the one to go.
    ServiceLink* decomposed = link(QStringLiteral("Impôts e\u0301"), QString(), 60);
    InfoField* field = context->create<InfoField>(
        QStringLiteral("IBAN"), QStringLiteral("FR76"), QStringLiteral("Banque"));
    // Only the last text differs, Perso instead of Banque, and that is enough to keep both fields.
    InfoField* otherGroup
        = context->create<InfoField>(QStringLiteral("IBAN"), QStringLiteral("FR76"), QStringLiteral("Perso"));
    InfoField* repeated = context->create<InfoField>(
        QStringLiteral("IBAN"), QStringLiteral("FR76"), QStringLiteral("Banque"));
    // Dated one second later so that the order of age does not hang on how fast the two were
    // created.
    repeated->setCreatedAt(field->createdAt().addingSeconds(1));
    save();
    // Three removals: the younger Banque link, the decomposed name and the repeated field.
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 3);
    for (Entity* stays : QList<Entity*>{oldest, otherCase, sameId, composed, field, otherGroup})
        EXPECT_EQ(stays->state(), Entity::State::persisted);
    for (Entity* goes : QList<Entity*>{younger, decomposed, repeated})
        EXPECT_EQ(goes->state(), Entity::State::gone);
}

// The removals and the shortened list go together: if the save fails, the duplicate is back and
// still listed, so a later run can finish the work.
TEST_F(Cleanup, AFailedSaveUndoesTheRemovalsAndKeepsTheRestoredList)
{
    const QUuid id = QUuid::createUuid();
    Client* kept = client(id, QStringLiteral("Là avant"));
    Client* duplicate = client(id, QStringLiteral("Restauré"));
    save();
    restored({duplicate});
    // A pending change that no save can write.
    Client outsider;
    // The outsider was not created through the context, so the new document refers to a record the
    // store does not have, and the clean-up's own save fails on it.
    context->create<Document>()->setClient(&outsider);

    // The failure comes back as an error value, distinct from a run that removed 0 records.
    const auto failed = SyncCleanup::run(*context, defaults);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(duplicate->state(), Entity::State::persisted) << "the removal is undone";
    EXPECT_EQ(restoredList().size(), 1);

    // Drops the document that blocked the save. The second run then removes the one duplicate and
    // empties the list.
    context->rollback();
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 1);
    EXPECT_EQ(kept->state(), Entity::State::persisted);
    EXPECT_TRUE(restoredList().isEmpty());
}

TEST_F(Cleanup, AnUnreadableRestoredListReadsAsEmpty)
{
    defaults.setValue(QStringLiteral("restoredObjectIDs"), QStringLiteral("{pas du JSON"));
    // This reading is also what removes the broken text, so it has to come before the check on the
    // key.
    EXPECT_TRUE(restoredList().isEmpty());
    EXPECT_FALSE(defaults.contains(QStringLiteral("restoredObjectIDs")));
    EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
}

// A company whose lists cannot be parsed must be left out of both ways of merging, and the bytes
// on disk must stay as they were.
TEST(CleanupOfAStoreFile, ACompanyWhoseListsCannotBeReadIsNeverMergedAway)
{
    // Read as empty, the kept company's closures would be replaced by the duplicate's alone.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    MemoryDefaults defaults;
    const PeriodClosure duplicateClosure{Instant{757000000}, Instant{757100000}};
    // First the duplicate is a restored twin, with the same name and instant and on the list. Then
    // it is a nameless profile created ten seconds later, with an empty list.
    for (const bool afterRestore : {true, false}) {
        SCOPED_TRACE(afterRestore ? "a restored twin" : "a surplus profile");
        // Starting from no file makes the kept company row 1 and the duplicate row 2 again, which
        // the SQL below relies on.
        QFile::remove(path);
        {
            auto context = std::move(*StoreContext::open(path));
            Company* kept = context->create<Company>();
            kept->setName(QStringLiteral("Atelier"));
            kept->setSiren(QStringLiteral("123456789"));
            kept->setClosures({PeriodClosure{Instant{700000000}, Instant{700100000}}});
            Company* duplicate = context->create<Company>();
            duplicate->setName(afterRestore ? QStringLiteral("Atelier") : QString());
            duplicate->setCreatedAt(kept->createdAt().addingSeconds(afterRestore ? 0 : 10));
            duplicate->setClosures({duplicateClosure});
            ASSERT_TRUE(context->save());
            ASSERT_TRUE(context->setRestoredRows(
                RestoredRows::of(afterRestore ? QList<PersistentIdentifier>{duplicate->persistentID()}
                                              : QList<PersistentIdentifier>{})));
        }
        // Cuts the JSON short. The context above is already closed, so the next one reads this
        // text from the file.
        tavolin::testing::executeRaw(path, "UPDATE Company SET closures = '[{\"through\":' WHERE pk = 1");
        {
            auto context = std::move(*StoreContext::open(path));
            EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
            EXPECT_EQ(context->count<Company>(), 2);
            EXPECT_FALSE(context->hasChanges());
        }
        EXPECT_EQ(tavolin::testing::queryRaw(path, "SELECT count(*) FROM Company"), u"2");
        // Reads the column itself, since a clean-up that wrote the list back as empty would still
        // leave two companies.
        EXPECT_EQ(
            tavolin::testing::queryRaw(path, "SELECT closures FROM Company WHERE pk = 1"), u"[{\"through\":");
        EXPECT_EQ(tavolin::testing::queryRaw(path, "SELECT closures FROM Company WHERE pk = 2"),
            QString::fromUtf8(
                QJsonDocument(PeriodClosure::toJson({duplicateClosure})).toJson(QJsonDocument::Compact)));
    }
}

// A class that cannot be read stops the whole clean-up, which reports 0 removals and no error.
TEST(CleanupOfAStoreFile, NothingIsCleanedWhileAClassCannotBeRead)
{
    // The restored client's documents could not be moved to the client kept: deleting it would leave them
    // without a client.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    MemoryDefaults defaults;
    {
        auto context = std::move(*StoreContext::open(path));
        const QUuid id = QUuid::createUuid();
        context->create<Client>(QStringLiteral("Gardé"))->setId(id);
        Client* restored = context->create<Client>(QStringLiteral("Restauré"));
        restored->setId(id);
        context->create<Document>()->setClient(restored);
        ASSERT_TRUE(context->save());
        ASSERT_TRUE(context->setRestoredRows(RestoredRows::of({restored->persistentID()})));
    }
    // With a column renamed, the documents can no longer be loaded, while the clients still can.
    tavolin::testing::executeRaw(path, "ALTER TABLE Document RENAME COLUMN title TO titre");
    {
        auto context = std::move(*StoreContext::open(path));
        EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
        EXPECT_FALSE(context->hasChanges());
    }
    EXPECT_EQ(tavolin::testing::queryRaw(path, "SELECT count(*) FROM Client"), u"2");
    // Row 2 is the restored client, so the document has kept its link.
    EXPECT_EQ(tavolin::testing::queryRaw(path, "SELECT count(*) FROM Document WHERE client = 2"), u"1");
    // The list is kept as well, so the duplicate remains known as restored.
    EXPECT_EQ(tavolin::testing::queryRaw(path, "SELECT count(*) FROM RestoredRows"), u"1");
}

// The question put directly to the file and the full clean-up must agree in each case, because a
// negative answer is what lets the large classes go unread.
TEST(CleanupOfAStoreFile, TheFileTellsWhetherARestoredRecordHasATwinAsTheCleanUpFindsIt)
{
    // Each case adds records to a small store and says which of them the restore inserted.
    struct Case {
        const char* name;
        std::function<QList<Entity*>(StoreContext&)> add;
        bool twins;
    };
    // Makes two clients with one id. The flag decides whether both count as restored or only the
    // second, and with both there is no earlier record to be a twin of.
    const auto twin = [](StoreContext& context, const QUuid& id, bool firstRestored) {
        Client* first = context.create<Client>(QStringLiteral("Premier"));
        first->setId(id);
        Client* second = context.create<Client>(QStringLiteral("Second"));
        second->setId(id);
        return firstRestored ? QList<Entity*>{first, second} : QList<Entity*>{second};
    };
    const QList<Case> cases{
        {"restored records of their own",
            [](StoreContext& context) {
                return QList<Entity*>{
                    context.create<Client>(QStringLiteral("Restauré")), context.create<Document>()};
            },
            false},
        {"a restored client whose twin was there",
            [&](StoreContext& context) { return twin(context, QUuid::createUuid(), false); }, true},
        {"two restored twins and none that was there",
            [&](StoreContext& context) { return twin(context, QUuid::createUuid(), true); }, false},
        {"a restored document whose twin was there",
            [](StoreContext& context) {
                // The documents are created by the loop below and not yet saved at this point, so
                // the fetch has to return pending records too.
                const auto documents = context.fetch<Document>();
                Document* restored = context.create<Document>();
                restored->setId(documents.first()->id());
                return QList<Entity*>{restored};
            },
            true},
        {"the same id in another class only",
            [](StoreContext& context) {
                Client* restored = context.create<Client>(QStringLiteral("Restauré"));
                // Ids are compared within one class, so a client with a document's id has no twin.
                restored->setId(context.fetch<Document>().first()->id());
                return QList<Entity*>{restored};
            },
            false},
    };
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        QFile::remove(path);
        MemoryDefaults defaults;
        {
            auto context = std::move(*StoreContext::open(path));
            context->create<Company>()->setName(QStringLiteral("Atelier"));
            Client* client = context->create<Client>(QStringLiteral("Martin"));
            for (int index = 0; index < 3; ++index)
                context->create<Document>()->setClient(client);
            context->create<Payment>()->setDocument(context->fetch<Document>().first());
            const QList<Entity*> restored = test.add(*context);
            ASSERT_TRUE(context->save());
            QList<PersistentIdentifier> identifiers;
            for (const Entity* entity : restored)
                identifiers.append(entity->persistentID());
            ASSERT_TRUE(context->setRestoredRows(RestoredRows::of(identifiers)));
        }
        // The temporary context lasts only for this statement; the list is a value that outlives
        // it.
        const RestoredRows restored
            = SyncCleanup::restoredRows(**StoreContext::open(path), defaults); // as the start reads them
        EXPECT_EQ(SyncCleanup::restoredTwinsStored(path, restored), test.twins);
        if (!test.twins) {
            // Told so, the clean-up reads none of the large classes.
            auto context = std::move(*StoreContext::open(path));
            EXPECT_EQ(SyncCleanup::runWithoutRestoredTwins(*context, defaults), 0);
            // A revision of 0 shows that the class has not been loaded in this context.
            EXPECT_EQ(context->revision(EntityKind::document), 0u);
            EXPECT_EQ(context->revision(EntityKind::payment), 0u);
        }
        auto context = std::move(*StoreContext::open(path));
        // The full run removes something exactly when a twin was announced. A failed run becomes
        // -1 here and so does not count as a removal.
        EXPECT_EQ(SyncCleanup::run(*context, defaults).value_or(-1) > 0, test.twins);
    }
    // A file that cannot be read cannot rule a twin out.
    EXPECT_TRUE(SyncCleanup::restoredTwinsStored(folder.filePath(QStringLiteral("absent.store")),
        RestoredRows::of({PersistentIdentifier{QStringLiteral("Client"), 1}})));
    // With an empty list there is nothing that could have a twin.
    EXPECT_FALSE(SyncCleanup::restoredTwinsStored(path, RestoredRows()));
}

TEST(CleanupOfAStoreFile, WithNothingToRemoveTheLargeClassesAreNotRead)
{
    // Read at every start and every return to the window, they would hold the window for a long moment.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    MemoryDefaults defaults;
    {
        auto context = std::move(*StoreContext::open(path));
        context->create<Company>()->setName(QStringLiteral("Atelier"));
        context->create<Document>()->setClient(context->create<Client>(QStringLiteral("Martin")));
        context->create<ServiceLink>(QStringLiteral("Banque"), QStringLiteral("https://banque.fr"));
        ASSERT_TRUE(context->save());
    }
    {
        // Opened afresh, because creating the records would already have touched their classes in
        // the first context.
        auto context = std::move(*StoreContext::open(path));
        EXPECT_EQ(SyncCleanup::run(*context, defaults), 0);
        for (EntityKind kind :
            {EntityKind::client, EntityKind::document, EntityKind::payment, EntityKind::expense})
            EXPECT_EQ(context->revision(kind), 0u) << Schema::entityName(kind).toStdString();
        // A repeated link still goes.
        context->create<ServiceLink>(QStringLiteral("Banque"), QStringLiteral("https://banque.fr"));
        ASSERT_TRUE(context->save());
        // Links are compared on each run, restored list or not, so the second Banque link is
        // found.
        EXPECT_EQ(SyncCleanup::run(*context, defaults), 1);
    }
}
