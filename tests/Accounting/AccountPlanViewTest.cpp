/*
 * Opens the account plan sheet over an in-memory store and checks both what it shows and what it
 * writes to the company. Rows come into being as their cards come into sight, so a test that needs
 * a given row first has them all made, then finds it by its key. A typed number reaches the
 * company's overrides when its row commits it or when Escape closes the sheet; a search just
 * chooses which rows show. Layout, focus and new rows need turns of the event loop, which the
 * helpers take.
 */
#include "Accounting/Export/views/AccountPlanView.h"

#include "Accounting/Export/AccountPlanSections.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Store/StoreContext.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/Placeholders.h"
#include "UserInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

class AccountPlanViewTest : public ::testing::Test {
protected:
    void SetUp() override { company = context->create<Company>(); }

    std::unique_ptr<AccountPlanView> open()
    {
        auto sheet = std::make_unique<AccountPlanView>(*company, *context);
        sheet->resize(AccountPlanView::sheetSize);
        sheet->show();
        // One turn of the event loop lets the layout settle, on which depends what is in sight and
        // so which rows are made.
        QApplication::processEvents();
        return sheet;
    }

    // Null for a row not made yet, and also for one that the current search hides, since the
    // sheet's list leaves hidden rows out.
    AccountRow* rowOf(AccountPlanView& sheet, AccountKey key)
    {
        for (AccountRow* row : sheet.rows())
            if (row->key() == key) return row;
        return nullptr;
    }

    // Every row of the sheet made, and the field of `key`'s focused in the active sheet.
    AccountRow* focusedRow(AccountPlanView& sheet, AccountKey key)
    {
        sheet.makeAllRows();
        QApplication::processEvents();
        // The application's focus widget is looked up in the active window: in an inactive one,
        // setFocus would merely be kept for later.
        sheet.activateWindow();
        AccountRow* row = rowOf(sheet, key);
        if (!row) return nullptr;
        row->field()->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), row->field());
        return row;
    }

    std::unique_ptr<StoreContext> context = StoreContext::inMemory();
    Company* company = nullptr;
    const AppLanguage::Override french{AppLanguage::french};
};

const AccountKey fees = AccountKey::of(ExpenseCategory::fees);

} // namespace

TEST_F(AccountPlanViewTest, SectionsHoldEveryUseOnce)
{
    const auto sections = AccountPlanSections::sections();
    // Keys are counted with repeats and ids without: a key placed in two sections would make the
    // first count one higher than the second. Equality with the number of all cases then shows
    // that none is left out.
    qsizetype keys = 0;
    QSet<QString> ids;
    for (const auto& section : sections)
        for (const AccountKey key : section.keys) {
            ++keys;
            ids.insert(key.id());
        }
    EXPECT_EQ(keys, ids.size());
    EXPECT_EQ(ids.size(), AccountKey::allCases().size());
    EXPECT_EQ(sections.first().id, u"sales");
    EXPECT_EQ(sections.at(6).id, u"expenses-0");
}

TEST_F(AccountPlanViewTest, RowsAreMadeAsTheirCardsComeIntoSight)
{
    auto sheet = open();
    QApplication::processEvents();
    const auto made = [&sheet] { return sheet->findChildren<AccountRow*>().size(); };
    EXPECT_GT(made(), 0);
    EXPECT_LT(made(), AccountKey::allCases().size());
    EXPECT_EQ(sheet->shownSectionIDs().size(), AccountPlanSections::sections().size());
    auto* scroller = sheet->findChild<QScrollArea*>();
    ASSERT_NE(scroller, nullptr);
    // Scrolled down a page at a time, as a user would.
    QScrollBar* bar = scroller->verticalScrollBar();
    // The bound of 40 pages ends the loop if rows stop being made, and the failure then shows in
    // the expectation below.
    for (int round = 0; round < 40 && made() < AccountKey::allCases().size(); ++round) {
        bar->setValue(bar->value() + bar->pageStep());
        QApplication::processEvents();
    }
    EXPECT_EQ(made(), AccountKey::allCases().size());
    EXPECT_EQ(sheet->rows().size(), AccountKey::allCases().size());
}

