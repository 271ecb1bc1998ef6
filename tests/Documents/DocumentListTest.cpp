/*
 * Checks how stored documents become list rows: reading them from a store, keeping one kind,
 * dropping superseded versions, then filtering, ordering and summing them. Most tests use a
 * fixture with its own store, add documents through one helper and compare the numbers or titles
 * that come out. Three tests check results that are kept between calls, a reader's entries and a
 * list order, by setting them against a fresh computation after each change. Smaller tests cover
 * issue years by time zone, expiry and lateness, export file names, and creating a document when
 * the save succeeds or fails.
 */
#include "Documents/Lists/DocumentList.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/Messaging/ExportNaming.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/DocumentRules.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;
using namespace tavolin::DocumentList;

namespace {

// The zone the fixture's dates are built in and its lists are read in. Day and year depend on it,
// so a date built in one zone and read in another can change year, as the New Year test shows.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Noon by default: Paris is one or two hours ahead of UTC, so the day is then the same in both.
// Tests that care about the edge of a day pass their own hour.
Instant at(int year, int month, int day, int hour = 12)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, day), QTime(hour, 0), paris.timeZone));
}

// The quantity is in thousandths, so 1000 is one unit and the line is worth exactly its unit
// price. Amounts given to the helpers can therefore be added up directly in the expected totals.
DocumentLine line(qint64 unitPriceCents)
{
    DocumentLine line;
    line.label = QStringLiteral("Prestation");
    line.quantityMilli = 1000;
    line.unitPriceCents = unitPriceCents;
    return line;
}

// Googletest builds a new fixture for each test, so no document carries over from one to the next.
// The store is declared before the clients because members are initialised in that order and the
// clients are created in it.
struct ListFixture : ::testing::Test {
    std::unique_ptr<StoreContext> store = tavolin::testing::storeFile();
    Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    Client* ete = store->create<Client>(QStringLiteral("Été Studio"), true);

    // Kind and status are passed as raw text, so a test can store values that the enums do not
    // know. Without a number the document gets neither sequence nor frozen client, which is how
    // the tests make drafts.
    Document* add(const char* kind, const char* status, std::optional<QString> number, Instant issued,
        qint64 amountCents = 10000, Client* client = nullptr)
    {
        Document* document = store->create<Document>(QString::fromLatin1(kind));
        document->setStatusRaw(QString::fromLatin1(status));
        document->setNumber(number);
        document->setIssueDate(issued);
        document->setCurrencyCode(QStringLiteral("EUR"));
        document->setLines({line(amountCents)});
        document->setClient(client);
        if (number) {
            // The last four characters are the sequence: "F-2026-0002" gives "0002", then 2.
            // Numbers used with this helper must end in four digits, otherwise the conversion
            // yields 0 and the order within a day changes.
            document->setNumberSequence(number->right(4).toLongLong());
            PartySnapshot frozen;
            // A numbered document freezes the client's name as it is now. Renaming the client
            // later leaves this copy alone, while a draft goes on showing the live name.
            frozen.name = client ? client->name() : QString();
            document->setClientSnapshot(frozen);
        }
        return document;
    }

    // Goes through the reader attached to this store, the one that keeps entries between calls.
    // Each call reads again, so edits made since the last call are expected in the result even
    // when they are not saved.
    ListedDocuments all() { return ListedDocumentReader::of(*store).read(paris); }
};

// A document without a number is named by its title, so drafts need distinct titles to be told
// apart in an expected list.
QStringList numbers(const QList<Document*>& documents)
{
    QStringList list;
    for (const Document* document : documents)
        list << document->number().value_or(document->title());
    return list;
}

// Same naming as for documents, but taken from the listed entries. A stale entry therefore shows
// up here even if the document behind it is right.
QStringList numbers(const ListedDocuments& documents)
{
    QStringList list;
    for (const ListedDocument* listed : documents)
        list << listed->number.value_or(listed->title);
    return list;
}

} // namespace

// Superseded quotes are still of their kind, so the first count is 2, and it is the visibility
// step that removes one. Credit notes share the invoices' list, which explains its count of 3.
TEST_F(ListFixture, EachListHoldsItsKindsWithoutSupersededVersions)
{
    add("quote", "issued", QStringLiteral("D-2026-0001"), at(2026, 1, 5));
    add("quote", "superseded", QStringLiteral("D-2026-0002"), at(2026, 1, 6));
    add("invoice", "issued", QStringLiteral("F-2026-0001"), at(2026, 1, 7));
    add("creditNote", "issued", QStringLiteral("A-2026-0001"), at(2026, 1, 8));
    // Neither the kind nor the status is a known value. The document must not vanish: it is listed
    // with the invoices and counted as a draft.
    add("mystery", "weird", QStringLiteral("X-2025-0001"), at(2025, 1, 8));

    const ListedDocuments quotes = documentsOfKind(all(), DocumentKind::quote);
    EXPECT_EQ(quotes.size(), 2);
    EXPECT_EQ(numbers(visibleDocuments(quotes)), QStringList{QStringLiteral("D-2026-0001")});
    const ListedDocuments invoices = visibleDocuments(documentsOfKind(all(), DocumentKind::invoice));
    EXPECT_EQ(invoices.size(), 3);
    // The years come newest first and without repeats: two documents of 2026 and one of 2025 give
    // two entries.
    EXPECT_EQ(availableYears(invoices), (QList<int>{2026, 2025}));
    EXPECT_EQ(count(invoices, DocumentStatus::draft), 1); // the unknown status
    // None of the three rows is paid, yet paid is among the pills because it is the status passed
    // as selected. Draft and issued are there through the rows.
    EXPECT_EQ(shownPills(invoices, DocumentKind::invoice, DocumentStatus::paid),
        (QList<DocumentStatus>{DocumentStatus::draft, DocumentStatus::issued, DocumentStatus::paid}));
    // A superseded version still opens in the detail pane.
    EXPECT_NE(selectedDocument(quotes, quotes[1]->id), nullptr);
    // The lookup stays within the list it is given: the id of an invoice finds nothing among the
    // quotes.
    EXPECT_EQ(selectedDocument(quotes, invoices[0]->id), nullptr);
}

