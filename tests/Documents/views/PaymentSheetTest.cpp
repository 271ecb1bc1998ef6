/*
 * Drives the payment sheet as a user would, by typing, clicking and pressing keys, then reads the
 * payments stored on the document. Each test issues an invoice in the fixture's context and opens
 * a sheet on that document and context. Confirming records the payment and saves the context, and
 * the sheet closes only when that succeeds. The cases cover euro and foreign currency payments, a
 * refused save, a date in a closed period, partly typed dates, keyboard use and refunds. Expected
 * texts are in French, which the fixture forces, and amounts are held in cents.
 */
#include "Documents/views/PaymentSheet.h"

#include "../EngineFixture.h"
#include "DateFieldClicks.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/PeriodClosure.h"
#include "Model/PieceRules.h"
#include "Shell/LateEntryNote.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UI/PremiumAlert.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using namespace tavolin;
using tavolin::testing::galleryPath;
using namespace tavolin::testing;

namespace {

// Selects the whole content first, so the typed text replaces the prefilled amount instead of
// being added to it. Key events are sent rather than calling setText, so the field's own handling
// of input takes part.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Gives each test the engine's context and company, with animations off and the French interface
// in force. The language override is a member, so it lasts as long as the fixture does.
class PaymentSheetTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SpringValue::setAnimationsEnabled(false);
    }

    // Issues an invoice of 100,00 before tax, which the tests below see as 120,00 with VAT. For a
    // currency other than the euro, the VAT amount in euros is set before issuing. A refused issue
    // is reported as a failure, but the document is still returned.
    Document* invoice(const QString& currency = QStringLiteral("EUR"))
    {
        Document* document = draft(DocumentKind::invoice, day(2026, 2, 2), 10000);
        document->setCurrencyCode(currency);
        if (currency != u"EUR") document->setVatEURCents(1800);
        EXPECT_TRUE(DocumentWorkflow::issue(*document, day(2026, 2, 2), *context));
        return document;
    }

    AppLanguage::Override french{AppLanguage::french};
};

} // namespace

TEST_F(PaymentSheetTest, RecordsTheTypedPaymentAndCloses)
{
    Document* document = invoice();
    PaymentSheet sheet(*document, *context);
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(520, 380));
    // The sheet proposes the whole amount due: 10000 cents plus 2000 of VAT gives 12000. The
    // foreign amount field does not exist at all for a euro invoice, so callers must expect null.
    EXPECT_EQ(sheet.amountField()->cents(), 12000);
    EXPECT_EQ(sheet.foreignAmountField(), nullptr);
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    EXPECT_FALSE(sheet.lateEntryNote()->isVisible());
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet.png")));

    // A zero amount cannot be confirmed; the button follows the field on each edit, without
    // waiting for the focus to leave it.
    type(sheet.amountField(), QStringLiteral("0"));
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    type(sheet.amountField(), QStringLiteral("95,50"));
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    sheet.dateField()->setDate(QDate(2026, 3, 3));
    // The method is chosen by its position in the menu. Reordering the menu would trigger another
    // method, which the label check just after would reveal.
    sheet.methodPicker()->menu()->actions().at(3)->trigger(); // cheque
    EXPECT_EQ(sheet.methodPicker()->label(), QStringLiteral("Chèque"));
    // The surrounding spaces are deliberate: the stored reference is compared with them further
    // down, so the sheet must pass on the text exactly as typed.
    type(sheet.referenceField(), QStringLiteral(" 0012345 "));
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);

    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(document->payments().size(), 1);
    const Payment* payment = document->payments().first();
    EXPECT_EQ(payment->amountCents(), 9550);
    EXPECT_EQ(Calendar::current().day(payment->date()), QDate(2026, 3, 3));
    EXPECT_EQ(method(*payment), PaymentMethod::cheque);
    EXPECT_EQ(payment->reference(), QStringLiteral(" 0012345 "));
    EXPECT_EQ(payment->documentCurrencyCents(), std::nullopt);
    // 9550 of 12000 cents are paid, leaving 2450 due, hence the partly paid status.
    EXPECT_EQ(tavolin::status(*document), DocumentStatus::partiallyPaid);
    // Confirming also saves the context; nothing may be left pending once the sheet has closed.
    EXPECT_FALSE(context->hasChanges());
}

