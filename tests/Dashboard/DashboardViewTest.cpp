/*
 * Runs the home screen on a store filled with a small sample business, then reads its cards,
 * blocks and hero, clicks them and presses keys. Most tests add a company and call `fillBusiness`,
 * which saves, before they build the view, and their expected sums are worked out from those same
 * amounts. Dates are counted from today, so overdue and upcoming pieces stay so whenever the tests
 * run. The figures arrive after the first paint and from a worker, so checks come after `shoot`,
 * `settle` or a direct `reload()`. Pictures go to the gallery for the eye; the assertions read the
 * widgets.
 */
#include "Dashboard/views/DashboardView.h"

#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Accounting/Declarations/views/IncomeTaxCard.h"
#include "Dashboard/views/DashboardCards.h"
#include "Dashboard/views/DashboardHome.h"
#include "DashboardTestSupport.h"
#include "DesktopStandIns.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/ServiceLink.h"
#include "Model/TaskItem.h"
#include "Office/views/TaskRow.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/DesktopOpening.h"
#include "UI/KeyboardAccess.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"
#include "UserInput.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

// Steps by calendar days rather than by 86400 seconds, so the hour stays the same across a clock
// change. Negative days lie in the past, and day 0 is today at 10:00, which may still be ahead of
// the present moment.
Instant daysFromNow(int days, int hour = 10)
{
    const Calendar calendar = Calendar::current();
    const QDate day = calendar.day(Instant::now()).addDays(days);
    return Instant::fromDateTime(QDateTime(day, QTime(hour, 0), calendar.timeZone));
}

// The month and day have to exist together in the current year, as no check is made; the callers
// pass the 5th and the 12th. Early in a month these dates are still to come.
Instant inThisYear(int month, int day)
{
    const Calendar calendar = Calendar::current();
    const QDate date(calendar.day(Instant::now()).year(), month, day);
    return Instant::fromDateTime(QDateTime(date, QTime(11, 0), calendar.timeZone));
}

// Fills in a complete profile, so that the company warning shows only in the test that blanks a
// field. Nothing is saved here: the caller does it, often through `fillBusiness`.
Company* addCompany(StoreContext& context, LegalForm form, bool vatFranchise)
{
    auto* company = context.create<Company>();
    company->setName(
        form == LegalForm::ei ? QStringLiteral("Claire Dubois") : QStringLiteral("Studio Lumen"));
    setLegalForm(*company, form);
    setActivityCategory(*company, ActivityCategory::bncSSI);
    company->setVatFranchise(vatFranchise);
    company->setSiren(QStringLiteral("812345678"));
    company->setAddressLine1(QStringLiteral("4 rue des Tanneurs"));
    company->setCity(QStringLiteral("Lyon"));
    company->setShareCapitalCents(100000);
    // 900 days back puts the start before the oldest receipt of the sample, which is 400 days old.
    company->setActivityStart(daysFromNow(-900));
    return company;
}

// `kind` and `status` are the raw stored words, not enum values, so a misspelt one compiles. The
// document is returned unsaved for further changes.
Document* addDocument(StoreContext& context, const char* kind, const char* status, const QString& number,
    Client* client, const Instant& issued, const Instant& due, qint64 unitCents)
{
    auto* document = context.create<Document>(QString::fromLatin1(kind));
    document->setStatusRaw(QString::fromLatin1(status));
    document->setNumber(number);
    document->setClient(client);
    document->setIssueDate(issued);
    document->setDueDate(due);
    DocumentLine line;
    line.label = QStringLiteral("Accompagnement");
    // Quantities count thousandths: 1000 is one unit, which makes the line worth `unitCents`
    // itself.
    line.quantityMilli = 1000;
    line.unitPriceCents = unitCents;
    document->setLines({line});
    return document;
}

