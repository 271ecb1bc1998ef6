/*
 * Drives the document list, the PDF preview and the mail sheet as a user would, then reads back
 * geometry, texts and pixels. List tests fill a store, save it, show a view on it and let events
 * run before measuring, because layout and reloads happen in the event loop. Preview tests wait
 * for the worker that reads the bytes. Languages are bound for a scope and animations switched
 * off, so texts and positions are predictable. Several tests also save a picture of what they
 * checked to the gallery folder.
 */
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentRows.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/PDFPreview.h"
#include "Documents/views/SendMailSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Parties/views/CardList.h"
#include "Settling.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UserInput.h"

#include <QApplication>
#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

using namespace tavolin;
using tavolin::testing::darkPixels;
using tavolin::testing::galleryFolder;
using tavolin::testing::workersSettle;

namespace {

// Creates the document in the store without saving it; callers save once they have added what they
// need. The issue date is the 3rd of the given month of 2026, and the list shows later months
// first, so the month decides the row.
Document* addDocument(StoreContext& store, const char* kind, const char* status, Client* client,
    std::optional<QString> number, int month, const QString& title = {})
{
    Document* document = store.create<Document>(QString::fromLatin1(kind));
    document->setStatusRaw(QString::fromLatin1(status));
    document->setNumber(number);
    const Instant issued = Instant::fromDateTime(QDateTime(QDate(2026, month, 3), QTime(10, 0)));
    document->setIssueDate(issued);
    document->setDueDate(issued.addingSeconds(30 * 86400));
    document->setCurrencyCode(QStringLiteral("EUR"));
    document->setTitle(title);
    document->setClient(client);
    DocumentLine line;
    line.label = QStringLiteral("Prestation");
    // Amounts are in cents: 150000 is 1 500,00 €.
    line.unitPriceCents = 150000;
    document->setLines({line});
    return document;
}

// One flat colour, the same as the one the row test looks for in the drawn card.
QByteArray photoBytes()
{
    return tavolin::testing::pngBytes(QSize(64, 64), QColor(210, 120, 60));
}

// A PDF of A4 pages, each with its number written large, so that two documents differ.
QByteArray pdfBytes(int pages, const QString& mark)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // At 72 dots per inch one drawing unit is one point, so the 500 by 200 box below fits the
    // width of an A4 page.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        // The first page is there once the painter starts, so a break is needed only between
        // pages: three pages take two breaks.
        if (page > 0) writer.newPage();
        painter.setFont(QFont(QStringLiteral("Sans"), 40));
        painter.drawText(QRect(0, 0, 500, 200), Qt::AlignCenter, mark + QString::number(page + 1));
    }
    // Ending the painter writes the end of the PDF into the buffer. It has to happen before the
    // return, or the bytes handed back would be incomplete.
    painter.end();
    return bytes;
}