TEST_F(PaymentSheetTest, AForeignCurrencyInvoiceAsksForTheEurosReceived)
{
    Document* document = invoice(QStringLiteral("USD"));
    PaymentSheet sheet(*document, *context);
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(520, 450));
    ASSERT_NE(sheet.foreignAmountField(), nullptr);
    EXPECT_EQ(sheet.foreignAmountField()->cents(), 12000);
    // The foreign amount is prefilled from the invoice, but the euros received start at zero and
    // have to be entered. Confirming stays disabled until they are.
    EXPECT_EQ(sheet.amountField()->cents(), 0);
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet-foreign.png")));

    type(sheet.amountField(), QStringLiteral("110"));
    EXPECT_TRUE(sheet.confirmButton()->isEnabled());
    // Both amounts are required: with 110 euros already entered, a zero in the foreign field
    // disables the button again.
    type(sheet.foreignAmountField(), QStringLiteral("0"));
    EXPECT_FALSE(sheet.confirmButton()->isEnabled());
    type(sheet.foreignAmountField(), QStringLiteral("120"));
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(document->payments().size(), 1);
    // The two amounts are stored side by side without conversion: 11000 euro cents received settle
    // 12000 cents in the invoice's own currency.
    EXPECT_EQ(document->payments().first()->amountCents(), 11000);
    EXPECT_EQ(document->payments().first()->documentCurrencyCents(), 12000);
}

TEST_F(PaymentSheetTest, AFailedSaveStaysInTheSheetWithEveryFieldKept)
{
    Document* document = invoice();
    PaymentSheet sheet(*document, *context);
    sheet.show();
    type(sheet.amountField(), QStringLiteral("40"));
    type(sheet.referenceField(), QStringLiteral("VIR-7"));
    // This client is never added to the context. A pending document that refers to it makes the
    // next save fail with referenceOutsideStore, although the invoice being paid has nothing wrong
    // with it.
    Client stranger(QStringLiteral("Hors du magasin"));
    context->create<Document>()->setClient(&stranger);
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);

    EXPECT_TRUE(sheet.isVisible());
    EXPECT_NE(sheet.result(), QDialog::Accepted);
    EXPECT_FALSE(sheet.errorText().isEmpty());
    EXPECT_EQ(sheet.errorText(), WorkflowError::store(StoreError::referenceOutsideStore).message());
    EXPECT_EQ(sheet.amountField()->cents(), 4000);
    EXPECT_EQ(sheet.referenceField()->text(), QStringLiteral("VIR-7"));
    EXPECT_GE(sheet.height(), 380);
    // The payment created for the refused save must not survive it, otherwise a second attempt
    // would record it twice.
    EXPECT_EQ(context->count<Payment>(), 0);
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet-error.png")));
    // Discards the pending document while the client it points to still exists; the client is a
    // local variable and is destroyed before the fixture's context.
    context->rollback();
}

TEST_F(PaymentSheetTest, ADateInAClosedPeriodShowsWhereThePaymentWillBeBooked)
{
    // The closure covers dates up to 31 March. It is saved first, so that the sheet opens on a
    // company whose books are already closed for that period.
    company->setClosures({PeriodClosure{day(2026, 3, 31), day(2026, 4, 5)}});
    ASSERT_TRUE(context->save());
    Document* document = invoice();
    PaymentSheet sheet(*document, *context);
    sheet.show();
    sheet.dateField()->setDate(QDate(2026, 3, 15));
    ASSERT_TRUE(sheet.lateEntryNote()->isVisible());
    // 15 March falls in the closed period, so the booking moves to 1 April, the first day after
    // its end.
    EXPECT_EQ(sheet.lateEntryNote()->bookingDate(), day(2026, 4, 1));
    EXPECT_EQ(sheet.lateEntryNote()->text(),
        QStringLiteral(
            "Période close : la pièce sera enregistrée au 01/04/2026 (sa date reste celle de la pièce)."));
    EXPECT_GE(sheet.height(), 380);
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet-late-entry.png")));
    // 1 April is the boundary case: it is already open, so the note disappears.
    sheet.dateField()->setDate(QDate(2026, 4, 1));
    EXPECT_FALSE(sheet.lateEntryNote()->isVisible());

    sheet.dateField()->setDate(QDate(2026, 3, 15));
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    ASSERT_EQ(document->payments().size(), 1);
    // Only the booking is moved. The payment keeps the date entered, 15 March, as the note
    // promises.
    EXPECT_EQ(Calendar::current().day(document->payments().first()->date()), QDate(2026, 3, 15));
}

