// The asset sheet without its screen, the register's figures of a year, and the closure card's texts.
#include "Accounting/Assets/AssetEditing.h"

#include "../Documents/EngineFixture.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Assets/AssetRegister.h"
#include "Accounting/Declarations/ClosureCardModel.h"
#include "Accounting/Registers/RegisterFiles.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Foundation/NumberFormats.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"

using namespace tavolin;
using tavolin::testing::books::at;
using tavolin::testing::books::paris;

namespace {

// The start of a day in Paris, the form in which the dates of assets and closures are compared
// here; at() is used for the moments at which something is done.
Instant on(int year, int month, int day)
{
    return paris.startOfDay(QDate(year, month, day));
}

class AssetEditingTest : public tavolin::testing::EngineFixture {
protected:
    // The creation time is set to the acquisition because it takes part in locking: an asset
    // recorded before a closure and dated within it is locked, one recorded after it is not.
    FixedAsset* asset(const QString& label, qint64 cost, const Instant& acquired)
    {
        auto* made = context->create<FixedAsset>(label, cost, acquired, 36);
        made->setInServiceDate(acquired);
        made->setCreatedAt(acquired);
        return made;
    }
    // Closes the accounts and stores the closure. An ASSERT failing in here ends this helper, not
    // the test that called it.
    void closeThrough(const Instant& through, const Instant& now)
    {
        setLegalForm(*company, LegalForm::sasu);
        ASSERT_TRUE(close(*company, through, now, paris));
        ASSERT_TRUE(context->save());
    }
    // A document whose client is outside the store: every save fails while it is there.
    Document* blockSaves()
    {
        auto* blocker = context->create<Document>();
        blocker->setClient(&stranger);
        return blocker;
    }

    // Made outside the context on purpose; blockSaves ties a document to it.
    Client stranger{QStringLiteral("Hors du magasin")};
    const AppLanguage::Override french{AppLanguage::french};
};

} // namespace

// Closing the sheet may throw an asset away only if it was made for this opening and nothing was
// entered. Each row changes one condition of the first, which is the only one discarded.
TEST_F(AssetEditingTest, ClosingDiscardsOnlyABlankAssetMadeForThisOpening)
{
    struct Case {
        const char* name;
        const char* label;
        qint64 cost;
        bool disposed;
        bool createdHere;
        bool discarded;
    };
    const Case cases[] = {
        {"blank, made here", "", 0, false, true, true},
        {"named, made here", "Bureau", 0, false, true, false},
        {"priced, made here", "", 50000, false, true, false},
        {"disposed, made here", "", 0, true, true, false},
        {"blank, already stored", "", 0, false, false, false},
    };
    for (const Case& c : cases) {
        FixedAsset* made = asset(QString::fromUtf8(c.label), c.cost, on(2025, 3, 1));
        // Saving first makes the asset one that was stored before the sheet opened; even blank, it
        // must then be kept.
        if (!c.createdHere) {
            ASSERT_TRUE(context->save());
        }
        const QUuid id = made->id();
        AssetEditing editing(*made, c.createdHere, *context);
        // A disposal counts as something entered, although label and cost are still blank.
        if (c.disposed) editing.setDisposed(true, at(2025, 4, 1));
        const auto closed = editing.close(at(2025, 4, 1));
        ASSERT_TRUE(closed) << c.name;
        EXPECT_EQ(*closed, c.discarded ? AssetEditing::Closing::discarded : AssetEditing::Closing::kept)
            << c.name;
        // Whether kept or discarded, the outcome must already be stored when close returns.
        EXPECT_FALSE(context->hasChanges()) << c.name;
        // Looked up by its id, because the assets kept by earlier rows are still in the same
        // context.
        const bool stored
            = context->count<FixedAsset>([&id](const FixedAsset& a) { return a.id() == id; }) == 1;
        EXPECT_EQ(stored, !c.discarded) << c.name;
    }
}

