// The documents lists' first read from a store file: what it reads from the columns matches what the
// entities give, the entities take the entries over when they come, and what changes afterwards is
// read again.
#include "../Store/RawStore.h"
#include "Documents/Lists/DocumentList.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/PartySnapshot.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"
#include "Store/StoredRows.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

DocumentLine line(qint64 unitPriceCents)
{
    DocumentLine made;
    made.label = QStringLiteral("Prestation");
    made.unitPriceCents = unitPriceCents;
    made.vatRateBP = 2000;
    return made;
}

// A store file with a document of each case the list reads differently.
struct StoreFile {
    StoreFile()
    {
        auto context = *StoreContext::open(path());
        Client* nord = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        const auto add = [&](const char* kind, const char* status, std::optional<QString> number, bool sent,
                             qint64 amountCents, const char* frozenName) {
            Document* document = context->create<Document>(QString::fromLatin1(kind));
            document->setStatusRaw(QString::fromLatin1(status));
            document->setNumber(number);
            document->setNumberSequence(
                number ? std::optional<qint64>(number->right(4).toLongLong()) : std::nullopt);
            document->setIssueDate(
                Instant::fromDateTime(QDateTime(QDate(2025, 12, 31), QTime(23, 30), paris.timeZone)));
            document->setDueDate(
                Instant::fromDateTime(QDateTime(QDate(2026, 1, 30), QTime(12, 0), paris.timeZone)));
            document->setLines({line(amountCents), line(999)});
            document->setVatEnabled(true);
            document->setClient(nord);
            document->setLanguageCode(QStringLiteral("en"));
            if (sent) document->setSentAt(Instant::now());
            if (frozenName) {
                PartySnapshot frozen;
                frozen.name = QString::fromUtf8(frozenName);
                document->setClientSnapshot(frozen);
            }
            return document;
        };
        add("invoice", "draft", std::nullopt, false, 1000, nullptr);
        Document* waiting
            = add("invoice", "partiallyPaid", QStringLiteral("F-2025-0001"), true, 50000, "Nord SARL");
        add("invoice", "paid", QStringLiteral("F-2025-0002"), true, 20000, "Nord SARL");
        add("quote", "issued", QStringLiteral("D-2025-0001"), false, 30000, "Nord avant"); // still edited
        add("quote", "superseded", QStringLiteral("D-2025-0002"), true, 10000, "Nord");
        add("creditNote", "issued", QStringLiteral("A-2025-0001"), true, 5000, nullptr);
        for (const qint64 amount : {10000, 2500}) {
            Payment* payment = context->create<Payment>();
            payment->setAmountCents(amount);
            payment->setDocument(waiting);
        }
        EXPECT_TRUE(context->save().has_value());
    }
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    QTemporaryDir folder;
};

// A payment of the document made in the context, not saved.
void paid(StoreContext& context, Document& document, qint64 amountCents)
{
    Payment* payment = context.create<Payment>();
    payment->setAmountCents(amountCents);
    payment->setDocument(&document);
}

// The fields of an entry, to compare two reads.
QStringList fields(const ListedDocument& listed)
{
    const auto optional
        = [](const auto& value) { return value ? QString::number(*value) : QStringLiteral("none"); };
    return {listed.id.toString(), QString::number(int(listed.kind)), QString::number(int(listed.status)),
        listed.number.value_or(QStringLiteral("none")), QString::number(listed.numberSequence),
        QString::number(listed.issueDate.secondsSinceReference, 'f'), QString::number(listed.issueYear),
        QString::number(listed.dueDate.secondsSinceReference, 'f'), listed.currencyCode,
        listed.printLanguage.rawValue(), listed.title, listed.clientName, QString::number(listed.sent),
        optional(listed.totalCents), optional(listed.paidCents), listed.searchText};
}

} // namespace

