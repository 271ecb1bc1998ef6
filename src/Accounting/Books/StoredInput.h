// The books' snapshot read straight from the store file through a read-only connection of its own, for
// a worker: only the numbered sales and the columns the engine uses, decoded on several threads. It is
// the store as the context holds it only while the context has no unsaved change of these records.
#pragma once

#include "Accounting/Books/Input.h"

#include <optional>

namespace tavolin {
class StoreReader;
} // namespace tavolin

namespace tavolin::Accounting {

// `base` holds what the company gives (`companyInput`, made on the context's thread). None when the
// file cannot be read or a value the books use cannot be decoded: the context then reads it, and says
// which value it is.
std::optional<Input> storedInput(const QString& storePath, Input base);

// The same, only when every value of the records the books are made of reads (the numbered sales and
// their clients, the payments, expenses and fixed assets, as `unreadableInput` asks of the entities),
// read in one transaction: books made from it may leave as a FEC. None also when one does not read.
std::optional<Input> checkedStoredInput(const QString& storePath, Input base);
// The first value that does not read among those records in the file, in class order.
std::expected<std::optional<UnreadableValue>, StoreError> storedUnreadableInput(StoreReader& reader);

} // namespace tavolin::Accounting
