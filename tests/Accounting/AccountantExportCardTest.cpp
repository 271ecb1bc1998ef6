/*
 * Checks which year and period the accountant's export card settles on, and what its actions then
 * produce. The choice rules are static functions, tested on fixed dates; the fixture tests build a
 * company with one paid invoice and run the real card. A card's checks and exports finish later
 * there, so a test starts an action, turns the event loop until the readiness has arrived or the
 * card stops working, and then looks at the outcome. Exported files turn up in the shared export
 * center, and e-mail drafts in a launcher that merely records them.
 */
#include "Accounting/Export/views/AccountantExportCard.h"

#include "Accounting/Export/ExportBooks.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DesktopLauncher.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Document.h"
#include "Model/Payment.h"
#include "Shell/ExportCenter.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "UI/PremiumAlert.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace tavolin;
using namespace tavolin::testing::books;
using tavolin::testing::galleryPath;

namespace {

// Takes the place of the desktop: keeps the arguments of each xdg-email call and starts nothing.
// Another program is reported as failed, so a mail sent some other way leaves no draft to find.
class Launcher : public DesktopLauncher {
public:
    QList<QStringList> drafts;
    bool run(const QString& program, const QStringList& arguments) override
    {
        if (program == u"xdg-email") drafts << arguments;
        return program == u"xdg-email";
    }
};

// Runs the event loop until the condition holds, for at most five seconds, and at least once: rebuilt
// widgets show, and retired ones go, only through it.
bool settle(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    do {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // processEvents does not by itself carry out pending deleteLater requests, so without this
        // line retired widgets would still be found among the card's children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    } while (!done() && clock.elapsed() < 5000);
    return done();
}

QStringList shownTexts(const QWidget& card)
{
    QStringList texts;
    // Visibility is judged relative to the card, so this also works on a card that was never shown
    // itself.
    for (const QLabel* label : card.findChildren<QLabel*>())
        if (label->isVisibleTo(&card) && !label->text().isEmpty()) texts << label->text();
    return texts;
}

class AccountantExportCardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Atelier Lumière"));
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setVatFranchise(false);
        company->setSiren(QStringLiteral("732 829 320"));
        // Starting on 1 January of the year before last gives the card three years to offer: the
        // current one and two that have ended.
        company->setActivityStart(day(lastYear - 1, 1, 1));
        Document* invoice = context->create<Document>(QStringLiteral("invoice"));
        invoice->setStatusRaw(QStringLiteral("paid"));
        invoice->setNumber(QStringLiteral("F-%1-0001").arg(lastYear));
        invoice->setIssueDate(day(lastYear, 3, 10));
        invoice->setIssuedAt(day(lastYear, 3, 10));
        invoice->setLines({documentLine(100000)});
        invoice->setVatEnabled(true);
        invoice->setCurrencyCode(QStringLiteral("EUR"));
        context->create<Payment>(day(lastYear, 4, 2), 120000)->setDocument(invoice);
        // The center is shared by the whole process: a file left by an earlier test could
        // otherwise pass for this one's.
        ExportCenter::shared().setPending(std::nullopt);
    }

    QPushButton* button(const AccountantExportCard& card, const char* name)
    {
        return card.findChild<QPushButton*>(QString::fromLatin1(name));
    }

    // Taken from today's date, so that this year has ended whenever the tests run.
    const int lastYear = QDate::currentDate().year() - 1;
    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    Company* company = nullptr;
    const AppLanguage::Override french{AppLanguage::french};
};

} // namespace

