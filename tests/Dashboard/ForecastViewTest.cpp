/*
 * Drives the real forecast screen in a window and checks what it shows: month sections, summary
 * figures, chart labels, note and settings. The fixture fills a store with a year of activity;
 * show() builds the view with its clock set to 15 June 2025 and places it in the window. The view
 * takes in its data through workers, so after a change to the store, a setting or the size,
 * settle() must run before anything is read or grabbed. Some tests also save a picture of the
 * window to the gallery.
 */
#include "Dashboard/views/ForecastView.h"

#include "App/SectionRouter.h"
#include "App/StoreShellStore.h"
#include "Dashboard/ForecastPresentation.h"
#include "Dashboard/views/ForecastChart.h"
#include "DashboardTestSupport.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/DocumentLine.h"
#include "Foundation/UserDefaults.h"
#include "Model/Client.h"
#include "Model/Company.h"
#include "Model/Document.h"
#include "Model/Expense.h"
#include "Model/Payment.h"
#include "Model/RecurringExpense.h"
#include "Model/RecurringInvoice.h"
#include "Settling.h"
#include "Shell/AppNavigation.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"
#include "TestSupport.h"
#include "UI/FormControls.h"
#include "UI/NumberFields.h"
#include "UI/Palette.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::at;
using tavolin::testing::galleryPath;

namespace {

QList<DocumentLine> linesOf(qint64 netCents)
{
    DocumentLine line;
    line.label = QStringLiteral("Prestation");
    line.unitPriceCents = netCents;
    line.vatRateBP = 2000;
    return {line};
}

// A sole trader's year: paid invoices every month, one late invoice, one not yet due, an accepted
// quote, a monthly maintenance contract and the rent.
class ForecastScreen : public ::testing::Test {
protected:
    // Expected amounts throughout the tests are derived from these, with 20 % VAT: the late
    // invoice is worth 96000, the July one 180000, the quote 480000 and the maintenance 72000 a
    // month. The rent takes out 95000 a month from July.
    void SetUp() override
    {
        // Values jump straight to their end instead of moving there, so a grabbed picture does not
        // depend on timing.
        SpringValue::setAnimationsEnabled(false);
        company = context().create<Company>();
        company->setName(QStringLiteral("Claire Dumas"));
        company->setLegalFormRaw(QStringLiteral("ei"));
        company->setActivityCategoryRaw(QStringLiteral("bncSSI"));
        company->setActivityStart(at(2024, 1, 1));
        company->setVatFranchise(false);
        company->setPaymentTermDays(30);
        auto* nord = context().create<Client>(QStringLiteral("Atelier Nord"), true);
        auto* blanc = context().create<Client>(QStringLiteral("Café Blanc"), true);
        for (int month = 1; month <= 5; ++month) {
            // The number is padded to four digits, giving F-2025-0001 to F-2025-0005. Each invoice
            // comes to 300000 with VAT, exactly the payment below, so nothing remains due; what
            // these months bring to the forecast is their receipts, on which contributions are
            // estimated.
            Document* paid = invoice(QStringLiteral("F-2025-%1").arg(month, 4, 10, QLatin1Char('0')), nord,
                250000, at(2025, month, 28));
            paid->setStatusRaw(QStringLiteral("paid"));
            context().create<Payment>(at(2025, month, 20), 300000)->setDocument(paid);
        }
        invoice(QStringLiteral("F-2025-0006"), blanc, 80000, at(2025, 6, 2)); // late
        invoice(QStringLiteral("F-2025-0007"), nord, 150000, at(2025, 7, 12));
        auto* quote = context().create<Document>(QStringLiteral("quote"));
        quote->setNumber(QStringLiteral("D-2025-0003"));
        quote->setStatusRaw(QStringLiteral("accepted"));
        quote->setAcceptedAt(at(2025, 5, 1)); // expected on 31 May: today
        quote->setVatEnabled(true);
        quote->setLines(linesOf(400000));
        quote->setClient(blanc);
        auto* maintenance
            = context().create<RecurringInvoice>(QStringLiteral("Maintenance"), 1, at(2025, 7, 1));
        maintenance->setClient(nord);
        maintenance->setLines(linesOf(60000));
        auto* rent = context().create<RecurringExpense>(1, at(2025, 7, 5));
        rent->setSupplier(QStringLiteral("SCI Les Tilleuls"));
        rent->setLabel(QStringLiteral("Loyer du bureau"));
        rent->setAmountCents(95000);
        ASSERT_TRUE(context().save());
    }

