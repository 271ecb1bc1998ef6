// The purchases register on a store file: its rows are read by a worker while the screen says they are
// coming, they are those the entities give, before and after a change saved, and a row read from the
// file opens its own expense.
#include "../../Dashboard/StoreFileFixture.h"
#include "Accounting/Pieces/ExpensesBookReader.h"
#include "Accounting/Pieces/StoredPieces.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/RegisterLists.h"
#include "TestSupport.h"
#include "UI/PremiumHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Finds an expense by its exact supplier in the given context, so that what it returns can be
// changed and saved there. The function returns a value, so the check cannot be an ASSERT: with no
// match it fails and null is returned, with several the first one.
Expense* expenseOf(StoreContext& context, const QString& supplier)
{
    const auto found = context.fetch<Expense>(
        [&supplier](const Expense& expense) { return expense.supplier() == supplier; });
    EXPECT_EQ(found.size(), 1) << supplier.toStdString();
    return found.value(0);
}

// The expenses the store file adds to the fixture's: three of one instant (their order is the file's),
// one paid late with its VAT, a receipt attached and a reference, one without supplier.
void addAwkwardExpenses(const StoreFile& file)
{
    // The rows go in through a context of their own and reach the file with its save, so the tests
    // open theirs afterwards and find them stored.
    auto context = *StoreContext::open(file.path());
    for (const char* supplier : {"Atelier A", "Atelier B", "Atelier C"}) {
        auto* same = context->create<Expense>(at(2025, 4, 4, 12), 1000);
        same->setSupplier(QString::fromUtf8(supplier));
    }
    // 300,00 + 60,00 of VAT, due on 25/02 and paid on 01/03: this row fills the columns that the
    // other added rows leave empty.
    auto* late = context->create<Expense>(at(2025, 2, 10, 9), 36000);
    late->setSupplier(QStringLiteral("Fournil"));
    late->setLabel(QStringLiteral("Four FA-12"));
    late->setReference(QStringLiteral("FA-12"));
    late->setVatCents(6000);
    late->setCategoryRaw(QStringLiteral("hardware"));
    late->setMethodRaw(QStringLiteral("card"));
    late->setAttachmentFileName(QStringLiteral("four.pdf"));
    late->setDueDate(at(2025, 2, 25));
    late->setPaidDate(at(2025, 3, 1, 9)); // paid: no longer unpaid
    // Late on 31/12/2024: the file's whole list counts it and the view of 2025 must not, hence 9
    // rows in one test and 8 in the others.
    context->create<Expense>(at(2024, 12, 31, 23), 990)->setLabel(QStringLiteral("Sans fournisseur"));
    ASSERT_TRUE(context->save());
}

// The rows as values alone: an entity is what the context path adds.
QList<ListedExpense> withoutEntities(QList<ListedExpense> rows)
{
    // The parameter is a copy, so the caller's rows keep their entities.
    for (ListedExpense& row : rows)
        row.expense = nullptr;
    return rows;
}

// The expected list, worked out by the other road. Its entities are taken off because a row read
// from the file has a null one, and the comparison is to be about the values.
QList<ListedExpense> listedByTheEntities(const StoreFile& file)
{
    return withoutEntities(RegisterReader::of(*file.withEntities()).expenses());
}

// What the screen shows, whatever its rows were read from: the rows of the year and of the bills to
// pay, with the headers' texts.
struct Shown {
    QList<ListedExpense> year;
    QString yearSubtitle;
    QList<ListedExpense> toPay;
    QString toPaySubtitle;
    bool operator==(const Shown&) const = default;
};

// Walks the view through both filters and copies what each one shows. The rows must be in before
// it is called: it waits for nothing.
Shown shown(ExpensesView& view)
{
    Shown shown;
    view.setListFilter(PurchasesRegister::ListFilter::all);
    shown.year = withoutEntities(view.displayed());
    shown.yearSubtitle = view.header()->subtitleLabel()->fullText();
    view.setListFilter(PurchasesRegister::ListFilter::toPay);
    shown.toPay = withoutEntities(view.displayed());
    shown.toPaySubtitle = view.header()->subtitleLabel()->fullText();
    // Back on the whole list, which the callers read from displayed() afterwards.
    view.setListFilter(PurchasesRegister::ListFilter::all);
    return shown;
}

// The expected screen: a second view over the entities, which has its rows at once and needs no
// wait. Its year must be the one the tests set on theirs.
Shown shownByTheEntities(const StoreFile& file)
{
    const auto entities = file.withEntities();
    ExpensesView view(*entities, nullptr);
    view.setYear(2025);
    EXPECT_FALSE(view.isLoading());
    return shown(view);
}

