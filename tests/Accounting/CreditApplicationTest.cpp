// The client's money held on one invoice (paid beyond it, or given back by a credit note) applied to
// another open invoice of that client, through the form the detail opens: no money moves, the second
// invoice's receipt comes from the first. Read back from the store file and from the entities: the
// statuses, the VAT returns, the receipts book, the books on both bases, where a closure puts it, and
// what deleting or reversing it does.
#include "../Office/OfficeTestSupport.h"
#include "Accounting/Bank/BankMatcher.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Registers/RegisterScreens.h"
#include "Documents/Detail/PaymentEntry.h"
#include "Documents/Engine/DocumentState.h"
#include "Documents/Engine/InvoiceBalance.h"
#include "FiguresOnBothRoads.h"
#include "Model/Expense.h"
#include "Model/PieceRules.h"
#include "PlainSpaces.h"

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// The entries of the miscellaneous journal, each as its day and "account D|C amount letter" lines.
QStringList miscellaneous(const Accounting::Result& books, const Calendar& calendar)
{
    QStringList entries;
    for (const Accounting::Entry& entry : books.entries) {
        if (entry.journal != Accounting::Journal::miscellaneous) continue;
        QStringList lines{calendar.day(entry.date).toString(QStringLiteral("dd/MM"))};
        for (const Accounting::Line& line : entry.lines)
            lines.append(
                QStringLiteral("%1 %2 %3%4")
                    .arg(line.account.number, line.debitCents ? QStringLiteral("D") : QStringLiteral("C"))
                    .arg(line.debitCents ? line.debitCents : line.creditCents)
                    .arg(line.letter.isEmpty() ? QString() : u' ' + line.letter));
        entries.append(lines.join(QStringLiteral(", ")));
    }
    return entries;
}

// What the bank and the till moved on a day: an application moves none.
qint64 moneyOn(const Accounting::Result& books, const Instant& day)
{
    qint64 moved = 0;
    for (const Accounting::Entry& entry : books.entries)
        if (entry.date == day)
            for (const Accounting::Line& line : entry.lines)
                if (line.account.number.startsWith(u"51") || line.account.number.startsWith(u"53"))
                    moved += line.debitCents - line.creditCents;
    return moved;
}

// 650,00 + 130,00 = 780,00 paid 800,00 on 10/03, and a second invoice of 250,00 + 50,00 = 300,00 left
// open: what the first holds of the client's money is 20,00.
struct Overpaid {
    QString first;
    QString second;
};
Overpaid overpaid(StoreOnFile& file)
{
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    Document* first = file.issued(
        DocumentKind::invoice, file.day(2025, 3, 3), {pricedLine(QStringLiteral("Atelier"), 65000, 2000)});
    Document* second = file.issued(
        DocumentKind::invoice, file.day(2025, 3, 5), {pricedLine(QStringLiteral("Suivi"), 25000, 2000)});
    // Recorded on its day, as a closure made later finds it.
    file.pay(*first, 80000, file.day(2025, 3, 10))->setCreatedAt(file.at(2025, 3, 10, 12));
    EXPECT_TRUE(file.store().save());
    return {*first->number(), *second->number()};
}

} // namespace

