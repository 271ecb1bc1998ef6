/*
 * Checks the view of an issued document, with its PDF preview, summary card, payments and layout,
 * against documents that DocumentWorkflow has issued and saved. The fixture fixes the language and
 * the day and turns animations off; shown() then builds a view and waits until the workers have
 * drawn the preview. From there a test changes the document, saves, lets events or workers finish,
 * and reads the labels, the bar and the preview again. The status is handed to the view when it is
 * built and again through setStatus. Two tests hold the workers back to look at the preview before
 * its drawing ends.
 */
#include "Documents/views/IssuedContent.h"

#include "../EngineFixture.h"
#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/DocumentSummaryCard.h"
#include "Documents/views/PDFPreview.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/WorkerPool.h"
#include "Model/CompanyRules.h"
#include "Settling.h"
#include "Shell/LockedPieceBanner.h"
#include "TestSupport.h"
#include "UI/Labels.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <limits>

using namespace tavolin;
using tavolin::testing::galleryPath;
using namespace tavolin::testing;

namespace {

// Visibility is judged relative to root, so a label hidden inside the card is left out even though
// the card exists. A null name does not filter by name: the labels of the whole card come back,
// and callers narrow them down by their text.
QStringList texts(const QWidget* root, const QString& objectName)
{
    QStringList result;
    for (const QLabel* label : root->findChildren<QLabel*>(objectName))
        if (label->isVisibleTo(root)) result << label->text();
    return result;
}

// Animations on for one test, off again even when it fails half-way.
struct AnimationsOn {
    AnimationsOn() { SpringValue::setAnimationsEnabled(true); }
    ~AnimationsOn() { SpringValue::setAnimationsEnabled(false); }
};

// Tests name their money in cents before tax, and the totals carry 20 % on top: an invoice of
// 250000 comes to 300000, and one issued without an amount comes to 120000. The shares of the paid
// bar expected below follow from that.
class IssuedContentTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SpringValue::setAnimationsEnabled(false);
    }

    // The status is worked out once, here, so a test that changes it afterwards has to call
    // setStatus. EXPECT is used because an ASSERT returns without a value, which does not compile
    // in a function returning a view.
    std::unique_ptr<IssuedContent> shown(Document& document, QSize size = QSize(1000, 760))
    {
        auto view = std::make_unique<IssuedContent>(document, *company, status(document), *context);
        // The lambda reads the fixture's day at each call and captures the fixture itself, so a
        // view must not outlive its test.
        view->setClock([this] { return now; }, Calendar::current());
        view->resize(size);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        EXPECT_TRUE(previewSettles(*view));
        return view;
    }

    // The PDF drawn on a worker, read and its pages on screen drawn by others: until nothing more
    // is to come from the workers.
    static bool previewSettles(const IssuedContent& view)
    {
        return workersSettle([&] { return view.isPreviewLoading(); });
    }

    // Zero also stands for a view without a payments card, as for a quote. Where the difference
    // matters, check paymentsCard() as well.
    static int paymentRows(const IssuedContent& view)
    {
        return view.paymentsCard()
            ? int(view.paymentsCard()->findChildren<PremiumCard*>(QStringLiteral("paymentRow")).size())
            : 0;
    }

    AppLanguage::Override french{AppLanguage::french};
    // Day counts are measured from this date: a due date of 4 March gives the 16 days late
    // expected below. Moving it changes the expected texts.
    Instant now = day(2026, 3, 20);
};

} // namespace

