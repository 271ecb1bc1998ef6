/*
 * Runs the bank screen as a user would: a statement is imported by the button or by a direct call,
 * the movements are listed with what each one likely is, and they are linked, ignored or restored
 * from their rows. Imports and row actions finish on workers, so the tests let those settle before
 * they look at the list, the message line or the store. One fixture starts with an invoice and a
 * bill that the statement can settle. The other opens a store file, where the tests can look at
 * the saved rows beside the context and see what happens while a worker is still busy.
 */
#include "Accounting/Bank/views/BankView.h"

#include "../Documents/EngineFixture.h"
#include "../Store/RawStore.h"
#include "Accounting/Bank/BankStatementImport.h"
#include "Accounting/Bank/views/BankAccountSheet.h"
#include "Accounting/Bank/views/BankAccountStrip.h"
#include "Accounting/Bank/views/BankColumnMappingSheet.h"
#include "Accounting/Bank/views/BankMovementList.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WorkerPool.h"
#include "Model/BankAccountProfile.h"
#include "Model/BankTransaction.h"
#include "Model/Expense.h"
#include "Settling.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <atomic>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Gives the screen something to match: an issued invoice and an unpaid bill whose amounts and
// names also appear in the Latin-1 statement.
class BankScreen : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        // Without animations the pictures and the visible state are final as soon as events have
        // been processed.
        SpringValue::setAnimationsEnabled(false);
        nord = context->create<Client>(QStringLiteral("Atelier Nord"), true);
        // The draft takes the amount before tax: 120000 cents and 20 % VAT make the 144000 cents
        // of the transfer in the statement.
        invoice = draft(DocumentKind::invoice, day(2025, 3, 10), 120000); // 1 440,00 € with VAT
        invoice->setClient(nord);
        // The client is set before issuing, so the issued invoice carries the name that the
        // suggestion later shows.
        ASSERT_TRUE(DocumentWorkflow::issue(*invoice, day(2025, 3, 10), *context));
        // The supplier and the reference repeat words of the direct debit's label, and the bill is
        // still to pay, which makes it a candidate for that debit.
        bill = context->create<Expense>(day(2025, 3, 20), 4299);
        bill->setSupplier(QStringLiteral("Orange SA"));
        bill->setReference(QStringLiteral("FACTURE 03/2025"));
        bill->setIsUnpaid(true);
        bill->setDueDate(day(2025, 3, 31));
        ASSERT_TRUE(context->save());
    }

    // Puts a screen in the test window with its two dialogs replaced: the file picker returns the
    // fixture and sheets go to the test's own handler, so nothing waits for a user.
    BankView* open()
    {
        auto* view = new BankView(*context, defaults);
        view->pickStatementFile = [] { return fixturePath(QStringLiteral("releve-latin1.csv")); };
        // The handler is looked up when a sheet opens, not now, so a test may set or change it
        // after the screen is open. Without one the sheet is left as if it had been dismissed.
        view->runSheet = [this](QDialog& sheet) {
            if (onSheet) onSheet(sheet);
        };
        shell.place(view);
        QApplication::processEvents();
        return view;
    }

    // Finds a row by the start of its label, or gives -1. Rows shift whenever a movement leaves
    // the list, so the tests ask again before each action instead of keeping a number.
    int rowOf(BankView& view, const char* label)
    {
        const ListedMovements& rows = view.list()->rows().movements();
        for (qsizetype index = 0; index < rows.size(); ++index)
            if (rows[index]->label.startsWith(QString::fromUtf8(label))) return int(index);
        return -1;
    }

    // What the delegate would paint for a row, so the tests read the texts of the screen without
    // looking at pixels.
    BankRowContent content(BankView& view, int row)
    {
        return view.list()->delegate().content(view.list()->rows().index(row));
    }

    void clickImport(BankView& view)
    {
        auto* button = view.findChild<QPushButton*>(QStringLiteral("importStatement"));
        ASSERT_TRUE(button);
        button->click();
        // The statement is imported on a worker, then the rows are read again; a table whose columns are
        // chosen in a sheet is imported in a later turn, by another worker.
        for (int turn = 0; turn < 2; ++turn)
            ASSERT_TRUE(workersSettle([&] { return view.importing(); }));
    }

    // Declared before the window, so it is destroyed after the window that shows a screen using
    // it.
    MemoryDefaults defaults;
    ShellLikeWindow shell{QSize(1100, 760)};
    // Empty unless a test expects a sheet.
    std::function<void(QDialog&)> onSheet;
    // These three are created by the context; the fixture keeps plain pointers to them for the
    // checks.
    Client* nord = nullptr;
    Document* invoice = nullptr;
    Expense* bill = nullptr;
};

} // namespace

