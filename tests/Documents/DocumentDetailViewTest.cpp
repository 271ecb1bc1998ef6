#include "Documents/views/DocumentDetailView.h"

#include "Documents/Rendering/DocumentPDF.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/DocumentEditor.h"
#include "Documents/views/DocumentSubjects.h"
#include "Documents/views/DocumentsView.h"
#include "Documents/views/IssuedContent.h"
#include "Documents/views/LineEditorRow.h"
#include "Documents/views/PDFPreview.h"
#include "Documents/views/PaymentSheet.h"
#include "Documents/views/PreviewSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Documents/views/SendMailSheet.h"
#include "Documents/views/SignatureSheet.h"
#include "EngineFixture.h"
#include "FakeLauncher.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/UserDefaults.h"
#include "Model/RecurringInvoice.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Shell/ExportCenter.h"
#include "Shell/ExportPresenter.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/NumberFields.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UI/Surfaces.h"
#include "UserInput.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tavolin;
using tavolin::testing::galleryPath;
using tavolin::testing::HeldWorkers;
using tavolin::testing::workersSettle;
using namespace tavolin::testing;

namespace {

class DetailScreen : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        french.emplace(AppLanguage::french);
        SpringValue::setAnimationsEnabled(false);
    }

    std::unique_ptr<DocumentDetailView> screen(Document* document, AppNavigation* navigation = nullptr)
    {
        auto view = std::make_unique<DocumentDetailView>(*document, *context, navigation);
        view->setTransferBase(base.path());
        view->setLauncher(launcher);
        view->resize(1100, 780);
        // The days to or past the due date are counted from a fixed day, after the documents' due dates.
        if (IssuedContent* issued = view->issuedContent())
            issued->setClock([] { return day(2026, 3, 20); }, Calendar::current());
        view->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(workersSettle([&] {
            const IssuedContent* issued = view->issuedContent();
            return issued && issued->isPreviewLoading();
        }));
        return view;
    }

    // Waits for `count` more turns of the screen's watch over its document: what a change of the
    // document does comes at such a turn.
    static void watched(DocumentDetailView& view, int count)
    {
        QSignalSpy ticks(view.findChild<QTimer*>(QStringLiteral("detailTicker")), &QTimer::timeout);
        ASSERT_TRUE(ticks.isValid());
        ASSERT_TRUE(QTest::qWaitFor([&] { return ticks.size() >= count; }, 10000));
    }

    static void confirm(PremiumAlertModifier* alert)
    {
        ASSERT_TRUE(alert->isPresented());
        ASSERT_NE(alert->inPlaceCard(), nullptr);
        alert->inPlaceCard()->confirmButton()->click();
        QCoreApplication::processEvents();
    }

    static QStringList menuTitles(const DocumentDetailView& view)
    {
        QStringList titles;
        if (view.menu())
            for (QAction* action : view.menu()->actions())
                if (!action->isSeparator()) titles << action->text();
        return titles;
    }

    std::optional<AppLanguage::Override> french;
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();
    QTemporaryDir base;
};

} // namespace