TEST(ListedDocumentFile, TheFirstReadFromTheFileMatchesTheEntities)
{
    StoreFile file;
    auto fromFile = *StoreContext::open(file.path());
    auto fromEntities = *StoreContext::open(file.path());
    fromEntities->fetch<Document>(); // the documents read as entities: the reader follows them

    const ListedDocuments read = ListedDocumentReader::of(*fromFile).read(paris);
    const ListedDocuments expected = ListedDocumentReader::of(*fromEntities).read(paris);
    EXPECT_EQ(fromFile->revision(Document::staticKind), 0u) << "no document was made to list them";
    ASSERT_EQ(read.size(), expected.size());
    for (qsizetype index = 0; index < read.size(); ++index)
        EXPECT_EQ(fields(*read[index]), fields(*expected[index])) << index;
    EXPECT_EQ(read[0]->clientName, QStringLiteral("Atelier Nord")); // a draft shows the client as it is
    EXPECT_EQ(read[1]->clientName, QStringLiteral("Nord SARL")); // an issued one as it was frozen
    EXPECT_EQ(read[3]->clientName, QStringLiteral("Atelier Nord")); // a quote not yet sent is still edited
    EXPECT_EQ(read[1]->issueYear, 2025);
    EXPECT_EQ(read[1]->paidCents, 12500);
    EXPECT_EQ(read[1]->totalCents, totalInclVATCents({line(50000), line(999)}, true).value());
    EXPECT_EQ(DocumentList::summaryHeader(
                  DocumentList::visibleDocuments(DocumentList::documentsOfKind(read, DocumentKind::invoice)),
                  DocumentKind::invoice),
        DocumentList::summaryHeader(
            DocumentList::visibleDocuments(DocumentList::documentsOfKind(expected, DocumentKind::invoice)),
            DocumentKind::invoice));

    // Rows ask for their totals and clients without the documents being made.
    ListedDocumentReader& reader = ListedDocumentReader::of(*fromFile);
    EXPECT_EQ(reader.totalOf(*read[2]), totalInclVATCents({line(20000), line(999)}, true).value());
    EXPECT_TRUE(reader.clientPictureOf(*read[2]).isCompany);
    EXPECT_EQ(fromFile->revision(Document::staticKind), 0u);
}

TEST(ListedDocumentFile, TheEntitiesTakeTheEntriesOverAndChangesAreReadAgain)
{
    StoreFile file;
    auto context = *StoreContext::open(file.path());
    ListedDocumentReader& reader = ListedDocumentReader::of(*context);
    const ListedDocuments first = reader.read(paris);
    const ListedDocument* paid = first[2];

    // A client renamed (not saved yet) shows at once in the documents still edited.
    Client* nord = context->fetch<Client>().first();
    nord->setName(QStringLiteral("Atelier du Nord"));
    const ListedDocuments renamed = reader.read(paris);
    EXPECT_EQ(renamed[0]->clientName, QStringLiteral("Atelier du Nord"));
    EXPECT_EQ(renamed[3]->clientName, QStringLiteral("Atelier du Nord"));
    EXPECT_EQ(renamed[1]->clientName, QStringLiteral("Nord SARL"));
    DocumentList::Filter search;
    search.search = QStringLiteral("DU NORD");
    EXPECT_EQ(DocumentList::filteredRows(renamed, search, {}), (ListedDocuments{renamed[0], renamed[3]}));

    // Opening a document makes its entity alone; the entries read from the file stay where they were.
    Document* document = reader.documentOf(*paid);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->number(), QStringLiteral("F-2025-0002"));
    EXPECT_FALSE(context->holdsAll(Document::staticKind));
    const ListedDocuments after = reader.read(paris);
    ASSERT_EQ(after.size(), first.size());
    EXPECT_EQ(after[2], paid);
    EXPECT_EQ(after[2]->document, document);
    EXPECT_EQ(after[0]->clientName, QStringLiteral("Atelier du Nord"));

    // The documents read whole take the same entries.
    const QList<Document*> documents = context->fetch<Document>();
    const ListedDocuments whole = reader.read(paris);
    EXPECT_EQ(whole, after);
    EXPECT_EQ(whole[2]->document, document);
    EXPECT_EQ(whole[1]->document, documents[1]);

    // An edit is read again; a new payment changes what is left to pay.
    Document* waiting = whole[1]->document;
    waiting->setTitle(QStringLiteral("Site vitrine"));
    Payment* payment = context->create<Payment>();
    payment->setAmountCents(1000);
    payment->setDocument(waiting);
    const ListedDocuments edited = reader.read(paris);
    EXPECT_EQ(edited[1]->title, QStringLiteral("Site vitrine"));
    EXPECT_EQ(edited[1]->paidCents, 13500);
}

