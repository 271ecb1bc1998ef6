// The words and legal mentions printed on documents, in the document's print language: the engine's
// printed texts, unit words and company texts, and the few that only the page layout needs.
#pragma once

#include "Documents/Engine/CompanyTexts.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Documents/Engine/UnitWords.h"
#include "Documents/Rendering/PrintTypes.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Instant.h"

#include <QString>
#include <optional>

namespace tavolin {

// The local time of day in the language's short style.
QString documentTimeText(const Instant& date, AppLanguage language);
QString percentText(qint64 basisPoints, AppLanguage language);
QString quantityText(qint64 milli, AppLanguage language);

// The consumer's legal warranty of conformity, with its translation.
QString legalWarrantyText(AppLanguage language);

// The number of user-perceived characters of a text.
int characterCount(const QString& text);

} // namespace tavolin
