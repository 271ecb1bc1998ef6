/*
 * Makes the data the backup tests run on, and checks what comes back. Sample values fill a store
 * through its entities, and raw SQL then changes some rows of that store into forms the entities
 * would not write. Other helpers go from JSON to the bytes of a backup file and back to its text,
 * so a test can start from a store, a JSON object or hand-written text. Two stores are compared
 * value by value, with links followed only as far as the target's id. The helpers share no state
 * beyond the store or folder handed to them.
 */
#include "BackupTestData.h"

#include "../Store/RawStore.h"
#include "Data/BackupFile.h"
#include "Data/ChosenBackup.h"
#include "Foundation/AccountOverride.h"
#include "Foundation/CompanyLanguageTexts.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/Money.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/PeriodClosure.h"
#include "Model/Entity.h"
#include "Store/StoreContext.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>

namespace tavolin::testing {

// A value of every property that differs from the constructor's default, so that a field lost on the
// way shows. Dates carry fractions that a float would not keep; texts carry "/" and accents.
QVariant sampleValue(const PropertyDescription& property, int seed)
{
    // The property's name and the seed are part of the text, so a value that lands in another
    // column or another row does not compare equal.
    const QString text = property.name + QStringLiteral(" é/\"ü ") + QString::number(seed);
    switch (property.type) {
    case ValueType::text:
        return text;
    case ValueType::integer:
        // Near the bound of what the program computes for amounts and rates, beyond a double's exact
        // range for the other whole numbers.
        switch (magnitude(property)) {
        // Adding the seed moves the value from the negative bound towards zero, so the positive
        // seeds fillStore counts keep it within the range.
        case Magnitude::amountCents:
            return QVariant::fromValue(-largestAmountCents + seed);
        case Magnitude::rateBP:
            return QVariant::fromValue(-largestRateBP + seed);
        case Magnitude::other:
            return QVariant::fromValue(qint64(-9'007'199'254'740'993) + seed);
        }
        return {};
    case ValueType::boolean:
        // A property without a default reads as false here, because an invalid QVariant converts
        // to false, and so gets true.
        return property.defaultValue.value.toBool() ? false : true;
    case ValueType::date:
        // At this size a float moves in steps of 64 seconds, while a double still tells apart the
        // 0.1 second between one seed and the next.
        return QVariant::fromValue(Instant{786'543'210.123456789 + seed * 0.1});
    case ValueType::uuid:
        // Random ids mean that two filled stores never match: a test has to compare a store with
        // its own copy or with its own backup.
        return QVariant::fromValue(QUuid::createUuid());
    case ValueType::data: {
        QByteArray bytes(3000 + seed, '\0');
        // 131 is odd, so any 256 bytes in a row take each value once, zero and those above 127
        // included. With seed 1 the bytes begin 1, 132, 7 (263 & 0xff).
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
        // The second line is left at its defaults, so a list also carries an element with nothing
        // filled in.
        return QVariant::fromValue(QList<DocumentLine>{line, DocumentLine{}});
    }
    case ValueType::partySnapshot: {
        PartySnapshot party;
        party.name = text;
        party.isCompany = true;
        party.siren = QStringLiteral("123456789");
        party.addressLines = {QStringLiteral("1 rue A"), QStringLiteral("75001 Paris")};
        // The length is given and the first byte is not valid UTF-8 on its own, so a logo handled
        // as text along the way would come back changed.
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
    // To-one and to-many links end here with an invalid value; fillStore passes over both before
    // it asks for a sample.
    default:
        return {};
    }
}

// An absent value equals only another absent one, so a missing text and an empty text count as
// different.
bool sameValue(const PropertyDescription& property, const QVariant& a, const QVariant& b)
{
    if (a.isValid() != b.isValid()) return false;
    if (!a.isValid()) return true;
    switch (property.type) {
    case ValueType::date: {
        const double x = a.value<Instant>().secondsSinceReference;
        const double y = b.value<Instant>().secondsSinceReference;
        // Comparing the bits is stricter than ==: 0.0 and -0.0 differ, while a NaN equals the same
        // NaN.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    // The two targets live in different contexts, so their addresses say nothing. A link that is
    // present must hold a non-null entity, as both are dereferenced.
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
        // Lists and snapshots are equal when their encoded forms are, so a difference the encoding
        // does not carry goes unnoticed here.
        return EntityCoding::encode(property.type, a) == EntityCoding::encode(property.type, b);
    }
}

// Two entities of each class, the second linked to what the first of each class is.
void fillStore(StoreContext& context)
{
    // Indexed by kind, then by round: [0] is the first entity of a class and [1] the second. The
    // company has only [0].
    std::array<QList<Entity*>, entityKindCount> made;
    int seed = 0;
    for (int round = 0; round < 2; ++round) {
        for (int kind = 0; kind < entityKindCount; ++kind) {
            if (round == 1 && EntityKind(kind) == EntityKind::company) continue; // the clean-up keeps one
            const EntityClass& type = entityClass(EntityKind(kind));
            Entity* entity = context.insert(type.make());
            for (int index = 0; index < type.properties.size(); ++index) {
                const PropertyDescription& property = type.properties[index];
                // To-one links wait for the pass below, since a target's class may come later in
                // the order; to-many links are not set here at all.
                if (property.type == ValueType::toMany || property.type == ValueType::toOne) continue;
                if (property.optional && round == 1 && property.type != ValueType::data)
                    continue; // absent keys too
                entity->setStoredValue(index, sampleValue(property, ++seed));
            }
            made[kind].append(entity);
        }
    }
    // Only the second entity gets links, so each class also keeps one whose links are unset. This
    // reads made[kind][1], which holds only while the company, with its single entity, has no
    // to-one property.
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
    // The sample text contains a slash, so it is no bare file name. Both expenses get the same
    // name, even where the second round left the property out.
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
        // Fatal checks, because the lines below dereference both lists and use the positions of
        // the left one in the right one.
        ASSERT_TRUE(left && right);
        ASSERT_EQ(left->size(), right->size()) << Schema::entityName(EntityKind(kind)).toStdString();
        for (qsizetype position = 0; position < left->size(); ++position) {
            const Entity& a = *left->at(position);
            const Entity& b = *right->at(position);
            for (int index = 0; index < a.properties().size(); ++index) {
                const PropertyDescription& property = a.properties()[index];
                if (property.type == ValueType::toMany) continue;
                // A mismatch does not end the loop, so one run names every property that differs.
                EXPECT_TRUE(sameValue(property, a.storedValue(index), b.storedValue(index)))
                    << property.entity.toStdString() << "." << property.name.toStdString() << " #"
                    << position;
            }
        }
    }
}

// Skips the header without comparing it and returns the inflated text. Empty bytes stand for a
// file that is too short, damaged or cut, so callers check for them before using the text.
QByteArray inflatedText(const QByteArray& file)
{
    const qsizetype headerSize = BackupFormat::magic().size();
    if (file.size() < headerSize) return {};
    // The zeroed fields matter: null allocators make zlib use its own.
    z_stream stream{};
    // Negative window bits mean a bare deflate stream, with no zlib header or checksum around it.
    inflateInit2(&stream, -MAX_WBITS);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.constData() + headerSize));
    stream.avail_in = uInt(file.size() - headerSize);
    QByteArray text;
    char buffer[64 * 1024];
    int code = Z_OK;
    // Each turn offers the whole buffer again: a text of 150,000 bytes comes out as 65,536, 65,536
    // and 18,928. Input that stops early ends in an error code instead of Z_STREAM_END, and the
    // part already read is dropped.
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        code = inflate(&stream, Z_NO_FLUSH);
        text.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    inflateEnd(&stream);
    return code == Z_STREAM_END ? text : QByteArray();
}

// Takes the text exactly as given, so it can wrap what a QJsonObject cannot hold, such as a key
// given twice or broken JSON.
QByteArray plainFile(const QByteArray& json)
{
    return BackupFormat::magic() + rawDeflate(json);
}

// The smallest document the reader takes, with the given changes.
QJsonObject minimalDocument()
{
    QJsonObject root{{"format", 1}, {"schemaVersion", "17.0.0"}, {"appVersion", ""}, {"createdAt", 1.5}};
    // Every class starts with an empty array, so a test that wants a key to be absent has to
    // remove it.
    for (EntityKind kind : BackupFormat::documentOrder())
        root.insert(BackupFormat::arrayKey(kind), QJsonArray());
    return root;
}

QByteArray fileOf(const QJsonObject& root)
{
    return plainFile(QJsonDocument(root).toJson(QJsonDocument::Compact));
}

// Every property of every class, then rows as other versions, programs or hands may have left them.
QString unusualStore(const QString& folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("Zurevi.store"));
    {
        // The block closes this context before the raw statements run, so no open context still
        // holds the rows they change.
        auto context = std::move(*StoreContext::open(path));
        fillStore(*context);
    }
    // pk 1 and pk 2 are taken to be the two rows fillStore made in each class; with only two
    // documents, 999 refers to none. The random bytes differ from run to run, so results are
    // compared with this store and not with fixed values.
    for (const char* sql : {
             // Bytes that are not UTF-8, a byte order mark, a noncharacter, control characters, slashes.
             "UPDATE \"Client\" SET \"name\" = CAST(X'EFBBBF41C3A9FF2F22' AS TEXT) WHERE pk = 1",
             "UPDATE \"Client\" SET \"city\" = CAST(X'EFBFBF09010A5C2F' AS TEXT) WHERE pk = 2",
             "UPDATE \"Client\" SET \"notes\" = CAST(X'F09F9880E282AC' AS TEXT) WHERE pk = 2",
             "UPDATE \"Document\" SET \"number\" = NULL WHERE pk = 2",
             // Text kept as a number or as bytes.
             "UPDATE \"Client\" SET \"phone\" = 612345678, \"siren\" = X'3132' WHERE pk = 1",
             // An id in lower case, between braces, the nil one; a reference to a row that is gone.
             "UPDATE \"Client\" SET \"id\" = lower(\"id\") WHERE pk = 1",
             "UPDATE \"Memo\" SET \"id\" = '{' || \"id\" || '}' WHERE pk = 1",
             "UPDATE \"Memo\" SET \"id\" = '00000000-0000-0000-0000-000000000000' WHERE pk = 2",
             "UPDATE \"Payment\" SET \"document\" = 999 WHERE pk = 2",
             // A date kept as a whole number, a boolean beyond 1, an empty receipt and a large one.
             "UPDATE \"Document\" SET \"issueDate\" = 786543210, \"vatEnabled\" = 7 WHERE pk = 1",
             "UPDATE \"Attachment\" SET \"data\" = zeroblob(0) WHERE pk = 1",
             "UPDATE \"Attachment\" SET \"data\" = randomblob(40000) WHERE pk = 2",
             // One frozen party in two documents.
             "UPDATE \"Document\" SET \"companySnapshot\" = (SELECT \"companySnapshot\" FROM \"Document\" "
             "WHERE pk = 1)",
         })
        executeRaw(path, sql);
    return path;
}

// Gives null both when the bytes cannot be written and when the file is refused. The folder is
// deleted on return, so the path no longer leads to a file afterwards.
std::shared_ptr<const ChosenBackup> chosenFile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.tavolinbackup"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return nullptr;
    // Closing writes out what QFile still buffers, so that open() finds the whole file.
    file.close();
    return ChosenBackup::open(path).value_or(nullptr);
}

} // namespace tavolin::testing
