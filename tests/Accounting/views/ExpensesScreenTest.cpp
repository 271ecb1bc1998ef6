/*
 * Drives the purchases screen and its expense sheet with the calls, keys, drags and drops of a
 * user, then checks what is shown and what the store holds. A file given to the screen goes
 * through two steps: a worker judges it, which ends with fileExamined and, if it is accepted, an
 * open sheet; then a PDF or photo is read, which ends with readingApplied and the fields filled. A
 * file attached in the sheet has a verdict of its own, attachmentExamined. The tests wait for
 * these signals before they look, and count entities to show that a refusal left nothing behind.
 */
#include "../ReceiptSamples.h"
#include "Accounting/Registers/ReceiptFiles.h"
#include "Accounting/Registers/Recurring.h"
#include "Accounting/views/AttachmentPreview.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/RegisterLists.h"
#include "Foundation/HeifImages.h"
#include "Foundation/WorkerPool.h"
#include "Installed.h"
#include "Model/Attachment.h"
#include "Model/FixedAsset.h"
#include "Model/RecurringExpense.h"
#include "RegisterScreensFixture.h"
#include "Shell/ExportCenter.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UI/PremiumHeader.h"

#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Dates are placed in the current year, the one the screen opens on, so the counts do not depend
// on the year the tests run in.
class ExpensesScreenTest : public RegisterScreensFixture {
protected:
    // A company on the accrual basis with a year of purchases: a monthly series, a bill overdue and
    // one to pay later, a computer turned into an asset.
    void fillYear()
    {
        setLegalForm(*company, LegalForm::sasu);
        Expense* hosting = expense(thisYear(1, 5), 1999, "OVHcloud", "Hébergement VPS", "hosting");
        hosting->setVatCents(333);
        hosting->setAttachmentFileName(QStringLiteral("A.pdf"));
        // The series already holds January's expense and is next due on 05/02.
        auto* series = context->create<RecurringExpense>(1, thisYear(2, 5));
        series->setExpenseIDs({hosting->id()});
        series->setSupplier(hosting->supplier());
        series->setAmountCents(1999);
        overdue = expense(thisYear(2, 1), 45000, "Cabinet Leroy", "Honoraires FA-2026-118", "fees");
        overdue->setReference(QStringLiteral("FA-2026-118"));
        overdue->markUnpaid();
        // Counted from today, so that it is three days late whenever the test runs; the other bill
        // is due in twenty days and is never late.
        overdue->setDueDate(Calendar::current().startOfDay(QDate::currentDate().addDays(-3)));
        Expense* later = expense(thisYear(2, 12), 12000, "EDF", "Électricité", "energy");
        later->markUnpaid();
        later->setDueDate(Calendar::current().startOfDay(QDate::currentDate().addDays(20)));
        computer = expense(thisYear(3, 2), 180000, "LDLC", "Ordinateur portable", "hardware");
        computer->setVatCents(30000);
        // The asset is worth the price without VAT: 1 800,00 less 300,00 is 1 500,00. The
        // expense's identifier, set below, is what ties the two together.
        auto* asset
            = context->create<FixedAsset>(QStringLiteral("Ordinateur portable"), 150000, thisYear(3, 2));
        asset->setExpenseID(computer->id());
        expense(thisYear(3, 9), 3450, "", "Repas client", "meals");
        ASSERT_TRUE(context->save());
    }
    // Null until fillYear has run.
    Expense* overdue = nullptr;
    Expense* computer = nullptr;
};

// A file dropped or imported is read and judged on a worker; its expense comes when the verdict does.
void addFile(ExpensesView* view, const QString& path)
{
    // The spy is in place before the file is handed over, so the signal cannot be missed. Its wait
    // runs the event loop, through which the worker's verdict reaches the screen.
    QSignalSpy examined(view, &ExpensesView::fileExamined);
    view->addExpense(path);
    ASSERT_TRUE(examined.wait(20000)) << path.toStdString();
}

// A file the user will choose, written into `folder`.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& bytes)
{
    // An ASSERT cannot be used in a function that returns a value. The bytes are on disk once the
    // function returns, since the file closes as it goes out of scope.
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// The same wait for the sheet, which announces its verdicts with its own signal; the screen's
// fileExamined says nothing of them.
void attachFile(ExpenseEditor* editor, const QString& path)
{
    QSignalSpy examined(editor, &ExpenseEditor::attachmentExamined);
    editor->attach(path);
    ASSERT_TRUE(examined.wait(20000)) << path.toStdString();
}

} // namespace

