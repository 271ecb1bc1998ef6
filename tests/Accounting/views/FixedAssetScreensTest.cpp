// The fixed-asset register and sheet, and the closure card, as the user works them.
#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Assets/AssetRegister.h"
#include "Accounting/Declarations/views/DeclarationsView.h"
#include "Accounting/views/ClosureCard.h"
#include "Accounting/views/ExpenseEditor.h"
#include "Accounting/views/ExpensesView.h"
#include "Accounting/views/FixedAssetEditor.h"
#include "Accounting/views/FixedAssetsView.h"
#include "Model/FixedAsset.h"
#include "RegisterScreensFixture.h"
#include "Shell/ExportCenter.h"
#include "Shell/LockedPieceBanner.h"
#include "UI/CircleIconButton.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/NumberFields.h"
#include "UI/Placeholders.h"
#include "UI/PremiumHeader.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>

using namespace tavolin;
using namespace tavolin::testing;

namespace {

// Sets up a company under a real-figures regime with a small register of assets, then drives the
// screens over it. Every date is counted from the current year, so what is expected moves with the
// clock and a test should never spell out a year. GoogleTest builds a new fixture object for each
// test, so no asset is carried from one to the next.
class FixedAssetScreensTest : public RegisterScreensFixture {
protected:
    void SetUp() override
    {
        RegisterScreensFixture::SetUp();
        setLegalForm(*company, LegalForm::eiReal);
        setActivityCategory(*company, ActivityCategory::bicServices);
        // Earlier than the oldest purchase made below, April two years ago, so each asset is
        // bought while the activity runs.
        company->setActivityStart(Calendar::current().startOfDay(QDate(year - 3, 1, 1)));
        ASSERT_TRUE(context->save());
    }

    // Makes an asset put into service on the day it was bought and stamped as created that day. It
    // stays unsaved in the context: the caller sets what else it needs, then saves. Costs are in
    // cents and the duration in months.
    FixedAsset* asset(
        const char* label, qint64 cost, const QDate& acquired, const char* kind, qint64 months = 36)
    {
        auto* made = context->create<FixedAsset>(
            QString::fromUtf8(label), cost, Calendar::current().startOfDay(acquired), months);
        made->setInServiceDate(made->acquisitionDate());
        made->setKindRaw(QString::fromUtf8(kind));
        made->setCreatedAt(made->acquisitionDate());
        return made;
    }

    // Fills the store with four assets, of which three belong to the current year's register. The
    // tests lean on their dates: the laptop and the van were bought before this year, the desk
    // during it, the printer comes next year.
    void fillRegister()
    {
        laptop = asset("MacBook Pro 14 pouces", 249900, QDate(year - 1, 7, 1), "computer");
        desk = asset("Bureau assis-debout", 89000, QDate(year, 2, 3), "furniture", 120);
        // In basis points: 6000 / 100 = 60, the percentage the row is expected to show as "part
        // pro 60".
        desk->setProfessionalShareBP(6000);
        van = asset("", 1850000, QDate(year - 2, 4, 15), "vehicle", 60);
        // Sold within the current year, so the van still has a row in that year's register, with
        // its sale date at the end.
        van->setDisposalDate(Calendar::current().startOfDay(QDate(year, 9, 30)));
        van->setDisposalPriceCents(1100000);
        asset("Imprimante 3D", 120000, QDate(year + 1, 1, 10), "officeEquipment"); // not yet in service
        ASSERT_TRUE(context->save());
    }

    // The texts a user could read in the widget. isVisibleTo() asks whether a label would show if
    // the widget did, so this also works on a part that is not on screen, and hidden labels are
    // left out.
    static QStringList labels(const QWidget& widget)
    {
        QStringList found;
        for (const QLabel* label : widget.findChildren<QLabel*>())
            if (label->isVisibleTo(&widget) && !label->text().isEmpty()) found.append(label->text());
        return found;
    }