TEST_F(AssetEditingTest, SavingRefusesAServiceBeforeTheAcquisitionAndShowsAFailedSave)
{
    FixedAsset* made = asset(QStringLiteral("Ordinateur"), 0, on(2025, 3, 10));
    AssetEditing editing(*made, true, *context);
    EXPECT_FALSE(editing.canSave()); // nothing typed, and a cost of 0
    made->setCostCents(150000);
    EXPECT_TRUE(editing.canSave());
    // Back to the value the sheet opened with: nothing differs any more, and a cost of 0 can't be
    // saved either.
    made->setCostCents(0);
    EXPECT_FALSE(editing.canSave());
    made->setCostCents(150000);

    // One day before the acquisition, the smallest gap that must be refused.
    made->setInServiceDate(on(2025, 3, 9));
    const auto refused = editing.save(at(2025, 3, 12));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().kind, WorkflowError::serviceBeforeAcquisition);
    EXPECT_EQ(refused.error().message(),
        QStringLiteral("La date de mise en service ne peut pas précéder la date d'acquisition : corrigez "
                       "l'une ou l'autre."));
    EXPECT_TRUE(context->hasChanges()); // nothing stored

    made->setInServiceDate(on(2025, 3, 10));
    // From here to its removal, every attempt to store fails, which separates a refusal by the
    // rules from a failure of the store.
    Document* blocker = blockSaves();
    const auto failed = editing.save(at(2025, 3, 12));
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error().kind, WorkflowError::storeFailed);
    const auto notRemoved = editing.remove();
    ASSERT_FALSE(notRemoved);
    EXPECT_EQ(context->count<FixedAsset>(), 1); // the failed removal left the asset in place
    // With the blocker gone the same save succeeds, so the failed attempts left the sheet usable.
    context->remove(blocker);
    ASSERT_TRUE(editing.save(at(2025, 3, 12)));
    EXPECT_FALSE(editing.canSave()); // saved: the new values are the reference
    ASSERT_TRUE(editing.remove());
    EXPECT_EQ(context->count<FixedAsset>(), 0);
}

TEST_F(AssetEditingTest, KindPeriodsAndTheLateEntryOfAnAssetMovedIntoAClosedPeriod)
{
    FixedAsset* standalone = asset(QStringLiteral("Bureau"), 90000, on(2025, 2, 1));
    AssetEditing editing(*standalone, false, *context);
    standalone->setDurationMonths(48);
    // A standalone asset takes the usual duration of its new kind, 120 months for furniture, in
    // place of the 48 typed.
    editing.setKind(FixedAssetKind::furniture);
    EXPECT_EQ(standalone->durationMonths(), 120);

    FixedAsset* bought = asset(QStringLiteral("Chaise"), 30000, on(2025, 2, 1));
    // The link to an expense is enough to keep the duration as it was. No such expense exists in
    // the store, so the id alone decides.
    bought->setExpenseID(QUuid::createUuid());
    bought->setDurationMonths(48);
    AssetEditing throughExpense(*bought, false, *context);
    throughExpense.setKind(FixedAssetKind::furniture);
    EXPECT_EQ(bought->durationMonths(), 48);
    ASSERT_TRUE(context->save());

    // Done after both assets were recorded. They are dated February 2025, beyond the closed
    // period, so they stay open.
    closeThrough(on(2024, 12, 31), at(2025, 3, 1));
    AssetEditing open(*standalone, false, *context);
    EXPECT_FALSE(open.isLocked());
    // The asset was recorded on 1 February, before the closure of 1 March. Moved into 2024 with
    // that creation time it would look like a piece the closure had validated, so the creation
    // time moves to the moment of the change.
    open.setAcquisitionDate(on(2024, 11, 5), at(2025, 3, 2));
    EXPECT_EQ(standalone->createdAt(), at(2025, 3, 2)); // recorded after the closure: still editable
    EXPECT_FALSE(open.isLocked());
    // The piece keeps its date of 2024 but enters the books on the first open day.
    EXPECT_EQ(open.lateEntryDate(), on(2025, 1, 1));
    EXPECT_EQ(open.minimumDisposalDate(), standalone->inServiceDate());
}