// A year of a freelance designer's business: monthly receipts, open invoices (one overdue), a quote
// awaiting its answer, a credit note, expenses with a bill to pay, tasks and favourite links.
void fillBusiness(StoreContext& context)
{
    const Calendar calendar = Calendar::current();
    const int month = calendar.day(Instant::now()).month();
    // One receipt on the 5th of each month up to the current one: 315000 cents for January, 350000
    // for February, 385000 for March. The first test repeats this formula to get its expected
    // gross, so both have to change together.
    for (int m = 1; m <= month; ++m) {
        auto* payment = context.create<Payment>(inThisYear(m, 5), 280000 + m * 35000);
        payment->setPayerName(QStringLiteral("Client %1").arg(m));
    }
    // More than 366 days back can't fall in the current year, so this receipt must stay out of the
    // year's gross.
    context.create<Payment>(daysFromNow(-400), 150000);
    Client* nord = context.create<Client>(QStringLiteral("Atelier Nord"));
    Client* martin = context.create<Client>(QStringLiteral("Boulangerie Martin"));
    Client* verre = context.create<Client>(QStringLiteral("Verrerie du Rhône"));
    // The one open invoice past its due date, by ten days; the overdue rows and the "dont 1 en
    // retard" of the first card rest on it.
    addDocument(context, "invoice", "issued", QStringLiteral("F-2026-0041"), nord, daysFromNow(-40),
        daysFromNow(-10), 184000);
    Document* partial = addDocument(context, "invoice", "partiallyPaid", QStringLiteral("F-2026-0042"),
        martin, daysFromNow(-12), daysFromNow(18), 96000);
    // Leaves 96000 - 30000 = 66000 cents to collect on the partly paid invoice. Being dated five
    // days ago, it belongs to last year when the tests run in the first days of January.
    auto* deposit = context.create<Payment>(daysFromNow(-5), 30000);
    deposit->setDocument(partial);
    addDocument(context, "quote", "sent", QStringLiteral("D-2026-0017"), verre, daysFromNow(-3),
        daysFromNow(27), 420000);
    // The newest numbered piece, hence the first row expected among the recent documents, with the
    // quote of the day before it second.
    addDocument(context, "creditNote", "issued", QStringLiteral("A-2026-0003"), nord, daysFromNow(-2),
        daysFromNow(-2), 12000);
    // The two paid invoices have no payment of their own, so they add nothing to the receipts and
    // nothing to collect.
    addDocument(context, "invoice", "paid", QStringLiteral("F-2026-0040"), verre, daysFromNow(-60),
        daysFromNow(-30), 250000);
    addDocument(context, "invoice", "paid", QStringLiteral("F-2026-0039"), martin, daysFromNow(-90),
        daysFromNow(-60), 75000);
    // `addDocument` always sets a number, here an empty one; it is taken away afterwards so that
    // the draft has none at all.
    addDocument(context, "invoice", "draft", QString(), nord, daysFromNow(0), daysFromNow(30), 5000)
        ->setNumber(std::nullopt);

    for (int m = 1; m <= month; ++m)
        context.create<Expense>(inThisYear(m, 12), 18000 + m * 1500)->setSupplier(QStringLiteral("Adobe"));
    // An unpaid expense three days late, which gives the payables card of a company its amount and
    // its late count.
    auto* bill = context.create<Expense>(daysFromNow(-20), 64000);
    bill->setSupplier(QStringLiteral("Imprimerie Vidal"));
    bill->markUnpaid();
    bill->setDueDate(daysFromNow(-3));

    // Three open tasks, one late, one to come and one without a date, then a finished one that the
    // card must leave out of its count of 3.
    context.create<TaskItem>(QStringLiteral("Relancer Atelier Nord"), daysFromNow(-2), true);
    context.create<TaskItem>(QStringLiteral("Déclarer le chiffre d'affaires"), daysFromNow(4));
    context.create<TaskItem>(QStringLiteral("Renouveler l'assurance"), std::nullopt);
    context.create<TaskItem>(QStringLiteral("Tâche finie"), daysFromNow(-1))->setIsDone(true);
    context.create<ServiceLink>(QStringLiteral("URSSAF"),
        QStringLiteral("https://www.autoentrepreneur.urssaf.fr"), QString(),
        QStringLiteral("building.columns.fill"), QStringLiteral("blue"), QString(), 0, true);
    context.create<ServiceLink>(QStringLiteral("Impots.gouv"), QStringLiteral("impots.gouv.fr"), QString(),
        QStringLiteral("doc.text.fill"), QStringLiteral("violet"), QString(), 1, true);
    // Neither the address nor the colour name can be made sense of, yet the link is a favourite
    // and must still get its tile.
    context.create<ServiceLink>(QStringLiteral("Banque"), QStringLiteral("pas une adresse"), QString(),
        QStringLiteral("eurosign.circle.fill"), QStringLiteral("nom inconnu"), QString(), 2, true);
    // Made without the favourite argument, so it checks that the card shows three tiles and not
    // four.
    context.create<ServiceLink>(QStringLiteral("Pas favori"), QStringLiteral("https://example.org"));
    // A fatal assertion leaves only the function it stands in, which must return void; a failed
    // save marks the test as failed but its body goes on.
    ASSERT_TRUE(context.save());
}

