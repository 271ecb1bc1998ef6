// Receipts without invoice of a VAT-registered business: typed in their sheet with a rate, they are
// booked as sales net of VAT plus collected VAT, declared in their month and shown so in the receipts
// book, read back from the store file and from the entities alike. A store of the release before, whose
// receipts hold no rate, reads as it did, and the VAT card says what was cashed with no VAT counted.
#include "../Store/LegacyStore.h"
#include "Accounting/Books/Input.h"
#include "Accounting/Books/StoredInput.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/Export/FEC.h"
#include "Accounting/Export/Latin9.h"
#include "Accounting/Pieces/DeclarationsReader.h"
#include "Accounting/Pieces/ReceiptsBookReader.h"
#include "Accounting/views/ReceiptEditor.h"
#include "Accounting/views/ReceiptsView.h"
#include "Accounting/views/RegisterControls.h"
#include "BooksFixture.h"
#include "Documents/Engine/PrintedTexts.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Foundation/UserDefaults.h"
#include "Model/PieceRules.h"
#include "Store/StoreContainer.h"
#include "StoreOnFile.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UserInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

using namespace tavolin;
using namespace tavolin::testing;
using tavolin::testing::books::describe;

namespace {

void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
}

// A receipt without invoice as the receipts book makes a new one and its sheet takes what is typed,
// the rate left at the company's default or chosen in the picker's menu, then "Enregistrer".
Payment* recordReceipt(StoreContext& store, const Instant& date, const QString& amount, const QString& nature,
    PaymentMethod method, const QString& rate = {})
{
    Payment* payment = store.create<Payment>(date, 0);
    payment->setCreatedAt(date);
    setMethod(*payment, method);
    ReceiptEditor editor(*payment, true, store);
    type(editor.amountField(), amount);
    type(editor.natureField(), nature);
    EXPECT_TRUE(editor.vatPicker());
    if (editor.vatPicker() && !rate.isEmpty()) {
        QAction* chosen = nullptr;
        for (QAction* action : editor.vatPicker()->menu()->actions())
            if (action->text() == rate) chosen = action;
        EXPECT_TRUE(chosen) << qPrintable(rate);
        if (chosen) chosen->trigger();
    }
    editor.save();
    EXPECT_EQ(editor.result(), QDialog::Accepted) << qPrintable(editor.errorText());
    return payment;
}

// The books' lines of each receipt, on the entities and on the file's own reading.
QList<QStringList> bookedLines(StoreOnFile& file, const QList<QUuid>& receipts)
{
    QList<QStringList> made;
    const FiscalYear year = file.year(2025);
    const auto fromEntities = Accounting::run(file.store(), *file.company, year, file.calendar);
    const auto input = Accounting::storedInput(file.path(), Accounting::companyInput(*file.company));
    EXPECT_TRUE(fromEntities && input);
    if (!fromEntities || !input) return made;
    const Accounting::Result fromFile
        = Accounting::run(*input, accountingBasis(*file.company), year, file.calendar);
    EXPECT_EQ(fromFile.entries, fromEntities->entries);
    for (const QUuid& id : receipts)
        made.append(describe(books::onlyEntryOf(fromFile, id)));
    for (const Accounting::Warning& warning : fromFile.warnings)
        made.append({warning.text()});
    // What the accountant is given is a FEC our own check finds sound.
    const QByteArray fec
        = Latin9::encodeLossy(FEC::text(fromFile.entries, accountingBasis(*file.company), file.calendar));
    EXPECT_TRUE(FEC::validate(fec, accountingBasis(*file.company), year, file.calendar).isEmpty());
    return made;
}

