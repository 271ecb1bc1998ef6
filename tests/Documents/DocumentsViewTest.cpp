/*
 * Drives the documents list screen and the mail sheet as real widgets and reads back what they
 * show. The list tests fill a store through addInvoice, save it, then open a DocumentsView on it.
 * shownBy flattens a view into strings (header, pills, menus, rows), so a list that lived through
 * changes can be compared with one opened afresh on the same store. The tests first set French and
 * turn animations off, because the expected texts are French. Event turns are run before drawn
 * cards or pixels are read, so that layout has taken place.
 */
#include "Documents/views/DocumentsView.h"

#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/DocumentWorkflow.h"
#include "Documents/views/DocumentDetailView.h"
#include "Documents/views/DocumentRows.h"
#include "Documents/views/IssuedContent.h"
#include "Documents/views/SendMailSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Model/Brand.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Parties/views/CardList.h"
#include "Settling.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <tuple>

using namespace tavolin;
using tavolin::testing::galleryFolder;

namespace {

// The hour is 10:00 local time, far enough from midnight that reading the instant a few hours off,
// in another zone, still gives the same date.
Instant day(int year, int month, int dayOfMonth)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(10, 0)));
}

// Creates the document but does not save it: the callers save before they look at a view. The
// single line carries the whole price, so 120000 cents reads as 1 200,00 € in the expected
// headers.
void addInvoice(StoreContext& store, Client* client, const char* kind, const char* status,
    std::optional<QString> number, Instant issued, qint64 cents, const QString& title = {})
{
    Document* document = store.create<Document>(QString::fromLatin1(kind));
    document->setStatusRaw(QString::fromLatin1(status));
    document->setNumber(number);
    document->setIssueDate(issued);
    document->setDueDate(issued.addingSeconds(30 * 86400));
    document->setCurrencyCode(QStringLiteral("EUR"));
    document->setTitle(title);
    document->setClient(client);
    // A numbered document also gets its client's name as a snapshot; a draft passes std::nullopt
    // and has only the link to the client.
    if (number) {
        PartySnapshot frozen;
        frozen.name = client->name();
        document->setClientSnapshot(frozen);
    }
    DocumentLine line;
    line.label = QStringLiteral("Prestation");
    line.unitPriceCents = cents;
    document->setLines({line});
}

} // namespace