TEST_F(BankScreen, AStatementImportedTwiceListsEachMovementOnce)
{
    BankView* view = open();
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("0 mouvement(s) à traiter"));
    EXPECT_TRUE(view->emptyState()->isVisible());
    EXPECT_EQ(view->emptyState()->titleLabel()->text(), QStringLiteral("Aucun relevé importé"));
    shell.window.grab().save(galleryPath(QStringLiteral("bank-empty.png")));

    clickImport(*view);
    EXPECT_EQ(view->message(),
        QStringLiteral("8 mouvement(s) importé(s), 0 déjà présent(s), 2 ligne(s) illisible(s) ignorée(s)."));
    EXPECT_EQ(view->visibleMovements().size(), 8);
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("8 mouvement(s) à traiter"));
    // The same file again: the list must not grow, and the message must say that the lines were
    // known.
    clickImport(*view);
    EXPECT_EQ(view->message(),
        QStringLiteral("0 mouvement(s) importé(s), 8 déjà présent(s), 2 ligne(s) illisible(s) ignorée(s)."));
    EXPECT_EQ(view->visibleMovements().size(), 8);
    EXPECT_EQ(context->count<BankTransaction>(), 8);

    // Newest first; each row says what the movement likely is.
    const ListedMovements& rows = view->list()->rows().movements();
    EXPECT_EQ(rows.first()->label, QStringLiteral("PRLV SEPA ORANGE SA FACTURE 03/2025"));
    // The credit is recognised as the payment of the invoice issued in the setup, and the row
    // names both the invoice number and the client.
    const BankRowContent credit = content(*view, rowOf(*view, "VIR SEPA RECU /DE ATELIER NORD"));
    EXPECT_EQ(credit.suggestion.kind, MatchSuggestion::Kind::invoice);
    EXPECT_EQ(credit.suggestionTitle, QStringLiteral("Encaisser"));
    EXPECT_EQ(
        credit.status, QStringLiteral("Règlement probable de %1 (Atelier Nord)").arg(*invoice->number()));
    const BankRowContent orange = content(*view, rowOf(*view, "PRLV SEPA ORANGE"));
    EXPECT_EQ(orange.suggestionTitle, QStringLiteral("Payer"));
    EXPECT_EQ(orange.status, QStringLiteral("Correspond à la dépense « Orange SA »"));
    // A Stripe payout is named for what it is, though no invoice or bill answers to it.
    EXPECT_EQ(content(*view, rowOf(*view, "VIREMENT STRIPE")).status, QStringLiteral("Versement Stripe"));
    // The bank's own fee matches nothing, so the row stays without a status and makes no guess.
    EXPECT_TRUE(content(*view, rowOf(*view, "FRAIS TENUE")).status.isEmpty());
    shell.window.grab().save(galleryPath(QStringLiteral("bank-to-process.png")));
}

TEST_F(BankScreen, MovementsAreLinkedToAnInvoiceAndABillFromTheirRows)
{
    BankView* view = open();
    clickImport(*view);
    BankMovementList* list = view->list();
    // Activating a part of a row stands for a click on it. The suggestion part carries out the
    // proposed link, here the receipt on the invoice.
    list->activate(rowOf(*view, "VIR SEPA RECU /DE ATELIER NORD"), BankRowGeometry::Part::suggestion);
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);
    list->activate(rowOf(*view, "PRLV SEPA ORANGE"), BankRowGeometry::Part::suggestion);
    ASSERT_TRUE(workersSettle());
    // The same part on a debit settles the existing bill: it becomes paid and no second expense is
    // made.
    EXPECT_FALSE(bill->isUnpaid());
    EXPECT_EQ(bill->paidDate(), day(2025, 3, 31));
    // The list opens on the movements still to process, so the two linked ones leave it: 8 - 2 =
    // 6.
    EXPECT_EQ(view->visibleMovements().size(), 6);
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("6 mouvement(s) à traiter"));

    // The menu of a credit: record the receipt without invoice.
    QMenu* menu = list->makeMenu(rowOf(*view, "VIR INST DUPONT"));
    QStringList titles;
    for (QAction* action : menu->actions())
        titles.append(action->text());
    // The empty title is the separator, which also counts as an action. The receipt without
    // invoice is therefore at position 1.
    EXPECT_EQ(titles,
        (QStringList{QStringLiteral("Recette « Ventes App Store »"), QStringLiteral("Recette sans facture"),
            QString(), QStringLiteral("Ignorer ce mouvement")}));
    menu->adjustSize();
    menu->grab().save(galleryPath(QStringLiteral("bank-credit-menu.png")));
    menu->actions().at(1)->trigger();
    ASSERT_TRUE(workersSettle());
    // The menu is deleted by the test that asked for it, once the action's work has settled.
    delete menu;
    EXPECT_EQ(view->visibleMovements().size(), 5);

    // A debit's menu offers to create the expense.
    menu = list->makeMenu(rowOf(*view, "FRAIS TENUE"));
    EXPECT_EQ(menu->actions().first()->text(), QStringLiteral("Créer une dépense"));
    menu->actions().first()->trigger();
    ASSERT_TRUE(workersSettle());
    delete menu;
    // The bill from the setup and the expense just created.
    EXPECT_EQ(context->count<Expense>(), 2);

    view->setFilter(BankFilter::matched);
    // The four links made above: the invoice's receipt, the paid bill, the receipt without invoice
    // and the new expense.
    EXPECT_EQ(view->visibleMovements().size(), 4);
    const BankRowContent linked = content(*view, rowOf(*view, "VIR SEPA RECU /DE ATELIER NORD"));
    EXPECT_EQ(linked.control, BankRowContent::Control::unlink);
    EXPECT_TRUE(linked.status.startsWith(QStringLiteral("Recette : ")));
    shell.window.grab().save(galleryPath(QStringLiteral("bank-matched.png")));

    // Unlinking puts the movement back to process; the payment stays on the invoice.
    ASSERT_EQ(content(*view, 0).status, QStringLiteral("Dépense : Orange SA"));
    // On a linked row the circle undoes the link, as its unlink control says.
    list->activate(0, BankRowGeometry::Part::circle);
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(view->visibleMovements().size(), 3);
    // Only the link goes: the expense is neither deleted nor put back to unpaid.
    EXPECT_EQ(context->count<Expense>(), 2);
    EXPECT_FALSE(bill->isUnpaid());
}