TEST_F(DetailScreen, ADraftIsIssuedOnlyThroughItsConfirmationAndARefusalStaysOnTheLine)
{
    Document* invoice
        = DocumentWorkflow::make(DocumentKind::invoice, client, std::nullopt, std::nullopt, *context);
    invoice->setIssueDate(day(2026, 2, 2));
    ASSERT_TRUE(context->save());
    auto view = screen(invoice);
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(view->header()->titleLabel()->text(), QStringLiteral("Facture (brouillon)"));
    // A save of the editor that fails is shown on the line, not only over the window.
    Q_EMIT view->editor()->saveFailed(QStringLiteral("Le disque est plein."));
    EXPECT_EQ(view->errorMessage(), QStringLiteral("Le disque est plein."));
    ASSERT_NE(view->primaryButton(), nullptr);
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Valider la facture"));

    // The print language is chosen from the badge and shown by it.
    view->setLanguage(AppLanguage::english);
    EXPECT_EQ(printLanguage(*invoice), AppLanguage::english);
    QStringList badges;
    for (QToolButton* button : view->header()->findChildren<QToolButton*>())
        badges << button->accessibleName();
    EXPECT_TRUE(badges.contains(QStringLiteral("Langue du document : Anglais")))
        << qPrintable(badges.join(u'|'));

    // Ctrl+Return asks first.
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QTest::keyClick(view.get(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(invoice->number()); // only the confirmation issues
    confirm(view->issueConfirmation());
    EXPECT_FALSE(invoice->number());
    EXPECT_EQ(view->errorMessage(), QStringLiteral("Ajoutez au moins une ligne avec un montant."));
    EXPECT_TRUE(view->errorLine()->isVisible());

    DocumentLine line;
    line.label = QStringLiteral("Atelier");
    line.unitPriceCents = 50000;
    invoice->setLines({line});
    view->trigger(DetailBar::Action::issue);
    confirm(view->issueConfirmation());
    EXPECT_EQ(invoice->number(), QStringLiteral("F-2026-0001"));
    EXPECT_EQ(view->errorMessage(), std::nullopt);
    EXPECT_FALSE(view->errorLine()->isVisible());
    EXPECT_EQ(view->editor(), nullptr); // an issued invoice shows the issued view
    ASSERT_NE(view->issuedContent(), nullptr);
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Enregistrer un paiement"));
    EXPECT_EQ(view->header()->titleLabel()->text(), QStringLiteral("Facture F-2026-0001"));
}

TEST_F(DetailScreen, TheMailProgramOpensOnlyOnceTheSheetHasClosedWithAChoice)
{
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    auto view = screen(quote);
    ASSERT_NE(view->editor(), nullptr); // an issued quote not yet sent can still change

    view->trigger(DetailBar::Action::sendMail);
    auto sheets = view->findChildren<SendMailSheet*>();
    ASSERT_EQ(sheets.size(), 1);
    sheets.first()->reject();
    QCoreApplication::processEvents();
    EXPECT_TRUE(launcher->drafts.isEmpty());
    EXPECT_FALSE(quote->sentAt());

    view->trigger(DetailBar::Action::sendMail);
    QCoreApplication::processEvents();
    sheets = view->findChildren<SendMailSheet*>();
    ASSERT_EQ(sheets.size(), 1);
    sheets.first()->setLanguage(AppLanguage::english);
    sheets.first()->findChildren<CircleIconButton*>().first()->click();
    EXPECT_TRUE(launcher->drafts.isEmpty()); // not from inside the sheet
    QCoreApplication::processEvents();
    ASSERT_EQ(launcher->drafts.size(), 1);
    EXPECT_TRUE(QFileInfo(launcher->attachment(0)).fileName().startsWith(QStringLiteral("Quote")));
    EXPECT_TRUE(quote->sentAt());
    EXPECT_EQ(view->errorMessage(), std::nullopt);
    EXPECT_EQ(view->editor(), nullptr); // sent: the issued view from now on
    EXPECT_TRUE(menuTitles(*view).contains(QStringLiteral("Modifier (nouvelle version)")));
}

TEST_F(DetailScreen, AMailNothingTookLeavesTheQuoteUnsentAndOffersThePDF)
{
    ExportCenter::shared().setPending(std::nullopt);
    launcher->mailProgram = false;
    launcher->opens = false; // no "mailto:" handler, no file manager
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    auto view = screen(quote);
    view->sendMail(false, AppLanguage::german);
    EXPECT_FALSE(quote->sentAt());
    EXPECT_EQ(quote->statusRaw(), QStringLiteral("issued"));
    ASSERT_TRUE(view->errorMessage());
    EXPECT_TRUE(view->errorMessage()->contains(QStringLiteral("rien n'a été envoyé")));
    ASSERT_TRUE(view->errorAction()->isVisible());
    EXPECT_EQ(view->errorAction()->text(), QStringLiteral("Enregistrer le PDF…"));
    view->grab().save(galleryPath(QStringLiteral("detail-mail-failed.png")));

    // The PDF the mail was to carry, in its language, goes to the save dialog.
    view->errorAction()->click();
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_EQ(pending->name, DocumentPDF::fileName(*quote, AppLanguage::german));
    EXPECT_TRUE(pending->file.contents.startsWith("%PDF"));
    ExportCenter::shared().setPending(std::nullopt);

    // A file manager that does not answer is told on the line too.
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 3));
    auto invoiceView = screen(invoice);
    invoiceView->refreshShareFile();
    ASSERT_TRUE(invoiceView->shareFile());
    invoiceView->trigger(DetailBar::Action::showInFolder);
    ASSERT_FALSE(launcher->opened.isEmpty());
    EXPECT_EQ(
        launcher->opened.last(), QUrl::fromLocalFile(QFileInfo(*invoiceView->shareFile()).absolutePath()));
    EXPECT_EQ(invoiceView->errorMessage(),
        QStringLiteral("Le dossier n'a pas pu être ouvert : aucun gestionnaire de fichiers n'a répondu."));
}