// The invoice list is expected to hold four of these five documents: the issued and the paid
// invoice, the draft and the credit note. The quote shows only in the second view, made at the end
// for its kind.
TEST(DocumentsView, ListsFiltersAndSelectsTheInvoicesOfTheStore)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    Client* lune = store->create<Client>(QStringLiteral("Studio Lune"), true);
    addInvoice(*store, nord, "invoice", "issued", QStringLiteral("F-2026-0002"), day(2026, 2, 3), 120000,
        QStringLiteral("Refonte du site"));
    addInvoice(*store, lune, "invoice", "paid", QStringLiteral("F-2026-0001"), day(2026, 1, 12), 45000);
    addInvoice(*store, lune, "creditNote", "issued", QStringLiteral("A-2026-0001"), day(2026, 1, 20), 5000);
    addInvoice(*store, nord, "invoice", "draft", std::nullopt, day(2026, 2, 10), 80000,
        QStringLiteral("Maintenance"));
    addInvoice(*store, nord, "quote", "issued", QStringLiteral("D-2026-0001"), day(2026, 1, 5), 9900);
    ASSERT_TRUE(store->save());

    DocumentsView view(DocumentKind::invoice, *store);
    view.resize(1000, 640);
    view.show();
    EXPECT_EQ(view.rows().size(), 4);
    EXPECT_FALSE(view.rows().first()->number()); // the draft first
    EXPECT_EQ(view.header()->subtitleLabel()->text(), QStringLiteral("1 à encaisser · 1\u202F200,00\u00A0€"));
    QStringList pillTitles;
    for (const FilterPill* pill : view.pills())
        pillTitles << pill->accessibleName();
    EXPECT_EQ(pillTitles,
        (QStringList{QStringLiteral("Tous"), QStringLiteral("Brouillon"), QStringLiteral("Validée"),
            QStringLiteral("Payée")}));
    QCoreApplication::processEvents();
    view.grab().save(galleryFolder() + QStringLiteral("/documents-invoices.png"));

    // Pill 3 is Payée in the order checked above. The first click filters on it and the second
    // takes the filter off again. The pills are fetched anew for the second click, so no pointer
    // is kept across a refresh of the view.
    view.pills().at(3)->click();
    ASSERT_EQ(view.rows().size(), 1);
    EXPECT_EQ(view.rows().first()->number(), QStringLiteral("F-2026-0001"));
    view.pills().at(3)->click();
    EXPECT_EQ(view.rows().size(), 4);

    view.setSearch(QStringLiteral("lune"));
    EXPECT_EQ(view.rows().size(), 2);
    std::optional<QUuid> signalled;
    QObject::connect(
        &view, &DocumentsView::selectionChanged, [&](const std::optional<QUuid>& id) { signalled = id; });
    view.setSelectedDocumentID(view.rows().first()->id());
    EXPECT_EQ(signalled, view.rows().first()->id());
    QCoreApplication::processEvents();
    // The predicate tells whether the preview is still loading. It answers false while there is no
    // detail view or no issued content, so neither pointer is followed when null.
    EXPECT_TRUE(tavolin::testing::workersSettle([&] {
        const IssuedContent* issued = view.detailView() ? view.detailView()->issuedContent() : nullptr;
        return issued && issued->isPreviewLoading();
    }));
    view.grab().save(galleryFolder() + QStringLiteral("/documents-invoices-selected.png"));

    // A new document saved elsewhere shows at once.
    addInvoice(*store, lune, "invoice", "draft", std::nullopt, day(2026, 3, 1), 100);
    ASSERT_TRUE(store->save());
    // The search for "lune" is still on, so the new draft takes the count from 2 to 3, not from 4
    // to 5.
    EXPECT_EQ(view.rows().size(), 3);

    std::optional<DocumentKind> requested;
    QObject::connect(&view, &DocumentsView::createRequested,
        [&](DocumentKind kind, const std::optional<QUuid>&) { requested = kind; });
    DocumentsView quotes(DocumentKind::quote, *store);
    EXPECT_EQ(quotes.rows().size(), 1);
    EXPECT_EQ(quotes.header()->subtitleLabel()->fullText(), QStringLiteral("1 en attente · 99,00\u00A0€"));
}

namespace {

// The pills as they read: title, count, and a star on the one that is on.
QStringList pillsOf(const DocumentsView& view)
{
    QStringList pills;
    // With 30 invoices and no filter the first entry reads "Tous 30*", so a wrong count or the
    // wrong pill being on both fail a plain string comparison.
    for (const FilterPill* pill : view.pills())
        pills << QStringLiteral("%1 %2%3")
                     .arg(pill->accessibleName())
                     .arg(pill->count())
                     .arg(pill->isOn() ? "*" : "");
    return pills;
}

// The rows' cards as drawn at the list's width: client|amount|details|subject|status.
QStringList rowsShown(DocumentsView& view)
{
    QStringList rows;
    CardListView* list = view.list();
    // isVisible() is false until the window has been shown, so a view must be shown before its
    // rows can be read here.
    if (!list->isVisible()) return rows;
    // The cast is unchecked: it holds only while the list's delegate is a DocumentRowDelegate.
    const auto* delegate = static_cast<const DocumentRowDelegate*>(list->itemDelegate());
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const DocumentCard card = delegate->cardOf(list->model()->index(row, 0));
        QStringList texts;
        for (const DocumentCard::Text* part : {&card.client, &card.amount, &card.details, &card.title})
            if (!part->shown.isEmpty()) texts << part->shown;
        // The status is added last even when other parts are empty, so a test can look for it with
        // endsWith("|Validée").
        rows << texts.join(u'|') + u'|' + card.pillText;
    }
    return rows;
}

