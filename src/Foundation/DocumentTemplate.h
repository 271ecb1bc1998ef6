// The visual templates of printed documents, and the VAT-exemption mention whose legal reference
// changes on 1 January 2027.
#pragma once

#include "Foundation/Instant.h"
#include "Foundation/RawValue.h"

#include <optional>

namespace tavolin {

enum class DocumentTemplate { classic, band, minimal, modern, elegant, contrast, creative };

QString rawValue(DocumentTemplate documentTemplate);
QString label(DocumentTemplate documentTemplate);
QString summary(DocumentTemplate documentTemplate);
template <> std::optional<DocumentTemplate> fromRaw<DocumentTemplate>(const QString& raw);
template <> QList<DocumentTemplate> allCases<DocumentTemplate>();

inline constexpr const char* vatExemptionMentionUntil2026 = "TVA non applicable, art. 293 B du CGI";
inline constexpr const char* vatExemptionMentionFrom2027 = "TVA non applicable, art. L. 233-3 du CIBS";

// The old default mention becomes the new one from the start of 1 January 2027 in the calendar;
// any other text, a user's own wording included, is returned unchanged.
QString vatExemptionMention(
    const QString& mention, const Instant& on, const Calendar& calendar = Calendar::current());

} // namespace tavolin