TEST_F(AssetEditingTest, ALockedAssetKeepsItsFiguresButIsSoldAtAnOpenDate)
{
    FixedAsset* made = asset(QStringLiteral("Fourgon"), 2400000, on(2024, 5, 2));
    // Stored before the closure, so that the asset is among the pieces it validates.
    ASSERT_TRUE(context->save());
    closeThrough(on(2024, 12, 31), at(2025, 1, 10));
    AssetEditing editing(*made, false, *context);
    EXPECT_TRUE(editing.isLocked());
    ASSERT_TRUE(editing.lockingClosure());
    // The asset was recorded in time, so it has no late entry; its disposal can start on the first
    // open day.
    EXPECT_FALSE(editing.lateEntryDate());
    EXPECT_EQ(editing.minimumDisposalDate(), on(2025, 1, 1));
    editing.setDisposed(true, at(2024, 12, 1)); // a day of the closed period is not offered
    EXPECT_EQ(made->disposalDate(), on(2025, 1, 1));
    // Undoing is allowed here because the disposal is dated in the open period.
    editing.setDisposed(false);
    EXPECT_FALSE(made->disposalDate());
    const auto refused = editing.remove();
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().message(), ClosureError::of(ClosureError::locked).message());
    EXPECT_EQ(context->count<FixedAsset>(), 1);

    // A disposal stored inside the closed period can no longer change.
    made->setDisposalDate(on(2024, 11, 30));
    // Set on the model and not through the sheet, which would have moved the date to 01/01/2025.
    ASSERT_TRUE(context->save());
    AssetEditing reopened(*made, false, *context);
    EXPECT_TRUE(reopened.disposalLocked());
    // The call is ignored rather than refused, so the check below reads the date itself.
    reopened.setDisposed(false);
    EXPECT_EQ(made->disposalDate(), on(2024, 11, 30));
}

TEST_F(AssetEditingTest, RatesAndDisposalWording)
{
    const QLocale locale = AppLanguage::current().locale();
    // Rates are in hundredths of a percent: 120000 divided by the months, rounded to the nearest.
    // 84 months give 1428.57, so 1429. Under a year the rate exceeds 100 %, as 17143 for 7 months.
    for (const auto& [months, rate] :
        {std::pair{36, 3333}, {60, 2000}, {84, 1429}, {120, 1000}, {12, 10000}, {7, 17143}}) {
        EXPECT_EQ(AssetTexts::annualRateBP(months), rate) << months;
        EXPECT_EQ(AssetTexts::annualRateText(months),
            FixedAssetStore::durationText(months) + QStringLiteral(" · ") + percentText(rate, locale)
                + QStringLiteral(" par an"));
    }
    EXPECT_EQ(AssetTexts::annualRateBP(0), 0); // no plan, no rate
    using AssetTexts::euros;
    const QString reminder = QStringLiteral(". Répartition et exonérations éventuelles (art. 151 septies du "
                                            "CGI) à vérifier avant la déclaration.");
    // The year, then the price, the net book value and their difference. Sold at exactly its book
    // value, the result is 0 and is worded as a gain.
    Depreciation::Disposal atBookValue{2026, 40000, 40000, 0, 0, 0, false};
    EXPECT_EQ(AssetTexts::disposalSummary(atBookValue),
        QStringLiteral("Valeur nette à la cession ") + euros(40000) + QStringLiteral(" · plus-value de ")
            + euros(0) + QStringLiteral(" · à court terme") + reminder);
    // 100,00 € for an asset still worth 400,00 € is a loss of 300,00 €. The word moins-value
    // carries the sign, so the amount is shown without it.
    Depreciation::Disposal loss{2026, 10000, 40000, -30000, -18000, 0, true};
    EXPECT_EQ(AssetTexts::disposalSummary(loss),
        QStringLiteral("Valeur nette à la cession ") + euros(40000) + QStringLiteral(" · moins-value de ")
            + euros(30000) + QStringLiteral(" · à court terme") + reminder);
}