TEST_F(ExpensesScreenTest, TheYearsRegisterAndTheBillsToPay)
{
    fillYear();
    // Run as of 06/03, the series due on 05/02 creates that month's expense and the one of 05/03:
    // two.
    ASSERT_EQ(Recurring::runDueExpenses(*context,
                  Instant::fromDateTime(QDateTime(QDate(QDate::currentDate().year(), 3, 6), QTime(9, 0)))),
        2);
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    picture(QStringLiteral("purchases-register"));
    // The five expenses of fillYear and the two the series has just created.
    EXPECT_EQ(view->displayed().size(), 7);
    EXPECT_TRUE(view->header()->subtitleLabel()->text().startsWith(QStringLiteral("7 dépense(s) · ")));
    ASSERT_TRUE(view->filterControl());

    view->setListFilter(PurchasesRegister::ListFilter::toPay);
    settle();
    ASSERT_EQ(view->displayed().size(), 2);
    EXPECT_EQ(view->displayed().first().id, overdue->id()); // due first
    // 450,00 + 120,00, of which the first is past its due date.
    EXPECT_EQ(view->header()->subtitleLabel()->text(),
        QStringLiteral("2 à payer · 570,00\u00A0€ · dont 1 en retard"));
    picture(QStringLiteral("purchases-to-pay"));

    // The category narrows the bills to pay, it does not replace that filter: the electricity bill
    // alone is both. It has to be lifted again before the export, as does the filter.
    view->setCategory(ExpenseCategory::energy);
    EXPECT_EQ(view->displayed().size(), 1);
    view->setCategory(std::nullopt);
    view->setListFilter(PurchasesRegister::ListFilter::all);

    view->exportFile(true);
    const auto csv = ExportCenter::shared().pending();
    ASSERT_TRUE(csv);
    EXPECT_EQ(csv->name, QStringLiteral("Dépenses %1.csv").arg(QDate::currentDate().year()));
    // One line end more than the seven rows.
    EXPECT_EQ(QString::fromUtf8(csv->file.contents).count(QStringLiteral("\r\n")), 8);
    // The second export takes the place of the first as the pending file.
    view->exportFile(false);
    ASSERT_TRUE(ExportCenter::shared().pending()->file.contents.startsWith("%PDF"));
    QFile pdf(galleryPath(QStringLiteral("purchases-register.pdf")));
    // Written to the gallery so that the page can be looked at.
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(ExportCenter::shared().pending()->file.contents);
}

TEST_F(ExpensesScreenTest, AMicroEntrepreneurKeepsTheRegisterOfPurchases)
{
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    picture(QStringLiteral("purchases-empty"));
    EXPECT_FALSE(view->filterControl());
    // Asking for the bills to pay is a flag the screen takes and clears once the event loop runs.
    // This company has no such list, so the flag must still be cleared but the list stays the
    // whole register.
    navigation.setPendingPayablesFilter(true);
    QTest::qWait(10);
    EXPECT_FALSE(navigation.pendingPayablesFilter());
    EXPECT_FALSE(view->showsPayables());
    view->exportFile(true);
    EXPECT_EQ(ExportCenter::shared().pending()->name,
        QStringLiteral("Registre des achats %1.csv").arg(QDate::currentDate().year()));

    // "Nouvelle dépense" from the menu opens a blank expense; closed untouched it goes away.
    navigation.setPendingNewExpense(true);
    QTest::qWait(10);
    ASSERT_TRUE(view->editor());
    // The blank expense is in the context as soon as the sheet opens, before any save; that is why
    // closing has to take it out again.
    EXPECT_EQ(context->count<Expense>(), 1);
    view->editor()->close();
    EXPECT_EQ(context->count<Expense>(), 0);
    // Escape and the window's close button end the sheet the same way.
    for (bool escape : {true, false}) {
        navigation.setPendingNewExpense(true);
        QTest::qWait(10);
        ASSERT_TRUE(view->editor());
        EXPECT_EQ(context->count<Expense>(), 1);
        // Escape goes through the dialog's own rejection. The qualified QDialog::close sends the
        // close event a window's button sends, whatever the sheet declares under that name.
        // Neither passes by the sheet's close() called above.
        if (escape)
            QTest::keyClick(view->editor(), Qt::Key_Escape);
        else
            view->editor()->QDialog::close();
        QTest::qWait(10);
        EXPECT_EQ(context->count<Expense>(), 0);
        // Creating and removing the blank expense must cancel out, leaving nothing to save.
        EXPECT_FALSE(context->hasChanges());
    }
}