// Each month's block of the VAT card, from the file: its month, collected parts and what it cashed with
// no VAT counted.
QStringList vatCard(StoreOnFile& file)
{
    const auto sales = storedDeclarationSales(file.path());
    const auto purchases = storedDeclarationPurchases(file.path());
    EXPECT_TRUE(sales && purchases);
    if (!sales || !purchases) return {};
    const DeclarationFigures figures = declarationFigures(
        *sales, *purchases, declarationRequest(*file.company, file.day(2025, 12, 31), file.calendar));
    // The entities give the same figures.
    const DeclarationFigures entities
        = declarationFigures(declarationSales(file.store()), declarationPurchases(file.store()),
            declarationRequest(*file.company, file.day(2025, 12, 31), file.calendar));
    EXPECT_EQ(entities.data.receipts, figures.data.receipts);
    EXPECT_TRUE(figures.vatCard);
    if (!figures.vatCard) return {};
    QStringList blocks;
    for (const VATReturn::Summary& summary : figures.vatCard->year.blocks) {
        QString block = QString::number(file.calendar.day(summary.interval.start).month()) + u':';
        for (const VATPart& part : summary.collected)
            block += QStringLiteral(" %1 base %2 TVA %3")
                         .arg(part.rateBP)
                         .arg(part.baseCents)
                         .arg(part.vatCents);
        if (const auto uncounted = VATReturnCardModel::uncountedLine(summary)) block += u' ' + *uncounted;
        blocks.prepend(block);
    }
    return blocks;
}

// The receipts book of 2025: each row's day, amount and VAT, and the month chart's net.
std::pair<QStringList, MonthlyTotals> receiptsBook(StoreOnFile& file)
{
    ReceiptsView view(file.store(), nullptr);
    view.setYear(2025);
    ReceiptsBookReader::of(file.store()).wait();
    QStringList rows;
    for (const ReceiptEntry& entry : view.entries())
        rows.append(QStringLiteral("%1 %2 TVA %3")
                        .arg(file.calendar.day(entry.date).toString(QStringLiteral("dd/MM")))
                        .arg(entry.amountCents)
                        .arg(entry.vatCents));
    return {rows, view.monthBar()->totals()};
}

} // namespace

TEST(ReceiptsWithoutInvoiceVAT, ASASUsMarketSaleIsBookedAndDeclaredNetOfTheVATOfItsRate)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(QStringLiteral("monthly"));
    ASSERT_TRUE(file.store().save());
    const QString zero = percentText(0, AppLanguage::current().locale());
    // 120,00 in cash at the market at the default 20 %, 24,00 of it refunded by transfer, and a sale
    // of 50,00 on which no VAT is due.
    const Payment* market = recordReceipt(file.store(), file.at(2025, 1, 14, 11), QStringLiteral("120,00"),
        QStringLiteral("Marche du samedi"), PaymentMethod::cash);
    const Payment* refund = recordReceipt(file.store(), file.at(2025, 2, 3, 9), QStringLiteral("-24,00"),
        QStringLiteral("Remboursement du marche"), PaymentMethod::transfer);
    const Payment* export_ = recordReceipt(file.store(), file.at(2025, 2, 10, 9), QStringLiteral("50,00"),
        QStringLiteral("Vente hors de l Union"), PaymentMethod::transfer, zero);
    const QList<QUuid> ids{market->id(), refund->id(), export_->id()};
    // An invoice of the same month, paid: its VAT and theirs are declared together.
    Document* invoice = file.issued(
        DocumentKind::invoice, file.day(2025, 2, 12), {pricedLine(QStringLiteral("Atelier"), 50000, 2000)});
    file.pay(*invoice, 60000, file.day(2025, 2, 20));

    // By hand: 120,00 × 20 / 120 = 20,00 of VAT on 100,00; the refund takes back 24,00 × 20 / 120 =
    // 4,00 on 20,00; the 0 % sale is sales whole.
    const QList<QStringList> booked{{"530000 D 120,00", "706000 C 100,00", "445710 C 20,00"},
        {"512000 C 24,00", "706000 D 20,00", "445710 D 4,00"}, {"512000 D 50,00", "706000 C 50,00"}};
    const QStringList declared{
        QStringLiteral("1: 2000 base 10000 TVA 2000"), QStringLiteral("2: 2000 base 48000 TVA 9600")};
    const QStringList rows{QStringLiteral("14/01 12000 TVA 2000"), QStringLiteral("03/02 -2400 TVA -400"),
        QStringLiteral("10/02 5000 TVA 0"), QStringLiteral("20/02 60000 TVA 10000")};
    const MonthlyTotals months{10000, 53000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

    file.reopen();
    EXPECT_EQ(file.store().fetch<Payment>().first()->vatRateBP(), 2000);
    // The accrual books of the SASU, then the cash basis of a sole trader on the real regime: the same
    // entries, no receipt left to the accountant for want of its VAT.
    EXPECT_EQ(bookedLines(file, ids), booked);
    EXPECT_EQ(vatCard(file), declared);
    EXPECT_EQ(receiptsBook(file), std::pair(rows, months));
    setLegalForm(*file.company, LegalForm::eiReal);
    setActivityCategory(*file.company, ActivityCategory::bncSSI);
    ASSERT_EQ(accountingBasis(*file.company), AccountingBasis::cash);
    EXPECT_EQ(bookedLines(file, ids), booked);
}