TEST(CreditApplication, AnOverpaymentSettlesAnotherInvoiceOfTheClientWithoutMovingMoney)
{
    StoreOnFile file;
    const auto [firstNumber, secondNumber] = overpaid(file);
    Document* first = file.document(firstNumber);
    Document* second = file.document(secondNumber);
    const DetailBar::HeldMoney held = DocumentDetail::heldMoney(*first, file.store());
    EXPECT_TRUE(held.refundable && held.applicable);

    // From the first invoice's detail: the form offers the second and starts at the 20,00 held.
    PaymentEntry application(
        *first, file.store(), file.day(2025, 4, 20), file.calendar, PaymentEntry::Kind::application);
    EXPECT_EQ(application.targets(), QList<Document*>{second});
    EXPECT_EQ(application.target(), second);
    EXPECT_EQ(application.amountCents, 2000);
    const auto recorded = application.confirm();
    ASSERT_TRUE(recorded) << qPrintable(recorded.error().message());
    EXPECT_EQ((*recorded)->document(), second);
    EXPECT_EQ((*recorded)->label(), QStringLiteral("Imputation du trop-perçu de la facture ") + firstNumber);
    EXPECT_EQ(status(*first), DocumentStatus::paid);
    EXPECT_EQ(status(*second), DocumentStatus::partiallyPaid);
    EXPECT_EQ(openCents(*first, file.store()), 0);
    EXPECT_EQ(openCents(*second, file.store()), 28000);
    EXPECT_EQ(DocumentDetail::heldMoney(*first, file.store()).refundable, false);
    file.reopen();

    // By hand: March declares the first invoice, 650,00 + 130,00, not the 20,00 beyond it. April, when
    // the 20,00 settle the second: its share of 250,00 + 50,00, 20,00 × 50 / 300 = 3,33 on 16,67.
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        EXPECT_EQ(collected(data, month(file, 3)), (QList<VATPart>{{2000, 65000, 13000}}));
        EXPECT_EQ(collected(data, month(file, 4)), (QList<VATPart>{{2000, 1667, 333}}));
        EXPECT_EQ(
            collected(data, DateInterval::year(2025, file.calendar)), (QList<VATPart>{{2000, 66667, 13333}}));
    }
    // The receipts book: the 20,00 leave the first invoice with no sale and come in on the second as its
    // receipt; April's sales are 16,67, nothing counted twice.
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{QStringLiteral("10/03 80000 TVA 13000"), QStringLiteral("20/04 -2000 TVA 0"),
                QStringLiteral("20/04 2000 TVA 333")}));
        EXPECT_EQ(book.months, (MonthlyTotals{0, 0, 65000, 1667, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    // No bank line stands for it: a statement's 20,00 of that day finds neither half, on either road.
    const auto fromFile = BankMatcher::storedPieces(file.path(), file.calendar);
    ASSERT_TRUE(fromFile);
    const BankMatcher::Pieces fromEntities
        = BankMatcher::pieces(file.store().fetch<Payment>(), file.store().fetch<Expense>());
    for (const BankMatcher::Pieces& pieces : {*fromFile, fromEntities}) {
        ASSERT_EQ(pieces.receipts.size(), 1);
        EXPECT_EQ(pieces.receipts.first().amountCents, 80000);
        for (const qint64 cents : {2000, -2000})
            EXPECT_EQ(BankMatcher::suggestion(cents, file.day(2025, 4, 20),
                          QStringLiteral("VIR SOCIETE MARTIN"), {{}, pieces.receipts, {}}, file.calendar),
                MatchSuggestion{});
    }

    // Accrual: 411 is 780,00 − 800,00 + 300,00 = 280,00, what the second still owes; one entry of the
    // miscellaneous journal moves the 20,00 from the first invoice (now lettered) to the second.
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 28000);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -90000);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -18000);
        EXPECT_EQ(balances.value(QStringLiteral("512000")), 80000);
        EXPECT_EQ(moneyOn(books, file.day(2025, 4, 20)), 0);
        EXPECT_EQ(miscellaneous(books, file.calendar),
            QStringList{
                QStringLiteral("20/04, 411000 D 2000 ") + firstNumber + QStringLiteral(", 411000 C 2000")});
    }
    // Cash basis: the 20,00 waited on 411; applied, they become the second invoice's sales and VAT.
    useTheCashBasis(file);
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 0);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -66667);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -13333);
        EXPECT_EQ(balances.value(QStringLiteral("512000")), 80000);
        EXPECT_EQ(miscellaneous(books, file.calendar),
            QStringList{QStringLiteral("20/04, 411000 D 2000, 706000 C 1667, 445710 C 333")});
    }
}