// Without a mouse: the arrows reach a movement, and Return or the Menu key open a menu holding what its
// button and its "…" menu do, on its first entry.
TEST_F(BankScreen, MovementsAreSettledLinkedAndIgnoredByKeysAlone)
{
    BankView* view = open();
    clickImport(*view);
    BankMovementList* list = view->list();
    // Focus arrives as it would by the Tab key, because the keys below go to whichever widget
    // holds it.
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    // The keys go down the rows until the one wanted is current.
    const auto reach = [&](const char* label) {
        pressKey(Qt::Key_Home);
        for (int press = 0; press < 10 && list->currentIndex().row() != rowOf(*view, label); ++press)
            pressKey(Qt::Key_Down);
        return list->currentIndex().row() == rowOf(*view, label);
    };
    // Reads the menu that is open at the moment, and gives an empty list if there is none.
    const auto menuTitles = [] {
        QStringList titles;
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            for (QAction* action : menu->actions())
                titles << action->text();
        return titles;
    };

    // The suggestion first: Return, then Return on the entry the menu opens on.
    ASSERT_TRUE(reach("VIR SEPA RECU /DE ATELIER NORD"));
    pressKey(Qt::Key_Return);
    const QStringList settling = menuTitles();
    // The list must hold something before its first and last entries are read.
    ASSERT_FALSE(settling.isEmpty());
    EXPECT_TRUE(settling.first().startsWith(QStringLiteral("Encaisser · "))) << qPrintable(settling.first());
    EXPECT_EQ(settling.last(), QStringLiteral("Ignorer ce mouvement"));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(tavolin::status(*invoice), DocumentStatus::paid);

    // The bill to pay is linked from its row, through the Menu key this time.
    ASSERT_TRUE(reach("PRLV SEPA ORANGE"));
    pressKey(Qt::Key_Menu);
    // A missing menu gives an empty string here, so the assertion fails cleanly instead of reading
    // past the end.
    ASSERT_TRUE(menuTitles().value(0).startsWith(QStringLiteral("Payer · ")))
        << qPrintable(menuTitles().value(0));
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(workersSettle());
    EXPECT_FALSE(bill->isUnpaid());

    // A movement ignored by its menu's last entry, then restored from its row.
    ASSERT_TRUE(reach("FRAIS TENUE"));
    // Taken just before the movement is ignored, so the check does not depend on how many were
    // linked earlier.
    const int movements = int(view->visibleMovements().size());
    // Shift and F10 is the third way to the same menu, after Return and the Menu key.
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // Walks down to the wanted entry by its text, not by a fixed number of presses, so the test
    // holds if entries are added before it.
    for (int press = 0; press < 10 && menu->activeAction()->text() != u"Ignorer ce mouvement"; ++press)
        pressKey(Qt::Key_Down);
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(view->visibleMovements().size(), movements - 1);
    view->setFilter(BankFilter::ignored);
    ASSERT_TRUE(workersSettle());
    // Once the popup is gone and the filter has changed, the window is made active again and the
    // list takes the focus back. Without both, the keys would not reach the list.
    ASSERT_TRUE(showActive(shell.window));
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(reach("FRAIS TENUE"));
    pressKey(Qt::Key_Return);
    // An ignored movement offers nothing but its return.
    EXPECT_EQ(menuTitles(), QStringList{QStringLiteral("Rétablir")});
    pressKey(Qt::Key_Return);
    ASSERT_TRUE(workersSettle());
    // The restored movement leaves the list of ignored ones, where it was alone.
    EXPECT_TRUE(view->visibleMovements().isEmpty());
}