    // The invoice starts as sent, hence awaiting payment, and is not saved: the caller does that
    // once everything is in place. The client may be null.
    Document* invoice(const QString& number, Client* client, qint64 netCents, const Instant& due)
    {
        auto* made = context().create<Document>(QStringLiteral("invoice"));
        made->setNumber(number);
        made->setStatusRaw(QStringLiteral("sent"));
        made->setVatEnabled(true);
        made->setLines(linesOf(netCents));
        made->setClient(client);
        made->setDueDate(due);
        return made;
    }

    StoreContext& context() { return store.context(); }

    // What the workers read of the store file is taken in, and every month laid out: the screen shows
    // the store as it is.
    void settle()
    {
        // The view is looked up in the window each time, so this works whichever test created it.
        // The condition passed on is true while the view still has work under way, and false when
        // there is no view.
        ForecastView* view = shell ? shell->window.findChild<ForecastView*>() : nullptr;
        EXPECT_TRUE(tavolin::testing::workersSettle([view] { return view && !view->settled(); }));
    }

    ForecastView* show(QSize size = QSize(1100, 900))
    {
        auto* view = new ForecastView(context(), defaults);
        // The clock is set before the view is placed in the window; with the real date, the late
        // invoice, the quote and every month title would differ from what the tests expect.
        view->setNow(at(2025, 6, 15, 10));
        shell = std::make_unique<tavolin::testing::ShellLikeWindow>(size);
        shell->place(view);
        settle();
        return view;
    }

    void grab(const QString& name)
    {
        // Waits first, so that the picture shows the final layout even just after a resize or a
        // click.
        settle();
        shell->window.grab().save(galleryPath(name));
    }

    AppLanguage::Override french{AppLanguage::french};
    MemoryDefaults defaults;
    StoreShellStore store{tavolin::testing::storeFile()};
    Company* company = nullptr;
    // Declared last, therefore destroyed first: the window and the view inside it go before the
    // store and the defaults that the view was given. Keep this order when adding members.
    std::unique_ptr<tavolin::testing::ShellLikeWindow> shell;
};

// Gives one "label | detail" text per item in the order shown, so that a whole section can be
// compared, or printed when a check fails.
QStringList labelsOf(const ForecastMonthItems& items)
{
    QStringList labels;
    for (const CashForecast::Item& item : items.items())
        labels.append(item.label + QStringLiteral(" | ") + item.detail);
    return labels;
}

} // namespace