// A credit note of 200,00 + 40,00 after the invoice was paid in full: the 240,00 it owes the client
// settle part of an invoice at 10 %. The first invoice's VAT goes back, the second's falls due.
TEST(CreditApplication, ACreditNoteOwedToTheClientSettlesAnotherInvoiceAtItsOwnRates)
{
    StoreOnFile file;
    file.company->setVatReturnPeriodRaw(rawValue(VATReturnPeriod::monthly));
    Document* first = file.issued(
        DocumentKind::invoice, file.day(2025, 1, 6), {pricedLine(QStringLiteral("Conseil"), 100000, 2000)});
    file.pay(*first, 120000, file.day(2025, 1, 15));
    Document* note
        = file.credit(*first, file.day(2025, 2, 3), QList{pricedLine(QStringLiteral("Remise"), 20000, 2000)});
    Document* second = file.issued(
        DocumentKind::invoice, file.day(2025, 2, 10), {pricedLine(QStringLiteral("Formation"), 50000, 1000)});
    ASSERT_TRUE(note && first && second);
    ASSERT_TRUE(DocumentDetail::heldMoney(*note, file.store()).applicable);

    PaymentEntry application(
        *note, file.store(), file.day(2025, 3, 10), file.calendar, PaymentEntry::Kind::application);
    EXPECT_EQ(&application.invoice(), first);
    EXPECT_EQ(application.amountCents, 24000);
    const auto recorded = application.confirm();
    ASSERT_TRUE(recorded) << qPrintable(recorded.error().message());
    EXPECT_EQ((*recorded)->label(), QStringLiteral("Imputation de l'avoir ") + *note->number());
    EXPECT_EQ(status(*first), DocumentStatus::paid);
    EXPECT_EQ(status(*second), DocumentStatus::partiallyPaid);
    EXPECT_EQ(openCents(*second, file.store()), 31000);
    EXPECT_FALSE(DocumentDetail::refundable(*note, file.store()));
    const QString firstNumber = *first->number();
    file.reopen();

    // By hand: March takes back the credit note's 200,00 + 40,00 and declares 240,00 of the second
    // invoice's 550,00: 240 × 500 / 550 = 218,18 and 240 × 50 / 550 = 21,82.
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        EXPECT_EQ(
            collected(data, month(file, 3)), (QList<VATPart>{{2000, -20000, -4000}, {1000, 21818, 2182}}));
        EXPECT_EQ(collected(data, DateInterval::year(2025, file.calendar)),
            (QList<VATPart>{{2000, 80000, 16000}, {1000, 21818, 2182}}));
    }
    // March's sales: −200,00 of the first invoice and 218,18 of the second.
    for (const Book& book : booksOnBothRoads(file, 2025)) {
        EXPECT_EQ(book.rows,
            (QStringList{QStringLiteral("15/01 120000 TVA 20000"), QStringLiteral("10/03 -24000 TVA -4000"),
                QStringLiteral("10/03 24000 TVA 2182")}));
        EXPECT_EQ(book.months, (MonthlyTotals{100000, 0, 1818, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    // Accrual: the credit note reversed the sale; 411 holds what the second still owes, 550,00 − 240,00.
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 31000);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -130000);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -21000);
        EXPECT_EQ(balances.value(QStringLiteral("512000")), 120000);
        EXPECT_EQ(miscellaneous(books, file.calendar),
            QStringList{
                QStringLiteral("10/03, 411000 D 24000 ") + firstNumber + QStringLiteral(", 411000 C 24000")});
    }
    // Cash basis: 706 is 1 000,00 − 200,00 + 218,18, 445710 200,00 − 40,00 + 21,82.
    useTheCashBasis(file);
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        const Balances balances = balancesOf(books.entries);
        EXPECT_EQ(balances.value(QStringLiteral("411000")), 0);
        EXPECT_EQ(balances.value(QStringLiteral("706000")), -101818);
        EXPECT_EQ(balances.value(QStringLiteral("445710")), -18182);
        EXPECT_EQ(balances.value(QStringLiteral("512000")), 120000);
        EXPECT_EQ(miscellaneous(books, file.calendar),
            QStringList{
                QStringLiteral("10/03, 706000 D 20000, 445710 D 4000, 706000 C 21818, 445710 C 2182")});
    }
}

// Dated in a period already closed, the application is booked at the first open day, where the second
// invoice's VAT then falls due; the closed month keeps its figures.
TEST(CreditApplication, AnApplicationDatedInAClosedPeriodCountsWhereTheBooksPutIt)
{
    StoreOnFile file;
    const auto [firstNumber, secondNumber] = overpaid(file);
    file.company->setClosures({PeriodClosure{file.day(2025, 4, 30), file.day(2025, 5, 5)}});
    ASSERT_TRUE(file.store().save());
    PaymentEntry application(*file.document(firstNumber), file.store(), file.day(2025, 4, 20), file.calendar,
        PaymentEntry::Kind::application);
    EXPECT_EQ(application.lateBookingDate(), file.day(2025, 5, 1));
    ASSERT_TRUE(application.confirm());
    file.reopen();

    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        EXPECT_TRUE(collected(data, month(file, 4)).isEmpty());
        EXPECT_EQ(collected(data, month(file, 5)), (QList<VATPart>{{2000, 1667, 333}}));
    }
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        EXPECT_EQ(miscellaneous(books, file.calendar),
            QStringList{
                QStringLiteral("01/05, 411000 D 2000 ") + firstNumber + QStringLiteral(", 411000 C 2000")});
        // The one entry the two halves make still says the day the application was made.
        for (const Accounting::Entry& entry : books.entries)
            if (entry.journal == Accounting::Journal::miscellaneous) {
                EXPECT_TRUE(entry.label.startsWith(QStringLiteral("Imputation ") + firstNumber
                                + QStringLiteral(" sur ") + secondNumber)
                    && entry.label.endsWith(QStringLiteral(" (date réelle 20/04/2025)")))
                    << entry.label.toStdString();
            }
    }
}