TEST_F(IssuedContentTest, EachKindShowsItsPreviewAndCards)
{
    Document* partly = issued(DocumentKind::invoice, day(2026, 2, 2), 250000);
    partly->setDueDate(day(2026, 3, 4));
    ASSERT_TRUE(DocumentWorkflow::markSent(*partly, false, day(2026, 2, 3), *context));
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *partly, 100000, day(2026, 2, 20), PaymentMethod::transfer, {}, {}, *context));
    // The second argument, true, records a reminder instead of a first sending; it is what the
    // "Relancée 1 fois" line at the end of this test reads.
    ASSERT_TRUE(DocumentWorkflow::markSent(*partly, true, day(2026, 3, 10), *context));

    Document* paid = issued(DocumentKind::invoice, day(2026, 2, 10), 80000);
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *paid, 40000, day(2026, 3, 1), PaymentMethod::card, {}, {}, *context));
    // The two payments add up to the whole total, 40000 + 56000 = 96000, which is 80000 plus 20 %.
    // The later one is recorded first, so the dates run against the order of recording.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *paid, 56000, day(2026, 2, 25), PaymentMethod::cheque, {}, {}, *context));

    Document* quote = issued(DocumentKind::quote, day(2026, 3, 2), 420000);
    Document* source = issued(DocumentKind::invoice, day(2026, 3, 5), 30000);
    auto note = DocumentWorkflow::createCreditNote(*source, *context);
    ASSERT_TRUE(note);
    (*note)->setIssueDate(day(2026, 3, 6));
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2026, 3, 6), *context));

    // An empty list means that no visible label of that kind may be there, not that its text goes
    // unchecked.
    struct Case {
        const char* picture;
        Document* document;
        bool paymentsCard;
        int payments;
        QStringList paidLine;
        QStringList dayCount;
    };
    const QList<Case> cases{
        {"issued-invoice-partly-paid.png", partly, true, 1,
            {QStringLiteral("Payé 1 000,00 € · reste 2 000,00 €")}, {QStringLiteral("en retard de 16 j")}},
        {"issued-invoice-paid.png", paid, true, 2, {QStringLiteral("Payé 960,00 € · reste 0,00 €")}, {}},
        {"issued-quote.png", quote, false, 0, {}, {}},
        {"issued-credit-note.png", *note, false, 0, {}, {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.picture);
        auto view = shown(*each.document);
        EXPECT_GT(view->preview()->pageCount(), 0);
        EXPECT_GT(darkPixels(*view->preview()), 1000); // the page is drawn
        EXPECT_FALSE(view->renderFailure()->isVisible());
        EXPECT_EQ(view->paymentsCard() != nullptr, each.paymentsCard);
        EXPECT_EQ(paymentRows(*view), each.payments);
        QStringList paidLine = texts(view->summaryCard(), QStringLiteral("summaryPaidLine"));
        // French amounts are written with no-break spaces, narrow or ordinary, before the euro
        // sign and between thousands. They are turned into plain spaces so that the expected texts
        // can be typed normally.
        for (QString& line : paidLine)
            line.replace(QChar(0x202F), u' ').replace(QChar(0xA0), u' ');
        EXPECT_EQ(paidLine, each.paidLine);
        EXPECT_EQ(texts(view->summaryCard(), QStringLiteral("summaryDayCount")), each.dayCount);
        // The cards sit at the top of a 270-wide column to the right of the preview.
        EXPECT_EQ(view->summaryCard()->width(), 270);
        EXPECT_GT(view->summaryCard()->mapTo(view.get(), QPoint()).x(), view->previewCard()->width());
        EXPECT_GT(view->previewCard()->height(), 600);
        EXPECT_EQ(view->summaryCard()->paidBar()->growth(), 1); // animations are off in tests
        view->grab().save(galleryPath(QString::fromLatin1(each.picture)));
    }
    // Only this invoice was both reminded and left past its due date, so its payments card is read
    // apart from the table.
    auto partlyView = shown(*partly);
    EXPECT_EQ(texts(partlyView->paymentsCard(), QString()).filter(QStringLiteral("Relancée")),
        QStringList{QStringLiteral("Relancée 1 fois, la dernière le 10 mars 2026")});
    EXPECT_EQ(texts(partlyView->paymentsCard(), QString()).filter(QStringLiteral("Échéance")),
        QStringList{QStringLiteral("Échéance dépassée")});
}