TEST_F(DetailScreen, EscapeClosesEverySheetThroughItsOwnClose)
{
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    auto view = screen(quote);
    const auto escape = [](QDialog* opened) {
        QPointer<QDialog> sheet(opened);
        ASSERT_TRUE(sheet);
        sheet->show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(sheet->isVisible());
        // The key goes where the user's focus is, inside the sheet.
        QWidget* target = sheet->focusWidget() ? sheet->focusWidget() : sheet.data();
        QTest::keyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_TRUE(!sheet || !sheet->isVisible()) << sheet->metaObject()->className();
    };
    for (CircleIconButton* button : view->header()->findChildren<CircleIconButton*>())
        if (button->systemName() == QStringLiteral("eye.fill")) button->click();
    escape(view->findChild<PreviewSheet*>());
    view->trigger(DetailBar::Action::sign);
    escape(view->findChild<SignatureSheet*>());
    EXPECT_FALSE(quote->signedAt());
    view->trigger(DetailBar::Action::deposit);
    escape(view->findChild<DepositSheet*>());
    view->trigger(DetailBar::Action::sendMail);
    escape(view->findChild<SendMailSheet*>());
    QCoreApplication::processEvents();
    EXPECT_TRUE(launcher->drafts.isEmpty());

    // The subjects sheet closes as its button does: saving what was typed.
    DocumentSubjectsSheet subjects(context.get(), view.get());
    subjects.show();
    QTest::keyClicks(subjects.newSubjectField(), QStringLiteral("Maintenance"));
    subjects.addButton()->click();
    escape(&subjects);
    EXPECT_FALSE(context->hasChanges());
}

// An issued invoice opens without drawing its PDF on the window's thread, for its preview or for its
// share copy: the copy is written from the preview's drawing once a worker has made it.
TEST_F(DetailScreen, AnIssuedInvoiceOpensWithoutDrawingItsPDFOnTheWindowsThread)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 3), 345600);
    const int renders = DocumentPDF::renderCount();
    HeldWorkers held;
    auto view = std::make_unique<DocumentDetailView>(*invoice, *context, nullptr);
    view->setTransferBase(base.path());
    view->setLauncher(launcher);
    view->resize(1100, 780);
    view->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(DocumentPDF::renderCount(), renders);
    EXPECT_FALSE(view->shareFile());

    held.release();
    ASSERT_TRUE(workersSettle([&] { return view->issuedContent()->isPreviewLoading(); }));
    EXPECT_EQ(DocumentPDF::renderCount(), renders + 1); // one drawing serves both
    ASSERT_TRUE(view->shareFile());
    QFile copy(*view->shareFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), view->issuedContent()->preview()->data());
    EXPECT_EQ(view->issuedContent()->preview()->pageCount(), 1);
}