// What a list shows, as a user reads it: the header, the pills, the menus, and each row top to bottom.
QStringList shownBy(DocumentsView& view)
{
    // Runs pending layout work before anything is read. The header then goes in first, at index 0,
    // where the payment test looks for it.
    QCoreApplication::processEvents();
    QStringList shown{view.header()->subtitleLabel()->text()};
    shown << pillsOf(view);
    for (const PremiumPicker* menu : view.menus())
        shown << menu->label();
    shown << rowsShown(view);
    return shown;
}

} // namespace

// A payment recorded, changed or removed, and other documents saved meanwhile, show at once in the
// invoice's row, the pills and the header, whether the rows are all shown or filtered, as in a list
// made anew on the store.
TEST(DocumentsView, PaymentsAndOtherSavesShowInTheRowsPillsAndCountsAsInAListMadeAnew)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    // The scenario runs once unfiltered and once on issued invoices, each time on a store of its
    // own, since the steps change the documents.
    for (const std::optional<DocumentStatus> filter :
        {std::optional<DocumentStatus>(), std::optional(DocumentStatus::issued)}) {
        SCOPED_TRACE(filter ? "issued only" : "every invoice");
        auto store = tavolin::testing::storeFile();
        Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
        Client* lune = store->create<Client>(QStringLiteral("Studio Lune"), true);
        addInvoice(*store, nord, "invoice", "issued", QStringLiteral("F-2026-0030"), day(2026, 3, 2), 120000);
        addInvoice(*store, lune, "invoice", "issued", QStringLiteral("F-2026-0029"), day(2026, 3, 1), 45000);
        // More rows than the first screenful: the later ones are built as they scroll into view.
        for (int index = 1; index <= 28; ++index)
            addInvoice(*store, index % 2 ? nord : lune, "invoice", "issued",
                QStringLiteral("F-2026-%1").arg(index, 4, 10, QChar(u'0')), day(2026, 2, index),
                1000 * index);
        ASSERT_TRUE(store->save());
        // The steps need the first document fetched to be F-2026-0030, for 120000 cents, and the
        // second to be another one. The 28 smaller invoices add up to 406000, so with 120000 and
        // 45000 the store starts at 571000 cents, or 5 710,00 €, over 30 invoices.
        Document* invoice = store->fetch<Document>().first();
        Document* other = store->fetch<Document>().at(1);

        DocumentsView view(DocumentKind::invoice, *store);
        view.resize(1000, 640);
        view.show();
        view.setStatusFilter(filter);
        // The fresh view takes the same size and filter as the one under test: the width bears on
        // the card texts and the height on how many rows are built, so another size could differ
        // for no fault of the update.
        const auto madeAnew = [&] {
            DocumentsView fresh(DocumentKind::invoice, *store);
            fresh.resize(1000, 640);
            fresh.show();
            fresh.setStatusFilter(filter);
            return shownBy(fresh);
        };
        // Set by the first step, then used by the second and by the removal, so the steps must run
        // in order. The lambdas capture it by reference because it is still null when the array is
        // built.
        Payment* payment = nullptr;
        struct Step {
            const char* what;
            // ASSERT_TRUE needs a function returning void. When it fails it leaves only this
            // lambda, and the checks after the step still run.
            std::function<void()> change;
            QString header;
            QString pills; // of the list of every invoice
            QString status; // the invoice's row there
        };
        const Step steps[] = {
            {"part of the invoice paid",
                [&] {
                    // This step neither refreshes the status nor saves, unlike those that edit the
                    // payment directly: recordPayment is expected to leave the list up to date.
                    // 571000 less 20000 gives 551000, and a part-paid invoice still counts among
                    // the 30 to collect.
                    payment = *DocumentWorkflow::recordPayment(
                        *invoice, 20000, day(2026, 3, 5), PaymentMethod::transfer, {}, std::nullopt, *store);
                },
                QStringLiteral("30 à encaisser · 5\u202F510,00\u00A0€"),
                QStringLiteral("Tous 30*,Validée 29,Payée en partie 1"), QStringLiteral("Payée en partie")},
            {"then the whole of it",
                [&] {
                    // Raising the one payment from 20000 to 120000 settles the invoice, which
                    // leaves the total: 571000 less 120000 is 451000, over 29 invoices. The status
                    // is refreshed before the save so that both changes are stored together.
                    payment->setAmountCents(120000);
                    refreshPaymentStatus(*invoice, *store);
                    ASSERT_TRUE(store->save());
                },
                QStringLiteral("29 à encaisser · 4\u202F510,00\u00A0€"),
                QStringLiteral("Tous 30*,Validée 29,Payée 1"), QStringLiteral("Payée")},
            {"another invoice's subject saved meanwhile",
                [&] {
                    other->setTitle(QStringLiteral("Refonte du site"));
                    ASSERT_TRUE(store->save());
                },
                QStringLiteral("29 à encaisser · 4\u202F510,00\u00A0€"),
                QStringLiteral("Tous 30*,Validée 29,Payée 1"), QStringLiteral("Payée")},
            {"another invoice dated earlier, down the list",
                [&] {
                    // January 15 is earlier than the other issue dates at this point (February 1
                    // to 28 and March 2), so the row moves from near the top to the end while the
                    // header and pills stay as they were.
                    other->setIssueDate(day(2026, 1, 15));
                    ASSERT_TRUE(store->save());
                },
                QStringLiteral("29 à encaisser · 4\u202F510,00\u00A0€"),
                QStringLiteral("Tous 30*,Validée 29,Payée 1"), QStringLiteral("Payée")},
            {"the payment removed",
                [&] {
                    // Without its payment the invoice is owed in full again and the total returns
                    // to 571000. No later step uses the pointer.
                    store->remove(payment);
                    refreshPaymentStatus(*invoice, *store);
                    ASSERT_TRUE(store->save());
                },
                QStringLiteral("30 à encaisser · 5\u202F710,00\u00A0€"),
                QStringLiteral("Tous 30*,Validée 30"), QStringLiteral("Validée")},
            {"an invoice of another year",
                [&] {
                    addInvoice(*store, lune, "invoice", "issued", QStringLiteral("F-2025-0001"),
                        day(2025, 6, 1), 500);
                    ASSERT_TRUE(store->save());
                },
                QStringLiteral("31 à encaisser · 5\u202F715,00\u00A0€"),
                QStringLiteral("Tous 31*,Validée 31"), QStringLiteral("Validée")},
            {"a draft made",
                [&] {
                    // The draft takes Tous from 31 to 32 but is not yet money to collect, so the
                    // header does not move.
                    ASSERT_TRUE(DocumentList::createDocument(DocumentKind::invoice, std::nullopt, *store));
                },
                QStringLiteral("31 à encaisser · 5\u202F715,00\u00A0€"),
                QStringLiteral("Tous 32*,Brouillon 1,Validée 31"), QStringLiteral("Validée")},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.change();
            const QStringList shown = shownBy(view);
            // The fresh list shows up anything the live one failed to update. The fixed header,
            // status and pills checked next catch a mistake that both lists would share.
            EXPECT_EQ(shown, madeAnew());
            // The same header is expected with the filter on: it sums what is to collect over the
            // whole store, not over the rows listed.
            EXPECT_EQ(shown.value(0), step.header);
            const QStringList invoiceRows = shown.filter(QStringLiteral("F-2026-0030"));
            // Filtered, the invoice shows only while it waits for the whole amount.
            const bool listed = !filter || step.status == u"Validée";
            ASSERT_EQ(invoiceRows.size(), listed ? 1 : 0);
            if (listed) {
                EXPECT_TRUE(invoiceRows.first().endsWith(u'|' + step.status))
                    << invoiceRows.first().toStdString();
            }
            if (!filter) {
                EXPECT_EQ(pillsOf(view).join(u','), step.pills);
            }
        }
        if (!filter) view.grab().save(galleryFolder() + QStringLiteral("/documents-after-payments.png"));
    }
}

