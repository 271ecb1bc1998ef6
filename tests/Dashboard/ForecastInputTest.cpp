/*
 * Checks how ForecastInput turns the contents of a store into a CashForecast::Input, and how the
 * forecast settings are kept in user defaults. The fixture fills a store with one company and one
 * client; a test adds its own documents, payments or expenses and calls assembled(), which saves
 * them and gathers the input as of 15 June 2025 in Paris. The lists obtained are then compared
 * whole, so an entry too many, a missing one or a changed order fails the test. Amounts are in
 * cents, and the expected totals of invoices and quotes include VAT. The settings test at the end
 * needs no store.
 */
#include "Dashboard/ForecastInput.h"

#include "DashboardTestSupport.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"

#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::paris;

namespace {

// A single line is enough, since the tests look at totals. Rates are in basis points: 2000 is 20
// %, so 100000 net becomes 120000 with VAT.
QList<DocumentLine> linesOf(qint64 netCents, qint64 vatBP = 2000)
{
    DocumentLine line;
    line.label = QStringLiteral("Prestation");
    line.unitPriceCents = netCents;
    line.vatRateBP = vatBP;
    return {line};
}

class ForecastAssembly : public ::testing::Test {
protected:
    // The tests lean on this baseline: the "ei" form brings contribution estimates, being outside
    // the VAT franchise adds VAT to recurring invoices, and the 30-day term dates the accepted
    // quotes. Changing one of them shifts the expected figures below.
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        company->setLegalFormRaw(QStringLiteral("ei"));
        company->setActivityStart(at(2024, 1, 1));
        company->setVatFranchise(false);
        company->setPaymentTermDays(30);
        client = context->create<Client>(QStringLiteral("Atelier Nord"), true);
    }

    // Builds an unsaved document with what the forecast reads: kind, status, currency, VAT, client
    // and a due date of 10 July 2025. The number is optional because a draft has none. The caller
    // may still alter the result before assembled() saves it.
    Document* document(const char* kind, const char* status, std::optional<QString> number, qint64 netCents,
        const char* currency = "EUR")
    {
        auto* made = context->create<Document>(QString::fromLatin1(kind));
        made->setStatusRaw(QString::fromLatin1(status));
        made->setNumber(number);
        made->setCurrencyCode(QString::fromLatin1(currency));
        made->setVatEnabled(true);
        made->setLines(linesOf(netCents));
        made->setClient(client);
        made->setDueDate(at(2025, 7, 10));
        return made;
    }

    // Saves first, so that whatever the test has just created or changed is in the store when the
    // input is gathered; it can be called again after each change. The result has two layers: the
    // outer one tells whether gathering succeeded, the inner one whether there was a company to
    // forecast for. Both are expected here, which is why the case without a company calls
    // assemble() directly.
    CashForecast::Input assembled(ForecastInput::Settings settings = {})
    {
        EXPECT_TRUE(context->save());
        const auto input = ForecastInput::assemble(*context, settings, at(2025, 6, 15, 14), paris());
        EXPECT_TRUE(input.has_value());
        EXPECT_TRUE(input->has_value());
        return input.value().value_or(CashForecast::Input{});
    }

    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    Company* company = nullptr;
    Client* client = nullptr;
};

} // namespace

// Of the eight documents three remain: the plain issued invoice, the partly paid one and the one
// of unknown kind. The others drop out for their currency, their status or for being a credit
// note.
TEST_F(ForecastAssembly, OnlyIssuedEuroInvoicesNotPaidNorCancelledAreForecastForTheirRestDue)
{
    document("invoice", "issued", QStringLiteral("F-2025-0001"), 100000);
    document("invoice", "issued", QStringLiteral("F-2025-0002"), 100000, "USD");
    document("invoice", "draft", std::nullopt, 100000);
    document("invoice", "paid", QStringLiteral("F-2025-0003"), 100000);
    document("invoice", "cancelled", QStringLiteral("F-2025-0004"), 100000);
    document("creditNote", "issued", QStringLiteral("A-2025-0001"), 50000);
    Document* partly = document("invoice", "partiallyPaid", QStringLiteral("F-2025-0005"), 50000);
    // The invoice comes to 60000 with VAT; less the 20000 received, 40000 is still due, and that
    // is the amount forecast.
    context->create<Payment>(at(2025, 6, 1), 20000)->setDocument(partly);
    document("mystery", "sent", QStringLiteral("X-1"), 1000); // an unknown kind reads as an invoice

    const CashForecast::Input input = assembled();
    EXPECT_EQ(input.unpaidInvoices,
        (QList<CashForecast::UnpaidInvoice>{
            {QStringLiteral("F-2025-0001"), QStringLiteral("Atelier Nord"), at(2025, 7, 10), 120000},
            {QStringLiteral("F-2025-0005"), QStringLiteral("Atelier Nord"), at(2025, 7, 10), 40000},
            {QStringLiteral("X-1"), QStringLiteral("Atelier Nord"), at(2025, 7, 10), 1200}}));
    // assembled() passes 14 h as the present time: the input keeps the day and drops the hour.
    EXPECT_EQ(input.today, at(2025, 6, 15));
    EXPECT_TRUE(input.acceptedQuotes.isEmpty());
}