// A document opened from a list read from the file is read alone, its row only: the list goes on
// from the file's entries with that document's entity in its place, and shows what is done to it as
// it shows it once every document is read. The entity the context holds already, changed or not, is
// the one opened.
TEST(ListedDocumentFile, ADocumentOpenedFromTheFileIsReadAloneAndTheListShowsItsChanges)
{
    using Change = std::function<void(StoreContext&, Document&)>;
    struct Case {
        const char* name;
        qsizetype opened; // the entry opened: 0 the draft, 1 the invoice partly paid
        Change change;
        qsizetype listed; // entries then
        bool changedBeforeOpened = false; // changed through the context's own read of its row first
    };
    const Case cases[] = {
        {"left as read", 1, [](StoreContext&, Document&) {}, 6},
        {"a draft's title typed, not saved", 0,
            [](StoreContext&, Document& draft) { draft.setTitle(QStringLiteral("Refonte")); }, 6},
        {"changed before it is opened", 0,
            [](StoreContext&, Document& draft) { draft.setTitle(QStringLiteral("Avant")); }, 6, true},
        {"edited and saved", 0,
            [](StoreContext& context, Document& draft) {
                draft.setTitle(QStringLiteral("Enregistré"));
                ASSERT_TRUE(context.save().has_value());
            },
            6},
        {"edited, then rolled back", 0,
            [](StoreContext& context, Document& draft) {
                draft.setTitle(QStringLiteral("Oublié"));
                context.rollback();
            },
            6},
        {"a payment made to it, not saved", 1,
            [](StoreContext& context, Document& invoice) { paid(context, invoice, 1000); }, 6},
        {"a payment of it saved", 1,
            [](StoreContext& context, Document& invoice) {
                paid(context, invoice, 700);
                ASSERT_TRUE(context.save().has_value());
            },
            6},
        {"its client renamed, not saved", 0,
            [](StoreContext&, Document& draft) {
                ASSERT_NE(draft.client(), nullptr);
                draft.client()->setName(QStringLiteral("Atelier du Nord"));
            },
            6},
        {"given a client made here, not saved", 0,
            [](StoreContext& context, Document& draft) {
                draft.setClient(context.create<Client>(QStringLiteral("Nouveau client"), false));
            },
            6},
        {"deleted, not saved", 1, [](StoreContext& context, Document& invoice) { context.remove(&invoice); },
            5},
        {"a document made beside it, not saved", 0,
            [](StoreContext& context, Document&) {
                context.create<Document>(QStringLiteral("quote"))->setTitle(QStringLiteral("Nouveau"));
            },
            7},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        StoreFile file;
        auto context = *StoreContext::open(file.path());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        const ListedDocuments first = reader.read(paris);
        ASSERT_EQ(first.size(), 6);
        const ListedDocument& entry = *first[test.opened];
        Document* document = nullptr;
        if (test.changedBeforeOpened) {
            auto* held = static_cast<Document*>(context->entity({QStringLiteral("Document"), entry.row}));
            ASSERT_NE(held, nullptr);
            test.change(*context, *held);
            document = reader.documentOf(entry);
            EXPECT_EQ(document, held) << "the entity held, not a second copy of the row";
            EXPECT_EQ(document->title(), QStringLiteral("Avant"));
        } else {
            document = reader.documentOf(entry);
            ASSERT_NE(document, nullptr);
            EXPECT_EQ(document->id(), entry.id);
            EXPECT_EQ(reader.documentOf(entry), document) << "read once";
            test.change(*context, *document);
        }
        const ListedDocuments shown = reader.read(paris);
        EXPECT_FALSE(context->holdsAll(Document::staticKind)) << "no other document was read";
        EXPECT_EQ(shown.size(), test.listed);
        QList<QStringList> shownFields;
        for (const ListedDocument* listed : shown)
            shownFields.append(fields(*listed));
        const bool gone = document->isDeleted();
        EXPECT_EQ(reader.documentOf(entry), gone ? nullptr : document);

        // What every document read as entities lists, with the same change in the context.
        const QList<Document*> documents = context->fetch<Document>();
        EXPECT_EQ(documents.contains(document), !gone);
        const ListedDocuments whole = reader.read(paris);
        ASSERT_EQ(whole.size(), shown.size());
        for (qsizetype index = 0; index < whole.size(); ++index)
            EXPECT_EQ(shownFields[index], fields(*whole[index])) << index;
    }
}

