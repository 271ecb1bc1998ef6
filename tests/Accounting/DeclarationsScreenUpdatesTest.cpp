// The declarations screen on a store file while it shows: a save keeps its cards, which take the
// newer figures in place once they are read, never those of an older state of the store; a change of
// the company's status lays it out again; an export asked meanwhile waits for the newer figures; the
// cards below the first screenful come after it without anything shown moving.
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/Declarations/views/Form2035Card.h"
#include "Accounting/Declarations/views/IncomeTaxCard.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "DeclarationsFixture.h"
#include "Documents/views/PDFExportSheet.h"
#include "Foundation/AppLanguage.h"
#include "Settling.h"
#include "TestSupport.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

struct DeclarationsScreen : ::testing::Test {
    static void SetUpTestSuite() { SpringValue::setAnimationsEnabled(false); }

    // The screen shown with the store's figures and every card in.
    std::unique_ptr<DeclarationsView> shown(int height = 1000)
    {
        auto view = std::make_unique<DeclarationsView>(*context, nullptr, june);
        view->resize(860, height);
        view->show();
        EXPECT_TRUE(
            QTest::qWaitFor([&view] { return view->showsFigures() && !view->cardsWaiting(); }, 10000));
        return view;
    }

    // A payment of the second quarter of 2025, on an invoice with VAT.
    void recordPayment()
    {
        Document* invoice = documentNumbered(*context, QStringLiteral("I-2025-0006"));
        ASSERT_TRUE(DocumentWorkflow::recordPayment(
            *invoice, 8400, at(2025, 6, 28, 10), PaymentMethod::transfer, QString(), std::nullopt, *context));
    }

    void setStatus(LegalForm form)
    {
        setLegalForm(*context->fetch<Company>().value(0), form);
        ASSERT_TRUE(context->save());
    }

    AppLanguage::Override french{AppLanguage::french};
    StoreFile file{LegalForm::ei};
    std::unique_ptr<StoreContext> context = *StoreContext::open(file.path());
};

QStringList cardTexts(const QList<DeclarationCard*>& cards)
{
    QStringList texts;
    for (const DeclarationCard* card : cards)
        texts << card->texts();
    return texts;
}

// The cards a screen built at once on the figures would show, newest first.
QStringList expectedCardTexts(const DeclarationFigures& figures, const Company& company)
{
    QStringList texts;
    const QList<DeclarationResult> results = figures.results.value();
    for (auto it = results.crbegin(); it != results.crend(); ++it)
        texts << DeclarationCard(*it, regimeProfile(company).period, june).texts();
    return texts;
}

} // namespace

TEST_F(DeclarationsScreen, ASaveKeepsTheCardsShownWhichThenShowTheNewFiguresInPlace)
{
    const auto view = shown();
    const QList<DeclarationCard*> cards = view->content()->findChildren<DeclarationCard*>();
    auto* vat = view->content()->findChild<VATReturnCard*>();
    auto* incomeTax = view->content()->findChild<IncomeTaxCard*>();
    ASSERT_FALSE(cards.isEmpty());
    ASSERT_TRUE(vat && incomeTax);
    // A year chosen on the VAT card stays chosen through the change.
    vat->setYear(2024);
    const QStringList before = cardTexts(cards);

    recordPayment();
    // Until the newer figures are read, those shown stay: no card goes, nothing says it is loading.
    EXPECT_FALSE(view->showsFigures());
    EXPECT_FALSE(view->content()->findChild<QWidget*>(QStringLiteral("declarationsLoading")));
    EXPECT_EQ(view->content()->findChildren<DeclarationCard*>(), cards);
    EXPECT_EQ(cardTexts(cards), before);

    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures(); }, 10000));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const DeclarationFigures expected = fromEntities(file);
    EXPECT_EQ(view->content()->findChildren<DeclarationCard*>(), cards) << "the same cards";
    EXPECT_EQ(view->content()->findChild<VATReturnCard*>(), vat);
    EXPECT_EQ(view->content()->findChild<IncomeTaxCard*>(), incomeTax);
    EXPECT_EQ(cardTexts(cards), expectedCardTexts(expected, *context->fetch<Company>().value(0)));
    EXPECT_NE(cardTexts(cards), before) << "the second quarter holds the payment";
    EXPECT_EQ(turnoverOf(view->results()), turnoverOf(expected.results.value()));

    EXPECT_EQ(vat->year(), 2024);
    vat->setYear(2025);
    const VATReturnCard fresh(expected.data, VATReturnPeriod::quarterly, nullptr, june);
    EXPECT_EQ(vat->blockTitles(), fresh.blockTitles()) << "the year's blocks from the newer figures";
    const IncomeTaxCard freshIncome(IncomeTax::around(expected.receipts.value(), june, paris()),
        regimeProfile(*context->fetch<Company>().value(0)).category);
    EXPECT_EQ(incomeTax->rowTexts(), freshIncome.rowTexts());
}

