/*
 * Checks the rules behind editing brands, without a screen: how a new brand gets its colour and
 * default flag, which brand counts as the default, what closing an editor leads to, and how
 * documents are counted per brand. Most tests work on a store in memory, and the last one on a
 * store file that is closed and opened again. The default is worked out from the whole list of
 * brands, so the functions that read or set it take that list along with the brand. Counts come
 * back as a separate value and have to be asked for again after a change.
 */
#include "Settings/BrandEditing.h"

#include "Foundation/AppLanguage.h"
#include "Model/Brand.h"
#include "Model/BrandChoice.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace tavolin;

TEST(BrandEditing, NewBrandsTakeThePaletteInTurnAndTheFirstIsTheDefault)
{
    auto context = StoreContext::inMemory();
    QStringList colours;
    for (int index = 0; index < 10; ++index) {
        Brand* brand = BrandEditing::addBrand(*context);
        // The colour follows the number of brands already there. The palette has nine colours, so
        // the tenth brand, at index 9, starts again at indigo.
        colours << brand->colorRaw();
        EXPECT_EQ(brand->isDefault(), index == 0);
        EXPECT_TRUE(brand->name().isEmpty());
        // If archived brands were left out of the count, the brand at index 4 would take teal a
        // second time.
        if (index == 3) brand->setIsArchived(true); // archived brands count too
    }
    EXPECT_EQ(colours,
        (QStringList{
            "indigo", "violet", "blue", "teal", "green", "orange", "red", "pink", "gray", "indigo"}));
    EXPECT_TRUE(context->hasChanges()); // inserted, not saved
}

TEST(BrandEditing, RowsNameTheBrandAndCountItsDocuments)
{
    AppLanguage::Override french(AppLanguage::french);
    EXPECT_EQ(BrandEditing::rowName(QString()), QStringLiteral("Sans nom"));
    // Only a truly empty name is replaced by the placeholder; blanks are shown as they are.
    EXPECT_EQ(BrandEditing::rowName(QStringLiteral("  ")), QStringLiteral("  "));
    // Empty parts are left out together with their separator, so only the count remains.
    EXPECT_EQ(BrandEditing::detailsLine(QString(), QString(), 0), QStringLiteral("0 document(s)"));
    EXPECT_EQ(
        BrandEditing::detailsLine(QStringLiteral("norvane.fr"), QStringLiteral("bonjour@norvane.fr"), 3),
        QStringLiteral("norvane.fr · bonjour@norvane.fr · 3 document(s)"));

    auto context = StoreContext::inMemory();
    Brand* used = context->create<Brand>(QStringLiteral("Norvane"));
    Brand* unused = context->create<Brand>(QStringLiteral("Atelier"));
    // Quotes, invoices and credit notes all count, which gives 3 for the brand.
    for (const char* kind : {"quote", "invoice", "creditNote"}) {
        Document* document = context->create<Document>(QString::fromLatin1(kind));
        document->setBrandID(used->id());
    }
    context->create<Document>(QStringLiteral("invoice")); // no brand
    const auto counts = BrandEditing::documentCounts(*context);
    EXPECT_EQ(counts.value(used->id()), 3);
    // A brand that no document carries reads as 0.
    EXPECT_EQ(counts.value(unused->id()), 0);
}

TEST(BrandEditing, TheDefaultCheckboxReadsTheEffectiveDefault)
{
    auto context = StoreContext::inMemory();
    Brand* older = context->create<Brand>(QStringLiteral("Ancienne"));
    // The dates are set by hand because the fallback default depends on which brand is older, and
    // two brands created in a row could be too close to tell apart.
    older->setCreatedAt(Instant{100});
    Brand* newer = context->create<Brand>(QStringLiteral("Nouvelle"));
    newer->setCreatedAt(Instant{200});
    // The list holds pointers to the live brands, so the changes below are seen through it without
    // fetching again.
    const QList<Brand*> brands = fetchBrands(context.get());

    // No flag: the older active brand is the default, and unticking it there keeps it on.
    EXPECT_TRUE(BrandEditing::isDefaultBrand(*older, brands));
    EXPECT_FALSE(BrandEditing::isDefaultBrand(*newer, brands));
    BrandEditing::setDefaultBrand(*older, brands, false);
    EXPECT_TRUE(BrandEditing::isDefaultBrand(*older, brands));

    // Ticking one brand clears the flag on the others in the list, so at most one of them carries
    // it.
    BrandEditing::setDefaultBrand(*newer, brands, true);
    EXPECT_TRUE(newer->isDefault());
    EXPECT_FALSE(older->isDefault());
    EXPECT_TRUE(BrandEditing::isDefaultBrand(*newer, brands));

    // An archived brand is never the default, whatever its flag.
    newer->setIsArchived(true);
    EXPECT_FALSE(BrandEditing::isDefaultBrand(*newer, brands));
    // The older brand has had no flag since the step above; it is the default again as the oldest
    // brand still active.
    EXPECT_TRUE(BrandEditing::isDefaultBrand(*older, brands));
}