// The file's read matches the entities whatever the store holds: no document, a single one, documents
// waiting for their client among deleted rows (their lines are looked up by row after the list's
// columns are read, and the lists read the rows in two halves), and a file without the reading index
// (one written by an older program), read from the table instead.
TEST(ListedDocumentFile, EveryShapeOfStoreReadsAsTheEntities)
{
    const auto invoice = [](StoreContext& context, const char* status, qint64 amountCents) {
        Document* document = context.create<Document>(QStringLiteral("invoice"));
        document->setStatusRaw(QString::fromLatin1(status));
        if (QByteArrayView(status) != "draft") {
            document->setNumber(QStringLiteral("F-2026-%1").arg(amountCents));
            PartySnapshot frozen;
            frozen.name = QStringLiteral("Client %1").arg(amountCents);
            document->setClientSnapshot(frozen);
        }
        document->setLines({line(amountCents), line(amountCents / 3)});
        document->setVatEnabled(amountCents % 2 == 0);
        return document;
    };
    const auto paidBy = [](StoreContext& context, Document* document, qint64 amountCents) {
        Payment* payment = context.create<Payment>();
        payment->setAmountCents(amountCents);
        payment->setDocument(document);
    };
    struct Case {
        const char* name;
        std::function<void(StoreContext&)> fill;
        bool withoutIndex = false;
    };
    const Case cases[] = {
        {"no document", [](StoreContext&) {}},
        {"a single document, waiting",
            [&](StoreContext& context) { paidBy(context, invoice(context, "sent", 12000), 5000); }},
        {"waiting documents among deleted rows, the first and the last waiting",
            [&](StoreContext& context) {
                QList<Document*> made;
                const char* const statuses[]
                    = {"issued", "paid", "draft", "partiallyPaid", "sent", "cancelled", "paid", "issued"};
                qint64 amount = 1000;
                for (const char* status : statuses)
                    made.append(invoice(context, status, amount += 1001));
                paidBy(context, made[3], 700);
                paidBy(context, made[7], 300);
                ASSERT_TRUE(context.save().has_value());
                for (const int gone : {1, 2, 4})
                    context.remove(made[gone]);
                invoice(context, "issued", 99999); // after the gaps
            }},
        {"a file without the reading index",
            [&](StoreContext& context) {
                paidBy(context, invoice(context, "issued", 4000), 1000);
                invoice(context, "paid", 8000);
            },
            true},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.name);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
        {
            auto context = *StoreContext::open(path);
            shape.fill(*context);
            ASSERT_TRUE(context->save().has_value());
        }
        if (shape.withoutIndex) tavolin::testing::executeRaw(path, "DROP INDEX \"Document_listed\"");

        std::optional<StoredDocuments> stored;
        {
            StoreReader reader(path);
            reader.begin();
            stored = readStoredDocuments(reader, paris);
        }
        ASSERT_TRUE(stored);
        auto context = *StoreContext::open(path);
        context->fetch<Document>();
        const ListedDocuments expected = ListedDocumentReader::of(*context).read(paris);
        ASSERT_EQ(stored->rows.size(), size_t(expected.size()));
        for (size_t index = 0; index < stored->rows.size(); ++index) {
            EXPECT_EQ(stored->rows[index].row, expected[qsizetype(index)]->row) << index;
            EXPECT_EQ(fields(stored->rows[index]), fields(*expected[qsizetype(index)])) << index;
        }

        // The lists' own first read, which takes the documents in two halves at once.
        auto listing = *StoreContext::open(path);
        const ListedDocuments listed = ListedDocumentReader::of(*listing).read(paris);
        EXPECT_EQ(listing->revision(Document::staticKind), 0u) << "read from the file, no document made";
        ASSERT_EQ(listed.size(), expected.size());
        for (qsizetype index = 0; index < listed.size(); ++index) {
            EXPECT_EQ(listed[index]->row, expected[index]->row) << index;
            EXPECT_EQ(fields(*listed[index]), fields(*expected[index])) << index;
        }
    }
}