// Over a store file the documents are read by a worker: until they are in the list says so and shows
// no figure, then it shows what a list read on the window's thread shows. A document saved meanwhile
// shows at once, and the worker's late result changes nothing.
TEST(DocumentsView, ReadsAStoreFileOnAWorkerAndFillsInOnceItIsIn)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    {
        // The scope closes this store before the file is opened again, so the contexts below start
        // without the documents in memory.
        auto store = *StoreContext::open(path);
        Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
        addInvoice(*store, nord, "invoice", "issued", QStringLiteral("F-2026-0002"), day(2026, 2, 3), 120000);
        addInvoice(*store, nord, "invoice", "paid", QStringLiteral("F-2026-0001"), day(2026, 1, 12), 45000);
        addInvoice(*store, nord, "invoice", "draft", std::nullopt, day(2026, 2, 10), 80000);
        ASSERT_TRUE(store->save());
    }
    const auto pillTitles = [](const DocumentsView& view) {
        QStringList titles;
        for (const FilterPill* pill : view.pills())
            titles << pill->accessibleName();
        return titles;
    };

    // The pass without a save must come first, because the other adds a draft to the same file:
    // the first finds 3 documents and the second ends with 4.
    for (const bool savesMeanwhile : {false, true}) {
        SCOPED_TRACE(savesMeanwhile);
        auto store = *StoreContext::open(path);
        DocumentsView view(DocumentKind::invoice, *store);
        view.resize(1000, 640);
        view.show();
        ASSERT_TRUE(view.loading());
        EXPECT_EQ(view.header()->subtitleLabel()->text(), QStringLiteral("Chargement des factures…"));
        EXPECT_TRUE(view.pills().isEmpty());
        EXPECT_TRUE(view.rows().isEmpty());
        if (savesMeanwhile) {
            // The context now holds the documents: the list reads them there at once.
            addInvoice(*store, store->fetch<Client>().first(), "invoice", "draft", std::nullopt,
                day(2026, 3, 1), 100);
            ASSERT_TRUE(store->save());
            EXPECT_FALSE(view.loading());
            EXPECT_EQ(view.rows().size(), 4);
        }
        // No event turn is run between this call and the checks, so they count on the result
        // having reached the view by the time wait() returns.
        ListedDocumentReader::of(*store).wait();
        EXPECT_FALSE(view.loading());
        ASSERT_EQ(view.rows().size(), savesMeanwhile ? 4 : 3);
        EXPECT_FALSE(view.rows().first()->number()); // the draft first
        EXPECT_EQ(view.rows().last()->number(), QStringLiteral("F-2026-0001"));
        EXPECT_EQ(
            view.header()->subtitleLabel()->text(), QStringLiteral("1 à encaisser · 1\u202F200,00\u00A0€"));
        EXPECT_EQ(pillTitles(view),
            (QStringList{QStringLiteral("Tous"), QStringLiteral("Brouillon"), QStringLiteral("Validée"),
                QStringLiteral("Payée")}));
    }
}