TEST_F(IssuedContentTest, APaymentSavedElsewhereShowsAtOnce)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2));
    auto view = shown(*invoice);
    EXPECT_EQ(paymentRows(*view), 0);
    EXPECT_EQ(texts(view->paymentsCard(), QStringLiteral("noPayment")).size(), 1);
    EXPECT_EQ(view->summaryCard()->paidBar()->fillWidth(), 0);

    // 60000 out of a total of 120000, hence the half-filled bar below, allowed half a pixel for
    // odd widths.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 60000, day(2026, 3, 12), PaymentMethod::transfer, {}, {}, *context));
    view->setStatus(status(*invoice));
    EXPECT_EQ(paymentRows(*view), 1);
    EXPECT_TRUE(texts(view->paymentsCard(), QStringLiteral("noPayment")).isEmpty());
    const PaidBar* bar = view->summaryCard()->paidBar();
    EXPECT_NEAR(bar->fillWidth(), bar->width() / 2.0, 0.5);
    const QString pill = view->summaryCard()->findChild<StatusPill*>()->text();
    EXPECT_EQ(pill, label(DocumentStatus::partiallyPaid, DocumentKind::invoice));

    // An edit that is not saved does not show; the next save brings it.
    invoice->setReminderCount(3);
    invoice->setLastReminderAt(day(2026, 3, 15));
    EXPECT_TRUE(texts(view->paymentsCard(), QString()).filter(QStringLiteral("Relancée")).isEmpty());
    // No setStatus this time: the save alone, once the events have run, brings the reminder line.
    ASSERT_TRUE(context->save());
    QCoreApplication::processEvents();
    EXPECT_EQ(texts(view->paymentsCard(), QString()).filter(QStringLiteral("Relancée")).size(), 1);
}

TEST_F(IssuedContentTest, TheNarrowLayoutStacksTheCardsBelowATallPreview)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2));
    auto view = shown(*invoice, QSize(620, 900));
    view->setNarrow(true);
    QCoreApplication::processEvents();
    // The new layout changes the room given to the preview, so the workers are waited for again
    // before measuring and taking the picture.
    ASSERT_TRUE(previewSettles(*view));
    EXPECT_GE(view->previewCard()->height(), 520);
    // Both positions are taken in the coordinates of the preview card's parent, since geometry()
    // is relative to it. mapTo needs that parent to be an ancestor of the summary card too.
    const QPoint card = view->summaryCard()->mapTo(view->previewCard()->parentWidget(), QPoint());
    EXPECT_GE(card.y(), view->previewCard()->geometry().bottom());
    EXPECT_GT(view->summaryCard()->width(), 500); // the column takes the whole width
    view->grab().save(galleryPath(QStringLiteral("issued-invoice-narrow.png")));

    view->setNarrow(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->summaryCard()->width(), 270);
}

TEST_F(IssuedContentTest, AFailedRenderShowsWhyInsteadOfAnEmptyPreview)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2));
    // Recorded while the total is still a valid one, so that a payment row exists to be kept when
    // the total can no longer be computed.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 30000, day(2026, 3, 12), PaymentMethod::transfer, {}, {}, *context));
    auto view = shown(*invoice);
    ASSERT_TRUE(view->preview()->isVisible());

    // Amounts beyond what the totals can add up cannot be printed.
    QList<DocumentLine> lines = invoice->lines();
    // Quantities are in thousandths, so 9000 is nine units: nine times half the largest 64-bit
    // value is about four and a half times what the type can hold.
    lines[0].unitPriceCents = std::numeric_limits<qint64>::max() / 2;
    lines[0].quantityMilli = 9000;
    invoice->setLines(lines);
    ASSERT_TRUE(context->save());
    ASSERT_TRUE(previewSettles(*view));
    EXPECT_FALSE(view->preview()->isVisible());
    ASSERT_TRUE(view->renderFailure()->isVisible());
    EXPECT_FALSE(view->renderFailure()->text().isEmpty());
    // Nor is the total shown as a figure it is not, nor a share of it; the dates and payments stay.
    EXPECT_EQ(texts(view->summaryCard(), QStringLiteral("summaryTotal")), QStringList{QStringLiteral("—")});
    EXPECT_EQ(view->summaryCard()->paidBar()->fillWidth(), 0);
    EXPECT_EQ(texts(view->summaryCard(), QString()).filter(QStringLiteral("Émis le")).size(), 1);
    EXPECT_EQ(paymentRows(*view), 1);
    view->grab().save(galleryPath(QStringLiteral("issued-render-failure.png")));
}

