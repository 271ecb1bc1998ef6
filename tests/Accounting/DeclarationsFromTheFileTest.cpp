// The declarations' figures on a store read from its file: a worker reads the pieces from the saved
// file, the window's thread decodes none of them, and after each kind of saved change the figures
// hold it and equal those the entities give; kept figures serve a later opening at once.
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "DeclarationsFixture.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Foundation/AppLanguage.h"
#include "Model/FixedAsset.h"
#include "TestSupport.h"
#include "UI/SpringValue.h"

#include <QPushButton>
#include <QTest>
#include <functional>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Returns the first expense of that supplier, or null after recording a failure. The entity
// belongs to the given context, so saving that context is what writes the changes made to it.
Expense* expenseOf(StoreContext& context, const QString& supplier)
{
    const auto found = context.fetch<Expense>(
        [&supplier](const Expense& expense) { return expense.supplier() == supplier; });
    EXPECT_FALSE(found.isEmpty()) << supplier.toStdString();
    return found.value(0);
}

// Asks once, which starts a reading when nothing is ready, blocks until it ends, then asks again.
// The result can still be null, so callers check it. Being shared and constant, it stays as it was
// when the store changes later, which lets a test compare before and after.
std::shared_ptr<const DeclarationFigures> figuresOf(StoreContext& context, const Instant& now = june)
{
    DeclarationsReader& reader = DeclarationsReader::of(context);
    if (auto ready = reader.figures(requestFor(context, now))) return ready;
    reader.wait();
    return reader.figures(requestFor(context, now));
}

// Every figure of the declarations, their periods' parts included, one line each.
QStringList lines(const std::expected<QList<DeclarationResult>, MoneyError>& results)
{
    // An error becomes a line of its own, so that it never compares equal to an empty list of
    // declarations.
    if (!results) return {QStringLiteral("error %1").arg(int(results.error()))};
    QStringList made;
    // The lambda calls itself for the parts of a result, so it needs a named std::function
    // captured by reference. Each level adds two spaces, which keeps a part distinct from a
    // declaration with the same figures.
    const std::function<void(const DeclarationResult&, const QString&)> add
        = [&](const DeclarationResult& result, const QString& indent) {
              // Dates are written as raw seconds and amounts as cents, so no formatting or
              // rounding can hide a difference.
              made << indent
                      + QStringLiteral("%1-%2 due %3: %4 %5 %6 %7")
                            .arg(result.slot.start.secondsSinceReference)
                            .arg(result.slot.end.secondsSinceReference)
                            .arg(result.slot.dueDate.secondsSinceReference)
                            .arg(result.turnoverCents)
                            .arg(result.socialCents)
                            .arg(result.trainingCents)
                            .arg(result.acreSavingCents);
              for (const DeclarationResult& part : result.parts)
                  add(part, indent + QStringLiteral("  "));
          };
    for (const DeclarationResult& result : *results)
        add(result, QString());
    return made;
}

// Compares field by field, so that a failure names the part that differs. The ASSERT leaves only
// this helper; the calling test goes on.
void expectSameFigures(const DeclarationFigures& a, const DeclarationFigures& b)
{
    // Both sides must agree on having receipts before either is dereferenced below.
    ASSERT_EQ(a.receipts.has_value(), b.receipts.has_value());
    if (a.receipts) {
        EXPECT_EQ(*a.receipts, *b.receipts);
    }
    EXPECT_EQ(a.data.receipts, b.data.receipts);
    EXPECT_EQ(a.data.expenses, b.data.expenses);
    EXPECT_EQ(a.data.assets, b.data.assets);
    EXPECT_EQ(lines(a.results), lines(b.results));
}

// The same comparison as a plain answer, for a test that expects a difference. A field added to
// one of the two functions belongs in the other as well.
bool sameFigures(const DeclarationFigures& a, const DeclarationFigures& b)
{
    return a.receipts == b.receipts && a.data.receipts == b.data.receipts
        && a.data.expenses == b.data.expenses && a.data.assets == b.data.assets
        && lines(a.results) == lines(b.results);
}

struct Change {
    StoreChange change;
    bool microOnly = false; // only a micro-entrepreneur's figures follow it
};