// Gives each test a store, defaults and navigation of its own. The views are locals of the test
// bodies, so they are destroyed before the store and the navigation they refer to.
class DashboardScreen : public ::testing::Test {
protected:
    // Without animations values jump to their end, so figures can be compared and pictures taken
    // without catching a movement halfway. The setting is static and applies to every later test
    // in the process.
    void SetUp() override { SpringValue::setAnimationsEnabled(false); }

    // Lays the screen out at a width, and grabs its whole height to the gallery under `name`.
    void shoot(DashboardView& view, int width, const QString& name)
    {
        view.resize(width, 900);
        view.show();
        // The store is read once the frame has painted, and the figures come from a worker. A screen
        // shot before is settled already: the wait is for the new width too, and what it lays out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return view.settled() && view.width() == width; }, 10000));
        EXPECT_TRUE(tavolin::testing::screensSettle());
        // The hero's parent is the page's content, whose size hint depends on the width just laid
        // out, so it is read only after settling. A hint of 1500 gives a view 1620 high; one of
        // 700 keeps the minimum of 900.
        const int height
            = view.findChild<QWidget*>(QStringLiteral("dashboardHero"))->parentWidget()->sizeHint().height();
        view.resize(width, std::max(900, height + 120));
        EXPECT_TRUE(tavolin::testing::screensSettle());
        view.grab().save(galleryPath(name + QStringLiteral(".png")));
    }

    // Waits for the figures asked for by the changes made just before.
    static void settle(DashboardView& view)
    {
        // Lets queued notices of a change reach the view first. `qWaitFor` tests its condition
        // before waiting, so a reader that had not started yet would look idle and the old figures
        // would pass for the new ones.
        QCoreApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([&view] { return !view.reader().busy() && view.settled(); }, 10000));
    }

    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    // Declared before `navigation`, whose constructor takes it: members are built in the order of
    // declaration and destroyed in reverse.
    MemoryDefaults defaults;
    AppNavigation navigation{{}, defaults};
};

} // namespace

TEST_F(DashboardScreen, MicroEntrepreneurSeesEveryBlockWithItsFigures)
{
    addCompany(*context, LegalForm::ei, true);
    fillBusiness(*context);
    DashboardView view(*context, navigation);
    shoot(view, 1180, QStringLiteral("dashboard-fr-light-wide"));

    const DashboardSnapshot& snapshot = view.snapshot();
    const Calendar calendar = Calendar::current();
    // The deposit counts only if five days ago was still this year. Run in March, the expected
    // gross is 30000 + 315000 + 350000 + 385000 = 1080000 cents.
    qint64 gross = calendar.day(daysFromNow(-5)).year() == snapshot.inputs.year ? 30000 : 0; // the deposit
    for (int m = 1; m <= calendar.day(Instant::now()).month(); ++m)
        gross += 280000 + m * 35000;
    EXPECT_EQ(view.hero()->figures().grossCents, gross);
    EXPECT_TRUE(view.hero()->appeared());
    EXPECT_EQ(view.hero()->pillTexts().size(), 2);
    EXPECT_TRUE(view.header()->subtitleLabel()->fullText().startsWith(QStringLiteral("Claire Dubois")));
    ASSERT_EQ(view.kpiCards().size(), 3);
    EXPECT_EQ(view.kpiColumns(), 3);
    // 184000 + 66000 = 250000 cents: the draft and the paid invoices are left out, and the credit
    // note of 12000 is not deducted.
    EXPECT_EQ(view.kpiCards()[0]->figure().valueCents, 184000 + 96000 - 30000);
    EXPECT_EQ(view.kpiCards()[0]->figure().detail, QStringLiteral("dont 1 en retard"));
    EXPECT_EQ(view.kpiCards()[1]->figure().valueCents, 420000);
    ASSERT_TRUE(view.block(QStringLiteral("thresholdsCard")));
    // Under the VAT franchise there are two rings; the same legal form without it has one, as the
    // test in English checks.
    EXPECT_EQ(view.block(QStringLiteral("thresholdsCard"))->findChildren<ThresholdRing*>().size(), 2);
    ASSERT_TRUE(view.block(QStringLiteral("deadlinesCard")));
    EXPECT_FALSE(view.block(QStringLiteral("deadlinesCard"))->findChildren<DeadlineRow*>().isEmpty());
    EXPECT_FALSE(view.block(QStringLiteral("profileWarning")));
    EXPECT_FALSE(view.block(QStringLiteral("duplicateWarning")));

    // `static_cast` checks no type, so the name asked for has to belong to this class. A missing
    // block stays null through the cast, and the next assertion stops the test before it is used.
    auto* recent = static_cast<RecentDocuments*>(view.block(QStringLiteral("recentDocuments")));
    ASSERT_TRUE(recent);
    // Six numbered documents exist, so the oldest one, issued 90 days ago, drops off the list;
    // five rows have four dividers between them.
    EXPECT_EQ(recent->rows().size(), 5);
    EXPECT_EQ(recent->dividers(), 4);
    EXPECT_EQ(recent->rows().first()->accessibleName(), QStringLiteral("Atelier Nord")); // the credit note
    auto* tasks = static_cast<UpcomingTasks*>(view.block(QStringLiteral("upcomingTasks")));
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->allButton()->text(), QStringLiteral("Tout voir (3)"));
    ASSERT_EQ(tasks->rows().size(), 3);
    EXPECT_EQ(tasks->rows().first()->task().title(), QStringLiteral("Relancer Atelier Nord"));
    auto* links = static_cast<FavoriteLinks*>(view.block(QStringLiteral("favoriteLinks")));
    ASSERT_TRUE(links);
    EXPECT_EQ(links->tiles().size(), 3);
    EXPECT_EQ(view.overdueRows().size(), 1);

    // The same view is narrowed rather than built again, which also checks that a screen already
    // laid out wide rearranges itself.
    shoot(view, 640, QStringLiteral("dashboard-fr-light-narrow"));
    EXPECT_TRUE(view.hero()->stacked());
}

