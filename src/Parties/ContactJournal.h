// The texts of a contact's detail and journal: coordinates, subtitle, note headers and the follow-up
// task made from a note.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"
#include "Model/ContactNote.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace tavolin {
class Contact;
class StoreContext;
class TaskItem;

// "Appel", "Rendez-vous"... and the symbol of a note's kind.
QString label(ContactNoteKind kind);
QString symbol(ContactNoteKind kind);
} // namespace tavolin

namespace tavolin::ContactJournal {

struct InfoRow {
    QString label; // in the current language
    QString value; // as stored
    bool operator==(const InfoRow&) const = default;
};

// Phone, mobile, e-mail, site and address, those stored non-empty (blanks count as text).
QList<InfoRow> infoRows(const QString& phone, const QString& mobile, const QString& email,
    const QString& website, const QString& address);
// The organisation (only when a name is stored) and the role, joined with " · ".
QString subtitle(const QString& name, const QString& organization, const QString& role);
// The number the call button dials: the mobile when one is stored, else the phone.
QString numberToCall(const QString& phone, const QString& mobile);

// "Appel · 3 mars 2026 à 14:05": the kind's label and the note's long date with its short time.
QString noteHeader(const QString& kindLabel, const QDateTime& date);

struct FollowUpTask {
    QString title;
    std::optional<QDate> dueDate;
    QString details;
};
// The task that follows up a note: due at the start of the day a week after `today`, titled after the
// contact, its details recalling the note (the kind in lower case except in German, whose nouns keep
// their capital).
FollowUpTask followUpTask(const QString& displayName, const QString& kindLabel, const QDateTime& noteDate,
    const QString& noteText, const QDate& today, AppLanguage language);
QString followUpCreatedMessage();

// Adds a note of that kind and date, its text trimmed, to the contact's journal and stamps the contact;
// nothing for a text that is blank once trimmed. The caller saves.
ContactNote* addNote(
    StoreContext& context, Contact& contact, const QString& text, ContactNoteKind kind, Instant date);
// Inserts the follow-up task of a note (due at the start of the day a week after `now` in the
// calendar); neither the note nor the contact changes. The caller saves.
TaskItem* createFollowUpTask(StoreContext& context, const Contact& contact, const ContactNote& note,
    Instant now, const Calendar& calendar);

} // namespace tavolin::ContactJournal