// The receipt changes of the shared fixture come first, then those of purchases and of the
// company. Each is meant for a fresh store file, so none relies on an earlier one.
QList<Change> changes()
{
    QList<Change> made;
    for (const StoreChange& change : savedReceiptChanges())
        made.append({change});
    const QList<Change> purchases{
        // Paid, the bill counts, dated when it was settled.
        {{"a bill paid",
            [](StoreContext& context) {
                Expense* rent = expenseOf(context, QStringLiteral("Loyer"));
                rent->setIsUnpaid(false);
                rent->setPaidDate(at(2025, 6, 24, 10));
                rent->setVatCents(3500);
                // A failed ASSERT returns from this lambda only; the test then notices the unsaved
                // context through hasChanges.
                ASSERT_TRUE(context.save());
            }}},
        {{"an expense's VAT and professional share changed",
            [](StoreContext& context) {
                Expense* paper = expenseOf(context, QStringLiteral("Papeterie"));
                // VAT of 7,65 € and a share of 60 %, in cents and basis points.
                paper->setVatCents(765);
                paper->setProfessionalShareBP(6000);
                ASSERT_TRUE(context.save());
            }}},
        // The expense it was bought through then counts as an asset's.
        {{"a fixed asset bought through an expense",
            [](StoreContext& context) {
                auto* asset = context.create<FixedAsset>(QStringLiteral("Massicot"), 4590, at(2025, 1, 15));
                // The asset is tied to the expense by its id alone; the expense itself is not
                // modified, yet its place in the figures changes.
                asset->setExpenseID(expenseOf(context, QStringLiteral("Papeterie"))->id());
                ASSERT_TRUE(context.save());
            }}},
        // Only the company: the kept pieces give the new periods.
        {{"the declarations made monthly",
             [](StoreContext& context) {
                 context.fetch<Company>().value(0)->setDeclarationPeriodRaw(QStringLiteral("monthly"));
                 ASSERT_TRUE(context.save());
             }},
            true},
    };
    return made + purchases;
}

} // namespace

TEST(DeclarationsFromTheFile, AfterEachSavedChangeTheFiguresAreThoseOfTheEntities)
{
    // Each change runs under both regimes, since a micro-entrepreneur and the real regime draw
    // different figures from the same pieces.
    for (const LegalForm form : {LegalForm::ei, LegalForm::eiReal}) {
        for (const auto& [change, microOnly] : changes()) {
            // At the real regime there are no turnover declarations, so a new period would leave
            // the figures equal and the check that they changed would fail.
            if (microOnly && form != LegalForm::ei) continue;
            SCOPED_TRACE(rawValue(form).toStdString() + ": " + change.name);
            StoreFile file(form);
            auto context = *StoreContext::open(file.path());
            const auto before = figuresOf(*context);
            ASSERT_TRUE(before);
            // The expected figures come from a separate context on the same file, so computing
            // them decodes nothing in the context under test.
            expectSameFigures(*before, fromEntities(file));
            change.apply(*context);
            ASSERT_FALSE(context->hasChanges());

            DeclarationsReader& reader = DeclarationsReader::of(*context);
            // Null means not ready. This request also sets off the new reading, which figuresOf
            // then waits for.
            EXPECT_EQ(reader.figures(requestFor(*context)), nullptr)
                << "figures of the store before the change";
            const auto after = figuresOf(*context);
            ASSERT_TRUE(after);
            // Correct figures alone would not tell which thread had read the pieces.
            EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread decoded no piece";
            // Without this check, a change that touches none of the figures would pass unnoticed,
            // both sides being equal from the start.
            EXPECT_FALSE(sameFigures(*after, *before)) << "the figures hold the change";
            expectSameFigures(*after, fromEntities(file));
        }
    }
}

TEST(DeclarationsFromTheFile, KeptFiguresServeALaterRequestAndASaveReadsOnlyItsSide)
{
    StoreFile file(LegalForm::eiReal);
    auto context = *StoreContext::open(file.path());
    DeclarationsReader& reader = DeclarationsReader::of(*context);
    // Holds the shared object itself, so that the next request can be checked to return that very
    // object and not an equal copy.
    const auto first = figuresOf(*context);
    ASSERT_TRUE(first);
    // One read for the receipts and one for the purchases; the count goes up by side, not by
    // request.
    EXPECT_EQ(reader.reads(), 2);
    // The same store on the same day: the same figures at once, nothing read.
    EXPECT_EQ(reader.figures(requestFor(*context, june.addingSeconds(3600))), first);
    // Nor may the request have started a reading in the background.
    EXPECT_FALSE(reader.busy());
    // Another day works the declarations out again from the pieces kept.
    ASSERT_TRUE(figuresOf(*context, june.addingSeconds(86400)));
    // 86400 seconds later is the next day: the declarations are computed again, but the count of
    // reads stays at two.
    EXPECT_EQ(reader.reads(), 2);

    // Only the purchases are out of date after this save, so the count goes from 2 to 3.
    expenseOf(*context, QStringLiteral("Papeterie"))->setVatCents(765);
    ASSERT_TRUE(context->save());
    const auto afterExpense = figuresOf(*context);
    EXPECT_EQ(reader.reads(), 3) << "the receipts are not read again";
    EXPECT_EQ(afterExpense->data.receipts, first->data.receipts);
    // Checks that the receipts kept and the purchases just read fit together as one reading of the
    // whole file would.
    expectSameFigures(*afterExpense, fromEntities(file));
}