// One notch is 120 units and a negative value turns the wheel towards the user: 50 notches send
// -6000 in a single event.
void wheelDown(QWidget* target, int notches)
{
    const QPoint inside(target->width() / 2, target->height() / 2);
    QWheelEvent wheel(inside, target->mapToGlobal(inside), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

// The row's card as the list draws it at its width.
DocumentCard cardOf(DocumentsView& view, int row)
{
    // The cast is unchecked: it holds as long as the list's delegate is a DocumentRowDelegate. The
    // index is looked up on each call, so the card reflects the model as it is now.
    CardListView* list = view.list();
    return static_cast<const DocumentRowDelegate*>(list->itemDelegate())
        ->cardOf(list->model()->index(row, 0));
}

// The tooltip the pointer resting on `place` of the list's rows brings up; none when none shows.
QString tooltipAt(DocumentsView& view, const QRectF& place)
{
    // A tip hidden lingers a moment before it goes.
    QToolTip::hideText();
    // Without this wait, a tip left from an earlier call could be taken for the answer to this
    // one.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QWidget* viewport = view.list()->viewport();
    const QPoint at = place.center().toPoint();
    // The event goes straight to the viewport, which skips the delay a resting pointer would need.
    QHelpEvent help(QEvent::ToolTip, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

} // namespace

TEST(DocumentsViewFilterBar, PillStripScrollsWithTheWheelAndKeepsItsPlaceOnReload)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* client = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    // Every quote pill shown: the strip is wider than the column.
    const char* statuses[] = {"draft", "issued", "sent", "accepted", "refused", "expired", "invoiced"};
    int sequence = 0;
    for (const char* status : statuses)
        addDocument(*store, "quote", status, client,
            QString::fromLatin1(status) == u"draft"
                ? std::nullopt
                : std::optional(QStringLiteral("D-2026-%1").arg(++sequence)),
            1);
    ASSERT_TRUE(store->save());

    DocumentsView view(DocumentKind::quote, *store);
    view.resize(900, 640);
    view.show();
    QCoreApplication::processEvents();
    // Seven statuses and one pill in front that counts them together.
    ASSERT_EQ(view.pills().size(), 8);
    QScrollBar* sideways = view.pillsScroller()->horizontalScrollBar();
    // If the strip fitted its column there would be nothing to scroll, and the checks below would
    // prove nothing.
    ASSERT_GT(sideways->maximum(), 0);
    // Where pills go on beyond the column the strip fades out to the background, rather than showing
    // a pill cut at the column's edge; the edge at the strip's start stays sharp.
    const auto edgeDrawn = [&](bool trailing) {
        // Counts the pixels along one vertical line of the strip that differ from the background.
        // The line is the strip's right edge, or the left edge of the first pill.
        const QImage image = view.grab().toImage();
        QScrollArea* strip = view.pillsScroller();
        const QRect place(strip->mapTo(&view, QPoint(0, 0)), strip->size());
        const int x = trailing ? place.right() : view.pills().first()->mapTo(&view, QPoint(0, 0)).x();
        // The background is taken four pixels above the strip, where no pill is drawn.
        const QRgb background = image.pixel(x, place.top() - 4);
        int drawn = 0;
        for (int y = place.top(); y <= place.bottom(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            // The sum is compared with 12 before the addition to the counter, so each pixel adds 0
            // or 1. Small colour differences do not count.
            drawn += std::abs(qRed(pixel) - qRed(background)) + std::abs(qGreen(pixel) - qGreen(background))
                    + std::abs(qBlue(pixel) - qBlue(background))
                > 12;
        }
        return drawn;
    };
    EXPECT_EQ(edgeDrawn(true), 0);
    EXPECT_GT(edgeDrawn(false), 4);
    // A vertical turn has to move the strip sideways, since it has no other direction to go.
    wheelDown(view.pillsScroller()->viewport(), 1);
    const int scrolled = sideways->value();
    EXPECT_GT(scrolled, 0);
    // Far more than the strip's length: the value must stop at its maximum.
    wheelDown(view.pillsScroller()->viewport(), 50);
    EXPECT_EQ(sideways->value(), sideways->maximum());
    // Back to a place in the middle, so that a jump to either end after the reload would be
    // noticed.
    sideways->setValue(scrolled);

    // A save elsewhere reloads the list; the strip stays where the reader left it.
    addDocument(*store, "quote", "draft", client, std::nullopt, 2);
    ASSERT_TRUE(store->save());
    QCoreApplication::processEvents();
    // Seven quotes and the new draft. The changed count also proves that the reload has taken
    // place before the position is compared.
    EXPECT_EQ(view.pills().first()->count(), 8);
    EXPECT_EQ(sideways->value(), scrolled);

    // Choosing a pill rebuilds the strip from inside the pill's own click.
    view.pills().at(3)->click();
    QCoreApplication::processEvents();
    // Index 0 is the pill for every status, then draft and issued, which makes index 3 the sent
    // one.
    EXPECT_EQ(view.filter().status, DocumentStatus::sent);
    EXPECT_EQ(sideways->value(), scrolled);
    view.grab().save(galleryFolder() + QStringLiteral("/documents-quotes-pills.png"));
}

// The same two menus are checked with a short and then a long brand, as the chosen brand's name
// decides whether they fit on one row.
TEST(DocumentsViewFilterBar, BrandMenuShowsNamesAsWrittenAndStacksUnderTheYearWhenTooWide)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Brand* short1 = store->create<Brand>(QStringLiteral("Nord & Fils"));
    Brand* long1 = store->create<Brand>(QStringLiteral("Menuiserie générale & ébénisterie du Grand Ouest"));
    Client* client = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    addDocument(*store, "invoice", "issued", client, QStringLiteral("F-2026-0001"), 1)
        ->setBrandID(short1->id());
    addDocument(*store, "invoice", "issued", client, QStringLiteral("F-2026-0002"), 2)
        ->setBrandID(long1->id());
    ASSERT_TRUE(store->save());

    DocumentsView view(DocumentKind::invoice, *store);
    view.resize(1000, 640);
    view.show();
    view.setYearFilter(2026);
    view.setBrandFilter(short1->id());
    QCoreApplication::processEvents();
    QList<PremiumPicker*> menus = view.menus();
    // The year menu comes first and the brand menu second; the indices below rely on it.
    ASSERT_EQ(menus.size(), 2);
    // Menu entries are data: "&" stays a character, not a keyboard mark.
    QStringList entries;
    // For an action without its own icon text, iconText() gives the text with its mnemonic marks
    // removed. A name put in without escaping would therefore lose its "&" here.
    for (const QAction* action : menus.at(1)->menu()->actions())
        entries << action->iconText();
    EXPECT_TRUE(entries.contains(QStringLiteral("Nord & Fils")));
    // "Toutes les marques", a line, then the brands.
    EXPECT_TRUE(menus.at(1)->menu()->actions().at(1)->isSeparator());
    EXPECT_EQ(menus.at(1)->menu()->actions().size(), 4);
    EXPECT_EQ(menus.at(1)->label(), QStringLiteral("Nord & Fils"));
    EXPECT_EQ(menus.at(0)->y(), menus.at(1)->y()) << "short labels sit side by side";
    view.grab().save(galleryFolder() + QStringLiteral("/documents-menus-side-by-side.png"));

    view.setBrandFilter(long1->id());
    // The row turns into a column over a few layout passes: on a busy machine they outlast a fixed wait.
    const auto stacked = [&] {
        // The size is tested first, so the menus are not indexed while fewer than two are shown.
        const QList<PremiumPicker*> shown = view.menus();
        return shown.size() == 2 && shown.at(1)->y() >= shown.at(0)->geometry().bottom();
    };
    // Polls every 10 ms for at most two seconds. Running out of time is not a failure here; the
    // expectations that follow then report it with their own messages.
    for (QDeadlineTimer deadline(2000); !stacked() && !deadline.hasExpired();)
        QTest::qWait(10);
    // Fetched again, so that the checks concern the menus shown after the change and not the list
    // taken before it.
    menus = view.menus();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_GE(menus.at(1)->y(), menus.at(0)->geometry().bottom()) << "a long brand goes under the year";
    EXPECT_EQ(menus.at(0)->x(), menus.at(1)->x());
    EXPECT_LE(menus.at(1)->geometry().right(), menus.at(1)->parentWidget()->width());
    // One invoice carries the long brand, so the filter leaves one row.
    EXPECT_EQ(view.rows().size(), 1);
    view.grab().save(galleryFolder() + QStringLiteral("/documents-menus-stacked.png"));
}

// The 26 invoices are laid out by month: the pictured draft on row 0, the long texts on row 1, and
// 24 paid ones below to give the list something to scroll.
TEST(DocumentsViewRows, ShowClientPicturesCutLongTextsAndKeepTheScrollWhenSelecting)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* pictured = store->create<Client>(QStringLiteral("Studio Lune"), true);
    pictured->setPhotoData(photoBytes());
    // The tags are part of the name. Read as markup, they would disappear from the card and from
    // the tooltip.
    const QString longName
        = QStringLiteral("<b>Société coopérative</b> de menuiserie et d'ébénisterie du Nord");
    Client* plain = store->create<Client>(longName, true);
    const QString longTitle
        = QStringLiteral("Refonte complète du site vitrine, de la boutique et des fiches produits");
    addDocument(*store, "invoice", "draft", pictured, std::nullopt, 3, QStringLiteral("Maintenance"));
    addDocument(*store, "invoice", "draft", plain, std::nullopt, 2, longTitle);
    for (int index = 1; index <= 24; ++index)
        addDocument(*store, "invoice", "paid", pictured,
            QStringLiteral("F-2026-%1").arg(index, 4, 10, QChar(u'0')), 1);
    ASSERT_TRUE(store->save());

    DocumentsView view(DocumentKind::invoice, *store);
    view.resize(1000, 640);
    view.show();
    QCoreApplication::processEvents();
    // The client's picture on the first card, the kind's symbol on the second.
    const QImage drawn = view.list()->viewport()->grab().toImage();
    const auto chipColour = [&](int row) {
        const QRectF chip = cardOf(view, row).chip;
        // Sampled a quarter of the way in from the top left corner, which stays clear of both the
        // edge and the middle of the chip.
        return QColor(drawn.pixel((chip.topLeft() + QPointF(chip.width() / 4, chip.height() / 4)).toPoint()));
    };
    const QColor photo(210, 120, 60);
    // Compares the summed channel differences with 40, leaving room for slight changes when the
    // picture is scaled and drawn.
    const auto near = [](const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue())
            < 40;
    };
    EXPECT_TRUE(near(chipColour(0), photo)) << qPrintable(chipColour(0).name());
    EXPECT_FALSE(near(chipColour(1), photo)) << qPrintable(chipColour(1).name());

    const DocumentCard second = cardOf(view, 1);
    EXPECT_TRUE(second.client.shown.startsWith(QStringLiteral("<b>Société")))
        << "the name is drawn as written, not as markup";
    EXPECT_TRUE(second.client.shown.endsWith(QStringLiteral("…")));
    // The card shows a shortened text, so the tooltip has to give the whole one, again as written.
    EXPECT_EQ(tooltipAt(view, second.client.rect), longName);
    EXPECT_TRUE(second.title.shown.startsWith(QStringLiteral("Refonte")));
    EXPECT_TRUE(second.title.shown.endsWith(QStringLiteral("…")));
    EXPECT_EQ(tooltipAt(view, second.title.rect), longTitle);
    const DocumentCard first = cardOf(view, 0);
    EXPECT_EQ(first.title.shown, QStringLiteral("Maintenance"));
    // A text shown whole needs no tooltip.
    EXPECT_TRUE(tooltipAt(view, first.title.rect).isEmpty());
    view.grab().save(galleryFolder() + QStringLiteral("/documents-rows.png"));

    // Selecting a row far down with a click moves the highlight without sending the list back to
    // its top.
    QScrollBar* bar = view.list()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    const int scrolled = bar->value();
    // Two drafts and 24 paid invoices make 26 rows, so the last index is 25.
    const QModelIndex last = view.list()->model()->index(25, 0);
    const QRect lastPlace = view.list()->visualRect(last);
    // The click below is sent to this point, so it must lie in the visible part of the list.
    ASSERT_TRUE(view.list()->viewport()->rect().contains(lastPlace.center()));
    // Scrolled to its end, the list keeps its bottom margin below the last card, no wider a gap.
    EXPECT_EQ(lastPlace.top() + DocumentCard::height() + view.list()->look().bottom,
        view.list()->viewport()->height());
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, Qt::NoModifier, lastPlace.center());
    QCoreApplication::processEvents();
    // The row under the pointer and the document at the end of the list must be the same one.
    EXPECT_EQ(view.selectedDocumentID(), view.rows().last()->id());
    const auto* delegate = static_cast<const DocumentRowDelegate*>(view.list()->itemDelegate());
    EXPECT_TRUE(delegate->highlight(last).has_value());
    // The neighbour is checked as well, since a highlight left on or spread to another row would
    // otherwise pass.
    EXPECT_FALSE(delegate->highlight(view.list()->model()->index(24, 0)).has_value());
    EXPECT_EQ(bar->value(), scrolled);

    // A save elsewhere keeps the reader's place too.
    view.rows().first()->setTitle(QStringLiteral("Maintenance annuelle"));
    ASSERT_TRUE(store->save());
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), scrolled);
    // The new title proves that the reload happened, so the unchanged scroll value above was not
    // read too early.
    EXPECT_EQ(cardOf(view, 0).title.shown, QStringLiteral("Maintenance annuelle"));
}

