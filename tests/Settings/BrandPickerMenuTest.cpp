/*
 * Checks the menu that lets a document choose its brand, built as plain data from the chosen id,
 * the list of brands and whether "no brand" is offered. The result holds a label for the closed
 * picker, the effective selection and the entries in order. Each test builds its own four brands
 * and fixes the interface language first, since the texts for "no brand" and for an unnamed brand
 * depend on it.
 */
#include "Settings/BrandPickerMenu.h"

#include "Foundation/AppLanguage.h"
#include "Model/Brand.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;

namespace {

// Four brands by index: 0 Atelier, 1 Ancienne (archived), 2 without a name, 3 Studio. The struct
// owns them and also exposes raw pointers, which is the form the menu takes.
struct Brands {
    Brands()
    {
        const QStringList names{
            QStringLiteral("Atelier"), QStringLiteral("Ancienne"), QString(), QStringLiteral("Studio")};
        for (qsizetype index = 0; index < names.size(); ++index) {
            auto brand = std::make_unique<Brand>(names[index]);
            // These brands are made outside a store, so each is given its own id; the menu tells
            // them apart by it.
            brand->setId(QUuid::createUuid());
            // Dates 0, 1000, 2000 and 3000 make the list order the creation order too.
            brand->setCreatedAt(Instant{1000.0 * double(index)});
            list.append(brand.get());
            // Moving the unique_ptr leaves the brand where it is in memory, so the pointer already
            // put in the list stays valid.
            owned.push_back(std::move(brand));
        }
        list[1]->setIsArchived(true); // "Ancienne"
    }
    QUuid id(qsizetype index) const { return list[index]->id(); }
    std::vector<std::unique_ptr<Brand>> owned;
    QList<Brand*> list;
};

QStringList texts(const BrandPickerMenu::Menu& menu)
{
    QStringList result;
    for (const auto& entry : menu.entries)
        result << entry.text;
    return result;
}

} // namespace

TEST(BrandPickerMenu, OffersNoBrandTheArchivedCurrentOneFirstAndTheActiveOnesInCreationOrder)
{
    AppLanguage::Override french(AppLanguage::french);
    const Brands brands;
    struct Case {
        const char* name;
        std::optional<QUuid> chosen;
        bool offersNone;
        QString label;
        std::optional<QUuid> selection;
        QStringList entries;
    };
    // An id that no brand in the list has, as when the chosen brand has since been deleted.
    const QUuid gone = QUuid::createUuid();
    // The archived brand appears only in the two cases where it is the chosen one, ahead of the
    // active brands but after the none entry.
    const QList<Case> cases{
        {"no brand", std::nullopt, true, "Aucune", std::nullopt, {"Aucune", "Atelier", "Sans nom", "Studio"}},
        {"an active brand is listed once", brands.id(3), true, "Studio", brands.id(3),
            {"Aucune", "Atelier", "Sans nom", "Studio"}},
        {"an archived brand stays while chosen, first", brands.id(1), true, "Ancienne", brands.id(1),
            {"Aucune", "Ancienne", "Atelier", "Sans nom", "Studio"}},
        {"a deleted brand reads as none", gone, true, "Aucune", std::nullopt,
            {"Aucune", "Atelier", "Sans nom", "Studio"}},
        {"a brand without name", brands.id(2), true, "Sans nom", brands.id(2),
            {"Aucune", "Atelier", "Sans nom", "Studio"}},
        {"without the none entry", brands.id(1), false, "Ancienne", brands.id(1),
            {"Ancienne", "Atelier", "Sans nom", "Studio"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const auto menu = BrandPickerMenu::make(each.chosen, brands.list, each.offersNone);
        EXPECT_EQ(menu.label, each.label);
        // An unknown id must come back as no selection, in agreement with the label.
        EXPECT_EQ(menu.selection, each.selection);
        EXPECT_EQ(texts(menu), each.entries);
    }
}

TEST(BrandPickerMenu, EachEntryStandsForItsBrandAndTheNoneEntryForNoBrand)
{
    AppLanguage::Override french(AppLanguage::french);
    const Brands brands;
    const auto menu = BrandPickerMenu::make(brands.id(1), brands.list, true);
    ASSERT_EQ(menu.entries.size(), 5);
    EXPECT_EQ(menu.entries[0].id, std::nullopt);
    EXPECT_EQ(menu.entries[1].id, brands.id(1));
    // The chosen archived brand takes position 1 and pushes Atelier to 2; the unnamed brand is at
    // 3 and Studio at 4.
    EXPECT_EQ(menu.entries[2].id, brands.id(0));
    EXPECT_EQ(menu.entries[4].id, brands.id(3));

    // Without any brand stored the picker still reads, and offers only the absence of a brand.
    const auto empty = BrandPickerMenu::make(brands.id(0), {}, true);
    EXPECT_EQ(empty.label, QStringLiteral("Aucune"));
    EXPECT_EQ(texts(empty), QStringList({QStringLiteral("Aucune")}));
}

TEST(BrandPickerMenu, TextsFollowTheInterfaceLanguageButNamesStayAsStored)
{
    AppLanguage::Override english(AppLanguage::english);
    const Brands brands;
    const auto menu = BrandPickerMenu::make(std::nullopt, brands.list, true);
    EXPECT_NE(menu.label, QStringLiteral("Aucune"));
    EXPECT_EQ(menu.entries[1].text, QStringLiteral("Atelier"));
    // The placeholder for an unnamed brand is translated, unlike the stored name just above it.
    EXPECT_NE(menu.entries[2].text, QStringLiteral("Sans nom"));
}