TEST_F(DashboardScreen, OtherLanguagesAndTheDarkAppearance)
{
    addCompany(*context, LegalForm::ei, false);
    fillBusiness(*context);
    const QPalette light = QApplication::palette();
    // The palette belongs to the whole application, so it is kept in `light` and put back below.
    // The checks in between are EXPECT, not ASSERT, so a failed one does not skip putting it back.
    QApplication::setPalette(tavolin::testing::darkPalette());
    {
        // The override is declared before the view and so outlives it; the block ends both before
        // the German view is made.
        const AppLanguage::Override english{AppLanguage::english};
        DashboardView view(*context, navigation);
        shoot(view, 1180, QStringLiteral("dashboard-en-dark-wide"));
        EXPECT_TRUE(view.hero()->headlineText().startsWith(QStringLiteral("€")));
        EXPECT_EQ(view.kpiCards()[0]->figure().title, QStringLiteral("To collect"));
        EXPECT_EQ(view.block(QStringLiteral("thresholdsCard"))->findChildren<ThresholdRing*>().size(), 1);
        shoot(view, 620, QStringLiteral("dashboard-en-dark-narrow"));
    }
    QApplication::setPalette(light);
    const AppLanguage::Override german{AppLanguage::german};
    DashboardView view(*context, navigation);
    shoot(view, 1000, QStringLiteral("dashboard-de-light"));
    EXPECT_EQ(view.kpiCards()[1]->figure().title, QStringLiteral("Offene Angebote"));
}