TEST_F(DetailScreen, ScreensOfAQuoteAnInvoiceAndACreditNote)
{
    Document* quote = draft(DocumentKind::quote, day(2026, 2, 2));
    quote->setTitle(QStringLiteral("Refonte de la vitrine"));
    ASSERT_TRUE(context->save());
    {
        auto view = screen(quote);
        EXPECT_EQ(view->header()->titleLabel()->text(), QStringLiteral("Devis (brouillon)"));
        EXPECT_EQ(view->menu(), nullptr);
        view->grab().save(galleryPath(QStringLiteral("detail-draft-quote.png")));

        // The preview shows the draft as it prints now.
        for (CircleIconButton* button : view->header()->findChildren<CircleIconButton*>())
            if (button->systemName() == QStringLiteral("eye.fill")) button->click();
        const auto previews = view->findChildren<PreviewSheet*>();
        ASSERT_EQ(previews.size(), 1);
        EXPECT_TRUE(previews.first()->failure().isEmpty());
        // It saves the very pages it shows.
        ASSERT_TRUE(previews.first()->exportButton()->isEnabled());
        previews.first()->save();
        previews.first()->presenter()->save(base.filePath(QStringLiteral("Aperçu.pdf")));
        QFile saved(base.filePath(QStringLiteral("Aperçu.pdf")));
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_EQ(saved.readAll(), previews.first()->preview()->data());
        EXPECT_EQ(previews.first()->message(), QStringLiteral("Enregistré : Aperçu.pdf"));
        EXPECT_TRUE(workersSettle([&] { return previews.first()->preview()->isLoading(); }));
        previews.first()->grab().save(galleryPath(QStringLiteral("detail-preview.png")));
        previews.first()->close();
    }

    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 3));
    invoice->setTitle(QStringLiteral("Site vitrine"));
    ASSERT_TRUE(context->save());
    {
        auto view = screen(invoice);
        EXPECT_EQ(view->editor(), nullptr);
        view->refreshShareFile();
        ASSERT_TRUE(view->shareFile());
        EXPECT_TRUE(view->shareFile()->startsWith(base.path()));
        // A document that does not change is not written again.
        const QDateTime written = QFileInfo(*view->shareFile()).lastModified();
        watched(*view, 2);
        EXPECT_FALSE(view->writesShareFile());
        EXPECT_EQ(QFileInfo(*view->shareFile()).lastModified(), written);
        EXPECT_EQ(menuTitles(*view),
            (QStringList{QStringLiteral("Envoyer par e-mail…"), QStringLiteral("Relancer par e-mail…"),
                QStringLiteral("Afficher dans le dossier"), QStringLiteral("Exporter en PDF…"),
                QStringLiteral("Exporter en Factur-X…"), QStringLiteral("Dupliquer"),
                QStringLiteral("Corriger"), QStringLiteral("Créer un avoir"),
                QStringLiteral("Facturation récurrente…")}));
        QCoreApplication::processEvents();
        view->grab().save(galleryPath(QStringLiteral("detail-issued-invoice.png")));
        view->menu()->popup(view->mapToGlobal(QPoint(700, 80)));
        QCoreApplication::processEvents();
        view->menu()->grab().save(galleryPath(QStringLiteral("detail-invoice-menu.png")));
        view->menu()->close();
    }

    auto note = DocumentWorkflow::createCreditNote(*invoice, *context);
    ASSERT_TRUE(note);
    ASSERT_TRUE(DocumentWorkflow::issue(**note, day(2026, 2, 4), *context));
    {
        auto view = screen(*note);
        EXPECT_EQ(view->primaryButton(), nullptr);
        // A numbered document's share copy is written as soon as it is shown.
        EXPECT_EQ(menuTitles(*view),
            (QStringList{QStringLiteral("Afficher dans le dossier"), QStringLiteral("Exporter en PDF…"),
                QStringLiteral("Dupliquer")}));
        view->grab().save(galleryPath(QStringLiteral("detail-credit-note.png")));
    }
}

// The credit note of an invoice paid in full owes the client its amount: its screen gives it back, by keys
// alone, through the payment sheet's refund form.
TEST_F(DetailScreen, ACreditNoteOfAPaidInvoiceGivesItsAmountBackByKeys)
{
    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 2)); // 1 000,00 + 200,00
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 120000, day(2026, 2, 3), PaymentMethod::transfer, {}, std::nullopt, *context));
    Document* note = creditNote(*invoice, day(2026, 2, 4), 20000); // 200,00 + 40,00
    ASSERT_TRUE(note);

    auto view = screen(note);
    ASSERT_NE(view->primaryButton(), nullptr);
    EXPECT_EQ(view->primaryButton()->text(), QStringLiteral("Enregistrer un remboursement"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(view->primaryButton())->text(QAccessible::Name),
        QStringLiteral("Enregistrer un remboursement"));
    view->grab().save(galleryPath(QStringLiteral("detail-credit-note-to-refund.png")));
    ASSERT_TRUE(showActive(*view));
    view->primaryButton()->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_Space);
    QPointer<PaymentSheet> sheet = view->findChild<PaymentSheet*>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_TRUE(sheet->entry().isRefund());
    EXPECT_EQ(sheet->amountField()->cents(), 24000);
    pressKey(Qt::Key_Return);
    ASSERT_EQ(invoice->payments().size(), 2);
    EXPECT_TRUE(!sheet || !sheet->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(workersSettle([&] { return view->primaryButton() != nullptr; }));
    EXPECT_EQ(view->primaryButton(), nullptr) << "nothing left to give back";
    EXPECT_EQ(view->errorMessage(), std::nullopt);
}

