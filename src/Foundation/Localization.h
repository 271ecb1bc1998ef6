// The localised-text lookup: every text is written in French and is its own key.
#pragma once

#include "Foundation/AppLanguage.h"

#include <QDateTime>
#include <QString>
#include <optional>

namespace tavolin {

// The table of the interface texts and the table of the texts printed on documents.
inline constexpr const char* interfaceTable = "Localizable";
inline constexpr const char* documentsTable = "Documents";

// The text in the language (the current one when none is given), from the table (the interface
// table when none is given); the French source text when the language or the key has no entry.
QString localized(const QString& french, const QString& table = {}, std::optional<AppLanguage> language = {});

// An interface text in the current language. Inserted values use Qt's %1, %2... placeholders.
QString L(const char* french);
// A text printed on documents, in the document's language.
QString LD(const char* french, AppLanguage language);

enum class DateStyle { omitted, shortStyle, medium, longStyle, full };

// A date in the current language's locale, in the user's calendar and time zone at the time of the call.
QString formattedDate(const QDateTime& date, DateStyle dateStyle, DateStyle timeStyle = DateStyle::omitted);
// A date written with an ICU skeleton ("MMMMy", "dMMM"...) in the current language's locale.
QString formattedInAppLocale(const QDateTime& date, const QString& skeleton);
// A month and its year as a title: the month's name takes a capital, the words around it keep their case
// ("Août 2025", "Diciembre de 2026").
QString monthTitle(const QDateTime& date);

} // namespace tavolin