// A tied movement names its piece; a name still on its way from the file leaves the kind alone, never
// a colon with nothing after it.
TEST(BankRowContent, ATiedMovementNamesItsPieceOrItsKindAlone)
{
    auto context = tavolin::testing::storeFile();
    // Made on an empty store, so no suggestion can take the place of the texts under test.
    BankSuggestions suggestions(*context);
    const struct {
        bool payment;
        QString name;
        QString status;
    } cases[] = {
        {true, QStringLiteral("Atelier Nord"), QStringLiteral("Recette : Atelier Nord")},
        {true, QString(), QStringLiteral("Recette")},
        {false, QStringLiteral("Orange SA"), QStringLiteral("Dépense : Orange SA")},
        {false, QString(), QStringLiteral("Dépense")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.status.toStdString());
        ListedMovement movement;
        // The sign agrees with the kind of piece: money in for a receipt, money out for an
        // expense.
        movement.amountCents = test.payment ? 12000 : -4500;
        movement.hasPayment = test.payment;
        movement.hasExpense = !test.payment;
        (test.payment ? movement.paymentLabel : movement.expenseSupplier) = test.name;
        // The last argument says whether the piece lies in a closed period. It adds a suffix to
        // the status and leaves the rest of the text as it is.
        const BankRowContent content = BankRowContent::of(movement, {}, suggestions, false);
        EXPECT_EQ(content.status, test.status);
        EXPECT_EQ(content.control, BankRowContent::Control::unlink);
        EXPECT_EQ(BankRowContent::of(movement, {}, suggestions, true).status,
            test.status + QStringLiteral(" · période close"));
    }
}

TEST_F(BankScreen, AFailureOfARowActionIsShownOnTheMessageLine)
{
    BankView* view = open();
    clickImport(*view);
    // The books closed since the receipt was recorded: unlinking it is refused.
    BankMovementList* list = view->list();
    list->activate(rowOf(*view, "VIR SEPA RECU /DE ATELIER NORD"), BankRowGeometry::Part::suggestion);
    ASSERT_TRUE(workersSettle());
    company->setLegalFormRaw(QStringLiteral("sasu"));
    // The closure runs to 31 March and is stamped an hour from now, hence after the receipt
    // recorded just above.
    company->setClosures({PeriodClosure{day(2025, 3, 31), Instant::now().addingSeconds(3600)}});
    ASSERT_TRUE(context->save());
    view->setFilter(BankFilter::matched);
    ASSERT_TRUE(workersSettle());
    // The lock and the suffix warn before the click. The refusal itself comes only when the
    // unlinking is tried.
    EXPECT_EQ(content(*view, 0).statusIcon, QStringLiteral("lock.fill"));
    EXPECT_TRUE(content(*view, 0).status.endsWith(QStringLiteral(" · période close")))
        << qPrintable(content(*view, 0).status);
    list->activate(0, BankRowGeometry::Part::circle);
    ASSERT_TRUE(workersSettle());
    // The reason reaches the user word for word on the message line.
    EXPECT_EQ(view->message(),
        QStringLiteral("Cette pièce est dans une période close : elle ne se modifie plus et ne se "
                       "supprime plus. Corrigez-la par une écriture inverse."));
    // A refused action leaves the link in place, so the movement is still among the matched ones.
    EXPECT_EQ(view->visibleMovements().size(), 1);
    EXPECT_TRUE(view->messageLabel()->isVisible());
}