TEST_F(AccountPlanViewTest, SearchFiltersTheCards)
{
    auto sheet = open();
    sheet->makeAllRows();
    const qsizetype all = sheet->rows().size();
    EXPECT_EQ(all, AccountKey::allCases().size());
    sheet->setQuery(QStringLiteral("6226"));
    ASSERT_EQ(sheet->rows().size(), 1);
    EXPECT_EQ(sheet->rows().first()->key(), fees);
    sheet->setQuery(QStringLiteral("tva"));
    EXPECT_TRUE(sheet->shownSectionIDs().contains(QStringLiteral("vat")));
    sheet->setQuery(QStringLiteral("zzzz"));
    EXPECT_TRUE(sheet->rows().isEmpty());
    // A query of spaces alone filters nothing, like an empty one.
    sheet->setQuery(QStringLiteral("   "));
    EXPECT_EQ(sheet->rows().size(), all);
    EXPECT_EQ(sheet->shownSectionIDs().size(), AccountPlanSections::sections().size());

    // A search hides rows rather than making them again: what was typed in one stays.
    AccountRow* row = rowOf(*sheet, fees);
    // Set without a commit, so the text exists nowhere but in this widget: a row made anew would
    // come back without it.
    row->field()->setText(QStringLiteral("6226"));
    sheet->setQuery(QStringLiteral("banque"));
    EXPECT_FALSE(sheet->rows().contains(row));
    EXPECT_FALSE(row->isVisibleTo(sheet.get()));
    sheet->setQuery(QString());
    EXPECT_EQ(rowOf(*sheet, fees), row);
    EXPECT_TRUE(row->isVisibleTo(sheet.get()));
    EXPECT_EQ(row->field()->text(), u"6226");
}

// Words typed in the search field that match no account say so, as the lists do; erased, the cards come
// back.
TEST_F(AccountPlanViewTest, ASearchThatFindsNoAccountSaysSo)
{
    auto sheet = open();
    ASSERT_TRUE(tavolin::testing::showActive(*sheet));
    sheet->searchField()->setFocus(Qt::TabFocusReason);
    const auto noResult = [&sheet]() -> const EmptyStateView* {
        for (const EmptyStateView* view : sheet->findChildren<EmptyStateView*>())
            if (view->isVisible()) return view;
        return nullptr;
    };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("zzqx"));
    EXPECT_TRUE(sheet->shownSectionIDs().isEmpty());
    ASSERT_TRUE(noResult());
    EXPECT_EQ(noResult()->titleLabel()->text(), QStringLiteral("Aucun résultat"));
    // French puts no-break spaces inside its quotation marks; they are turned into plain ones to
    // match the literal.
    EXPECT_EQ(noResult()->messageLabel()->text().replace(QChar::Nbsp, u' '),
        QStringLiteral("Rien ne correspond à « zzqx »."));
    sheet->grab().save(galleryPath(QStringLiteral("account-plan-no-result.png")));
    for (int press = 0; press < 4; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_FALSE(noResult());
    EXPECT_EQ(sheet->shownSectionIDs().size(), AccountPlanSections::sections().size());
}

TEST_F(AccountPlanViewTest, TypedNumbersAreAcceptedRefusedAndReverted)
{
    auto sheet = open();
    sheet->makeAllRows();
    EXPECT_FALSE(sheet->resetButton()->isVisibleTo(sheet.get()));
    AccountRow* row = rowOf(*sheet, fees);
    ASSERT_TRUE(row);
    // The space is dropped before the number is kept: 622 610 becomes 622610, in the company and
    // in the field.
    row->field()->setText(QStringLiteral("622 610"));
    row->commit();
    ASSERT_EQ(company->accountOverrides().size(), 1);
    EXPECT_EQ(company->accountOverrides().first(),
        (AccountOverride{fees.id(), QStringLiteral("622610"), QString()}));
    EXPECT_EQ(row->field()->text(), u"622610");
    EXPECT_TRUE(sheet->resetButton()->isVisibleTo(sheet.get()));

    // Each refusal marks the row and leaves the last accepted number, 622610, in the company. The
    // last text is 21 characters long.
    for (const char* refused : {"8000", "abc", "41-1000", "123456789012345678901"}) {
        row->field()->setText(QString::fromLatin1(refused));
        row->commit();
        EXPECT_TRUE(row->isRejected()) << refused;
        EXPECT_EQ(company->accountOverrides().first().number, u"622610");
    }
    AccountRow* bank = rowOf(*sheet, AccountKey::bank);
    bank->field()->setText(QStringLiteral("512abc"));
    bank->commit();
    EXPECT_EQ(bank->field()->text(), u"512ABC");
    sheet->grab().save(galleryPath(QStringLiteral("account-plan.png")));

    row->field()->setText(fees.defaultAccount().number); // the proposed number: no replacement
    row->commit();
    EXPECT_FALSE(row->isRejected());
    EXPECT_EQ(row->field()->text(), QString());
    // The row's commit above has already removed its replacement, so the bank's is the last one
    // left and undoing it empties the list.
    bank->revert();
    EXPECT_TRUE(company->accountOverrides().isEmpty());
    EXPECT_FALSE(sheet->resetButton()->isVisibleTo(sheet.get()));

    // Resetting the whole list empties every field that showed a replacement.
    bank->field()->setText(QStringLiteral("512100"));
    bank->commit();
    // A refused number never became a replacement, so emptying the overrides alone would leave its
    // mark: the reset has to clear that as well.
    row->field()->setText(QStringLiteral("8000"));
    row->commit();
    ASSERT_TRUE(row->isRejected());
    sheet->resetAll();
    EXPECT_TRUE(company->accountOverrides().isEmpty());
    // The reset saves too: nothing is left waiting in the context.
    EXPECT_FALSE(context->hasChanges());
    EXPECT_EQ(bank->field()->text(), QString());
    EXPECT_FALSE(row->isRejected());
}

