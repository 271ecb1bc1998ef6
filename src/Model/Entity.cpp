/*
 * Keeps the values of an entity in one record, a QVariant per property index, and turns them to
 * and from JSON. A slot filled by the store may hold a marker (undecoded JSON, a raw column, bytes
 * left in the database) or a row number for a reference; reads replace these with the real value
 * when they can. Record writes go through setRecordValue(), which refuses to replace an unreadable
 * coded value, warns the context and marks the column as changed. To-many sides have no value of
 * their own: the context finds them from the references pointing here.
 */
#include "Model/Entity.h"

#include "Foundation/AccountOverride.h"
#include "Foundation/CompanyLanguageTexts.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/DocumentLineText.h"
#include "Foundation/Localization.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/PartySnapshotText.h"
#include "Foundation/PeriodClosure.h"
#include "Store/StoreContext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <atomic>

namespace tavolin {

// fromJson() reads the same two keys, so they must change together. An unsaved entity's pk of 0 is
// written without complaint, but is refused on the way back.
QJsonObject PersistentIdentifier::toJson() const
{
    return QJsonObject{{QStringLiteral("entity"), entityName}, {QStringLiteral("pk"), pk}};
}

// A value that is not an object turns into an empty one and fails on the missing keys. The entity
// name is not looked up in the schema here, so a result only means that the shape is right and pk
// is at least 1.
std::optional<PersistentIdentifier> PersistentIdentifier::fromJson(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const auto entity = Coding::requiredText(object, QStringLiteral("entity"));
    const auto pk = Coding::requiredInteger(object, QStringLiteral("pk"));
    if (!entity || !pk || *pk <= 0) return std::nullopt;
    return PersistentIdentifier{*entity, *pk};
}

QString entityLabel(const QString& entityName)
{
    const auto kind = Schema::entityKind(entityName);
    if (!kind) return entityName;
    // There is no default case, so that a compiler with switch warnings on can point out a kind
    // added without a label.
    switch (*kind) {
    case EntityKind::company:
        return L("Entreprise");
    case EntityKind::client:
        return L("Client");
    case EntityKind::catalogItem:
        return L("Article du catalogue");
    case EntityKind::document:
        return L("Document");
    case EntityKind::payment:
        return L("Paiement");
    case EntityKind::expense:
        return L("Dépense");
    case EntityKind::bankTransaction:
        return L("Opération bancaire");
    case EntityKind::recurringInvoice:
        return L("Facture récurrente");
    case EntityKind::recurringExpense:
        return L("Dépense récurrente");
    case EntityKind::brand:
        return L("Marque");
    case EntityKind::timeEntry:
        return L("Temps passé");
    case EntityKind::fixedAsset:
        return L("Immobilisation");
    case EntityKind::memo:
        return L("Mémo");
    case EntityKind::taskItem:
        return L("Tâche");
    case EntityKind::serviceLink:
        return L("Lien");
    case EntityKind::infoField:
        return L("Information");
    case EntityKind::contact:
        return L("Contact");
    case EntityKind::contactNote:
        return L("Note de contact");
    case EntityKind::attachment:
        return L("Justificatif");
    case EntityKind::bankAccountProfile:
        return L("Compte bancaire");
    }
    return entityName;
}

QString UnreadableValue::message() const
{
    // The three texts go in through a single arg() call, which replaces the markers in one pass: a
    // "%2" inside a property name would stay as it is. That form takes strings, hence the number()
    // around pk.
    return L("Données illisibles : la valeur « %1 » de l'enregistrement %2 n° %3 n'a pas la forme attendue ; "
             "elle est conservée telle quelle.")
        .arg(property, entityLabel(entityName), QString::number(pk));
}

namespace {

// Picks the value by the kind of default first, then by the property's type for the empty and zero
// kinds. The exact type put in the QVariant matters, since the coded getters compare metatypes: a
// list default must be the very QList they ask for.
QVariant defaultValue(const PropertyDescription& property)
{
    const DefaultValue& value = property.defaultValue;
    switch (value.kind) {
    case DefaultValue::absent:
        return {};
    // Worked out at each call, so every new entity gets its own instant or UUID.
    case DefaultValue::now:
        return QVariant::fromValue(Instant::now());
    case DefaultValue::newUuid:
        return QVariant::fromValue(QUuid::createUuid());
    case DefaultValue::literal:
        switch (property.type) {
        case ValueType::integer:
            return QVariant::fromValue(value.value.toLongLong());
        case ValueType::boolean:
            return QVariant::fromValue(value.value.toBool());
        default:
            return QVariant::fromValue(value.value.toString());
        }
    // Both kinds leave this switch for the next one, where the type decides what empty or zero
    // means: "" for text, 0 for an integer, false for a boolean.
    case DefaultValue::emptyList:
    case DefaultValue::zero:
        break;
    }
    switch (property.type) {
    case ValueType::text:
        return QVariant::fromValue(QString());
    case ValueType::integer:
        return QVariant::fromValue(qint64(0));
    case ValueType::boolean:
        return QVariant::fromValue(false);
    case ValueType::documentLines:
        return QVariant::fromValue(QList<DocumentLine>());
    case ValueType::companyLanguageTexts:
        return QVariant::fromValue(QList<CompanyLanguageTexts>());
    case ValueType::periodClosures:
        return QVariant::fromValue(QList<PeriodClosure>());
    case ValueType::accountOverrides:
        return QVariant::fromValue(QList<AccountOverride>());
    case ValueType::textList:
        return QVariant::fromValue(QStringList());
    case ValueType::uuidList:
        return QVariant::fromValue(QList<QUuid>());
    default:
        return {};
    }
}

template <typename T> QByteArray arrayText(const QList<T>& list)
{
    return QJsonDocument(T::toJson(list)).toJson(QJsonDocument::Compact);
}

} // namespace

namespace EntityCoding {

// The value must already be decoded. On a variant of another type, such as a StoredCoding,
// value<T>() gives a default T, and unread content would come out as an empty list. Types that are
// not coded give an empty byte array.
QByteArray encode(ValueType type, const QVariant& value)
{
    switch (type) {
    case ValueType::documentLines:
        return DocumentLine::jsonText(value.value<QList<DocumentLine>>());
    case ValueType::companyLanguageTexts:
        return arrayText(value.value<QList<CompanyLanguageTexts>>());
    case ValueType::periodClosures:
        return arrayText(value.value<QList<PeriodClosure>>());
    case ValueType::accountOverrides:
        return arrayText(value.value<QList<AccountOverride>>());
    case ValueType::partySnapshot:
        return QJsonDocument(value.value<PartySnapshot>().toJson()).toJson(QJsonDocument::Compact);
    case ValueType::textList:
        return QJsonDocument(QJsonArray::fromStringList(value.value<QStringList>()))
            .toJson(QJsonDocument::Compact);
    case ValueType::uuidList: {
        QJsonArray array;
        for (const QUuid& id : value.value<QList<QUuid>>())
            array.append(Coding::uuidText(id));
        return QJsonDocument(array).toJson(QJsonDocument::Compact);
    }
    default:
        return {};
    }
}

Decoded<QVariant> decode(ValueType type, const QByteArray& json)
{
    if (type == ValueType::documentLines) {
        // Every document's lines: read straight from the text.
        auto lines = DocumentLineText::read(json);
        if (!lines) return std::unexpected(lines.error());
        return QVariant::fromValue(std::move(*lines));
    }
    QJsonParseError parseError;
    // QJsonDocument takes only an array or an object at the top, so a bare 3 or an empty text is
    // already an error here.
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) return std::unexpected(DecodingError{});
    return decodeValue(
        type, document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object()));
}

