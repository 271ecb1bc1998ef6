/*
 * Drives the receipts register as a user would and checks the screen, the exported files and the
 * stored payments against each other. A test places a ReceiptsView over the fixture's store with
 * show(), opens sheets through the view, then reads the outcome from the view, from the context or
 * from the navigation. Amounts are integers in cents, and money given back is negative. The screen
 * takes in the store through workers, so a change to the store has to be followed by settle() or a
 * wait before rows are read.
 */
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterControls.h"
#include "Accounting/views/RegisterLists.h"
#include "Documents/views/PaymentSheet.h"
#include "Installed.h"
#include "Model/PieceRules.h"
#include "RegisterScreensFixture.h"
#include "Shell/ExportCenter.h"
#include "UI/CircleIconButton.h"
#include "UI/NumberFields.h"
#include "UI/PremiumHeader.h"
#include "UserInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Adds a small year of receipts to the register fixture. Its three amounts, 60000, 4990 and -1250
// cents, are what the totals, chart values, file lines and row positions in the tests are worked
// out from, so changing one means recalculating those.
class ReceiptsScreenTest : public RegisterScreensFixture {
protected:
    // An invoice of 1 200,00 € paid in part, a sale without invoice and a refund, this year.
    void fillYear()
    {
        // The amount given is before VAT: 100000 becomes 120000 to pay, so the 60000 recorded next
        // leaves 60000 due.
        Document* invoice = issued(DocumentKind::invoice, thisYear(1, 10), 100000);
        paid = *DocumentWorkflow::recordPayment(*invoice, 60000, thisYear(2, 3), PaymentMethod::transfer,
            QStringLiteral("VIR 881"), std::nullopt, *context);
        sale = context->create<Payment>(thisYear(3, 14), 4990);
        sale->setLabel(QStringLiteral("Ventes App Store — mars"));
        sale->setPayerName(QStringLiteral("Apple Distribution International"));
        setMethod(*sale, PaymentMethod::appStore);
        auto* refund = context->create<Payment>(thisYear(3, 20), -1250);
        refund->setLabel(QStringLiteral("Remboursement commande 118"));
        setMethod(*refund, PaymentMethod::card);
        // ASSERT_TRUE compiles only in a function returning void, so the payments reach the tests
        // through the members below rather than as a result.
        ASSERT_TRUE(context->save());
    }
    // Both pointers are null until fillYear() has run; a test has to call it before reading them.
    Payment* paid = nullptr;
    Payment* sale = nullptr;
};

} // namespace

TEST_F(ReceiptsScreenTest, TheYearsReceiptsWithTheirChartCountAndTotal)
{
    fillYear();
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    picture(QStringLiteral("receipts-book"));
    EXPECT_EQ(view->header()->titleLabel()->text(), QStringLiteral("Livre des recettes"));
    // 60000 + 4990 - 1250 = 63740 cents: the refund counts as one of the three receipts and lowers
    // the total.
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("3 encaissement(s) · 637,40\u00A0€"));
    const QList<Payment*> rows = view->rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.first()->amountCents(), -1250); // newest first
    EXPECT_EQ(view->entries().first().amountCents, 60000); // the files read oldest first
    // Totals are indexed from zero, so 1 is February. The 60000 received include 20 % VAT: 60000 /
    // 1.2 = 50000.
    EXPECT_EQ(view->monthBar()->totals()[1], 50000); // February net of its 100,00 € of VAT
    // March takes both receipts without invoice at their full amount, with no VAT removed: 3740.
    EXPECT_EQ(view->monthBar()->totals()[2], 4990 - 1250);
    // February is the highest month, so it gets the full bar height of 56; a month at zero still
    // gets a bar of 4.
    EXPECT_DOUBLE_EQ(MonthBar::barHeight(50000, MonthBar::scale(view->monthBar()->totals())), 56);
    EXPECT_DOUBLE_EQ(MonthBar::barHeight(0, 1), 4);
    const QStringList menu = view->newReceiptMenuTexts();
    EXPECT_EQ(menu[0], QStringLiteral("Paiement d'une facture"));
    // What remains is 120000 - 60000 = 60000. The check covers the end of the entry and leaves its
    // beginning open.
    EXPECT_TRUE(menu[1].endsWith(QStringLiteral(" — Société Martin — reste 600,00\u00A0€")))
        << qPrintable(menu[1]);
    EXPECT_EQ(menu.last(), QStringLiteral("Recette sans facture…"));

    // The fixture dates its payments in the current year, so the year before has none: rows,
    // subtitle and year selector must all follow the change.
    view->setYear(QDate::currentDate().year() - 1);
    EXPECT_TRUE(view->rows().isEmpty());
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 encaissement(s) · 0,00\u00A0€"));
    EXPECT_EQ(view->yearSelector()->year(), QDate::currentDate().year() - 1);
    picture(QStringLiteral("receipts-book-empty-year"));
}

