/*
 * Opens the declarations screen on a store filled with known pieces and checks which cards it
 * shows, what they say and what they export. The tests share one path: a company is made, pieces
 * are added and saved, the view is opened at a fixed instant, and the checks run once its workers
 * have finished. The save has to come before the opening, because the figures are read from the
 * store file and not from the entities in memory. The later tests cover sums that overflow, a
 * store without a company, and figures kept from one opening to the next.
 */
#include "Accounting/Declarations/views/DeclarationsView.h"

#include "Accounting/Declarations/views/DeclarationCards.h"
#include "Accounting/Declarations/views/Form2035Card.h"
#include "Accounting/Declarations/views/IncomeTaxCard.h"
#include "Accounting/Export/views/AccountantExportCard.h"
#include "BooksFixture.h"
#include "Documents/views/PDFExportSheet.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Model/Payment.h"
#include "Settling.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "UI/PremiumHeader.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

using namespace tavolin;
using namespace tavolin::testing::books;
using tavolin::testing::galleryPath;

namespace {

// The middle of May 2026: the first quarter is due, the second runs, the 2025 income is being declared.
const Instant now = at(2026, 5, 15, 10);

class DeclarationsViewTest : public ::testing::Test {
protected:
    // Only the legal form, the activity and the VAT franchise vary. The activity start of 10
    // February 2025 and the quarterly periods are fixed, and the dates and card counts expected
    // below follow from them. Nothing is saved here, so a caller can still change the returned
    // company before the next save writes it.
    Company* makeCompany(LegalForm form, ActivityCategory activity, bool franchise)
    {
        Company* company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumière"));
        setLegalForm(*company, form);
        setActivityCategory(*company, activity);
        company->setVatFranchise(franchise);
        company->setActivityStart(day(2025, 2, 10));
        company->setDeclarationPeriodRaw(QStringLiteral("quarterly"));
        company->setVatReturnPeriodRaw(QStringLiteral("quarterly"));
        company->setSiren(QStringLiteral("732 829 320"));
        return company;
    }

    // The pieces are split between two years so that a card on the wrong year shows a wrong
    // figure. 2026 gets an invoice of 100000 cents net, paid 120000 with its VAT; 2025 gets a
    // receipt of 250000 without an invoice and two expenses, of which only the software carries
    // VAT. The assertion at the end returns from this helper only, not from the calling test.
    void addPieces()
    {
        Document* invoice = context->create<Document>(QStringLiteral("invoice"));
        invoice->setStatusRaw(QStringLiteral("paid"));
        invoice->setNumber(QStringLiteral("F-2026-0001"));
        invoice->setIssueDate(day(2026, 1, 20));
        invoice->setIssuedAt(day(2026, 1, 20));
        invoice->setLines({documentLine(100000)});
        invoice->setVatEnabled(true);
        invoice->setCurrencyCode(QStringLiteral("EUR"));
        context->create<Payment>(at(2026, 2, 3), 120000)->setDocument(invoice);
        context->create<Payment>(at(2025, 9, 12), 250000)->setPayerName(QStringLiteral("Studio Nord"));
        Expense* software = context->create<Expense>(at(2025, 10, 2), 36000);
        software->setCategoryRaw(QStringLiteral("software"));
        software->setVatCents(6000);
        Expense* meals = context->create<Expense>(at(2025, 11, 20), 4500);
        meals->setCategoryRaw(QStringLiteral("meals"));
        ASSERT_TRUE(context->save());
    }

    // The figures read from the store file by a worker are shown, and the cards below the first
    // screenful, which come a moment later, are there.
    static void settle(DeclarationsView& view)
    {
        // The predicate holds as long as there is something to wait for. A view without a company
        // has no content and would have no figures to show, so the null check on the content lets
        // the wait end there.
        EXPECT_TRUE(tavolin::testing::workersSettle(
            [&view] { return view.cardsWaiting() || (view.content() && !view.showsFigures()); }));
    }

    // The caller owns the view, which has no parent and works on the fixture's context: it must be
    // gone before that context is replaced. Without a picture name nothing is written to the
    // gallery.
    std::unique_ptr<DeclarationsView> show(const char* picture = nullptr, const Instant& when = now)
    {
        auto view = std::make_unique<DeclarationsView>(*context, nullptr, when);
        view->resize(860, 1600);
        view->show();
        settle(*view);
        if (picture) {
            // The whole column, as far as it runs.
            QWidget* content = view->content();
            content->resize(content->width(), content->sizeHint().height());
            content->grab().save(galleryPath(QString::fromLatin1(picture)));
        }
        return view;
    }

