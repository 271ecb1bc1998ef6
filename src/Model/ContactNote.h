// One entry of a contact's journal: a call, an e-mail, a meeting, a letter or a note.
#pragma once

#include "Foundation/RawValue.h"
#include "Model/Entity.h"

namespace tavolin {

class Contact;

// The kind of an exchange in a contact's journal, stored as its case name.
enum class ContactNoteKind { note, call, email, meeting, letter };

QString rawValue(ContactNoteKind kind);
template <> std::optional<ContactNoteKind> fromRaw<ContactNoteKind>(const QString& raw);
template <> QList<ContactNoteKind> allCases<ContactNoteKind>();

class ContactNote : public Entity {
public:
    static constexpr EntityKind staticKind = EntityKind::contactNote;
    // Declaration order, also the order of the schema.
    enum class Property {
        id,
        date,
        kindRaw,
        text,
        createdAt,
        contact,
    };

    explicit ContactNote(Instant date = Instant::now(), ContactNoteKind kind = ContactNoteKind::note,
        const QString& text = {});
    explicit ContactNote(Materializing);

    QUuid id() const { return valueAt<QUuid>(int(Property::id)); }
    void setId(const QUuid& value) { setValueAt(int(Property::id), value); }
    Instant date() const { return valueAt<Instant>(int(Property::date)); }
    void setDate(Instant value) { setValueAt(int(Property::date), value); }
    QString kindRaw() const { return valueAt<QString>(int(Property::kindRaw)); }
    void setKindRaw(const QString& value) { setValueAt(int(Property::kindRaw), value); }
    QString text() const { return valueAt<QString>(int(Property::text)); }
    void setText(const QString& value) { setValueAt(int(Property::text), value); }
    Instant createdAt() const { return valueAt<Instant>(int(Property::createdAt)); }
    void setCreatedAt(Instant value) { setValueAt(int(Property::createdAt), value); }
    Contact* contact() const;
    void setContact(Contact* value);

    // A text that names no kind (another case, empty, another word) reads as a plain note.
    ContactNoteKind kind() const { return fromRawOr(kindRaw(), ContactNoteKind::note); }
};

} // namespace tavolin
