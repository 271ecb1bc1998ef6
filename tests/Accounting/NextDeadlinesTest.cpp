/*
 * Checks which deadlines a business sees next and how the widgets show them. A Firm sets up a
 * company, NextDeadlines::rows takes it with its receipts and a given "now", and the entries are
 * compared by title, date, tint and details. The current time is passed in throughout, so results
 * do not depend on the day the tests run. The view tests then lay out real widgets, which takes a
 * show and a round of events before sizes can be read.
 */
#include "Accounting/Declarations/NextDeadlines.h"

#include "Accounting/Declarations/views/DeadlineRow.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "TestSupport.h"
#include "UI/Palette.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace tavolin;
using tavolin::testing::galleryPath;

namespace {

const Calendar paris = Calendar::inZone("Europe/Paris");

// The hours are added as elapsed time from midnight, so on a day when the clocks change the hour
// shown can differ from the one given. The default of 10 puts "now" well after midnight, where the
// deadlines themselves stand.
Instant at(int year, int month, int day, int hour = 10)
{
    return paris.startOfDay(QDate(year, month, day)).addingSeconds(hour * 3600);
}

ReceiptEntry receipt(const Instant& date, qint64 cents)
{
    ReceiptEntry entry;
    entry.date = date;
    entry.amountCents = cents;
    entry.payer = QStringLiteral("Client");
    return entry;
}

// Holds the company under test. The VAT franchise and the VAT return period are not arguments
// here: a test that depends on them sets them on the company afterwards.
struct Firm {
    Company company;
    Firm(LegalForm form, ActivityCategory activity, const Instant& start,
        DeclarationPeriod period = DeclarationPeriod::quarterly)
    {
        setLegalForm(company, form);
        setActivityCategory(company, activity);
        company.setActivityStart(start);
        company.setDeclarationPeriodRaw(rawValue(period));
    }
};

// Keeps the order of the rows, so comparing titles checks the order as well as the content.
QStringList titles(const QList<DeadlineEntry>& rows)
{
    QStringList made;
    for (const DeadlineEntry& row : rows)
        made << row.title;
    return made;
}

// Uses the application's own formatter, so expectations do not hard-code the spacing of a locale.
// It reads the current language, so it must be called while the test's language override is in
// force.
QString euros(qint64 cents)
{
    return NumberFormats::currencyText(cents, QStringLiteral("EUR"), AppLanguage::current().locale());
}

} // namespace

