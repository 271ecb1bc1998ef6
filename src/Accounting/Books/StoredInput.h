// The books' snapshot read straight from the store file through a read-only connection of its own, for
// a worker: only the numbered sales and the columns the engine uses, decoded on several threads. It is
// the store as the context holds it only while the context has no unsaved change of these records.
#pragma once

#include "Accounting/Books/Input.h"

#include <optional>

namespace tavolin::Accounting {

// `base` holds what the company gives (`companyInput`, made on the context's thread). None when the
// file cannot be read or a value the books use cannot be decoded: the context then reads it, and says
// which value it is.
std::optional<Input> storedInput(const QString& storePath, Input base);

} // namespace tavolin::Accounting