TEST_F(BankScreen, AccountsHaveTheirStripAndTheirBankDetails)
{
    BankView* view = open();
    clickImport(*view);
    // With a single account there is nothing to choose between, so no strip is made.
    EXPECT_FALSE(view->strip());
    // Naming another account for the next import is enough to have it listed, before any movement
    // is stored under it.
    view->setAccountName(QStringLiteral("Compte Qonto"));
    EXPECT_EQ(view->accountNames(),
        (QStringList{QStringLiteral("Compte professionnel"), QStringLiteral("Compte Qonto")}));
    ASSERT_TRUE(view->strip());
    // Two accounts make three chips, one more than there are names.
    EXPECT_EQ(view->strip()->chips().size(), 3);

    // The badge of the account: its profile made on first opening, with its bank chosen from the IBAN.
    onSheet = [](QDialog& dialog) {
        // The handler receives a plain dialog. The cast relies on the profile editor opening this
        // kind of sheet and no other.
        auto& sheet = static_cast<BankAccountSheet&>(dialog);
        sheet.show();
        // The sheet is shown and its background work finished before the number is typed, so
        // nothing arriving late can disturb the choice.
        ASSERT_TRUE(workersSettle());
        sheet.typeIBAN(QStringLiteral("FR85 1695 8000 0112 3456 7890 112"));
        EXPECT_EQ(sheet.profile().bankKey(), QStringLiteral("qonto"));
        sheet.saveAndClose();
    };
    view->editProfile(QStringLiteral("Compte Qonto"));
    const QList<BankAccountProfile*> profiles = context->fetch<BankAccountProfile>();
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles.first()->accountName(), QStringLiteral("Compte Qonto"));
    // The badge is found although the name is asked for in lower case: accounts are compared
    // without regard to case.
    EXPECT_EQ(BankListing::badge(
                  BankListing::accountBadges(view->accountNames(), profiles), QStringLiteral("compte qonto"))
                  .text,
        QStringLiteral("Q"));

    view->setAccountFilter(QStringLiteral("Compte Qonto"));
    EXPECT_TRUE(view->visibleMovements().isEmpty());
    // The text differs from the one of a store without any statement, because the list is empty
    // through the filter alone.
    EXPECT_EQ(view->emptyState()->titleLabel()->text(), QStringLiteral("Rien ici"));
    ASSERT_TRUE(view->strip()->editButton());
    shell.window.grab().save(galleryPath(QStringLiteral("bank-accounts.png")));
    // Spaces around the name and capitals are ignored, so this finds the eight movements of the
    // professional account.
    view->setAccountFilter(QStringLiteral("  COMPTE professionnel "));
    EXPECT_EQ(view->visibleMovements().size(), 8);
    // An account nothing names any more leaves the filter.
    view->setAccountFilter(QStringLiteral("Compte Qonto"));
    context->remove(profiles.first());
    ASSERT_TRUE(context->save());
    // The profile is gone, but the name chosen for the next import still keeps the account alive,
    // and with it the filter.
    EXPECT_TRUE(view->accountFilter());
    view->setAccountName(QStringLiteral("Compte professionnel"));
    // With that name changed nothing mentions the account any more. The filter is lifted, and the
    // strip goes with the second account.
    EXPECT_FALSE(view->accountFilter());
    EXPECT_FALSE(view->strip());

    // A new account opened and closed without anything chosen leaves nothing behind.
    onSheet = [](QDialog& dialog) { static_cast<BankAccountSheet&>(dialog).saveAndClose(); };
    view->editProfile(QStringLiteral("Compte épargne"));
    EXPECT_EQ(context->count<BankAccountProfile>(), 0);
    // A name made only of spaces is no account, so no profile is made for it.
    view->editProfile(QStringLiteral("   "));
    EXPECT_EQ(context->count<BankAccountProfile>(), 0);
}

TEST_F(BankScreen, AnUnrecognisedTitleRowAsksForTheColumns)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.csv"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Jour;Texte;Valeur\n15/03/2025;CB BOULANGERIE;-12,50\n16/03/2025;VIR LOYER;-600,00\n");
    // Closed before the import starts, so that the worker finds all the bytes on disk.
    file.close();
    BankView* view = open();
    view->pickStatementFile = [path] { return path; };
    // The sheet is saved as it opens: the columns it proposes by itself already fit this file of
    // date, text and value.
    onSheet = [](QDialog& dialog) {
        auto& sheet = static_cast<ColumnMappingSheet&>(dialog);
        // The example is taken from the line under the titles, which lets the user check the
        // columns against real values.
        EXPECT_EQ(sheet.exampleText(), QStringLiteral("Exemple : 15/03/2025 | CB BOULANGERIE | -12,50"));
        EXPECT_EQ(sheet.highestHeaderRow(), 2);
        sheet.grab().save(galleryPath(QStringLiteral("bank-columns.png")));
        sheet.save();
    };
    clickImport(*view);
    // The import that follows the sheet is started in a later turn, so the workers are given time
    // once more before the message is read.
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(view->message(),
        QStringLiteral("2 mouvement(s) importé(s), 0 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s)."));

    view->pickStatementFile = [] { return QStringLiteral("/nonexistent/releve.csv"); };
    clickImport(*view);
    // The unreadable file replaces the message of the import before it.
    EXPECT_EQ(view->message(), QStringLiteral("Fichier illisible."));
}