TEST(NextDeadlines, MicroEntrepreneurSeesItsDeclarationWithAmountsThenTheCFE)
{
    const AppLanguage::Override french(AppLanguage::french);
    Firm firm(LegalForm::ei, ActivityCategory::bncSSI, at(2024, 2, 10));
    // The receipt of the evening of 31 March belongs to the first quarter and the one of 1 April
    // does not: 100000 + 50000 = 150000 for the declaration due on 30 April.
    const QList<ReceiptEntry> entries{receipt(at(2026, 1, 15), 100000), receipt(at(2026, 3, 31, 20), 50000),
        receipt(at(2026, 4, 1), 70000)};

    // Due today: still the next one, its period from its first to its last day.
    const QList<DeadlineEntry> dueToday
        = NextDeadlines::rows(firm.company, entries, at(2026, 4, 30, 23), paris);
    // Asserted rather than expected, because the rows are read by index below.
    ASSERT_EQ(titles(dueToday),
        (QStringList{QStringLiteral("Déclaration URSSAF"), QStringLiteral("Paiement de la CFE 2026")}));
    const DeadlineEntry& urssaf = dueToday.first();
    EXPECT_EQ(urssaf.date, paris.startOfDay(QDate(2026, 4, 30)));
    EXPECT_EQ(urssaf.tint, DeadlineEntry::Tint::red);
    const QStringList pieces = urssaf.details.split(QStringLiteral(" · "));
    ASSERT_EQ(pieces.size(), 3) << qPrintable(urssaf.details);
    // A slot ends on the first instant of the next period, 1 April, but the text must name the
    // last day included, 31 March.
    EXPECT_EQ(pieces[0], QStringLiteral("Période du 01/01/2026 au 31/03/2026"));
    EXPECT_EQ(pieces[1], QStringLiteral("CA ") + euros(150000));
    // The expected contributions are computed from the same slot, receipts and profile rather than
    // written as a number, so the test does not have to repeat the rates.
    const auto result = DeclarationResult::compute(DeclarationSlot{paris.startOfDay(QDate(2026, 1, 1)),
                                                       paris.startOfDay(QDate(2026, 4, 1)), urssaf.date},
        entries, regimeProfile(firm.company), paris);
    ASSERT_TRUE(result);
    // Guards the comparison below, which would prove little if both sides were 0.
    EXPECT_GT(result->socialCents, 0);
    EXPECT_EQ(
        pieces[2], QStringLiteral("cotisations ≈ ") + euros(result->socialCents + result->trainingCents));
    // At 23:00 the deadline's midnight is long past, yet the day is the same: the text compares
    // days, not instants.
    EXPECT_EQ(
        NextDeadlines::relativeText(urssaf.date, at(2026, 4, 30, 23), paris), QStringLiteral("Aujourd'hui"));
    EXPECT_EQ(dueToday[1].tint, DeadlineEntry::Tint::orange);
    EXPECT_EQ(dueToday[1].date, paris.startOfDay(QDate(2026, 12, 15)));

    // The day after, the next quarter, with nothing received yet: zero amounts, never a missing row.
    const QList<DeadlineEntry> dayAfter = NextDeadlines::rows(firm.company, {}, at(2026, 5, 1), paris);
    ASSERT_EQ(dayAfter.size(), 2);
    EXPECT_EQ(dayAfter.first().date, paris.startOfDay(QDate(2026, 7, 31)));
    // A single arg fills both places, since it replaces each occurrence of %1.
    EXPECT_EQ(dayAfter.first().details,
        QStringLiteral("Période du 01/04/2026 au 30/06/2026 · CA %1 · cotisations ≈ %1").arg(euros(0)));

    // A CFE reminder dated today is the next one; the day after, next year's.
    EXPECT_EQ(NextDeadlines::rows(firm.company, {}, at(2026, 12, 15, 18), paris).last().date,
        paris.startOfDay(QDate(2026, 12, 15)));
    EXPECT_EQ(NextDeadlines::rows(firm.company, {}, at(2026, 12, 16), paris).last().title,
        QStringLiteral("Paiement de la CFE 2027"));
}

TEST(NextDeadlines, AFirstDeclarationSpanningSeveralPeriodsAsksForOneAmountEach)
{
    const AppLanguage::Override french(AppLanguage::french);
    // An activity that starts on 10 February declares its first part period together with what
    // follows: up to the end of June by quarter, up to the end of May by month. The period then
    // covers several amounts, which the extra piece asks for.
    const struct {
        DeclarationPeriod period;
        const char* period_text;
        const char* last_piece;
    } cases[]{
        {DeclarationPeriod::quarterly, "Période du 10/02/2026 au 30/06/2026",
            "un montant par trimestre à saisir (Déclarations)"},
        {DeclarationPeriod::monthly, "Période du 10/02/2026 au 31/05/2026",
            "un montant par mois à saisir (Déclarations)"},
    };
    for (const auto& c : cases) {
        Firm firm(LegalForm::ei, ActivityCategory::bicServices, at(2026, 2, 10), c.period);
        const QList<DeadlineEntry> first = NextDeadlines::rows(firm.company, {}, at(2026, 3, 1), paris);
        ASSERT_FALSE(first.isEmpty());
        const QStringList pieces = first.first().details.split(QStringLiteral(" · "));
        // Period, turnover, contributions and the request for several amounts.
        ASSERT_EQ(pieces.size(), 4) << qPrintable(first.first().details);
        EXPECT_EQ(pieces.first(), QString::fromUtf8(c.period_text));
        EXPECT_EQ(pieces.last(), QString::fromUtf8(c.last_piece));
        // The declaration after it carries no such piece.
        const Instant afterFirst = first.first().date.addingSeconds(86400 * 2);
        // Two days after the first due date, the next declaration covers one ordinary period, so
        // the details are back to three pieces.
        EXPECT_EQ(NextDeadlines::rows(firm.company, {}, afterFirst, paris)
                      .first()
                      .details.split(QStringLiteral(" · "))
                      .size(),
            3);
    }
    // An activity starting more than a year ahead has nothing due within the year.
    Firm later(LegalForm::ei, ActivityCategory::bicServices, at(2027, 6, 1));
    // From March 2026 to June 2027 is fifteen months. The list is wholly empty, without even a CFE
    // reminder.
    EXPECT_TRUE(NextDeadlines::rows(later.company, {}, at(2026, 3, 1), paris).isEmpty());
}

