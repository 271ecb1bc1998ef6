// What the context tells of the entities touched since a revision: those whose values changed, came,
// went or came back, and those a reference came to or left; and when it cannot tell.
#include "Model/Client.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Store/StoreContext.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// The newest revision of the classes a reader of documents and payments reads.
quint64 newestRevision(const StoreContext& context)
{
    return std::max({context.revision(Document::staticKind), context.revision(Payment::staticKind),
        context.revision(Client::staticKind)});
}

template <typename T> QList<Entity*> sorted(QList<T*> entities)
{
    QList<Entity*> result(entities.begin(), entities.end());
    std::sort(result.begin(), result.end());
    return result;
}

std::optional<QList<Entity*>> touched(const StoreContext& context, EntityKind kind, quint64 since)
{
    auto found = context.touchedSince(kind, since);
    if (found) std::sort(found->begin(), found->end());
    return found;
}

} // namespace

TEST(TouchedEntities, NameWhatChangedAndWhatAReferenceCameToOrLeft)
{
    auto context = StoreContext::inMemory();
    Document* first = context->create<Document>();
    Document* second = context->create<Document>();
    Client* client = context->create<Client>(QStringLiteral("Atelier Nord"));
    Payment* paying = context->create<Payment>();
    paying->setDocument(first);
    ASSERT_TRUE(context->save());

    Payment* made = nullptr;
    struct Step {
        const char* what;
        std::function<void()> change;
        std::function<QList<Entity*>()> documents;
        std::function<QList<Entity*>()> payments;
        std::function<QList<Entity*>()> clients;
    };
    const auto none = [] { return QList<Entity*>(); };
    const Step steps[] = {
        {"nothing changed", [] {}, none, none, none},
        {"a payment's amount edited names the payment alone", [&] { paying->setAmountCents(1200); }, none,
            [&] { return sorted(QList{paying}); }, none},
        {"a payment moved touches the document it left and the one it reached",
            [&] { paying->setDocument(second); },
            [&] {
                return sorted(QList{first, second});
            },
            [&] { return sorted(QList{paying}); }, none},
        {"a payment made with its document touches that document",
            [&] {
                auto payment = std::make_unique<Payment>();
                payment->setDocument(first);
                made = context->insert(std::move(payment));
            },
            [&] { return sorted(QList{first}); }, [&] { return sorted(QList{made}); }, none},
        {"a payment removed touches its document", [&] { context->remove(made); },
            [&] { return sorted(QList{first}); }, [&] { return sorted(QList{made}); }, none},
        {"a document's client set touches the document and the client", [&] { second->setClient(client); },
            [&] { return sorted(QList{second}); }, none, [&] { return sorted(QList{client}); }},
        {"a save touches nothing", [&] { ASSERT_TRUE(context->save()); }, none, none, none},
        {"a document removed touches it and its client", [&] { context->remove(second); },
            [&] { return sorted(QList{second}); }, none, [&] { return sorted(QList{client}); }},
        // The payment names the second document all along: only the document comes back.
        {"a rollback touches what it puts back and what that names again", [&] { context->rollback(); },
            [&] { return sorted(QList{second}); }, none, [&] { return sorted(QList{client}); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const quint64 since = newestRevision(*context);
        step.change();
        EXPECT_EQ(touched(*context, Document::staticKind, since), step.documents());
        EXPECT_EQ(touched(*context, Payment::staticKind, since), step.payments());
        EXPECT_EQ(touched(*context, Client::staticKind, since), step.clients());
    }
    EXPECT_EQ(second->client(), client);
    EXPECT_EQ(paying->document(), second);
}

TEST(TouchedEntities, AreNotToldOnceTheClassIsReadWholeDroppedOrTooMuchChanged)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        auto context = *StoreContext::open(path);
        for (int index = 0; index < 3; ++index)
            context->create<Document>();
        ASSERT_TRUE(context->save());
    }
    auto context = *StoreContext::open(path);
    // Read whole after the revision asked about: every document is new to a reader of before.
    const quint64 beforeReading = newestRevision(*context);
    const QList<Document*> documents = context->fetch<Document>();
    ASSERT_EQ(documents.size(), 3);
    EXPECT_EQ(context->touchedSince(Document::staticKind, beforeReading), std::nullopt);
    const quint64 read = newestRevision(*context);
    EXPECT_EQ(touched(*context, Document::staticKind, read), QList<Entity*>());

    // Thousands of edits of a few documents, each touched once as its turn comes.
    for (int turn = 0; turn < 5000; ++turn)
        documents[turn % 2]->setTitle(QString::number(turn));
    EXPECT_EQ(context->touchedSince(Document::staticKind, read), std::nullopt);
    const quint64 edited = newestRevision(*context);
    documents[2]->setTitle(QStringLiteral("Refonte"));
    EXPECT_EQ(touched(*context, Document::staticKind, edited), sorted(QList{documents[2]}));

    // A reload drops every entity: what was read before is all of another store.
    const quint64 beforeReload = newestRevision(*context);
    context->reload();
    EXPECT_EQ(context->touchedSince(Document::staticKind, beforeReload), std::nullopt);
}