// For types that are not coded the answer is false, through the default case of decodeValue().
bool accepts(ValueType type, const QByteArray& json)
{
    if (type == ValueType::documentLines) return DocumentLineText::readAmounts(json).has_value();
    // A plain copy is one fromJson() takes; anything else is left to it.
    if (type == ValueType::partySnapshot && PartySnapshotText::isPlain(json)) return true;
    return decode(type, json).has_value();
}

Decoded<QVariant> decodeValue(ValueType type, const QJsonValue& value)
{
    // Each reader returns its own Decoded type; this carries the error over unchanged, or puts the
    // value in a QVariant under its exact type.
    auto wrap = [](const auto& decoded) -> Decoded<QVariant> {
        if (!decoded) return std::unexpected(decoded.error());
        return QVariant::fromValue(*decoded);
    };
    switch (type) {
    case ValueType::documentLines:
        return wrap(DocumentLine::listFromJson(value));
    case ValueType::companyLanguageTexts:
        return wrap(CompanyLanguageTexts::listFromJson(value));
    case ValueType::periodClosures:
        return wrap(PeriodClosure::listFromJson(value));
    case ValueType::accountOverrides:
        return wrap(AccountOverride::listFromJson(value));
    case ValueType::partySnapshot:
        return wrap(PartySnapshot::fromJson(value));
    case ValueType::textList:
    case ValueType::uuidList: {
        if (!value.isArray()) return std::unexpected(DecodingError{});
        QStringList texts;
        QList<QUuid> ids;
        for (const QJsonValue& element : value.toArray()) {
            // One bad element refuses the whole list: ["a", 3] is an error, not a list holding
            // only "a", so nothing is dropped unnoticed.
            if (!element.isString()) return std::unexpected(DecodingError{});
            if (type == ValueType::textList) {
                texts.append(element.toString());
                continue;
            }
            const auto id = Coding::uuidFromText(element.toString());
            if (!id) return std::unexpected(DecodingError{});
            ids.append(*id);
        }
        return type == ValueType::textList ? QVariant::fromValue(texts) : QVariant::fromValue(ids);
    }
    default:
        return std::unexpected(DecodingError{});
    }
}

} // namespace EntityCoding