// Long status words compete with the other texts for the card's width, and their length depends on
// the language, so French and German are both laid out.
TEST(DocumentsViewRows, AWideStatusPillLeavesTheClientNumberAndAmountWhole)
{
    SpringValue::setAnimationsEnabled(false);
    for (AppLanguage language : {AppLanguage::french, AppLanguage::german}) {
        AppLanguage::Override bound(language);
        SCOPED_TRACE(language.rawValue().toStdString());
        // A new store for each language, which keeps the count at four rows.
        auto store = tavolin::testing::storeFile();
        Client* client = store->create<Client>(QStringLiteral("Boulangerie Martin"), true);
        for (const char* status : {"partiallyPaid", "issued", "paid", "cancelled"}) {
            Document* document
                = addDocument(*store, "invoice", status, client, QStringLiteral("F-2026-0012"), 11);
            // The lines are changed in a local list and then handed back; editing the local list
            // alone would leave the document as it was.
            QList<DocumentLine> lines = document->lines();
            lines[0].unitPriceCents = 12345678; // 123 456,78 €
            document->setLines(lines);
        }
        ASSERT_TRUE(store->save());

        DocumentsView view(DocumentKind::invoice, *store);
        view.resize(1000, 640);
        view.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(view.list()->model()->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            const DocumentCard card = cardOf(view, row);
            SCOPED_TRACE(card.pillText.toStdString());
            EXPECT_EQ(card.client.shown, QStringLiteral("Boulangerie Martin"));
            EXPECT_TRUE(card.details.shown.startsWith(QStringLiteral("F-2026-0012")));
            // The details may not be shortened at all, whereas the checks around this one look at
            // how the texts begin or where they lie.
            EXPECT_FALSE(card.details.cut()) << card.details.shown.toStdString();
            EXPECT_TRUE(card.amount.shown.startsWith(QStringLiteral("123")));
            // The pill beside the subject, the client beside the amount: none over another.
            EXPECT_LE(card.client.rect.right(), card.amount.rect.left());
            EXPECT_LE(card.title.rect.right(), card.pill.left());
            // The subject sits lower than the number and date, on the line it shares with the
            // pill.
            EXPECT_GT(card.title.rect.bottom(), card.details.rect.bottom());
        }
        view.grab().save(
            galleryFolder() + QStringLiteral("/documents-rows-pills-%1.png").arg(language.rawValue()));
    }
}

