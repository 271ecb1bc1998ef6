/*
 * Converts the texts of one language, or a list of them, to JSON and back. Each record is an
 * object of seven texts, and the list forms call the single ones element by element.
 */
#include "Foundation/CompanyLanguageTexts.h"

#include "Foundation/Try.h"

namespace tavolin {

QJsonObject CompanyLanguageTexts::toJson() const
{
    // These keys must match those in fromJson: a missing key reads as empty text, so a key renamed
    // on one side loses that text without an error.
    return QJsonObject{
        {QStringLiteral("languageCode"), languageCode},
        {QStringLiteral("quoteEmail"), quoteEmail},
        {QStringLiteral("invoiceEmail"), invoiceEmail},
        {QStringLiteral("reminderEmail"), reminderEmail},
        {QStringLiteral("latePenalty"), latePenalty},
        {QStringLiteral("discount"), discount},
        {QStringLiteral("footer"), footer},
    };
}

Decoded<CompanyLanguageTexts> CompanyLanguageTexts::fromJson(const QJsonValue& value)
{
    // The error names no key, as the value itself is not an object. An empty object is accepted
    // and gives seven empty texts.
    if (!value.isObject()) return std::unexpected(DecodingError{});
    const QJsonObject object = value.toObject();
    CompanyLanguageTexts texts;
    TRY_ASSIGN(texts.languageCode, Coding::text(object, QStringLiteral("languageCode")));
    TRY_ASSIGN(texts.quoteEmail, Coding::text(object, QStringLiteral("quoteEmail")));
    TRY_ASSIGN(texts.invoiceEmail, Coding::text(object, QStringLiteral("invoiceEmail")));
    TRY_ASSIGN(texts.reminderEmail, Coding::text(object, QStringLiteral("reminderEmail")));
    TRY_ASSIGN(texts.latePenalty, Coding::text(object, QStringLiteral("latePenalty")));
    TRY_ASSIGN(texts.discount, Coding::text(object, QStringLiteral("discount")));
    TRY_ASSIGN(texts.footer, Coding::text(object, QStringLiteral("footer")));
    return texts;
}

QJsonArray CompanyLanguageTexts::toJson(const QList<CompanyLanguageTexts>& list)
{
    QJsonArray array;
    for (const CompanyLanguageTexts& texts : list)
        array.append(texts.toJson());
    return array;
}

Decoded<QList<CompanyLanguageTexts>> CompanyLanguageTexts::listFromJson(const QJsonValue& value)
{
    if (!value.isArray()) return std::unexpected(DecodingError{});
    QList<CompanyLanguageTexts> list;
    for (const QJsonValue& element : value.toArray()) {
        CompanyLanguageTexts texts;
        // The first element that fails ends the read, so the caller gets the whole list or an
        // error.
        TRY_ASSIGN(texts, fromJson(element));
        list.append(texts);
    }
    return list;
}

} // namespace tavolin
