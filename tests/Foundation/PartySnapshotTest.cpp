// The coded forms of party snapshots and account overrides: every key required, the logo optional.
#include "Foundation/PartySnapshot.h"

#include "Foundation/AccountOverride.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(PartySnapshotCoding, WritesEveryKeyAndReadsItBackExactly)
{
    PartySnapshot seller;
    seller.name = QStringLiteral("Atelier Nord EI");
    seller.isCompany = true;
    seller.addressLines = {QStringLiteral("1 rue de la Paix"), QStringLiteral("75002 Paris")};
    seller.iban = QStringLiteral("FR76 3000 6000 0112 3456 7890 189");
    seller.postalCode = QStringLiteral("75002");
    seller.city = QStringLiteral("Paris");
    seller.country = QStringLiteral("France");
    EXPECT_EQ(seller.toJson().size(), 17);
    EXPECT_FALSE(seller.toJson().contains(u"logoData"));
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller);

    seller.logoData = QByteArray("\x89PNG\0", 5);
    EXPECT_EQ(seller.toJson().value(u"logoData").toString(), u"iVBORwA=");
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller);
    seller.logoData = QByteArray();
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller); // an empty logo is not an absent one
}

TEST(PartySnapshotCoding, AMissingKeyOrAValueOfTheWrongKindFailsTheRead)
{
    const QJsonObject complete = PartySnapshot{}.toJson();
    // The parts of the address came later: a snapshot taken before reads without them.
    const QStringList later{QStringLiteral("postalCode"), QStringLiteral("city"), QStringLiteral("country")};
    for (const QString& key : complete.keys()) {
        QJsonObject missing = complete;
        missing.remove(key);
        EXPECT_EQ(PartySnapshot::fromJson(missing).has_value(), later.contains(key)) << key.toStdString();
    }
    QJsonObject older = complete;
    for (const QString& key : later)
        older.remove(key);
    EXPECT_EQ(PartySnapshot::fromJson(older), PartySnapshot{});
    QJsonObject wrongCountry = complete;
    wrongCountry.insert(u"country", 250);
    EXPECT_FALSE(PartySnapshot::fromJson(wrongCountry));
    QJsonObject wrong = complete;
    wrong.insert(u"isCompany", 1);
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
    wrong = complete;
    wrong.insert(u"addressLines", QJsonArray{QStringLiteral("ok"), 3});
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
    wrong = complete;
    wrong.insert(u"logoData", QStringLiteral("not base64 !"));
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
}

TEST(AccountOverrideCoding, IsStrict)
{
    const AccountOverride bank{
        QStringLiteral("bank"), QStringLiteral("512100"), QStringLiteral("Banque Nord")};
    EXPECT_EQ(AccountOverride::listFromJson(AccountOverride::toJson({bank, bank}))->size(), 2);
    EXPECT_EQ(AccountOverride::fromJson(bank.toJson()), bank);
    EXPECT_FALSE(AccountOverride::fromJson(QJsonObject{{"key", "bank"}, {"number", "512"}}));
}