// The window's thread only builds the print model: the PDF is drawn, read and its pages drawn on
// workers, and the preview shows them once they are done.
TEST_F(IssuedContentTest, ThePDFIsDrawnOffTheWindowsThreadAndShowsOnceDone)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2), 123400);
    // The count runs across the whole process and earlier tests may have drawn PDFs, so only its
    // change from here on means anything.
    const int renders = DocumentPDF::renderCount();
    HeldWorkers held;
    // Built by hand because shown() waits for the preview to settle, which cannot happen while the
    // workers are held.
    auto view = std::make_unique<IssuedContent>(*invoice, *company, status(*invoice), *context);
    view->resize(1000, 760);
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QCoreApplication::processEvents();
    EXPECT_EQ(DocumentPDF::renderCount(), renders);
    EXPECT_TRUE(view->isPreviewLoading());
    EXPECT_EQ(view->preview()->pageCount(), 0);
    EXPECT_EQ(darkPixels(*view->preview()), 0);
    EXPECT_GT(view->previewCard()->height(), 600); // the card keeps its room meanwhile

    held.release();
    ASSERT_TRUE(previewSettles(*view));
    EXPECT_GT(DocumentPDF::renderCount(), renders);
    EXPECT_EQ(view->preview()->pageCount(), 1);
    EXPECT_GT(darkPixels(*view->preview()), 1000);
    // Compared with the bytes obtained directly on this thread: the preview must hold the same
    // PDF, not merely some page with ink on it.
    EXPECT_EQ(view->preview()->data(), *DocumentPDF::data(*invoice, *company));
}

// Saves that follow each other faster than the PDF is drawn: the preview ends on the document as it
// is now, never on an older drawing that ends after the newer one.
TEST_F(IssuedContentTest, ADrawingOvertakenByANewerSaveIsDropped)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2), 234500);
    auto view = shown(*invoice);
    // Held only after shown() has let the first drawing finish, so what waits here comes from the
    // two saves below.
    HeldWorkers held;
    const QList<DocumentLine> lines = invoice->lines();
    invoice->setLines(QList<DocumentLine>(60, lines[0])); // pages of lines, long to draw
    ASSERT_TRUE(context->save());
    // Starts from the untouched copy of the lines, not from the sixty, so the newest document fits
    // on one page and the page count tells the two drawings apart.
    QList<DocumentLine> changed = lines;
    changed[0].quantityMilli = 3000;
    invoice->setLines(changed);
    ASSERT_TRUE(context->save());
    // Drawn here, the newer PDF comes from the cache at once, while the older takes a long drawing.
    const QByteArray newer = *DocumentPDF::data(*invoice, *company);
    held.release();
    ASSERT_TRUE(previewSettles(*view));
    EXPECT_EQ(view->preview()->data(), newer);
    EXPECT_EQ(view->preview()->pageCount(), 1);
}

TEST_F(IssuedContentTest, ThePaidBarGrowsOnceWhenTheCardFirstShows)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 3, 2));
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 30000, day(2026, 3, 12), PaymentMethod::transfer, {}, {}, *context));
    // Declared before the card, so that the card is destroyed before animations go off again. It
    // needs a name: a temporary would end with this statement.
    const AnimationsOn animations;
    DocumentSummaryCard card(*invoice, status(*invoice));
    card.resize(270, 300);
    const PaidBar* bar = card.paidBar();
    EXPECT_EQ(bar->growth(), 0);
    EXPECT_EQ(bar->fillWidth(), 8); // the stub of a payment, before the bar has grown

    card.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&card));
    EXPECT_LT(bar->growth(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(bar->growth(), 1.0, 3000);
    // 30000 paid of 120000 is a quarter. The second payment below brings it to 60000, a half.
    EXPECT_NEAR(bar->fillWidth(), bar->width() / 4.0, 0.5);

    // Showing again or a later payment does not replay it: the share is drawn at once.
    card.hide();
    card.show();
    EXPECT_EQ(bar->growth(), 1);
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 30000, day(2026, 3, 13), PaymentMethod::transfer, {}, {}, *context));
    // The card stands alone here, without a view around it, so the test asks for the refresh
    // itself.
    card.refresh();
    EXPECT_NEAR(bar->fillWidth(), bar->width() / 2.0, 0.5);
}