TEST_F(ForecastAssembly, AcceptedEuroQuotesAreExpectedAfterThePaymentTerm)
{
    // Accepted on 10 March at 11 h, plus the 30 days of the payment term: expected on 9 April at
    // the same hour. The date is already past in June and is still passed on as it is.
    document("quote", "accepted", QStringLiteral("D-2025-0001"), 10000)->setAcceptedAt(at(2025, 3, 10, 11));
    // Without an acceptance date the term runs from today: 15 June plus 30 days gives 15 July.
    document("quote", "accepted", QStringLiteral("D-2025-0002"), 20000);
    document("quote", "sent", QStringLiteral("D-2025-0003"), 30000);
    document("quote", "invoiced", QStringLiteral("D-2025-0004"), 30000);
    document("quote", "accepted", QStringLiteral("D-2025-0005"), 30000, "GBP");

    ForecastInput::Settings settings;
    settings.includeQuotes = false; // they are gathered all the same; the model leaves them out
    const CashForecast::Input input = assembled(settings);
    EXPECT_FALSE(input.includeQuotes);
    EXPECT_EQ(input.acceptedQuotes,
        (QList<CashForecast::AcceptedQuote>{
            {QStringLiteral("D-2025-0001"), QStringLiteral("Atelier Nord"), at(2025, 4, 9, 11), 12000},
            {QStringLiteral("D-2025-0002"), QStringLiteral("Atelier Nord"), at(2025, 7, 15), 24000}}));
}

// Covers the fallback wording as well as the amounts: a recurrence with no client, no name or no
// supplier still gets a readable text, and an inactive one is left out.
TEST_F(ForecastAssembly, RecurrencesTakeTheirNamesAndTheirTotalWithVATWhenItApplies)
{
    auto* monthly = context->create<RecurringInvoice>(QStringLiteral("Maintenance"), 1, at(2025, 7, 1));
    monthly->setClient(client);
    monthly->setLines(linesOf(100000));
    // With neither name nor client, the entry reads "Sans client" and its title has no separator
    // after it. Its 5000 net become 6000 with VAT.
    auto* anonymous = context->create<RecurringInvoice>(QString(), 3, at(2025, 8, 1));
    anonymous->setLines(linesOf(5000));
    context->create<RecurringInvoice>(QStringLiteral("Arrêtée"), 1, at(2025, 7, 1))->setIsActive(false);
    auto* rent = context->create<RecurringExpense>(1, at(2025, 7, 5));
    rent->setSupplier(QStringLiteral("SCI Les Tilleuls"));
    rent->setLabel(QStringLiteral("Loyer"));
    rent->setAmountCents(65000);
    // Neither supplier nor amount is set: the supplier falls back to a generic wording and the
    // amount stays 0, yet the entry is kept. Expenses are taken as entered, with no VAT added, as
    // the rent's 65000 shows.
    context->create<RecurringExpense>(12, at(2025, 9, 1))->setLabel(QStringLiteral("Assurance"));

    CashForecast::Input input = assembled();
    EXPECT_EQ(input.recurringInvoices,
        (QList<CashForecast::Recurrence>{
            {QStringLiteral("Atelier Nord"), QStringLiteral("Facture récurrente · Maintenance"),
                at(2025, 7, 1), 1, 120000},
            {QStringLiteral("Sans client"), QStringLiteral("Facture récurrente"), at(2025, 8, 1), 3, 6000}}));
    EXPECT_EQ(input.recurringExpenses,
        (QList<CashForecast::Recurrence>{
            {QStringLiteral("SCI Les Tilleuls"), QStringLiteral("Loyer"), at(2025, 7, 5), 1, 65000},
            {QStringLiteral("Dépense récurrente"), QStringLiteral("Assurance"), at(2025, 9, 1), 12, 0}}));

    // The same recurring invoice now counts for its net 100000: the company's franchise decides on
    // VAT here, not the rate carried by the line.
    company->setVatFranchise(true);
    input = assembled();
    EXPECT_EQ(input.recurringInvoices.first().amountCents, 100000) << "no VAT under the franchise";
}

