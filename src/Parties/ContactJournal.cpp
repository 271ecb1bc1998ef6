#include "Parties/ContactJournal.h"

#include "Foundation/Localization.h"

namespace tavolin::ContactJournal {

QList<InfoRow> infoRows(const QString& phone, const QString& mobile, const QString& email, const QString& website,
                        const QString& address)
{
    const QList<InfoRow> all {{L("Téléphone"), phone}, {L("Mobile"), mobile}, {L("E-mail"), email},
                              {L("Site"), website},     {L("Adresse"), address}};
    QList<InfoRow> rows;
    for (const InfoRow& row : all) {
        if (!row.value.isEmpty())
            rows.append(row);
    }
    return rows;
}

QString subtitle(const QString& name, const QString& organization, const QString& role)
{
    QStringList parts;
    for (const QString& part : {name.isEmpty() ? QString() : organization, role}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(" · "));
}

QString numberToCall(const QString& phone, const QString& mobile)
{
    return mobile.isEmpty() ? phone : mobile;
}

QString noteHeader(const QString& kindLabel, const QDateTime& date)
{
    return kindLabel + QStringLiteral(" · ") + formattedDate(date, DateStyle::longStyle, DateStyle::shortStyle);
}

FollowUpTask followUpTask(const QString& displayName, const QString& kindLabel, const QDateTime& noteDate,
                          const QString& noteText, const QDate& today, AppLanguage language)
{
    AppLanguage::Override bound(language);
    FollowUpTask task;
    task.title = L("Relancer %1").arg(displayName);
    const QDate due = today.addDays(7);
    if (due.isValid())
        task.dueDate = due;
    const QString kindWord = language == AppLanguage::german ? kindLabel : kindLabel.toLower();
    const QString dateText = formattedInAppLocale(noteDate, QStringLiteral("ddMMyyyy"));
    task.details = L("Suite %1 du %2 : %3").arg(kindWord, dateText, noteText);
    return task;
}

QString followUpCreatedMessage()
{
    return L("Tâche de relance créée pour dans 7 jours (Tâches).");
}

} // namespace tavolin::ContactJournal