TEST_F(DashboardScreen, BlocksFollowTheLegalFormAndTheProfile)
{
    // One row of the table: the business to set up, where no form means no company at all, then
    // the layout expected of it.
    struct Case {
        const char* name;
        std::optional<LegalForm> form;
        bool vatFranchise;
        int cards;
        int columns;
        bool thresholds;
    };
    // Only a micro-entrepreneur, or no company, has three cards in a row; the others have four in
    // two columns. Thresholds need either the micro form or the VAT franchise: a SASU charging VAT
    // has none, a EURL under the franchise has them.
    const Case cases[] = {
        {"no company", std::nullopt, false, 3, 3, false},
        {"micro-entrepreneur", LegalForm::ei, false, 3, 3, true},
        {"single-member company", LegalForm::sasu, false, 4, 2, false},
        {"company under VAT franchise", LegalForm::eurl, true, 4, 2, true},
        {"sole trader at the real regime", LegalForm::eiReal, false, 4, 2, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // A store for each case, as companies added to a shared one would pile up from case to
        // case.
        std::unique_ptr<StoreContext> store = tavolin::testing::storeFile();
        if (test.form) addCompany(*store, *test.form, test.vatFranchise);
        ASSERT_TRUE(store->save());
        DashboardView view(*store, navigation);
        // The view is never shown here, so nothing has loaded it yet. The checks follow `reload()`
        // with no turn of the event loop between, so it has to fill the blocks before it returns.
        EXPECT_FALSE(view.loaded());
        view.reload();
        EXPECT_EQ(view.kpiCards().size(), test.cards);
        EXPECT_EQ(view.kpiColumns(), test.columns);
        EXPECT_EQ(view.block(QStringLiteral("thresholdsCard")) != nullptr, test.thresholds);
        EXPECT_EQ(view.block(QStringLiteral("deadlinesCard")) != nullptr, test.form.has_value());
        // A business that charges VAT has its next return among its deadlines, whatever its form.
        QStringList deadlines;
        if (QWidget* block = view.block(QStringLiteral("deadlinesCard")))
            for (const DeadlineRow* row : block->findChildren<DeadlineRow*>())
                deadlines << row->titleText();
        // With no company the list stays empty and the return must be absent; the company under
        // franchise has deadlines but not this one.
        EXPECT_EQ(
            deadlines.contains(QStringLiteral("Déclaration de TVA (CA3)")), test.form && !test.vatFranchise)
            << deadlines.join(u'|').toStdString();
        EXPECT_EQ(view.hero()->figures().showsEstimate, !test.form || *test.form == LegalForm::ei);
        EXPECT_FALSE(view.block(QStringLiteral("overdueInvoices")));
        // The block of recent documents is there even with nothing to list; it is the overdue
        // block that goes away when empty.
        auto* recent = static_cast<RecentDocuments*>(view.block(QStringLiteral("recentDocuments")));
        ASSERT_TRUE(recent);
        EXPECT_TRUE(recent->rows().isEmpty());
        EXPECT_EQ(recent->dividers(), 0);
        if (!test.form) {
            EXPECT_TRUE(view.header()->subtitleLabel()->fullText().isEmpty());
        }
    }
}

// The screen is made under the intro or the company's onboarding, while the start-up upkeep and the
// onboarding save: it shows its figures once it comes on screen, also for an empty store.
TEST_F(DashboardScreen, FiguresComeWhenShownAfterChangesMadeWhileHidden)
{
    for (const bool withCompany : {false, true}) {
        SCOPED_TRACE(withCompany ? "a company and a task saved while hidden"
                                 : "a task saved while hidden, no company");
        std::unique_ptr<StoreContext> store = tavolin::testing::storeFile();
        DashboardView view(*store, navigation);
        view.resize(1180, 900);
        if (withCompany) addCompany(*store, LegalForm::ei, false);
        store->create<TaskItem>(QStringLiteral("Relancer Atelier Nord"), daysFromNow(1));
        ASSERT_TRUE(store->save());
        // These turns let the notices of the save be handled while the view is still hidden, so
        // that showing it comes strictly after them.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        view.show();
        EXPECT_TRUE(QTest::qWaitFor([&view] { return view.settled(); }, 5000));
    }
}

TEST_F(DashboardScreen, TilesRowsAndWarningsTakeTheUserWhereTheyPoint)
{
    Company* company = addCompany(*context, LegalForm::sasu, false);
    // Has to come before `fillBusiness`, which saves: the missing SIREN is what brings up the
    // warning clicked at the end.
    company->setSiren(QString());
    fillBusiness(*context);
    DashboardView view(*context, navigation);
    view.resize(1180, 1400);
    view.show();
    // Reads the figures at once instead of waiting for the first paint; the turn of the event loop
    // that follows lets pending layout run before the clicks.
    view.reload();
    QCoreApplication::processEvents();

    navigation.setSection(AppSection::quotes);
    auto* quick = view.findChild<QuickActions*>();
    ASSERT_TRUE(quick);
    QTest::mouseClick(quick->tiles()[0], Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::quotes);
    EXPECT_EQ(navigation.pendingNewDocument(), DocumentKind::quote);
    // Clears the request left by the first tile, so that the check after the fourth one speaks of
    // that tile alone: it opens the expenses without starting an entry.
    navigation.setPendingNewDocument(std::nullopt);
    QTest::mouseClick(quick->tiles()[3], Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::expenses);
    EXPECT_FALSE(navigation.pendingNewExpense());
    EXPECT_FALSE(navigation.pendingNewDocument());

    auto* recent = static_cast<RecentDocuments*>(view.block(QStringLiteral("recentDocuments")));
    QTest::mouseClick(recent->rows()[1], Qt::LeftButton); // the quote
    EXPECT_EQ(navigation.section(), AppSection::quotes);
    ASSERT_TRUE(navigation.selectedDocumentID());

    ASSERT_EQ(view.overdueRows().size(), 1);
    QTest::mouseClick(view.overdueRows().first(), Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
    // Fetched by its number because `fillBusiness` hands nothing back; its id proves the click
    // chose this invoice and not merely the section.
    const Document* overdue
        = context
              ->fetch<Document>([](const Document& d) { return d.number() == QStringLiteral("F-2026-0041"); })
              .value(0);
    EXPECT_EQ(navigation.selectedDocumentID(), overdue->id());

    ASSERT_EQ(view.kpiCards().size(), 4);
    // With the four cards of a company the payables come second; a micro-entrepreneur has the open
    // quotes in that place.
    KPICard* payables = view.kpiCards()[1];
    // Only the 16 characters of "dont 1 en retard" are compared, so the card may say more after
    // them.
    EXPECT_EQ(payables->figure().detail.left(16), QStringLiteral("dont 1 en retard"));
    QTest::mouseClick(payables, Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::expenses);
    EXPECT_TRUE(navigation.pendingPayablesFilter());

    QWidget* warning = view.block(QStringLiteral("profileWarning"));
    ASSERT_TRUE(warning);
    QTest::mouseClick(warning, Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::settings);
    EXPECT_EQ(navigation.pendingCompanyField(), CompanyField::siren);
    view.grab().save(galleryPath(QStringLiteral("dashboard-fr-company-warning.png")));
}

TEST_F(DashboardScreen, ChangesOfThePiecesRedrawItAndNothingElseDoes)
{
    addCompany(*context, LegalForm::ei, false);
    fillBusiness(*context);
    DashboardView view(*context, navigation);
    view.resize(1180, 1400);
    view.show();
    view.reload();
    QCoreApplication::processEvents();
    // Taken once the first reading is done, as the base for the counts below: two reloads with
    // nothing changed must add none, one saved receipt must add exactly one.
    const int gatherings = view.reader().gatherings();
    const qint64 gross = view.hero()->figures().grossCents;
    view.reload();
    view.reload();
    EXPECT_EQ(view.reader().gatherings(), gatherings);

    // A receipt on no document changes the figures and the thresholds, not the documents: their
    // blocks stay as they are, and no turn of the event loop shows the page without them.
    QWidget* recent = view.block(QStringLiteral("recentDocuments"));
    // The addresses are kept to tell blocks apart later: the same pointer means the block was left
    // alone, another one that it was rebuilt.
    QWidget* tasksBefore = view.block(QStringLiteral("upcomingTasks"));
    QWidget* ringsBefore = view.block(QStringLiteral("thresholdsCard"));
    ASSERT_TRUE(recent && tasksBefore && ringsBefore);
    context->create<Payment>(daysFromNow(0), 12345);
    ASSERT_TRUE(context->save());
    // Waiting for the gross to change matters because the reader is not busy yet just after the
    // save. At most 1000 turns of up to 5 ms bound the wait, and looking after every turn catches
    // a block that vanishes only for a moment.
    for (int turn = 0; turn < 1000
         && (view.reader().busy() || !view.settled() || view.hero()->figures().grossCents == gross);
         ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        for (const char* name :
            {"thresholdsCard", "deadlinesCard", "recentDocuments", "upcomingTasks", "overdueInvoices"})
            ASSERT_TRUE(view.block(QString::fromLatin1(name))) << name << " missing at turn " << turn;
    }
    settle(view);
    EXPECT_EQ(view.hero()->figures().grossCents, gross + 12345);
    EXPECT_EQ(view.reader().gatherings(), gatherings + 1);
    EXPECT_EQ(view.block(QStringLiteral("recentDocuments")), recent);
    EXPECT_EQ(view.block(QStringLiteral("upcomingTasks")), tasksBefore);
    EXPECT_NE(view.block(QStringLiteral("thresholdsCard")), ringsBefore);

    // A number given twice shows the warning.
    Document* twin = context->create<Document>(QStringLiteral("invoice"));
    twin->setNumber(QStringLiteral("F-2026-0041"));
    // Marked paid so that the second F-2026-0041 brings up the duplicate warning without adding an
    // overdue invoice.
    twin->setStatusRaw(QStringLiteral("paid"));
    ASSERT_TRUE(context->save());
    settle(view);
    ASSERT_TRUE(view.block(QStringLiteral("duplicateWarning")));

    // Marking the first task done from its row takes it off the card; the count drops.
    auto* tasks = static_cast<UpcomingTasks*>(view.block(QStringLiteral("upcomingTasks")));
    tasks->rows().first()->toggleDone();
    settle(view);
    // The card may have been rebuilt while settling, so the old pointer must not be used again and
    // the block is looked up afresh.
    tasks = static_cast<UpcomingTasks*>(view.block(QStringLiteral("upcomingTasks")));
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->allButton()->text(), QStringLiteral("Tout voir (2)"));
    EXPECT_EQ(tasks->rows().size(), 2);

    // Unmarking every favourite leaves the hint.
    for (ServiceLink* link : context->fetch<ServiceLink>())
        link->setIsFavorite(false);
    ASSERT_TRUE(context->save());
    settle(view);
    auto* links = static_cast<FavoriteLinks*>(view.block(QStringLiteral("favoriteLinks")));
    ASSERT_TRUE(links);
    EXPECT_TRUE(links->tiles().isEmpty());
    ASSERT_TRUE(links->emptyText());
}

TEST_F(DashboardScreen, ManyOverdueInvoicesShowTheFirstFewAndARowToTheRest)
{
    addCompany(*context, LegalForm::ei, false);
    Client* client = context->create<Client>(QStringLiteral("Atelier Nord"));
    // Due dates run from 30 days ago for the first invoice to 41 for the last, so all twelve are
    // overdue whatever the day.
    for (int index = 0; index < 12; ++index)
        addDocument(*context, "invoice", "issued", QStringLiteral("F-2026-%1").arg(100 + index), client,
            daysFromNow(-60 - index), daysFromNow(-30 - index), 10000);
    ASSERT_TRUE(context->save());
    DashboardView view(*context, navigation);
    shoot(view, 1180, QStringLiteral("dashboard-fr-many-overdue"));
    EXPECT_EQ(view.kpiCards()[0]->figure().detail, QStringLiteral("dont 12 en retard"));
    // The wording below ties this constant to 5: 12 overdue less 5 shown leaves the "7 autres
    // factures". Changing it means changing that text.
    EXPECT_EQ(view.overdueRows().size(), DashboardView::overdueRowsShown);
    ASSERT_TRUE(view.overdueMoreRow());
    EXPECT_EQ(view.overdueMoreRow()->accessibleName(),
        QStringLiteral("7 autres factures en retard : voir les factures"));
    // Moves away from the invoices first, so that only the click can bring the section back to
    // them.
    navigation.setSection(AppSection::quotes);
    QTest::mouseClick(view.overdueMoreRow(), Qt::LeftButton);
    EXPECT_EQ(navigation.section(), AppSection::invoices);
}

// The favourite links are one stop of Tab, the arrows go along them, Return opens the one reached.
TEST_F(DashboardScreen, FavoriteLinksAreReachedAndOpenedByKeys)
{
    // Records the addresses asked for in place of a browser, and is declared before the view so
    // that it outlasts it.
    tavolin::testing::RecordingOpener opener;
    addCompany(*context, LegalForm::ei, false);
    fillBusiness(*context);
    DashboardView view(*context, navigation);
    shoot(view, 1180, QStringLiteral("dashboard-fr-links-by-keys"));
    // Keys and `focusWidget()` need an active window, which a view that was merely shown may not
    // be.
    ASSERT_TRUE(tavolin::testing::showActive(view));
    auto* links = static_cast<FavoriteLinks*>(view.block(QStringLiteral("favoriteLinks")));
    ASSERT_TRUE(links);
    // Counts how many tiles are among the stops of Tab: three tiles must make one stop, or Tab
    // would have to pass through each.
    const QList<QWidget*> stops = tabOrder(&view);
    const auto tiles = std::count_if(
        stops.cbegin(), stops.cend(), [&](QWidget* stop) { return links->tiles().contains(stop); });
    EXPECT_EQ(tiles, 1);
    links->tiles().first()->setFocus(Qt::TabFocusReason);
    tavolin::testing::pressKey(Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), links->tiles().at(1));
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Impots.gouv"));
    view.grab().save(galleryPath(QStringLiteral("dashboard-fr-link-focused.png")));
    tavolin::testing::pressKey(Qt::Key_Return);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://impots.gouv.fr"))});
}