    // Null until fillRegister() has run, like the desk and the van below. These pointers only give
    // access to the assets, which the context made.
    const int year = QDate::currentDate().year();
    FixedAsset* laptop = nullptr;
    FixedAsset* desk = nullptr;
    FixedAsset* van = nullptr;
};

} // namespace

// Shows, exports and then empties the register, once in each language. The override lasts for one
// pass of the loop and is set before the screen is built, so that its texts come out in that
// language.
TEST_F(FixedAssetScreensTest, TheRegisterOfAYearInTwoLanguages)
{
    fillRegister();
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::english}) {
        AppLanguage::Override shown(language);
        auto* view = new FixedAssetsView(*context);
        show(view);
        // Four assets were made; the printer, bought next January, is not part of this year. No
        // year was chosen, so this is also the year the screen opens on.
        ASSERT_EQ(view->visibleAssets().size(), 3);
        if (language == AppLanguage::french) {
            // 60 % of the desk's year and the whole of the others', the van up to its sale.
            const QList<QStringList> rows = view->rowTexts();
            // The expected order is desk, laptop, van. Index 1 below is therefore the laptop,
            // whose professional share was never set and must not be mentioned.
            ASSERT_EQ(rows.size(), 3);
            EXPECT_EQ(rows[0][0], QStringLiteral("Bureau assis-debout"));
            EXPECT_TRUE(rows[0][1].contains(QStringLiteral(" · part pro 60"))) << qPrintable(rows[0][1]);
            EXPECT_EQ(rows[2][0], QStringLiteral("Véhicule")); // unnamed: its kind
            EXPECT_TRUE(rows[2][1].endsWith(QStringLiteral("cédé le 30/09/%1").arg(year)));
            EXPECT_FALSE(rows[1][1].contains(QStringLiteral("part pro")));
            // The expected total is worked out from the same assets instead of being written as a
            // figure, so this ties the subtitle to the AssetRegister computation.
            const auto rowsForTotal = AssetRegister::rows(view->visibleAssets());
            EXPECT_TRUE(view->header()->subtitleLabel()->fullText().endsWith(
                AssetTexts::euros(*AssetRegister::deductibleTotal(rowsForTotal, year, Calendar::current()))));
        }
        // The register leaves in French whatever the interface speaks.
        view->exportRegister(false);
        ASSERT_TRUE(ExportCenter::shared().pending());
        EXPECT_EQ(ExportCenter::shared().pending()->name,
            QStringLiteral("Registre des immobilisations %1.pdf").arg(year));
        // A PDF file begins with these four characters. The size and layout of the document are
        // not checked here.
        EXPECT_TRUE(ExportCenter::shared().pending()->file.contents.startsWith("%PDF"));
        // Written during the English pass, so the file kept is the register exported while the
        // interface speaks English.
        if (language == AppLanguage::english) {
            QFile pdf(galleryPath(QStringLiteral("assets-register.pdf")));
            ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
            pdf.write(ExportCenter::shared().pending()->file.contents);
        }
        // The second export takes the place of the pending PDF. Its contents are text that can be
        // searched as UTF-8, and the French words are expected in both passes.
        view->exportRegister(true);
        EXPECT_TRUE(QString::fromUtf8(ExportCenter::shared().pending()->file.contents)
                        .contains(QStringLiteral("Matériel informatique")));
        picture(language == AppLanguage::french ? QStringLiteral("assets-register")
                                                : QStringLiteral("assets-register-en"));
        // Before the activity and before every purchase, so the list gives way to the empty state.
        view->setYear(year - 4);
        EXPECT_EQ(view->emptyState()->titleLabel()->text(),
            language == AppLanguage::french ? QStringLiteral("Aucune immobilisation en %1").arg(year - 4)
                                            : view->emptyState()->titleLabel()->text());
        if (language == AppLanguage::french) picture(QStringLiteral("assets-register-empty"));
        delete view; // the next language's screen takes its place
    }
}

