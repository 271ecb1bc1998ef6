// Numbering gives a number only when it could read every numbered document of the kind: one it could not
// read would have its number given a second time.
#include "../Store/RawStore.h"
#include "EngineFixture.h"

#include <QTemporaryDir>

namespace tavolin::testing {
namespace {

class NumberingReads : public EngineFixture {
protected:
    QTemporaryDir folder;
    QString path() const { return folder.filePath(QStringLiteral("Zurevi.store")); }

    void SetUp() override
    {
        context = std::move(*StoreContext::open(path()));
        EngineFixture::SetUp();
        for (int month = 1; month <= 3; ++month)
            issued(DocumentKind::invoice, day(2025, month, 10));
        ASSERT_EQ(context->fetch<Document>().last()->number(), QStringLiteral("F-2025-0003"));
        context.reset();
    }

    // The store reopened, a new invoice drafted on it and issued.
    WorkflowResult<void> issueOnReopenedStore()
    {
        context = std::move(*StoreContext::open(path()));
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
        context.reset();
        executeRaw(path(), c.undo);
    }
    // Readable again: the next number follows the three given.
    ASSERT_TRUE(issueOnReopenedStore());
    EXPECT_EQ(context
                  ->fetch<Document>(
                      [](const Document& document) { return document.issueDate() == day(2025, 4, 10); })
                  .first()
                  ->number(),
        QStringLiteral("F-2025-0004"));
}

} // namespace tavolin::testing