TEST_F(ReceiptsScreenTest, TheYearsCSVAndPDFAreWrittenInFrench)
{
    fillYear();
    // The language is switched before the view is built, so the French expected below cannot come
    // from the language of the interface.
    AppLanguage::Override english(AppLanguage::english);
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    // True asks for the CSV, false for the PDF. The result is read from the shared export centre,
    // so pending() has to be read again after the second export.
    view->exportFile(true);
    const auto csv = ExportCenter::shared().pending();
    ASSERT_TRUE(csv);
    const int year = QDate::currentDate().year();
    EXPECT_EQ(csv->name, QStringLiteral("Livre des recettes %1.csv").arg(year));
    // The first three bytes, the length of a UTF-8 byte order mark, come ahead of the heading and
    // are skipped so that it compares exactly.
    const QStringList lines = QString::fromUtf8(csv->file.contents.mid(3)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines[0], QStringLiteral("Date;Client;Nature;Facture;Référence;Mode de règlement;Montant"));
    // Lines run oldest first after the heading: 1 is the invoice's payment, 2 the sale, 3 the
    // refund. Semicolons separate the fields because the amounts use a decimal comma.
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(";VIR 881;Virement;600,00"))) << qPrintable(lines[1]);
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral(";Carte bancaire;-12,50")));

    view->exportFile(false);
    const auto pdf = ExportCenter::shared().pending();
    ASSERT_TRUE(pdf);
    EXPECT_EQ(pdf->name, QStringLiteral("Livre des recettes %1.pdf").arg(year));
    EXPECT_TRUE(pdf->file.contents.startsWith("%PDF"));
    // pdftotext is given a path, so the bytes go to a real file, and closing it flushes them
    // before the process starts.
    QFile saved(galleryPath(QStringLiteral("receipts-book.pdf")));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(pdf->file.contents);
    saved.close();
    ASSERT_TRUE(installed("pdftotext", "poppler-utils"));
    QProcess text;
    // The final "-" sends the text to standard output, where it is read back; -layout keeps the
    // printed arrangement of the page.
    text.start(
        QStringLiteral("pdftotext"), {QStringLiteral("-layout"), saved.fileName(), QStringLiteral("-")});
    // Returns false if the process could not start or is still running after 20 seconds.
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(printed.contains(QStringLiteral("Livre des recettes %1").arg(year)));
    EXPECT_TRUE(printed.contains(QStringLiteral("Ventes App Store")));
    EXPECT_TRUE(printed.contains(QStringLiteral("Total")));
}

