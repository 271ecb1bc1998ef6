// The removal of duplicate records left by sync and by a restore over data already present.
#pragma once

#include "Foundation/UserDefaults.h"
#include "Store/RestoredRows.h"
#include "Store/StoreError.h"

#include <expected>

namespace tavolin {

class Company;
class StoreContext;

namespace SyncCleanup {

// The rows the last restore inserted, as the store keeps them (Store/RestoredRows.h). Releases before
// kept them in the settings instead ("restoredObjectIDs": a JSON array of persistent identifiers, which
// names every row of a restored store and made the settings file megabytes long): such a list goes into
// the store first, then out of the settings, so that a crash between the two only moves it again.
// Empty when nothing can be read.
RestoredRows restoredRows(StoreContext& context, UserDefaults& defaults);
// Takes such a list out of the settings, once a restore has written the store's own.
void forgetSettingsList(UserDefaults& defaults);

// Deletes restored records that share an `id` with a record that was there before (moving their
// relationships to it), surplus company profiles (merging their closures, account overrides and texts per
// language into the one kept; a profile whose lists cannot be read stays), and repeated links and
// information fields. Saves when it deleted something, then takes the deleted rows off the restored ones
// (a crash in between leaves them there, naming rows that no longer are); returns how many records it
// deleted. A failed save undoes every deletion and keeps the restored rows as they were; a store of which
// a class cannot be read is left as it is.
std::expected<int, StoreError> run(StoreContext& context, UserDefaults& defaults);

// Whether a record the last restore inserted shares its `id` with a record it did not insert, asked of the
// store file through a read-only connection of its own (for a worker: every `id` of a large store takes a
// moment to read). True when the file cannot be read, since the clean-up must then look for itself.
bool restoredTwinsStored(const QString& storePath, const RestoredRows& restored);
// `run` for a caller that knows the store holds no restored twin (the answer above, for the store as the
// context holds it): the restore's list is then no reason to read every class of the store.
std::expected<int, StoreError> runWithoutRestoredTwins(StoreContext& context, UserDefaults& defaults);

// Whether the profile holds every mandatory identity item (nothing in missingIdentification).
bool identificationComplete(const Company& company);

// Folds what a duplicate company holds and the kept one lacks into the kept one, so that nothing recorded
// (a closure of the books above all) goes with the duplicate. False, changing nothing, when a list of
// either cannot be read: the duplicate must then stay.
bool mergeCompany(Company& kept, const Company& duplicate);

} // namespace SyncCleanup

} // namespace tavolin
