/*
 * Checks the sheets that ask for a deposit share, set up a recurring invoice and list the
 * recurring templates. The first two write nothing themselves: they pass the choice to a callback
 * when confirmed and stay silent when closed. The list works directly on the context, where each
 * pause or deletion is saved at once and undone if the store refuses it. After each action the
 * tests compare the widgets with the stored objects, so that the two cannot drift apart.
 */
#include "../EngineFixture.h"
#include "Accounting/Registers/RecurringTemplates.h"
#include "Documents/views/DepositSheet.h"
#include "Documents/views/RecurringSheet.h"
#include "Foundation/AppLanguage.h"
#include "Model/RecurringInvoice.h"
#include "TestSupport.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/PremiumHeader.h"
#include "UI/SpringValue.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QTest>

using namespace tavolin;
using tavolin::testing::galleryPath;
using namespace tavolin::testing;

namespace {

// Clicks the centre of the segment's rectangle, so the control's own hit testing takes part in the
// choice. The index is zero-based.
void clickSegment(PremiumSegmented* segmented, int index)
{
    QTest::mouseClick(segmented, Qt::LeftButton, {}, segmented->segmentRect(index).center().toPoint());
}

// Uses 9:15 local time instead of midnight, so that a time of day lost on the way would change the
// instant.
Instant at(int year, int month, int dayOfMonth)
{
    return Instant::fromDateTime(QDateTime(QDate(year, month, dayOfMonth), QTime(9, 15)));
}

// Turns animations off and keeps the interface in French while a test runs, as the expected labels
// are French.
class SheetsTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        SpringValue::setAnimationsEnabled(false);
    }
    AppLanguage::Override french{AppLanguage::french};
};

} // namespace

TEST_F(SheetsTest, TheDepositSheetSendsTheChosenShareInBasisPoints)
{
    // Collects what the callback receives. It is declared before the sheets because their
    // callbacks hold a reference to it.
    QList<int> created;
    DepositSheet sheet([&](int shareBP) { created.append(shareBP); });
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(520, 330));
    EXPECT_EQ(sheet.presets()->selectedIndex(), 2);
    sheet.grab().save(galleryPath(QStringLiteral("deposit-sheet.png")));

    clickSegment(sheet.presets(), 1);
    // One step above the preset gives 21 %, which matches no preset, so the segmented control must
    // show no selection at all rather than the nearest one.
    QTest::mouseClick(sheet.increaseButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.percent(), 21);
    EXPECT_EQ(sheet.presets()->selectedIndex(), std::nullopt);
    EXPECT_TRUE(sheet.stepperLabel()->text().startsWith(QStringLiteral("Autre montant : 21")));
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    // The callback receives basis points: 21 % becomes 21 × 100 = 2100.
    EXPECT_EQ(created, QList<int>{2100});
    EXPECT_EQ(sheet.result(), QDialog::Accepted);

    // Closing asks for nothing.
    DepositSheet closed([&](int shareBP) { created.append(shareBP); });
    closed.show();
    closed.reject();
    EXPECT_EQ(created.size(), 1);
}

TEST_F(SheetsTest, TheDepositStepperStopsAtItsBounds)
{
    DepositSheet sheet([](int) {});
    sheet.show();
    // More clicks than are needed to reach the lower bound. The surplus ones land on a disabled
    // button and must not take the value below 1.
    for (int i = 0; i < 40; ++i)
        QTest::mouseClick(sheet.decreaseButton(), Qt::LeftButton);
    EXPECT_EQ(sheet.percent(), 1);
    EXPECT_FALSE(sheet.decreaseButton()->isEnabled());
    // Leaving the bound through a preset has to enable the decrease button again, just as a step
    // upwards would.
    clickSegment(sheet.presets(), 4);
    EXPECT_EQ(sheet.percent(), 50);
    EXPECT_TRUE(sheet.decreaseButton()->isEnabled());
}

TEST_F(SheetsTest, TheRecurringSheetFollowsTheIntervalFromTheInvoiceDate)
{
    // The 31st is chosen because shorter months have no such day. One month later gives 28
    // February, 2026 not being a leap year.
    Document* invoice = issued(DocumentKind::invoice, at(2026, 1, 31));
    QList<std::pair<int, Instant>> created;
    RecurringSheet sheet(*invoice, [&](int months, Instant first) { created.append({months, first}); });
    sheet.show();
    EXPECT_EQ(sheet.size(), QSize(540, 340));
    EXPECT_EQ(sheet.months(), 1);
    EXPECT_EQ(sheet.dateField()->date(), QDate(2026, 2, 28));
    sheet.grab().save(galleryPath(QStringLiteral("recurring-sheet.png")));

    clickSegment(sheet.intervals(), 1);
    // Counted from the invoice date and not from the date shown: 31 January plus three months
    // gives 30 April. Starting from 28 February would have lost the end of the month.
    EXPECT_EQ(sheet.dateField()->date(), QDate(2026, 4, 30));
    sheet.dateField()->setDate(QDate(2026, 5, 15));
    EXPECT_EQ(Calendar::current().day(sheet.first()), QDate(2026, 5, 15));
    // Choosing another interval replaces the date set by hand: 15 May gives way to 31 January
    // 2027, twelve months after the invoice.
    clickSegment(sheet.intervals(), 3);
    EXPECT_EQ(sheet.dateField()->date(), QDate(2027, 1, 31));
    QTest::mouseClick(sheet.confirmButton(), Qt::LeftButton);
    ASSERT_EQ(created.size(), 1);
    EXPECT_EQ(created.first().first, 12);
    // The expected instant is at 9:15 again, the invoice's own time of day.
    EXPECT_EQ(created.first().second, at(2027, 1, 31));

    // What the detail screen does with the result: the template is stored.
    const auto made
        = RecurringTemplates::makeTemplate(*invoice, created.first().first, created.first().second, *context);
    ASSERT_TRUE(made);
    EXPECT_EQ(context->count<RecurringInvoice>(), 1);
    EXPECT_EQ((*made)->intervalMonths(), 12);
}

