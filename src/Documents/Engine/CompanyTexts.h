// The company's e-mail messages, payment mentions and footer in each language, with the built-in
// defaults of English, Spanish and German and the translations of the standard French mentions.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"

#include <QString>
#include <optional>

namespace tavolin {

class Company;

enum class CompanyTextKind { quoteEmail, invoiceEmail, reminderEmail, latePenalty, discount, footer };

// The wording the discount mention had before; read everywhere as the current one.
inline constexpr const char16_t* formerDiscountText = u"Pas d'escompte pour paiement anticipé.";
inline constexpr const char16_t* currentDiscountText = u"Escompte pour paiement anticipé : néant";

// The translation of one of the six standard French mentions, compared exactly; none for any other text.
std::optional<QString> standardMentionTranslation(const QString& text, AppLanguage language);
// The built-in message of a quote, invoice or reminder e-mail in English, Spanish or German; none in French.
std::optional<QString> defaultMailBody(DocumentKind kind, bool isReminder, AppLanguage language);

namespace CompanyTexts {

// The French message set back by a reset (quote, invoice and reminder e-mails only).
std::optional<QString> frenchDefault(CompanyTextKind kind);
QString frenchText(const Company& company, CompanyTextKind kind);
// What the user wrote for the language; none without an entry for it.
std::optional<QString> storedTranslation(const Company& company, CompanyTextKind kind, AppLanguage language);
// The built-in text of a foreign language, given the French text of the kind.
std::optional<QString> builtInDefault(CompanyTextKind kind, AppLanguage language, const QString& frenchText);
// The translation printed on a document of that language; none for French.
std::optional<QString> documentText(const Company& company, CompanyTextKind kind, AppLanguage language);
// The text the editing screens show.
QString text(const Company& company, CompanyTextKind kind, AppLanguage language);
// Stores an edited text; a foreign text equal to its default is stored as empty, and an entry left
// with six empty texts goes.
void setText(Company& company, const QString& text, CompanyTextKind kind, AppLanguage language);
void resetText(Company& company, CompanyTextKind kind, AppLanguage language);
// The message of a document's prepared e-mail in the document's language, French as the last resort.
QString translatedText(const Company& company, CompanyTextKind kind, AppLanguage language);
// The e-mail kind for a document: a reminder, else the quote or the invoice message.
CompanyTextKind mailKind(DocumentKind kind, bool isReminder);

} // namespace CompanyTexts

} // namespace tavolin