// The two payments of an application go together: deleting either removes both, and once a closure
// locks them a correction reverses both, by an application back.
TEST(CreditApplication, AnApplicationIsDeletedOrReversedWhole)
{
    StoreOnFile file;
    const auto [firstNumber, secondNumber] = overpaid(file);
    const auto apply = [&] {
        const auto applied = DocumentWorkflow::applyCredit(*file.document(firstNumber),
            *file.document(secondNumber), 2000, file.day(2025, 4, 20), file.store());
        EXPECT_TRUE(applied);
        return applied.value_or(DocumentWorkflow::Application{});
    };
    DocumentWorkflow::Application applied = apply();
    ASSERT_TRUE(applied.paid);
    EXPECT_EQ(DocumentWorkflow::offsetPartner(*applied.paid, file.store()), applied.taken);
    // The receipts book says so before it deletes or reverses.
    {
        AppLanguage::Override french(AppLanguage::french);
        EXPECT_EQ(
            ReceiptsBook::deletePrompt(*applied.paid).title, QStringLiteral("Supprimer cette imputation ?"));
        for (const Payment* payment : file.document(firstNumber)->payments())
            EXPECT_EQ(ReceiptsBook::deletePrompt(*payment).title,
                payment == applied.taken ? QStringLiteral("Supprimer cette imputation ?")
                                         : QStringLiteral("Supprimer cet encaissement ?"));
        EXPECT_TRUE(
            ReceiptsBook::reverseEntryPrompt(*applied.taken).startsWith(u"Une imputation en sens inverse"));
    }
    ASSERT_TRUE(ClosureActions::deletePayment(*applied.paid, file.store()));
    file.reopen();
    EXPECT_EQ(file.store().count<Payment>(), 1);
    EXPECT_EQ(refundableCents(*file.document(firstNumber), file.store()), 2000);
    EXPECT_EQ(status(*file.document(secondNumber)), DocumentStatus::issued);

    applied = apply();
    ASSERT_TRUE(applied.taken);
    // A closure made after it was recorded locks it: only a reverse entry corrects it.
    file.company->setClosures({PeriodClosure{file.day(2025, 4, 30), Instant::now().addingSeconds(3600)}});
    ASSERT_TRUE(file.store().save());
    EXPECT_EQ(ClosureActions::deletePayment(*applied.taken, file.store()).error(),
        WorkflowError::closure(ClosureError::of(ClosureError::locked)));
    const auto reversed = ClosureActions::correctPayment(*applied.taken, file.day(2025, 6, 2), file.store());
    ASSERT_TRUE(reversed) << qPrintable(reversed.error().message());
    EXPECT_EQ(method(**reversed), PaymentMethod::offset);
    EXPECT_EQ(ClosureActions::correctPayment(*applied.paid, file.day(2025, 6, 3), file.store()).error(),
        WorkflowError::closure(ClosureError::of(ClosureError::alreadyReversed)));
    file.reopen();
    EXPECT_EQ(file.store().count<Payment>(), 5);
    EXPECT_EQ(refundableCents(*file.document(firstNumber), file.store()), 2000);
    EXPECT_EQ(openCents(*file.document(secondNumber), file.store()), 30000);
    EXPECT_EQ(status(*file.document(secondNumber)), DocumentStatus::issued);

    // June takes back what April declared of the second invoice.
    for (const RealAccountsData& data : bothRoads(file, file.day(2025, 12, 31))) {
        EXPECT_EQ(collected(data, month(file, 4)), (QList<VATPart>{{2000, 1667, 333}}));
        EXPECT_EQ(collected(data, month(file, 6)), (QList<VATPart>{{2000, -1667, -333}}));
    }
    for (const Accounting::Result& books : booksOfTheYear(file, 2025)) {
        EXPECT_EQ(balancesOf(books.entries).value(QStringLiteral("411000")), 28000);
        EXPECT_EQ(miscellaneous(books, file.calendar).size(), 2);
    }
}

