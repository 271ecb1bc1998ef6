// The schema description: model lists, property lists and the tables made from them.
#include "Model/Schema.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Adds up the property counts of every model in one version, so two whole versions can be compared
// without listing each model.
int propertyCount(int version)
{
    int count = 0;
    for (const QString& entity : Schema::entities(version))
        count += int(Schema::properties(entity, version).size());
    return count;
}

} // namespace

TEST(Schema, TheModelListsOfVersionsFifteenToSeventeen)
{
    const QStringList v15 = Schema::entities(15);
    // Asserted rather than expected, because first() and last() below need a list that is not
    // empty.
    ASSERT_EQ(v15.size(), 19);
    EXPECT_EQ(v15.first(), u"Company");
    EXPECT_EQ(v15.last(), u"Attachment");
    // The new model goes at the end of the old list, giving 19 + 1 = 20. List equality compares
    // position by position, so a reordering fails here too.
    EXPECT_EQ(Schema::entities(16), v15 + QStringList{QStringLiteral("BankAccountProfile")});
    EXPECT_EQ(Schema::entities(17), Schema::entities(16));
    EXPECT_EQ(Schema::versionIdentifier(17), u"17.0.0");
    EXPECT_EQ(Schema::entities(17).indexOf(u"RecurringExpense"), 8);
    EXPECT_EQ(Schema::entities(3),
        (QStringList{"Company", "Client", "CatalogItem", "Document", "Payment", "Expense", "BankTransaction",
            "Memo", "TaskItem", "ServiceLink", "InfoField", "Contact", "ContactNote"}));
}

TEST(Schema, PropertyListsHaveTheirCountsAndOrder)
{
    const std::pair<const char*, int> v15[] = {
        {"Company", 53},
        {"Client", 19},
        {"CatalogItem", 8},
        {"Document", 46},
        {"Payment", 15},
        {"Expense", 19},
        {"BankTransaction", 10},
        {"RecurringInvoice", 11},
        {"RecurringExpense", 11},
        {"Brand", 15},
        {"TimeEntry", 11},
        {"FixedAsset", 14},
    };
    // Sums the expected counts of the table above, not the measured ones: 53 + 19 + 8 and so on up
    // to 232. Changing one count in the table therefore means changing this sum as well.
    int total = 0;
    for (const auto& [entity, count] : v15) {
        EXPECT_EQ(Schema::properties(QString::fromLatin1(entity), 15).size(), count) << entity;
        total += count;
    }
    EXPECT_EQ(total, 232);
    EXPECT_EQ(Schema::properties(QStringLiteral("Client"), 17).size(), 20);
    // Index 17 of 20 properties: the one added in version 17 stands third from the end, not last,
    // so an addition may land inside the existing order.
    EXPECT_EQ(Schema::properties(QStringLiteral("Client"), 17).at(17).name, u"photoData");
    EXPECT_EQ(Schema::properties(QStringLiteral("Company"), 17).first().name, u"name");
    // Company is the one model whose list does not start with an id.
    for (const QString& entity : Schema::entities(17)) {
        const QString first = Schema::properties(entity, 17).first().name;
        EXPECT_EQ(first, entity == u"Company" ? u"name" : u"id") << entity.toStdString();
    }
    const std::pair<const char*, int> small[] = {{"Memo", 7}, {"TaskItem", 9}, {"ServiceLink", 10},
        {"InfoField", 6}, {"Contact", 16}, {"ContactNote", 6}, {"Attachment", 5}, {"BankAccountProfile", 9}};
    for (const auto& [entity, count] : small)
        EXPECT_EQ(Schema::properties(QString::fromLatin1(entity), 17).size(), count) << entity;
    // Across all models version 17 adds a single property, which is the step of Client from 19 to
    // 20 checked above.
    EXPECT_EQ(propertyCount(17), propertyCount(16) + 1);
}

TEST(Schema, ACompanyTableGrowsVersionByVersion)
{
    // Each pair is a version and the size of the Company table in it. A repeated size, such as 31
    // for versions 1 and 4, means that nothing was added in between.
    const std::pair<int, int> counts[] = {{1, 31}, {4, 31}, {5, 36}, {8, 38}, {9, 42}, {10, 43}, {11, 45},
        {12, 47}, {13, 48}, {14, 52}, {15, 53}};
    for (const auto& [version, count] : counts)
        EXPECT_EQ(Schema::properties(QStringLiteral("Company"), version).size(), count) << version;

    // The same property can carry another default in another version. A missing property yields an
    // empty string, which fails the comparisons below.
    auto discountDefault = [](int version) {
        for (const PropertyDescription& property : Schema::properties(QStringLiteral("Company"), version)) {
            if (property.name == u"discountText") return property.defaultValue.value.toString();
        }
        return QString();
    };
    EXPECT_EQ(discountDefault(8), u"Pas d'escompte pour paiement anticipé.");
    EXPECT_EQ(discountDefault(9), u"Escompte pour paiement anticipé : néant");
    EXPECT_EQ(Schema::propertiesRemovedIn(9).size(), 1);
    // Nine is also the size of BankAccountProfile, the model that appears in version 16: the
    // properties of a new model count as added.
    EXPECT_EQ(Schema::propertiesAddedIn(16).size(), 9);
    ASSERT_EQ(Schema::propertiesAddedIn(17).size(), 1);
    EXPECT_EQ(Schema::propertiesAddedIn(17).first().name, u"photoData");
}

TEST(Schema, RelationshipsAndExternalStorageAreDeclaredWhereTheModelSaysSo)
{
    QStringList relationships, external;
    for (const PropertyDescription& property : Schema::description()) {
        // The description covers several versions at once, so entries that do not exist in version
        // 17 must be skipped.
        if (!property.existsIn(17)) continue;
        // Written as model.property>inverse, with "!" appended when deleting the owner also
        // deletes the members. Only Contact.notes has that mark in the list below.
        if (property.type == ValueType::toMany)
            relationships.append(property.entity + u'.' + property.name + u'>' + property.inverse
                + (property.deleteRule == DeleteRule::cascade ? u"!" : u""));
        if (property.externalStorage) external.append(property.entity + u'.' + property.name);
    }
    EXPECT_EQ(relationships,
        (QStringList{"Client.documents>client", "Client.recurringInvoices>client",
            "Document.payments>document", "Payment.bankTransactions>payment",
            "Expense.bankTransactions>expense", "Contact.notes>contact!"}));
    EXPECT_EQ(external, (QStringList{"Client.photoData", "Attachment.data", "BankAccountProfile.logoData"}));
}