TEST_F(ReceiptsScreenTest, ANewReceiptLeftEmptyGoesAwayAndAFilledOrClearedOneStays)
{
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    view->newReceiptWithoutInvoice();
    auto* editor = qobject_cast<ReceiptEditor*>(view->sheet());
    ASSERT_TRUE(editor);
    editor->grab().save(galleryPath(QStringLiteral("receipt-editor-new.png")));
    EXPECT_FALSE(editor->canSave());
    editor->close();
    // Nothing was typed, so closing must leave no payment behind. The hasChanges() check further
    // down adds that no pending change waits for a later save either.
    EXPECT_EQ(context->count<Payment>(), 0);
    // Escape ends the sheet the same way.
    view->newReceiptWithoutInvoice();
    QTest::keyClick(view->sheet(), Qt::Key_Escape);
    EXPECT_EQ(context->count<Payment>(), 0);
    EXPECT_FALSE(context->hasChanges());

    // Typed and kept with "Fermer".
    view->newReceiptWithoutInvoice();
    // Opening a sheet again gives another editor, so the pointer is fetched from the view after
    // each opening.
    editor = qobject_cast<ReceiptEditor*>(view->sheet());
    type(editor->amountField(), QStringLiteral("49,90"));
    type(editor->natureField(), QStringLiteral("Ventes Stripe"));
    EXPECT_TRUE(editor->canSave());
    editor->close();
    ASSERT_EQ(context->count<Payment>(), 1);
    Payment* kept = context->fetch<Payment>().first();
    EXPECT_EQ(kept->amountCents(), 4990);
    // close() alone has saved the receipt; the test never calls save() on this editor.
    EXPECT_FALSE(context->hasChanges());

    // Any one field typed is a receipt the user filled: "Fermer" keeps it as typed.
    const struct {
        // A pointer to the getter of the field to fill. Null stands for the amount field, which
        // the loop handles in its own branch.
        QLineEdit* (ReceiptEditor::*field)() const;
        const char* text;
    } partlyFilled[] = {{nullptr, "49,90"}, {&ReceiptEditor::natureField, "Ventes Stripe"},
        {&ReceiptEditor::payerField, "Stripe"}, {&ReceiptEditor::referenceField, "po_1234"}};
    for (const auto& filled : partlyFilled) {
        SCOPED_TRACE(filled.text);
        view->newReceiptWithoutInvoice();
        editor = qobject_cast<ReceiptEditor*>(view->sheet());
        if (filled.field)
            type((editor->*filled.field)(), QString::fromUtf8(filled.text));
        else
            type(editor->amountField(), QString::fromUtf8(filled.text));
        editor->close();
        // Two are the kept receipt and the one just typed. The end of the round removes the latter
        // and saves, so the next round starts from one again.
        EXPECT_EQ(context->count<Payment>(), 2);
        EXPECT_FALSE(context->hasChanges());
        for (Payment* payment : context->fetch<Payment>())
            if (payment != kept) context->remove(payment);
        ASSERT_TRUE(context->save());
    }

    // An existing receipt whose nature was cleared is kept as it is.
    view->edit(*kept);
    editor = qobject_cast<ReceiptEditor*>(view->sheet());
    // Selecting the whole text makes a single Delete empty the field.
    editor->natureField()->selectAll();
    QTest::keyClick(editor->natureField(), Qt::Key_Delete);
    editor->close();
    EXPECT_EQ(context->count<Payment>(), 1);
    // The cleared nature is stored, while the receipt itself stays. QString() also compares equal
    // to an empty string that is not null.
    EXPECT_EQ(kept->label(), QString());
}

TEST_F(ReceiptsScreenTest, ASaveThatFailsIsShownAndTheSheetStaysOpen)
{
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    view->newReceiptWithoutInvoice();
    // A successful save may destroy the sheet. QPointer turns null when that happens, where a
    // plain pointer would dangle.
    QPointer<ReceiptEditor> editor = qobject_cast<ReceiptEditor*>(view->sheet());
    type(editor->amountField(), QStringLiteral("10"));
    type(editor->natureField(), QStringLiteral("Vente"));
    // This client is never added to the context, so the document below refers to something outside
    // the store. That makes the save fail although the receipt typed in the sheet is valid.
    Client stranger{QStringLiteral("Hors du magasin")};
    Document* broken = context->create<Document>();
    broken->setClient(&stranger);
    editor->save();
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(editor->errorText().isEmpty());
    // With the broken document gone, the same sheet can be saved a second time without typing
    // anything again.
    context->remove(broken);
    editor->save();
    QTest::qWait(10);
    // Accepts both endings: the sheet already destroyed, or still there but hidden.
    EXPECT_FALSE(editor && editor->isVisible());
    // One payment, not two: the failed attempt must not leave a duplicate beside the successful
    // one.
    EXPECT_EQ(context->count<Payment>(), 1);
}