// Drafts come first, then the issue date from newest to oldest. On 1 February 2026 two invoices
// share the day, and the higher sequence wins: 3 before 2.
TEST_F(ListFixture, RowsAreFilteredAndOrderedDraftsFirst)
{
    Document* draftOld = add("invoice", "draft", std::nullopt, at(2026, 3, 1));
    draftOld->setTitle(QStringLiteral("ancien brouillon"));
    Document* draftNew = add("invoice", "draft", std::nullopt, at(2026, 3, 1));
    draftNew->setTitle(QStringLiteral("nouveau brouillon"));
    add("invoice", "issued", QStringLiteral("F-2026-0002"), at(2026, 2, 1), 100, nord);
    add("invoice", "paid", QStringLiteral("F-2026-0003"), at(2026, 2, 1), 100, ete);
    add("invoice", "paid", QStringLiteral("F-2025-0009"), at(2025, 12, 1), 100, nord);
    // Both drafts have the same issue date and no number, so the creation time has to decide. One
    // second of difference puts the newer one first whatever the speed of the test.
    draftNew->setCreatedAt(draftOld->createdAt().addingSeconds(1));
    const ListedDocuments visible = visibleDocuments(documentsOfKind(all(), DocumentKind::invoice));

    EXPECT_EQ(numbers(filteredDocuments(visible, {}, {})),
        (QStringList{QStringLiteral("nouveau brouillon"), QStringLiteral("ancien brouillon"),
            QStringLiteral("F-2026-0003"), QStringLiteral("F-2026-0002"), QStringLiteral("F-2025-0009")}));

    struct Case {
        // The braces in the cases fill it in the order status, year, brand, search. An empty
        // optional or an empty search leaves that criterion out.
        DocumentList::Filter filter;
        QStringList expected;
    };
    // Criteria add up: paid, 2026 and the text "2026" leave F-2026-0003 alone, since F-2025-0009
    // is paid but of another year. The text is compared without regard to case, against the
    // number, the title and the client's name.
    const Case cases[] = {
        {{DocumentStatus::paid, std::nullopt, std::nullopt, {}},
            {QStringLiteral("F-2026-0003"), QStringLiteral("F-2025-0009")}},
        {{std::nullopt, 2025, std::nullopt, {}}, {QStringLiteral("F-2025-0009")}},
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("atelier")},
            {QStringLiteral("F-2026-0002"), QStringLiteral("F-2025-0009")}},
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("NORD")},
            {QStringLiteral("F-2026-0002"), QStringLiteral("F-2025-0009")}},
        // A search never runs from the client's name into the number.
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("nordf-2026")}, {}},
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("ete")}, {}}, // accents count
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("ÉTÉ")}, {QStringLiteral("F-2026-0003")}},
        {{DocumentStatus::paid, 2026, std::nullopt, QStringLiteral("2026")}, {QStringLiteral("F-2026-0003")}},
        {{std::nullopt, std::nullopt, std::nullopt, QStringLiteral("brouillon")},
            {QStringLiteral("nouveau brouillon"), QStringLiteral("ancien brouillon")}},
    };
    // The rows are the same for every case and filtering must leave them as they are, otherwise a
    // case would depend on those before it. The search text is printed on failure to tell the
    // cases apart.
    for (const Case& test : cases)
        EXPECT_EQ(numbers(filteredDocuments(visible, test.filter, {})), test.expected)
            << test.filter.search.toStdString();
}