// Follows one quote from empty to filled to overflowing without saving again, so whatever the list
// shows comes from the unsaved draft.
TEST(DocumentsViewRows, RowsAndSearchFollowTheDraftAsItIsTypedAndTellAnOverflow)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* client = store->create<Client>(QStringLiteral("Boulangerie Marchand"), true);
    // No client and, after the next line, no lines: neither the name nor the amount looked for
    // later can be there at the start.
    Document* quote = addDocument(*store, "quote", "draft", nullptr, std::nullopt, 3);
    quote->setLines({});
    ASSERT_TRUE(store->save());

    DocumentsView view(DocumentKind::quote, *store);
    view.resize(1300, 700);
    view.show();
    view.setSelectedDocumentID(quote->id());
    QCoreApplication::processEvents();
    ASSERT_NE(view.detailView(), nullptr);
    // Looks for an exact text among clients and amounts of the rows shown, whatever their order.
    const auto rowShows = [&](const QString& text) {
        for (int row = 0; row < view.list()->model()->rowCount(); ++row) {
            const DocumentCard card = cardOf(view, row);
            if (card.client.shown == text || card.amount.shown == text) return true;
        }
        return false;
    };
    // Runs events for the full 1.5 seconds instead of stopping at a condition, so updates put off
    // by a timer within that time are carried out too.
    const auto settle = [] {
        QDeadlineTimer deadline(1500);
        while (!deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    // The search must find nothing before the client is set, otherwise the match further down
    // would prove nothing. It is cleared again so that the quote returns to the list.
    view.setSearch(QStringLiteral("Marchand"));
    EXPECT_TRUE(view.rows().isEmpty());
    view.setSearch(QString());

    // The editor writes into the draft as the user works: nothing is saved yet.
    quote->setClient(client);
    DocumentLine line;
    line.label = QStringLiteral("Pain de campagne");
    // Two units at 45,00 € give the 90,00 € expected below.
    line.quantityMilli = 2000;
    line.unitPriceCents = 4500;
    quote->setLines({line});
    settle();
    // Confirms that no save took place in between, so the row cannot owe its new texts to one.
    EXPECT_TRUE(store->hasChanges());
    EXPECT_TRUE(rowShows(QStringLiteral("Boulangerie Marchand")));
    // The space before the euro sign is a non-breaking one; an ordinary space would not match.
    EXPECT_TRUE(rowShows(QStringLiteral("90,00\u00A0€")));
    view.setSearch(QStringLiteral("Marchand"));
    ASSERT_EQ(view.rows().size(), 1);
    EXPECT_EQ(view.rows().first(), quote);
    view.setSearch(QString());

    // Lines past what an amount can hold read as the editor says, never as a total of zero.
    line.quantityMilli = 1000;
    // Two such lines add up to one less than the largest qint64 and still fit; the third takes the
    // sum beyond it.
    line.unitPriceCents = std::numeric_limits<qint64>::max() / 2;
    quote->setLines({line, line, line});
    settle();
    EXPECT_TRUE(rowShows(QStringLiteral("montant trop grand")));
    // The header beside the list must give the same words as the row, after the client's name.
    EXPECT_EQ(view.detailView()->header()->subtitleLabel()->fullText(),
        QStringLiteral("Boulangerie Marchand · montant trop grand"));
    view.grab().save(galleryFolder() + QStringLiteral("/documents-draft-follows.png"));
}

// Waits as long as the preview reports that it is loading; callers assert the result before they
// count or measure pages.
bool previewSettles(const PDFPreview& preview)
{
    return workersSettle([&] { return preview.isLoading(); });
}

QList<QWidget*> previewPages(const PDFPreview& preview)
{
    QList<QWidget*> pages;
    // Direct children only, so a widget inside a page is not taken for a page of its own.
    for (QWidget* child : preview.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        pages << child;
    return pages;
}

// The same preview goes through four states in turn: first bytes, the same bytes again, other
// bytes, and a narrower size. Each step starts from what the one before left.
TEST(PDFPreview, ShowsWholePagesAndOpensNewBytesAtTheFirstPage)
{
    PDFPreview preview;
    preview.resize(420, 500);
    preview.show();
    QCoreApplication::processEvents();
    const QByteArray first = pdfBytes(3, QStringLiteral("A"));
    // Handed while on screen: the pages keep the A4 proportions instead of sharing the view's height.
    preview.setData(first);
    // Checked right after the call, before events run: the pages are not there yet, so they must
    // not be counted until the wait below is over.
    EXPECT_TRUE(preview.isLoading()); // read on a worker
    ASSERT_TRUE(previewSettles(preview));
    ASSERT_EQ(preview.pageCount(), 3);
    const QList<QWidget*> pages = previewPages(preview);
    ASSERT_EQ(pages.size(), 3);
    // 842 / 595 is about 1.415. Pages squeezed to share the height of the view would fall outside
    // the tolerance of 0.02.
    for (const QWidget* page : pages)
        EXPECT_NEAR(double(page->height()) / page->width(), 842.0 / 595.0, 0.02);
    EXPECT_GT(darkPixels(*pages.first()), 50); // drawn, not a blank page
    preview.grab().save(galleryFolder() + QStringLiteral("/pdf-preview.png"));

    QScrollBar* bar = preview.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    // The middle is neither the start nor the end, so any reset of the position shows.
    bar->setValue(bar->maximum() / 2);
    preview.setData(first); // the same bytes: the reader stays where they are
    ASSERT_TRUE(previewSettles(preview));
    EXPECT_EQ(bar->value(), bar->maximum() / 2);

    preview.setData(pdfBytes(2, QStringLiteral("B")));
    ASSERT_TRUE(previewSettles(preview));
    EXPECT_EQ(preview.pageCount(), 2);
    // Other bytes are another document, and the place reached in the old one means nothing in it.
    EXPECT_EQ(bar->value(), 0);

    // A narrower sheet: the page is drawn again at its new width, never left blank or squeezed.
    preview.resize(300, 500);
    ASSERT_TRUE(previewSettles(preview));
    // The pages are fetched again after the resize. The page must keep its shape, and the mark
    // must still be drawn, with a lower threshold since it covers fewer pixels at this width.
    for (const QWidget* page : previewPages(preview))
        EXPECT_NEAR(double(page->height()) / page->width(), 842.0 / 595.0, 0.02);
    EXPECT_GT(darkPixels(*previewPages(preview).first()), 30);
}

// Bytes handed while older ones are still read by a worker: the older read, ending last, is dropped.
TEST(PDFPreview, ANewerDocumentIsNotReplacedByAnOlderReadEndingAfterIt)
{
    PDFPreview preview;
    preview.resize(420, 500);
    preview.show();
    QCoreApplication::processEvents();
    preview.setData(pdfBytes(3, QStringLiteral("A")));
    const QByteArray newer = pdfBytes(2, QStringLiteral("B"));
    // Takes effect at once, while the three-page read is still under way: two pages are expected
    // before any wait.
    preview.setDataNow(newer);
    EXPECT_EQ(preview.pageCount(), 2);
    ASSERT_TRUE(previewSettles(preview));
    // The same count after the workers are done. Three pages here would mean that the late read
    // had replaced the newer document.
    EXPECT_EQ(preview.pageCount(), 2);
    EXPECT_EQ(preview.data(), newer);
    EXPECT_EQ(previewPages(preview).size(), 2);

    // Unreadable bytes say so, in place of pages.
    preview.setData(QByteArray("%PDF-1.4 torn"));
    // Bytes that start like a PDF but break off. The read must still come to an end, or the
    // preview would go on loading.
    ASSERT_TRUE(previewSettles(preview));
    EXPECT_EQ(preview.pageCount(), 0);
    const QList<QLabel*> labels = preview.widget()->findChildren<QLabel*>();
    // Exactly one label, so the message is neither missing nor repeated.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.first()->text(), QStringLiteral("Ce PDF ne peut pas être affiché."));
    EXPECT_TRUE(labels.first()->isVisible());
}

TEST(SendMailSheet, ALongClientNameLeavesTheTitleOnOneLineAndTheLanguagesWhole)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    Company company;
    company.setName(QStringLiteral("Lune"));
    const QString spaced
        = QStringLiteral("Boulangerie-Pâtisserie Artisanale Marchand-Duval et Fils, Successeurs de "
                         "la Maison Lefebvre, Fournisseurs des Grandes Tables depuis 1921");
    // One name has spaces where a line could break, the other is 150 wide letters without a break.
    // The first would tempt a label to wrap, the second to grow.
    const QStringList names{spaced, QString(150, u'M')};
    for (const QString& name : names) {
        // Client, document and company are declared before the sheet, so they outlive it: locals
        // are destroyed in reverse order.
        Client client(name, true);
        Document quote(QStringLiteral("quote"));
        quote.setClient(&client);
        quote.setNumber(QStringLiteral("D-2026-0001"));
        quote.setCurrencyCode(QStringLiteral("EUR"));
        // The name is captured by value, so the function stays valid however long the sheet keeps
        // it.
        SendMailSheet sheet(quote, company, false, [name](AppLanguage) -> QString {
            return QStringLiteral("Devis D-2026-0001 - ") + name + QStringLiteral(".pdf");
        });
        sheet.show();
        QCoreApplication::processEvents();
        PremiumSegmented* languages = sheet.languagePicker();
        // A picker narrower than its size hint would have to shorten the names of the languages.
        EXPECT_GE(languages->width(), languages->sizeHint().width()) << "the languages are cut";
        const PremiumHeader* header = sheet.findChild<PremiumHeader*>();
        ASSERT_NE(header, nullptr);
        // One line of text is as high as the font's own height; a second line would double it.
        EXPECT_EQ(header->subtitleLabel()->height(), header->subtitleLabel()->fontMetrics().height())
            << "the subtitle keeps one line";
        EXPECT_FALSE(header->isStacked());
        // The heading of the languages takes the one line it needs, and the attachment is in sight.
        QLabel* heading = nullptr;
        for (QLabel* label : sheet.findChildren<QLabel*>())
            if (label->text() == u"Langue du message et du PDF joint") heading = label;
        ASSERT_NE(heading, nullptr);
        // At the greatest possible width the text needs no wrapping, so this height is that of the
        // heading on one line.
        EXPECT_EQ(heading->height(), heading->heightForWidth(QWIDGETSIZE_MAX))
            << "the heading is laid out taller";
        QWidget* attachment = nullptr;
        for (ElidingLabel* label : sheet.findChildren<ElidingLabel*>())
            if (label->fullText() == sheet.attachmentText()) attachment = label;
        ASSERT_NE(attachment, nullptr);
        const QWidget* sight = sheet.findChild<QScrollArea*>()->viewport();
        // The label's bottom is translated into the viewport's coordinates, where anything beyond
        // the viewport's height could be seen only by scrolling.
        EXPECT_LE(attachment->mapTo(sight, QPoint(0, attachment->height())).y(), sight->height())
            << "the attachment is below the sheet's fold";
        // Nothing runs past the sheet's right edge.
        for (QWidget* child : sheet.findChildren<QWidget*>()) {
            // Hidden children may keep an old geometry, and windows are placed on their own, so
            // neither says anything about the sheet's layout. One pixel of overlap is allowed for
            // rounding.
            if (child->isVisible() && !child->isWindow()) {
                EXPECT_LE(child->mapTo(&sheet, QPoint(child->width(), 0)).x(), sheet.width() + 1)
                    << child->metaObject()->className();
            }
        }
        sheet.grab().save(galleryFolder() + QStringLiteral("/send-mail-sheet-long-client.png"));
    }
}

// The trade name, the template, the client and the file name all contain tags, so a text taken for
// markup anywhere in the sheet would show.
TEST(SendMailSheet, ShowsStoredTextsAsWrittenAndFollowsALanguageSetFromCode)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    Company company;
    company.setName(QStringLiteral("Lune"));
    company.setTradeName(QStringLiteral("<i>Studio</i> Lune & Co"));
    // The words in braces are replaced by the document's values, while the tags around them have
    // to come through unchanged.
    company.setEmailInvoiceTemplate(
        QStringLiteral("<b>Bonjour</b> {client},\n\nFacture {numero}.\n\n{entreprise}"));
    Client client(QStringLiteral("Atelier <u>Nord</u>"), true);
    Document invoice(QStringLiteral("invoice"));
    invoice.setClient(&client);
    invoice.setNumber(QStringLiteral("F-2026-0007"));
    invoice.setCurrencyCode(QStringLiteral("EUR"));
    invoice.setLanguageCode(QStringLiteral("fr"));

    SendMailSheet sheet(invoice, company, false, [](AppLanguage language) {
        return QStringLiteral("<b>Facture</b> %1.pdf").arg(language.rawValue());
    });
    sheet.show();
    QCoreApplication::processEvents();
    const auto labelWith = [&](const QString& text) -> QLabel* {
        for (QLabel* label : sheet.findChildren<QLabel*>())
            if (label->text() == text) return label;
        return nullptr;
    };
    // A QLabel left on its default format guesses whether a text is rich, and these texts look as
    // if they were. The plain format has to be set on each of the three labels.
    for (const QString& text : {sheet.subjectText(), sheet.bodyText(), sheet.attachmentText()}) {
        QLabel* label = labelWith(text);
        ASSERT_NE(label, nullptr) << text.toStdString();
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << text.toStdString();
    }
    EXPECT_TRUE(sheet.subjectText().contains(QStringLiteral("<i>Studio</i> Lune & Co")));
    // The client's own tags must survive too, once the name has taken the place of {client}.
    EXPECT_TRUE(sheet.bodyText().startsWith(QStringLiteral("<b>Bonjour</b> Atelier <u>Nord</u>,")));

    // The invoice is in French, so German is a real change. The picker must follow although nobody
    // clicked it, and a note must appear.
    sheet.setLanguage(AppLanguage::german);
    EXPECT_EQ(sheet.languagePicker()->selection(), QVariant(int(AppLanguage(AppLanguage::german))));
    EXPECT_TRUE(sheet.noteText().has_value());
    QCoreApplication::processEvents();
    sheet.grab().save(galleryFolder() + QStringLiteral("/send-mail-sheet-german.png"));
}