TEST_F(ExpensesScreenTest, TheEditorOfARealBasisCompany)
{
    fillYear();
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    view->edit(*computer);
    ExpenseEditor* editor = view->editor();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->showsPayableCard());
    EXPECT_TRUE(editor->showsAssetCard());
    // The draft starts from the asset already tied to this expense.
    EXPECT_TRUE(editor->assetDraft().enabled);
    // Nothing has been changed yet, so there is nothing to save; the new kind below makes saving
    // possible.
    EXPECT_FALSE(editor->canSave());
    editor->setAssetKind(FixedAssetKind::furniture);
    // The kind brings its usual duration: 120 months are ten years, hence the 10 % a year
    // announced below. The stored asset keeps its old duration until the sheet is saved.
    EXPECT_EQ(editor->assetDraft().durationMonths, 120);
    EXPECT_TRUE(editor->canSave());
    EXPECT_TRUE(editor->depreciationPreview().startsWith(
        QStringLiteral("Amortissement linéaire de 1\u202F500,00\u00A0€ (10\u00A0% par an)")))
        << qPrintable(editor->depreciationPreview());
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("expense-editor-asset.png")));
    // The rate is in hundredths of a percent and the VAT is taken out of the price paid: 180000 ×
    // 550 / 10550 = 9383,9, rounded to 9384 cents.
    editor->applyVATRate(550);
    EXPECT_EQ(computer->vatCents(), 9384);
    editor->setPayable(true);
    EXPECT_TRUE(computer->isUnpaid());
    // Turning the expense into a bill gives it a due date worked out from its own date, without
    // the user typing one.
    EXPECT_EQ(computer->dueDate(), PurchasesRegister::defaultDueDate(computer->date(), Calendar::current()));
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("expense-editor-payable.png")));
    editor->setFrequency(PaymentFrequency::yearly);
    EXPECT_TRUE(
        editor->recurrenceNote().startsWith(QStringLiteral("Prochaine dépense créée automatiquement le ")));
    ASSERT_TRUE(editor->save());
    // The save writes more than the expense: the yearly series and the asset's new duration are in
    // the store too.
    EXPECT_TRUE(Recurring::series(*computer, *context));
    EXPECT_EQ(FixedAssetStore::asset(*computer, *context)->durationMonths(), 120);
}

TEST_F(ExpensesScreenTest, TheCategoryPicksTheAssetKindUntilTheUserChoosesOne)
{
    setLegalForm(*company, LegalForm::sasu);
    Expense* bought = expense(thisYear(3, 2), 180000, "LDLC", "Ordinateur portable", "other");
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    view->edit(*bought);
    ExpenseEditor* editor = view->editor();
    ASSERT_TRUE(editor);
    // The pickers by one of their choices: the expense's categories and the asset's kinds.
    const auto pickerOffering = [editor](const QString& raw) -> PremiumPicker* {
        // Finds a picker by a value it offers, as the sheet names none of them to the test. It
        // returns null when no picker has that value, which is checked before the first use.
        for (PremiumPicker* picker : editor->findChildren<PremiumPicker*>())
            for (const PremiumPicker::Option& option : picker->options())
                if (option.value.toString() == raw) return picker;
        return nullptr;
    };
    const auto choose = [](PremiumPicker* picker, const QString& raw) {
        // Triggers the menu's action as a click would, without opening the menu. A value that is
        // not offered fails the test instead of passing as a choice made.
        for (QAction* action : picker->menu()->actions())
            if (action->data().toString() == raw) return action->trigger();
        ADD_FAILURE() << "no choice " << raw.toStdString();
    };
    PremiumPicker* categories = pickerOffering(QStringLiteral("hardware"));
    PremiumPicker* kinds = pickerOffering(QStringLiteral("officeEquipment"));
    ASSERT_TRUE(categories && kinds);

    // The draft follows the category even while the asset is not enabled, so enabling it
    // afterwards finds a computer over 36 months.
    choose(categories, QStringLiteral("hardware"));
    EXPECT_EQ(editor->assetDraft().kind, FixedAssetKind::computer);
    EXPECT_EQ(editor->assetDraft().durationMonths, 36);
    EXPECT_EQ(kinds->label(), label(FixedAssetKind::computer));
    editor->setAssetEnabled(true);
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("expense-editor-asset-from-category.png")));

    // From here the kind is the user's: the next category may no longer change it, nor the 120
    // months that came with it.
    choose(kinds, QStringLiteral("furniture"));
    choose(categories, QStringLiteral("software"));
    EXPECT_EQ(editor->assetDraft().kind, FixedAssetKind::furniture);
    EXPECT_EQ(editor->assetDraft().durationMonths, 120);
    ASSERT_TRUE(editor->save());
    EXPECT_EQ(kind(*FixedAssetStore::asset(*bought, *context)), FixedAssetKind::furniture);
}