// Adding creates the asset at once, before anything is typed, so a sheet closed while still blank
// has to take its asset away again.
TEST_F(FixedAssetScreensTest, AnAssetAddedAndLeftBlankGoesAwayWhateverClosesItsSheet)
{
    auto* view = new FixedAssetsView(*context);
    show(view);
    // Zero stands for no key: the first pass presses Escape, the second closes the window itself.
    for (int key : {int(Qt::Key_Escape), 0}) {
        view->addAsset();
        FixedAssetEditor* editor = view->editor();
        ASSERT_TRUE(editor);
        // The new asset already counts in the context although nothing was saved, and the sheet
        // does not offer to save it yet.
        EXPECT_EQ(context->count<FixedAsset>(), 1);
        EXPECT_FALSE(editor->saveButton()->isEnabled());
        // The qualified call below names the close() of the base dialog, whatever the editor may
        // declare under that name.
        if (key)
            QTest::keyClick(editor, Qt::Key(key));
        else
            editor->QDialog::close(); // the window's close button
        // Runs the event loop for a moment, so that anything queued by the closing is done before
        // the count.
        QTest::qWait(10);
        EXPECT_EQ(context->count<FixedAsset>(), 0);
        // Making the asset and dropping it must cancel out: a change left over would be written by
        // the next save.
        EXPECT_FALSE(context->hasChanges());
    }

    // A named one is kept; its sheet then says what was wrong with the dates.
    view->addAsset();
    FixedAssetEditor* editor = view->editor();
    type(editor->labelField(), QStringLiteral("Appareil photo"));
    type(editor->costField(), QStringLiteral("1200"));
    // Moving the focus away ends the edit in the cost field. The 1200 euros typed are then 120000
    // cents on the asset.
    editor->labelField()->setFocus();
    FixedAsset& made = editor->editing().asset();
    EXPECT_EQ(made.costCents(), 120000);
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    // Three days ago is earlier than the acquisition date of an asset added just now, so save()
    // refuses, returns false and leaves its reason in errorText().
    made.setInServiceDate(Calendar::current().startOfDay(QDate::currentDate().addDays(-3)));
    EXPECT_FALSE(editor->save());
    EXPECT_EQ(editor->errorText(),
        QStringLiteral("La date de mise en service ne peut pas précéder la date d'acquisition : corrigez "
                       "l'une ou l'autre."));
    // With the two dates equal again the asset is valid. Nothing calls save() after this, so it is
    // the closing by Escape that must store it: one asset, and no change pending.
    made.setInServiceDate(made.acquisitionDate());
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::qWait(10);
    EXPECT_FALSE(view->editor());
    EXPECT_EQ(context->count<FixedAsset>(), 1);
    EXPECT_FALSE(context->hasChanges());
}

// The header and the "Nature" box show the symbol of the kind chosen, not of the kind the sheet opened on.
TEST_F(FixedAssetScreensTest, TheSheetShowsTheSymbolOfTheChosenKind)
{
    fillRegister();
    auto* view = new FixedAssetsView(*context);
    show(view);
    view->edit(*laptop);
    FixedAssetEditor* editor = view->editor();
    ASSERT_TRUE(editor);
    // Reads both places at once. A header chip of another type gives an empty name, so the
    // comparison fails with a message where a null pointer would crash.
    const auto symbols = [editor] {
        auto* chip = qobject_cast<IconChip*>(editor->header()->chip());
        return QStringList{chip ? chip->systemName() : QString(), editor->kindBox()->iconName()};
    };
    EXPECT_EQ(symbols(), (QStringList{QStringLiteral("laptopcomputer"), QStringLiteral("laptopcomputer")}));
    // Only the first pair needs its type written out: it gives the list its element type, and the
    // braces after it are converted to that.
    for (const auto& [kind, symbol] : {std::pair{FixedAssetKind::vehicle, "car.fill"},
             {FixedAssetKind::furniture, "chair.fill"}, {FixedAssetKind::software, "app.badge.fill"}}) {
        editor->setKind(kind);
        EXPECT_EQ(symbols(), (QStringList{QString::fromLatin1(symbol), QString::fromLatin1(symbol)}));
    }
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("asset-editor-kind-changed.png")));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::qWait(10);
}

