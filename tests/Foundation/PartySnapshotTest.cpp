// The coded forms of party snapshots and account overrides: every key required, the logo optional.
#include "Foundation/PartySnapshot.h"

#include "Foundation/AccountOverride.h"
#include "Foundation/PartySnapshotText.h"
#include "TestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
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
    // Fields left unset are written too, so the count holds for any snapshot without a logo. A new
    // field changes this number.
    EXPECT_EQ(seller.toJson().size(), 17);
    EXPECT_FALSE(seller.toJson().contains(u"logoData"));
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller);

    // The explicit length keeps the final zero byte, which a plain C string would lose; the "A="
    // at the end of the Base64 text depends on it.
    seller.logoData = QByteArray("\x89PNG\0", 5);
    EXPECT_EQ(seller.toJson().value(u"logoData").toString(), u"iVBORwA=");
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller);
    seller.logoData = QByteArray();
    EXPECT_EQ(PartySnapshot::fromJson(seller.toJson()), seller); // an empty logo is not an absent one
}

TEST(PartySnapshotCoding, AMissingKeyOrAValueOfTheWrongKindFailsTheRead)
{
    // A default snapshot already writes each required key, which makes it a full base for removing
    // or spoiling one key at a time.
    const QJsonObject complete = PartySnapshot{}.toJson();
    // The parts of the address came later: a snapshot taken before reads without them.
    const QStringList later{QStringLiteral("postalCode"), QStringLiteral("city"), QStringLiteral("country")};
    for (const QString& key : complete.keys()) {
        QJsonObject missing = complete;
        missing.remove(key);
        // One key is removed per round, and the read may succeed only when that key is one of the
        // three later ones.
        EXPECT_EQ(PartySnapshot::fromJson(missing).has_value(), later.contains(key)) << key.toStdString();
    }
    QJsonObject older = complete;
    for (const QString& key : later)
        older.remove(key);
    // The absent parts take their default values, so an older snapshot equals one where they were
    // left empty.
    EXPECT_EQ(PartySnapshot::fromJson(older), PartySnapshot{});
    QJsonObject wrongCountry = complete;
    // Being optional covers absence only: a key that is present with a number in place of text
    // still fails the read.
    wrongCountry.insert(u"country", 250);
    EXPECT_FALSE(PartySnapshot::fromJson(wrongCountry));
    QJsonObject wrong = complete;
    wrong.insert(u"isCompany", 1);
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
    wrong = complete;
    // One element of the wrong kind refuses the whole list; it is not skipped.
    wrong.insert(u"addressLines", QJsonArray{QStringLiteral("ok"), 3});
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
    wrong = complete;
    wrong.insert(u"logoData", QStringLiteral("not base64 !"));
    EXPECT_FALSE(PartySnapshot::fromJson(wrong));
}

