/*
 * Checks how a document's lines are entered, computed, totalled and offered from the catalogue.
 * Typed discounts become hundredths of a percent, the line operations write into the document's
 * list, and the totals are then worked out from those lines with one rounding per VAT rate. The
 * lines model sits between the form and the document: it writes an edited line, signals new
 * totals, and has to be reloaded when the document is changed without it. Quantities are in
 * thousandths and prices in cents throughout.
 */
#include "Documents/Editor/DiscountEntry.h"
#include "Documents/Editor/EditorCatalogMenu.h"
#include "Documents/Editor/EditorLines.h"
#include "Documents/Editor/EditorLinesModel.h"
#include "Documents/Editor/EditorTotals.h"
#include "Model/CatalogItem.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Store/StoreContext.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// A quantity of 1000 means one unit, a discount of 1000 means 10 % and a rate of 2000 means 20 %.
// The fixed label keeps these lines from being blank.
DocumentLine line(qint64 quantityMilli, qint64 priceCents, qint64 discountBP = 0, qint64 rateBP = 0)
{
    DocumentLine result;
    result.label = QStringLiteral("Ligne");
    result.quantityMilli = quantityMilli;
    result.unitPriceCents = priceCents;
    result.discountBP = discountBP;
    result.vatRateBP = rateBP;
    return result;
}

} // namespace

TEST(DiscountEntry, ReadsWhatTheLineCanStoreAsTypedAndRefusesTheRest)
{
    struct Case {
        const char* text;
        std::expected<qint64, DiscountRefusal> expected;
    };
    // Comma and dot both separate decimals here, so "12,500" is 12.5 and not twelve thousand five
    // hundred. Zeros at the end do not count as precision, while "0,125" would need half of a
    // hundredth of a percent and is refused. A number too long for 64 bits is still reported as
    // above a hundred, not as unreadable. One percent sign is accepted, even alone, but not two.
    const Case cases[] = {
        {"", 0},
        {"  ", 0},
        {"10", 1000},
        {"12,5", 1250},
        {"12.5", 1250},
        {"10 %", 1000},
        {"10%", 1000},
        {"10\u00A0%", 1000},
        {"+7,25", 725},
        {"100", 10000},
        {"100,00", 10000},
        {"12,500", 1250},
        {"0", 0},
        {"150", std::unexpected(DiscountRefusal::aboveHundred)},
        {"100,01", std::unexpected(DiscountRefusal::aboveHundred)},
        {"99999999999999999999999", std::unexpected(DiscountRefusal::aboveHundred)},
        {"-5", std::unexpected(DiscountRefusal::negative)},
        {"0,125", std::unexpected(DiscountRefusal::tooPrecise)},
        {"abc", std::unexpected(DiscountRefusal::unreadable)},
        {"10 % %", std::unexpected(DiscountRefusal::unreadable)},
        {"%", 0},
    };
    for (const Case& each : cases)
        EXPECT_EQ(DiscountEntry::read(QString::fromUtf8(each.text), QLocale(QStringLiteral("fr_FR"))),
            each.expected)
            << each.text;
}

TEST(DiscountEntry, TheFieldShowsTheStoredValueInTheInterfaceLocale)
{
    const QLocale french(QStringLiteral("fr_FR"));
    const QLocale english(QStringLiteral("en_GB"));
    // No discount shows as an empty field, which reads back as 0.
    EXPECT_EQ(DiscountEntry::text(0, french), QString());
    // Zeros at the end are dropped: 1250 shows one decimal and 10000 none.
    EXPECT_EQ(DiscountEntry::text(1250, french), QStringLiteral("12,5"));
    EXPECT_EQ(DiscountEntry::text(1250, english), QStringLiteral("12.5"));
    EXPECT_EQ(DiscountEntry::text(10000, french), QStringLiteral("100"));
    // What is shown reads back as what is stored.
    for (qint64 stored : {1, 5, 99, 1000, 1234, 9999, 10000})
        EXPECT_EQ(DiscountEntry::read(DiscountEntry::text(stored, french), french), stored);
}