// A search typed letter by letter narrows the rows it found and finds them kept when a letter is
// erased: at each step the rows are those a first search of the same filters finds, in its order.
TEST_F(ListFixture, ASearchTypedOnOrErasedFindsWhatAFirstSearchFinds)
{
    // The names share beginnings of different lengths. "DURAND" contains "du" but not "dup", so
    // typing the third letter must drop its invoice, and erasing that letter must bring it back.
    Client* dupont = store->create<Client>(QStringLiteral("Dupont & Fils"), true);
    Client* durand = store->create<Client>(QStringLiteral("DURAND"), true);
    Client* ada = store->create<Client>(QStringLiteral("Ada"), true);
    add("invoice", "paid", QStringLiteral("F-2026-0001"), at(2026, 1, 5), 100, dupont);
    add("invoice", "issued", QStringLiteral("F-2026-0002"), at(2026, 1, 6), 100, durand);
    add("invoice", "paid", QStringLiteral("F-2025-0003"), at(2025, 6, 6), 100, ada);
    add("invoice", "issued", QStringLiteral("F-2026-0004"), at(2026, 2, 6), 100, dupont);
    Document* draft = add("invoice", "draft", std::nullopt, at(2026, 3, 1), 100, ada);
    draft->setTitle(QStringLiteral("Duplicata"));
    Document* other = add("invoice", "draft", std::nullopt, at(2026, 3, 1), 100, nord);
    other->setTitle(QStringLiteral("Affiche"));
    // Reads the store at each call instead of holding one list, so the comparison after the edits
    // further down sees the new titles and names.
    const auto invoices = [&] { return visibleDocuments(documentsOfKind(all(), DocumentKind::invoice)); };

    // The status is optional so that a step can change the text and the status at once, a case
    // where rows found for the previous filter cannot simply be narrowed.
    const auto searched = [](const char* text, std::optional<DocumentStatus> status = std::nullopt) {
        DocumentList::Filter filter;
        filter.search = QString::fromUtf8(text);
        filter.status = status;
        return filter;
    };
    const DocumentStatus paid = DocumentStatus::paid;
    // The order of the steps matters, since each one starts from what the order kept for those
    // before it. The moves include a letter added, a letter erased, a change of case alone, a
    // status set and lifted, "up" after "dup", which is not its beginning, and "dupontx", which
    // matches none of the names or titles.
    const DocumentList::Filter steps[]
        = {searched(""), searched("d"), searched("du"), searched("dup"), searched("du"), searched("DU"),
            searched("dur"), searched("d"), searched("dU", paid), searched("dup", paid), searched("dup"),
            searched("up"), searched("dupont & f"), searched("dupontx"), searched("2026"),
            searched("2026-000"), searched("F-2025"), searched("ada"), searched("a"), searched("")};
    // One order serves all the steps, as a list on screen would. It has to follow a list before
    // rows are asked of it, and follow again after the documents change.
    ListOrder order;
    order.follow(invoices());
    // The expected rows come from a function that is handed the list and the filter anew each
    // time, so it owes nothing to the earlier steps.
    for (const DocumentList::Filter& filter : steps)
        EXPECT_EQ(numbers(order.rows(filter, {})), numbers(filteredRows(invoices(), filter, {})))
            << filter.search.toStdString();

    // The entries edited in place and followed again: the same texts find what they now hold.
    EXPECT_EQ(numbers(order.rows(searched("dup"), {})),
        (QStringList{
            QStringLiteral("Duplicata"), QStringLiteral("F-2026-0004"), QStringLiteral("F-2026-0001")}));
    // The two drafts trade places: this one now matches "dup" and the other stops matching. Rows
    // remembered for "dup" from before the edits would be wrong in both directions.
    other->setTitle(QStringLiteral("Duplicata bis"));
    draft->setTitle(QStringLiteral("Copie"));
    // No result is expected to change through this name alone for the two numbered invoices of
    // this client, because their name was frozen when they were added.
    dupont->setName(QStringLiteral("Martin"));
    order.follow(invoices());
    // Starts again from one letter and goes up and down once more, so that narrowing and widening
    // are both tried on the new contents. "copie" matches the title that has just been given.
    for (const char* text : {"d", "du", "dup", "du", "d", "copie"})
        EXPECT_EQ(
            numbers(order.rows(searched(text), {})), numbers(filteredRows(invoices(), searched(text), {})))
            << text;
    // The numbered invoices keep the client's name they were issued with.
    EXPECT_EQ(numbers(order.rows(searched("dup"), {})),
        (QStringList{
            QStringLiteral("Duplicata bis"), QStringLiteral("F-2026-0004"), QStringLiteral("F-2026-0001")}));
}

// A brand counts as a filter only if it is in the list of existing brands. The three quotes stand
// for the three cases: an existing brand, an id without a brand, and no brand at all.
TEST_F(ListFixture, TheBrandFilterMatchesOnlyAnExistingBrand)
{
    Brand* brand = store->create<Brand>();
    Document* branded = add("quote", "issued", QStringLiteral("D-2026-0001"), at(2026, 1, 5));
    branded->setBrandID(brand->id());
    Document* orphan = add("quote", "issued", QStringLiteral("D-2026-0002"), at(2026, 1, 5));
    // A random id that no brand in the store has, as a document would carry after its brand is
    // gone.
    orphan->setBrandID(QUuid::createUuid());
    add("quote", "issued", QStringLiteral("D-2026-0003"), at(2026, 1, 5));
    const QList<Brand*> brands{brand};

    // With no brand chosen, every brand id passes, even one that leads nowhere.
    EXPECT_TRUE(matchesBrand(orphan->brandID(), std::nullopt, brands));
    DocumentList::Filter filter;
    filter.brand = brand->id();
    EXPECT_EQ(numbers(filteredDocuments(visibleDocuments(all()), filter, brands)),
        QStringList{QStringLiteral("D-2026-0001")});
    // The filter now holds exactly the id the orphan carries, and still nothing matches: equality
    // of ids is not enough, the brand has to be in the list.
    filter.brand = orphan->brandID();
    EXPECT_TRUE(filteredDocuments(visibleDocuments(all()), filter, brands).isEmpty());
}