// Refused beyond what is held or what the other invoice owes, across two clients, from an invoice that
// holds nothing, in another currency: each says why and leaves nothing behind; a failed save neither.
TEST(CreditApplication, AnApplicationBeyondWhatIsHeldOrOwedOrAcrossClientsIsRefusedAndLeavesNothing)
{
    StoreOnFile file;
    const auto [firstNumber, secondNumber] = overpaid(file);
    Document* first = file.document(firstNumber);
    Document* second = file.document(secondNumber);
    file.pay(*second, 29000, file.day(2025, 3, 20)); // 10,00 left owed
    auto* other = file.store().create<Client>(QStringLiteral("Cabinet Roux"), true);
    Document* ofAnother = file.draft(
        DocumentKind::invoice, file.day(2025, 3, 6), {pricedLine(QStringLiteral("Audit"), 10000, 2000)});
    ofAnother->setClient(other);
    file.issue(ofAnother);
    Document* dollars = file.draft(
        DocumentKind::invoice, file.day(2025, 3, 7), {pricedLine(QStringLiteral("Audit"), 10000, 2000)});
    dollars->setCurrencyCode(QStringLiteral("USD"));
    dollars->setVatEURCents(1800);
    file.issue(dollars);
    Document* draft = file.draft(
        DocumentKind::invoice, file.day(2025, 3, 8), {pricedLine(QStringLiteral("Audit"), 10000, 2000)});
    ASSERT_TRUE(file.store().save());
    // Only the client's own open euro invoice is offered.
    EXPECT_EQ(DocumentWorkflow::invoicesToApplyTo(*first, file.store()), QList<Document*>{second});
    EXPECT_TRUE(DocumentWorkflow::invoicesToApplyTo(*second, file.store()).isEmpty());

    struct Case {
        const char* name;
        Document* from;
        Document* to;
        qint64 cents;
        WorkflowError refusal;
    };
    const QList<Case> cases{
        {"beyond what the other owes", first, second, 1001, WorkflowError::owedLimit(secondNumber, 1000)},
        {"of another client", first, ofAnother, 500, WorkflowError::otherClient},
        {"on the invoice holding it", first, first, 500, WorkflowError::owedLimit(firstNumber, 0)},
        {"from an invoice holding nothing", second, first, 500, WorkflowError::heldLimit(0)},
        {"in another currency", first, dollars, 500, WorkflowError::applicationNotInEuros},
        {"on a draft", first, draft, 500, WorkflowError::notAnInvoice},
        {"of nothing", first, second, 0, WorkflowError::invalidAmount},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(DocumentWorkflow::applyCredit(
                      *test.from, *test.to, test.cents, file.day(2025, 4, 1), file.store())
                      .error(),
            test.refusal);
        EXPECT_EQ(file.store().count<Payment>(), 2);
        EXPECT_FALSE(file.store().hasChanges());
    }
    // Beyond what is held, with the figure that may be applied.
    PaymentEntry application(
        *first, file.store(), file.day(2025, 4, 1), file.calendar, PaymentEntry::Kind::application);
    EXPECT_EQ(application.amountCents, 1000);
    application.amountCents = 2001;
    const auto beyond = application.confirm();
    ASSERT_FALSE(beyond);
    EXPECT_EQ(beyond.error(), WorkflowError::heldLimit(2000));
    EXPECT_EQ(plain(beyond.error().message()),
        QStringLiteral(
            "Une imputation porte au plus sur ce que le client a payé au-delà de ce que la facture "
            "doit encore, avoirs déduits : 20,00 €."));
    EXPECT_EQ(plain(WorkflowError::owedLimit(secondNumber, 1000).message()),
        QStringLiteral("Une imputation règle au plus ce que la facture ") + secondNumber
            + QStringLiteral(" doit encore : 10,00 €."));

    // A save that fails undoes both halves and both statuses.
    {
        FailingSave failing(file.store());
        application.amountCents = 1000;
        EXPECT_EQ(application.confirm().error().kind, WorkflowError::storeFailed);
    }
    EXPECT_EQ(file.store().count<Payment>(), 2);
    EXPECT_EQ(first->payments().size(), 1);
    EXPECT_EQ(second->payments().size(), 1);
    EXPECT_EQ(status(*second), DocumentStatus::partiallyPaid);
    EXPECT_EQ(refundableCents(*first, file.store()), 2000);
    EXPECT_FALSE(file.store().hasChanges());
    file.reopen();
    EXPECT_EQ(file.store().count<Payment>(), 2);
}
