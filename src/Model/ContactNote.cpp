/*
 * Translates the kinds of journal entry to their stored text and back, and builds notes that hold
 * the kind as that text. The link to the contact is kept on this side, as a reference that the
 * contact reads in reverse.
 */
#include "Model/ContactNote.h"

#include "Model/Contact.h"

namespace tavolin {

QString rawValue(ContactNoteKind kind)
{
    switch (kind) {
    case ContactNoteKind::note:
        return QStringLiteral("note");
    case ContactNoteKind::call:
        return QStringLiteral("call");
    case ContactNoteKind::email:
        return QStringLiteral("email");
    case ContactNoteKind::meeting:
        return QStringLiteral("meeting");
    case ContactNoteKind::letter:
        return QStringLiteral("letter");
    }
    return {};
}

template <> QList<ContactNoteKind> allCases<ContactNoteKind>()
{
    return {ContactNoteKind::note, ContactNoteKind::call, ContactNoteKind::email, ContactNoteKind::meeting,
        ContactNoteKind::letter};
}

template <> std::optional<ContactNoteKind> fromRaw<ContactNoteKind>(const QString& raw)
{
    // Searching through rawValue() keeps one spelling for both directions. The match is
    // case-sensitive, and a new kind must be added to allCases() too or its text will not be
    // recognised.
    for (ContactNoteKind kind : allCases<ContactNoteKind>()) {
        if (rawValue(kind) == raw) return kind;
    }
    return std::nullopt;
}

ContactNote::ContactNote(Instant date, ContactNoteKind kind, const QString& text)
    : Entity(staticKind)
{
    setDate(date);
    setKindRaw(rawValue(kind));
    setText(text);
}

ContactNote::ContactNote(Materializing tag)
    : Entity(staticKind, tag)
{ }

Contact* ContactNote::contact() const
{
    // The cast is static, so it relies on this slot holding nothing but contacts.
    return static_cast<Contact*>(referenceAt(int(Property::contact)));
}
void ContactNote::setContact(Contact* value)
{
    setReferenceAt(int(Property::contact), value);
}

} // namespace tavolin