// The amounts differ from one document to the next, so a wrong total tells which of them was let
// in or left out.
TEST_F(ListFixture, TheSummaryCountsNumberedEuroDocumentsStillPending)
{
    // Holds for as long as the object lives, so the header's words and amounts do not depend on
    // the language of the machine running the test.
    AppLanguage::Override french(AppLanguage::french);
    // An empty list still gives a full header with zeros. The space before the euro sign is a
    // no-break one, and from a thousand on a narrow no-break space groups the digits; plain spaces
    // would not compare equal.
    EXPECT_EQ(summaryHeader({}, DocumentKind::invoice), QStringLiteral("0 à encaisser · 0,00\u00A0€"));

    // The invoices' header expects 2 and 1 200,00 €: 100000 + 20000 cents. The paid one, the one
    // without a number, the credit note and the one in dollars stay out. The partly paid one
    // counts in full because no payment is recorded against it.
    add("invoice", "issued", QStringLiteral("F-2026-0001"), at(2026, 1, 5), 100000);
    add("invoice", "partiallyPaid", QStringLiteral("F-2026-0002"), at(2026, 1, 5), 20000);
    add("invoice", "paid", QStringLiteral("F-2026-0003"), at(2026, 1, 5), 50000);
    add("invoice", "issued", std::nullopt, at(2026, 1, 5), 50000);
    add("creditNote", "issued", QStringLiteral("A-2026-0001"), at(2026, 1, 5), 30000);
    add("invoice", "issued", QStringLiteral("F-2026-0004"), at(2026, 1, 5), 70000)
        ->setCurrencyCode(QStringLiteral("USD"));
    // The quotes' header expects 2 and 420,00 €: 40000 + 2000 cents for the sent and the issued
    // one. The accepted quote no longer waits for an answer and adds nothing.
    add("quote", "sent", QStringLiteral("D-2026-0001"), at(2026, 1, 5), 40000);
    add("quote", "issued", QStringLiteral("D-2026-0002"), at(2020, 1, 5),
        2000); // expired on screen, pending here
    add("quote", "accepted", QStringLiteral("D-2026-0003"), at(2026, 1, 5), 9900);

    const auto invoices = visibleDocuments(documentsOfKind(all(), DocumentKind::invoice));
    EXPECT_EQ(summaryHeader(invoices, DocumentKind::invoice),
        QStringLiteral("2 à encaisser · 1\u202F200,00\u00A0€"));
    const auto quotes = visibleDocuments(documentsOfKind(all(), DocumentKind::quote));
    EXPECT_EQ(summaryHeader(quotes, DocumentKind::quote), QStringLiteral("2 en attente · 420,00\u00A0€"));

    // Created while the French override is still alive: the latest one applies. The same quotes
    // give the same count and amount, and only the wording changes.
    AppLanguage::Override german(AppLanguage::german);
    EXPECT_EQ(summaryHeader(quotes, DocumentKind::quote), QStringLiteral("2 ausstehend · 420,00\u00A0€"));
}

