/*
 * Turns a contact's stored strings into the lines its detail shows, and writes journal entries
 * into the store context. A follow-up takes two steps: one function works out the wording and due
 * day from plain values, the other feeds it from the entities, turns the day into an instant and
 * creates the task.
 */
#include "Parties/ContactJournal.h"

#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Contact.h"
#include "Model/TaskItem.h"
#include "Store/StoreContext.h"

namespace tavolin {

QString label(ContactNoteKind kind)
{
    switch (kind) {
    case ContactNoteKind::note:
        // Leaves the switch for the shared return below, so a value outside the listed kinds also
        // reads as a plain note.
        break;
    case ContactNoteKind::call:
        return L("Appel");
    case ContactNoteKind::email:
        return L("E-mail");
    case ContactNoteKind::meeting:
        return L("Rendez-vous");
    case ContactNoteKind::letter:
        return L("Courrier");
    }
    return L("Note");
}

QString symbol(ContactNoteKind kind)
{
    switch (kind) {
    case ContactNoteKind::note:
        break;
    case ContactNoteKind::call:
        return QStringLiteral("phone.fill");
    case ContactNoteKind::email:
        return QStringLiteral("envelope.fill");
    case ContactNoteKind::meeting:
        return QStringLiteral("person.2.fill");
    case ContactNoteKind::letter:
        return QStringLiteral("envelope.open.fill");
    }
    return QStringLiteral("note.text");
}

} // namespace tavolin

namespace tavolin::ContactJournal {

QList<InfoRow> infoRows(const QString& phone, const QString& mobile, const QString& email,
    const QString& website, const QString& address)
{
    const QList<InfoRow> all{{L("Téléphone"), phone}, {L("Mobile"), mobile}, {L("E-mail"), email},
        {L("Site"), website}, {L("Adresse"), address}};
    QList<InfoRow> rows;
    for (const InfoRow& row : all) {
        if (!row.value.isEmpty()) rows.append(row);
    }
    return rows;
}

QString subtitle(const QString& name, const QString& organization, const QString& role)
{
    QStringList parts;
    for (const QString& part : {name.isEmpty() ? QString() : organization, role}) {
        if (!part.isEmpty()) parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

QString numberToCall(const QString& phone, const QString& mobile)
{
    return mobile.isEmpty() ? phone : mobile;
}

QString noteHeader(const QString& kindLabel, const QDateTime& date)
{
    return kindLabel + QStringLiteral(" · ")
        + formattedDate(date, DateStyle::longStyle, DateStyle::shortStyle);
}

FollowUpTask followUpTask(const QString& displayName, const QString& kindLabel, const QDateTime& noteDate,
    const QString& noteText, const QDate& today, AppLanguage language)
{
    // Stays in scope until the return, so the title, date and details are built under the language
    // passed in.
    AppLanguage::Override bound(language);
    FollowUpTask task;
    task.title = L("Relancer %1").arg(displayName);
    const QDate due = today.addDays(7);
    // An invalid `today` stays invalid after the addition, and the task then has no due date.
    if (due.isValid()) task.dueDate = due;
    const QString kindWord = language == AppLanguage::german ? kindLabel : kindLabel.toLower();
    const QString dateText = formattedInAppLocale(noteDate, QStringLiteral("ddMMyyyy"));
    // The three texts go in at one pass, so a "%2" inside one of them is kept as text and not
    // taken for a marker.
    task.details = L("Suite %1 du %2 : %3").arg(kindWord, dateText, noteText);
    return task;
}

ContactNote* addNote(
    StoreContext& context, Contact& contact, const QString& text, ContactNoteKind kind, Instant date)
{
    const QString trimmed = trimmedWhitespace(text);
    // Tested before anything is created, so a blank text leaves both the context and the contact
    // untouched.
    if (trimmed.isEmpty()) return nullptr;
    ContactNote* note = context.create<ContactNote>(date, kind, trimmed);
    note->setContact(&contact);
    // Stamped with the present moment and not with `date`: a note dated last week still marks the
    // contact as changed now.
    contact.setUpdatedAt(Instant::now());
    return note;
}

TaskItem* createFollowUpTask(StoreContext& context, const Contact& contact, const ContactNote& note,
    Instant now, const Calendar& calendar)
{
    // The calendar decides which day `now` falls on, and the week is counted from that day: any
    // time on 3 March gives 10 March.
    const FollowUpTask values = followUpTask(contact.displayName(), label(note.kind()),
        calendar.dateTime(note.date()), note.text(), calendar.day(now), AppLanguage::current());
    // Remains empty when no due day could be worked out, and the task is created all the same.
    std::optional<Instant> due;
    if (values.dueDate) due = calendar.startOfDay(*values.dueDate);
    TaskItem* task = context.create<TaskItem>(values.title, due, false);
    task->setDetails(values.details);
    task->setLink(contact.website());
    return task;
}

QString followUpCreatedMessage()
{
    return L("Tâche de relance créée pour dans 7 jours (Tâches).");
}

} // namespace tavolin::ContactJournal