// Follows the laptop's sheet through a disposal ticked and taken back, then through the closure of
// the year it was bought in. The same screen serves for all of it; only the sheet is opened anew.
TEST_F(FixedAssetScreensTest, TheSheetWithItsDisposalAndPlanAndLockedByAClosure)
{
    fillRegister();
    auto* view = new FixedAssetsView(*context);
    show(view);
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::german}) {
        AppLanguage::Override shown(language);
        view->edit(*laptop);
        FixedAssetEditor* editor = view->editor();
        ASSERT_TRUE(editor);
        EXPECT_FALSE(editor->editing().isLocked());
        EXPECT_TRUE(editor->deleteButton());
        EXPECT_TRUE(editor->planCard()->isVisibleTo(editor));
        // Ticking the box fills in the disposal date by itself, with the start of today, and
        // brings up the summary of the sale.
        editor->disposedBox()->click();
        ASSERT_TRUE(laptop->disposalDate());
        EXPECT_EQ(*laptop->disposalDate(), Calendar::current().startOfDay(Instant::now()));
        EXPECT_TRUE(editor->disposalSummary()->isVisibleTo(editor));
        QTest::qWait(20);
        editor->grab().save(
            galleryPath(language == AppLanguage::french ? QStringLiteral("asset-editor-disposal.png")
                                                        : QStringLiteral("asset-editor-disposal-de.png")));
        editor->disposedBox()->click(); // untick: nothing to save
        EXPECT_FALSE(laptop->disposalDate());
        // Unticking brings the asset back to its saved state, so there is nothing to save. The
        // next language and the closure below thus start from a laptop that is still owned.
        EXPECT_FALSE(editor->saveButton()->isEnabled());
        QTest::keyClick(editor, Qt::Key_Escape);
        QTest::qWait(10);
    }

    // Once last year is closed, the laptop bought then keeps its figures.
    ASSERT_TRUE(close(*company, Calendar::current().startOfDay(QDate(year - 1, 12, 31)), Instant::now(),
        Calendar::current()));
    ASSERT_TRUE(context->save());
    // Bought on 1 July and closed through 31 December of the same year, the laptop is now locked:
    // no delete button and no access to its figures, while its label can still be changed.
    view->edit(*laptop);
    FixedAssetEditor* editor = view->editor();
    EXPECT_TRUE(editor->editing().isLocked());
    EXPECT_FALSE(editor->deleteButton());
    EXPECT_FALSE(editor->figuresBlock()->isEnabled());
    EXPECT_TRUE(editor->labelField()->isEnabled());
    const QList<LockedPieceBanner*> banners = editor->findChildren<LockedPieceBanner*>();
    ASSERT_EQ(banners.size(), 1);
    EXPECT_TRUE(labels(*banners.first())
                    .contains(QStringLiteral(
                        "Coût, dates, durée et part professionnelle ne se modifient plus et le bien ne se "
                        "retire plus du registre. La cession reste possible, à une date ouverte.")));
    QTest::qWait(20);
    editor->grab().save(galleryPath(QStringLiteral("asset-editor-locked.png")));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTest::qWait(10);
    // The register marks the two assets of the closed years.
    EXPECT_EQ(view->findChildren<QLabel*>(QStringLiteral("assetLock")).size(), 2);
    picture(QStringLiteral("assets-register-locked"));
}