// Each check reads the list again after a single change, most of them not saved. The entries must
// follow the document itself, its client and its payments, though a change to the latter two sets
// nothing on the document.
TEST_F(ListFixture, TheListsFollowEditsClientsPaymentsAndRollbacksAfterTheirFirstRead)
{
    AppLanguage::Override french(AppLanguage::french);
    Document* draft = add("invoice", "draft", std::nullopt, at(2026, 1, 5), 10000, nord);
    Document* issued = add("invoice", "issued", QStringLiteral("F-2026-0001"), at(2026, 1, 5), 100000, ete);
    ASSERT_TRUE(store->save());
    // Kept to the end on purpose: the last checks read it after the edits, the rollback and the
    // removal.
    const ListedDocuments first = all();
    const auto invoices = [&] { return visibleDocuments(documentsOfKind(all(), DocumentKind::invoice)); };
    // Looks the row up afresh on each call and returns null once the document is no longer listed,
    // which is what the removal check relies on.
    const auto rowFor = [&](const Document* document) {
        for (const ListedDocument* listed : invoices())
            if (listed->document == document) return listed;
        // The lambda's return type is deduced and both returns must agree, so the null pointer is
        // given the type of the entries.
        return static_cast<const ListedDocument*>(nullptr);
    };
    // The draft has no number and does not count, so the issued invoice alone gives 100000 cents.
    // The save before this point is the state the rollback returns to.
    EXPECT_EQ(summaryHeader(invoices(), DocumentKind::invoice),
        QStringLiteral("1 à encaisser · 1\u202F000,00\u00A0€"));

    // The document's own edits.
    draft->setTitle(QStringLiteral("Refonte"));
    EXPECT_EQ(rowFor(draft)->title, u"Refonte");
    // A draft shows its live client: renaming the client renames the row, which the document's own
    // values do not show.
    nord->setName(QStringLiteral("Atelier Sud"));
    EXPECT_EQ(rowFor(draft)->clientName, u"Atelier Sud");
    DocumentList::Filter search;
    search.search = QStringLiteral("sud");
    EXPECT_EQ(filteredDocuments(invoices(), search, {}), QList<Document*>{draft});
    // A payment recorded against the invoice lowers what is left to collect.
    Payment* payment = store->create<Payment>(at(2026, 1, 10), 40000);
    // Nothing is set on the invoice itself, so the link has to be noticed from the payment's side:
    // 100000 − 40000 leaves 60000 cents.
    payment->setDocument(issued);
    EXPECT_EQ(
        summaryHeader(invoices(), DocumentKind::invoice), QStringLiteral("1 à encaisser · 600,00\u00A0€"));
    // The amount changes on a payment that is already linked, and what is left must follow: 100000
    // − 90000 gives 10000 cents.
    payment->setAmountCents(90000);
    EXPECT_EQ(
        summaryHeader(invoices(), DocumentKind::invoice), QStringLiteral("1 à encaisser · 100,00\u00A0€"));
    // Everything taken back, the rows read as before; a deleted draft leaves the list.
    store->rollback();
    // The rollback undoes the title, the client's name and the payment together, back to the save
    // near the start, when the draft had no title.
    EXPECT_EQ(rowFor(draft)->title, QString());
    EXPECT_EQ(rowFor(draft)->clientName, u"Atelier Nord");
    EXPECT_EQ(summaryHeader(invoices(), DocumentKind::invoice),
        QStringLiteral("1 à encaisser · 1\u202F000,00\u00A0€"));
    // The removal is not saved, yet the row goes at once and one invoice remains.
    store->remove(draft);
    EXPECT_EQ(rowFor(draft), nullptr);
    EXPECT_EQ(invoices().size(), 1);
    // What an earlier read handed out is still there to read.
    EXPECT_EQ(first.size(), 2);
    // Compares the pointer without reading through it, since the draft has been removed from the
    // store.
    EXPECT_EQ(first[0]->document, draft);
}