TEST_F(ReceiptsScreenTest, AReceiptLinkedToAnInvoiceSettlesIt)
{
    Document* invoice = issued(DocumentKind::invoice, thisYear(1, 10), 10000); // 120,00 €
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    view->newReceiptWithoutInvoice();
    auto* editor = qobject_cast<ReceiptEditor*>(view->sheet());
    ASSERT_TRUE(editor->invoicePicker());
    // 10000 before VAT is 12000 to pay, so the 120 typed settles the invoice in full and its
    // status becomes paid.
    type(editor->amountField(), QStringLiteral("120"));
    editor->selectInvoice(invoice->id());
    EXPECT_EQ(editor->header()->titleLabel()->text(), QStringLiteral("Paiement d'une facture"));
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("receipt-editor-invoice.png")));
    EXPECT_TRUE(editor->canSave()); // the chosen invoice stands in for the nature
    editor->save();
    EXPECT_EQ(status(*invoice), DocumentStatus::paid);
    Payment* payment = context->fetch<Payment>().first();
    // No payer was typed: the name comes from the chosen invoice.
    EXPECT_EQ(payment->payerName(), QStringLiteral("Société Martin"));

    // A payment of an invoice opens the invoice, in its section.
    settle();
    view->list()->clickRow(0, RowPart::card);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.selectedDocumentID(), invoice->id());
}

TEST_F(ReceiptsScreenTest, ALockedReceiptIsReversedNotDeleted)
{
    Document* invoice = issued(DocumentKind::invoice, thisYear(1, 10), 10000);
    Payment* payment = *DocumentWorkflow::recordPayment(
        *invoice, 12000, thisYear(1, 20), PaymentMethod::transfer, {}, std::nullopt, *context);
    // The payment's date and its creation both fall on 20 January, inside the period closed up to
    // the 31st.
    payment->setCreatedAt(thisYear(1, 20));
    setLegalForm(*company, LegalForm::sasu);
    ASSERT_TRUE(close(*company, thisYear(1, 31), thisYear(2, 5)));
    ASSERT_TRUE(context->save());
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    // The title depends on the company: with the form set above it is "Encaissements", where the
    // first test reads "Livre des recettes".
    EXPECT_EQ(view->header()->titleLabel()->text(), QStringLiteral("Encaissements"));
    picture(QStringLiteral("receipts-locked"));
    // Deleting a locked payment must be refused with the closure's own message, leaving the
    // payment there to be reversed next.
    view->deletePayment(*payment);
    EXPECT_EQ(view->errorText(), ClosureError::of(ClosureError::locked).message());
    view->reversePayment(*payment);
    settle();
    // The original and its reversal both stay in the register. Together they cancel out, so the
    // invoice goes from paid back to issued.
    EXPECT_EQ(view->rows().size(), 2);
    EXPECT_EQ(status(*invoice), DocumentStatus::issued);

    // A receipt without invoice of the closed month opens to be seen, with the way to correct it.
    Payment* sale = context->create<Payment>(thisYear(1, 25), 4990);
    sale->setLabel(QStringLiteral("Ventes App Store — janvier"));
    sale->setCreatedAt(thisYear(1, 25));
    ASSERT_TRUE(context->save());
    view->edit(*sale);
    auto* editor = qobject_cast<ReceiptEditor*>(view->sheet());
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->isLocked());
    EXPECT_FALSE(editor->canSave());
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("receipt-editor-locked.png")));
    editor->close();
    // The payment, its reversal and this sale: closing a locked sheet removes nothing.
    EXPECT_EQ(context->count<Payment>(), 3);
}

// Without a mouse: the arrows reach a receipt, its menu offers what its round buttons do, Delete asks
// before deleting it, and Return opens the invoice a payment settles.
TEST_F(ReceiptsScreenTest, AReceiptIsReachedDeletedAndOpenedByKeysAlone)
{
    fillYear();
    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    RegisterListView* list = view->list();
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    ASSERT_EQ(list->currentIndex().row(), 0); // the refund, newest first
    pressKey(Qt::Key_Down);
    // Newest first, the rows are the refund of 20 March, the sale of 14 March and the payment of 3
    // February, so one step down lands on the sale.
    ASSERT_EQ(view->rows().at(list->currentIndex().row()), sale);

    pressKey(Qt::Key_Menu);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QStringList titles;
    for (QAction* action : menu->actions())
        titles << action->text();
    EXPECT_EQ(titles,
        (QStringList{QStringLiteral("Modifier ou relier à une facture"), QStringLiteral("Supprimer")}));
    // Opened by keys, on its first entry: Return opens the receipt.
    pressKey(Qt::Key_Return);
    // The sheet may appear only after further turns of the event loop, hence the wait before it is
    // used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->sheet() != nullptr; }));
    EXPECT_EQ(qobject_cast<ReceiptEditor*>(view->sheet())->natureField()->text(), sale->label());
    qobject_cast<ReceiptEditor*>(view->sheet())->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->sheet(); }));
    // The window is the active one again, as the desktop makes it once the sheet is gone.
    ASSERT_TRUE(showActive(window.window));
    ASSERT_TRUE(list->hasFocus());
    pressKey(Qt::Key_Delete);
    auto* alert = view->findChild<PremiumAlertModifier*>();
    ASSERT_TRUE(alert && alert->isPresented());
    // A deletion is confirmed on its button, never by Return alone.
    pressKey(Qt::Key_Return);
    EXPECT_EQ(context->count<Payment>(), 3);
    pressKey(Qt::Key_Tab); // "Annuler"
    pressKey(Qt::Key_Tab);
    // The first Tab reached "Annuler", the second must reach the deleting button. Its text is
    // checked before Space presses whatever has the focus.
    auto* confirm = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->text(), QStringLiteral("Supprimer"));
    pressKey(Qt::Key_Space);
    settle();
    EXPECT_EQ(context->count<Payment>(), 2);
    // The focus is back on the list, on the row that took the deleted one's place: the invoice's
    // payment, which Return opens in its section.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    // The sale was row 1 of three. Once it is gone, the February payment moves up from row 2 to
    // row 1.
    ASSERT_EQ(view->rows().at(list->currentIndex().row()), paid);
    pressKey(Qt::Key_Return);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    EXPECT_EQ(navigation.selectedDocumentID(), paid->document()->id());
}