TEST(ReceiptsWithoutInvoiceVAT, AReverseEntryTakesBackTheVATOfTheReceiptItCancels)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(QStringLiteral("monthly"));
    // An order whose shop stated 19,99 of VAT at 20 % rather than the 20,00 of the rate's share.
    Payment* order = file.store().create<Payment>(file.at(2025, 1, 20, 10), 12000);
    order->setLabel(QStringLiteral("Vente boutique — commande n° 7"));
    order->setCreatedAt(file.at(2025, 1, 20, 10));
    order->setVatRateBP(2000);
    order->setVatCents(1999);
    ASSERT_TRUE(file.store().save());
    const QUuid sale = order->id();
    ASSERT_TRUE(
        ClosureActions::close(*file.company, file.day(2025, 1, 31), file.at(2025, 2, 5, 10), file.store()));
    const auto reversed = ClosureActions::correctPayment(*order, file.at(2025, 3, 2, 10), file.store());
    ASSERT_TRUE(reversed) << qPrintable(reversed.error().message());
    const QUuid reverse = (*reversed)->id();

    file.reopen();
    EXPECT_EQ(bookedLines(file, {sale, reverse}),
        (QList<QStringList>{{"512000 D 120,00", "706000 C 100,01", "445710 C 19,99"},
            {"512000 C 120,00", "706000 D 100,01", "445710 D 19,99"}}));
    EXPECT_EQ(vatCard(file),
        (QStringList{
            QStringLiteral("1: 2000 base 10001 TVA 1999"), QStringLiteral("3: 2000 base -10001 TVA -1999")}));
}