TEST_F(IssuedContentTest, ALongListOfPaymentsScrollsInsteadOfGrowingTheWindow)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 1, 5));
    // Despite its name, month counts days: each step adds 86400 seconds, giving payments from 10
    // to 24 January. Fifteen times 5000 makes 75000, below the total of 120000, so no payment
    // exceeds what is left.
    for (int month = 0; month < 15; ++month)
        ASSERT_TRUE(DocumentWorkflow::recordPayment(*invoice, 5000,
            day(2026, 1, 10).addingSeconds(month * 86400.0), PaymentMethod::directDebit, {}, {}, *context));
    auto view = shown(*invoice, QSize(1000, 560));
    ASSERT_EQ(paymentRows(*view), 15);
    // A window cannot be laid out smaller than its minimum size hint, so a hint that grew with the
    // rows would push it past 560.
    EXPECT_LE(view->minimumSizeHint().height(), 560);
    EXPECT_LE(view->height(), 560);
    // The three steps up are the widget holding the cards, the scroll area's viewport and the
    // scroll area itself. Another widget put in between makes the cast null, and the assertion
    // stops the test there.
    const auto* column
        = qobject_cast<QScrollArea*>(view->paymentsCard()->parentWidget()->parentWidget()->parentWidget());
    ASSERT_TRUE(column);
    EXPECT_GT(column->verticalScrollBar()->maximum(), 0); // the last rows are reached by scrolling
    view->grab().save(galleryPath(QStringLiteral("issued-invoice-many-payments.png")));

    // Below the preview nothing scrolls on its own: the column is as tall as its cards.
    view->setNarrow(true);
    QCoreApplication::processEvents();
    const QWidget* last
        = view->paymentsCard()->findChildren<PremiumCard*>(QStringLiteral("paymentRow")).last();
    EXPECT_LE(last->mapTo(column->widget(), QPoint(0, last->height())).y(), column->height());
    EXPECT_EQ(column->verticalScrollBar()->maximum(), 0);
}

TEST_F(IssuedContentTest, AnInvoiceOfAClosedPeriodSaysItIsCorrectedByACreditNote)
{
    Document* invoice = issued(DocumentKind::invoice, day(2025, 11, 4));
    Document* later = issued(DocumentKind::invoice, day(2026, 1, 6));
    Document* quote = issued(DocumentKind::quote, day(2025, 10, 2));
    invoice->setIssuedAt(day(2025, 11, 4));
    later->setIssuedAt(day(2026, 1, 6));
    setLegalForm(*company, LegalForm::sasu);
    // The first date is the last day closed, the second the day of closing, as the banner's two
    // sentences show. The invoice of 6 January falls between them and stays open, so it is the
    // first date that decides.
    company->setClosures({{day(2025, 12, 31), day(2026, 1, 10)}});
    ASSERT_TRUE(context->save());

    const auto closed = shown(*invoice);
    // Hidden banners are found too, so the empty lists at the end mean that none was even created.
    const QList<LockedPieceBanner*> banners = closed->findChildren<LockedPieceBanner*>();
    ASSERT_EQ(banners.size(), 1);
    QStringList bannerTexts;
    for (const QLabel* label : banners.first()->findChildren<QLabel*>())
        if (!label->text().isEmpty()) bannerTexts << label->text();
    EXPECT_EQ(bannerTexts,
        (QStringList{QStringLiteral("Période close le 10/01/2026 : cette pièce ne se modifie plus"),
            QStringLiteral("Comptes clos jusqu'au 31/12/2025. Une erreur se corrige par un avoir, qui annule "
                           "cette facture "
                           "à la date d'aujourd'hui.")}));
    closed->grab().save(galleryPath(QStringLiteral("issued-invoice-closed-period.png")));
    // One of the open period, and a quote, show none.
    EXPECT_TRUE(shown(*later)->findChildren<LockedPieceBanner*>().isEmpty());
    EXPECT_TRUE(shown(*quote)->findChildren<LockedPieceBanner*>().isEmpty());
}
