// The brands of the store: the active ones, the default one, the one of a document, the one proposed
// for a new document, and which one is the default.
#pragma once

#include "Foundation/CompanyIdentity.h"

namespace tavolin {

class Brand;
class Client;
class StoreContext;

BrandIdentity brandIdentity(const Brand& brand);

// Every brand, archived ones included, oldest first; empty without a context.
QList<Brand*> fetchBrands(StoreContext* context);
QList<Brand*> activeBrands(const QList<Brand*>& brands);
Brand* defaultBrand(const QList<Brand*>& brands);
// The brand of that id (archived or not), else the default one.
Brand* brand(const std::optional<QUuid>& id, const QList<Brand*>& brands);
Brand* brandForNewDocument(const Client* client, const QList<Brand*>& brands);
void setDefaultBrand(const Brand& chosen, const QList<Brand*>& brands);

} // namespace tavolin