TEST_F(DashboardScreen, FavoriteLinksOpenOnlyRealAddresses)
{
    tavolin::testing::RecordingOpener opener;
    QList<QUrl>& opened = opener.opened;
    QWidget view;
    // A bare host gains the https scheme, a phrase with spaces opens nothing, and a full address
    // with its path is passed on unchanged.
    for (const auto& [text, expected] : {std::pair<QString, QString>{QStringLiteral("impots.gouv.fr"),
                                             QStringLiteral("https://impots.gouv.fr")},
             {QStringLiteral("pas une adresse"), QString()},
             {QStringLiteral("https://www.urssaf.fr/accueil"),
                 QStringLiteral("https://www.urssaf.fr/accueil")}}) {
        // The opener goes on collecting across the passes, so each one starts from an empty list.
        opened.clear();
        FavoriteLinks::open(&view, ServiceLink(QStringLiteral("Lien"), text));
        if (expected.isEmpty())
            EXPECT_TRUE(opened.isEmpty()) << text.toStdString();
        else
            EXPECT_EQ(opened, QList<QUrl>{QUrl(expected)}) << text.toStdString();
    }
}

TEST_F(DashboardScreen, IncomeTaxCardGivesLastYearAndThisYearWithTheirBox)
{
    const Calendar calendar = Calendar::current();
    const int year = calendar.day(Instant::now()).year();
    // `cents` includes the VAT given next to it, and noon keeps the entry well inside its day.
    const auto dated = [](int y, int month, int day, qint64 cents, qint64 vat) {
        ReceiptEntry entry;
        entry.date = Instant::fromDateTime(
            QDateTime(QDate(y, month, day), QTime(12, 0), Calendar::current().timeZone));
        entry.amountCents = cents;
        entry.vatCents = vat;
        return entry;
    };
    // Last year gives 1200000 - 200000 = 1000000 cents, shown as 10 000,00 €. This year a refund
    // takes 50000 from 450000, leaving 4 000,00 €.
    const QList<ReceiptEntry> entries{
        dated(year - 1, 4, 2, 1200000, 200000), dated(year, 2, 3, 450000, 0), dated(year, 3, 1, -50000, 0)};
    IncomeTaxCard card(IncomeTax::around(entries, Instant::now(), calendar), ActivityCategory::bicSales);
    const auto rows = card.rowTexts();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].first, QStringLiteral("Revenus %1 — case 5KO").arg(year - 1));
    // French amounts group thousands with a narrow no-break space and put a no-break space before
    // the euro sign; plain spaces would not compare equal.
    EXPECT_EQ(rows[0].second, QStringLiteral("10\u202f000,00\u00a0€"));
    EXPECT_EQ(rows[1].second, QStringLiteral("4\u202f000,00\u00a0€"));
    card.resize(560, card.sizeHint().height());
    card.show();
    QCoreApplication::processEvents();
    card.grab().save(galleryPath(QStringLiteral("dashboard-income-tax-card.png")));

    const AppLanguage::Override english{AppLanguage::english};
    // With no receipts at all the card still has its rows, at zero, and the box follows the
    // activity: 5HQ here, 5KO for sales above.
    IncomeTaxCard inEnglish(IncomeTax::around({}, Instant::now(), calendar), ActivityCategory::bncCIPAV);
    EXPECT_EQ(inEnglish.rowTexts()[1].first, QStringLiteral("Income %1 — box 5HQ").arg(year));
    EXPECT_EQ(inEnglish.rowTexts()[1].second, QStringLiteral("€0.00"));
}