// While a project is typed, its share copy waits until the content has stood still.
TEST_F(DetailScreen, TheShareCopyOfAProjectIsRewrittenOnlyOnceTheTypingStops)
{
    Document* project = draft(DocumentKind::invoice, day(2026, 2, 2));
    ASSERT_TRUE(context->save());
    auto view = screen(project);
    EXPECT_FALSE(view->shareFile()); // not at once: a project is still being written
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->shareFile().has_value(); }, 10000));
    const QString path = *view->shareFile();
    const QDateTime first = QFileInfo(path).lastModified();

    // The turn that sees the change waits for the typing to stop.
    project->setTitle(QStringLiteral("Nouvel objet"));
    watched(*view, 1);
    EXPECT_FALSE(view->writesShareFile());
    EXPECT_EQ(QFileInfo(path).lastModified(), first);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return view->shareFile() && QFileInfo(*view->shareFile()).lastModified() > first; }, 10000));
    EXPECT_TRUE(menuTitles(*view).contains(QStringLiteral("Afficher dans le dossier")));
}

// A project's share copy is drawn and written by a worker once the typing has stopped: the window
// never waits for it, and the header offers the folder once the copy is there.
TEST_F(DetailScreen, TheShareCopyIsDrawnAndWrittenByAWorker)
{
    Document* project = draft(DocumentKind::invoice, day(2026, 2, 2));
    project->setTitle(QStringLiteral("Étude préalable"));
    ASSERT_TRUE(context->save());
    auto view = screen(project);
    const int renders = DocumentPDF::renderCount();
    {
        HeldWorkers held;
        QTest::qWait(1200); // longer than the pause the copy waits for
        EXPECT_TRUE(view->writesShareFile());
        EXPECT_FALSE(view->shareFile());
        EXPECT_EQ(DocumentPDF::renderCount(), renders);
        EXPECT_FALSE(menuTitles(*view).contains(QStringLiteral("Afficher dans le dossier")));
    }
    ASSERT_TRUE(workersSettle([&] { return view->writesShareFile(); }));
    ASSERT_TRUE(view->shareFile());
    QFile copy(*view->shareFile());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), *DocumentPDF::data(*project, *company));
    EXPECT_TRUE(menuTitles(*view).contains(QStringLiteral("Afficher dans le dossier")));
}

// The sheets of the bar hand their choice back to the screen, which makes the deposit or the template.
TEST_F(DetailScreen, TheSheetsOfTheBarActOnTheDocument)
{
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    auto quoteScreen = screen(quote);
    std::optional<QUuid> requested;
    QObject::connect(quoteScreen.get(), &DocumentDetailView::selectionRequested,
        [&](const std::optional<QUuid>& id) { requested = id; });
    quoteScreen->trigger(DetailBar::Action::deposit);
    const auto deposits = quoteScreen->findChildren<DepositSheet*>();
    ASSERT_EQ(deposits.size(), 1);
    deposits.first()->confirmButton()->click();
    ASSERT_TRUE(requested);
    const auto deposit = context->fetch<Document>([&](const Document& d) { return d.id() == *requested; });
    ASSERT_EQ(deposit.size(), 1);
    EXPECT_EQ(deposit.first()->invoiceType(), InvoiceType::deposit);
    EXPECT_EQ(quoteScreen->errorMessage(), std::nullopt);

    Document* invoice = issued(DocumentKind::invoice, day(2026, 2, 3));
    auto invoiceScreen = screen(invoice);
    ASSERT_NE(invoiceScreen->issuedContent(), nullptr);
    invoiceScreen->trigger(DetailBar::Action::recordPayment);
    const auto payments = invoiceScreen->findChildren<PaymentSheet*>();
    ASSERT_EQ(payments.size(), 1);
    payments.first()->reject();
    invoiceScreen->trigger(DetailBar::Action::recurring);
    const auto recurring = invoiceScreen->findChildren<RecurringSheet*>();
    ASSERT_EQ(recurring.size(), 1);
    recurring.first()->confirmButton()->click();
    EXPECT_EQ(context->count<RecurringInvoice>(), 1);
    EXPECT_EQ(invoiceScreen->errorMessage(), std::nullopt);
}