TEST(NextDeadlines, RealRegimeGetsTheForm2035DeadlineOnlyOnCashBooks)
{
    const AppLanguage::Override french(AppLanguage::french);
    const Instant now = at(2026, 3, 1);
    // The 2035 row needs both the real regime for a sole trader and the bncSSI activity: changing
    // either the activity or the legal form removes it.
    const struct {
        LegalForm form;
        ActivityCategory activity;
        QStringList titles;
    } cases[]{
        {LegalForm::eiReal, ActivityCategory::bncSSI,
            {QStringLiteral("Paiement de la CFE 2026"), QStringLiteral("Déclaration 2035 des revenus 2025")}},
        {LegalForm::eiReal, ActivityCategory::bicServices, {QStringLiteral("Paiement de la CFE 2026")}},
        {LegalForm::sasu, ActivityCategory::bncSSI, {QStringLiteral("Paiement de la CFE 2026")}},
    };
    for (const auto& c : cases) {
        Firm firm(c.form, c.activity, at(2024, 2, 10));
        const QList<DeadlineEntry> rows
            = NextDeadlines::rows(firm.company, {receipt(at(2026, 1, 5), 90000)}, now, paris);
        // The rows are not sorted by date: the CFE of December comes before the return due in May.
        // Callers that want the soonest deadline cannot simply take the first row.
        EXPECT_EQ(titles(rows), c.titles);
        // Just the first case has the second row. A wrong number of rows is already reported by
        // the comparison of titles, so this condition merely keeps the index valid.
        if (rows.size() == 2) {
            EXPECT_EQ(rows.last().date, paris.startOfDay(QDate(2026, 5, 5)));
            EXPECT_EQ(rows.last().details,
                QStringLiteral("Aide à la déclaration et livre-journal dans Déclarations."));
        }
    }
    // Once the 2026 deadline is past, the next one is a year later: within the horizon, the 2026 income.
    Firm firm(LegalForm::eiReal, ActivityCategory::bncSSI, at(2024, 2, 10));
    EXPECT_EQ(NextDeadlines::rows(firm.company, {}, at(2026, 5, 6), paris).last().title,
        QStringLiteral("Déclaration 2035 des revenus 2026"));
}

