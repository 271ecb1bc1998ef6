// Reads that must not guess. Numbering gives a number only when it could read every numbered document of
// the kind: one it could not read would have its number given a second time. Lock checks treat companies
// they cannot read as closures they cannot read: every period stays locked.
#include "../Store/RawStore.h"
#include "EngineFixture.h"
#include "Foundation/ClosureLedger.h"

#include <QTemporaryDir>

namespace tavolin::testing {
namespace {

// Each test begins with a store file on disk that no context holds, containing three issued
// invoices. The tests damage that file with raw writes, then open it afresh, so what they see is
// read from the file and not left over in memory.
class NumberingReads : public EngineFixture {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    // The file-backed context has to be in place before the base set-up runs, because the invoices
    // issued right after it must end up in the file that the tests damage.
    void SetUp() override
    {
        context = std::move(*StoreContext::open(path()));
        EngineFixture::SetUp();
        for (int month = 1; month <= 3; ++month)
            issued(DocumentKind::invoice, day(2025, month, 10));
        // The SQL in the tests picks its rows by F-2025-0002 and F-2025-0003. If the numbers came
        // out otherwise, this fatal check keeps the test body from running.
        ASSERT_EQ(context->fetch<Document>().last()->number(), QStringLiteral("F-2025-0003"));
        context.reset();
    }

    // The store reopened, a new invoice drafted on it and issued.
    WorkflowResult<void> issueOnReopenedStore()
    {
        context = std::move(*StoreContext::open(path()));
        // Pointers kept from set-up belonged to the context that was reset, so both are fetched
        // again before anything is drafted on the new one.
        company = context->fetch<Company>().first();
        client = context->fetch<Client>().first();
        Document* document = draft(DocumentKind::invoice, day(2025, 4, 10));
        return DocumentWorkflow::issue(*document, day(2025, 4, 10), *context);
    }
};

} // namespace

TEST_F(NumberingReads, ADamagedPageOfDocumentsStopsTheNumbering)
{
    zeroPageOf(path(), "Document");
    const auto issuedAgain = issueOnReopenedStore();
    ASSERT_FALSE(issuedAgain);
    EXPECT_EQ(issuedAgain.error().kind, WorkflowError::numberingUnreadable);
    // A zeroed page is reported as damaged, while the wrong column or value of the next test gives
    // readFailed. Both carry the same workflow error, and storeError tells them apart.
    EXPECT_EQ(issuedAgain.error().storeError, StoreError::damaged);
    EXPECT_TRUE(issuedAgain.error().message().startsWith(u"Aucun numéro n'a été donné"));
    EXPECT_FALSE(context->fetch<Document>().first()->number()) << "the draft keeps no number";
}

TEST_F(NumberingReads, AnUnreadableTableOrNumberStopsTheNumbering)
{
    struct Case {
        const char* damage;
        const char* undo;
        StoreError cause;
    };
    // The cases are a missing column, text where a whole number is expected, and a date too large
    // for a double. The last one hits the second invoice, not the latest: one unreadable row
    // anywhere is enough to stop the numbering. Its undo writes 0 and not the February date, since
    // the row only has to be readable again.
    const Case cases[] = {
        {"ALTER TABLE Document RENAME COLUMN number TO numero",
            "ALTER TABLE Document RENAME COLUMN numero TO number", StoreError::readFailed},
        {"UPDATE Document SET numberSequence = 'trois' WHERE number = 'F-2025-0003'",
            "UPDATE Document SET numberSequence = 3 WHERE number = 'F-2025-0003'", StoreError::readFailed},
        {"UPDATE Document SET issueDate = 1e999 WHERE number = 'F-2025-0002'",
            "UPDATE Document SET issueDate = 0 WHERE number = 'F-2025-0002'", StoreError::readFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        executeRaw(path(), c.damage);
        const auto refused = issueOnReopenedStore();
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error().kind, WorkflowError::numberingUnreadable);
        EXPECT_EQ(refused.error().storeError, c.cause);
        // The context is let go before the undo, so the next round opens the repaired file afresh.
        context.reset();
        executeRaw(path(), c.undo);
    }
    // Readable again: the next number follows the three given.
    ASSERT_TRUE(issueOnReopenedStore());
    // The three refused attempts used up no number, so this invoice gets 0004. Its April date sets
    // it apart from the earlier ones.
    EXPECT_EQ(context
                  ->fetch<Document>(
                      [](const Document& document) { return document.issueDate() == day(2025, 4, 10); })
                  .first()
                  ->number(),
        QStringLiteral("F-2025-0004"));
}

TEST_F(NumberingReads, CompaniesThatCannotBeReadLockEveryPeriod)
{
    context = std::move(*StoreContext::open(path()));
    Payment* receipt = context->create<Payment>(day(2025, 1, 20), 5000);
    receipt->setCreatedAt(day(2025, 1, 20));
    ASSERT_TRUE(context->save());
    context.reset();
    // Only the closures column goes missing. Documents and payments stay readable, so the refusal
    // below comes from the ledger and not from the records being linked.
    executeRaw(path(), "ALTER TABLE Company RENAME COLUMN closures TO clotures");

    context = std::move(*StoreContext::open(path()));
    const ClosureLedger ledger = DocumentWorkflow::storeClosureLedger(*context, AccountingBasis::accrual);
    EXPECT_EQ(ledger.unreadableRecord(), QStringLiteral("Entreprise"));
    EXPECT_TRUE(ledger.isClosed(day(2025, 1, 20)));
    Document* invoice = context->fetch<Document>().first();
    Payment* stored = context->fetch<Payment>().first();
    const auto refused = DocumentWorkflow::linkPayment(*stored, *invoice, *context);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, WorkflowError::periodClosed);
    EXPECT_EQ(refused.error().message(), ClosureError::unreadable(QStringLiteral("Entreprise")).message());
    // The refusal comes before the link is made: the payment in memory is still unattached too.
    EXPECT_EQ(stored->document(), nullptr);
    context.reset();

    // Readable again, with no closure: the receipt is attached.
    executeRaw(path(), "ALTER TABLE Company RENAME COLUMN clotures TO closures");
    context = std::move(*StoreContext::open(path()));
    EXPECT_FALSE(DocumentWorkflow::storeClosureLedger(*context, AccountingBasis::accrual).unreadableRecord());
    stored = context->fetch<Payment>().first();
    ASSERT_TRUE(DocumentWorkflow::linkPayment(*stored, *context->fetch<Document>().first(), *context));
    EXPECT_NE(stored->document(), nullptr);
}

} // namespace tavolin::testing