// One click on the date field, where a user's lands (its line, any part), then the date typed: the
// payment is recorded on that day, even when the confirm button, which takes no focus, is clicked
// straight after a date typed in part.
TEST_F(PaymentSheetTest, RecordsTheDateTypedAfterOneClick)
{
    // Each case gives the part of the date field that is clicked, the text typed and the day
    // expected. The separators vary on purpose, and the whole date is typed even when the click
    // lands on the second or third part. In the last case "05/3" has no year, so 2026 is kept from
    // the date set beforehand, giving 5 March 2026.
    const tavolin::testing::TypedDate cases[] = {
        {0, "01/12/2026", QDate(2026, 12, 1)},
        {1, "01.03.2026", QDate(2026, 3, 1)},
        {2, "15-02-2026", QDate(2026, 2, 15)},
        {2, "05/3", QDate(2026, 3, 5)},
    };
    for (const tavolin::testing::TypedDate& test : cases) {
        SCOPED_TRACE(test.text);
        // A fresh invoice for each case keeps the count of payments at one and the full amount
        // due.
        Document* document = invoice();
        PaymentSheet sheet(*document, *context);
        sheet.show();
        sheet.activateWindow();
        // Keyboard focus depends on the window being active, so typing before this point could go
        // nowhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        // A known starting date, different from every expected one: a case cannot pass because the
        // typing was ignored.
        sheet.dateField()->setDate(QDate(2026, 2, 20));
        clickAndTypeDate(*sheet.dateField(), test.part, QString::fromLatin1(test.text));
        QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
        ASSERT_EQ(sheet.result(), QDialog::Accepted);
        ASSERT_EQ(document->payments().size(), 1);
        EXPECT_EQ(Calendar::current().day(document->payments().first()->date()), test.expected);
    }
}

// A keyboard user records a payment with keys alone, and Escape never drops what was typed unasked.
TEST_F(PaymentSheetTest, TheKeyboardAloneRecordsAPaymentAndEscapeAsksBeforeDroppingTheTyping)
{
    Document* document = invoice();
    // Looks the card up anew at each call, since it exists only while the sheet is asking. Null
    // means that no question is open.
    const auto card = [](QWidget& sheet) { return sheet.findChild<PremiumAlertCard*>(); };
    {
        PaymentSheet sheet(*document, *context);
        ASSERT_TRUE(showActive(sheet));
        QApplication::processEvents();
        // The sheet opens in its amount, the whole amount selected for typing over it.
        ASSERT_EQ(QApplication::focusWidget(), sheet.amountField());
        // Nothing typed yet: Escape closes at once.
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(sheet.isVisible());
    }
    {
        PaymentSheet sheet(*document, *context);
        ASSERT_TRUE(showActive(sheet));
        QApplication::processEvents();
        // The number of presses is bounded, so a broken tab order ends in the failed assertion
        // below instead of an endless loop.
        for (int press = 0; press < 8 && QApplication::focusWidget() != sheet.referenceField(); ++press)
            pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), sheet.referenceField());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("VIR-123"));

        pressKey(Qt::Key_Escape);
        ASSERT_TRUE(card(sheet)) << "asked before the typing goes";
        EXPECT_TRUE(sheet.isVisible());
        // Escape pressed on the card answers the card and not the sheet behind it: the question is
        // declined and the typed reference stays.
        pressKey(Qt::Key_Escape); // "Continuer la saisie"
        QApplication::processEvents();
        EXPECT_TRUE(sheet.isVisible());
        EXPECT_EQ(sheet.referenceField()->text(), QStringLiteral("VIR-123"));

        // Dropping is said by pressing "Abandonner", reached with Tab: Return alone does not drop.
        pressKey(Qt::Key_Escape);
        ASSERT_TRUE(card(sheet));
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(sheet.isVisible());
        for (int press = 0; press < 3 && QApplication::focusWidget() != card(sheet)->confirmButton(); ++press)
            pressKey(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), card(sheet)->confirmButton());
        pressKey(Qt::Key_Return);
        EXPECT_FALSE(sheet.isVisible());
        EXPECT_EQ(sheet.result(), QDialog::Rejected);
        EXPECT_TRUE(document->payments().isEmpty());
    }
    {
        PaymentSheet sheet(*document, *context);
        ASSERT_TRUE(showActive(sheet));
        QApplication::processEvents();
        // Typed straight into the focused field without selecting anything. The result is 95,50
        // only because the sheet opens with its whole amount selected.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("95,50"));
        pressKey(Qt::Key_Tab); // to the date
        // Return confirms from the date field too; the focus does not have to reach the button.
        pressKey(Qt::Key_Return);
        EXPECT_EQ(sheet.result(), QDialog::Accepted);
        ASSERT_EQ(document->payments().size(), 1);
        EXPECT_EQ(document->payments().first()->amountCents(), 9550);
    }
}

