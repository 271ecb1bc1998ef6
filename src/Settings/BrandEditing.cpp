/*
 * Makes the decisions behind editing a brand, leaving widgets and saving to the caller. addBrand
 * prepares a new record in the context, snapshot captures its values for comparison, and closing
 * decides its fate from the name and its use. The default flag is read and written over the list
 * of brands passed in.
 */
#include "Settings/BrandEditing.h"

#include "Documents/Lists/ListedDocument.h"
#include "Foundation/Localization.h"
#include "Foundation/Trimming.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Store/StoreContext.h"

namespace tavolin::BrandEditing {

bool hasName(const QString& name)
{
    return !trimmedSpacesAndTabs(name).isEmpty();
}

QString savedName(const QString& name)
{
    return trimmedSpacesAndTabs(name);
}

QVariantList snapshot(const Brand& brand)
{
    // A missing logo becomes an invalid variant, so it stays distinct from logo data. Values are
    // compared by position, so the order must stay fixed.
    const std::optional<QByteArray> logo = brand.logoData();
    return {brand.name(), brand.colorRaw(), logo ? QVariant(*logo) : QVariant(), brand.email(), brand.phone(),
        brand.website(), brand.iban(), brand.bic(), brand.paymentLink(), brand.documentTemplateRaw(),
        brand.showNameWithLogo(), brand.isDefault(), brand.isArchived()};
}

NamedColor colorForNewBrand(qsizetype existingBrands)
{
    const QList<NamedColor> order = allCases<NamedColor>();
    // The palette starts over when it runs out: with 8 colours, the brand after 10 others takes
    // index 2.
    return order.at(existingBrands % order.size());
}

Brand* addBrand(StoreContext& context)
{
    // Counted before the creation, so that the first brand sees zero and becomes the default.
    const qsizetype existing = context.count<Brand>();
    Brand* brand = context.create<Brand>();
    brand->setColorRaw(rawValue(colorForNewBrand(existing)));
    brand->setIsDefault(existing == 0);
    return brand;
}

QString rowName(const QString& name)
{
    return name.isEmpty() ? L("Sans nom") : name;
}

QString detailsLine(const QString& website, const QString& email, std::optional<qsizetype> documentCount)
{
    QStringList parts;
    if (!website.isEmpty()) parts.append(website);
    if (!email.isEmpty()) parts.append(email);
    if (documentCount) parts.append(L("%1 document(s)").arg(*documentCount));
    return parts.join(QStringLiteral(" · "));
}

QHash<QUuid, qsizetype> documentCounts(StoreContext& context)
{
    // The lists' kept entries: counting again after a change reads only what changed, and a store just
    // opened is counted from its file rather than by reading every document.
    QHash<QUuid, qsizetype> counts;
    for (const ListedDocument* document : ListedDocumentReader::of(context).read()) {
        // A brand without documents has no entry here, so read a missing key as zero.
        if (document->brandID) ++counts[*document->brandID];
    }
    return counts;
}

bool isDefaultBrand(const Brand& brand, const QList<Brand*>& brands)
{
    const Brand* chosen = defaultBrand(brands);
    return chosen && chosen->id() == brand.id();
}

void setDefaultBrand(Brand& brand, const QList<Brand*>& brands, bool on)
{
    if (on) {
        // The qualified name calls the model's function for the whole list, not this one.
        tavolin::setDefaultBrand(brand, brands);
        if (!brand.isDefault()) brand.setIsDefault(true); // a brand not (yet) among `brands`
    } else if (brand.isDefault()) {
        brand.setIsDefault(false);
    }
}

Closing closing(bool createdHere, bool hasName, bool isUsed)
{
    // Use by documents outweighs a missing name: even a brand created here is then kept.
    if (hasName || isUsed) return Closing::keep;
    return createdHere ? Closing::discard : Closing::askForName;
}

} // namespace tavolin::BrandEditing
