/*
 * Checks how a payment is entered on an invoice: what the entry proposes, when it can be
 * confirmed, what confirming stores or refuses, and which booking date it gives for a day in a
 * closed period. The fixture issues invoices and records earlier payments through
 * DocumentWorkflow. A PaymentEntry is then built on the invoice and takes its starting amounts
 * from what is due at that moment, so earlier payments have to be recorded first. The tests change
 * its public fields and call confirm(), which saves through the shared context.
 */
#include "Documents/Detail/PaymentEntry.h"

#include "EngineFixture.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/PeriodClosure.h"
#include "TestSupport.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

class PaymentEntryTest : public EngineFixture {
protected:
    // An issued invoice of `priceCents` before 20 % VAT, in `currency`.
    Document* invoice(const QString& currency = QStringLiteral("EUR"), qint64 priceCents = 10000)
    {
        Document* document = draft(DocumentKind::invoice, day(2026, 2, 2), priceCents);
        document->setCurrencyCode(currency);
        // A foreign invoice also gets its VAT in euros before it is issued. A fifth of the price
        // is the 20 % rate at one euro for one unit: 10000 gives 2000. The comparison is exact, so
        // "eur" takes this path as well.
        if (currency != u"EUR") document->setVatEURCents(priceCents / 5);
        const auto result = DocumentWorkflow::issue(*document, day(2026, 2, 2), *context);
        // EXPECT and not ASSERT, because a fatal check cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(result) << qPrintable(result.error().message());
        return document;
    }

    // `euros` is the sum received, `inCurrency` the same payment in the document's currency, left
    // out for a euro invoice. A failed ASSERT here leaves only this helper, not the test that
    // called it.
    void pay(Document& document, qint64 euros, std::optional<qint64> inCurrency = std::nullopt)
    {
        const auto paid = DocumentWorkflow::recordPayment(
            document, euros, day(2026, 2, 10), PaymentMethod::cash, {}, inCurrency, *context);
        ASSERT_TRUE(paid) << qPrintable(paid.error().message());
    }
};

// A change that the store refuses to write, so that the next save fails.
struct FailingSave {
    // The client was never created in the context, so the document points outside the store. This
    // object must outlive the document's stay in the context, which holds a pointer to its member.
    explicit FailingSave(StoreContext& context)
    {
        Document* broken = context.create<Document>();
        broken->setClient(&stranger);
    }
    Client stranger{QStringLiteral("Hors du magasin")};
};

} // namespace