TEST_F(DashboardScreen, HeroBarsGoBelowZeroForAMonthOfRefunds)
{
    // The marks must include zero and reach at least as far as both ends, in even steps: -120 to
    // 900 goes by 500 from -500 to 1000, while -300 to 0 fits steps of 100 exactly.
    const struct {
        qint64 lowest;
        qint64 highest;
        QList<qint64> marks;
    } cases[] = {
        {0, 0, {0}},
        {0, 3100, {0, 2000, 4000}},
        {-120, 900, {-500, 0, 500, 1000}},
        {-300, 0, {-300, -200, -100, 0}},
        {-1, 1, {-1, 0, 1}},
    };
    for (const auto& example : cases)
        EXPECT_EQ(DashboardHero::axisMarks(example.lowest, example.highest), example.marks)
            << example.lowest << " " << example.highest;

    // March refunded more than it received: its bar hangs under the zero line.
    HeroFigures figures;
    // The twelve months add up to the total set below: 180000 + 95000 - 45000 + 120000 = 350000
    // cents.
    figures.monthNetCents = {180000, 95000, -45000, 120000, 0, 0, 0, 0, 0, 0, 0, 0};
    figures.grossCents = figures.netCents = 350000;
    figures.currentMonth = 4;
    DashboardHero hero;
    // A fixed year and fixed figures keep this picture from depending on the day the test runs.
    hero.setFigures(2026, figures);
    hero.resize(900, hero.heightForWidth(900));
    hero.show();
    QCoreApplication::processEvents();
    const QImage picture = hero.grab().toImage();
    picture.save(galleryPath(QStringLiteral("dashboard-hero-refund-month.png")));
}