// A search hides a card while it shows or hides the card's rows: not the card holding the focus,
// which keeps it, and every card shown again is laid out around the rows it shows.
TEST_F(AccountPlanViewTest, ASearchKeepsTheFocusAndLaysTheShownRowsOut)
{
    auto sheet = open();
    AccountRow* row = focusedRow(*sheet, fees);
    ASSERT_TRUE(row);
    ASSERT_EQ(QApplication::focusWidget(), row->field());
    const auto laidOut = [&sheet] {
        // In each card, the rows shown one below the other, none empty.
        QHash<QWidget*, int> bottoms;
        // Positions are relative to the card, so a row is compared with the one before it in the
        // same card. If that one starts at 0 and is 30 high, its bottom is 29: a next row starting
        // at 30 passes, one at 20 overlaps and fails.
        for (AccountRow* shown : sheet->rows()) {
            const QRect place = shown->geometry();
            if (place.height() <= 0) return false;
            if (bottoms.contains(shown->parentWidget()) && place.top() < bottoms.value(shown->parentWidget()))
                return false;
            bottoms.insert(shown->parentWidget(), place.bottom());
        }
        return true;
    };
    // Searches that keep the focused row, each hiding or showing others of its card.
    for (const char* query : {"6226", "", "6", "62", "", "622", "honoraires", ""}) {
        sheet->setQuery(QString::fromLatin1(query));
        // Checked right after the search, before the event loop turns: the focus must be in place
        // by then, whereas the layout is given a turn first.
        EXPECT_EQ(QApplication::focusWidget(), row->field()) << query;
        QApplication::processEvents();
        EXPECT_TRUE(laidOut()) << query;
        for (AccountRow* shown : sheet->rows())
            EXPECT_TRUE(shown->isVisibleTo(sheet.get())) << query;
    }
    EXPECT_EQ(sheet->rows().size(), AccountKey::allCases().size());
}

// A number typed and left in its field as the sheet closes by its key is taken and saved with it; the
// sheet destroyed by its owner while the field has the focus changes nothing.
TEST_F(AccountPlanViewTest, ANumberLeftInItsFieldIsSavedByTheCloseAndUntouchedByTheSheetsEnd)
{
    for (const bool closedByKey : {true, false}) {
        SCOPED_TRACE(closedByKey ? "closed by Escape" : "destroyed while typing");
        // Starts each round with no overrides and nothing unsaved; otherwise the change check at
        // the end could trip over the previous round or the newly created company.
        company->setAccountOverrides({});
        ASSERT_TRUE(context->save());
        auto sheet = open();
        AccountRow* row = focusedRow(*sheet, fees);
        ASSERT_TRUE(row);
        QTest::keyClicks(row->field(), QStringLiteral("6226100"));
        if (closedByKey) {
            QTest::keyClick(row->field(), Qt::Key_Escape);
            EXPECT_FALSE(sheet->isVisible());
            ASSERT_EQ(company->accountOverrides().size(), 1);
            EXPECT_EQ(fees.account(company->accountOverrides()).number, QStringLiteral("6226100"));
        }
        // In the second round this destroys the sheet while its field still has the focus, and
        // losing it that way must not commit the number.
        sheet.reset();
        EXPECT_FALSE(context->hasChanges());
        EXPECT_EQ(company->accountOverrides().isEmpty(), !closedByKey);
    }
}