TEST(AssetRegister, YearsListedAndFiguresOfTheYear)
{
    // 1200,00 € over 36 months from 1 July 2024, with 60 % deductible. That is 400,00 € a year:
    // half of it in 2024, two full years, and the last half in 2027.
    Depreciation::Asset held{120000, on(2024, 7, 1), 36, 6000, on(2024, 7, 1), std::nullopt, 0};
    Depreciation::Asset sold = held;
    // Sold after nine months of 2025, so that year's annuity is 300,00 € and the net value stops
    // at 700,00 €.
    sold.disposalDate = on(2025, 9, 30);
    Depreciation::Asset empty{0, on(2025, 2, 1), 36, 10000, on(2025, 2, 1), std::nullopt, 0};
    // The annuity is optional because none at all is different from one of 0.
    struct Case {
        Depreciation::Asset asset;
        int year;
        bool listed;
        std::optional<qint64> dotation;
        qint64 net;
    };
    // The list of a year follows possession, not depreciation: an asset fully written off is still
    // listed, one sold in an earlier year no longer is. Before the acquisition the net value is
    // simply the cost.
    const Case cases[] = {
        {held, 2023, false, std::nullopt, 120000},
        {held, 2024, true, 20000, 100000},
        {held, 2027, true, 20000, 0},
        {held, 2028, true, std::nullopt, 0}, // after its plan: nothing more, nothing left
        {sold, 2025, true, 30000, 70000},
        {sold, 2026, false, std::nullopt, 70000},
        {empty, 2025, true, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetRegister::isListed(c.asset, c.year, paris), c.listed) << c.year;
        const auto line = AssetRegister::annuity(c.asset, c.year, paris);
        // Compared as optionals, so an annuity of 0 where none is expected would fail.
        EXPECT_EQ(line ? std::optional(line->amountCents) : std::nullopt, c.dotation) << c.year;
        EXPECT_EQ(AssetRegister::netBookValue(c.asset, c.year, paris), c.net) << c.year;
    }
    // The header adds up the deductible parts of the assets held: 60 % of 40 000 and 60 % of 30 000.
    const QList<AssetRegister::Row> rows{{QStringLiteral("Ordinateur"), FixedAssetKind::computer, held},
        {QString(), FixedAssetKind::furniture, sold},
        {QStringLiteral("Vieux"), FixedAssetKind::other, empty}};
    // The third asset is fully deductible but cost nothing, so it adds 0.
    EXPECT_EQ(AssetRegister::deductibleTotal(rows, 2025, paris), 24000 + 18000);
    const auto table = AssetRegister::table(rows, 2025, paris);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->title, QStringLiteral("Registre des immobilisations et des amortissements 2025"));
    ASSERT_EQ(table->rows.size(), 3);
    EXPECT_EQ(table->rows[1].first(), QStringLiteral("Mobilier")); // unnamed: its kind
    EXPECT_EQ(table->columns.size(), table->rows[0].size());
    // The foot of the table adds up the whole annuities, 700,00 €, where the header counts the
    // deductible 420,00 €.
    EXPECT_EQ(table->totals->value(7), Registers::tableAmount(40000 + 30000));
}

