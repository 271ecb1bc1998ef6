/*
 * Turns a mail template into its final text by plain substitution, and reports the braced words
 * that substitution will not touch. The amount and the due date are first formatted for the mail's
 * language; the other values go in as they are. The list of known words and the replacement table
 * are separate and have to name the same placeholders.
 */
#include "Documents/Messaging/TemplateFiller.h"

#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/DayFormats.h"

#include <QRegularExpression>

namespace tavolin::TemplateFiller {

QString mailMoneyText(qint64 cents, const QString& currencyCode, AppLanguage language)
{
    return moneyText(cents, currencyCode, language);
}

QString mailDateText(const Instant& date, AppLanguage language, const Calendar& calendar)
{
    return dayText(calendar.day(date), QStringLiteral("ddMMy"), language.locale());
}

QStringList unknownPlaceholders(const QString& text)
{
    static const QStringList known = {QStringLiteral("{client}"), QStringLiteral("{numero}"),
        QStringLiteral("{montant}"), QStringLiteral("{echeance}"), QStringLiteral("{entreprise}"),
        QStringLiteral("{objet}"), QStringLiteral("{lien}")};
    // Matches braces around at least one character, with no space or brace inside: "{prix}" is
    // found, while "{}" and "{mon prix}" are passed over.
    static const QRegularExpression braced(QStringLiteral("\\{[^{}\\s]+\\}"));
    QStringList unknown;
    for (QRegularExpressionMatchIterator it = braced.globalMatch(text); it.hasNext();) {
        const QString word = it.next().captured();
        // The comparison is case-sensitive, as in `fill`: "{Client}" is reported and also stays in
        // the mail.
        if (!known.contains(word) && !unknown.contains(word)) unknown.append(word);
    }
    return unknown;
}

QString fill(const QString& text, const Values& values, const Calendar& calendar)
{
    const std::pair<QString, QString> replacements[] = {
        {QStringLiteral("{client}"), values.client},
        {QStringLiteral("{numero}"), values.number},
        {QStringLiteral("{montant}"), mailMoneyText(values.amountCents, values.currency, values.language)},
        {QStringLiteral("{echeance}"), mailDateText(values.dueDate, values.language, calendar)},
        {QStringLiteral("{entreprise}"), values.company},
        {QStringLiteral("{objet}"), values.title},
        {QStringLiteral("{lien}"), values.paymentLink},
    };
    QString filled = text;
    // The table's order matters: a client named "{numero}" ends up as the number, but "{client}"
    // inside a title stays, its step being over.
    for (const auto& [placeholder, value] : replacements)
        filled.replace(placeholder, value, Qt::CaseSensitive);
    return filled;
}

} // namespace tavolin::TemplateFiller