// Slots are pushed in declaration order, to-many sides included, so that a property's index is
// also its place in the record. Defaults set no bit in m_changed.
Entity::Entity(EntityKind kind)
    : m_kind(kind)
{
    const QList<PropertyDescription>& properties = entityClass(kind).properties;
    m_record.reserve(properties.size());
    for (const PropertyDescription& property : properties)
        m_record.push_back(defaultValue(property));
}

Entity::Entity(EntityKind kind, Materializing)
    : m_kind(kind)
{
    // Slots start invalid and no default is run, which saves making dates and UUIDs that the store
    // would overwrite.
    m_record.resize(entityClass(kind).properties.size());
}

Entity::~Entity() = default;

const QList<PropertyDescription>& Entity::properties() const
{
    return entityClass(m_kind).properties;
}

// Gives real values, never the record's markers. An invalid QVariant can therefore mean absent,
// unreadable, or bytes that could not be fetched; isUnreadable() tells the second case apart.
QVariant Entity::storedValue(int index) const
{
    switch (properties().at(index).type) {
    case ValueType::toOne: {
        Entity* target = referenceAt(index);
        return target ? QVariant::fromValue(target) : QVariant();
    }
    case ValueType::toMany:
        return QVariant::fromValue(inverseAt(index));
    case ValueType::data: {
        const auto bytes = dataAt(index);
        return bytes ? QVariant::fromValue(*bytes) : QVariant();
    }
    default:
        decodeIfNeeded(index);
        if (isUnreadable(index)) return {};
        return m_record[index];
    }
}

void Entity::setStoredValue(int index, const QVariant& value)
{
    switch (properties().at(index).type) {
    case ValueType::toOne:
        setReferenceAt(index, value.isValid() ? value.value<Entity*>() : nullptr);
        return;
    // Ignored: a to-many side is computed from the other entities' references, so it changes by
    // setting those.
    case ValueType::toMany:
        return;
    default:
        setRecordValue(index, value);
    }
}

void Entity::setRecordValue(int index, QVariant value)
{
    // The refusal covers coded values only. A plain column holding a StoredRaw may be overwritten,
    // which is how a malformed date gets replaced. Without a context the write is dropped with no
    // report.
    if (isCoded(properties().at(index).type) && isUnreadable(index)) {
        // A list read as empty and written back with one more element would lose what it held.
        if (m_context)
            m_context->refuseOverwrite(
                UnreadableValue{entityName(), m_pk, properties().at(index).name, decodingError(index)});
        return;
    }
    // The context is told while the old value is still in the record, so this must stay before the
    // assignment. Only an entity without a context has its revision moved directly here.
    if (m_context)
        m_context->willChange(this);
    else
        m_revision = nextRevision();
    m_record[index] = std::move(value);
    // The mask has 64 bits, so an index must stay below 64; index 5 sets the bit worth 32. The
    // cast comes before the shift because a plain int would be too narrow for the higher indexes.
    // The bit is set even when the new value equals the old one.
    m_changed |= quint64(1) << index;
}

quint64 Entity::nextRevision()
{
    // One counter serves all entities, and being atomic it gives no number twice across threads.
    // The first result is 1, never the 0 an entity starts with.
    static std::atomic<quint64> last{0};
    return ++last;
}

// Replaces the JSON by its value inside the mutable record, so later reads skip the parsing. The
// meaning is unchanged, so neither the revision nor the changed bits move. As const reads write
// here, two threads must not read the same entity at once.
void Entity::decodeIfNeeded(int index) const
{
    QVariant& value = m_record[index];
    if (value.metaType() != QMetaType::fromType<StoredCoding>()) return;
    const PropertyDescription& property = properties().at(index);
    const auto decoded = EntityCoding::decode(property.type, value.value<StoredCoding>().json);
    if (decoded) {
        value = *decoded;
        return;
    }
    // The StoredCoding stays in its slot, which keeps the original text for writing back and lets
    // isUnreadable() recognise the failure.
    if (m_context)
        m_context->reportUnreadable(UnreadableValue{entityName(), m_pk, property.name, decoded.error()});
}

