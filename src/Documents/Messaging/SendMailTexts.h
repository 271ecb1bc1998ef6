// The texts of the send-mail sheet: its title and subtitle, and the note shown when the mail goes out
// in another language than the document's.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentKind.h"

#include <QString>
#include <optional>

namespace tavolin::SendMailTexts {

QString title(bool isReminder, bool isProject);
// "Projet de facture · client" for a project, else "Facture F-2026-0001 · client".
QString subtitle(DocumentKind kind, bool isProject, const QString& displayNumber, const QString& clientName);
// The language's name as it reads inside a sentence of the interface language.
QString languageName(AppLanguage language);
// None when the mail keeps the document's own language.
std::optional<QString> languageNote(AppLanguage printLanguage, AppLanguage chosen);

} // namespace tavolin::SendMailTexts