TEST_F(ForecastAssembly, TheRegimeDecidesBetweenContributionEstimatesAndBillsToPay)
{
    context->create<Payment>(at(2025, 2, 1), 50000)->setPayerName(QStringLiteral("Café Blanc"));
    // The bill has to be marked unpaid explicitly; an expense just created counts as paid, like
    // the one of 1000 further down.
    auto bill = [this](const char* supplier, const char* reference, qint64 cents) {
        auto* expense = context->create<Expense>(at(2025, 6, 1), cents);
        expense->setSupplier(QString::fromLatin1(supplier));
        expense->setReference(QString::fromLatin1(reference));
        expense->markUnpaid();
        return expense;
    };
    Expense* phone = bill("Orange", "FA-1", 4599);
    phone->setDueDate(at(2025, 7, 1));
    bill("Free", "FR-9", 2999); // cancelled by the reverse entry below
    // Same supplier, same reference and opposite amounts: the two entries add up to zero, so
    // neither appears among the payables.
    bill("Free", "FR-9", -2999);
    context->create<Expense>(at(2025, 6, 2), 1000); // paid

    CashForecast::Input input = assembled();
    EXPECT_TRUE(input.includesContributions);
    EXPECT_TRUE(input.payables.isEmpty()) << "the micro-entrepreneur's books follow receipts only";
    // Asserted rather than expected, because first() on an empty list is not allowed.
    ASSERT_EQ(input.pastReceipts.size(), 1);
    EXPECT_EQ(input.pastReceipts.first().amountCents, 50000);
    context->create<Payment>(at(2025, 3, 1), 7000);
    input = assembled();
    ASSERT_EQ(input.pastReceipts.size(), 2) << "a receipt saved since the last forecast counts";
    EXPECT_EQ(input.pastReceipts.last().amountCents, 7000);
    EXPECT_EQ(input.profile.activityStart, at(2024, 1, 1));

    // "eiReal" belongs with the companies and not with "ei": it brings bills to pay and no
    // contributions. Only the phone bill is left, with its expense date and its due date both
    // carried over.
    for (const char* form : {"sasu", "eurl", "eiReal"}) {
        company->setLegalFormRaw(QString::fromLatin1(form));
        input = assembled();
        EXPECT_FALSE(input.includesContributions) << form;
        EXPECT_EQ(input.payables,
            (QList<CashForecast::Payable>{{phone->id(), QStringLiteral("Orange"), QStringLiteral("FA-1"),
                at(2025, 6, 1), at(2025, 7, 1), 4599}}))
            << form;
    }
}

TEST_F(ForecastAssembly, NoCompanyGivesNoForecast)
{
    context->remove(company);
    ASSERT_TRUE(context->save());
    // Having no company is not an error: the call succeeds and holds an empty optional, which a
    // caller must tell apart from a failure.
    const auto input = ForecastInput::assemble(*context, {}, at(2025, 6, 15), paris());
    ASSERT_TRUE(input.has_value());
    EXPECT_FALSE(input->has_value());
}

TEST(ForecastSettings, AreReadWithTheirDefaultsAndStoredAsTyped)
{
    MemoryDefaults defaults;
    // The horizon is handed in by the caller and comes back unchanged; only the quotes choice and
    // the starting balance are read from the defaults. With nothing stored, quotes are included
    // and the balance is 0.
    ForecastInput::Settings settings = ForecastInput::stored(defaults, 12);
    EXPECT_EQ(settings.horizonMonths, 12);
    EXPECT_TRUE(settings.includeQuotes);
    EXPECT_EQ(settings.startingBalanceCents, 0);
    ForecastInput::storeIncludeQuotes(defaults, false);
    ForecastInput::storeStartingBalance(defaults, 150000);
    // The key is checked by name, since other code and values already saved depend on it. The
    // figure is in cents: 150000 is 1 500,00 €.
    EXPECT_EQ(defaults.value(QStringLiteral("forecastStartingBalanceCents")).toLongLong(), 150000);
    settings = ForecastInput::stored(defaults, 6);
    EXPECT_FALSE(settings.includeQuotes);
    EXPECT_EQ(settings.startingBalanceCents, 150000);
}
