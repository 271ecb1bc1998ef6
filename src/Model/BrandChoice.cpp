/*
 * Applies the brand rules, which work on plain BrandIdentity values, to stored Brand objects.
 * Brands are copied into identities in list order, the rule answers with indices or flags, and
 * these are mapped back to the pointers at the same positions. The list must therefore keep its
 * order between the copy and the mapping.
 */
#include "Model/BrandChoice.h"

#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

namespace tavolin {

namespace {

// Gives one identity per brand at the same position, so an index into the result is valid in the
// source list.
QList<BrandIdentity> identities(const QList<Brand*>& brands)
{
    QList<BrandIdentity> values;
    for (const Brand* brand : brands)
        values.append(brandIdentity(*brand));
    return values;
}

// Turns a rule's answer into a pointer: no index gives nullptr, which callers have to expect.
Brand* at(const QList<Brand*>& brands, std::optional<qsizetype> index)
{
    return index ? brands.at(*index) : nullptr;
}

} // namespace

BrandIdentity brandIdentity(const Brand& brand)
{
    // Filled by position: email, phone, website, IBAN and BIC are neighbouring strings, so
    // swapping two would still compile.
    return BrandIdentity{brand.id(), brand.name(), brand.logoData(), brand.email(), brand.phone(),
        brand.website(), brand.iban(), brand.bic(), brand.isDefault(), brand.isArchived(), brand.createdAt()};
}

QList<Brand*> fetchBrands(StoreContext* context)
{
    if (!context) return {};
    return context->fetch<Brand>({}, ascending(&Brand::createdAt));
}

QList<Brand*> activeBrands(const QList<Brand*>& brands)
{
    QList<Brand*> active;
    // The argument is a list of identities, so this calls the overload for values and not this
    // function again.
    for (qsizetype index : activeBrands(identities(brands)))
        active.append(brands.at(index));
    return active;
}

Brand* defaultBrand(const QList<Brand*>& brands)
{
    return at(brands, defaultBrand(identities(brands)));
}

Brand* brand(const std::optional<QUuid>& id, const QList<Brand*>& brands)
{
    return at(brands, brand(id, identities(brands)));
}

Brand* brandForNewDocument(const Client* client, const QList<Brand*>& brands)
{
    QList<BrandedDocument> documents;
    // Without an active brand the client's documents choose nothing: they are not gathered (a
    // client's documents are found among every document of the store).
    if (client && !activeBrands(identities(brands)).isEmpty()) {
        // The brand id and creation instant are what the rule gets to know of a document.
        for (const Document* document : client->documents())
            documents.append({document->brandID(), document->createdAt()});
    }
    return at(brands, brandForNewDocument(documents, identities(brands)));
}

void setDefaultBrand(const Brand& chosen, const QList<Brand*>& brands)
{
    const QList<bool> flags = defaultFlagsAfterChoosing(chosen.id(), identities(brands));
    for (qsizetype i = 0; i < brands.size(); ++i) {
        // Writes only where the flag differs. If false, true, false has to become true, false,
        // false, the first two brands are written and the third is left alone.
        if (brands.at(i)->isDefault() != flags.at(i)) brands.at(i)->setIsDefault(flags.at(i));
    }
}

} // namespace tavolin