// The reader keeps its entries and reads again only what a change touched: after each change, what
// it hands out is what a reader going over every document reads.
TEST_F(ListFixture, KeptEntriesFollowEveryChangeAsAReadingOfEveryDocumentSeesIt)
{
    Document* first = add("invoice", "issued", QStringLiteral("F-2026-0001"), at(2026, 1, 5), 100000, nord);
    Document* second = add("invoice", "issued", QStringLiteral("F-2026-0002"), at(2026, 1, 6), 50000, ete);
    Document* paid = add("invoice", "paid", QStringLiteral("F-2026-0003"), at(2026, 1, 7), 20000, nord);
    // Covers the whole of the 20000 cents, so that one invoice is fully paid before the steps
    // begin.
    store->create<Payment>(at(2026, 1, 8), 20000)->setDocument(paid);
    add("quote", "sent", QStringLiteral("D-2026-0001"), at(2026, 1, 9), 9900, ete);
    ASSERT_TRUE(store->save());
    // Puts each entry into one line of text so that two readings can be compared whole. A dash
    // marks an absent amount and keeps it distinct from zero, and the address at the end tells
    // apart two documents with equal values.
    const auto shown = [](const ListedDocuments& listed) {
        QStringList rows;
        for (const ListedDocument* entry : listed)
            rows << QStringLiteral("%1 %2 %3 %4 paid %5 of %6 %7")
                        .arg(entry->number.value_or(QStringLiteral("-")), rawValue(entry->status),
                            entry->title, entry->clientName,
                            entry->paidCents ? QString::number(*entry->paidCents) : QStringLiteral("-"),
                            entry->totalCents ? QString::number(*entry->totalCents) : QStringLiteral("-"))
                        .arg(quintptr(entry->document));
        return rows;
    };
    // A payment made the way the application makes it, through the workflow. It uses EXPECT
    // because ASSERT cannot be used in a function that returns a value; a refused payment gives
    // null.
    const auto record = [&](Document& invoice, qint64 cents) {
        auto made = DocumentWorkflow::recordPayment(
            invoice, cents, at(2026, 1, 10), PaymentMethod::transfer, {}, std::nullopt, *store);
        EXPECT_TRUE(made);
        return made ? *made : nullptr;
    };
    (void)all();

    // Shared by the steps, which must run in their written order: a payment or document made in
    // one is edited, moved or removed in a later one.
    Payment* payment = nullptr;
    Payment* moved = nullptr;
    Payment* receipt = nullptr;
    Document* made = nullptr;
    Document* deposit = nullptr;
    // An ASSERT inside a change returns from that lambda only. The loop then goes on to the
    // comparison, under the trace that names the step.
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"a payment recorded on an invoice", [&] { payment = record(*first, 30000); }},
        // The invoice stays partly paid: its own values do not change.
        {"its amount edited, not saved",
            [&] {
                // On an invoice of 100000 cents, going from 30000 to 40000 changes the amount paid
                // but not the status, so the status cannot serve as the sign of a change.
                payment->setAmountCents(40000);
                refreshPaymentStatus(*first, *store);
            }},
        {"another one recorded", [&] { moved = record(*first, 10000); }},
        // As the clean-up of duplicates moves them: nothing else of the invoice it leaves is set.
        {"moved to another invoice",
            [&] {
                moved->setDocument(second);
                refreshPaymentStatus(*second, *store);
            }},
        {"the move taken back", [&] { store->rollback(); }},
        {"another invoice's subject saved meanwhile",
            [&] {
                // This invoice was touched and restored just before. Saving it now must not bring
                // back the payment that had been moved to it.
                second->setTitle(QStringLiteral("Refonte"));
                ASSERT_TRUE(store->save());
            }},
        {"the payment removed",
            [&] {
                store->remove(payment);
                refreshPaymentStatus(*first, *store);
                ASSERT_TRUE(store->save());
            }},
        {"a payment received without an invoice",
            [&] {
                // It belongs to no invoice at first, so no row may change. It equals the 50000
                // cents of the second invoice, so the link in the next step makes F-2026-0002
                // paid, which the final check looks for.
                receipt = store->create<Payment>(at(2026, 1, 12), 50000);
                ASSERT_TRUE(store->save());
            }},
        {"then linked to one",
            [&] { ASSERT_TRUE(DocumentWorkflow::linkPayment(*receipt, *second, *store)); }},
        {"a client renamed", [&] { ete->setName(QStringLiteral("Été Studio & Fils")); }},
        {"an invoice made",
            [&] {
                made = add("invoice", "issued", QStringLiteral("F-2026-0004"), at(2026, 1, 13), 7000, nord);
                // Recorded before the reader has seen the new invoice, so a single reading has to
                // take in both the document and its payment, here for the full 7000 cents.
                record(*made, 7000);
            }},
        {"an invoice removed", [&] { store->remove(made); }},
        // As a deposit invoice comes from its quote: made among the saved documents, then saved.
        {"a deposit made from the quote and saved",
            [&] {
                deposit = add("invoice", "draft", std::nullopt, at(2026, 1, 14), 3000, ete);
                ASSERT_TRUE(store->save());
            }},
        {"two drafts made, the first taken out again before any read",
            [&] {
                // Made and removed between two readings: the reader must neither list it nor
                // mistake the draft made after it for this one.
                Document* dropped = add("quote", "draft", std::nullopt, at(2026, 1, 15), 100, nord);
                add("invoice", "draft", std::nullopt, at(2026, 1, 15), 200, ete);
                store->remove(dropped);
            }},
        {"a saved draft removed and the removal saved",
            [&] {
                store->remove(deposit);
                ASSERT_TRUE(store->save());
            }},
        {"a saved invoice removed and a draft made at once",
            [&] {
                // One document leaves and one comes before the next reading, so the number of
                // documents is unchanged and a comparison of counts would miss it.
                store->remove(second);
                add("invoice", "draft", std::nullopt, at(2026, 1, 16), 400, nord);
            }},
        // The removed invoice comes back in its place among the others, the draft leaves.
        {"both taken back", [&] { store->rollback(); }},
        {"the store read again", [&] { store->reload(); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // A new reader has no entries yet, so it goes over every document. That makes it the
        // reference for the reader kept since the start.
        ListedDocumentReader everyDocument(*store);
        EXPECT_EQ(shown(all()), shown(everyDocument.read(paris)));
    }
    // The steps did what they say.
    EXPECT_EQ(shown(all()).filter(QStringLiteral("F-2026-0002 paid")).size(), 1);
}

