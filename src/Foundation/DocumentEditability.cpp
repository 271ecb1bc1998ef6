/*
 * Tests four stored values and nothing else; a number alone closes an invoice or a credit note.
 */
#include "Foundation/DocumentEditability.h"

namespace tavolin::DocumentFields {

bool isEditable(bool numbered, DocumentKind kind, DocumentStatus status, bool sent)
{
    if (!numbered) return true;
    return kind == DocumentKind::quote && status == DocumentStatus::issued && !sent;
}

} // namespace tavolin::DocumentFields