TEST(EditorLines, LineAmountsRoundHalfAwayFromZeroAndReadAsTheDocumentPrintsThem)
{
    // 1.5 × 19.99 is 2998.5 cents, which rounds to 2999.
    EXPECT_EQ(line(1500, 1999).netCents(), 2999);
    // The discount is taken on the rounded amount and rounded itself: 10 % of 2999 is 299.9, so
    // 300, and 2999 − 300 leaves 2699.
    EXPECT_EQ(line(1500, 1999, 1000).discountCents(), 300);
    EXPECT_EQ(line(1500, 1999, 1000).netCents(), 2699);
    // Negative amounts mirror the positive ones: −2998.5 goes to −2999, where rounding half
    // upwards would give −2998.
    EXPECT_EQ(line(1500, -1999).netCents(), -2999);
    // The interface speaks French; the amount follows the document's language.
    const struct {
        AppLanguage language;
        const char* expected;
    } cases[] = {{AppLanguage::french, "1\u202F234,50\u00A0€"}, {AppLanguage::english, "€1,234.50"},
        {AppLanguage::spanish, "1234,50\u00A0€"}, {AppLanguage::german, "1.234,50\u00A0€"}};
    for (const auto& test : cases)
        EXPECT_EQ(EditorLines::lineAmountText(line(1000, 123450), QStringLiteral("EUR"), test.language),
            QString::fromUtf8(test.expected))
            << test.language.rawValue().toStdString();
    // A thousand units at a tenth of the largest 64-bit value cannot be held in cents, so a dash
    // stands in for a wrapped number.
    EXPECT_EQ(EditorLines::lineAmountText(line(1000000, std::numeric_limits<qint64>::max() / 10),
                  QStringLiteral("EUR"), AppLanguage::french),
        QStringLiteral("—"));
}

TEST(EditorLines, NewLinesTakeTheCompanyRateOnlyUnderVATAndCatalogueLinesFillTheFirstBlank)
{
    auto context = StoreContext::inMemory();
    Document document(QStringLiteral("quote"));
    document.setVatEnabled(true);
    EXPECT_EQ(context->count<Company>(), 0);
    EditorLines::addBlankLine(document, *context);
    EXPECT_EQ(context->count<Company>(), 1); // created for its default rate
    EXPECT_EQ(document.lines().at(0).vatRateBP, 2000);
    // Changes the rate for lines added from now on, as the next blank line shows.
    context->fetch<Company>().first()->setDefaultVATRateBP(1000);
    EditorLines::addBlankLine(document, *context);
    EXPECT_EQ(document.lines().at(1).vatRateBP, 1000);

    CatalogItem item(QStringLiteral("Audit"), 4500, QStringLiteral("jour"));
    // This is a copy of the list; the changes below reach the document through setLines.
    QList<DocumentLine> lines = document.lines();
    lines[0].unitPriceCents = 100; // priced: no longer blank
    lines[1].label = QString();
    document.setLines(lines);
    // The first line has a price and is skipped; the second is still blank and is filled in place,
    // so the count stays at two.
    EditorLines::addCatalogLine(document, item, *context);
    ASSERT_EQ(document.lines().size(), 2);
    EXPECT_EQ(document.lines().at(1).label, QStringLiteral("Audit"));
    EXPECT_EQ(document.lines().at(1).unit, QStringLiteral("jour"));
    EXPECT_EQ(document.lines().at(1).quantityMilli, 1000);
    EditorLines::addCatalogLine(document, item, *context);
    EXPECT_EQ(document.lines().size(), 3); // no blank line left: appended

    // Without VAT a new line gets rate 0, although the company's default is 10 % by now.
    document.setVatEnabled(false);
    EditorLines::addBlankLine(document, *context);
    EXPECT_EQ(document.lines().last().vatRateBP, 0);
    EXPECT_EQ(document.lines().last().unit, QStringLiteral("unité"));

    // A line is removed by its identity, not by its position. There were four lines, and the next
    // one moves up into the free place.
    const QUuid removed = document.lines().at(1).id;
    EditorLines::removeLine(document, removed);
    EXPECT_EQ(document.lines().size(), 3);
    EXPECT_NE(document.lines().at(1).id, removed);
}