// A screen reader reads a row as its client, number, amount and status: two documents of one client
// are told apart by their numbers.
TEST(DocumentsView, ARowReadsAsItsClientNumberAmountAndStatus)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = StoreContext::inMemory();
    Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    addInvoice(*store, nord, "invoice", "issued", QStringLiteral("F-2026-0001"), day(2026, 2, 3), 120000);
    addInvoice(*store, nord, "invoice", "paid", QStringLiteral("F-2026-0002"), day(2026, 2, 9), 45000);
    ASSERT_TRUE(store->save());
    DocumentsView view(DocumentKind::invoice, *store);
    view.resize(1000, 640);
    view.show();
    ASSERT_EQ(view.rows().size(), 2);
    QCoreApplication::processEvents();
    const QAbstractItemModel& model = *view.list()->model();
    QStringList read;
    for (int row = 0; row < model.rowCount(); ++row)
        read << model.data(model.index(row, 0), Qt::AccessibleTextRole).toString();
    // Both texts begin with the same client, so sorting orders them by number and the checks do
    // not depend on the order of the list.
    read.sort();
    ASSERT_EQ(read.size(), 2);
    for (const auto& [text, number, other, status] :
        {std::tuple{read[0], "F-2026-0001", "F-2026-0002", "Validée"},
            {read[1], "F-2026-0002", "F-2026-0001", "Payée"}}) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("Atelier Nord, %1, ").arg(QLatin1String(number))))
            << qPrintable(text);
        EXPECT_FALSE(text.contains(QLatin1String(other))) << qPrintable(text);
        EXPECT_TRUE(text.endsWith(QStringLiteral(", %1").arg(QString::fromUtf8(status)))) << qPrintable(text);
    }
}