TEST_F(ForecastScreen, ShowsTheMonthsOfTheYearAndFollowsItsThreeSettings)
{
    // Set before show() so that the first forecast already starts from -6 000,00 €, low enough for
    // the balance to end below zero.
    defaults.setValue(QStringLiteral("forecastStartingBalanceCents"), -600000);
    ForecastView* view = show();
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("Prévisionnel sur 6 mois"));
    ASSERT_EQ(view->months().size(), 6);
    QList<ForecastView::Section> sections = view->sections();
    // June has no rent yet, but it has the late invoice and the quote; from July on, the rent
    // alone is enough to give each month a section.
    ASSERT_EQ(sections.size(), 6) << "the rent falls in every month";
    EXPECT_EQ(sections[0].title, QStringLiteral("Juin 2025"));
    EXPECT_EQ(labelsOf(*sections[0].items),
        (QStringList{QStringLiteral("Café Blanc | Facture F-2025-0006 · en retard"),
            QStringLiteral("Café Blanc | Devis D-2025-0003 accepté, à facturer")}));
    // -600000 + 96000 + 480000 = -24000 cents.
    EXPECT_EQ(sections[0].balance, QStringLiteral("Solde fin de mois : -240,00\u00a0€"));
    EXPECT_EQ(sections[0].balanceColor, Palette::red());
    EXPECT_EQ(sections[1].title, QStringLiteral("Juillet 2025"));
    // April's and May's receipts, net of VAT, with the late invoice and the quote expected in June.
    EXPECT_TRUE(
        labelsOf(*sections[1].items)
            .contains(QStringLiteral(
                "Cotisations URSSAF | Estimation, chiffre d'affaires de la période : 10\u202f760,00\u00a0€")))
        << labelsOf(*sections[1].items).join(u'\n').toStdString();
    QList<ForecastView::Figure> figures = view->figures();
    ASSERT_EQ(figures.size(), 3);
    EXPECT_EQ(figures[0].title, QStringLiteral("Encaissements attendus"));
    EXPECT_EQ(figures[0].detail, QStringLiteral("factures, récurrences, devis"));
    EXPECT_EQ(figures[1].detail, QStringLiteral("dépenses récurrentes, URSSAF"));
    EXPECT_EQ(figures[2].title, QStringLiteral("Solde prévu fin novembre"));
    // From June's -24000, invoices bring 252000 in July and 72000 in each of the four months
    // after, and five rents take out 475000: that would leave 41000. The contributions account for
    // the other 365056, down to -324056.
    EXPECT_EQ(figures[2].value, QStringLiteral("-3\u202f240,56\u00a0€"));
    EXPECT_EQ(figures[2].detail, QStringLiteral("passe sous zéro dans l'horizon"));
    EXPECT_EQ(figures[2].color, Palette::orange());
    EXPECT_EQ(view->chart()->axisLabels().size(), 6);
    EXPECT_TRUE(view->note().startsWith(QStringLiteral("Estimation : les cotisations URSSAF")));
    grab(QStringLiteral("forecast-fr-wide.png"));

    // 15 000,00 € typed: every balance rises by as much, and the setting keeps it.
    const qint64 lastBefore = view->months().last().balanceCents;
    view->balanceField()->setFocus();
    // Selecting the whole text makes the typed digits replace the old balance instead of being
    // inserted into it.
    view->balanceField()->selectAll();
    QTest::keyClicks(view->balanceField(), QStringLiteral("15000,00"));
    settle();
    EXPECT_EQ(defaults.value(QStringLiteral("forecastStartingBalanceCents")).toLongLong(), 1500000);
    // The balance goes from -600000 to 1500000, a difference of 2100000 that carries through to
    // the last month.
    EXPECT_EQ(view->months().last().balanceCents, lastBefore + 2100000);
    EXPECT_EQ(view->figures()[2].detail, QStringLiteral("toujours positif"));
    EXPECT_EQ(view->figures()[2].color, Palette::teal());

    const qint64 inflowWithQuotes = view->months().first().inflowCents;
    view->quotesBox()->click();
    settle();
    // The fallback given is true, so reading false proves that the click stored the choice.
    EXPECT_FALSE(defaults.boolean(QStringLiteral("forecastIncludeQuotes"), true));
    EXPECT_EQ(view->figures()[0].detail, QStringLiteral("factures, récurrences"));
    // The quote was expected in June, so its 480000 with VAT leave the first month.
    EXPECT_EQ(view->months().first().inflowCents, inflowWithQuotes - 480000);

    view->horizonPicker()->select(12);
    settle();
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("Prévisionnel sur 12 mois"));
    EXPECT_EQ(view->months().size(), 12);
    EXPECT_EQ(view->chart()->axisLabels().first(), QStringLiteral("juin"));
    grab(QStringLiteral("forecast-fr-12-months.png"));
}

TEST_F(ForecastScreen, FollowsTheStoreAsItChanges)
{
    ForecastView* view = show();
    const qint64 before = view->months().at(1).inflowCents;
    // Kept to compare the item widgets by address later on. Do not look inside the old ones after
    // the store has changed: a section made anew may have replaced them.
    const QList<ForecastView::Section> sectionsBefore = view->sections();
    // An invoice without a client must count too: 10000 net adds 12000 to July, the month at index
    // 1.
    invoice(QStringLiteral("F-2025-0008"), nullptr, 10000, at(2025, 7, 20));
    ASSERT_TRUE(context().save());
    settle();
    EXPECT_EQ(view->months().at(1).inflowCents, before + 12000);
    // June keeps its section as it was; July's and the balances after it are made anew.
    const QList<ForecastView::Section> sectionsAfter = view->sections();
    ASSERT_EQ(sectionsAfter.size(), sectionsBefore.size());
    ASSERT_GE(sectionsAfter.size(), 2);
    // The same address means that June's widget was reused, not merely rebuilt with equal content.
    EXPECT_EQ(sectionsAfter[0].items, sectionsBefore[0].items);
    EXPECT_NE(sectionsAfter[1].items, sectionsBefore[1].items);
    EXPECT_EQ(
        sectionsAfter[1].balance, ForecastPresentation::monthBalanceText(view->months().at(1).balanceCents));
}

