/*
 * Exercises the rules for clients, catalogue examples and contact journals against a store in
 * memory. Each test creates its entities through the fixture's context, saves, then checks what
 * the helper classes make of them: which documents count and which clients a search shows, how an
 * example turns into a catalogue line, and how a journal note leads to a task.
 */
#include "Model/CatalogItem.h"
#include "Model/Client.h"
#include "Model/Contact.h"
#include "Model/ContactNote.h"
#include "Model/Document.h"
#include "Model/TaskItem.h"
#include "Parties/CatalogExamples.h"
#include "Parties/CatalogMenu.h"
#include "Parties/ClientForm.h"
#include "Parties/ClientListing.h"
#include "Parties/ContactDirectory.h"
#include "Parties/ContactJournal.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// GoogleTest builds a new fixture for each test, so each starts with an empty store of its own.
struct PartiesStore : ::testing::Test {
    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
};
} // namespace

TEST_F(PartiesStore, ClientsCountTheirNumberedDocumentsAndSearchOnStoredFields)
{
    Client* dupont = context->create<Client>(QStringLiteral("Dupont"), true);
    Client* archived = context->create<Client>(QStringLiteral("Dupuis"), false);
    archived->setIsArchived(true);
    // The first pair spells out the type for the whole list. F-1 and F-2 count; the draft has no
    // number and D-1 is superseded, which leaves 2 of 4.
    for (const auto& [number, status] : {std::pair<std::optional<QString>, QString>{"F-1", "issued"},
             {"F-2", "paid"}, {std::nullopt, "draft"}, {"D-1", "superseded"}}) {
        Document* document = context->create<Document>();
        document->setNumber(number);
        document->setStatusRaw(status);
        document->setClient(dupont);
    }
    ASSERT_TRUE(context->save());
    qint64 counted = 0;
    for (const Document* document : dupont->documents())
        counted += ClientListing::countsInDocumentTotal(document->number(), document->statusRaw());
    EXPECT_EQ(counted, 2);
    // "DU" matches both Dupont and Dupuis whatever the case, so only the archived flag keeps
    // Dupuis out.
    EXPECT_EQ(ClientListing::visibleClients(context->fetch<Client>(), false, QStringLiteral("DU")),
        QList<Client*>{dupont});

    // The fields are copied before the photo is set, so the photo is the only difference and must
    // be enough to allow saving.
    const ClientFormFields opened = ClientFormFields::of(dupont);
    dupont->setPhotoData(QByteArray("png"));
    EXPECT_TRUE(ClientForm::canSave(opened, ClientFormFields::of(dupont)));
}

TEST_F(PartiesStore, ExamplesBecomeCatalogueLinesInTheirCategory)
{
    const auto groups = CatalogExamples::groups();
    // Picked by position: reordering the groups or their examples changes which line is tested and
    // breaks the values expected below.
    const auto& mileage = groups[3].examples[2];
    CatalogItem* item = CatalogExamples::add(*context, mileage, groups[3].category);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(item->details(), "Refacturés au kilomètre parcouru");
    EXPECT_EQ(item->unitPriceCents(), 60);
    EXPECT_EQ(item->unit(), "km");
    EXPECT_EQ(item->category(), "services");
    const auto sections = CatalogMenu::sections(context->fetch<CatalogItem>());
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0].category, CatalogCategory::services);
    EXPECT_TRUE(CatalogExamples::isAdded(mileage, {item->label()}));
}

TEST_F(PartiesStore, AContactKeepsADatedJournalAndACallBecomesAFollowUpTask)
{
    Contact* contact = context->create<Contact>(QStringLiteral("Anne Martin"), QStringLiteral("Banque"));
    contact->setWebsite(QStringLiteral("banque.example"));
    // A fixed zone keeps the expected days independent of the machine's own time zone.
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const Instant lastWeek = paris.startOfDay(QDate(2026, 3, 1)).addingSeconds(10 * 3600);
    // 14 hours and 300 seconds after midnight: 14:05 on 7 March.
    const Instant yesterday = paris.startOfDay(QDate(2026, 3, 7)).addingSeconds(14 * 3600 + 300);

    // Text made only of spaces and line breaks gives no note.
    EXPECT_FALSE(ContactJournal::addNote(
        *context, *contact, QStringLiteral(" \n "), ContactNoteKind::call, yesterday));
    ContactNote* call = ContactJournal::addNote(
        *context, *contact, QStringLiteral("  Prêt accordé \n"), ContactNoteKind::call, yesterday);
    ContactNote* older = ContactJournal::addNote(
        *context, *contact, QStringLiteral("Premier contact"), ContactNoteKind::meeting, lastWeek);
    ASSERT_TRUE(call && older);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(call->text(), "Prêt accordé");
    // Newest first: the call of 7 March, then the meeting of 1 March.
    EXPECT_EQ(contact->sortedNotes(), (QList<ContactNote*>{call, older}));

    const Instant now = paris.startOfDay(QDate(2026, 3, 8)).addingSeconds(23 * 3600);
    TaskItem* task = ContactJournal::createFollowUpTask(*context, *contact, *call, now, paris);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(task->title(), "Relancer Anne Martin");
    // Now is 23:00 on 8 March. The task falls due at the start of the day seven days later, so the
    // late hour is dropped rather than carried over to the 15th.
    EXPECT_EQ(task->dueDate(), paris.startOfDay(QDate(2026, 3, 15)));
    // The date is that of the call, not of the task's creation.
    EXPECT_EQ(task->details(), "Suite appel du 07/03/2026 : Prêt accordé");
    EXPECT_EQ(task->link(), "banque.example");
    EXPECT_FALSE(task->isImportant());

    // The word is in the note's text and in none of the contact fields set here, so the search has
    // to reach into the journal.
    EXPECT_TRUE(ContactDirectory::matchesSearch(contact, QStringLiteral("accordé")));
    context->remove(contact);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(context->count<ContactNote>(), 0); // the journal goes with its contact
    EXPECT_EQ(context->count<TaskItem>(), 1); // its tasks stay
}