// On a dark desktop the rows' cards turn dark: their client, amount and details must turn light with them.
TEST(DocumentsView, RowsAreReadableInTheDarkAppearance)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    // The palette belongs to the whole application, so the old one is kept and set again at the
    // end, once the inner scope has destroyed the view.
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(30, 30, 32));
    // White at alpha 217 is about 85% opaque. Over the window colour it comes to roughly 221 of
    // 255, a lightness near 0.87, while the window colour alone is near 0.12; the 0.6 asked below
    // lies well between the two.
    dark.setColor(QPalette::WindowText, QColor(255, 255, 255, 217));
    QApplication::setPalette(dark);
    auto store = tavolin::testing::storeFile();
    Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    addInvoice(*store, nord, "invoice", "issued", QStringLiteral("F-2026-0001"), day(2026, 2, 3), 120000,
        QStringLiteral("Refonte du site"));
    ASSERT_TRUE(store->save());
    {
        DocumentsView view(DocumentKind::invoice, *store);
        view.resize(1000, 640);
        view.show();
        ASSERT_EQ(view.rows().size(), 1);
        QCoreApplication::processEvents();
        // The client, the amount, the number with its date and the subject, as the card draws them:
        // each place holds light ink.
        CardListView* list = view.list();
        const QModelIndex first = list->model()->index(0, 0);
        const DocumentCard card
            = static_cast<const DocumentRowDelegate*>(list->itemDelegate())->cardOf(first);
        const QImage drawn = list->viewport()->grab().toImage();
        for (const DocumentCard::Text* part : {&card.client, &card.amount, &card.details, &card.title}) {
            ASSERT_FALSE(part->shown.isEmpty());
            qreal lightest = 0;
            // toAlignedRect() rounds outward to whole pixels, so the rectangle is cut to the image
            // before pixel() is called on it.
            const QRect place = part->rect.toAlignedRect() & drawn.rect();
            for (int y = place.top(); y <= place.bottom(); ++y)
                for (int x = place.left(); x <= place.right(); ++x)
                    lightest = std::max<qreal>(lightest, QColor(drawn.pixel(x, y)).lightnessF());
            // The lightest pixel is what counts, since a text's rectangle also holds much
            // background: dark ink on a dark card would leave nothing above the limit.
            EXPECT_GT(lightest, 0.6) << qPrintable(part->shown);
        }
    }
    QApplication::setPalette(light);
}