TEST_F(BankScreen, ASpreadsheetsWindows1252StatementShowsEveryLetterWhicheverWayItsColumnsAreFound)
{
    BankView* view = open();
    view->pickStatementFile = [] { return fixturePath(QStringLiteral("releve-windows1252.csv")); };
    clickImport(*view);
    EXPECT_EQ(view->message(),
        QStringLiteral("3 mouvement(s) importé(s), 0 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s)."));
    for (const char* label :
        {"CB L’ŒUVRE – CŒUR 01/04", "RESTAURANT DU PORT 12,50 € TTC", "VIR “ACOMPTE” DUPONT SARL"})
        EXPECT_GE(rowOf(*view, label), 0) << label;
    shell.window.grab().save(galleryPath(QStringLiteral("bank-windows1252.png")));

    // Titles the screen does not know: the columns are chosen, and the line keeps the fingerprint a
    // Latin-1 reading gave it before.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("export.csv"));
    // Three bytes that Latin-1 and Windows-1252 read differently: 8C is Œ, 96 is the dash and 80
    // is the euro sign.
    const QByteArray bytes("Jour;Texte;Valeur\r\n15/03/2025;CB \x8C"
                           "UVRES \x96 \x80 12,50;-12,50\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    view->pickStatementFile = [path] { return path; };
    onSheet = [](QDialog& dialog) { static_cast<ColumnMappingSheet&>(dialog).save(); };
    clickImport(*view);
    ASSERT_TRUE(workersSettle());
    EXPECT_EQ(view->message(),
        QStringLiteral("1 mouvement(s) importé(s), 0 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s)."));
    // Searching by the decoded letter already shows that the label was stored in its readable
    // form.
    const QList<BankTransaction*> found = context->fetch<BankTransaction>(
        [](const BankTransaction& movement) { return movement.label().startsWith(u"CB Œ"); });
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.first()->label(), QStringLiteral("CB ŒUVRES – € 12,50"));
    const CSVTable asLatin1 = BankStatementParser::rows(QString::fromLatin1(bytes));
    // Computes what the Latin-1 reading gives for the same line, with the columns and the account
    // name the screen used.
    const auto before = BankStatementParser::lines(
        asLatin1, BankColumnMapping{0, 1, 2, {}, {}}, BankStatementImport::accountName(defaults));
    ASSERT_EQ(before.lines.size(), 1);
    // The label is stored with its proper letters while its fingerprint keys the Latin-1 text.
    // That is how a line stored under the older reading is still found.
    EXPECT_EQ(found.first()->fingerprint(), before.lines.first().fingerprint);
}

// On a store file the import runs on a worker: the call returns at once, the result comes through the
// event loop, and the screen's context takes in what the worker saved. A save that fails stores nothing.
namespace {

// Uses a store file in a temporary folder instead of the context of the engine fixture, so that a
// worker can write to the file while the screen keeps its own view of it.
class BankScreenOnAStoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        SpringValue::setAnimationsEnabled(false);
        auto opened = StoreContext::open(path);
        ASSERT_TRUE(opened);
        store = std::move(*opened);
        store->fetch<BankTransaction>(); // read as the screen reads it
    }

    // The order of these members matters. The path is built from the folder, so the folder comes
    // first, and the store is destroyed before the folder is removed from under it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    std::unique_ptr<StoreContext> store;
    MemoryDefaults defaults;
};

} // namespace

TEST_F(BankScreenOnAStoreFile, AStatementIsImportedOnAWorkerWholeOrNotAtAll)
{
    StoreContext& context = *store;
    ShellLikeWindow shell{QSize(1100, 760)};
    auto* view = new BankView(context, defaults);
    // A sheet that opened would be dismissed at once, so a file that needed its columns chosen
    // would store nothing.
    view->runSheet = [](QDialog&) {};
    shell.place(view);
    QApplication::processEvents();
    const QString statement = fixturePath(QStringLiteral("releve-latin1.csv"));
    // The two checks run before the event loop turns again, so the import is still under way and
    // the button must be off. The wait then runs the loop, which is what lets the result arrive,
    // and gives up after ten seconds.
    const auto importAndWait = [&](const QString& file) {
        view->importStatement(file);
        EXPECT_TRUE(view->importing());
        EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("importStatement"))->isEnabled());
        return QTest::qWaitFor([&] { return !view->importing(); }, 10000);
    };

    // A trigger stands for a failing disk half-way through the lines: the worker's save is undone whole.
    executeRaw(path,
        "CREATE TRIGGER refuse AFTER INSERT ON BankTransaction WHEN NEW.label LIKE '%ORANGE%' "
        "BEGIN SELECT RAISE(ABORT, 'disque plein'); END");
    ASSERT_TRUE(importAndWait(statement));
    ASSERT_TRUE(view->message());
    EXPECT_FALSE(view->message()->contains(u"importé"));
    // Asked of the file directly, then of the context: the two must agree that nothing was stored.
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"0");
    EXPECT_EQ(context.count<BankTransaction>(), 0);

    // With the trigger gone the same statement can go in, which also shows that the failed attempt
    // left nothing that blocks a new one.
    executeRaw(path, "DROP TRIGGER refuse");
    // Random bytes (the tester's 4 KB gave 37 rows to map) and a file past the limit, refused unread.
    QByteArray random(4096, Qt::Uninitialized);
    // The factor is odd, so any 256 bytes in a row hold each value once, NUL included. The pattern
    // starts 13, 252, 235 and is the same at each run.
    for (qsizetype index = 0; index < random.size(); ++index)
        random[index] = char((index * 7919 + 13) % 256);
    const QString noise = folder.filePath(QStringLiteral("bruit.csv"));
    const QString large = folder.filePath(QStringLiteral("grand.csv"));
    {
        QFile file(noise);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(random);
        QFile hole(large);
        ASSERT_TRUE(hole.open(QIODevice::WriteOnly));
        // Growing an empty file sets its size without writing fifty million bytes.
        ASSERT_TRUE(hole.resize(50'000'000));
    }
    // The order of the cases counts: the second one expects the lines stored by the first, and the
    // three refused files must leave those eight untouched.
    const struct {
        QString file;
        QString message;
        int stored;
    } imports[] = {
        {statement,
            QStringLiteral(
                "8 mouvement(s) importé(s), 0 déjà présent(s), 2 ligne(s) illisible(s) ignorée(s)."),
            8},
        {statement,
            QStringLiteral(
                "0 mouvement(s) importé(s), 8 déjà présent(s), 2 ligne(s) illisible(s) ignorée(s)."),
            8},
        {folder.filePath(QStringLiteral("absent.csv")), QStringLiteral("Fichier illisible."), 8},
        {noise, QStringLiteral("Fichier illisible."), 8},
        {large, BankStatementImport::tooLargeMessage(), 8},
    };
    for (const auto& expected : imports) {
        SCOPED_TRACE(expected.message.toStdString());
        ASSERT_TRUE(importAndWait(expected.file));
        EXPECT_EQ(view->message(), expected.message);
        // The button comes back after a failure as well as after a success, so the user can try
        // another file.
        EXPECT_TRUE(view->findChild<QPushButton*>(QStringLiteral("importStatement"))->isEnabled());
        EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), QString::number(expected.stored));
        // The file, the context and the list are checked separately, since the worker saves to the
        // first and the other two have to catch up.
        EXPECT_EQ(context.count<BankTransaction>(), expected.stored);
        EXPECT_EQ(view->visibleMovements().size(), expected.stored);
    }
}

