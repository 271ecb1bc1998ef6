// Fills the placeholders of a mail text ("{client}", "{numero}"...) with the values of one document.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"

#include <QString>
#include <QStringList>

namespace tavolin::TemplateFiller {

struct Values {
    QString client;
    QString number;
    qint64 amountCents = 0;
    Instant dueDate;
    QString company;
    QString title;
    QString paymentLink;
    QString currency = QStringLiteral("EUR");
    AppLanguage language = AppLanguage::french;
};

// Replaces every placeholder, one after the other, so a placeholder carried inside an earlier value is
// replaced by a later step; any other braced word stays.
QString fill(const QString& text, const Values& values, const Calendar& calendar = Calendar::current());

// The braced words of the text that are none of the placeholders, each once in the order met: the
// mail keeps them as they are written.
QStringList unknownPlaceholders(const QString& text);

// The amount and due date as a mail writes them in its language.
QString mailMoneyText(qint64 cents, const QString& currencyCode, AppLanguage language);
QString mailDateText(
    const Instant& date, AppLanguage language, const Calendar& calendar = Calendar::current());

} // namespace tavolin::TemplateFiller