// Tab along the status pills of a strip wider than its column, in each language: the focused pill
// shows whole, clear of the fade, and a pill cut at the strip's start is not drawn at all ("ous 4").
TEST(DocumentsViewFilterBar, TabAlongThePillsShowsEachWholeAndNoneCutAtTheStart)
{
    SpringValue::setAnimationsEnabled(false);
    for (AppLanguage language : AppLanguage::allCases()) {
        AppLanguage::Override bound(language);
        SCOPED_TRACE(language.rawValue().toStdString());
        auto store = tavolin::testing::storeFile();
        Client* client = store->create<Client>(QStringLiteral("Boulangerie Martin"), true);
        for (const char* status : {"partiallyPaid", "issued", "paid", "cancelled"})
            addDocument(*store, "invoice", status, client, QStringLiteral("F-2026-0012"), 11);
        ASSERT_TRUE(store->save());
        DocumentsView view(DocumentKind::invoice, *store);
        view.resize(1000, 640);
        // Tab moves the focus only in an active window, so showing the view is not enough.
        ASSERT_TRUE(tavolin::testing::showActive(view));
        QScrollArea* strip = view.pillsScroller();
        ASSERT_GT(strip->horizontalScrollBar()->maximum(), 0);
        // Starting from the search field, the first Tab must reach pill 0, and each further one
        // the next pill.
        view.searchField()->setFocus(Qt::TabFocusReason);
        for (qsizetype pill = 0; pill < view.pills().size(); ++pill) {
            tavolin::testing::pressKey(Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), view.pills().at(pill));
            const int scrolled = strip->horizontalScrollBar()->value();
            // The part in sight, in the coordinates of the strip's content: it begins at the
            // scroll value and is as wide as the viewport.
            const QRect seen(scrolled, 0, strip->viewport()->width(), strip->viewport()->height());
            // Mapped to the content rather than to the view, so a pill's place does not change
            // with scrolling and can be compared with the part in sight.
            const auto placeOf = [&](const QWidget* widget) {
                return QRect(widget->mapTo(strip->widget(), QPoint()), widget->size());
            };
            EXPECT_TRUE(seen.contains(placeOf(view.pills().at(pill)))) << pill;
            const QImage image = view.grab().toImage();
            const QPoint origin = strip->viewport()->mapTo(&view, QPoint());
            for (const FilterPill* other : view.pills()) {
                const QRect place = placeOf(other);
                // Keeps the pills that straddle the start of the strip. With a scroll value of
                // 100, a pill from 60 to 130 is kept, while one ending at 99 or starting at 100 is
                // skipped.
                if (place.left() >= scrolled || place.right() < scrolled) continue;
                // Its part in sight shows the background, as above the strip.
                for (int x = 0; x <= place.right() - scrolled; ++x) {
                    // For each column in sight, a pixel six above the strip gives the background,
                    // and one at mid-height shows whether the pill is drawn there.
                    const QRgb above = image.pixel(origin.x() + x, origin.y() - 6);
                    const QRgb there
                        = image.pixel(origin.x() + x, origin.y() + strip->viewport()->height() / 2);
                    // The same measure as in the wheel test: a sum of channel differences below 12
                    // counts as background.
                    EXPECT_LT(std::abs(qRed(there) - qRed(above)) + std::abs(qGreen(there) - qGreen(above))
                            + std::abs(qBlue(there) - qBlue(above)),
                        12)
                        << "a cut pill drawn at " << x;
                }
            }
        }
        // The language code is part of the name, so each language keeps its own picture.
        view.grab().save(
            galleryFolder() + QStringLiteral("/documents-pills-by-tab-%1.png").arg(language.rawValue()));
    }
}