TEST(NextDeadlines, ABusinessChargingVATSeesItsNextReturnByItsPeriod)
{
    const AppLanguage::Override french(AppLanguage::french);
    const QString vat = QStringLiteral("Déclaration de TVA (CA3)");
    const QString cfe = QStringLiteral("Paiement de la CFE 2026");
    // The return is due on the 15th of the month after its period, and that day still counts: on
    // 15 March at 23:00 the February return is shown, on the 16th the March one. Before the
    // activity starts, the period is the whole quarter from 1 April and not from 10 May, unlike
    // the first URSSAF declaration, which starts on the activity's own day.
    const struct {
        const char* name;
        LegalForm form;
        bool franchise;
        VATReturnPeriod period;
        Instant activityStart;
        Instant now;
        QStringList titles;
        QDate due; // of the VAT row
        const char* period_text;
    } cases[]{
        {"quarterly company", LegalForm::sasu, false, VATReturnPeriod::quarterly, at(2024, 2, 10),
            at(2026, 3, 1), {vat, cfe}, {2026, 4, 15}, "Période du 01/01/2026 au 31/03/2026"},
        {"monthly, due today", LegalForm::eurl, false, VATReturnPeriod::monthly, at(2024, 2, 10),
            at(2026, 3, 15, 23), {vat, cfe}, {2026, 3, 15}, "Période du 01/02/2026 au 28/02/2026"},
        {"monthly, the day after", LegalForm::sasu, false, VATReturnPeriod::monthly, at(2024, 2, 10),
            at(2026, 3, 16), {vat, cfe}, {2026, 4, 15}, "Période du 01/03/2026 au 31/03/2026"},
        {"before the activity starts", LegalForm::sasu, false, VATReturnPeriod::quarterly, at(2026, 5, 10),
            at(2026, 3, 1), {vat, QStringLiteral("Déclaration initiale de CFE (1447-C-SD)")}, {2026, 7, 15},
            "Période du 01/04/2026 au 30/06/2026"},
        {"micro-entrepreneur", LegalForm::ei, false, VATReturnPeriod::quarterly, at(2024, 2, 10),
            at(2026, 3, 1), {QStringLiteral("Déclaration URSSAF"), vat, cfe}, {2026, 4, 15},
            "Période du 01/01/2026 au 31/03/2026"},
        {"franchise", LegalForm::sasu, true, VATReturnPeriod::quarterly, at(2024, 2, 10), at(2026, 3, 1),
            {cfe}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Firm firm(c.form, ActivityCategory::bicServices, c.activityStart);
        firm.company.setVatFranchise(c.franchise);
        firm.company.setVatReturnPeriodRaw(rawValue(c.period));
        const QList<DeadlineEntry> rows = NextDeadlines::rows(firm.company, {}, c.now, paris);
        EXPECT_EQ(titles(rows), c.titles);
        const qsizetype index = titles(rows).indexOf(vat);
        // The franchise case has no VAT row, which the titles have already confirmed, and its due
        // date is a null QDate that must not be used.
        if (index < 0) continue;
        EXPECT_EQ(rows[index].date, paris.startOfDay(c.due));
        EXPECT_EQ(rows[index].tint, DeadlineEntry::Tint::red);
        // Of the details, just the period is compared; what follows it is left open.
        EXPECT_EQ(rows[index].details.split(QStringLiteral(" · ")).first(), QString::fromUtf8(c.period_text));
    }
}

TEST(NextDeadlines, DaysLeftNeverReadNegative)
{
    const AppLanguage::Override french(AppLanguage::french);
    const Instant now = at(2026, 3, 29, 22); // 23:00 on the day the clocks go forward
    // The second case is two hours ahead but on the next day, so it reads as 1 day. 30 April is 2
    // days to the end of March plus 30, so 32. A past date gives the date itself instead of a
    // count below zero.
    const struct {
        Instant date;
        const char* text;
    } cases[]{
        {paris.startOfDay(QDate(2026, 3, 29)), "Aujourd'hui"},
        {at(2026, 3, 30, 1), "Dans 1 jour(s)"},
        {paris.startOfDay(QDate(2026, 4, 30)), "Dans 32 jour(s)"},
        {paris.startOfDay(QDate(2026, 3, 28)), "Passée le 28/03/2026"},
        {paris.startOfDay(QDate(2025, 12, 15)), "Passée le 15/12/2025"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextDeadlines::relativeText(c.date, now, paris), QString::fromUtf8(c.text));
}

TEST(NextDeadlinesView, StacksTheRowsUnderTheHeading)
{
    // The expected texts go through the same L lookup as the widgets, so they follow the language
    // of each round. Wording is checked literally in French alone.
    for (const AppLanguage language : QList<AppLanguage>{AppLanguage::french, AppLanguage::german}) {
        const AppLanguage::Override bound(language);
        // A start on 3 November makes the first declaration run to the end of March, due on 30
        // April. From 20 January that is 11 + 28 + 31 + 30 = 100 days, the count expected below.
        Firm firm(LegalForm::ei, ActivityCategory::bncSSI, at(2025, 11, 3));
        QWidget frame;
        frame.setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(&frame);
        layout->setSpacing(16);
        // The frame is the parent of both widgets and deletes them, so they are created with plain
        // new. Being declared outside the layout, the frame must outlive the reads below.
        auto* view = new NextDeadlinesView(
            firm.company, {receipt(at(2026, 1, 15), 123456)}, &frame, at(2026, 1, 20));
        layout->addWidget(view);
        // Built by hand to get a row whose date is already past, 31 December against 20 January,
        // beside those the view makes.
        auto* past = new DeadlineRow(paris.startOfDay(QDate(2025, 12, 31)),
            L("Déclaration initiale de CFE (1447-C-SD)"), QStringLiteral("—"), Palette::orange(), &frame,
            at(2026, 1, 20));
        layout->addWidget(past);
        // Sized after both widgets are in the layout, since the height hint depends on them.
        frame.resize(420, frame.sizeHint().height());
        frame.show();
        QApplication::processEvents();
        ASSERT_EQ(view->rows().size(), 2);
        EXPECT_EQ(view->rows().first()->titleText(), L("Déclaration URSSAF"));
        EXPECT_EQ(view->rows().first()->relativeText(), L("Dans %1 jour(s)").arg(100));
        EXPECT_EQ(past->relativeText(),
            L("Passée le %1").arg(NextDeadlines::numericDate(paris.startOfDay(QDate(2025, 12, 31)), paris)));
        if (language == AppLanguage::french) {
            EXPECT_TRUE(view->rows().first()->detailsText().startsWith(
                QStringLiteral("Période du 03/11/2025 au 31/03/2026 · CA ")));
            EXPECT_TRUE(view->rows().first()->detailsText().endsWith(
                QStringLiteral("un montant par trimestre à saisir (Déclarations)")));
        }
        // The picture is there to be looked at, one per language; no expectation depends on it.
        frame.grab().save(galleryPath(QStringLiteral("next-deadlines-%1.png").arg(language.rawValue())));
    }
}

// The badge of a reminder gives its month and the year in full, in every language, and every month's
// text shows whole in the badge.
TEST(NextDeadlinesView, TheDateBadgeGivesTheYearInFull)
{
    const struct {
        AppLanguage language;
        const char* december;
    } cases[] = {
        {AppLanguage::french, "déc. 2026"},
        {AppLanguage::english, "Dec 2026"},
        {AppLanguage::spanish, "dic 2026"},
        {AppLanguage::german, "Dez. 2026"},
    };
    for (const auto& c : cases) {
        const AppLanguage::Override bound(c.language);
        for (int month = 1; month <= 12; ++month) {
            // Without a parent the row is a window of its own, and it is destroyed at the end of
            // each round, so no widget of the previous month is left when the labels are searched.
            DeadlineRow row(paris.startOfDay(QDate(2026, month, 15)), QStringLiteral("Échéance"),
                QStringLiteral("—"), Palette::orange(), nullptr, at(2026, 1, 20));
            row.resize(420, row.sizeHint().height());
            // The row must be shown and its events handled before the measurement below, because
            // the labels get their final size from the layout.
            row.show();
            QApplication::processEvents();
            // The badge is looked up by its text, as a label that holds the year; if several
            // match, the last one found is kept.
            QLabel* shown = nullptr;
            for (QLabel* label : row.findChildren<QLabel*>())
                if (label->text().contains(u"2026")) shown = label;
            // Stops here when no label matches, since the pointer is used just below.
            ASSERT_NE(shown, nullptr) << c.language.rawValue().toStdString() << " " << month;
            // December alone is compared with a fixed text, which pins down the form of the
            // abbreviation in each language. The other months are checked for their width.
            if (month == 12) EXPECT_EQ(shown->text(), QString::fromUtf8(c.december));
            // The width of the text in the label's own font must not exceed the room inside it, or
            // the end of the year would be cut off.
            EXPECT_LE(shown->fontMetrics().horizontalAdvance(shown->text()), shown->contentsRect().width())
                << shown->text().toStdString();
        }
    }
}
