// The store's schema as data: every stored property of every entity, with the version it appeared in.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tavolin {

// The twenty entity classes, in the order of the current model list.
enum class EntityKind {
    company,
    client,
    catalogItem,
    document,
    payment,
    expense,
    bankTransaction,
    recurringInvoice,
    recurringExpense,
    brand,
    timeEntry,
    fixedAsset,
    memo,
    taskItem,
    serviceLink,
    infoField,
    contact,
    contactNote,
    attachment,
    bankAccountProfile,
};
constexpr int entityKindCount = 20;

enum class ValueType {
    text,
    integer,
    boolean,
    date, // seconds since 2001-01-01 UTC
    uuid,
    data,
    // Values kept whole inside the record, as JSON text.
    documentLines,
    partySnapshot,
    companyLanguageTexts,
    periodClosures,
    accountOverrides,
    textList,
    uuidList,
    // Relationships: a to-one side is a column holding the related row's pk; a to-many side has none.
    toOne,
    toMany,
};

bool isCoded(ValueType type);

enum class DeleteRule { nullify, cascade };

// What a new entity stores in a property before its constructor's arguments.
struct DefaultValue {
    enum Kind { zero, literal, now, newUuid, absent, emptyList };
    Kind kind = zero;
    QVariant value; // the literal: text, integer or boolean

    bool operator==(const DefaultValue&) const = default;
};

struct PropertyDescription {
    QString entity;
    QString name;
    ValueType type = ValueType::text;
    bool optional = false;
    DefaultValue defaultValue;
    int since = 1; // the first schema version whose table has this property in this form
    int until = 0; // the first version that no longer has it in this form; 0 while current
    QString target; // relationships: the related entity
    QString inverse; // relationships: the property on the other side
    DeleteRule deleteRule = DeleteRule::nullify; // declared on the to-many side
    bool externalStorage = false; // large bytes, read only when asked for

    bool existsIn(int version) const { return since <= version && (until == 0 || version < until); }
    bool hasColumn() const { return type != ValueType::toMany; }
};

// What a whole number counts, told by its property's name as the house names them: an amount in cents
// ("...Cents"), a rate in basis points ("...BP"), or anything else (days, a rank, a year).
enum class Magnitude { other, amountCents, rateBP };
Magnitude magnitude(const PropertyDescription& property);

namespace Schema {

constexpr int currentVersion = 18;

QString versionIdentifier(int version); // "18.0.0"
// Whether an identifier names a version after the current one ("18.1.0", "19.0.0"); nothing for text
// that names no version.
std::optional<bool> isNewerThanCurrent(const QString& identifier);

QString entityName(EntityKind kind);
std::optional<EntityKind> entityKind(const QString& name);

// Every row of the description, in declaration order.
const QList<PropertyDescription>& description();

// The entities whose tables exist in a version, in model-list order.
QStringList entities(int version);
// The stored properties of one entity in a version, in declaration order.
QList<PropertyDescription> properties(const QString& entity, int version);
// The properties that a version adds, and those it drops or replaces, compared with the one before.
QList<PropertyDescription> propertiesAddedIn(int version);
QList<PropertyDescription> propertiesRemovedIn(int version);

// The column type that stores a value type ("TEXT", "INTEGER", "REAL", "BLOB").
QString sqlType(ValueType type);

} // namespace Schema

} // namespace tavolin