// The receipts book gives back what a credit note left the client owed: chosen among the credit notes
// in the new receipt's menu, recorded in the payment sheet's refund form, shown as a negative line.
TEST_F(ReceiptsScreenTest, ARefundIsChosenAmongTheCreditNotesThatOweTheClient)
{
    Document* invoice = issued(DocumentKind::invoice, thisYear(1, 10), 100000); // 1 200,00
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *invoice, 120000, thisYear(1, 20), PaymentMethod::transfer, {}, std::nullopt, *context));
    // The invoice of 120000 was paid in full, so a credit note of 20000 before VAT leaves 24000
    // owed to the client.
    Document* note = creditNote(*invoice, thisYear(2, 3), 20000); // 200,00 + 40,00
    ASSERT_TRUE(note);

    auto* view = new ReceiptsView(*context, &navigation);
    show(view);
    const QString option = *note->number() + QStringLiteral(" — Société Martin — à rembourser 240,00\u00A0€");
    QStringList menu = view->newReceiptMenuTexts();
    const qsizetype heading = menu.indexOf(QStringLiteral("Remboursement d'un avoir"));
    ASSERT_GE(heading, 0) << qPrintable(menu.join(u'|'));
    // The credit note comes directly under its heading. value() gives an empty string past the end
    // of the list, so a missing entry fails the comparison instead of the access.
    EXPECT_EQ(menu.value(heading + 1), option);

    auto* add = view->findChild<QAbstractButton*>(QStringLiteral("newReceipt"));
    ASSERT_NE(add, nullptr);
    add->click();
    auto* opened = add->findChild<QMenu*>();
    ASSERT_NE(opened, nullptr);
    picture(QStringLiteral("receipts-book-refund-menu"), opened);
    QAction* choice = nullptr;
    // The entry is found by its full text, since its position depends on what else the menu lists.
    for (QAction* action : opened->actions())
        if (action->text() == option) choice = action;
    ASSERT_NE(choice, nullptr);
    opened->close();
    // trigger() runs the action without a mouse, after the menu has been closed.
    choice->trigger();
    // A refund opens the payment sheet, not the receipt editor, already filled with the 24000
    // owed; confirm() is called without typing anything.
    auto* sheet = qobject_cast<PaymentSheet*>(view->sheet());
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->entry().isRefund());
    EXPECT_EQ(sheet->amountField()->cents(), 24000);
    sheet->confirm();
    settle();
    const QList<Payment*> rows = view->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.first()->amountCents(), -24000); // newest first
    EXPECT_EQ(rows.first()->label(), QStringLiteral("Remboursement de l'avoir ") + *note->number());
    // Once refunded, the credit note owes nothing, and with no other to list the heading goes too:
    // indexOf() returns -1.
    EXPECT_EQ(view->newReceiptMenuTexts().indexOf(QStringLiteral("Remboursement d'un avoir")), -1);
    picture(QStringLiteral("receipts-book-after-a-refund"));
}