TEST(BrandEditing, ClosingNeverDeletesAnExistingBrand)
{
    using enum BrandEditing::Closing;
    struct Case {
        bool createdHere, named, used;
        BrandEditing::Closing closing;
    };
    // Discarding needs a brand created in this editor and left unnamed. For a brand that existed
    // before, a missing name leads at most to a question, and not even that once documents use it.
    const Case cases[] = {
        {true, false, false, discard}, // a new brand left unnamed goes again
        {true, true, false, keep},
        {false, false, false, askForName}, // an existing brand is kept and the editor asks for a name
        {false, false, true, keep}, // documents carry it: kept even without a name
        {false, true, true, keep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BrandEditing::closing(c.createdHere, c.named, c.used), c.closing)
            << c.createdHere << c.named << c.used;

    EXPECT_FALSE(BrandEditing::hasName(QStringLiteral(" \t ")));
    EXPECT_TRUE(BrandEditing::hasName(QStringLiteral("\n"))); // line breaks count as a name
    // The name is trimmed when saved, not while it is being typed.
    EXPECT_EQ(BrandEditing::savedName(QStringLiteral("  Norvane  ")), QStringLiteral("Norvane"));
}

TEST(BrandEditing, TheSnapshotChangesWithEachEditedValueAndBackAgain)
{
    Brand brand(QStringLiteral("Norvane"));
    const QVariantList first = BrandEditing::snapshot(brand);
    // The number of values compared; it has to change here when a value is added to the snapshot.
    EXPECT_EQ(first.size(), 13);
    brand.setLogoData(QByteArray("png"));
    EXPECT_NE(BrandEditing::snapshot(brand), first);
    brand.setLogoData(std::nullopt);
    // Snapshots compare by value, so an edit that is undone counts as no change at all.
    EXPECT_EQ(BrandEditing::snapshot(brand), first);
    brand.setIsArchived(true);
    EXPECT_NE(BrandEditing::snapshot(brand), first);
}

// Counted from the lists' entries: a store just opened from its file, then after each change.
TEST(BrandEditing, CountsReadAStoreFileAndFollowItsChanges)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    // Only the ids are kept outside the block, because the brand objects belong to the first store
    // and go with it.
    QUuid norvane;
    QUuid atelier;
    {
        auto made = StoreContext::open(path);
        ASSERT_TRUE(made);
        StoreContext& context = **made;
        norvane = context.create<Brand>(QStringLiteral("Norvane"))->id();
        atelier = context.create<Brand>(QStringLiteral("Atelier"))->id();
        for (int index = 0; index < 4; ++index) {
            // Indexes 0 and 2 are quotes, 1 and 3 invoices. The first three belong to Norvane and
            // the last has no brand, so the expected counts are 3 and 0.
            Document* document
                = context.create<Document>(index % 2 ? QStringLiteral("invoice") : QStringLiteral("quote"));
            if (index < 3) document->setBrandID(norvane);
        }
        ASSERT_TRUE(context.save());
    }
    auto opened = StoreContext::open(path);
    ASSERT_TRUE(opened);
    StoreContext& context = **opened;
    // Counted right after opening, before this test has fetched any document.
    auto counts = BrandEditing::documentCounts(context);
    EXPECT_EQ(counts.value(norvane), 3);
    EXPECT_EQ(counts.value(atelier), 0);

    const QList<Document*> documents
        = context.fetch<Document>([&](const Document& document) { return document.brandID() == norvane; });
    ASSERT_EQ(documents.size(), 3);
    // One document moves to Atelier and a new one joins it unsaved: Norvane goes from 3 to 2,
    // Atelier from 0 to 2.
    documents[0]->setBrandID(atelier);
    context.create<Document>(QStringLiteral("invoice"))->setBrandID(atelier); // not saved yet
    counts = BrandEditing::documentCounts(context);
    EXPECT_EQ(counts.value(norvane), 2);
    EXPECT_EQ(counts.value(atelier), 2);
    ASSERT_TRUE(context.save());
    // The removal is not saved either, yet it counts at once: Norvane drops from 2 to 1.
    context.remove(documents[1]);
    counts = BrandEditing::documentCounts(context);
    EXPECT_EQ(counts.value(norvane), 1);
    EXPECT_EQ(counts.value(atelier), 2);
}
