// The texts of a contact's detail and journal: coordinates, subtitle, note headers and the follow-up
// task made from a note.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tavolin::ContactJournal {

struct InfoRow {
    QString label; // in the current language
    QString value; // as stored
    bool operator==(const InfoRow&) const = default;
};

// Phone, mobile, e-mail, site and address, those stored non-empty (blanks count as text).
QList<InfoRow> infoRows(const QString& phone, const QString& mobile, const QString& email, const QString& website,
                        const QString& address);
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

} // namespace tavolin::ContactJournal
