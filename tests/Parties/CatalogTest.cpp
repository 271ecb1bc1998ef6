/*
 * Checks the rules behind the catalogue of services and the lists of labels, by calling free and
 * static functions on small values and comparing the results. Stored category texts are decoded
 * first, and the menu functions then group items by the decoded category, with or without archived
 * ones. The other tests cover the list of hidden categories, the price and count texts, the
 * ready-made examples, edits to label lists and the form's rule for saving. No store or window is
 * involved; the state shared between calls is the current language, which a test changes through a
 * scoped override.
 */
#include "Foundation/AppLanguage.h"
#include "Parties/CatalogExamples.h"
#include "Parties/CatalogItemForm.h"
#include "Parties/CatalogMenu.h"
#include "Parties/LabelList.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

namespace {
// Carries just what the CatalogMenu functions need from an item, category() and isArchived(), so
// they can be tested without store records. The lists hold pointers, so the items have to outlive
// the sections made from them.
struct Item {
    QString name;
    QString storedCategory;
    bool archived = false;
    QString category() const { return storedCategory; }
    bool isArchived() const { return archived; }
};

QStringList namesOf(const QList<const Item*>& items)
{
    QStringList names;
    for (const Item* item : items)
        names.append(item->name);
    return names;
}
} // namespace

TEST(CatalogCategories, DecodeExactlyAndReadTheRestAsUncategorized)
{
    EXPECT_EQ(catalogCategoryOf("sales"), CatalogCategory::sales);
    // Decoding is case-sensitive: "IT" is not the stored value "it", so it reads as uncategorized
    // instead of being corrected.
    EXPECT_EQ(catalogCategoryOf("IT"), CatalogCategory::uncategorized);
    EXPECT_EQ(catalogCategoryOf(""), CatalogCategory::uncategorized);
    EXPECT_EQ(rawValue(CatalogCategory::uncategorized), QString());
    EXPECT_EQ(icon(CatalogCategory::uncategorized), "tray.fill");
    EXPECT_EQ(label(CatalogCategory::services), "Services et déplacements");
}

TEST(CatalogSections, OneUnlabelledSectionUntilAnItemHasANamedCategory)
{
    const Item a{"a", ""}, b{"b", "IT"}, c{"c", "sales", true}, d{"d", "it"};
    // Neither item has a category that decodes, "IT" included, so they share one section whose
    // category is unset. That differs from a section marked uncategorized, which appears only
    // beside named ones.
    const auto single = CatalogMenu::sections(QList<const Item*>{&a, &b});
    ASSERT_EQ(single.size(), 1);
    EXPECT_FALSE(single[0].category);
    EXPECT_EQ(namesOf(single[0].items), (QStringList{"a", "b"}));

    const auto split = CatalogMenu::sections(QList<const Item*>{&a, &b, &c, &d});
    // Sections follow the order of the categories and not that of the items: d comes last in the
    // input, yet its section is first. Uncategorized closes the list.
    ASSERT_EQ(split.size(), 3);
    EXPECT_EQ(split[0].category, CatalogCategory::it);
    EXPECT_EQ(split[1].category, CatalogCategory::sales); // archived items are listed
    EXPECT_EQ(split[2].category, CatalogCategory::uncategorized);
    EXPECT_EQ(namesOf(split[2].items), (QStringList{"a", "b"}));
    EXPECT_TRUE(CatalogMenu::sections(QList<const Item*>{}).isEmpty());
}