    // GoogleTest builds a new fixture for each test, so each starts on its own store. Tests that
    // loop over cases or languages put a new store here at the top of each turn, when the view of
    // the previous turn has already been destroyed at the end of its scope.
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
};

// The search goes down through all descendants and takes hidden labels too, so a text missing from
// the list belongs to no label at all, rather than to one out of sight.
QStringList labels(const QWidget* root)
{
    QStringList texts;
    for (const QLabel* label : root->findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST_F(DeclarationsViewTest, EachStatusGetsItsCards)
{
    const AppLanguage::Override french(AppLanguage::french);
    using A = ActivityCategory;
    using F = LegalForm;
    // Each row changes what decides a card. The 2035 card needs both the real regime and a BNC
    // activity: the BIC row loses it through its activity, the SASU row through its form. The last
    // two rows both have the franchise, but only the SASU is expected to show the note about it.
    const struct {
        F form;
        A activity;
        bool franchise;
        const char* title;
        const char* subtitle;
        bool form2035;
        bool accountant;
        bool vatCard;
        bool franchiseNote;
    } cases[]{
        {F::eiReal, A::bncSSI, false, "Déclarations",
            "Déclaration 2035, TVA, CFE et export pour l'expert-comptable", true, true, true, false},
        {F::eiReal, A::bicServices, false, "Déclarations", "Export pour l'expert-comptable, TVA et CFE",
            false, true, true, false},
        {F::sasu, A::bncSSI, true, "TVA, CFE et export", "Export pour l'expert-comptable, TVA et CFE", false,
            true, false, true},
        {F::ei, A::bncSSI, true, "Déclarations", "Trimestrielle · Libéral non réglementé (BNC, SSI)", false,
            false, false, false},
    };
    for (const auto& c : cases) {
        // A new store for each row, otherwise the companies of the earlier rows would still be
        // there.
        context = tavolin::testing::storeFile();
        makeCompany(c.form, c.activity, c.franchise);
        addPieces();
        const auto view = show();
        SCOPED_TRACE(c.subtitle);
        EXPECT_EQ(view->header()->titleLabel()->fullText(), QString::fromUtf8(c.title));
        EXPECT_EQ(view->header()->subtitleLabel()->fullText(), QString::fromUtf8(c.subtitle));
        EXPECT_EQ(view->content()->findChild<Form2035Card*>() != nullptr, c.form2035);
        EXPECT_EQ(view->content()->findChild<AccountantExportCard*>() != nullptr, c.accountant);
        EXPECT_EQ(view->content()->findChild<VATReturnCard*>() != nullptr, c.vatCard);
        // The turnover to report on the income-tax return: a micro-entrepreneur's only.
        EXPECT_EQ(view->content()->findChild<IncomeTaxCard*>() != nullptr, c.form == F::ei);
        const QStringList texts = labels(view->content());
        EXPECT_EQ(texts.filter(QStringLiteral("Franchise en base de TVA : vos factures")).size(),
            c.franchiseNote ? 1 : 0);
        // Everybody: the CFE reminders from the creation year, past ones kept, and the rates note.
        EXPECT_TRUE(texts.contains(QStringLiteral("Déclaration initiale de CFE (1447-C-SD)")));
        // The activity began in February 2025, so this reminder falls on the last day of that
        // year, already past in May 2026.
        EXPECT_TRUE(texts.contains(QStringLiteral("Passée le 31/12/2025")));
        EXPECT_FALSE(texts.filter(QStringLiteral("Barèmes 2026")).isEmpty());
    }
}

TEST_F(DeclarationsViewTest, MicroEntrepreneurSeesItsDeclarationsNewestFirstAndExportsThem)
{
    for (const AppLanguage language : QList<AppLanguage>{AppLanguage::french, AppLanguage::english}) {
        const AppLanguage::Override bound(language);
        context = tavolin::testing::storeFile();
        // The relief ends on 1 February 2026, after the receipt of 12 September 2025, which
        // therefore falls within it.
        makeCompany(LegalForm::ei, ActivityCategory::bncSSI, true)->setAcreEnd(day(2026, 2, 1));
        addPieces();
        // Mid-April: the first quarter is to declare now.
        const auto view = show(
            language == AppLanguage::french ? "declarations-micro-fr.png" : "declarations-micro-en.png",
            at(2026, 4, 15, 10));
        const QList<DeclarationCard*> cards = view->content()->findChildren<DeclarationCard*>();
        ASSERT_EQ(cards.size(), view->results().size());
        // Two years of quarters make eight, and the first declaration joins the first two of 2025:
        // seven cards, from the last quarter of 2026 at index 0 down to that joined one at index
        // 6. Both size checks are assertions because the indexes below would otherwise run past
        // the list.
        ASSERT_EQ(cards.size(), 7);
        using S = ContributionDeclarations::State;
        // Newest first: the coming quarters, the one running, then the one to declare now, then the past.
        EXPECT_EQ(cards[0]->state(), S::coming);
        EXPECT_EQ(cards[1]->state(), S::coming);
        EXPECT_EQ(cards[2]->state(), S::inProgress);
        EXPECT_EQ(cards[3]->state(), S::toDeclare);
        EXPECT_TRUE(cards[3]->isHighlighted());
        EXPECT_FALSE(cards[2]->isHighlighted());
        EXPECT_EQ(cards.last()->state(), S::done);
        // The texts below are written in French, so the English turn stops here, and the PDF
        // export is tried in the French turn only.
        if (language != AppLanguage::french) continue;
        EXPECT_EQ(cards[3]->texts().first(), QStringLiteral("Du 01/01/2026 au 31/03/2026"));
        EXPECT_EQ(cards[3]->texts()[1], QStringLiteral("À déclarer avant le 30/04/2026"));
        EXPECT_EQ(cards[0]->texts()[1], QStringLiteral("À déclarer avant le 31/01/2027 · à venir"));
        // The September receipt fell under the start-up relief.
        EXPECT_FALSE(cards[5]->texts().filter(QStringLiteral("dont ACRE − ")).isEmpty());
        // The first declaration spans two quarters and asks for one amount each.
        const QStringList first = cards.last()->texts();
        EXPECT_TRUE(first[1].contains(QStringLiteral("première déclaration")));
        EXPECT_TRUE(
            first.contains(QStringLiteral("Sur le formulaire de l'URSSAF, un montant par trimestre :")));

        view->exportDeclarationsPDF();
        QApplication::processEvents();
        PDFExportSheet* sheet = nullptr;
        // The sheet is a window of its own and not a child of the view, hence the search through
        // the application's top-level widgets. Asking for a visible one leaves out a sheet that
        // has been closed but still exists.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<PDFExportSheet*>(top); found && found->isVisible()) sheet = found;
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->exported().fileName, QStringLiteral("Déclarations.pdf"));
        sheet->close();
    }
}

TEST_F(DeclarationsViewTest, Form2035CardShowsLastYearAndExportsItsJournal)
{
    for (const AppLanguage language : QList<AppLanguage>{AppLanguage::french, AppLanguage::german}) {
        const AppLanguage::Override bound(language);
        context = tavolin::testing::storeFile();
        makeCompany(LegalForm::eiReal, ActivityCategory::bncSSI, false);
        addPieces();
        const auto view
            = show(language == AppLanguage::french ? "declarations-2035-fr.png" : "declarations-2035-de.png");
        auto* card = view->content()->findChild<Form2035Card*>();
        ASSERT_NE(card, nullptr);
        card->grab().save(galleryPath(QStringLiteral("form2035-card-%1.png").arg(language.rawValue())));
        // In May 2026 the card opens on the year before, whose only receipt is the 250000 without
        // an invoice.
        EXPECT_EQ(card->year(), 2025);
        EXPECT_TRUE(card->showsDeadline());
        EXPECT_EQ(card->summary()->receiptsCents, 250000);
        if (language == AppLanguage::french) {
            // A row's text joins line, box, label and amount with bars. The amount goes through
            // the program's own formatter, so the check does not depend on which spaces the locale
            // puts in it.
            const QString receipts
                = QStringLiteral("l. 1 | AA | Recettes encaissées y compris les remboursements de frais | ")
                + formattedEuros(250000, AppLanguage::current().locale());
            EXPECT_TRUE(card->rowTexts().contains(receipts)) << qPrintable(card->rowTexts().join(u'\n'));
            // The first column is empty on this row, so its text begins with the separator.
            EXPECT_EQ(card->rowTexts().last().left(5), QStringLiteral(" | DA"));
            EXPECT_EQ(card->warningTexts().size(), 1) << "the meals";
        }
        card->setYear(2026);
        // The payment of 120000 counts for 100000: the 20000 of VAT it carries is left out of the
        // receipts.
        EXPECT_EQ(card->summary()->receiptsCents, 100000);
        EXPECT_TRUE(card->showsDeadline());

        // The export center is shared by the whole process. Emptying it first proves that the
        // pending file comes from this export, and emptying it again afterwards leaves nothing for
        // the next turn or test.
        ExportCenter::shared().setPending(std::nullopt);
        card->exportJournalCSV();
        ASSERT_TRUE(ExportCenter::shared().pending());
        // Checked in both turns: the file name stays French when the program runs in German.
        EXPECT_EQ(ExportCenter::shared().pending()->name, QStringLiteral("Livre-journal 2026.csv"));
        // Studio Nord paid in 2025, so its name in the 2026 journal would mean that the export
        // ignored the year chosen on the card.
        EXPECT_TRUE(ExportCenter::shared().pending()->file.contents.contains("Studio Nord") == false);
        ExportCenter::shared().setPending(std::nullopt);
    }
}

TEST_F(DeclarationsViewTest, VATCardListsThePeriodsBegunWithTheirLines)
{
    for (const AppLanguage language : QList<AppLanguage>{AppLanguage::french, AppLanguage::spanish}) {
        const AppLanguage::Override bound(language);
        context = tavolin::testing::storeFile();
        makeCompany(LegalForm::eiReal, ActivityCategory::bicServices, false);
        addPieces();
        const auto view
            = show(language == AppLanguage::french ? "declarations-vat-fr.png" : "declarations-vat-es.png");
        auto* card = view->content()->findChild<VATReturnCard*>();
        ASSERT_NE(card, nullptr);
        card->grab().save(galleryPath(QStringLiteral("vat-return-card-%1.png").arg(language.rawValue())));
        // Unlike the 2035 card, this one opens on the current year.
        EXPECT_EQ(card->year(), 2026);
        // Only the first quarter holds VAT; the second has begun but is empty.
        ASSERT_EQ(card->blockTitles().size(), 1);
        if (language == AppLanguage::french) {
            EXPECT_TRUE(
                card->blockTitles().first().startsWith(QStringLiteral("1er trimestre 2026 | À payer ")));
            EXPECT_FALSE(card->texts().filter(QStringLiteral("ligne 08 · collectée à 20")).isEmpty());
            EXPECT_FALSE(card->texts().filter(QStringLiteral("Année 2026 : TVA collectée")).isEmpty());
        }
        card->setYear(2027);
        EXPECT_TRUE(card->blockTitles().isEmpty());
        // Both sides go through the translation, so this check holds in Spanish as well as in
        // French.
        EXPECT_TRUE(card->texts().contains(L("Aucune TVA encaissée ni payée cette année.")));
        card->setYear(2025);
        EXPECT_TRUE(card->blockTitles().size() >= 1) << "the software bought in October";
    }
}

// Amounts whose sum leaves what the program can add up: each card says so where its figures would be,
// rather than showing totals that wrapped round.
TEST_F(DeclarationsViewTest, FiguresThatCannotBeAddedUpAreToldInsteadOfShown)
{
    // The expenses fall in 2025, the year the 2035 card opens on, and the payments in 2026, the
    // year of the VAT card, so each card meets a pair of its own. Each amount fits in 64 bits by
    // itself; only the sum, 12 × 10^18 against a limit of about 9.22 × 10^18, does not.
    const AppLanguage::Override french(AppLanguage::french);
    makeCompany(LegalForm::eiReal, ActivityCategory::bncSSI, false);
    constexpr qint64 huge = 6'000'000'000'000'000'000; // cents: two of them pass 2^63
    for (const Instant& date : {at(2025, 3, 1), at(2025, 4, 1)}) {
        Expense* expense = context->create<Expense>(date, huge);
        expense->setCategoryRaw(QStringLiteral("software"));
    }
    for (const Instant& date : {at(2026, 2, 1), at(2026, 2, 2)})
        context->create<Payment>(date, huge)->setPayerName(QStringLiteral("Studio Nord"));
    ASSERT_TRUE(context->save());
    const auto view = show("declarations-overflow.png");
    const QString told
        = L("Le montant dépasse la capacité de calcul : vérifiez les quantités et les prix saisis.");
    auto* form2035 = view->content()->findChild<Form2035Card*>();
    ASSERT_NE(form2035, nullptr);
    // The summary holds either figures or an error, and comparing it with the error also fails if
    // it holds figures.
    EXPECT_EQ(form2035->summary(), std::unexpected(MoneyError::overflow));
    EXPECT_TRUE(labels(form2035).contains(told)) << qPrintable(labels(form2035).join(u'\n'));
    EXPECT_TRUE(form2035->rowTexts().isEmpty());
    auto* vat = view->content()->findChild<VATReturnCard*>();
    ASSERT_NE(vat, nullptr);
    EXPECT_TRUE(vat->texts().contains(told)) << qPrintable(vat->texts().join(u'\n'));
    EXPECT_TRUE(vat->blockTitles().isEmpty());
}

TEST_F(DeclarationsViewTest, AStoreWithoutCompanyShowsNothingAndTheFiguresFollowASave)
{
    const AppLanguage::Override french(AppLanguage::french);
    {
        // The inner scope destroys this view before the company is created, so the next one opens
        // on a store that has its company from the start.
        const auto empty = show();
        EXPECT_EQ(empty->header(), nullptr);
        EXPECT_EQ(empty->content(), nullptr);
    }
    makeCompany(LegalForm::eiReal, ActivityCategory::bncSSI, false);
    addPieces();
    const auto view = show();
    context->create<Payment>(at(2025, 12, 1), 10000)->setPayerName(QStringLiteral("Late client"));
    ASSERT_TRUE(context->save());
    // Nothing is called on the view to announce the payment: the save alone has to bring on the
    // new reading. The card is looked up after the wait, so the test holds whether the view keeps
    // its cards or builds new ones. The expected 260000 is 250000 plus the late 10000.
    settle(*view);
    auto* card = view->content()->findChild<Form2035Card*>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->summary()->receiptsCents, 260000);
    view->showError(QStringLiteral("Le PDF n'a pas pu être créé"));
    EXPECT_EQ(view->errorText(), QStringLiteral("Le PDF n'a pas pu être créé"));
}

// The screen keeps the store's figures between openings and reads again only the side that changed:
// after each kind of change, a screen opened anew shows what a reading of the whole store gives.
TEST_F(DeclarationsViewTest, KeptFiguresFollowEachKindOfChange)
{
    const AppLanguage::Override french(AppLanguage::french);
    Company* company = makeCompany(LegalForm::eiReal, ActivityCategory::bncSSI, false);
    addPieces();
    // The invoice from addPieces is paid in 2026, outside the year the 2035 card opens on. This
    // one is invoiced and paid in 2025, so a change to it shows in the figures compared.
    Document* invoice = context->create<Document>(QStringLiteral("invoice"));
    invoice->setStatusRaw(QStringLiteral("paid"));
    invoice->setNumber(QStringLiteral("F-2025-0009"));
    invoice->setIssueDate(day(2025, 6, 2));
    invoice->setLines({documentLine(50000)});
    invoice->setVatEnabled(true);
    invoice->setCurrencyCode(QStringLiteral("EUR"));
    context->create<Payment>(at(2025, 6, 20), 60000)->setDocument(invoice);
    ASSERT_TRUE(context->save());

    // Opens a new view and compares its 2035 card with one built directly from everything the
    // store holds, at the same instant and so on the same year. Kept figures that missed a change
    // would differ from it. Each change must be saved before the call.
    const auto expectFresh = [&](const char* step) {
        const auto view = show();
        const auto* card = view->content()->findChild<Form2035Card*>();
        if (!card) {
            // A fatal assertion returns without a value, which a lambda returning a summary cannot
            // do, so the failure is recorded and an empty summary is returned.
            ADD_FAILURE() << "no 2035 card: " << step;
            return Form2035::Summary{};
        }
        const Form2035Card fresh(*company,
            RealAccountsData::load(
                context->fetch<Payment>(), context->fetch<Expense>(), context->fetch<FixedAsset>()),
            nullptr, now);
        EXPECT_EQ(card->summary(), fresh.summary()) << step;
        return card->summary().value();
    };
    const Form2035::Summary before = expectFresh("first opening");

    Expense* rent = context->create<Expense>(at(2025, 4, 1), 90000);
    rent->setCategoryRaw(QStringLiteral("rent"));
    ASSERT_TRUE(context->save());
    // Compared with the first opening as well, since two cards that both missed the rent would
    // still agree with each other.
    EXPECT_GT(expectFresh("an expense added").totalExpenses().value(), before.totalExpenses().value());

    // Only the invoice changes: the VAT its payment carries follows it.
    invoice->setLines({documentLine(50000, 550)});
    ASSERT_TRUE(context->save());
    EXPECT_NE(expectFresh("the invoice's rate changed").vatOnReceiptsCents, before.vatOnReceiptsCents);

    // An asset bought through an expense takes it out of the year's expenses.
    auto* asset = context->create<FixedAsset>(QStringLiteral("Ordinateur"), 90000, at(2025, 4, 1));
    // Same amount and date as the rent; the identifier is what ties the two together.
    asset->setExpenseID(rent->id());
    ASSERT_TRUE(context->save());
    expectFresh("an asset made of the expense");

    // The asset stays in the store, so this step changes the expenses alone.
    context->remove(rent);
    ASSERT_TRUE(context->save());
    expectFresh("the expense removed");
}