TEST(SendMailSheet, PreviewsTheMailInTheChosenLanguageAndHandsItBackOnce)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    Company company;
    company.setName(QStringLiteral("Lune"));
    company.setTradeName(QStringLiteral("Studio Lune"));
    company.setEmailInvoiceTemplate(
        QStringLiteral("Bonjour,\n\nVoici la facture {numero} de {montant}.\n\n{entreprise}"));
    Client client(QStringLiteral("Atelier Nord"), true);
    Document invoice(QStringLiteral("invoice"));
    invoice.setClient(&client);
    invoice.setCurrencyCode(QStringLiteral("EUR"));
    invoice.setLanguageCode(QStringLiteral("fr"));

    QList<AppLanguage> sent;
    // The callback names the attachment for a language. Any language but French gets the English
    // name, the German chosen further down included.
    SendMailSheet sheet(invoice, company, false, [](AppLanguage language) {
        return language == AppLanguage::french ? QStringLiteral("Projet de facture.pdf")
                                               : QStringLiteral("Draft invoice.pdf");
    });
    QObject::connect(&sheet, &SendMailSheet::send, [&](AppLanguage language) { sent << language; });
    // The expected subject is the attachment's name without ".pdf", followed by the company's
    // trade name rather than its plain name "Lune".
    EXPECT_EQ(sheet.subjectText(), QStringLiteral("Projet de facture \u2014 Studio Lune"));
    // The note depends on the chosen language differing from the document's: none for French, one
    // for English, and none again once French is back.
    EXPECT_EQ(sheet.noteText(), std::nullopt);
    sheet.show();
    QCoreApplication::processEvents();
    sheet.grab().save(galleryFolder() + QStringLiteral("/send-mail-sheet.png"));

    sheet.setLanguage(AppLanguage::english);
    EXPECT_TRUE(sheet.attachmentText().endsWith(QStringLiteral("Draft invoice.pdf")));
    EXPECT_TRUE(sheet.noteText().has_value());
    EXPECT_EQ(invoice.languageCode(), QStringLiteral("fr")); // the document keeps its language
    sheet.setLanguage(AppLanguage::french);
    EXPECT_EQ(sheet.noteText(), std::nullopt);

    sheet.setLanguage(AppLanguage::german);
    // The first CircleIconButton found in the sheet is taken as the one that sends, so a new one
    // placed before it would break this test. Comparing with a list of one language also checks
    // that one click sends once.
    sheet.findChildren<CircleIconButton*>().first()->click();
    EXPECT_EQ(sent, QList<AppLanguage>{AppLanguage::german});
    EXPECT_EQ(sheet.chosenLanguage(), AppLanguage::german);
}

// A letter typed in the search, or erased, shows what a list opened on that search shows, and every
// row it finds as the list scrolls.
TEST(DocumentsView, ASearchTypedLetterByLetterShowsTheRowsOfThatSearch)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* clients[] = {store->create<Client>(QStringLiteral("Dupont"), true),
        store->create<Client>(QStringLiteral("Durand"), true),
        store->create<Client>(QStringLiteral("Atelier Nord"), true)};
    // index % 3 gives each client 15 invoices and also picks the month, so Dupont's fall in
    // January, Durand's in February and Atelier Nord's in March. Every fourth invoice has the
    // subject "Duplicata", whoever its client is.
    for (int index = 1; index <= 45; ++index)
        addInvoice(*store, clients[index % 3], "invoice", "issued",
            QStringLiteral("F-2026-%1").arg(index, 4, 10, QChar(u'0')),
            day(2026, 1 + index % 3, 1 + index % 28), 1000 * index,
            index % 4 ? QString() : QStringLiteral("Duplicata"));
    ASSERT_TRUE(store->save());
    DocumentsView view(DocumentKind::invoice, *store);
    view.resize(1000, 640);
    view.show();
    QCoreApplication::processEvents();
    view.searchField()->setFocus();
    QScrollBar* bar = view.list()->verticalScrollBar();
    const auto madeAnew = [&](const QString& search) {
        DocumentsView fresh(DocumentKind::invoice, *store);
        fresh.resize(1000, 640);
        fresh.show();
        fresh.setSearch(search);
        return shownBy(fresh);
    };
    // The field goes through d, du, dup, du, d, du, dur, du, d and empty, so the list is checked
    // both narrowing and widening. The field ends empty, which the search typed after the loop
    // relies on.
    for (const Qt::Key key : {Qt::Key_D, Qt::Key_U, Qt::Key_P, Qt::Key_Backspace, Qt::Key_Backspace,
             Qt::Key_U, Qt::Key_R, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace}) {
        QTest::keyClick(view.searchField(), key);
        const QString search = view.searchField()->text();
        EXPECT_EQ(shownBy(view), madeAnew(search)) << search.toStdString();
        // The list runs a screenful at least past its sight, from its top.
        EXPECT_GE(bar->maximum(), bar->pageStep()) << search.toStdString();
        EXPECT_EQ(bar->value(), 0) << search.toStdString();
    }
    // Scrolled to the end, the list shows every invoice a search of "du" finds: those of its two
    // clients and the duplicates of the third's.
    QTest::keyClicks(view.searchField(), QStringLiteral("du"));
    // The scroll range grows as further rows are built, so one jump to the end does not reach the
    // last row. Each round jumps to the new end and runs an event turn to let more rows in.
    for (int round = 0; round < 20; ++round) {
        bar->setValue(bar->maximum());
        QCoreApplication::processEvents();
    }
    const QStringList shown = shownBy(view);
    // Only rows end this way: a pill puts its count after the title, so it is not counted.
    const qsizetype found = std::count_if(
        shown.begin(), shown.end(), [](const QString& row) { return row.endsWith(u"|Validée"); });
    // Dupont's 15 and Durand's 15, plus the four of Atelier Nord with the subject "Duplicata"
    // (invoices 8, 20, 32 and 44), make 34.
    EXPECT_EQ(found, 34);
}