// A statement line whose label holds millions of characters (no bank writes one) is stored cut and the
// import says so; imported again it is known, since its fingerprint keys the label whole.
TEST_F(BankScreenOnAStoreFile, ALabelNoBankWritesIsStoredCutAndTheImportSaysSo)
{
    StoreContext& context = *store;
    auto* view = new BankView(context, defaults);
    ShellLikeWindow shell{QSize(1100, 760)};
    shell.place(view);
    // One byte per character, so the file stays near five million bytes and is not refused for its
    // size.
    const QString huge = QStringLiteral("VIR SEPA ") + QString(5'000'000, u'A');
    const QString statement = folder.filePath(QStringLiteral("releve.csv"));
    QFile file(statement);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        ("Date;Libellé;Montant\n15/03/2025;" + huge + ";-12,50\n16/03/2025;CB BOULANGERIE;-4,20\n").toUtf8());
    file.close();
    const auto importAndWait = [&](const QString& path) {
        view->importStatement(path);
        // Longer than in the other tests, because of the size of the label.
        return QTest::qWaitFor([&] { return !view->importing(); }, 30000);
    };
    ASSERT_TRUE(importAndWait(statement));
    EXPECT_EQ(view->message(),
        QStringLiteral("2 mouvement(s) importé(s), 0 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s). "
                       "1 libellé(s) de plus de 500 caractères coupé(s)."));
    EXPECT_EQ(queryRaw(path, "SELECT max(length(label)) FROM BankTransaction"), u"500");
    // The ellipsis counts towards the limit: 499 characters of the label and the sign make 500.
    EXPECT_EQ(
        queryRaw(path, "SELECT label FROM BankTransaction WHERE length(label) = 500"), huge.left(499) + u'…');
    EXPECT_EQ(
        queryRaw(path, "SELECT label FROM BankTransaction WHERE length(label) < 500"), u"CB BOULANGERIE");
    ASSERT_TRUE(importAndWait(statement));
    // Nothing new is stored this time, so the sentence about cut labels is absent.
    EXPECT_EQ(view->message(),
        QStringLiteral("0 mouvement(s) importé(s), 2 déjà présent(s), 0 ligne(s) illisible(s) ignorée(s)."));
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"2");

    // Titles the screen does not know: the sheet that asks for the columns shows the cells bounded too.
    const QString unknown = folder.filePath(QStringLiteral("export.csv"));
    QFile other(unknown);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write(("Jour;Texte;Valeur\n17/03/2025;" + huge + ";-1,00\n").toUtf8());
    other.close();
    // Left empty until the sheet has been shown, which tells a missing sheet from an empty
    // example.
    std::optional<QString> example;
    // The handler reads the text and does not save, so this file adds no movement.
    view->runSheet
        = [&example](QDialog& dialog) { example = static_cast<ColumnMappingSheet&>(dialog).exampleText(); };
    ASSERT_TRUE(importAndWait(unknown));
    ASSERT_TRUE(example);
    EXPECT_EQ(
        *example, QStringLiteral("Exemple : 17/03/2025 | ") + huge.left(499) + QStringLiteral("… | -1,00"));
}