// The list shows the screen of the selected document; what the screen makes is shown next, in the
// invoices section when a quote becomes an invoice.
TEST_F(DetailScreen, TheListFollowsWhatTheScreenMakesAndDeletes)
{
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    navigation.setSection(AppSection::quotes);
    Document* quote = issued(DocumentKind::quote, day(2026, 2, 2));
    Document* draftQuote = draft(DocumentKind::quote, day(2026, 2, 3));
    ASSERT_TRUE(context->save());

    DocumentsView quotes(DocumentKind::quote, *context);
    quotes.setNavigation(&navigation);
    quotes.resize(1300, 780);
    quotes.show();
    navigation.setSelectedDocumentID(quote->id());
    ASSERT_NE(quotes.detailView(), nullptr);
    DocumentDetailView* shown = quotes.detailView();
    ASSERT_TRUE(context->save()); // a save elsewhere keeps the same screen
    QCoreApplication::processEvents();
    EXPECT_EQ(quotes.detailView(), shown);

    // A numbered quote is not deleted: the refusal stays in view, and so does the quote.
    shown->deleteDraft();
    EXPECT_EQ(
        shown->errorMessage(), QStringLiteral("Ce document est déjà émis : il ne peut plus être modifié."));
    EXPECT_EQ(navigation.selectedDocumentID(), quote->id());
    QCoreApplication::processEvents();
    EXPECT_EQ(quotes.detailView(), shown);

    shown->convertToInvoice();
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    ASSERT_TRUE(navigation.selectedDocumentID());
    const auto made = context->fetch<Document>(
        [&](const Document& d) { return d.id() == *navigation.selectedDocumentID(); });
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(kind(*made.first()), DocumentKind::invoice);
    QCoreApplication::processEvents();
    EXPECT_EQ(quotes.detailView(), nullptr); // an invoice is not shown among the quotes

    DocumentsView invoices(DocumentKind::invoice, *context);
    invoices.setNavigation(&navigation);
    ASSERT_NE(invoices.detailView(), nullptr);
    EXPECT_EQ(&invoices.detailView()->document(), made.first());

    navigation.setSelectedDocumentID(draftQuote->id());
    ASSERT_NE(quotes.detailView(), nullptr);
    quotes.detailView()->deleteDraft();
    EXPECT_EQ(navigation.selectedDocumentID(), std::nullopt);
    EXPECT_TRUE(draftQuote->isDeleted());
    QCoreApplication::processEvents();
    EXPECT_EQ(quotes.detailView(), nullptr);
}

// A draft clicked in the list: its screen is made in the pane already on screen, as the list makes it.
// The first frame painted shows the header and every card of the form at their own heights, not
// squeezed into the sizes they had before the header chose its arrangement, and the rows below it
// come later.
TEST_F(DetailScreen, TheFirstFrameOfADraftShowsItsHeaderAndFormWhole)
{
    Document* quote = draft(DocumentKind::quote, day(2026, 2, 2));
    QList<DocumentLine> lines;
    for (int index = 0; index < 10; ++index) {
        DocumentLine line = quote->lines().first();
        line.id = QUuid::createUuid();
        line.label = QStringLiteral("Ligne %1").arg(index + 1);
        lines << line;
    }
    quote->setLines(lines);
    ASSERT_TRUE(context->save());
    QWidget pane;
    auto* paneLayout = new QVBoxLayout(&pane);
    paneLayout->setContentsMargins(0, 0, 0, 0);
    pane.resize(440, 700);
    pane.show();
    QApplication::processEvents();

    struct FirstFrame : QObject {
        QWidget* pane;
        QStringList squeezed;
        bool painted = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (painted || event->type() != QEvent::Paint
                || !pane->isAncestorOf(qobject_cast<QWidget*>(watched)))
                return false;
            painted = true;
            auto* view = pane->findChild<DocumentDetailView*>();
            QList<QWidget*> shown{view->header()};
            for (PremiumCard* card : view->findChildren<PremiumCard*>())
                if (card->isVisible()) shown << card;
            for (QWidget* widget : shown)
                if (widget->height() < widget->minimumSizeHint().height())
                    squeezed << QStringLiteral("%1 %2 < %3")
                                    .arg(widget->metaObject()->className())
                                    .arg(widget->height())
                                    .arg(widget->minimumSizeHint().height());
            return false;
        }
    } frame;
    frame.pane = &pane;
    qApp->installEventFilter(&frame);
    auto* view = new DocumentDetailView(*quote, *context, nullptr, &pane);
    view->setTransferBase(base.path());
    view->setLauncher(launcher);
    paneLayout->addWidget(view);
    for (int turn = 0; turn < 20 && !frame.painted; ++turn)
        QTest::qWait(5);
    qApp->removeEventFilter(&frame);
    ASSERT_TRUE(frame.painted);
    EXPECT_TRUE(frame.squeezed.isEmpty()) << frame.squeezed.join(QStringLiteral(", ")).toStdString();
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_LT(view->editor()->findChildren<LineEditorRow*>().size(), 10);
    pane.grab().save(galleryPath(QStringLiteral("detail-draft-first-frame.png")));
}
