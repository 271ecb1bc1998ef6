// Lists kept inside records (closures of the books, document lines) that cannot be read from the file:
// the rules that depend on them fail closed, and nothing writes over them.
#include "Foundation/PeriodClosure.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Model/PieceRules.h"
#include "RawStore.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// One fixed zone serves the fixture and the checks, so the day boundaries of the closures don't
// depend on the machine's own time zone.
const Calendar paris = Calendar::inZone("Europe/Paris");

// Gives the first instant of the day in Paris: at(2024, 12, 31) is the midnight that begins 31
// December, not the one that ends it.
Instant at(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

class UnreadableLists : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }
    // Each call reads the file through a new context that the caller owns, so a test sees what is
    // stored and not the objects of an earlier context.
    std::unique_ptr<StoreContext> open() { return std::move(*StoreContext::open(path())); }

    // A company under real bookkeeping whose books are closed through 2024, and a payment of 2025.
    void SetUp() override
    {
        auto context = open();
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Nord"));
        company->setActivityStart(at(2023, 1, 1));
        setLegalForm(*company, LegalForm::sasu);
        // This is the single closure that the last check of the lines test counts.
        ASSERT_TRUE(close(*company, at(2024, 12, 31), at(2025, 1, 10), paris));
        // Dated after the closed period, so with readable closures this payment is open. A lock
        // found on it later can only come from the damage.
        Payment* payment = context->create<Payment>(at(2025, 3, 1), 1000);
        payment->setCreatedAt(at(2025, 3, 1));
        DocumentLine line;
        line.label = QStringLiteral("Conseil");
        line.quantityMilli = 1000;
        line.unitPriceCents = 50000;
        context->create<Document>()->setLines({line});
        ASSERT_TRUE(context->save());
    }
};

} // namespace

TEST_F(UnreadableLists, UnreadableClosuresLockEveryPeriodAndAreNeverOverwritten)
{
    // The first value is not complete JSON and fails to parse. The second parses, and fails only
    // when its number has to become a date.
    const char* damages[] = {
        "UPDATE Company SET closures = '[{\"through\": 757382400, \"closedAt\":'", // cut short
        "UPDATE Company SET closures = '[{\"through\": 1e300, \"closedAt\": 758000000}]'", // no date holds it
    };
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        tavolin::testing::executeRaw(path(), damage);
        // Taken after the damage, as raw text, to compare with what the column holds once the
        // context has saved.
        const QString stored = tavolin::testing::queryRaw(path(), "SELECT closures FROM Company");
        {
            auto context = open();
            Company* company = context->fetch<Company>().first();
            Payment* payment = context->fetch<Payment>().first();
            // The checked read tells an unreadable list from an empty one; closures() gives an
            // empty list for both.
            EXPECT_FALSE(company->closuresChecked());
            EXPECT_TRUE(company->closures().isEmpty()) << "read as empty for display only";

            // Read as empty, the closures would open 2024 again; unreadable, they lock everything.
            const ClosureLedger ledger = closureLedger(*company, paris);
            EXPECT_TRUE(ledger.unreadableRecord());
            // March 2025 lies beyond the closure through 2024, so this date is closed only because
            // the record is unreadable.
            EXPECT_TRUE(ledger.isClosed(at(2025, 3, 1)));
            EXPECT_TRUE(ledger.isClosed(at(2024, 6, 1)));
            EXPECT_TRUE(isLocked(ledger, *payment));
            EXPECT_TRUE(closingChoices(*company, at(2025, 7, 1), paris).isEmpty());

            // Closing again would save a list holding the new closure only.
            const auto closed = close(*company, at(2025, 6, 30), at(2025, 7, 1), paris);
            ASSERT_FALSE(closed);
            EXPECT_EQ(closed.error().kind, ClosureError::unreadableClosures);
            EXPECT_TRUE(closed.error().message().contains(u"Atelier Nord"))
                << closed.error().message().toStdString();

            // Set up after the reads above, so the one signal counted comes from the refused
            // setClosures.
            QSignalSpy readFailed(context.get(), &StoreContext::readFailed);
            company->setClosures({PeriodClosure{at(2025, 6, 30), at(2025, 7, 1)}});
            EXPECT_EQ(readFailed.count(), 1);
            EXPECT_FALSE(company->closuresChecked()) << "the unreadable value stays";
            // A change to another field of the same record gives the save something to write,
            // which puts the damaged column at risk of being written over.
            company->setCity(QStringLiteral("Lille"));
            ASSERT_TRUE(context->save());
        }
        // Queried once the block has ended and its context is gone, so the answer comes from the
        // file.
        EXPECT_EQ(tavolin::testing::queryRaw(path(), "SELECT closures FROM Company"), stored);
        EXPECT_EQ(tavolin::testing::queryRaw(path(), "SELECT city FROM Company"), u"Lille");
    }
}

TEST_F(UnreadableLists, UnreadableLinesAreAnErrorForCheckedReadsAndAreNeverReplaced)
{
    // Well-formed JSON with a word where the quantity should be a number: one bad field makes the
    // whole list unreadable.
    tavolin::testing::executeRaw(
        path(), "UPDATE Document SET lines = '[{\"label\": \"Conseil\", \"quantityMilli\": \"beaucoup\"}]'");
    {
        auto context = open();
        Document* document = context->fetch<Document>().first();
        const auto lines = document->linesChecked();
        ASSERT_FALSE(lines);
        EXPECT_TRUE(document->lines().isEmpty());
        QList<DocumentLine> edited = document->lines();
        edited.append(DocumentLine{});
        document->setLines(edited); // a read-modify-write that would lose the line it could not read
        EXPECT_FALSE(document->linesChecked());
        // As with the city above, an accepted edit makes the save write this record while its
        // lines stay unreadable.
        document->setTitle(QStringLiteral("Titre"));
        ASSERT_TRUE(context->save());
    }
    EXPECT_EQ(tavolin::testing::queryRaw(path(), "SELECT lines FROM Document"),
        u"[{\"label\": \"Conseil\", \"quantityMilli\": \"beaucoup\"}]");
    // A readable list is read and replaced as usual.
    auto context = open();
    Company* company = context->fetch<Company>().first();
    // Only the document was damaged here, so the company still holds the closure made in SetUp.
    ASSERT_TRUE(company->closuresChecked());
    EXPECT_EQ(company->closuresChecked()->size(), 1);
}