TEST_F(PaymentEntryTest, StartsWithWhatIsStillDueInTheRightField)
{
    struct Case {
        const char* name;
        QString currency;
        QList<std::pair<qint64, std::optional<qint64>>> earlier; // euros, document currency
        qint64 amount;
        qint64 foreign;
        bool canConfirm;
    };
    // Each invoice totals 12000. After 2000 paid, 10000 is due; after 13000, the proposal stops at
    // 0 instead of going negative, and 0 cannot be confirmed. In dollars, 12000 − 2000 goes to the
    // foreign field, and the euro amount stays 0 until someone types it, so the entry is not
    // ready.
    const QList<Case> cases{
        {"euro, partly paid", QStringLiteral("EUR"), {{2000, std::nullopt}}, 10000, 0, true},
        {"euro, overpaid", QStringLiteral("EUR"), {{13000, std::nullopt}}, 0, 0, false},
        // Earlier payments count in the document's currency, not in the euros received.
        {"dollars, partly paid", QStringLiteral("USD"), {{1500, 2000}}, 0, 10000, false},
        {"lower-case euro code is a foreign currency", QStringLiteral("eur"), {}, 0, 12000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Document* document = invoice(test.currency);
        for (const auto& [euros, inCurrency] : test.earlier)
            pay(*document, euros, inCurrency);
        const PaymentEntry entry(*document, *context);
        EXPECT_EQ(entry.isEuroInvoice(), test.currency == u"EUR");
        EXPECT_EQ(entry.amountCents, test.amount);
        EXPECT_EQ(entry.foreignCents, test.foreign);
        EXPECT_EQ(entry.canConfirm(), test.canConfirm);
    }
}

TEST_F(PaymentEntryTest, AForeignCurrencyNeedsBothAmounts)
{
    PaymentEntry entry(*invoice(QStringLiteral("USD")), *context);
    EXPECT_EQ(entry.foreignAmountCaption(), QStringLiteral("Montant réglé en USD"));
    // The foreign field already holds the 12000 due, so the euro amount is all that is missing.
    entry.amountCents = 11000;
    EXPECT_TRUE(entry.canConfirm());
    entry.foreignCents = 0;
    EXPECT_FALSE(entry.canConfirm());
    entry.foreignCents = 12000;
    entry.reference = QStringLiteral("  VIR 42 ");
    entry.method = PaymentMethod::paypal;
    const auto payment = entry.confirm();
    ASSERT_TRUE(payment) << qPrintable(payment.error().message());
    EXPECT_EQ((*payment)->amountCents(), 11000);
    EXPECT_EQ((*payment)->documentCurrencyCents(), 12000);
    EXPECT_EQ((*payment)->reference(), QStringLiteral("  VIR 42 ")); // stored as typed
    // Paid because 12000 in dollars covers the total of 12000. The 11000 euros received do not
    // count towards it.
    EXPECT_EQ(tavolin::status(entry.invoice()), DocumentStatus::paid);
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(PaymentEntryTest, RefusalsAndFailedSavesComeBackAsMessagesAndStoreNothing)
{
    // The exact French text is compared below, so the language is fixed while this object lives.
    AppLanguage::Override french(AppLanguage::french);
    Document* unnumbered = draft(DocumentKind::invoice, day(2026, 2, 2));
    ASSERT_TRUE(context->save());
    PaymentEntry draftEntry(*unnumbered, *context);
    draftEntry.amountCents = 500;
    EXPECT_EQ(draftEntry.confirm().error().message(),
        QStringLiteral("Cette action ne s'applique qu'à une facture émise."));

    Document* issuedInvoice = invoice();
    PaymentEntry entry(*issuedInvoice, *context);
    // Added only once the invoice is issued, since saves fail from here on.
    FailingSave failing(*context);
    const auto failed = entry.confirm();
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, WorkflowError::storeFailed);
    EXPECT_FALSE(failed.error().message().isEmpty());
    // Checked before the rollback below, so this is the state confirm() itself leaves after a
    // failed save.
    EXPECT_EQ(context->count<Payment>(), 0);
    EXPECT_EQ(tavolin::status(*issuedInvoice), DocumentStatus::issued);
    // Drops the broken document while the client it points to still exists.
    context->rollback();
}

TEST_F(PaymentEntryTest, ADateInAClosedPeriodIsBookedAtTheFirstOpenDayButKeepsItsOwnDate)
{
    // Closed up to 31 March, by a closure made on 5 April. The first open day is therefore 1
    // April, but only when seen from a moment after the closure was made.
    company->setClosures({PeriodClosure{day(2026, 3, 31), day(2026, 4, 5)}});
    ASSERT_TRUE(context->save());
    PaymentEntry entry(*invoice(), *context, day(2026, 3, 15).addingSeconds(10 * 3600));
    const Instant now = day(2026, 4, 20);
    EXPECT_EQ(entry.lateBookingDate(now), day(2026, 4, 1));
    // Before the closure was made the same date was still open.
    EXPECT_EQ(entry.lateBookingDate(day(2026, 4, 2)), std::nullopt);
    entry.setDay(QDate(2026, 4, 1));
    EXPECT_EQ(entry.date, day(2026, 4, 1).addingSeconds(10 * 3600)); // the time of day stays
    EXPECT_EQ(entry.lateBookingDate(now), std::nullopt);

    entry.setDay(QDate(2026, 3, 15));
    const auto payment = entry.confirm();
    ASSERT_TRUE(payment);
    // The payment keeps 15 March at ten o'clock, and the later booking day does not replace it.
    EXPECT_EQ((*payment)->date(), day(2026, 3, 15).addingSeconds(10 * 3600));
}

TEST_F(PaymentEntryTest, WithoutACompanyNoDateIsLate)
{
    Document* document = invoice();
    context->remove(company);
    ASSERT_TRUE(context->save());
    // With no company there is no closure to find, so even a day in 2001 is not late.
    PaymentEntry entry(*document, *context, day(2001, 1, 1));
    EXPECT_EQ(entry.lateBookingDate(), std::nullopt);
}
