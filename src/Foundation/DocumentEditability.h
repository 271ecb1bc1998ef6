// Whether a document is still edited, from its stored fields alone (entities and plain readings of
// the store file decide alike).
#pragma once

#include "Foundation/DocumentKind.h"

namespace tavolin::DocumentFields {

// A document is edited until it has a number; an issued quote stays editable until it is sent.
bool isEditable(bool numbered, DocumentKind kind, DocumentStatus status, bool sent);

} // namespace tavolin::DocumentFields