// The screen closing while the worker imports loses nothing: the context takes in what was saved, and
// the next screen lists it.
TEST_F(BankScreenOnAStoreFile, TheContextTakesInAnImportWhoseScreenClosed)
{
    StoreContext& context = *store;
    auto view = std::make_unique<BankView>(context, defaults);
    view->importStatement(fixturePath(QStringLiteral("releve-latin1.csv")));
    // Makes sure that the import is still running when the screen is destroyed on the next line.
    // If it had already finished, the test would prove nothing.
    ASSERT_TRUE(view->importing());
    view.reset();
    // No screen exists at this point. Only the event loop and the context are left to bring the
    // worker's result in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return context.count<BankTransaction>() == 8; }, 10000));
    EXPECT_EQ(queryRaw(path, "SELECT count(*) FROM BankTransaction"), u"8");
    // A second screen on the same context lists the movements without importing or being shown.
    BankView next(context, defaults);
    EXPECT_EQ(next.visibleMovements().size(), 8);
}

namespace {

// Counts the paints of a widget from the moment it is started.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A negative count means not started, so paints are ignored until someone sets it to zero.
        if (event->type() == QEvent::Paint && count >= 0) ++count;
        // The event is passed on, so the widget still paints itself.
        return false;
    }
    int count = -1;
};

} // namespace

// On a store file the suggestions are read by a worker once the rows are shown: the rows show
// without them meanwhile, and are painted again with them once they are in.
TEST_F(BankScreenOnAStoreFile, TheRowsArePaintedAgainWithTheirSuggestionsOnceTheyAreRead)
{
    StoreContext& context = *store;
    // The calendar of the machine, not the one of Paris, so the bill's days start when they do for
    // a screen that uses the current calendar.
    const Calendar calendar = Calendar::current();
    Expense* bill = context.create<Expense>(calendar.startOfDay(QDate(2025, 3, 20)), 4299);
    bill->setSupplier(QStringLiteral("Orange SA"));
    bill->setIsUnpaid(true);
    bill->setDueDate(calendar.startOfDay(QDate(2025, 3, 31)));
    // Saved first, because a worker reads the bill from the file and would not see an unsaved one.
    ASSERT_TRUE(context.save());
    // Imported before it shows, so that no row asks for its suggestion yet.
    auto* view = new BankView(context, defaults);
    view->runSheet = [](QDialog&) {};
    view->importStatement(fixturePath(QStringLiteral("releve-latin1.csv")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view->importing(); }, 10000));
    // Asked for by context, so that the test listens to the suggestions used by the screen on that
    // same context.
    BankSuggestions& suggestions = BankSuggestions::of(context);
    PaintCount paintsSinceRead(view->list()->viewport());
    // Counting starts again from zero at each change, so a paint made before the suggestions were
    // in cannot pass for the one expected after them.
    QObject::connect(&suggestions, &BankSuggestions::changed, view, [&] { paintsSinceRead.count = 0; });
    // The workers are kept busy while the screen shows its rows: the suggestions are still coming.
    const auto busy = std::make_shared<std::atomic_bool>(true);
    // One task for each thread of the pool, so the reading of the suggestions has to wait in the
    // queue. Each task gives up after 5000 sleeps of a millisecond, about five seconds, even if
    // nobody releases it.
    for (int thread = 0; thread < workerPool()->maxThreadCount(); ++thread)
        startOnWorker([busy] {
            for (int waited = 0; *busy && waited < 5000; ++waited)
                QThread::msleep(1);
        });
    ShellLikeWindow shell{QSize(1100, 760)};
    shell.place(view);
    QApplication::processEvents();
    BankMovementList& list = *view->list();
    // Searches the rows at each call and builds the content afresh, so the same question can be
    // asked before and after the suggestions come in.
    const auto orange = [&] {
        for (int row = 0; row < list.rows().rowCount(); ++row)
            if (list.rows().movement(row)->label.startsWith(u"PRLV SEPA ORANGE"))
                return list.delegate().content(list.rows().index(row));
        ADD_FAILURE() << "no row for the bill";
        return BankRowContent{};
    };
    // The rows are on screen and the reading is pending. The content must show neither a title nor
    // a status in the meantime.
    EXPECT_TRUE(suggestions.reading());
    EXPECT_TRUE(orange().suggestionTitle.isEmpty());
    EXPECT_TRUE(orange().status.isEmpty());
    shell.window.grab().save(galleryPath(QStringLiteral("bank-suggestions-coming.png")));
    *busy = false;
    // Both conditions are needed: the reading has to be over, and the list must have been painted
    // since the change without anything else asking for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return paintsSinceRead.count > 0 && !suggestions.reading(); }, 10000));
    EXPECT_EQ(orange().suggestionTitle, QStringLiteral("Payer"));
    EXPECT_EQ(orange().status, QStringLiteral("Correspond à la dépense « Orange SA »"));
    shell.window.grab().save(galleryPath(QStringLiteral("bank-suggestions.png")));
}