// The first read made by a worker gives the entries the window's thread would read; a result that
// comes after the documents or the payments changed in the context is left, and the list reads again.
TEST(ListedDocumentFile, TheWorkerReadGivesTheSameEntriesAndIsLeftWhenTheStoreMovedOn)
{
    StoreFile file;
    auto expectedContext = *StoreContext::open(file.path());
    const ListedDocuments expected = ListedDocumentReader::of(*expectedContext).read(paris);
    const auto sameAsExpected = [&](const ListedDocuments& read) {
        ASSERT_EQ(read.size(), expected.size());
        for (qsizetype index = 0; index < read.size(); ++index)
            EXPECT_EQ(fields(*read[index]), fields(*expected[index])) << index;
    };

    {
        auto context = *StoreContext::open(file.path());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        int ready = 0;
        QObject::connect(&reader, &ListedDocumentReader::ready, [&] { ++ready; });
        ASSERT_TRUE(reader.readInBackground(paris));
        EXPECT_TRUE(reader.reading());
        EXPECT_TRUE(reader.readInBackground(paris)) << "one read at a time";
        reader.wait();
        EXPECT_EQ(ready, 1);
        EXPECT_FALSE(reader.readInBackground(paris)) << "the entries are in";
        sameAsExpected(reader.read(paris));
        EXPECT_EQ(context->revision(Document::staticKind), 0u);
    }
    {
        // The payments read before (another section showed them): the worker's entries are taken.
        auto context = *StoreContext::open(file.path());
        ASSERT_FALSE(context->fetch<Payment>().isEmpty());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        ASSERT_TRUE(reader.readInBackground(paris));
        reader.wait();
        EXPECT_FALSE(reader.readInBackground(paris)) << "the entries are in";
        sameAsExpected(reader.read(paris));
        EXPECT_EQ(context->revision(Document::staticKind), 0u);
    }
    {
        // A payment made while the worker read: its result is left and a new read starts.
        auto context = *StoreContext::open(file.path());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        ASSERT_TRUE(reader.readInBackground(paris));
        context->create<Payment>()->setAmountCents(100);
        reader.wait();
        EXPECT_TRUE(reader.readInBackground(paris));
        reader.wait();
        EXPECT_FALSE(reader.readInBackground(paris));
        sameAsExpected(reader.read(paris));
    }
    {
        // The documents read by the context meanwhile: the list follows the entities, and a change to
        // one of them and a new payment are read again.
        auto context = *StoreContext::open(file.path());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        ASSERT_TRUE(reader.readInBackground(paris));
        const QList<Document*> documents = context->fetch<Document>();
        reader.wait();
        EXPECT_FALSE(reader.readInBackground(paris));
        const ListedDocuments read = reader.read(paris);
        sameAsExpected(read);
        EXPECT_EQ(read[1]->document, documents[1]);
        documents[1]->setTitle(QStringLiteral("Site vitrine"));
        Payment* payment = context->create<Payment>();
        payment->setAmountCents(1000);
        payment->setDocument(documents[1]);
        const ListedDocuments edited = reader.read(paris);
        EXPECT_EQ(edited[1]->title, QStringLiteral("Site vitrine"));
        EXPECT_EQ(edited[1]->paidCents, 13500);
    }
    {
        // A read on the window's thread while the worker runs takes the worker's entries.
        auto context = *StoreContext::open(file.path());
        ListedDocumentReader& reader = ListedDocumentReader::of(*context);
        ASSERT_TRUE(reader.readInBackground(paris));
        sameAsExpected(reader.read(paris));
        EXPECT_FALSE(reader.reading());
        EXPECT_FALSE(reader.readInBackground(paris));
    }
}

// The frozen client's name read from the copy's text is what SQLite's JSON functions read there.
TEST(ListedDocumentFile, TheFrozenNameIsReadAsSQLiteReadsIt)
{
    StoreFile file;
    StoreReader reader(file.path());
    ASSERT_TRUE(reader.isOpen());
    const QStringList copies{QStringLiteral(R"({"name":"Nord SARL","city":"Lille"})"),
        QStringLiteral(R"( { "city" : "Lille", "name" : "Caf\u00e9 \"Lune\" \/ 2" } )"),
        QStringLiteral(R"({"address":{"name":"Dedans"},"name":"Dehors"})"),
        QStringLiteral(R"({"address":{"name":"Dedans"}})"), QStringLiteral(R"({"name":"A","name":"B"})"),
        QStringLiteral(R"({"name":12,"name":"B"})"), QStringLiteral(R"({"name":null})"),
        QStringLiteral(R"({"name":""})"), QStringLiteral(R"({})"), QStringLiteral(R"(["name"])"),
        QStringLiteral(R"("name")"), QStringLiteral(R"({"name":"A")"), QStringLiteral(R"({"name":"A"} x)"),
        QStringLiteral(R"({"name":"A",})"), QStringLiteral(R"({"name":"A" "b":1})"), QString(),
        QStringLiteral(R"({"name":"Été","tags":[1,2.5,true,{"x":[]}]})")};
    for (const QString& copy : copies) {
        SCOPED_TRACE(copy.toStdString());
        const QString quoted = QLatin1Char('\'') + QString(copy).replace(u'\'', QStringLiteral("''")) + u'\'';
        const QByteArray query
            = QStringLiteral("SELECT CASE WHEN json_valid(%1) AND json_type(%1, '$.name') = "
                             "'text' THEN json_extract(%1, '$.name') END")
                  .arg(quoted)
                  .toUtf8();
        StoredRows rows(reader, query.constData());
        ASSERT_TRUE(rows.next());
        const std::optional<QString> expected = rows.optionalText(0);
        EXPECT_EQ(frozenClientName(copy.toUtf8()), expected);
    }
}
