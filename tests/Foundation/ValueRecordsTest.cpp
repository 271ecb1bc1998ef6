/*
 * Checks how stored records and instants read back: language texts may lack keys, a period closure
 * may not, and both refuse a value of the wrong kind. An instant counts seconds from 1 January
 * 2001 UTC, so the later tests pin that origin, the start of a day in Paris and the numbers no
 * date holds. The closure test leans on the same idea, since a time out of range makes the whole
 * record unreadable.
 */
#include "Foundation/CompanyLanguageTexts.h"
#include "Foundation/PeriodClosure.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;

TEST(CompanyLanguageTextsCoding, IsTolerantOfMissingKeysButNotOfWrongKinds)
{
    const auto onlyCode = CompanyLanguageTexts::fromJson(QJsonObject{{"languageCode", "en"}});
    ASSERT_TRUE(onlyCode);
    EXPECT_EQ(*onlyCode, CompanyLanguageTexts{QStringLiteral("en")});
    EXPECT_FALSE(CompanyLanguageTexts::fromJson(QJsonObject{{"languageCode", "en"}, {"footer", 3}}));
    EXPECT_FALSE(CompanyLanguageTexts::listFromJson(QJsonArray{QJsonObject{}, QJsonValue(2)}));

    // Three of the seven texts are left empty, yet seven keys are expected: an empty text is
    // written too, not dropped.
    CompanyLanguageTexts texts{QStringLiteral("de"), QStringLiteral("Angebot"), {}, QStringLiteral("Mahnung"),
        {}, {}, QStringLiteral("Fuß")};
    EXPECT_EQ(texts.toJson().size(), 7);
    EXPECT_EQ(CompanyLanguageTexts::fromJson(texts.toJson()), texts);
}

TEST(PeriodClosureCoding, IsStrictAndExact)
{
    const PeriodClosure closure{Instant{757382400.0}, Instant{789123456.123456789}};
    const auto read = PeriodClosure::fromJson(closure.toJson());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, closure);
    EXPECT_FALSE(PeriodClosure::fromJson(QJsonObject{{"through", 757382400.0}}));
    EXPECT_FALSE(PeriodClosure::fromJson(QJsonObject{{"through", "2025"}, {"closedAt", 1.0}}));
    EXPECT_EQ(PeriodClosure::listFromJson(PeriodClosure::toJson({closure, closure}))->size(), 2);
    // A finite number that no date holds is as unreadable as a text.
    EXPECT_FALSE(PeriodClosure::fromJson(QJsonObject{{"through", 1e300}, {"closedAt", 1.0}}));
    // In milliseconds -4e15 s still fits 64 bits, but it is refused, while -1e15 s converts in the
    // last test.
    EXPECT_FALSE(PeriodClosure::fromJson(QJsonObject{{"through", 1.0}, {"closedAt", -4e15}}));
}

TEST(InstantConversion, MatchesTheReferenceDate)
{
    const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    EXPECT_EQ(Instant::fromDateTime(reference).secondsSinceReference, 0.0);
    EXPECT_EQ(Instant{86400.5}.toDateTime(), reference.addMSecs(86400500));
    const Calendar paris = Calendar::inZone("Europe/Paris");
    // Paris is an hour ahead of UTC in January, so its 2 January begins at 82800 s, 23:00 UTC the
    // day before.
    EXPECT_EQ(paris.startOfDay(QDate(2001, 1, 2)).secondsSinceReference, 86400.0 - 3600.0);
    EXPECT_EQ(paris.day(Instant{86400.0 - 3600.0}), QDate(2001, 1, 2));
}

TEST(InstantConversion, NumbersNoDateHoldsConvertToNothing)
{
    const Calendar paris = Calendar::inZone("Europe/Paris");
    // 9.3e15 s would be 9.3e18 ms, just above the 9.22e18 a signed 64-bit count can hold.
    for (const double seconds :
        {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
            std::numeric_limits<double>::quiet_NaN(), 1e300, -1e19, 9.3e15}) {
        const Instant instant{seconds};
        EXPECT_FALSE(instant.isValid()) << seconds;
        EXPECT_FALSE(instant.toDateTime().isValid()) << seconds;
        EXPECT_FALSE(paris.day(instant).isValid()) << seconds;
    }
    for (const Instant& instant :
        {Instant::distantPast(), Instant::distantFuture(), Instant{0}, Instant{-1e15}})
        EXPECT_TRUE(instant.toDateTime().isValid()) << instant.secondsSinceReference;
}