TEST_F(DeclarationsScreen, FiguresOfAStoreSavedAgainMeanwhileNeverShow)
{
    const auto view = shown();
    QList<qint64> told;
    // Connected after the screen: what it shows once the reader tells of figures.
    QObject::connect(&DeclarationsReader::of(*context), &DeclarationsReader::ready, view.get(),
        [&told, &view] { told << turnoverOf(view->results()); });
    recordPayment();
    // A second save while the worker reads the first one's figures.
    context->create<Payment>(at(2025, 6, 29, 10), 22200)->setPayerName(QStringLiteral("Atelier Nord"));
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures(); }, 10000));
    const qint64 expected = turnoverOf(fromEntities(file).results.value());
    EXPECT_EQ(turnoverOf(view->results()), expected);
    ASSERT_FALSE(told.isEmpty());
    for (const qint64 turnover : told)
        EXPECT_EQ(turnover, expected) << "figures read before the second save were shown";
}

TEST_F(DeclarationsScreen, AScreenClosedBeforeItsFiguresLeavesThemToTheNextOpening)
{
    DeclarationsReader& reader = DeclarationsReader::of(*context);
    {
        DeclarationsView closing(*context, nullptr, june);
        closing.show();
        EXPECT_FALSE(closing.showsFigures());
        ASSERT_TRUE(reader.busy());
    }
    ASSERT_TRUE(QTest::qWaitFor([&reader] { return !reader.busy(); }, 10000));
    DeclarationsView next(*context, nullptr, june);
    EXPECT_TRUE(next.showsFigures()) << "the figures read for the closed screen";
    EXPECT_EQ(turnoverOf(next.results()), turnoverOf(fromEntities(file).results.value()));
}

TEST_F(DeclarationsScreen, AChangeOfStatusLaysTheScreenOutWithTheCardsOfTheNewStatus)
{
    const auto view = shown();
    const auto count
        = [&view]<typename Card>(Card*) { return view->content()->findChildren<Card*>().size(); };
    EXPECT_FALSE(view->content()->findChildren<DeclarationCard*>().isEmpty());
    EXPECT_EQ(count(static_cast<IncomeTaxCard*>(nullptr)), 1);
    EXPECT_TRUE(view->findChild<QPushButton*>(QStringLiteral("declarationsExport")));

    setStatus(LegalForm::eiReal);
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures() && !view->cardsWaiting(); }, 10000));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(view->content()->findChildren<DeclarationCard*>().isEmpty());
    EXPECT_EQ(count(static_cast<IncomeTaxCard*>(nullptr)), 0);
    EXPECT_EQ(count(static_cast<Form2035Card*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<AccountantExportCard*>(nullptr)), 1);
    EXPECT_EQ(count(static_cast<VATReturnCard*>(nullptr)), 1);
    EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("declarationsExport")));
    EXPECT_EQ(view->header()->subtitleLabel()->fullText(),
        QStringLiteral("Déclaration 2035, TVA, CFE et export pour l'expert-comptable"));
    EXPECT_TRUE(view->results().isEmpty()) << "no turnover declarations at the real regime";

    setStatus(LegalForm::ei);
    ASSERT_TRUE(QTest::qWaitFor([&view] { return view->showsFigures() && !view->cardsWaiting(); }, 10000));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(count(static_cast<Form2035Card*>(nullptr)), 0);
    EXPECT_EQ(cardTexts(view->content()->findChildren<DeclarationCard*>()),
        expectedCardTexts(fromEntities(file), *context->fetch<Company>().value(0)));
}