// Each change saves itself and finds its expense by supplier, so addAwkwardExpenses must have run
// first. One test applies them in turn to the same file, another applies each to a fresh file: an
// entry may not look for a supplier that an earlier one renamed or removed, nor count on an
// earlier one having run.
const QList<StoreChange> changes{
    {"an expense renamed, its VAT and reference changed",
        [](StoreContext& context) {
            Expense* expense = expenseOf(context, QStringLiteral("Papeterie"));
            expense->setSupplier(QStringLiteral("Papeterie Morel"));
            expense->setVatCents(765);
            expense->setReference(QStringLiteral("PM-3"));
            ASSERT_TRUE(context.save());
        }},
    {"an expense moved to the year before",
        [](StoreContext& context) {
            // Leaves the list of 2025 and takes away the middle one of the three expenses of the
            // same instant.
            expenseOf(context, QStringLiteral("Atelier B"))->setDate(at(2024, 6, 1, 9));
            ASSERT_TRUE(context.save());
        }},
    {"a bill paid",
        [](StoreContext& context) {
            // The rent is the one bill to pay, so this change empties that list as well as
            // altering the year's row.
            Expense* rent = expenseOf(context, QStringLiteral("Loyer"));
            rent->setIsUnpaid(false);
            rent->setPaidDate(at(2025, 6, 26, 9));
            ASSERT_TRUE(context.save());
        }},
    {"an expense added",
        [](StoreContext& context) {
            auto* added = context.create<Expense>(at(2025, 6, 29, 9), 2500);
            added->setSupplier(QStringLiteral("Librairie"));
            added->markUnpaid();
            added->setDueDate(at(2025, 7, 29));
            ASSERT_TRUE(context.save());
        }},
    {"an expense deleted",
        [](StoreContext& context) {
            context.remove(expenseOf(context, QStringLiteral("Atelier A")));
            ASSERT_TRUE(context.save());
        }},
};

} // namespace

TEST(ExpensesBookFromFile, TheFileGivesTheListOfTheEntities)
{
    StoreFile file(LegalForm::sasu);
    addAwkwardExpenses(file);
    const std::optional<QList<ListedExpense>> read = StoredPieces::listedExpensesOf(file.path());
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, listedByTheEntities(file));
    // Four expenses of the fixture and the five added above.
    ASSERT_EQ(read->size(), 9);
    // The newest come first: three rows are later than 04/04, so the three of that instant stand
    // at 3, 4 and 5 in the order they were created.
    EXPECT_EQ(read->value(3).entry.supplier, QStringLiteral("Atelier A")) << "same instant: the file's order";
    EXPECT_EQ(read->value(5).entry.supplier, QStringLiteral("Atelier C"));
    for (const StoreChange& change : changes) {
        SCOPED_TRACE(change.name);
        auto context = *StoreContext::open(file.path());
        change.apply(*context);
        // The changes add up on this file. A reading that fails gives no list at all, which
        // differs from any list and so fails here too.
        EXPECT_EQ(StoredPieces::listedExpensesOf(file.path()), listedByTheEntities(file));
    }
    // A missing file gives no value, which is not the same answer as an empty list.
    EXPECT_FALSE(StoredPieces::listedExpensesOf(file.folder.filePath(QStringLiteral("missing.store"))));
}

TEST(ExpensesBookFromFile, TheRowsShownAfterASaveAreThoseOfTheEntities)
{
    for (const StoreChange& change : changes) {
        SCOPED_TRACE(change.name);
        StoreFile file(LegalForm::sasu);
        addAwkwardExpenses(file);
        auto context = *StoreContext::open(file.path());
        ExpensesView view(*context, nullptr);
        view.setYear(2025);
        // Nothing shown before the worker's rows are in: the screen says they are coming.
        ASSERT_TRUE(view.isLoading());
        EXPECT_TRUE(view.displayed().isEmpty());
        EXPECT_EQ(view.header()->subtitleLabel()->fullText(), QStringLiteral("Chargement des dépenses…"));
        // Returns once the rows are read and handed to the view, with no event loop to run here.
        ExpensesBookReader::of(*context).wait();
        ASSERT_FALSE(view.isLoading());
        const Shown before = shown(view);
        EXPECT_EQ(before, shownByTheEntities(file));
        EXPECT_EQ(before.year.size(), 8) << "the year's expenses, the one of 2024 left out";
        EXPECT_EQ(before.toPay.size(), 1) << "the rent; the printer's bill is cancelled by its reverse entry";

        change.apply(*context);
        // With changes left unsaved the view would read the context instead of the file, and the
        // comparison would prove nothing about the worker.
        ASSERT_FALSE(context->hasChanges());
        ExpensesBookReader::of(*context).wait();
        const Shown after = shown(view);
        // Without this, a change that shows nowhere would let the next comparison pass on the old
        // rows.
        EXPECT_NE(after, before) << "the rows hold the change";
        EXPECT_EQ(after, shownByTheEntities(file));
        EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread made no expense list";
    }
}

