/*
 * Turns an issued invoice into a recurring template and checks what the template holds, then what
 * remains when its save fails. The first test fills an invoice, issues it and compares the saved
 * template with it field by field. The second puts the context in a state it cannot save before
 * asking for the template. Both work on the context of EngineFixture.
 */
#include "Accounting/Registers/RecurringTemplates.h"

#include "../Documents/EngineFixture.h"
#include "Foundation/AppLanguage.h"
#include "Model/Brand.h"
#include "Model/RecurringInvoice.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class RecurringTemplatesTest : public EngineFixture {
protected:
    DocumentLine line(const char* label, qint64 priceCents)
    {
        DocumentLine made;
        made.label = QString::fromUtf8(label);
        made.unitPriceCents = priceCents;
        made.vatRateBP = 2000;
        return made;
    }
};

} // namespace

TEST_F(RecurringTemplatesTest, ATemplateRepeatsTheInvoiceWithoutItsDeductedDeposits)
{
    Brand* brand = context->create<Brand>(QStringLiteral("Studio"));
    Document* invoice = draft(DocumentKind::invoice, day(2026, 1, 31));
    const DocumentLine hosting = line("Hébergement", 5000);
    const DocumentLine offered = line("Nom de domaine offert", 0);
    // The deduction sits between two lines that must be kept, so the test also covers their order.
    // The offered line costs 0 and stays: only the line at -3000 goes, which leaves two of the
    // three.
    invoice->setLines({hosting, line("Acompte déduit", -3000), offered});
    invoice->setTitle(QStringLiteral("Maintenance du site"));
    invoice->setNotes(QStringLiteral("Merci"));
    invoice->setPaymentTerms(QStringLiteral("30 jours"));
    invoice->setBrandID(brand->id());
    ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2026, 1, 31), *context));

    const auto made = RecurringTemplates::makeTemplate(*invoice, 3, day(2026, 4, 30), *context);
    ASSERT_TRUE(made) << qPrintable(made.error().message());
    RecurringInvoice* recurring = *made;
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(recurring->title(), QStringLiteral("Maintenance du site"));
    EXPECT_EQ(recurring->intervalMonths(), 3);
    EXPECT_EQ(recurring->nextDate(), day(2026, 4, 30));
    EXPECT_TRUE(recurring->isActive());
    EXPECT_EQ(recurring->notes(), QStringLiteral("Merci"));
    EXPECT_EQ(recurring->paymentTerms(), QStringLiteral("30 jours"));
    EXPECT_EQ(recurring->brandID(), brand->id());
    EXPECT_EQ(recurring->client(), client);
    const QList<DocumentLine> lines = recurring->lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines.at(0).label, hosting.label);
    EXPECT_EQ(lines.at(1).label, offered.label);
    // New identifiers: editing the template's lines never touches the invoice's.
    EXPECT_NE(lines.at(0).id, hosting.id);
    EXPECT_NE(lines.at(1).id, offered.id);
    EXPECT_EQ(lines.at(0).unitPriceCents, 5000);
}

TEST_F(RecurringTemplatesTest, AFailedSaveLeavesNoTemplateAndSaysWhy)
{
    AppLanguage::Override french(AppLanguage::french);
    Document* invoice = issued(DocumentKind::invoice, day(2026, 1, 5));
    Client stranger(QStringLiteral("Hors du magasin"));
    // This client lives on the stack and was never created in the context, so a document pointing
    // to it makes the next save fail. That is how makeTemplate is brought to storeFailed with a
    // valid invoice.
    context->create<Document>()->setClient(&stranger);
    const auto made = RecurringTemplates::makeTemplate(*invoice, 1, day(2026, 2, 5), *context);
    ASSERT_FALSE(made);
    EXPECT_EQ(made.error().kind, WorkflowError::storeFailed);
    EXPECT_FALSE(made.error().message().isEmpty());
    EXPECT_EQ(context->count<RecurringInvoice>(), 0);
    // The rollback drops the document that pointed to the stranger, which is why the last save
    // succeeds.
    context->rollback();
    EXPECT_EQ(context->count<RecurringInvoice>(), 0);
    EXPECT_TRUE(context->save());
}
