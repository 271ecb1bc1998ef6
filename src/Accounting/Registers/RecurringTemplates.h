// The recurring-invoice templates: made from an issued invoice, they carry what every later invoice of
// the series repeats.
#pragma once

#include "Documents/Engine/WorkflowError.h"
#include "Foundation/Instant.h"

#include <expected>

namespace tavolin {

class Document;
class RecurringInvoice;
class StoreContext;

namespace RecurringTemplates {

// Stores a template from the invoice (title, lines of non-negative price under new identifiers, notes,
// payment terms, brand and client), every `months` months from `first`, and saves. On a failed save
// nothing stays inserted and the error says why.
std::expected<RecurringInvoice*, WorkflowError> makeTemplate(
    const Document& from, int months, Instant first, StoreContext& context);

} // namespace RecurringTemplates

} // namespace tavolin