TEST_F(ExpensesScreenTest, AnExistingExpenseEmptiedIsKeptAndAFailedSaveIsShown)
{
    Expense* old = expense(thisYear(1, 5), 1200, "Free", "Box", "telecom");
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    view->edit(*old);
    ExpenseEditor* editor = view->editor();
    // The supplier and amount are cleared by keys, as a user does it, then a zero is typed so that
    // the expense looks as empty as a blank one.
    editor->supplierField()->selectAll();
    QTest::keyClick(editor->supplierField(), Qt::Key_Delete);
    editor->amountField()->selectAll();
    QTest::keyClick(editor->amountField(), Qt::Key_Delete);
    type(editor->amountField(), QStringLiteral("0"));
    ASSERT_EQ(old->amountCents(), 0);
    editor->close();
    EXPECT_EQ(context->count<Expense>(), 1); // never deleted by closing: it existed before

    view->edit(*old);
    editor = view->editor();
    type(editor->amountField(), QStringLiteral("15"));
    // The client is never put in the store, so a document that points to it makes the whole
    // context's save fail, though the expense itself has nothing wrong.
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* broken = context->create<Document>();
    broken->setClient(&stranger);
    EXPECT_FALSE(editor->save());
    // The sheet stays open with the reason, so that what was typed is not lost.
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->errorText().isEmpty());
    // Removed while its client, a local of this test, still exists.
    context->remove(broken);
}

TEST_F(ExpensesScreenTest, DroppedFilesBecomeExpensesReadInTheBackground)
{
    // Out of the VAT franchise, so that the receipt's VAT is expected in the expense.
    company->setVatFranchise(false);
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QTemporaryDir folder;
    const QString date = QDate::currentDate().addDays(-2).toString(QStringLiteral("dd/MM/yyyy"));
    const QString pdfPath = folder.filePath(QStringLiteral("ticket boulangerie.pdf"));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(receiptPDF(receiptLines(date)));
    pdf.close();

    // Set up before the file is added: the reading starts by itself after the verdict and could
    // end before a later spy.
    QSignalSpy landed(view, &ExpensesView::readingApplied);
    addFile(view, pdfPath);
    ASSERT_TRUE(view->editor());
    Expense& fromPDF = view->editor()->expense();
    // The name without its extension serves as label from the verdict on, before the reading has
    // found anything.
    EXPECT_EQ(fromPDF.label(), QStringLiteral("ticket boulangerie"));
    EXPECT_EQ(fromPDF.attachmentOriginalName(), QStringLiteral("ticket boulangerie.pdf"));
    ASSERT_TRUE(landed.wait(20000));
    EXPECT_EQ(fromPDF.supplier(), QStringLiteral("Boulangerie Du Port"));
    EXPECT_EQ(fromPDF.amountCents(), 2090);
    EXPECT_EQ(fromPDF.vatCents(), 109);
    QTest::qWait(30);
    view->editor()->grab().save(galleryPath(QStringLiteral("expense-editor-read.png")));
    // A sheet closed with content keeps its expense, unlike one closed blank: the photo's expense
    // is still used below after its own sheet has closed.
    view->editor()->close();

    const QString photoPath = folder.filePath(QStringLiteral("photo ticket.png"));
    ASSERT_TRUE(receiptPicture(receiptLines(date)).save(photoPath));
    addFile(view, photoPath);
    Expense& fromPhoto = view->editor()->expense();
    // A photo goes through text recognition, which takes longer than the text of a PDF, hence the
    // longer limit.
    ASSERT_TRUE(landed.wait(60000));
    EXPECT_EQ(fromPhoto.amountCents(), 2090);
    view->editor()->close();
    picture(QStringLiteral("purchases-after-drops"));

    // The bytes come from the store under the attachment's name, not from the file in the
    // temporary folder, so this shows what was really kept.
    AttachmentPreview preview(*ExpenseImport::receiptBytes(*fromPhoto.attachmentFileName(), *context),
        QStringLiteral("photo ticket.png"));
    EXPECT_EQ(preview.shownKind(), QStringLiteral("image"));
    preview.grab().save(galleryPath(QStringLiteral("attachment-preview.png")));

    // A file that cannot be read still gives an expense, and says why.
    addFile(view, folder.filePath(QStringLiteral("absent.pdf")));
    // Only the beginning is compared, as the reason that follows is not fixed here. The expense
    // exists without an attachment, whereas a file that was read and refused creates none.
    EXPECT_TRUE(view->errorText().startsWith(QStringLiteral("Justificatif non copié : ")));
    EXPECT_FALSE(view->editor()->expense().attachmentFileName());
}

TEST_F(ExpensesScreenTest, ASupplierEInvoiceFillsTheExpenseOnceOnly)
{
    setLegalForm(*company, LegalForm::sasu);
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    const QString path
        = fixturePath(QStringLiteral("third_party/einvoice-samples/CII/EN16931_Einfach.cii.xml"));
    addFile(view, path);
    ASSERT_TRUE(view->editor());
    Expense& filled = view->editor()->expense();
    EXPECT_FALSE(filled.supplier().isEmpty());
    EXPECT_NE(filled.amountCents(), 0);
    EXPECT_TRUE(filled.notes().startsWith(QStringLiteral("Facture électronique ")));
    EXPECT_TRUE(filled.attachmentFileName());
    // An electronic invoice gives its fields with the verdict itself, so no reading is left to
    // wait for.
    EXPECT_EQ(view->readingsRunning(), 0);
    // Saved so that the second passage of the same file meets an expense already stored.
    ASSERT_TRUE(view->editor()->save());

    addFile(view, path);
    EXPECT_TRUE(view->errorText().endsWith(QStringLiteral(" est déjà dans vos dépenses.")));
    // The same entity, not a copy: the screen opens the expense it already has instead of creating
    // one.
    EXPECT_EQ(&view->editor()->expense(), &filled);
    EXPECT_EQ(context->count<Expense>(), 1);
}

