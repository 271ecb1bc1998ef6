/*
 * Checks the shell's store against a real StoreContext rather than a fake, going in through one
 * side and looking from the other. A company profile set through the store is fetched back as a
 * Company, and clients and documents created in the context come back as rows for the search
 * index. Both sides work on the single context that context() returns, so an edit made there is
 * seen by the store. The last test writes to a file, closes it and computes a threshold from what
 * a second, read-only context finds.
 */
#include "App/StoreShellStore.h"

#include "Foundation/DocumentLine.h"
#include "Foundation/Instant.h"
#include "Foundation/Thresholds.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

using namespace tavolin;

// Reading the profile is what creates a missing company: the count goes from 0 to 1 on company(),
// and it must still be 1 after the edit, so setCompany changes that row instead of adding one.
TEST(StoreShellStore, TheCompanyIsMadeWhenMissingAndEditedInPlace)
{
    StoreShellStore store(StoreContext::inMemory());
    StoreContext& context = store.context();
    EXPECT_EQ(context.count<Company>(), 0);
    CompanyProfile profile = store.company();
    EXPECT_EQ(context.count<Company>(), 1);
    EXPECT_FALSE(profile.missingIdentification().isEmpty());

    // Attached after the first read, so the count starts at zero for the edits below and leaves
    // out whatever the creation sent.
    QSignalSpy changed(&store, &ShellStore::companyChanged);
    profile.name = QStringLiteral("Atelier Lumière");
    profile.siren = QStringLiteral("123456789");
    profile.legalFormRaw = QStringLiteral("sasu");
    profile.shareCapitalCents = 100000;
    profile.activityStart = QDateTime(QDate(2025, 9, 1), QTime(0, 0));
    store.setCompany(profile);
    // The signal comes with setCompany itself, before anything is saved. The total of 2 at the end
    // leaves one more for both saves together, so an edit is not announced again for nothing.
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
    // Quantities are in thousandths and prices in cents: 2000 is 2 units, and 2 × 1250 gives the
    // 2500 cents expected of totalCents.
    line.quantityMilli = 2000;
    line.unitPriceCents = 1250;
    invoice->setLines({line});
    // This quote gets neither a client nor a number, so its row has to fall back on "Sans client"
    // and "Brouillon" instead of showing empty text.
    Document* quote = context.create<Document>(QStringLiteral("quote"));
    quote->setStatusRaw(QStringLiteral("superseded"));
    ASSERT_TRUE(context.save().has_value());

    // The checks by index count on the invoice, created first, being the first row.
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
    // An id that no document has gives no kind at all, which callers must tell apart from a real
    // one.
    EXPECT_EQ(store.documentKind(QUuid::createUuid()), std::nullopt);
    ASSERT_EQ(store.searchableClients().size(), 1);
    EXPECT_EQ(store.searchableClients()[0].city, QStringLiteral("Nantes"));
}

TEST(StoreShellStore, TheCreationYearsCeilingCountsWholeDaysWhateverTheHourTheStartWasSet)
{
    // 18 March 2026: 289 days of activity out of 365, the fraction of a cent dropped.
    const qint64 expected = 8360000LL * 289 / 365;
    // The product is 2416040000, past the signed 32-bit range, hence the LL on the first factor.
    // It has to come before the division: 289 / 365 alone would be 0 in whole numbers. The
    // quotient, 6619287.67, is cut to 6619287.
    ASSERT_EQ(expected, 6619287);
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const QDate day(2026, 3, 18);
    // Each entry is some hour of 18 March, so one expected value serves them all. Seen from Paris,
    // 00:30 in Martinique is 05:30 and 23:30 in Tokyo is 15:30, both still on the 18th.
    const QDateTime starts[] = {
        day.startOfDay(),
        QDateTime(day, QTime(0, 0, 21)),
        QDateTime(day, QTime(0, 30)),
        QDateTime(day, QTime(14, 23, 21, 517)),
        QDateTime(day, QTime(23, 59, 59, 999)),
        // Typed on a machine set to another zone, still the 18th there.
        QDateTime(day, QTime(0, 30), QTimeZone("America/Martinique")).toLocalTime(),
        QDateTime(day, QTime(23, 30), QTimeZone("Asia/Tokyo")).toLocalTime(),
    };
    for (const QDateTime& start : starts) {
        SCOPED_TRACE(start.toString(Qt::ISODateWithMs).toStdString());
        // A new folder for each start, so that every pass begins without a company and reads back
        // only its own date.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
        {
            // The inner block destroys this store before the file is opened again, so the check
            // below sees what reached the disk and not what the writer held in memory.
            StoreShellStore store(*StoreContext::open(path));
            CompanyProfile profile = store.company();
            profile.legalFormRaw = QStringLiteral("ei");
            profile.activityStart = start;
            store.setCompany(profile);
            ASSERT_TRUE(store.save().has_value());
        }
        // Read back from the file, as the home screen does at the next start.
        const auto context = StoreContext::openReadOnly(path);
        ASSERT_TRUE(context.has_value());
        const Company* company = (*context)->fetch<Company>().first();
        const auto status = ThresholdStatus::compute(2026, {}, regimeProfile(*company), paris);
        ASSERT_TRUE(status.has_value());
        EXPECT_TRUE(status->prorated);
        EXPECT_EQ(status->microLimit, expected);
    }
}