// A store written by the release before receipts carried a rate: its receipts read as they did (sales
// whole, the accountant told), the VAT card says what its month cashed with no VAT counted, and a rate
// chosen on the receipt by keyboard makes it declared.
TEST(ReceiptsWithoutInvoiceVAT, AnOlderStoresReceiptsReadAsBeforeAndTheCardSaysWhatWasCashedWithoutVAT)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Zurevi.store"));
    const int previous = Schema::currentVersion - 1;
    ASSERT_TRUE(writeLegacyStore(path, previous, 0));
    const Calendar paris = Calendar::inZone("Europe/Paris");
    const double sold = paris.startOfDay(QDate(2025, 1, 14)).secondsSinceReference + 11 * 3600;
    {
        Database database(path);
        ASSERT_TRUE(database.execute(
            QStringLiteral("INSERT INTO \"Company\" (name, vatFranchise, legalFormRaw, activityCategoryRaw, "
                           "vatReturnPeriodRaw, activityStart, createdAt) VALUES ('Atelier Durand', 0, "
                           "'sasu', 'bicServices', 'monthly', %1, %1)")
                .arg(sold - 86400 * 400, 0, 'f')));
        ASSERT_TRUE(database.execute(
            QStringLiteral("INSERT INTO \"Payment\" (id, date, amountCents, methodRaw, label, createdAt) "
                           "VALUES ('6F1C2A4E-0000-4000-8000-000000000001', %1, 12000, 'cash', 'Marché', %1)")
                .arg(sold, 0, 'f')));
    }
    MemoryDefaults defaults;
    StoreContainer::Options options;
    options.storePath = path;
    options.copiesFolder = folder.filePath(QStringLiteral("Sauvegardes"));
    options.defaults = &defaults;
    options.now = QDateTime(QDate(2025, 12, 31), QTime(10, 0));
    auto container = StoreContainer::open(options);
    ASSERT_TRUE(container);
    EXPECT_EQ((*container)->openedVersion(), previous);
    StoreContext& store = (*container)->context();
    Payment* market = store.fetch<Payment>().value(0);
    ASSERT_TRUE(market);
    EXPECT_EQ(market->amountCents(), 12000);
    EXPECT_FALSE(market->vatRateBP());
    Company* company = store.fetch<Company>().value(0);
    const DeclarationRequest request
        = declarationRequest(*company, paris.startOfDay(QDate(2025, 12, 31)), paris);

    // As the release before: sales of 120,00 and no VAT, which the books and the card both say.
    const auto books = Accounting::run(store, *company,
        FiscalYear{paris.startOfDay(QDate(2025, 1, 1)), paris.startOfDay(QDate(2025, 12, 31))}, paris);
    ASSERT_TRUE(books);
    EXPECT_EQ(describe(books::onlyEntryOf(*books, market->id())),
        (QStringList{"530000 D 120,00", "706000 C 120,00"}));
    ASSERT_EQ(books->warnings.size(), 1);
    EXPECT_EQ(books->warnings.first().kind, Accounting::Warning::receiptsWithoutInvoice);
    const auto sales = storedDeclarationSales(path);
    const auto purchases = storedDeclarationPurchases(path);
    ASSERT_TRUE(sales && purchases);
    const DeclarationFigures before = declarationFigures(*sales, *purchases, request);
    ASSERT_TRUE(before.receipts);
    EXPECT_EQ(before.receipts->value(0).vatCents, 0);
    ASSERT_TRUE(before.vatCard);
    ASSERT_EQ(before.vatCard->year.blocks.size(), 1);
    const VATReturn::Summary january = before.vatCard->year.blocks.first();
    EXPECT_TRUE(january.collected.isEmpty());
    EXPECT_EQ(january.amountDue(), 0);
    const QString uncounted
        = L("Encaissé sans TVA comptée : %1 (recettes sans facture dont le taux de TVA n'est pas indiqué)")
              .arg(moneyText(12000, QStringLiteral("EUR"), AppLanguage::current()));
    EXPECT_EQ(VATReturnCardModel::uncountedLine(january), uncounted);
    const VATReturnCard card(before.data, VATReturnPeriod::monthly, nullptr, request.now);
    EXPECT_TRUE(card.texts().contains(uncounted)) << qPrintable(card.texts().join(u'\n'));

    // Its sheet says the rate is not known; the user picks 20 % by keyboard and saves.
    {
        ReceiptEditor editor(*market, false, store);
        ASSERT_TRUE(showActive(editor));
        PremiumPicker* picker = editor.vatPicker();
        ASSERT_TRUE(picker);
        EXPECT_EQ(picker->label(), QStringLiteral("Taux non indiqué"));
        EXPECT_EQ(editor.vatSplitText(), QString());
        EXPECT_FALSE(picker->accessibleName().isEmpty());
        picker->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(picker->hasFocus());
        pressKey(Qt::Key_Space);
        ASSERT_TRUE(picker->menu()->isVisible());
        QTest::keyClick(picker->menu(), Qt::Key_Down);
        QTest::keyClick(picker->menu(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(picker->label(), percentText(2000, AppLanguage::current().locale()));
        EXPECT_EQ(editor.vatSplitText(),
            L("Base %1 · TVA %2")
                .arg(NumberFormats::currencyText(
                         10000, QStringLiteral("EUR"), AppLanguage::current().locale()),
                    NumberFormats::currencyText(
                        2000, QStringLiteral("EUR"), AppLanguage::current().locale())));
        EXPECT_TRUE(editor.canSave());
        // Return would open the focused picker again; Ctrl+Return confirms the sheet from any field.
        pressKey(Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(editor.result(), QDialog::Accepted) << qPrintable(editor.errorText());
    }
    const auto chosen = storedDeclarationSales(path);
    ASSERT_TRUE(chosen);
    const DeclarationFigures after = declarationFigures(*chosen, *purchases, request);
    ASSERT_TRUE(after.vatCard);
    ASSERT_EQ(after.vatCard->year.blocks.size(), 1);
    EXPECT_EQ(after.vatCard->year.blocks.first().collected, (QList<VATPart>{{2000, 10000, 2000}}));
    EXPECT_EQ(after.vatCard->year.blocks.first().uncountedCents, 0);
}