TEST(AccountantExportCardChoice, TheLatestEndedYearAndPeriodUnlessOneIsPicked)
{
    const QList<FiscalYear> years{calendarYear(2025), calendarYear(2024), calendarYear(2023)};
    // On 15 June 2025 the year 2025 is still running, so the rule gives 2024, the newest that has
    // ended; the list runs from newest to oldest.
    const Instant today = paris.startOfDay(QDate(2025, 6, 15));
    EXPECT_EQ(AccountantExportCard::chosenYear(years, std::nullopt, today), calendarYear(2024));
    EXPECT_EQ(AccountantExportCard::chosenYear(years, calendarYear(2023).end, today), calendarYear(2023));
    // A pick no longer offered falls back on the rule.
    EXPECT_EQ(AccountantExportCard::chosenYear(years, calendarYear(2019).end, today), calendarYear(2024));
    // A first year, or one that ends today, has not ended: the current one is then the only choice.
    EXPECT_EQ(
        AccountantExportCard::chosenYear({calendarYear(2025)}, std::nullopt, today), calendarYear(2025));
    // A year's end is its last day, not the day after: on that day 2024 is still open, so 2023 is
    // chosen from the two years left.
    const Instant lastDay = calendarYear(2024).end;
    EXPECT_EQ(AccountantExportCard::chosenYear(years.mid(1), std::nullopt, lastDay), calendarYear(2023));
    EXPECT_EQ(AccountantExportCard::chosenYear({}, std::nullopt, today), std::nullopt);

    struct Case {
        const char* name;
        FiscalYear year;
        PackageScope scope;
        std::optional<QDate> picked;
        QDate expected;
    };
    // On 15 June its last quarter, from April to June, has not ended, yet picking it is honoured:
    // having ended matters to the automatic choice, not to a pick.
    const FiscalYear fromJuly{paris.startOfDay(QDate(2024, 7, 1)), paris.startOfDay(QDate(2025, 6, 30))};
    const FiscalYear fromMidMarch{
        paris.startOfDay(QDate(2025, 3, 15)), paris.startOfDay(QDate(2025, 12, 31))};
    // All dates are seen from 15 June 2025. January to March is then the latest ended quarter of
    // 2025 and May its latest ended month; 1 February starts a month but no quarter, so as a
    // quarter it is not offered and the rule applies.
    const Case cases[] = {
        {"last quarter of an ended year", calendarYear(2024), PackageScope::quarter, std::nullopt,
            QDate(2024, 10, 1)},
        {"latest ended quarter of this year", calendarYear(2025), PackageScope::quarter, std::nullopt,
            QDate(2025, 1, 1)},
        {"latest ended month", calendarYear(2025), PackageScope::month, std::nullopt, QDate(2025, 5, 1)},
        {"picked month", calendarYear(2025), PackageScope::month, QDate(2025, 2, 1), QDate(2025, 2, 1)},
        {"pick not offered", calendarYear(2025), PackageScope::quarter, QDate(2025, 2, 1), QDate(2025, 1, 1)},
        {"quarters of a July year", fromJuly, PackageScope::quarter, QDate(2025, 4, 1), QDate(2025, 4, 1)},
        {"a first quarter clipped to the year", fromMidMarch, PackageScope::quarter, std::nullopt,
            QDate(2025, 3, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto periods = PackagePeriod::periods(c.year, c.scope, paris);
        const std::optional<Instant> picked
            = c.picked ? std::optional(paris.startOfDay(*c.picked)) : std::nullopt;
        const auto chosen = AccountantExportCard::chosenPeriod(periods, picked, today);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(paris.day(chosen->span.start), c.expected);
    }
    QList<QDate> julyQuarters;
    for (const PackagePeriod& period : PackagePeriod::periods(fromJuly, PackageScope::quarter, paris))
        julyQuarters << paris.day(period.span.start);
    EXPECT_EQ(julyQuarters,
        (QList<QDate>{QDate(2024, 7, 1), QDate(2024, 10, 1), QDate(2025, 1, 1), QDate(2025, 4, 1)}));
    EXPECT_EQ(AccountantExportCard::chosenPeriod({}, std::nullopt, today), std::nullopt);
}

TEST_F(AccountantExportCardTest, LastYearSavesItsFECAndMailsItsPackage)
{
    AccountantExportCard card(*company, *context);
    card.resize(760, card.sizeHint().height());
    card.show();
    ASSERT_TRUE(settle([&] { return card.readiness().has_value(); }));
    ASSERT_TRUE(card.year());
    EXPECT_EQ(Calendar::current().day(card.year()->end), QDate(lastYear, 12, 31));
    EXPECT_TRUE(card.readiness()->blocking.isEmpty()) << qPrintable(card.readiness()->blocking.join(u'\n'));
    ASSERT_FALSE(card.readiness()->warnings.isEmpty());
    // The year has ended but its books are not closed, which warns without blocking; this warning
    // comes last.
    EXPECT_TRUE(card.readiness()->warnings.last().startsWith(u"Exercice pas encore clos"));
    const QStringList texts = shownTexts(card);
    EXPECT_TRUE(texts.contains(card.readiness()->warnings.last()));
    EXPECT_TRUE(std::any_of(texts.cbegin(), texts.cend(),
        [](const QString& text) { return text.startsWith(u"Le fichier des écritures comptables (FEC)"); }));
    // An ended year has no current-year note.
    EXPECT_FALSE(std::any_of(texts.cbegin(), texts.cend(),
        [](const QString& text) { return text.startsWith(u"Exercice en cours"); }));
    ASSERT_TRUE(button(card, "fecButton"));
    EXPECT_FALSE(button(card, "fecButton")->toolTip().isEmpty());
    card.grab().save(galleryPath(QStringLiteral("accountant-export-card.png")));

    card.saveFEC();
    EXPECT_TRUE(card.isWorking());
    ASSERT_TRUE(settle([&] { return !card.isWorking(); }));
    EXPECT_EQ(card.failure(), std::nullopt);
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    // The name begins with the SIREN without its spaces: 732 829 320 gives 732829320FEC.
    EXPECT_TRUE(pending->name.startsWith(u"732829320FEC") && pending->name.endsWith(u".txt"))
        << qPrintable(pending->name);
    // Columns are separated by tabs and lines end in CRLF; a tab followed by F- is where a column
    // begins with the invoice's number.
    EXPECT_TRUE(pending->file.contents.startsWith("JournalCode\tJournalLib"));
    EXPECT_TRUE(pending->file.contents.contains("\tF-") && pending->file.contents.contains("\r\n"));

    Launcher launcher;
    card.sendToAccountant(launcher);
    ASSERT_TRUE(settle([&] { return !card.isWorking(); }));
    ASSERT_EQ(launcher.drafts.size(), 1);
    const QStringList& arguments = launcher.drafts.first();
    // The value follows its option in the list. Were the option absent, indexOf would give -1 and
    // the first argument would be read instead; past the end, value() gives an empty string.
    EXPECT_TRUE(
        arguments.value(arguments.indexOf(QStringLiteral("--subject")) + 1).endsWith(u"FEC et pièces"));
    EXPECT_TRUE(arguments.value(arguments.indexOf(QStringLiteral("--attach")) + 1)
                    .endsWith(u"pour l'expert-comptable.zip"));
    EXPECT_EQ(card.failure(), std::nullopt);
    EXPECT_EQ(card.notice(), std::nullopt);

    // The current year: its note says when the final file is made.
    card.selectYear(card.years().first().end);
    // Once its checks have come and the card shows them.
    EXPECT_TRUE(settle([&] { return card.readiness().has_value() && !shownTexts(card).isEmpty(); }));
    const QStringList current = shownTexts(card);
    EXPECT_TRUE(std::any_of(current.cbegin(), current.cend(), [&](const QString& text) {
        return text.startsWith(u"Exercice en cours")
            && text.contains(QStringLiteral("31/12/%1").arg(lastYear + 1));
    })) << qPrintable(current.join(u'\n'));
}

TEST_F(AccountantExportCardTest, BlockingMessagesRefuseTheFECButNotThePiecesOfAPeriod)
{
    // Three digits cannot be a SIREN, which has nine: this one blocking message is enough to
    // refuse the FEC.
    company->setSiren(QStringLiteral("123"));
    AccountantExportCard card(*company, *context);
    card.show();
    ASSERT_TRUE(settle([&] { return card.readiness().has_value(); }));
    ASSERT_EQ(card.readiness()->blocking.size(), 1);
    EXPECT_TRUE(card.readiness()->blocking.first().startsWith(u"SIREN absent ou invalide"));
    EXPECT_TRUE(shownTexts(card).contains(card.readiness()->blocking.first()));
    // The send button loses its fill, never its use: pressing it says why.
    QPushButton* send = button(card, "sendButton");
    ASSERT_TRUE(send);
    EXPECT_TRUE(send->isEnabled());
    EXPECT_TRUE(button(card, "fecButton")->isEnabled());

    Launcher launcher;
    card.sendToAccountant(launcher);
    ASSERT_TRUE(settle([&] { return !card.isWorking(); }));
    EXPECT_TRUE(launcher.drafts.isEmpty());
    ASSERT_TRUE(card.failure());
    EXPECT_TRUE(card.failure()->startsWith(u"SIREN absent ou invalide"));
    EXPECT_FALSE(ExportCenter::shared().pending());

    // A quarter's pieces go without any FEC, whatever blocks the year's; the card neither shows the
    // year's messages nor offers the FEC alone.
    for (auto* alert : card.findChildren<PremiumAlertModifier*>())
        alert->setPresented(false);
    card.setScope(PackageScope::quarter);
    // The condition is met at once, so this is a single turn: enough for the card to rebuild and
    // for the old FEC button to be deleted, which findChild would otherwise still return.
    settle([] { return true; });
    ASSERT_TRUE(card.period());
    EXPECT_EQ(card.period()->scope, PackageScope::quarter);
    EXPECT_EQ(Calendar::current().day(card.period()->span.start), QDate(lastYear, 10, 1));
    EXPECT_EQ(button(card, "fecButton"), nullptr);
    EXPECT_FALSE(shownTexts(card).contains(card.readiness()->blocking.first()));
    card.savePackage();
    ASSERT_TRUE(settle([&] { return !card.isWorking(); }));
    const auto& pending = ExportCenter::shared().pending();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(pending->name.endsWith(u".zip")) << qPrintable(pending->name);
    // A zip archive keeps its entry names uncompressed, so an FEC file inside would show up in
    // these bytes.
    EXPECT_FALSE(pending->file.contents.contains("FEC"));

    // Picking another year forgets the picked period.
    card.selectPeriod(card.period()->span.start);
    const auto periodsOfLastYear
        = PackagePeriod::periods(*card.year(), PackageScope::quarter, Calendar::current());
    card.selectPeriod(periodsOfLastYear.first().span.start);
    EXPECT_EQ(card.period(), periodsOfLastYear.first());
    // The last in the list is the oldest year, and there the card is back to its automatic choice,
    // the quarter from October.
    card.selectYear(card.years().last().end);
    EXPECT_EQ(Calendar::current().day(card.period()->span.start), QDate(lastYear - 1, 10, 1));
}

// On a saved store the books are made by a worker: the card shows at once, fills in, and the FEC
// written next takes the books it showed.
TEST_F(AccountantExportCardTest, AStoreOnDiskIsCheckedAwayFromTheWindowAndItsBooksAreKept)
{
    QTemporaryDir folder;
    context = *StoreContext::open(folder.filePath(QStringLiteral("Zurevi.store")));
    // Replacing the context ends the previous store and the company in it, so the setup runs again
    // to create the company and its invoice in the new one.
    SetUp();
    ASSERT_TRUE(context->save());
    ExportBooks& books = ExportBooks::of(*context);

    AccountantExportCard card(*company, *context);
    // Looked at before the event loop turns: the books are still being made, and the card says so
    // instead of giving a result. The card is never shown here, nor need it be for its texts to be
    // read.
    EXPECT_FALSE(card.readiness());
    EXPECT_TRUE(books.busy());
    EXPECT_TRUE(shownTexts(card).contains(QStringLiteral("Vérification des écritures de l'exercice…")));
    ASSERT_TRUE(settle([&] { return card.readiness().has_value(); }));
    EXPECT_TRUE(card.readiness()->blocking.isEmpty());
    const int runs = books.runs();

    card.saveFEC();
    ASSERT_TRUE(settle([&] { return !card.isWorking(); }));
    ASSERT_TRUE(ExportCenter::shared().pending());
    // The count has not moved: the FEC was written from the books made for the checks.
    EXPECT_EQ(books.runs(), runs);

    // A change of a piece makes them again.
    company->setSiren(QStringLiteral("123"));
    context->fetch<Payment>().first()->setAmountCents(100000);
    AccountantExportCard again(*company, *context);
    ASSERT_TRUE(settle([&] { return again.readiness().has_value(); }));
    // An increase is asked for, not an exact number of runs; the blocking message then shows that
    // the new checks saw the changed SIREN.
    EXPECT_GT(books.runs(), runs);
    EXPECT_EQ(again.readiness()->blocking.size(), 1);
}
