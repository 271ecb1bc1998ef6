// The value types a printed document is described with: kinds, looks, legal forms, categories of
// operations, accent colours and parties.
#pragma once

#include "Foundation/DocumentKind.h"
#include "Foundation/DocumentTemplate.h"
#include "Foundation/LegalForm.h"
#include "Foundation/NamedColor.h"
#include "Foundation/OperationCategory.h"
#include "Foundation/PartySnapshot.h"
#include "Model/Document.h"
