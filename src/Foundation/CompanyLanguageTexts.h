// The company's e-mail texts, invoice mentions and footer for one language other than French.
#pragma once

#include "Foundation/Coding.h"

#include <QJsonArray>
#include <QList>
#include <QString>

namespace tavolin {

struct CompanyLanguageTexts {
    QString languageCode;
    QString quoteEmail;
    QString invoiceEmail;
    QString reminderEmail;
    QString latePenalty;
    QString discount;
    QString footer;

    bool operator==(const CompanyLanguageTexts&) const = default;

    QJsonObject toJson() const;
    static Decoded<CompanyLanguageTexts> fromJson(const QJsonValue& value);
    static QJsonArray toJson(const QList<CompanyLanguageTexts>& list);
    static Decoded<QList<CompanyLanguageTexts>> listFromJson(const QJsonValue& value);
};

} // namespace tavolin