TEST_F(ExpensesScreenTest, ADropOfSeveralFilesMakesOneExpenseFromTheFirst)
{
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QTemporaryDir folder;
    QList<QUrl> urls;
    for (const char* name : {"facture orange.pdf", "ticket 2.pdf", "ticket 3.pdf"}) {
        const QString path = folder.filePath(QString::fromUtf8(name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(receiptPDF(receiptLines(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")))));
        urls.append(QUrl::fromLocalFile(path));
    }
    QMimeData web;
    // A link dragged from a browser is refused on entering, before anything could be dropped.
    web.setUrls({QUrl(QStringLiteral("https://exemple.fr/facture.pdf"))});
    QDragEnterEvent refused(QPoint(300, 300), Qt::CopyAction, &web, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &refused);
    EXPECT_FALSE(refused.isAccepted()); // only files of this computer

    QMimeData files;
    files.setUrls(urls);
    // The drag has to enter first, as it does with a real mouse; the highlight in the picture
    // below comes from that.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &enter);
    EXPECT_TRUE(enter.isAccepted());
    picture(QStringLiteral("purchases-drop-highlight"));
    // Both spies exist before the drop, which sets off the verdict and the reading one after the
    // other.
    QSignalSpy landed(view, &ExpensesView::readingApplied);
    QSignalSpy examined(view, &ExpensesView::fileExamined);
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view, &drop);
    ASSERT_TRUE(examined.wait(20000));
    QTest::qWait(20);
    ASSERT_TRUE(view->editor());
    // Three files dropped, one expense, labelled after the first.
    EXPECT_EQ(context->count<Expense>(), 1);
    EXPECT_EQ(view->editor()->expense().label(), QStringLiteral("facture orange"));
    // The reading may have ended during the waits above. A spy's wait counts only signals that
    // arrive after it is called, so the count is looked at first.
    ASSERT_TRUE(landed.count() > 0 || landed.wait(20000));
    EXPECT_EQ(view->editor()->expense().amountCents(), 2090);
}

TEST_F(ExpensesScreenTest, ABillOfAClosedMonthIsSeenLockedAndPaidOnAnOpenDay)
{
    setLegalForm(*company, LegalForm::sasu);
    Expense* bill = expense(thisYear(1, 12), 24000, "Cabinet Leroy", "Honoraires janvier", "fees");
    bill->setVatCents(4000);
    bill->markUnpaid();
    bill->setDueDate(thisYear(2, 12));
    // January is closed on 05/02, after the bill of 12/01 was entered, so the bill falls in the
    // closed period.
    ASSERT_TRUE(close(*company, thisYear(1, 31), thisYear(2, 5)));
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    view->edit(*bill);
    ExpenseEditor* editor = view->editor();
    ASSERT_TRUE(editor);
    // The locked sheet still opens for reading, with its fields disabled; paying the bill is the
    // one change made through it below.
    EXPECT_TRUE(editor->isLocked());
    EXPECT_FALSE(editor->canSave());
    EXPECT_FALSE(editor->supplierField()->isEnabled());
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("expense-editor-locked.png")));

    // Paid on a day of the closed month, it counts as paid on the first open day.
    editor->markAsPaid(thisYear(1, 20));
    EXPECT_FALSE(bill->isUnpaid());
    ASSERT_TRUE(bill->paidDate());
    // The 20/01 asked for falls before the end of the closure on 31/01, so the payment is dated
    // 01/02. Days are compared, not instants.
    EXPECT_EQ(Calendar::current().day(*bill->paidDate()), QDate(QDate::currentDate().year(), 2, 1));
}

TEST_F(ExpensesScreenTest, APeriodClosedWhileTheSheetIsOpenRefusesItsAssetAndSavesNothing)
{
    fillYear();
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    view->edit(*computer);
    ExpenseEditor* editor = view->editor();
    ASSERT_TRUE(editor);
    ASSERT_FALSE(editor->isLocked());
    editor->setAssetKind(FixedAssetKind::furniture);
    // Closed after the sheet opened unlocked and the asset was changed: the purchase of 02/03 is
    // now in a closed period, which the sheet can learn only by checking again when it saves.
    ASSERT_TRUE(close(*company, Calendar::current().startOfDay(QDate(QDate::currentDate().year(), 3, 31)),
        Instant::now().addingSeconds(60), Calendar::current()));
    EXPECT_FALSE(editor->save());
    EXPECT_EQ(editor->errorText(), ClosureError::of(ClosureError::locked).message());
    // The draft had moved to 120 months; the refusal must leave the stored asset alone.
    EXPECT_EQ(FixedAssetStore::asset(*computer, *context)->durationMonths(), 36); // the asset as it was
}

TEST_F(ExpensesScreenTest, AFileThatIsNoReceiptIsRefusedWhereverItComesInAndNothingIsStored)
{
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QTemporaryDir folder;
    // The loop below writes each byte, so none is left uninitialised. The formula gives the same
    // content on each run, so a failure can be repeated.
    QByteArray random(4096, Qt::Uninitialized);
    for (int i = 0; i < random.size(); ++i)
        random[i] = char((i * 7919 + 13) % 251);
    QFile taller(fixturePath(QStringLiteral("heic/taller-header.heic")));
    ASSERT_TRUE(taller.open(QIODevice::ReadOnly));
    const QString notAReceipt
        = QStringLiteral(" n'est ni un PDF ni une image lisible : il n'est pas gardé comme justificatif.");
    const std::pair<QString, QString> refused[] = {
        {writeFile(folder, QStringLiteral("données.bin"), random),
            QStringLiteral("« données.bin »") + notAReceipt},
        // A HEIC photo whose header claims more rows than its picture holds: read at once when dropped.
        {writeFile(folder, QStringLiteral("IMG_0002.HEIC"), taller.readAll()), HeifImages::damagedMessage()},
    };
    for (const auto& [path, message] : refused) {
        // Dragged over the screen and dropped, as the user does.
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &enter);
        // A new spy for each file, so that the wait ends on this drop's verdict and not on the one
        // before.
        QSignalSpy examined(view, &ExpensesView::fileExamined);
        QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &drop);
        ASSERT_TRUE(examined.wait(20000));
        EXPECT_EQ(view->errorText(), message);
        // No sheet, no reading under way and no entity: the refusal comes before anything is
        // created.
        EXPECT_FALSE(view->editor());
        EXPECT_EQ(view->readingsRunning(), 0);
        EXPECT_EQ(context->count<Expense>(), 0);
        EXPECT_EQ(context->count<Attachment>(), 0);
    }
    picture(QStringLiteral("purchases-refused-file"));

    // Attached from the editor: refused, too large or unreadable, each says so and keeps the receipt.
    const QString pdfPath = writeFile(
        folder, QStringLiteral("ticket.pdf"), receiptPDF(receiptLines(QStringLiteral("14/03/2025"))));
    // Without a path the screen opens a blank expense at once, with no verdict to wait for.
    view->addExpense();
    ASSERT_TRUE(view->editor());
    ExpenseEditor* editor = view->editor();
    attachFile(editor, pdfPath);
    EXPECT_EQ(editor->errorText(), QString());
    // The name of the receipt in place, to be found unchanged after each refusal.
    const std::optional<QString> kept = editor->expense().attachmentFileName();
    ASSERT_TRUE(kept);
    QFile large(folder.filePath(QStringLiteral("scan.tif")));
    // One byte over the limit, obtained by setting the file's size rather than by writing 50 Mo of
    // content.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(ReceiptFiles::maximumBytes + 1));
    large.close();
    const std::pair<QString, QString> notAttached[] = {
        {refused[0].first, refused[0].second},
        {large.fileName(), QStringLiteral("Justificatif non joint : le fichier dépasse 50 Mo")},
        {folder.filePath(QStringLiteral("absent.pdf")), QStringLiteral("Justificatif non joint : ")},
    };
    for (const auto& [path, message] : notAttached) {
        attachFile(editor, path);
        // The beginning is enough: for the absent file, the text goes on with a reason that is not
        // fixed here.
        EXPECT_TRUE(editor->errorText().startsWith(message)) << editor->errorText().toStdString();
        EXPECT_EQ(editor->expense().attachmentFileName(), kept);
    }
    EXPECT_EQ(context->count<Attachment>(), 1);
    picture(QStringLiteral("expense-editor-refused-attachment"), editor);
    attachFile(editor, pdfPath); // a receipt after all: the refusal goes
    EXPECT_EQ(editor->errorText(), QString());
    // Attaching again stores a second attachment and does not remove the first at that moment.
    EXPECT_EQ(context->count<Attachment>(), 2);
}