// A list made before it is laid out (a screen made, then placed in the window) knows its sight only
// once laid out: its first frame shows cards down to the bottom of that sight, not the few a default
// size held.
TEST(DocumentsView, AListMadeBeforeItIsLaidOutFillsItsSightBeforeItPaints)
{
    AppLanguage::Override french(AppLanguage::french);
    SpringValue::setAnimationsEnabled(false);
    auto store = tavolin::testing::storeFile();
    Client* nord = store->create<Client>(QStringLiteral("Atelier Nord"), true);
    for (int index = 1; index <= 40; ++index)
        addInvoice(*store, nord, "invoice", "issued",
            QStringLiteral("F-2026-%1").arg(index, 4, 10, QChar(u'0')), day(2026, 2, 1 + index % 27),
            1000 * index);
    ASSERT_TRUE(store->save());
    QWidget window;
    window.resize(1000, 1100);
    auto* layout = new QVBoxLayout(&window);
    window.show();
    QCoreApplication::processEvents();
    // The view has no parent until addWidget() gives it to the window, which then deletes it. The
    // window is declared after the store, so the view goes before the store it reads.
    auto* view = new DocumentsView(DocumentKind::invoice, *store);
    ASSERT_FALSE(view->loading());
    layout->addWidget(view);
    // What comes before the paint, without the turns that follow it, then the frame.
    QCoreApplication::sendPostedEvents();
    QWidget* sight = view->list()->viewport();
    // Shows that the layout has given the list its real height in the 1100-pixel window; at a
    // smaller size the check on the bottom lines would prove nothing.
    ASSERT_GT(sight->height(), 800);
    const QImage frame = window.grab().toImage();
    // In its last hundred pixels, lines drawn across a card (its surface, not the screen behind it).
    int cardLines = 0;
    for (int y = sight->height() - 100; y < sight->height(); ++y) {
        const QPoint middle = sight->mapTo(&window, QPoint(sight->width() / 2, y));
        // The colour behind is taken 2 pixels from the list's left edge, beside the cards and at
        // the same height as the pixels compared. Points are mapped to the window because the
        // image is of the whole window.
        const QRgb behind = frame.pixel(sight->mapTo(&window, QPoint(2, y)));
        int inked = 0;
        for (int x = middle.x() - 100; x < middle.x() + 100; ++x)
            if (frame.pixel(x, middle.y()) != behind) ++inked;
        // Of the 200 pixels read across the middle, more than 150 must differ from the background,
        // which a card's surface gives and a few letters would not. Gaps between cards do not
        // count, so just over half of the 100 lines is enough.
        if (inked > 150) ++cardLines;
    }
    EXPECT_GT(cardLines, 50) << "no card at the bottom of the list's first frame";
}