TEST(ExpensesBookFromFile, RowsReadBeforeALaterSaveAreDroppedForTheNewerOnes)
{
    StoreFile file(LegalForm::sasu);
    auto context = *StoreContext::open(file.path());
    ExpensesView view(*context, nullptr);
    view.setYear(2025);
    ASSERT_TRUE(ExpensesBookReader::of(*context).reading());
    // Saved while the worker reads: what it read may predate the save, so it is read again.
    context->create<Expense>(at(2025, 6, 27, 10), 11100)->setSupplier(QStringLiteral("Quincaillerie"));
    ASSERT_TRUE(context->save());
    // One wait covers both readings: it ends with the rows that hold the save.
    ExpensesBookReader::of(*context).wait();
    EXPECT_EQ(shown(view), shownByTheEntities(file));
    EXPECT_EQ(view.displayed().value(0).entry.supplier, QStringLiteral("Quincaillerie"));
}

TEST(ExpensesBookFromFile, UnsavedChangesAreShownAtOnceThroughTheContext)
{
    StoreFile file(LegalForm::sasu);
    auto context = *StoreContext::open(file.path());
    context->create<Expense>(at(2025, 6, 29, 10), 55500)
        ->setSupplier(QStringLiteral("Pas encore enregistré"));
    ExpensesView view(*context, nullptr);
    view.setYear(2025);
    ASSERT_FALSE(view.isLoading());
    // The fixture's four and the unsaved one, which the file does not know yet.
    EXPECT_EQ(view.displayed().size(), 5);
    EXPECT_EQ(view.displayed().value(0).entry.supplier, QStringLiteral("Pas encore enregistré"));
}

TEST(ExpensesBookFromFile, ARowReadFromTheFileOpensItsOwnExpense)
{
    StoreFile file(LegalForm::sasu);
    addAwkwardExpenses(file);
    auto context = *StoreContext::open(file.path());
    ExpensesView view(*context, nullptr);
    view.setYear(2025);
    view.resize(900, 640);
    view.show();
    view.grab().save(galleryPath(QStringLiteral("expenses-loading.png")));
    ExpensesBookReader::of(*context).wait();
    view.grab().save(galleryPath(QStringLiteral("expenses-from-file.png")));
    const QList<ListedExpense> rows = view.displayed();
    ASSERT_EQ(rows.size(), 8);
    const auto late = std::find_if(rows.cbegin(), rows.cend(),
        [](const ListedExpense& row) { return row.entry.supplier == QStringLiteral("Fournil"); });
    ASSERT_NE(late, rows.cend());
    EXPECT_EQ(late->expense, nullptr) << "read from the file";
    // Stands for the click on the row's edit button; the index is the row's place in the displayed
    // list.
    Q_EMIT view.list()->rowActivated(int(std::distance(rows.cbegin(), late)), RowPart::edit);
    ExpenseEditor* sheet = view.editor();
    ASSERT_TRUE(sheet);
    // The row carries an identifier and no entity, so the sheet has to find the expense by it.
    EXPECT_EQ(sheet->expense().id(), late->id);
    EXPECT_EQ(sheet->supplierField()->text(), QStringLiteral("Fournil"));
    EXPECT_EQ(sheet->expense().vatCents(), 6000);

    // Typed into and saved from its sheet: the row shows the change once read again.
    QLineEdit* supplier = sheet->supplierField();
    supplier->setFocus();
    // Puts the cursor at the end with nothing selected, so the keys add to the name instead of
    // replacing it.
    supplier->end(false);
    QTest::keyClicks(supplier, QStringLiteral(" & fils"));
    ASSERT_TRUE(sheet->save());
    ExpensesBookReader::of(*context).wait();
    const auto saved = std::find_if(view.displayed().cbegin(), view.displayed().cend(),
        [&late](const ListedExpense& row) { return row.id == late->id; });
    ASSERT_NE(saved, view.displayed().cend());
    EXPECT_EQ(saved->entry.supplier, QStringLiteral("Fournil & fils"));
}