TEST(ClosureCardTexts, DatesConfirmationStateAndHistory)
{
    // These tests have no fixture to set the language, so it is set here.
    AppLanguage::Override french(AppLanguage::french);
    // Only a date found in this list is marked as the end of the fiscal year.
    const QList<Instant> yearEnds{on(2024, 12, 31)};
    EXPECT_EQ(ClosureCardModel::dateLabel(on(2024, 12, 31), yearEnds, paris),
        QStringLiteral("Jusqu'au 31/12/2024 (fin de l'exercice)"));
    EXPECT_EQ(
        ClosureCardModel::dateLabel(on(2025, 2, 28), yearEnds, paris), QStringLiteral("Jusqu'au 28/02/2025"));
    const QList<Instant> choices{on(2024, 12, 31), on(2025, 2, 28)};
    // A choice still offered is kept; otherwise the first one on offer is taken, and with nothing
    // on offer there is no date.
    EXPECT_EQ(ClosureCardModel::effectiveDate(choices, on(2025, 2, 28)), on(2025, 2, 28));
    EXPECT_EQ(
        ClosureCardModel::effectiveDate(choices, on(2024, 11, 30)), on(2024, 12, 31)); // no longer offered
    EXPECT_FALSE(ClosureCardModel::effectiveDate({}, std::nullopt));

    const QString tail = QStringLiteral(
        ". Une erreur se corrigera par une écriture inverse. Une pièce saisie plus tard à une date "
        "close s'enregistrera au premier jour ouvert, sa date restant celle de la pièce.");
    // None, one and several pieces have separate sentences, since French agreement changes with
    // the number; the ending is common to all three.
    EXPECT_EQ(ClosureCardModel::confirmationMessage(0),
        QStringLiteral("C'est irréversible : aucune pièce saisie n'est encore datée de cette période")
            + tail);
    EXPECT_EQ(ClosureCardModel::confirmationMessage(1),
        QStringLiteral("C'est irréversible : 1 pièce (dépense, encaissement ou immobilisation) sera validée "
                       ": elle ne pourra "
                       "plus être modifiée ni supprimée")
            + tail);
    EXPECT_EQ(ClosureCardModel::confirmationMessage(1206),
        QStringLiteral("C'est irréversible : 1206 pièces (dépenses, encaissements, immobilisations) seront "
                       "validées : elles "
                       "ne pourront plus être modifiées ni supprimées")
            + tail);

    const ClosureLedger none({}, AccountingBasis::accrual, paris);
    EXPECT_TRUE(ClosureCardModel::stateText(none).startsWith(QStringLiteral("Aucune période close")));
    // Closures are given oldest first. The state speaks of the latest one, while the history lists
    // them newest first.
    const ClosureLedger two({{on(2024, 6, 30), at(2024, 7, 3, 9)}, {on(2024, 12, 31), at(2025, 3, 15, 10)}},
        AccountingBasis::accrual, paris);
    EXPECT_EQ(
        ClosureCardModel::stateText(two), QStringLiteral("Comptes clos jusqu'au 31/12/2024, le 15/03/2025."));
    const QStringList history = ClosureCardModel::history(two);
    ASSERT_EQ(history.size(), 2);
    EXPECT_TRUE(history[0].startsWith(QStringLiteral("Jusqu'au 31/12/2024 · clôturé le 15/03/2025")));
    EXPECT_TRUE(history[1].startsWith(QStringLiteral("Jusqu'au 30/06/2024 · clôturé le 03/07/2024")));
    // With true, one closure isn't enough to show the history, two are; with false, a single one
    // is shown.
    EXPECT_TRUE(ClosureCardModel::showsHistory(two, true));
    const ClosureLedger one({{on(2024, 12, 31), at(2025, 3, 15, 10)}}, AccountingBasis::accrual, paris);
    EXPECT_FALSE(ClosureCardModel::showsHistory(one, true));
    EXPECT_TRUE(ClosureCardModel::showsHistory(one, false));
}

TEST_F(AssetEditingTest, TheCashBasisIsRemindedToCloseThePastYearBeforeIts2035Return)
{
    // This legal form and category are paired with a ledger on the cash basis, the one the 2035
    // return goes with.
    setLegalForm(*company, LegalForm::eiReal);
    setActivityCategory(*company, ActivityCategory::bncSSI);
    company->setActivityStart(on(2023, 1, 1));
    // Half of 2024 is closed, which isn't enough: the advice asks for the whole year.
    const ClosureLedger halfYear({{on(2024, 6, 30), at(2024, 7, 3, 9)}}, AccountingBasis::cash, paris);
    const std::optional<QString> advice
        = ClosureCardModel::declarationAdvice(*company, halfYear, on(2025, 3, 15), paris);
    ASSERT_TRUE(advice);
    EXPECT_TRUE(advice->startsWith(QStringLiteral("Avant la déclaration 2035 des revenus 2024")))
        << qPrintable(*advice);
    EXPECT_TRUE(advice->endsWith(
        QStringLiteral("clôturez l'année 2024 : ses recettes et ses dépenses ne se modifieront plus.")));
    // The year is closed through its last day, so there is nothing left to advise.
    const ClosureLedger yearClosed({{on(2024, 12, 31), at(2025, 1, 3, 9)}}, AccountingBasis::cash, paris);
    EXPECT_FALSE(ClosureCardModel::declarationAdvice(*company, yearClosed, on(2025, 3, 15), paris));
    // No closure at all, yet no advice: on the accrual basis this reminder doesn't apply.
    const ClosureLedger accrual({}, AccountingBasis::accrual, paris);
    EXPECT_FALSE(ClosureCardModel::declarationAdvice(*company, accrual, on(2025, 3, 15), paris));
    company->setActivityStart(on(2025, 1, 10)); // nothing of 2024 to close
    EXPECT_FALSE(ClosureCardModel::declarationAdvice(*company, halfYear, on(2025, 3, 15), paris));
}