// Files chosen with "Importer" or "Joindre…" that are no receipt the program can read: each says why in
// its own words, and nothing is stored, neither an expense nor a receipt.
TEST_F(ExpensesScreenTest, ABadFileChosenToImportOrAttachSaysWhyAndStoresNothing)
{
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QTemporaryDir folder;
    // Kept as bytes so that it can be cut: the first half still begins as a PNG, and the fault
    // shows only when the picture is decoded.
    const QByteArray photo = pngBytes(receiptPicture(receiptLines(QStringLiteral("14/03/2025"))));
    const QString notKept = QStringLiteral(" n'est pas gardé comme justificatif. ");
    const std::pair<QString, QString> bad[] = {
        {writeFile(folder, QStringLiteral("ticket.png"), photo.left(photo.size() / 2)),
            QStringLiteral(
                "« ticket.png » est une image endommagée ou incomplète : elle ne peut pas être lue "
                "et n'est pas gardée comme justificatif.")},
        {fixturePath(QStringLiteral("receipts/huge-header.png")),
            QStringLiteral(
                "« huge-header.png » annonce une image de 100\u202f000 × 100\u202f000 pixels, trop "
                "grande pour être lue : elle n'est pas gardée comme justificatif.")},
        {fixturePath(QStringLiteral("receipts/external-entity.xml")),
            QStringLiteral("« external-entity.xml »") + notKept
                + QStringLiteral("Ce fichier XML contient une déclaration de type de document (DOCTYPE), "
                                 "refusée par sécurité : il n'a pas été lu.")},
        {fixturePath(QStringLiteral("receipts/amount-out-of-range.xml")),
            QStringLiteral("« amount-out-of-range.xml »") + notKept
                + QStringLiteral(
                    "Les montants de cette facture électronique sont démesurés ou ne s'additionnent "
                    "pas (lignes, total HT, TVA, total TTC) : elle n'a pas été importée.")},
    };
    // Watches the context through both loops: a refusal may not trigger a save, even one that
    // would write nothing wrong.
    QSignalSpy saves(context.get(), &StoreContext::saved);
    // "Importer" hands the chosen file to the screen.
    for (const auto& [path, message] : bad) {
        // The message has to be replaced by each file's own; one left over from the file before
        // would fail here.
        addFile(view, path);
        EXPECT_EQ(view->errorText(), message);
        EXPECT_FALSE(view->editor());
        EXPECT_EQ(context->count<Expense>(), 0);
        EXPECT_EQ(context->count<Attachment>(), 0);
    }
    // "Joindre…" hands it to the open expense, which keeps no receipt.
    view->addExpense();
    ASSERT_TRUE(view->editor());
    ExpenseEditor* editor = view->editor();
    for (const auto& [path, message] : bad) {
        attachFile(editor, path);
        EXPECT_EQ(editor->errorText(), message);
        // The expense is open and could hold a receipt, so this checks the refusal itself and not
        // the lack of a place to put it.
        EXPECT_FALSE(editor->expense().attachmentFileName());
        EXPECT_EQ(context->count<Attachment>(), 0);
    }
    picture(QStringLiteral("expense-editor-refused-picture"), editor);
    EXPECT_EQ(saves.count(), 0);
}