// Given back from a credit note of an invoice paid in full: the sheet says what it refunds and how much
// it may give back, refuses more with that figure, and records the rest by keys alone.
TEST_F(PaymentSheetTest, TheRefundFormGivesBackAtMostWhatTheCreditNoteLeftOwed)
{
    Document* paid = invoice(); // 100,00 + 20,00
    // The invoice has to be paid in full first. Without this payment, the credit note would only
    // lower what is still due and there would be nothing to give back.
    ASSERT_TRUE(DocumentWorkflow::recordPayment(
        *paid, 12000, day(2026, 2, 5), PaymentMethod::transfer, {}, std::nullopt, *context));
    Document* note = creditNote(*paid, day(2026, 2, 9), 2000); // 20,00 + 4,00
    ASSERT_TRUE(note);

    // The sheet is opened on the credit note, but the refund is recorded on the invoice it
    // corrects, which is why the payments of the invoice are read below.
    PaymentSheet sheet(*note, *context, nullptr, PaymentEntry::Kind::refund);
    ASSERT_TRUE(showActive(sheet));
    QApplication::processEvents();
    const PremiumHeader* header = sheet.findChild<PremiumHeader*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->titleLabel()->fullText(), QStringLiteral("Remboursement au client"));
    EXPECT_EQ(header->subtitleLabel()->fullText(), QStringLiteral("Avoir A-2026-0001 · facture F-2026-0001"));
    // The invoice now owes 12000 - 2400 = 9600 cents and the client has paid 12000, so the refund
    // is prefilled with the difference, 2400.
    EXPECT_EQ(sheet.amountField()->cents(), 2400);
    ASSERT_TRUE(sheet.limitLabel());
    const QString limit = QStringLiteral("Au plus 24,00\u00a0€ : ce que le client a payé au-delà de ce que "
                                         "la facture doit encore, avoirs déduits.");
    EXPECT_EQ(sheet.limitLabel()->text(), limit);
    // The limit is also given as the field's accessible description, so a screen reader can
    // announce it with the amount.
    EXPECT_EQ(sheet.amountField()->accessibleDescription(), limit);
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet-refund.png")));

    // Typed over the amount the sheet opens in: beyond the limit the refusal says it, every field kept.
    ASSERT_EQ(QApplication::focusWidget(), sheet.amountField());
    // 3000 cents exceed the 2400 allowed. Return leads to a refusal and not to a silent reduction:
    // the field keeps 30,00 and no payment is added.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
    pressKey(Qt::Key_Return);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.errorText(),
        QStringLiteral("Un remboursement rend au plus ce que le client a payé au-delà de ce que la facture "
                       "doit encore, avoirs déduits : 24,00\u00a0€."));
    EXPECT_EQ(sheet.amountField()->cents(), 3000);
    EXPECT_EQ(paid->payments().size(), 1);
    sheet.grab().save(galleryPath(QStringLiteral("payment-sheet-refund-refused.png")));

    sheet.amountField()->setFocus();
    sheet.amountField()->selectAll();
    QTest::keyClicks(sheet.amountField(), QStringLiteral("24"));
    pressKey(Qt::Key_Return);
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    ASSERT_EQ(paid->payments().size(), 2);
    const QList<Payment*> payments = paid->payments();
    // A refund is stored as a payment with a negative amount, so the smallest amount is the refund
    // whatever the order of the list: -2400 against 12000.
    const Payment* refund = *std::min_element(payments.cbegin(), payments.cend(),
        [](const Payment* a, const Payment* b) { return a->amountCents() < b->amountCents(); });
    EXPECT_EQ(refund->amountCents(), -2400);
    EXPECT_EQ(refund->label(), QStringLiteral("Remboursement de l'avoir A-2026-0001"));
    // After the refund 12000 - 2400 = 9600 cents remain paid against 9600 owed, so the invoice
    // still counts as paid.
    EXPECT_EQ(tavolin::status(*paid), DocumentStatus::paid);
}
