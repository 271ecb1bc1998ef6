// The small value types a printed document is described with: kinds, looks, legal forms.
#pragma once

#include "Foundation/NamedColor.h"
#include "Foundation/PartySnapshot.h"
#include "Foundation/RawValue.h"
#include "Model/Document.h"

#include <optional>

namespace tavolin {

enum class DocumentKind { quote, invoice, creditNote };
enum class LegalForm { ei, eiReal, sasu, eurl };
enum class OperationCategory { services, goods, mixed };

// The seven looks of printed documents, in the order of the chooser.
enum class DocumentTemplate { classic, band, minimal, modern, elegant, contrast, creative };

QString rawValue(DocumentTemplate value);
template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw);
template <> QList<DocumentTemplate> allCases<DocumentTemplate>();
// The template's name and one-line description in the interface language.
QString label(DocumentTemplate value);
QString summary(DocumentTemplate value);

// "PS", "LB", "LBPS".
QString rawValue(OperationCategory value);
template <> std::optional<OperationCategory> fromRaw<OperationCategory>(const QString& raw);

inline bool isCompany(LegalForm form)
{
    return form == LegalForm::sasu || form == LegalForm::eurl;
}

} // namespace tavolin