TEST(EditorLines, TheVATSwitchGivesTheDefaultRateToLinesAtZeroAndClearsAllWhenOff)
{
    auto context = StoreContext::inMemory();
    context->create<Company>()->setDefaultVATRateBP(2000);
    Document document;
    // One line already has a rate of its own and the other is at 0; only the second may take the
    // default when VAT is switched on.
    document.setLines({line(1000, 100, 0, 1000), line(1000, 100, 0, 0)});
    EditorLines::setVATEnabled(document, true, *context);
    EXPECT_TRUE(document.vatEnabled());
    EXPECT_EQ(document.lines().at(0).vatRateBP, 1000);
    EXPECT_EQ(document.lines().at(1).vatRateBP, 2000);
    EditorLines::setVATEnabled(document, false, *context);
    EXPECT_EQ(document.lines().at(0).vatRateBP, 0);
    EXPECT_EQ(document.lines().at(1).vatRateBP, 0);
    // Switching off erased the 10 % of the first line, so switching on again gives it the default
    // 20 %. The earlier rate is not remembered.
    EditorLines::setVATEnabled(document, true, *context);
    EXPECT_EQ(document.lines().at(0).vatRateBP, 2000);
}

TEST(EditorTotals, RowsByAscendingRateWithOneRoundingPerRate)
{
    AppLanguage::Override french(AppLanguage::french);
    // The lines come with the highest rate first, to show that the parts are sorted: 0, then 5.5
    // %, then 20 %. The net is 3 + 3 + 1000 + 500 = 1506 cents.
    const auto totals = EditorTotals::of(
        {line(1000, 3, 0, 2000), line(1000, 3, 0, 2000), line(1000, 1000, 0, 550), line(1000, 500, 0, 0)},
        true);
    EXPECT_EQ(totals.netCents, 1506);
    ASSERT_EQ(totals.parts.size(), 3);
    EXPECT_EQ(totals.parts[0].rateBP, 0);
    EXPECT_EQ(totals.parts[1].rateBP, 550);
    EXPECT_EQ(totals.parts[2].vatCents, 1); // 20 % of 6 cents, not 1 + 1
    EXPECT_EQ(totals.totalCents, 1506 + 55 + 1);
    // One row for the net, one per rate and one for the total. The total keeps its amount in a
    // field of its own, while the rows before it carry theirs inside the text.
    const auto rows = totals.rows(QStringLiteral("EUR"), AppLanguage::french);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0].text, QStringLiteral("Total HT 15,06\u00A0€"));
    EXPECT_EQ(rows[2].text, QStringLiteral("TVA 5,5\u00A0% 0,55\u00A0€"));
    EXPECT_EQ(rows[4].text, QStringLiteral("Total TTC"));
    EXPECT_EQ(rows[4].amount, QStringLiteral("15,62\u00A0€"));

    // With VAT off the line's 20 % is ignored and a single total remains.
    const auto withoutVAT = EditorTotals::of({line(1000, 1000, 0, 2000)}, false)
                                .rows(QStringLiteral("EUR"), AppLanguage::english);
    ASSERT_EQ(withoutVAT.size(), 1);
    EXPECT_EQ(withoutVAT[0].text, QStringLiteral("Total"));
    EXPECT_EQ(withoutVAT[0].amount, QStringLiteral("€10.00"));

    const auto empty = EditorTotals::of({}, true).rows(QStringLiteral("EUR"), AppLanguage::french);
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty[1].amount, QStringLiteral("0,00\u00A0€"));

    // Two such lines still fit in 64 bits but three do not. The total is then empty, and the row
    // says so in words.
    const qint64 huge = std::numeric_limits<qint64>::max() / 2;
    const auto overflow = EditorTotals::of({line(1000, huge), line(1000, huge), line(1000, huge)}, false);
    EXPECT_FALSE(overflow.totalCents);
    EXPECT_EQ(overflow.rows(QStringLiteral("EUR"), AppLanguage::french).last().amount,
        QStringLiteral("montant trop grand"));
}