TEST(DeclarationsFromTheFile, FiguresReadBeforeALaterChangeAreDroppedAndUnsavedOnesComeFromTheContext)
{
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    DeclarationsReader& reader = DeclarationsReader::of(*context);
    // The first reading ends before the signal is connected, so the count below covers only the
    // two saves that follow.
    ASSERT_TRUE(figuresOf(*context));
    int readies = 0;
    QObject::connect(&reader, &DeclarationsReader::ready, [&readies] { ++readies; });

    // A change saved while the worker reads the one before it.
    context->create<Payment>(at(2025, 6, 27, 10), 11100);
    ASSERT_TRUE(context->save());
    EXPECT_EQ(reader.figures(requestFor(*context)), nullptr);
    // The second save has to fall within a reading; were the reader idle here, the test would
    // prove nothing.
    ASSERT_TRUE(reader.busy());
    context->create<Payment>(at(2025, 6, 28, 10), 22200);
    ASSERT_TRUE(context->save());
    // Returns once the figures match the latest save, after the reading overtaken by it has been
    // dropped without a signal.
    reader.wait();
    EXPECT_EQ(readies, 1) << "only the figures of the store as it is now are told";
    const auto both = reader.figures(requestFor(*context));
    ASSERT_TRUE(both && both->receipts);
    // The seven receipts the file already held, plus the two just saved.
    EXPECT_EQ(both->receipts->size(), 9);
    // This comparison has to come before the next payment, which is never saved and so would be
    // absent from the file's figures.
    expectSameFigures(*both, fromEntities(file));

    // The file lacks an unsaved change: the figures come from the context at once, and hold it.
    context->create<Payment>(at(2025, 6, 29, 10), 33300);
    // Answered in this very call, without a null first and without a worker.
    const auto unsaved = reader.figures(requestFor(*context));
    ASSERT_TRUE(unsaved && unsaved->receipts);
    EXPECT_FALSE(reader.busy());
    EXPECT_EQ(unsaved->receipts->size(), 10);
    EXPECT_EQ(unsaved->data.receipts.size(), 10);
}

TEST(DeclarationsFromTheFile, TheScreenSaysItsFiguresAreComingThenShowsThemAndFollowsASave)
{
    SpringValue::setAnimationsEnabled(false);
    const AppLanguage::Override french(AppLanguage::french);
    StoreFile file(LegalForm::ei);
    auto context = *StoreContext::open(file.path());
    const auto shownTurnover = [](const DeclarationsView& view) { return turnoverOf(view.results()); };
    // Reads the file again at each call, so after the payment it gives the new total.
    const auto expectedTurnover = [&file] { return turnoverOf(fromEntities(file).results.value()); };
    // The content first takes the height its layout asks for, so the picture shows it laid out.
    // The pictures are for looking at; nothing compares them.
    const auto picture = [](DeclarationsView& view, const char* name) {
        QWidget* content = view.content();
        content->resize(content->width(), content->sizeHint().height());
        view.grab().save(galleryPath(QString::fromLatin1(name)));
    };

    // The day is passed in, so the periods shown do not depend on when the test runs.
    auto view = std::make_unique<DeclarationsView>(*context, nullptr, june);
    view->resize(860, 1000);
    view->show();
    // Checked before the test gives the event loop a turn, while the screen is still without its
    // figures.
    EXPECT_FALSE(view->showsFigures());
    EXPECT_TRUE(view->content()->findChild<QWidget*>(QStringLiteral("declarationsLoading")));
    EXPECT_TRUE(view->content()->findChildren<DeclarationCard*>().isEmpty()) << "no zero shown as a figure";
    // Captures the pointer by reference, so it follows a replaced view. A missing button counts as
    // disabled.
    const auto exportEnabled = [&view] {
        const auto* button = view->findChild<QPushButton*>(QStringLiteral("declarationsExport"));
        return button && button->isEnabled();
    };
    EXPECT_FALSE(exportEnabled()) << "no declaration to export yet";
    picture(*view, "declarations-loading.png");
    // Waits by running the event loop instead of calling the reader's wait, so the screen has to
    // learn of the figures by itself, as it does in use.
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures(); }, 10000));
    QApplication::processEvents();
    EXPECT_FALSE(view->content()->findChild<QWidget*>(QStringLiteral("declarationsLoading")));
    EXPECT_FALSE(view->content()->findChildren<DeclarationCard*>().isEmpty());
    EXPECT_EQ(shownTurnover(*view), expectedTurnover());
    EXPECT_TRUE(exportEnabled());
    picture(*view, "declarations-from-file.png");

    // A save: the screen shows the figures with the change once they are read, never those before it.
    Document* invoice = documentNumbered(*context, QStringLiteral("I-2025-0006"));
    // Records 84,00 € on the invoice and saves the store itself, so no save follows here.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 8400, at(2025, 6, 28, 10), PaymentMethod::transfer, QString(), std::nullopt, *context));
    EXPECT_FALSE(view->showsFigures());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures(); }, 10000));
    EXPECT_EQ(shownTurnover(*view), expectedTurnover());
    EXPECT_FALSE(RegisterReader::of(*context).holdsRows()) << "the window's thread decoded no piece";

    // Opened again, the screen shows the kept figures at once.
    view = std::make_unique<DeclarationsView>(*context, nullptr, june);
    // True straight after construction, before any event is handled: the figures are kept with the
    // context's reader and not with the view that first asked for them.
    EXPECT_TRUE(view->showsFigures());
    EXPECT_EQ(shownTurnover(*view), expectedTurnover());
}
