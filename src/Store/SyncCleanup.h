// The removal of duplicate records left by sync and by a restore over data already present.
#pragma once

#include "Foundation/UserDefaults.h"
#include "Model/Entity.h"
#include "Store/StoreError.h"

#include <QList>
#include <expected>

namespace tavolin {

class Company;
class StoreContext;

namespace SyncCleanup {

// The records inserted by the last restore ("restoredObjectIDs": a JSON array of persistent identifiers);
// absent or unreadable reads as empty.
QList<PersistentIdentifier> restoredObjectIDs(const UserDefaults& defaults);
void setRestoredObjectIDs(UserDefaults& defaults, const QList<PersistentIdentifier>& identifiers);
void forgetRestoredObjectIDs(UserDefaults& defaults, const QList<PersistentIdentifier>& identifiers);

// Deletes restored records that share an `id` with a record that was there before (moving their
// relationships to it), surplus company profiles (merging their closures, account overrides and texts per
// language into the one kept), and repeated links and information fields. Saves when it deleted something;
// returns how many records it deleted. A failed save undoes every deletion and keeps the list of restored
// records as it was.
std::expected<int, StoreError> run(StoreContext& context, UserDefaults& defaults);

// Whether the profile holds every mandatory identity item (nothing in missingIdentification).
bool identificationComplete(const Company& company);

// Folds what a duplicate company holds and the kept one lacks into the kept one, so that nothing recorded
// (a closure of the books above all) goes with the duplicate.
void mergeCompany(Company& kept, const Company& duplicate);

} // namespace SyncCleanup

} // namespace tavolin