// The search index shows only a frozen client's name: a copy written as toJson() writes it gives its
// name without the whole reading, and anything else is left to it (never a name it would not give).
TEST(PartySnapshotCoding, APlainCopyGivesTheNameTheWholeReadingGives)
{
    PartySnapshot client;
    // The quotes, line break and backslash are escaped in JSON and the emoji lies outside the
    // 16-bit range, so the short reading has to decode the name and cannot just copy its bytes.
    client.name = QStringLiteral("Verrerie \"du\" Rhône\n\\ 😀");
    client.isCompany = true;
    client.addressLines = {QStringLiteral("2 quai Saint-Vincent"), QStringLiteral("69001 Lyon")};
    client.city = QStringLiteral("Lyon");
    const auto written = [](const PartySnapshot& snapshot) {
        return QJsonDocument(snapshot.toJson()).toJson(QJsonDocument::Compact);
    };
    const QByteArray plain = written(client);
    PartySnapshot withLogo = client;
    withLogo.logoData = QByteArray("\x89PNG", 4);
    // An empty name is still a name: the short reading must return an empty string here, not the
    // absence of a value.
    PartySnapshot unnamed;
    QJsonObject older = client.toJson();
    for (const char* key : {"postalCode", "city", "country"})
        older.remove(QLatin1String(key));
    // For these keys null counts as absent, and both readings have to accept it.
    QJsonObject nulls = client.toJson();
    nulls.insert(u"postalCode", QJsonValue::Null);
    nulls.insert(u"logoData", QJsonValue::Null);
    QJsonObject missing = client.toJson();
    missing.remove(u"bic");
    QJsonObject wrongKind = client.toJson();
    wrongKind.insert(u"isCompany", 1);
    QJsonObject wrongLines = client.toJson();
    wrongLines.insert(u"addressLines", QJsonArray{QStringLiteral("ok"), 3});
    QJsonObject extra = client.toJson();
    extra.insert(u"note", QStringLiteral("added later"));

    const QByteArray logoed = written(withLogo);
    // Puts raw text in the place of the logo's Base64, working on a fresh copy each time so that
    // cases don't affect one another. The 12 is the length of "logoData":" with its quotes and
    // colon, so the replacement starts just inside the value and ends before the closing quote.
    const auto withLogoText = [&](const QByteArray& text) {
        QByteArray changed = logoed;
        const qsizetype start = changed.indexOf("\"logoData\":\"") + 12;
        return changed.replace(start, changed.indexOf('"', start) - start, text);
    };

    // The flag tells whether the short reading takes the text. False means only that it declines,
    // not that the whole reading must fail as well.
    struct Case {
        QByteArray text;
        bool plain;
    };
    const QList<Case> cases = {
        {plain, true},
        {logoed, true},
        // A logo's Base64 as the backup writes it, "/" escaped; padding at its end only.
        {withLogoText("ab\\/+"), true},
        {withLogoText("QUJD"), true},
        {withLogoText("QUI="), true},
        {withLogoText("QQ=="), true},
        {withLogoText(""), true},
        {withLogoText("QQ=A"), false},
        {withLogoText("Q==="), false},
        {withLogoText("QQ="), false},
        {withLogoText("QQ\\u0041="), false},
        {withLogoText("QU I="), false},
        {withLogoText("QUé="), false},
        {QByteArray(logoed).replace("\"logoData\":\"", "\"logoData\":3,\"x\":\""), false},
        {" " + QByteArray(plain).replace(",", " , ") + " ", true},
        {written(unnamed), true},
        {QJsonDocument(older).toJson(), true},
        {QJsonDocument(nulls).toJson(QJsonDocument::Compact), true},
        // Left to the whole reading: an unknown or repeated key, an escaped key; refusals.
        {QJsonDocument(extra).toJson(QJsonDocument::Compact), false},
        {QByteArray(plain).replace("{", "{\"name\":\"Autre\","), false},
        {QByteArray(plain).replace("\"name\"", "\"na\\u006de\""), false},
        {QJsonDocument(missing).toJson(), false},
        {QJsonDocument(wrongKind).toJson(), false},
        {QJsonDocument(wrongLines).toJson(), false},
        {QByteArray(plain).replace("true", "tru"), false},
        {plain + " x", false},
        {plain.left(plain.size() - 1), false},
        {"[]", false},
        {"{}", false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text.toStdString());
        const std::optional<QString> name = PartySnapshotText::plainName(test.text);
        EXPECT_EQ(name.has_value(), test.plain);
        // Both entry points must agree on each text, so that a caller may ask either one.
        EXPECT_EQ(PartySnapshotText::isPlain(test.text), test.plain);
        const QJsonDocument document = QJsonDocument::fromJson(test.text);
        // Text that is not a JSON object is turned into a failed read, which gives both branches
        // the same type to check below.
        const auto whole = document.isObject() ? PartySnapshot::fromJson(document.object())
                                               : Decoded<PartySnapshot>(std::unexpected(DecodingError{}));
        // The guarantee runs one way: whenever the short reading gives a name, the whole reading
        // must succeed with the same name.
        if (name) {
            ASSERT_TRUE(whole.has_value());
            EXPECT_EQ(*name, whole->name);
        }
    }
    // Compares with the name first set, since the loop would not notice both readings making the
    // same mistake.
    EXPECT_EQ(PartySnapshotText::plainName(plain), client.name);
}

TEST(AccountOverrideCoding, IsStrict)
{
    const AccountOverride bank{
        QStringLiteral("bank"), QStringLiteral("512100"), QStringLiteral("Banque Nord")};
    // The same override twice stays twice: the list is read as written, without merging equal
    // keys.
    EXPECT_EQ(AccountOverride::listFromJson(AccountOverride::toJson({bank, bank}))->size(), 2);
    EXPECT_EQ(AccountOverride::fromJson(bank.toJson()), bank);
    // Only two of the three values are given, and the missing one is not filled with a default.
    EXPECT_FALSE(AccountOverride::fromJson(QJsonObject{{"key", "bank"}, {"number", "512"}}));
}