TEST(EditorLinesModel, AnEditedLineIsWrittenToTheDocumentAndMovesTheTotals)
{
    Document document;
    document.setVatEnabled(true);
    document.setLines({line(1000, 1000, 0, 2000), line(2000, 500, 0, 550)});
    EditorLinesModel model(&document);
    // Attached before the edit, so that the first signal is counted.
    QSignalSpy totals(&model, &EditorLinesModel::totalsChanged);
    DocumentLine edited = model.lines().at(1);
    const QUuid id = edited.id;
    edited.discountBP = 1000;
    edited.id = QUuid::createUuid(); // a row never changes its line's identity
    model.setLine(1, edited);
    EXPECT_EQ(document.lines().at(1).discountBP, 1000);
    EXPECT_EQ(document.lines().at(1).id, id);
    EXPECT_EQ(totals.count(), 1);
    // The second line is 2 × 5.00 less 10 %, so 900 cents beside the first line's 1000.
    EXPECT_EQ(model.totals().netCents, 1000 + 900);
    model.setLine(1, model.lines().at(1)); // unchanged: no signal
    EXPECT_EQ(totals.count(), 1);

    // Changed without going through the model, which therefore has to reload. An empty document
    // then totals 0, not an empty optional.
    document.setLines({});
    model.reload();
    EXPECT_TRUE(model.lines().isEmpty());
    EXPECT_EQ(model.totals().totalCents, 0);
}

TEST(EditorCatalogMenu, ActiveItemsFlatForOneCategoryGroupedInCategoryOrderOtherwise)
{
    CatalogItem consulting(QStringLiteral("Atelier"), 4500);
    consulting.setCategory(QStringLiteral("consulting"));
    CatalogItem archived(QStringLiteral("Ancien"), 100);
    archived.setCategory(QStringLiteral("sales"));
    archived.setIsArchived(true);
    CatalogItem sale(QStringLiteral("Licence"), 100);
    sale.setCategory(QStringLiteral("sales"));
    CatalogItem web(QStringLiteral("Site"), 100);
    web.setCategory(QStringLiteral("web")); // unknown: uncategorised

    // The archived item is left out first, which leaves a single category, and a menu with one
    // category needs no groups. The content holds pointers to these local items, so they must
    // outlive it.
    auto content = EditorCatalogMenu::content({&consulting, &archived}, {});
    EXPECT_EQ(content.flat, QList<CatalogItem*>({&consulting}));
    EXPECT_TRUE(content.groups.isEmpty());

    // Handed over in another order than expected below: the groups follow the order of the
    // categories, not that of the items.
    content = EditorCatalogMenu::content({&sale, &web, &consulting}, {});
    ASSERT_EQ(content.groups.size(), 3);
    EXPECT_EQ(content.groups[0].category, CatalogCategory::consulting);
    EXPECT_EQ(content.groups[1].category, CatalogCategory::sales);
    EXPECT_EQ(content.groups[2].category, CatalogCategory::uncategorized);

    // The empty text hides the uncategorised items, and with them the one whose category is
    // unknown. With sales hidden too, one category is left and the list is flat again.
    content = EditorCatalogMenu::content({&sale, &web, &consulting}, {QString(), QStringLiteral("sales")});
    EXPECT_EQ(content.flat, QList<CatalogItem*>({&consulting}));
    EXPECT_TRUE(EditorCatalogMenu::content({&archived}, {}).isEmpty());

    AppLanguage::Override english(AppLanguage::english);
    EXPECT_EQ(EditorCatalogMenu::itemTitle(consulting), QStringLiteral("Atelier — €45.00"));
}