TEST(CatalogMenuGroups, LeaveOutArchivedItemsAndHiddenCategories)
{
    const Item a{"a", ""}, b{"b", "sales"}, c{"c", "sales", true}, d{"d", "it"};
    const QList<const Item*> items{&a, &b, &c, &d};
    auto groups = CatalogMenu::groups(items, {});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].category, CatalogCategory::it);
    // c is also in sales but archived, so only b is left. sections() would list both.
    EXPECT_EQ(namesOf(groups[1].items), QStringList{"b"});
    groups = CatalogMenu::groups(items, {"", "SALES"}); // the empty text hides uncategorised; case counts
    // Of the three groups only uncategorized goes: "SALES" matches no stored value, so sales stays
    // at index 1.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1].category, CatalogCategory::sales);
    EXPECT_TRUE(CatalogMenu::groups(QList<const Item*>{&c}, {}).isEmpty());

    // Counts leave out archived items, so sales gives 1 and not 2. A category with nothing to
    // count has no key at all, which is why contains() is checked: value() would give 0 either
    // way.
    const auto counts = CatalogMenu::countsByCategory(items);
    EXPECT_EQ(counts.value(CatalogCategory::sales), 1);
    EXPECT_EQ(counts.value(CatalogCategory::uncategorized), 1);
    EXPECT_FALSE(counts.contains(CatalogCategory::creative));
    EXPECT_TRUE(CatalogMenu::countsByCategory(QList<const Item*>{&c}).isEmpty());
}

TEST(CatalogHiddenList, TogglingRewritesKnownValuesInOrderAndKeepsTheRest)
{
    // The flag says whether the category is to be shown, so false adds it to the hidden list.
    EXPECT_EQ(togglingHidden(CatalogCategory::sales, false, {}), QStringList{"sales"});
    EXPECT_EQ(togglingHidden(CatalogCategory::it, false, {"sales"}), (QStringList{"it", "sales"}));
    // Creative was not hidden and is to be shown, so nothing is added, which a plain flip would
    // have done. The rewrite still puts the known values in category order and drops the second
    // "sales".
    EXPECT_EQ(togglingHidden(CatalogCategory::creative, true, {"sales", "it", "sales"}),
        (QStringList{"it", "sales"}));
    // Known values come first in category order, then unknown ones in the order they were met,
    // each once. "IT" counts as unknown because of its case, and is kept as it was written.
    EXPECT_EQ(togglingHidden(CatalogCategory::uncategorized, false, {"x", "sales", "x", "IT"}),
        (QStringList{"sales", "", "x", "IT"}));
}

TEST(CatalogTexts, CountsAndPricesInTheCurrentLanguage)
{
    // French uses the singular for zero as well as for one.
    EXPECT_EQ(catalogItemCountText(0), "0 prestation");
    EXPECT_EQ(catalogItemCountText(1), "1 prestation");
    EXPECT_EQ(catalogItemCountText(2), "2 prestations");
    // 120000 cents are 1200 euros. The separators are a narrow no-break space between thousands
    // and a no-break space before the euro sign, so plain spaces would not match.
    EXPECT_EQ(catalogPriceText(120000, "forfait"), QString::fromUtf8("1\u202f200,00\u00a0€ / forfait"));
    EXPECT_EQ(catalogPriceText(60, ""), QString::fromUtf8("0,60\u00a0€ / "));
    EXPECT_EQ(catalogPriceText(-990, "unité"), QString::fromUtf8("-9,90\u00a0€ / unité"));
    // Holds to the end of the test, so the French expectations have to stay above it.
    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(catalogPriceText(45000, "day"), "€450.00 / day");
    EXPECT_EQ(catalogItemCountText(3), "3 services");
}