TEST_F(DeclarationsScreen, AnExportAskedWhileNewerFiguresAreReadHoldsThem)
{
    const auto view = shown();
    const auto openSheet = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* sheet = qobject_cast<PDFExportSheet*>(top); sheet && sheet->isVisible()) return sheet;
        return static_cast<PDFExportSheet*>(nullptr);
    };
    {
        // The newer figures are read on a worker, held here until the export has been asked for.
        tavolin::testing::HeldWorkers held;
        recordPayment();
        view->exportDeclarationsPDF();
        QApplication::processEvents();
        EXPECT_EQ(openSheet(), nullptr) << "no PDF of the declarations before the payment";
    }
    ASSERT_TRUE(QTest::qWaitFor([&openSheet] { return openSheet() != nullptr; }, 10000));
    EXPECT_TRUE(view->showsFigures());
    EXPECT_EQ(turnoverOf(view->results()), turnoverOf(fromEntities(file).results.value()));
    openSheet()->close();
}

// The first screenful is laid out at once and the cards below it once it is painted: at every turn in
// between, what the screen shows is what it shows at the end, whether it opens on figures already
// read or they come after it opened.
TEST_F(DeclarationsScreen, TheCardsBelowTheFirstScreenfulComeWithoutMovingWhatIsShown)
{
    for (const bool read : {true, false}) {
        SCOPED_TRACE(read ? "figures read before" : "figures read after the opening");
        context = *StoreContext::open(file.path());
        DeclarationsReader& reader = DeclarationsReader::of(*context);
        if (read) {
            reader.figures(requestFor(*context));
            reader.wait();
        }
        DeclarationsView view(*context, nullptr, june);
        EXPECT_EQ(view.showsFigures(), read);
        view.resize(860, 600);
        view.show();
        if (!read) {
            ASSERT_TRUE(QTest::qWaitFor([&view] { return view.showsFigures(); }, 10000));
        }
        ASSERT_TRUE(view.cardsWaiting()) << "a store whose cards run past the first screenful";
        const qsizetype madeAtOnce = view.content()->findChildren<DeclarationCard*>().size();
        EXPECT_GT(madeAtOnce, 0);
        // The screen after every turn of the event loop, until no card waits. A turn ends once there was
        // something to do (the next card's piece falls due); the tick only keeps a screen that planned
        // nothing from holding the test for ever.
        QList<QImage> steps;
        QTimer tick;
        tick.start(100);
        for (int turn = 0; turn < 400 && view.cardsWaiting(); ++turn) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            steps << view.grab().toImage();
        }
        ASSERT_FALSE(view.cardsWaiting());
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        auto* scroller = view.findChild<QScrollArea*>();
        ASSERT_TRUE(scroller);
        const QRect page = scroller->viewport()->geometry().translated(scroller->mapTo(&view, QPoint()));
        const QImage last = view.grab().toImage();
        last.save(galleryPath(QStringLiteral("declarations-first-screenful.png")));
        ASSERT_GE(steps.size(), 2);
        for (qsizetype step = 0; step < steps.size(); ++step) {
            // The scroll bar's handle shortens as the column grows; nothing else changes.
            QImage shown = steps[step];
            if (shown.copy(QRect(0, 0, page.right() + 1, shown.height()))
                == last.copy(QRect(0, 0, page.right() + 1, last.height())))
                continue;
            shown.save(galleryPath(QStringLiteral("declarations-step-%1.png").arg(step)));
            ADD_FAILURE() << "the screen at turn " << step << " differs from the screen at the end";
        }
        EXPECT_GT(view.content()->findChildren<DeclarationCard*>().size(), madeAtOnce);
        EXPECT_EQ(cardTexts(view.content()->findChildren<DeclarationCard*>()),
            expectedCardTexts(fromEntities(file), *context->fetch<Company>().value(0)));
        EXPECT_TRUE(view.content()->findChild<IncomeTaxCard*>());
        EXPECT_TRUE(view.content()->findChild<VATReturnCard*>());
    }
}