// The error is not kept in the record, so the text is decoded a second time to get it.
DecodingError Entity::decodingError(int index) const
{
    const QVariant& value = m_record[index];
    if (value.metaType() == QMetaType::fromType<StoredCoding>()) {
        const auto decoded
            = EntityCoding::decode(properties().at(index).type, value.value<StoredCoding>().json);
        if (!decoded) return decoded.error();
    }
    // Reached for a StoredRaw, which has no JSON to decode: the error then carries just the
    // property's name.
    return DecodingError{properties().at(index).name};
}

bool Entity::isUnreadable(int index) const
{
    // Decoding has to be tried first: a StoredCoding that nobody has read yet is not unreadable,
    // while one still there afterwards has failed.
    decodeIfNeeded(index);
    const QMetaType type = m_record[index].metaType();
    return type == QMetaType::fromType<StoredCoding>() || type == QMetaType::fromType<StoredRaw>();
}

QList<UnreadableValue> Entity::unreadableValues() const
{
    // Going through isUnreadable() decodes every coded value still waiting. Bytes marked
    // StoredElsewhere are not fetched, so they are not listed.
    QList<UnreadableValue> result;
    const QList<PropertyDescription>& list = properties();
    for (int index = 0; index < list.size(); ++index) {
        if (isUnreadable(index))
            result.append(UnreadableValue{entityName(), m_pk, list.at(index).name, decodingError(index)});
    }
    return result;
}

std::optional<QByteArray> Entity::dataAt(int index) const
{
    QVariant& value = m_record[index];
    if (value.metaType() == QMetaType::fromType<StoredElsewhere>()) {
        if (!m_context) return std::nullopt;
        const auto read = m_context->readElsewhere(this, index);
        // Two levels of result: the outer one tells whether the read worked, the inner one whether
        // there are bytes. A failed read leaves the marker, so the next call tries again; a
        // missing value is remembered as an invalid QVariant.
        if (!read) return std::nullopt;
        value = *read ? QVariant::fromValue(**read) : QVariant();
    }
    if (!value.isValid()) return std::nullopt;
    return value.value<QByteArray>();
}

// The slot is invalid for no reference, a qint64 for a row not resolved yet, or an Entity pointer.
// With 12 in the slot, the context is asked for row 12 of the related kind and the pointer takes
// the number's place.
Entity* Entity::referenceAt(int index) const
{
    QVariant& value = m_record[index];
    if (!value.isValid()) return nullptr;
    Entity* target = nullptr;
    if (value.metaType() == QMetaType::fromType<qint64>()) {
        if (!m_context) return nullptr;
        target
            = m_context->resolve(EntityKind(entityClass(m_kind).targetKinds.at(index)), value.toLongLong());
        // The row number is kept when nothing is found, so the stored reference is not lost and
        // can be resolved later.
        if (!target) return nullptr;
        value = QVariant::fromValue(target);
    } else {
        target = value.value<Entity*>();
    }
    if (!target) return nullptr;
    // A related entity that was deleted, or taken out of its context, is no longer related.
    if (target->m_context && target->m_state != State::inserted && target->m_state != State::persisted)
        return nullptr;
    // The state is checked at each read and the slot is not cleared, so a target that is persisted
    // again shows up again. A target without a context passes, which lets entities be linked
    // before they are inserted.
    return target;
}

QList<Entity*> Entity::inverseAt(int index) const
{
    // Finding who points here takes the context, so a detached entity has empty to-many sides even
    // if others refer to it.
    if (!m_context) return {};
    const PropertyDescription& property = properties().at(index);
    const EntityKind sourceKind = EntityKind(entityClass(m_kind).targetKinds.at(index));
    const QList<PropertyDescription>& sourceProperties = entityClass(sourceKind).properties;
    // The inverse is declared by name, while the context wants the index of that property in the
    // source class.
    for (int sourceIndex = 0; sourceIndex < sourceProperties.size(); ++sourceIndex) {
        if (sourceProperties.at(sourceIndex).name == property.inverse)
            return m_context->inverse(this, sourceKind, sourceIndex);
    }
    return {};
}

void Entity::setReferenceAt(int index, Entity* target)
{
    // Read before the write, since the slot then loses the old target. It is null if that target
    // was already deleted.
    Entity* before = m_context ? referenceAt(index) : nullptr;
    setRecordValue(index, target ? QVariant::fromValue(target) : QVariant());
    // Comes after the write, so that the context finds the new target in the record and gets the
    // old one as an argument.
    if (m_context) m_context->referenceChanged(this, index, before);
}

} // namespace tavolin