TEST(CatalogExamples, EighteenPricedExamplesInFiveGroups)
{
    const auto groups = CatalogExamples::groups();
    ASSERT_EQ(groups.size(), 5);
    // Flattened group by group, so one comparison pins the number of examples, their order and
    // their prices in cents.
    QList<qint64> prices;
    for (const auto& group : groups)
        for (const auto& example : group.examples)
            prices.append(example.unitPriceCents);
    EXPECT_EQ(prices,
        (QList<qint64>{45000, 120000, 9000, 5000, 30000, 8000, 60000, 35000, 90000, 60000, 15000, 12000,
            30000, 4500, 4000, 60, 990, 2900}));
    EXPECT_EQ(groups[3].id(), "services");
    EXPECT_EQ(groups[3].examples[2],
        (CatalogExamples::Example{"Frais kilométriques", "Refacturés au kilomètre parcouru", 60, "km"}));
    {
        // groups() makes its texts in the language of the moment, while the list taken earlier
        // keeps its French labels. The block ends the override before the checks that follow.
        AppLanguage::Override german(AppLanguage::german);
        EXPECT_NE(CatalogExamples::groups()[0].examples[0].label, groups[0].examples[0].label);
    }

    const auto& example = groups[0].examples[0]; // Développement d'application
    EXPECT_TRUE(CatalogExamples::isAdded(example, {"x", example.label}));
    // An accented letter can be stored as one code point or as a letter plus a combining accent,
    // and both have to match. A trailing space or a change of case does not, as the next check
    // shows.
    EXPECT_TRUE(CatalogExamples::isAdded(example, {example.label.normalized(QString::NormalizationForm_D)}));
    EXPECT_FALSE(CatalogExamples::isAdded(example, {example.label + " ", example.label.toUpper()}));
}

TEST(LabelLists, StayUniqueIgnoringCaseOnly)
{
    const QStringList subjects{"Site web", "Formation"};
    // The text is trimmed and then compared without regard to case, so it equals "Formation" and
    // the list comes back unchanged.
    EXPECT_EQ(addingLabel("  FORMATION ", subjects), subjects);
    EXPECT_EQ(addingLabel(" Audit\n", subjects), (QStringList{"Site web", "Formation", "Audit"}));
    EXPECT_EQ(addingLabel(" \n\t", subjects), subjects);
    EXPECT_TRUE(isNewUniqueLabel("Formatión", subjects)); // accents count

    // A label is not compared with itself, so a change of case only is allowed. The next line
    // fails because the text matches the other label, at index 0.
    EXPECT_EQ(replacingLabel(1, "FORMATION", subjects), (QStringList{"Site web", "FORMATION"}));
    EXPECT_EQ(replacingLabel(1, "site WEB", subjects), subjects);
    // With two labels the valid indices are 0 and 1. An index outside them leaves the list alone,
    // as does a replacement made of spaces.
    EXPECT_EQ(replacingLabel(2, "Autre", subjects), subjects);
    EXPECT_EQ(replacingLabel(-1, "Autre", subjects), subjects);
    EXPECT_EQ(replacingLabel(0, "  ", subjects), subjects);

    EXPECT_EQ(movingLabel(0, 1, subjects), (QStringList{"Formation", "Site web"}));
    EXPECT_EQ(movingLabel(0, -1, subjects), subjects);
    EXPECT_EQ(movingLabel(1, 1, subjects), subjects);
}

TEST(CatalogItemForm, SavesAChangedNamedItem)
{
    const CatalogItemFields opened{"Conseil", "", "jour", 8000, false, "consulting"};
    CatalogItemFields edited = opened;
    // With no opened fields to compare against, nothing can be saved, even with a label filled in.
    EXPECT_FALSE(CatalogItemForm::canSave(std::nullopt, edited));
    EXPECT_FALSE(CatalogItemForm::canSave(opened, edited));
    edited.unit = "heure";
    EXPECT_TRUE(CatalogItemForm::canSave(opened, edited));
    edited.unit = "jour";
    // Going back to "jour" makes the fields equal to the opened ones again: saving depends on
    // comparing values and not on whether something was ever typed.
    EXPECT_FALSE(CatalogItemForm::canSave(opened, edited));
    edited.category = "";
    EXPECT_TRUE(CatalogItemForm::canSave(opened, edited));
    edited.label = "";
    EXPECT_FALSE(CatalogItemForm::canSave(opened, edited));
    edited.label = "  ";
    EXPECT_TRUE(CatalogItemForm::canSave(opened, edited)); // spaces count as a label
    EXPECT_EQ(CatalogItemForm::title(""), "Nouvelle prestation");
    EXPECT_EQ(CatalogItemForm::title(" x"), " x");
}
