#include "App/StoreShellStore.h"

#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(StoreShellStore, TheCompanyIsMadeWhenMissingAndEditedInPlace)
{
    StoreShellStore store(StoreContext::inMemory());
    StoreContext& context = store.context();
    EXPECT_EQ(context.count<Company>(), 0);
    CompanyProfile profile = store.company();
    EXPECT_EQ(context.count<Company>(), 1);
    EXPECT_FALSE(profile.missingIdentification().isEmpty());

    QSignalSpy changed(&store, &ShellStore::companyChanged);
    profile.name = QStringLiteral("Atelier Lumière");
    profile.siren = QStringLiteral("123456789");
    profile.legalFormRaw = QStringLiteral("sasu");
    profile.shareCapitalCents = 100000;
    profile.activityStart = QDateTime(QDate(2025, 9, 1), QTime(0, 0));
    store.setCompany(profile);
    EXPECT_EQ(changed.count(), 1);
    ASSERT_TRUE(store.save().has_value());
    const Company* saved = context.fetch<Company>().first();
    EXPECT_EQ(saved->name(), QStringLiteral("Atelier Lumière"));
    EXPECT_EQ(saved->legalFormRaw(), QStringLiteral("sasu"));
    EXPECT_EQ(saved->shareCapitalCents(), 100000);
    EXPECT_EQ(store.company().activityStart, profile.activityStart);
    EXPECT_EQ(context.count<Company>(), 1);

    // A company saved by another screen reaches the shell too.
    context.fetch<Company>().first()->setLegalFormRaw(QStringLiteral("ei"));
    ASSERT_TRUE(context.save().has_value());
    EXPECT_EQ(changed.count(), 2);
}

TEST(StoreShellStore, DocumentsAndClientsAreReadForTheSearchIndex)
{
    StoreShellStore store(StoreContext::inMemory());
    StoreContext& context = store.context();
    Client* client = context.create<Client>(QStringLiteral("Boulangerie Martin"));
    client->setCity(QStringLiteral("Nantes"));
    Document* invoice = context.create<Document>(QStringLiteral("invoice"));
    invoice->setClient(client);
    invoice->setStatusRaw(QStringLiteral("paid"));
    invoice->setNumber(QStringLiteral("F-2026-0007"));
    DocumentLine line;
    line.label = QStringLiteral("Pains");
    line.quantityMilli = 2000;
    line.unitPriceCents = 1250;
    invoice->setLines({line});
    Document* quote = context.create<Document>(QStringLiteral("quote"));
    quote->setStatusRaw(QStringLiteral("superseded"));
    ASSERT_TRUE(context.save().has_value());

    const QList<SearchableDocument> documents = store.searchableDocuments();
    ASSERT_EQ(documents.size(), 2);
    EXPECT_EQ(documents[0].displayNumber, QStringLiteral("F-2026-0007"));
    EXPECT_EQ(documents[0].clientName, QStringLiteral("Boulangerie Martin"));
    EXPECT_EQ(documents[0].statusLabel, QStringLiteral("Payée"));
    EXPECT_EQ(documents[0].totalCents, 2500);
    EXPECT_FALSE(documents[0].superseded);
    EXPECT_TRUE(documents[1].superseded);
    EXPECT_EQ(documents[1].displayNumber, QStringLiteral("Brouillon"));
    EXPECT_EQ(documents[1].clientName, QStringLiteral("Sans client"));
    EXPECT_EQ(store.documentCount(), 2);
    EXPECT_EQ(store.documentKind(quote->id()), DocumentKind::quote);
    EXPECT_EQ(store.documentKind(QUuid::createUuid()), std::nullopt);
    ASSERT_EQ(store.searchableClients().size(), 1);
    EXPECT_EQ(store.searchableClients()[0].city, QStringLiteral("Nantes"));
}