// A kept order takes in the documents that come, after the others or among them, where a sort of them
// all places them, ties included, and sorts again when one of those it holds moved or left.
TEST(ListOrder, DocumentsThatComeTakeThePlaceASortGivesThem)
{
    // The list holds pointers to these entries, and a deque leaves its elements where they are
    // when others are added at its end. A vector could move them and leave the pointers dangling.
    std::deque<ListedDocument> documents;
    ListedDocuments visible;
    // Listed at the end, or among the others at `place` (a reader lists a document made where the
    // context orders it).
    const auto document = [&](std::optional<QString> number, Instant issued, qint64 sequence, Instant created,
                              qsizetype place = -1) {
        ListedDocument& listed = documents.emplace_back();
        listed.number = std::move(number);
        listed.issueDate = issued;
        listed.numberSequence = sequence;
        listed.createdAt = created;
        // The running count, starting at 1, names the drafts, which have no number to be compared
        // by.
        listed.title = QStringLiteral("%1").arg(documents.size());
        visible.insert(place < 0 ? visible.size() : place, &listed);
    };
    // An order that has followed nothing before has to sort everything, so its rows show where
    // each document belongs.
    const auto sorted = [&] {
        ListOrder fresh;
        fresh.follow(visible);
        return numbers(fresh.rows({}, {}));
    };
    // Days repeat every 20 entries and sequences every 7, so no two of the 80 share both; that
    // would take a distance of 140. Every tie in the steps is therefore one they create.
    for (int index = 0; index < 80; ++index)
        document(QStringLiteral("F-%1").arg(index), at(2026, 1, 1 + index % 20), index % 7, at(2025, 12, 1));
    // The same object goes through all the steps below, each starting from the order left by the
    // previous one.
    ListOrder kept;
    kept.follow(visible);
    ASSERT_EQ(numbers(kept.rows({}, {})), sorted());

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The invoice "F-tie" has the day, sequence and creation time of F-2. The step that moves one
    // by its date edits F-5 in place: the list keeps the same pointers in the same order, and only
    // the entry's value reveals the move.
    const Step steps[] = {
        {"a draft made", [&] { document(std::nullopt, at(2026, 2, 1), 0, at(2026, 2, 1)); }},
        {"an invoice of a day already listed, tied with another",
            [&] { document(QStringLiteral("F-tie"), at(2026, 1, 3), 2, at(2025, 12, 1)); }},
        {"three at once, the oldest last",
            [&] {
                document(QStringLiteral("F-new"), at(2026, 3, 1), 1, at(2026, 3, 1));
                document(std::nullopt, at(2026, 1, 1), 0, at(2026, 1, 1));
                document(QStringLiteral("F-old"), at(2025, 6, 1), 9, at(2025, 6, 1));
            }},
        {"invoices tied with one kept, listed just before it and after it",
            [&] {
                // F-4 is at index 4, with the same day, sequence and creation time. One newcomer
                // goes in just before it and the other well after it, so their place in the list
                // is what separates the three.
                document(QStringLiteral("F-tie-before"), at(2026, 1, 5), 4, at(2025, 12, 1), 4);
                document(QStringLiteral("F-tie-after"), at(2026, 1, 5), 4, at(2025, 12, 1), 60);
            }},
        {"a draft made among the others",
            [&] { document(std::nullopt, at(2026, 2, 2), 0, at(2026, 2, 2), 40); }},
        {"one kept moved by its date", [&] { documents[5].issueDate = at(2027, 1, 1); }},
        {"one kept left and another come in its place",
            [&] {
                // Taking one out and putting another at the same index keeps the length equal, so
                // the change has to be seen from the entries themselves. The one taken out still
                // exists in the deque.
                visible.removeAt(20);
                document(QStringLiteral("F-instead"), at(2026, 1, 9), 3, at(2025, 12, 1), 20);
            }},
        {"one kept left", [&] { visible.removeAt(10); }},
        {"more come than are placed one by one",
            [&] {
                // Seventy at once against the few of the other steps. Nine days are shared among
                // them, and the distinct sequences settle the order within a day.
                for (int index = 0; index < 70; ++index)
                    document(
                        QStringLiteral("G-%1").arg(index), at(2026, 4, 1 + index % 9), index, at(2026, 4, 1));
            }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Called once per step, whatever the number of changes in it, so several arrivals have to
        // be taken in together.
        kept.follow(visible);
        EXPECT_EQ(numbers(kept.rows({}, {})), sorted());
    }
}

TEST_F(ListFixture, AnIssueDateCountsInTheYearOfTheCalendarItIsReadIn)
{
    // Around New Year in Paris: the UTC day differs from the local one on either side.
    Document* lastEvening = add("invoice", "issued", QStringLiteral("F-2025-0001"), at(2025, 12, 31, 23));
    // Midnight in Paris is 23:00 UTC on 31 December, which is 18:00 in New York. The same instant
    // is thus of 2026 in one calendar and of 2025 in the other.
    Document* firstMorning = add("invoice", "issued", QStringLiteral("F-2026-0001"), at(2026, 1, 1, 0));
    Document* earlyMorning = add("invoice", "issued", QStringLiteral("F-2026-0002"), at(2026, 1, 1, 3));
    Document* midYear = add("invoice", "issued", QStringLiteral("F-2026-0003"), at(2026, 6, 1));
    // Gives 0 for a document that is not listed, a value that none of the expected years can
    // equal.
    const auto yearOf = [&](const ListedDocuments& listed, const Document* document) {
        for (const ListedDocument* entry : listed)
            if (entry->document == document) return entry->issueYear;
        return 0;
    };
    // The same reader serves the three calendars. No document changes between the readings, so
    // years kept from Paris must be worked out again when the calendar differs.
    ListedDocumentReader& reader = ListedDocumentReader::of(*store);
    const ListedDocuments inParis = reader.read(paris);
    EXPECT_EQ(yearOf(inParis, lastEvening), 2025);
    EXPECT_EQ(yearOf(inParis, firstMorning), 2026);
    EXPECT_EQ(yearOf(inParis, midYear), 2026);
    EXPECT_EQ(availableYears(inParis), (QList<int>{2026, 2025}));
    DocumentList::Filter filter;
    filter.year = 2025;
    EXPECT_EQ(filteredDocuments(inParis, filter, {}), QList<Document*>{lastEvening});

    const ListedDocuments inTokyo = reader.read(Calendar::inZone("Asia/Tokyo"));
    // 23:00 on 31 December in Paris is 07:00 on 1 January in Tokyo.
    EXPECT_EQ(yearOf(inTokyo, lastEvening), 2026);
    const ListedDocuments inNewYork = reader.read(Calendar::inZone("America/New_York"));
    EXPECT_EQ(yearOf(inNewYork, firstMorning), 2025);
    EXPECT_EQ(yearOf(inNewYork, earlyMorning), 2025);
    EXPECT_EQ(yearOf(inNewYork, midYear), 2026);
}

// The suffix goes before the last extension. A ".pdf" in the middle of a name stays, and a name
// without an extension receives both the suffix and ".pdf".
TEST(ExportNaming, OnlyTheFinalExtensionBecomesTheFacturXSuffix)
{
    EXPECT_EQ(facturXFileName(QStringLiteral("F-2026-0001 - Atelier.pdf")),
        QStringLiteral("F-2026-0001 - Atelier (Factur-X).pdf"));
    EXPECT_EQ(facturXFileName(QStringLiteral("Offre.pdf en ligne.pdf")),
        QStringLiteral("Offre.pdf en ligne (Factur-X).pdf"));
    EXPECT_EQ(facturXFileName(QStringLiteral("Facture")), QStringLiteral("Facture (Factur-X).pdf"));
}

TEST_F(ListFixture, QuotesPastTheirValidityShowAsExpiredAndInvoicesPastDueAreOverdue)
{
    struct Case {
        const char* kind;
        const char* status;
        // Day 10 is the limit: a document due on the very day it is looked at is neither expired
        // nor overdue.
        int dueDay; // in March 2026, seen on 10 March
        DocumentStatus shown;
        bool overdue;
    };
    // Issued and sent quotes expire, an accepted one does not. Invoices keep their status and are
    // flagged overdue instead, unless paid. An unknown status reads as a draft, which is not
    // overdue even long after its date.
    const Case cases[] = {
        {"quote", "issued", 9, DocumentStatus::expired, false},
        {"quote", "sent", 9, DocumentStatus::expired, false},
        {"quote", "issued", 10, DocumentStatus::issued, false},
        {"quote", "accepted", 1, DocumentStatus::accepted, false},
        {"invoice", "issued", 9, DocumentStatus::issued, true},
        {"invoice", "partiallyPaid", 9, DocumentStatus::partiallyPaid, true},
        {"invoice", "issued", 10, DocumentStatus::issued, false},
        {"invoice", "paid", 1, DocumentStatus::paid, false},
        {"creditNote", "issued", 1, DocumentStatus::issued, false},
        {"invoice", "bogus", 1, DocumentStatus::draft, false},
    };
    for (const Case& test : cases) {
        Document* document = add(test.kind, test.status, QStringLiteral("X-2026-0001"), at(2026, 3, 1));
        // Due at 23:00 and looked at from 01:00 on 10 March. For day 9 two hours have passed and
        // it is already late; for day 10 the hour is still to come. Calendar days decide, not a
        // full 24 hours.
        document->setDueDate(at(2026, 3, test.dueDay, 23));
        EXPECT_EQ(displayStatus(*document, at(2026, 3, 10, 1), paris), test.shown)
            << test.kind << test.status << test.dueDay;
        EXPECT_EQ(isOverdue(*document, at(2026, 3, 10, 1), paris), test.overdue)
            << test.kind << test.status << test.dueDay;
    }
}

// Creation includes the save, so a refusal has to undo the new document as well as report an
// error.
TEST_F(ListFixture, ANewDocumentIsSavedUnderTheChosenBrandOrTakenBackWhenTheSaveFails)
{
    Brand* atelier = store->create<Brand>(QStringLiteral("Atelier"));
    store->create<Brand>(QStringLiteral("Boutique"));
    // Leaves nothing pending, so the later check that the store has no changes speaks of the
    // creation alone.
    ASSERT_TRUE(store->save());

    // The result holds either a pointer or an error, hence the two stars below: one for the
    // result, one for the document.
    const auto quote = createDocument(DocumentKind::quote, atelier->id(), *store);
    ASSERT_TRUE(quote);
    EXPECT_EQ(kind(**quote), DocumentKind::quote);
    EXPECT_EQ(status(**quote), DocumentStatus::draft);
    EXPECT_EQ((*quote)->client(), nullptr);
    EXPECT_EQ((*quote)->brandID(), atelier->id());
    EXPECT_FALSE(store->hasChanges());
    // The invoices list never makes a credit note.
    const auto invoice = createDocument(DocumentKind::creditNote, std::nullopt, *store);
    ASSERT_TRUE(invoice);
    EXPECT_EQ(kind(**invoice), DocumentKind::invoice);

    // A record the store refuses to write makes the next save fail.
    Client outsider(QStringLiteral("Hors du magasin"));
    Document* broken = add("invoice", "draft", std::nullopt, at(2026, 1, 1));
    // The client is a local object that was not created in the store. The draft pointing to it
    // stays pending, and the save made by the creation fails because of it.
    broken->setClient(&outsider);
    // Taken after the broken draft was added, so an equal count later means that the refused
    // document is gone and the draft is still there.
    const qsizetype before = store->count<Document>();
    const auto refused = createDocument(DocumentKind::invoice, std::nullopt, *store);
    // Stops here if a document was made after all, since the error may be read only when there is
    // no value.
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, WorkflowError::storeFailed);
    EXPECT_FALSE(refused.error().message().isEmpty());
    EXPECT_EQ(store->count<Document>(), before);
    // Done while the local client is still alive: it goes at the end of the test, before the
    // fixture's store does.
    store->rollback();
}
