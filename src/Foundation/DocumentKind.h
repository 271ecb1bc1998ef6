// The three kinds of document: quote, invoice and credit note.
#pragma once

#include "Foundation/AppLanguage.h"
#include "Foundation/RawValue.h"

namespace tavolin {

enum class DocumentKind { quote, invoice, creditNote };

QString rawValue(DocumentKind kind);
// "Devis", "Facture" or "Avoir", from the printed-texts table in the language given.
QString label(DocumentKind kind, AppLanguage language);
template <> std::optional<DocumentKind> fromRaw<DocumentKind>(const QString& raw);
template <> QList<DocumentKind> allCases<DocumentKind>();

} // namespace tavolin