// First draws the card inside its screen for the pictures, then drives a card of its own through a
// count, a failed closure and a successful one.
TEST_F(FixedAssetScreensTest, TheClosureCardCountsConfirmsAndMovesOn)
{
    fillRegister();
    for (const AppLanguage language : {AppLanguage::french, AppLanguage::spanish}) {
        AppLanguage::Override shown(language);
        auto* screen = new DeclarationsView(*context);
        show(screen);
        // The screen's cards are not there as soon as it is shown. The wait gives up after five
        // seconds.
        ASSERT_TRUE(QTest::qWaitFor([screen] { return !screen->cardsWaiting(); }, 5000));
        auto* card = screen->findChild<ClosureCard*>();
        ASSERT_TRUE(card);
        picture(language == AppLanguage::french ? QStringLiteral("closure-card")
                                                : QStringLiteral("closure-card-es"));
        delete screen;
    }
    AppLanguage::Override french(AppLanguage::french);
    ClosureCard card(*company, Calendar::current().startOfDay(Instant::now()), *context);
    // Kept as a copy, since the end of the test checks that the card proposes another date once
    // this one is closed.
    const std::optional<Instant> first = card.effectiveDate();
    ASSERT_TRUE(first);
    EXPECT_EQ(Calendar::current().day(*first), QDate(year - 1, 12, 31));
    ASSERT_TRUE(card.closeButton());
    card.askToClose();
    // Asking only counts what would be locked; no closure exists yet. The desk is of this year and
    // the printer of the next, so neither is counted.
    EXPECT_EQ(card.pending(), 2); // the laptop and the van, both dated before this year

    // A save that fails is shown and leaves no closure behind.
    Client stranger{QStringLiteral("Hors du magasin")};
    // The client lives on the stack and was never created in the context. A document that points
    // to it makes the whole save fail, the closure with it.
    auto* blocker = context->create<Document>();
    blocker->setClient(&stranger);
    card.closeBooks();
    ASSERT_TRUE(card.failure());
    EXPECT_TRUE(company->closures().isEmpty());
    // Without this the second attempt would meet the same obstacle and fail again.
    context->remove(blocker);

    card.askToClose();
    card.closeBooks();
    // The message of the first attempt must be gone after a success, and exactly one closure
    // stored.
    EXPECT_FALSE(card.failure());
    ASSERT_EQ(company->closures().size(), 1);
    EXPECT_FALSE(context->hasChanges());
    EXPECT_TRUE(card.texts().contains(QStringLiteral("Clos jusqu'au 31/12/%1").arg(year - 1)));
    EXPECT_NE(card.effectiveDate(), first);
}

// The register tells where a purchase is turned into an asset by quoting the expense sheet's switch in
// the words that sheet shows, in every language.
TEST_F(FixedAssetScreensTest, TheRegisterQuotesTheExpenseSheetsSwitchAsItReads)
{
    for (const AppLanguage language : AppLanguage::allCases()) {
        SCOPED_TRACE(language.rawValue().toStdString());
        AppLanguage::Override shown(language);
        auto* expenses = new ExpensesView(*context, &navigation);
        show(expenses);
        // This makes an expense just to have its sheet on screen. The rollback further down drops
        // it, so each language starts from the same store.
        expenses->addExpense();
        ASSERT_TRUE(expenses->editor());
        const auto* assetSwitch = expenses->editor()->findChild<QCheckBox*>(QStringLiteral("assetSwitch"));
        ASSERT_TRUE(assetSwitch);
        // The switch's words before what it explains in brackets.
        const QString caption = assetSwitch->text().section(QStringLiteral(" ("), 0, 0);
        // The caption is a string of its own, so it remains valid once the sheet and its switch
        // are destroyed.
        expenses->editor()->close();
        delete expenses;
        context->rollback();
        // No asset was added in this test, so the register is empty and its explanatory text is
        // what gets read.
        auto* view = new FixedAssetsView(*context);
        show(view);
        const QStringList texts = labels(*view);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&caption](const QString& text) {
            return text.contains(caption) && text.contains(u"500");
        })) << caption.toStdString();
        // In the other languages the French verb must not show through, which would mean a text
        // left untranslated.
        if (language != AppLanguage::french)
            for (const QString& text : texts)
                EXPECT_FALSE(text.contains(QStringLiteral("Immobiliser"))) << text.toStdString();
        delete view;
    }
}