TEST_F(ForecastScreen, ACompanyOnTheRealRegimeCountsItsBillsToPay)
{
    // The form is changed and saved before the view exists, so its first forecast already follows
    // the real regime.
    company->setLegalFormRaw(QStringLiteral("sasu"));
    auto* bill = context().create<Expense>(at(2025, 6, 1), 45000);
    bill->setSupplier(QStringLiteral("Orange"));
    bill->setReference(QStringLiteral("FA-778"));
    bill->markUnpaid();
    bill->setDueDate(at(2025, 7, 1));
    ASSERT_TRUE(context().save());
    ForecastView* view = show(QSize(620, 900));
    EXPECT_EQ(view->figures()[1].detail, QStringLiteral("dépenses à payer et récurrentes"));
    EXPECT_TRUE(view->note().startsWith(QStringLiteral("Estimation : les dépenses à payer comptent")));
    const QStringList july = labelsOf(*view->sections()[1].items);
    EXPECT_TRUE(july.contains(QStringLiteral("Orange | Facture FA-778 · à payer")))
        << july.join(u'\n').toStdString();
    // The bill to pay takes the place of the estimates: no contribution may appear beside it.
    for (const QString& label : july)
        EXPECT_FALSE(label.startsWith(QStringLiteral("Cotisations")));
    grab(QStringLiteral("forecast-fr-narrow.png"));
}

TEST_F(ForecastScreen, WithoutCompanyShowsTheTypedBalanceAndNoMonth)
{
    // The shell's store always has its company: a bare store stands for one without.
    const std::unique_ptr<StoreContext> empty = tavolin::testing::storeFile();
    defaults.setValue(QStringLiteral("forecastStartingBalanceCents"), 25000);
    auto* view = new ForecastView(*empty, defaults);
    shell = std::make_unique<tavolin::testing::ShellLikeWindow>(QSize(900, 700));
    shell->place(view);
    EXPECT_TRUE(view->months().isEmpty());
    EXPECT_TRUE(view->sections().isEmpty());
    const QList<ForecastView::Figure> figures = view->figures();
    // The three figures remain even without a month: nothing comes in, and the closing balance is
    // the typed 25000 cents, with no month named in its title.
    EXPECT_EQ(figures[0].value, QStringLiteral("0,00\u00a0€"));
    EXPECT_EQ(figures[2].title, QStringLiteral("Solde prévu"));
    EXPECT_EQ(figures[2].value, QStringLiteral("250,00\u00a0€"));
    EXPECT_EQ(figures[2].detail, QStringLiteral("toujours positif"));
    // Without a company there is no legal form, and the note falls back to the wording of the
    // micro regime.
    EXPECT_TRUE(view->note().startsWith(QStringLiteral("Estimation : les cotisations URSSAF")));
}

TEST_F(ForecastScreen, SpeaksTheInterfaceLanguage)
{
    // Takes over from the fixture's French, and has to be in place before show() because the view
    // builds its texts from the current language.
    AppLanguage::Override english(AppLanguage::english);
    ForecastView* view = show();
    EXPECT_EQ(view->header()->subtitleLabel()->text(), QStringLiteral("Forecast over 6 months"));
    EXPECT_EQ(view->sections().first().title, QStringLiteral("June 2025"));
    EXPECT_EQ(view->chart()->axisLabels().first(), QStringLiteral("Jun"));
    // English puts the currency sign before the amount, where the French figures have it at the
    // end.
    EXPECT_EQ(view->figures()[0].value.left(1), QStringLiteral("€"));
    grab(QStringLiteral("forecast-en-wide.png"));
    shell->window.resize(620, 900);
    grab(QStringLiteral("forecast-en-narrow.png"));
}

TEST_F(ForecastScreen, IsTheScreenOfTheForecastSection)
{
    // The defaults, the navigation and the screen are declared in this order so that they are
    // destroyed in reverse, each before what it was given.
    MemoryDefaults navigationDefaults;
    AppNavigation navigation{{}, navigationDefaults};
    std::unique_ptr<QWidget> screen(
        makeSectionScreen(AppSection::forecast, ScreenContext{navigation, store, navigationDefaults}));
    // The factory returns a plain QWidget, so the cast is what tells which screen was made for the
    // section.
    EXPECT_NE(dynamic_cast<ForecastView*>(screen.get()), nullptr);
}
