// The words and legal mentions printed on documents, in the document's print language.
#pragma once

#include "Documents/Rendering/PrintTypes.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"

#include <QString>
#include <optional>

namespace tavolin {

QString documentTypeTitle(DocumentKind kind, InvoiceType invoiceType, AppLanguage language);
QString projectNumberText(AppLanguage language);
QString draftText(AppLanguage language);
QString projectTitleText(AppLanguage language);
QString projectBannerText(AppLanguage language);
QString supersededText(AppLanguage language);
QString versionNoteText(int version, const Instant& previousIssueDate, AppLanguage language);

// Two-digit day, two-digit month and the year, in the language's order, on the local calendar.
QString documentDateText(const Instant& date, AppLanguage language);
// The local time of day in the language's short style.
QString documentTimeText(const Instant& date, AppLanguage language);
QString moneyText(qint64 cents, const QString& currency, AppLanguage language);
QString percentText(qint64 basisPoints, AppLanguage language);
QString quantityText(qint64 milli, AppLanguage language);

// The unit word of a line in the print language, singular or plural; a unit the program does
// not know is printed as typed.
QString localizedUnit(const QString& unit, qint64 quantityMilli, AppLanguage language);

// The text, then on a new line its translation when the language is not French and it differs.
QString withTranslation(const QString& text, const QString& translation, AppLanguage language);
// The standard French mentions in the language; nothing for any other text.
std::optional<QString> standardMentionTranslation(const QString& text, AppLanguage language);
QString mentionWithTranslation(
    const QString& mention, const std::optional<QString>& translation, AppLanguage language);
QString operationCategoryText(OperationCategory category, AppLanguage language);
QString vatOnDebitsText(AppLanguage language);
QString recoveryIndemnityText(AppLanguage language);
QString insuranceMentionText(const QString& mention, AppLanguage language);
// The consumer's legal warranty of conformity, with its translation.
QString legalWarrantyText(AppLanguage language);

} // namespace tavolin

namespace tavolin {

// The number of user-perceived characters of a text.
int characterCount(const QString& text);

} // namespace tavolin