TEST_F(ExpensesScreenTest, WebPAndTiffPhotosOfAReceiptAreKeptReadAndShown)
{
    // Qt reads both through plugins of their own, which the choosers offer.
    ASSERT_TRUE(installedImageFormat("webp", "qt6-image-formats-plugins"));
    // Checked first, so that a missing plugin is reported as such and not as a receipt that could
    // not be read.
    ASSERT_TRUE(installedImageFormat("tiff", "qt6-image-formats-plugins"));
    company->setVatFranchise(false);
    ASSERT_TRUE(context->save());
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QSignalSpy landed(view, &ExpensesView::readingApplied);
    for (const char* name : {"receipts/receipt.webp", "receipts/receipt.tif"}) {
        addFile(view, fixturePath(QString::fromLatin1(name)));
        ASSERT_TRUE(view->editor()) << name << " " << view->errorText().toStdString();
        Expense& expense = view->editor()->expense();
        // One spy serves both photos, since each wait ends on a signal that comes after it is
        // called.
        ASSERT_TRUE(landed.wait(60000)) << name;
        EXPECT_EQ(expense.supplier(), QStringLiteral("Boulangerie Du Port")) << name;
        EXPECT_EQ(expense.amountCents(), 2090) << name;
        const auto stored = ExpenseImport::receiptBytes(*expense.attachmentFileName(), *context);
        ASSERT_TRUE(stored);
        // Built from the stored bytes and the original name, as when the receipt is opened later
        // without the file it came from.
        AttachmentPreview preview(*stored, *expense.attachmentOriginalName());
        EXPECT_EQ(preview.shownKind(), QStringLiteral("image")) << name;
        view->editor()->close();
    }
}

