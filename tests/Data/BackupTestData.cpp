#include "BackupTestData.h"

#include "Data/BackupFile.h"
#include "Foundation/AccountOverride.h"
#include "Foundation/CompanyLanguageTexts.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/PeriodClosure.h"
#include "Model/Entity.h"
#include "Store/StoreContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstring>
#include <gtest/gtest.h>

namespace tavolin::testing {

// A value of every property that differs from the constructor's default, so that a field lost on the
// way shows. Dates carry fractions that a float would not keep; texts carry "/" and accents.
QVariant sampleValue(const PropertyDescription& property, int seed)
{
    const QString text = property.name + QStringLiteral(" é/\"ü ") + QString::number(seed);
    switch (property.type) {
    case ValueType::text:
        return text;
    case ValueType::integer:
        return QVariant::fromValue(qint64(-9'007'199'254'740'993) + seed); // beyond a double's exact range
    case ValueType::boolean:
        return property.defaultValue.value.toBool() ? false : true;
    case ValueType::date:
        return QVariant::fromValue(Instant{786'543'210.123456789 + seed * 0.1});
    case ValueType::uuid:
        return QVariant::fromValue(QUuid::createUuid());
    case ValueType::data: {
        QByteArray bytes(3000 + seed, '\0');
        for (qsizetype index = 0; index < bytes.size(); ++index)
            bytes[index] = char((index * 131 + seed) & 0xff);
        return bytes;
    }
    case ValueType::documentLines: {
        DocumentLine line;
        line.label = text;
        line.quantityMilli = 2500;
        line.unitPriceCents = 12345;
        line.vatRateBP = 2000;
        return QVariant::fromValue(QList<DocumentLine>{line, DocumentLine{}});
    }
    case ValueType::partySnapshot: {
        PartySnapshot party;
        party.name = text;
        party.isCompany = true;
        party.siren = QStringLiteral("123456789");
        party.addressLines = {QStringLiteral("1 rue A"), QStringLiteral("75001 Paris")};
        party.logoData = QByteArray("\x89PNG", 4);
        return QVariant::fromValue(party);
    }
    case ValueType::companyLanguageTexts: {
        CompanyLanguageTexts texts;
        texts.languageCode = QStringLiteral("en");
        texts.footer = text;
        return QVariant::fromValue(QList<CompanyLanguageTexts>{texts});
    }
    case ValueType::periodClosures:
        return QVariant::fromValue(QList<PeriodClosure>{{Instant{757'382'400.0}, Instant{760'000'000.5}}});
    case ValueType::accountOverrides:
        return QVariant::fromValue(
            QList<AccountOverride>{{QStringLiteral("sales"), QStringLiteral("706100"), text}});
    case ValueType::textList:
        return QVariant::fromValue(QStringList{text, QStringLiteral("b")});
    case ValueType::uuidList:
        return QVariant::fromValue(QList<QUuid>{QUuid::createUuid(), QUuid::createUuid()});
    default:
        return {};
    }
}

bool sameValue(const PropertyDescription& property, const QVariant& a, const QVariant& b)
{
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    switch (property.type) {
    case ValueType::date: {
        const double x = a.value<Instant>().secondsSinceReference;
        const double y = b.value<Instant>().secondsSinceReference;
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case ValueType::toOne: {
        const Entity* left = a.value<Entity*>();
        const Entity* right = b.value<Entity*>();
        return left->storedValue(0) == right->storedValue(0); // every target's first property is its id
    }
    case ValueType::text:
    case ValueType::integer:
    case ValueType::boolean:
    case ValueType::uuid:
    case ValueType::data:
        return a == b;
    default:
        return EntityCoding::encode(property.type, a) == EntityCoding::encode(property.type, b);
    }
}

// Two entities of each class, the second linked to what the first of each class is.
void fillStore(StoreContext& context)
{
    std::array<QList<Entity*>, entityKindCount> made;
    int seed = 0;
    for (int round = 0; round < 2; ++round) {
        for (int kind = 0; kind < entityKindCount; ++kind) {
            if (round == 1 && EntityKind(kind) == EntityKind::company) continue; // the clean-up keeps one
            const EntityClass& type = entityClass(EntityKind(kind));
            Entity* entity = context.insert(type.make());
            for (int index = 0; index < type.properties.size(); ++index) {
                const PropertyDescription& property = type.properties[index];
                if (property.type == ValueType::toMany || property.type == ValueType::toOne) continue;
                if (property.optional && round == 1 && property.type != ValueType::data)
                    continue; // absent keys too
                entity->setStoredValue(index, sampleValue(property, ++seed));
            }
            made[kind].append(entity);
        }
    }
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const EntityClass& type = entityClass(EntityKind(kind));
        for (int index = 0; index < type.properties.size(); ++index) {
            if (type.properties[index].type != ValueType::toOne) continue;
            made[kind][1]->setStoredValue(index, QVariant::fromValue(made[type.targetKinds[index]][0]));
        }
    }
    // File names stay bare names.
    for (Entity* entity : made[int(EntityKind::attachment)])
        entity->setStoredValue(1, QStringLiteral("recu-%1.pdf").arg(qintptr(entity) % 1000));
    for (Entity* entity : made[int(EntityKind::expense)]) {
        const auto& properties = entity->properties();
        for (int index = 0; index < properties.size(); ++index) {
            if (properties[index].name == u"attachmentFileName")
                entity->setStoredValue(index, QStringLiteral("recu.pdf"));
        }
    }
    ASSERT_TRUE(context.save());
}

// Compares two stores class by class: the same records in the same order, every property to the bit.
void expectSameStores(StoreContext& expected, StoreContext& actual)
{
    for (int kind = 0; kind < entityKindCount; ++kind) {
        const auto left = expected.fetchAll(EntityKind(kind));
        const auto right = actual.fetchAll(EntityKind(kind));
        ASSERT_TRUE(left && right);
        ASSERT_EQ(left->size(), right->size()) << Schema::entityName(EntityKind(kind)).toStdString();
        for (qsizetype position = 0; position < left->size(); ++position) {
            const Entity& a = *left->at(position);
            const Entity& b = *right->at(position);
            for (int index = 0; index < a.properties().size(); ++index) {
                const PropertyDescription& property = a.properties()[index];
                if (property.type == ValueType::toMany) continue;
                EXPECT_TRUE(sameValue(property, a.storedValue(index), b.storedValue(index)))
                    << property.entity.toStdString() << "." << property.name.toStdString() << " #"
                    << position;
            }
        }
    }
}

QByteArray plainFile(const QByteArray& json)
{
    return BackupFormat::magic() + rawDeflate(json);
}

// The smallest document the reader takes, with the given changes.
QJsonObject minimalDocument()
{
    QJsonObject root{{"format", 1}, {"schemaVersion", "17.0.0"}, {"appVersion", ""}, {"createdAt", 1.5}};
    for (EntityKind kind : BackupFormat::documentOrder())
        root.insert(BackupFormat::arrayKey(kind), QJsonArray());
    return root;
}

QByteArray fileOf(const QJsonObject& root)
{
    return plainFile(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

} // namespace tavolin::testing