TEST_F(SheetsTest, TheListShowsEveryTemplateByNextDateAndPausesOrDeletesThem)
{
    RecurringListSheet empty(*context);
    empty.show();
    EXPECT_EQ(empty.size(), QSize(620, 480));
    EXPECT_TRUE(empty.emptyLabel()->isVisible());
    EXPECT_EQ(empty.header()->subtitleLabel()->text(), QStringLiteral("0 modèle(s)"));
    empty.grab().save(galleryPath(QStringLiteral("recurring-list-empty.png")));

    // Created in the order September, May, February, so that the list can only match the expected
    // rows by sorting on the next date.
    auto* later = context->create<RecurringInvoice>(QStringLiteral("Hébergement"), 12, at(2026, 9, 1));
    later->setClient(client);
    // No subject, no client and an interval of two months: this row needs all the fallback texts.
    // The twelve-month template has a name for its interval, while two months are written out.
    auto* paused = context->create<RecurringInvoice>(QString(), 2, at(2026, 5, 1));
    paused->setIsActive(false);
    auto* soon = context->create<RecurringInvoice>(QStringLiteral("Maintenance"), 1, at(2026, 2, 1));
    soon->setClient(client);
    ASSERT_TRUE(context->save());

    RecurringListSheet sheet(*context);
    sheet.show();
    EXPECT_FALSE(sheet.emptyLabel()->isVisible());
    EXPECT_EQ(sheet.header()->subtitleLabel()->text(), QStringLiteral("3 modèle(s)"));
    ASSERT_EQ(sheet.rows().size(), 3);
    EXPECT_EQ(sheet.rows().at(0).recurring, soon);
    EXPECT_EQ(sheet.rows().at(1).title->text(), QStringLiteral("Sans objet"));
    EXPECT_EQ(sheet.rows().at(1).detail->text(),
        QStringLiteral("Sans client · tous les 2 mois · prochaine le 01/05/2026"));
    EXPECT_FALSE(sheet.rows().at(1).active->isChecked());
    EXPECT_EQ(sheet.rows().at(2).detail->text(),
        QStringLiteral("Société Martin · Annuelle · prochaine le 01/09/2026"));
    sheet.grab().save(galleryPath(QStringLiteral("recurring-list.png")));

    // Pausing takes effect without a confirm button: the context has nothing pending right after
    // the click.
    QTest::mouseClick(sheet.rows().at(0).active, Qt::LeftButton);
    EXPECT_FALSE(soon->isActive());
    EXPECT_FALSE(context->hasChanges());
    EXPECT_FALSE(sheet.rows().at(0).active->isChecked());

    QTest::mouseClick(sheet.rows().at(2).remove, Qt::LeftButton);
    // The deletion is saved at once too, and both the rows and the header count are refreshed from
    // what remains.
    EXPECT_EQ(context->count<RecurringInvoice>(), 2);
    EXPECT_FALSE(context->hasChanges());
    ASSERT_EQ(sheet.rows().size(), 2);
    EXPECT_EQ(sheet.header()->subtitleLabel()->text(), QStringLiteral("2 modèle(s)"));
    EXPECT_TRUE(sheet.errorText().isEmpty());
}

TEST_F(SheetsTest, TheListUndoesAChangeTheStoreRefusesAndSaysWhy)
{
    auto* recurring = context->create<RecurringInvoice>(QStringLiteral("Maintenance"), 1, at(2026, 2, 1));
    ASSERT_TRUE(context->save());
    RecurringListSheet sheet(*context);
    sheet.show();
    Client stranger(QStringLiteral("Hors du magasin"));
    // A pending document whose client is outside the store blocks every save of this context,
    // including those the list makes for unrelated templates.
    context->create<Document>()->setClient(&stranger);
    const QString why = WorkflowError::store(StoreError::referenceOutsideStore).message();

    QTest::mouseClick(sheet.rows().at(0).active, Qt::LeftButton);
    // The refused change is undone in the object and in the check box. Undoing only one of them
    // would leave the list showing a state that is not stored.
    EXPECT_TRUE(recurring->isActive());
    ASSERT_EQ(sheet.rows().size(), 1);
    EXPECT_TRUE(sheet.rows().at(0).active->isChecked());
    EXPECT_EQ(sheet.errorText(), why);
    sheet.grab().save(galleryPath(QStringLiteral("recurring-list-error.png")));

    QTest::mouseClick(sheet.rows().at(0).remove, Qt::LeftButton);
    EXPECT_EQ(context->count<RecurringInvoice>(), 1);
    EXPECT_EQ(sheet.rows().size(), 1);
    EXPECT_EQ(sheet.errorText(), why);
    // Drops the blocking document, so the same click on the same row now succeeds. The success
    // must also clear the earlier error text.
    context->rollback();
    QTest::mouseClick(sheet.rows().at(0).remove, Qt::LeftButton);
    EXPECT_EQ(context->count<RecurringInvoice>(), 0);
    EXPECT_TRUE(sheet.errorText().isEmpty());
    EXPECT_TRUE(sheet.emptyLabel()->isVisible());
}