// Installed without text recognition's data, a photo still becomes an expense with its receipt; the
// editor says why its fields are left to type.
TEST_F(ExpensesScreenTest, WithoutTextRecognitionThePhotoIsKeptAndTheEditorSaysSo)
{
    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QTemporaryDir folder;
    QTemporaryDir noData;
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that follow.
    const QByteArray saved = qgetenv("TESSDATA_PREFIX");
    // An empty folder: text recognition looks for its data there and finds none.
    qputenv("TESSDATA_PREFIX", QFile::encodeName(noData.path() + u'/'));
    const QString photoPath = folder.filePath(QStringLiteral("photo ticket.png"));
    ASSERT_TRUE(receiptPicture(receiptLines(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))))
                    .save(photoPath));
    QSignalSpy landed(view, &ExpensesView::readingApplied);
    addFile(view, photoPath);
    ASSERT_TRUE(view->editor());
    // The outcome is held in a variable and asserted only after the environment is restored; an
    // ASSERT here would leave the test with the variable still changed.
    const bool read = landed.count() > 0 || landed.wait(60000);
    // A null value means the variable was not set: it is then removed, not set to an empty text.
    if (saved.isNull())
        qunsetenv("TESSDATA_PREFIX");
    else
        qputenv("TESSDATA_PREFIX", saved);
    ASSERT_TRUE(read);
    const Expense& expense = view->editor()->expense();
    EXPECT_TRUE(expense.attachmentFileName());
    // Nothing could be read, so the amount stays at zero for the user to type.
    EXPECT_EQ(expense.amountCents(), 0);
    EXPECT_EQ(view->editor()->readingNote(),
        QStringLiteral(
            "La reconnaissance de texte n'est pas installée sur cet ordinateur : le justificatif est gardé, "
            "ses montants et sa date sont à saisir."));
    // The missing data is told by a note in the sheet; the screen reports no error, since the
    // photo itself was accepted.
    EXPECT_TRUE(view->errorText().isEmpty());
    view->editor()->grab().save(galleryPath(QStringLiteral("expense-editor-without-recognition.png")));
}

// A dropped or attached file is read and judged on a worker (a phone's photo is decoded whole): the screen
// says so and answers meanwhile, and a screen or sheet closed before the verdict keeps nothing.
TEST_F(ExpensesScreenTest, AFileIsJudgedOffTheWindowAndAScreenClosedMeanwhileKeepsNothing)
{
    QTemporaryDir folder;
    const QString pdfPath = folder.filePath(QStringLiteral("ticket.pdf"));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(receiptPDF(receiptLines(QStringLiteral("14/03/2025"))));
    pdf.close();

    auto* view = new ExpensesView(*context, &navigation);
    show(view);
    QSignalSpy examined(view, &ExpensesView::fileExamined);
    view->addExpense(pdfPath);
    view->addExpense(pdfPath); // dropped twice before the first verdict: one expense
    // The call returns before the verdict, so there is no sheet yet, only the text that says which
    // file is being read.
    EXPECT_FALSE(view->editor());
    EXPECT_EQ(view->filesBeingRead(), 1);
    EXPECT_EQ(view->readingText(), QStringLiteral("Lecture de « ticket.pdf »…"));
    ASSERT_TRUE(examined.wait(20000));
    // Leaves time for a second verdict to arrive, if the repeated call had started one.
    QTest::qWait(50);
    EXPECT_EQ(examined.count(), 1);
    EXPECT_EQ(view->filesBeingRead(), 0);
    EXPECT_TRUE(view->readingText().isEmpty());
    ASSERT_TRUE(view->editor());
    EXPECT_EQ(context->count<Expense>(), 1);

    // The sheet closed before its file's verdict: nothing attached, nothing stored.
    ExpenseEditor* editor = view->editor();
    QSignalSpy attached(editor, &ExpenseEditor::attachmentExamined);
    // The receipt of the first file is already stored, so the checks compare with this count and
    // not with zero.
    const int attachments = int(context->count<Attachment>());
    editor->attach(pdfPath);
    // Proves that the sheet is closed while its file is still being read; otherwise the rest would
    // test nothing.
    EXPECT_TRUE(editor->isReadingAttachment());
    editor->close();
    // The file's verdict in, and whatever it hands back to the window's thread.
    ASSERT_TRUE(waitForWorkersToEnd(30000));
    // Delivers what the workers queued for this thread before they ended. Without it, the counts
    // could be right merely because nothing had arrived yet.
    QCoreApplication::processEvents();
    EXPECT_EQ(attached.count(), 0);
    EXPECT_EQ(context->count<Attachment>(), attachments);

    // The screen gone before the verdict: no expense, and nothing touches what is gone.
    view->addExpense(pdfPath);
    // Deleted while the worker still holds the file: its answer then finds no screen to go to, and
    // the expense and attachments are those from before.
    delete view;
    ASSERT_TRUE(waitForWorkersToEnd(30000));
    QCoreApplication::processEvents();
    EXPECT_EQ(context->count<Expense>(), 1);
    EXPECT_EQ(context->count<Attachment>(), attachments);
}
