// The VAT a receipt without invoice holds: its rate's share of the amount, rounded half away from
// zero so that a refund takes back to the cent what the same sale carried, or the VAT its shop stated.
#include "Foundation/ReceiptVAT.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;

TEST(ReceiptVAT, TheAmountIsSplitIntoBaseAndTheVATOfItsRate)
{
    const struct {
        const char* what;
        qint64 amount;
        std::optional<qint64> rate;
        std::optional<qint64> stated;
        QList<VATPart> parts;
    } cases[] = {
        {"a sale at 20 %", 12000, 2000, std::nullopt, {{2000, 10000, 2000}}},
        {"its refund", -12000, 2000, std::nullopt, {{2000, -10000, -2000}}},
        // 10,00 × 5,5 / 105,5 = 0,5213: the VAT rounds down, the base takes the rest.
        {"a book at 5,5 %", 1000, 550, std::nullopt, {{550, 948, 52}}},
        // 0,02 × 20 / 120 = 0,0033: too little to hold a cent of VAT.
        {"two cents", 2, 2000, std::nullopt, {}},
        {"a half cent rounded away from zero", -3, 2000, std::nullopt, {{2000, -2, -1}}},
        {"the shop's own VAT", 12000, 2000, 1999, {{2000, 10001, 1999}}},
        {"no VAT due", 12000, 0, std::nullopt, {}},
        {"a rate not known", 12000, std::nullopt, std::nullopt, {}},
        {"a stated VAT without a rate", 12000, std::nullopt, 2000, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const auto parts = ReceiptVAT::parts(test.amount, test.rate, test.stated);
        ASSERT_TRUE(parts);
        EXPECT_EQ(*parts, test.parts);
        const auto total = ReceiptVAT::total(test.amount, test.rate, test.stated);
        ASSERT_TRUE(total);
        EXPECT_EQ(*total, test.parts.isEmpty() ? 0 : test.parts.first().vatCents);
    }
    // A stated VAT whose base leaves the 64-bit range is refused, not wrapped.
    EXPECT_FALSE(ReceiptVAT::parts(std::numeric_limits<qint64>::min(), 2000, 1));
}

TEST(ReceiptVAT, TheCompanysDefaultRateIsOfferedFirstAndEveryRateOnce)
{
    EXPECT_EQ(ReceiptVAT::rateChoices(2000), (QList<qint64>{2000, 1000, 550, 210, 0}));
    EXPECT_EQ(ReceiptVAT::rateChoices(550), (QList<qint64>{550, 2000, 1000, 210, 0}));
    EXPECT_EQ(ReceiptVAT::rateChoices(850), (QList<qint64>{850, 2000, 1000, 550, 210, 0}));
}
