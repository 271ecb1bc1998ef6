// A computer's life in the books: bought through an expense and turned into an asset, depreciated,
// its year closed, then sold; the register, the books and the FEC say the same thing at each step.
#include "Accounting/Assets/AssetEditing.h"
#include "Accounting/Assets/AssetFromExpense.h"
#include "Accounting/Assets/AssetRegister.h"
#include "Accounting/Closure/ClosureActions.h"
#include "Accounting/Export/AccountantExport.h"
#include "BooksFixture.h"
#include "Foundation/AppLanguage.h"
#include "Model/Company.h"
#include "Model/CompanyRules.h"
#include "Model/Expense.h"
#include "Model/FixedAsset.h"
#include "Store/StoreContext.h"
#include "StoreFile.h"

using namespace tavolin;
using namespace tavolin::testing::books;

namespace {

class AssetWalkthrough : public ::testing::Test {
protected:
    void SetUp() override
    {
        company = context->create<Company>();
        company->setName(QStringLiteral("Lumière"));
        setLegalForm(*company, LegalForm::sasu);
        setActivityCategory(*company, ActivityCategory::bicServices);
        company->setSiren(QStringLiteral("732 829 320"));
        company->setActivityStart(day(2023, 1, 1));
        company->setVatFranchise(false);
        ASSERT_TRUE(context->save());
    }

    // The FEC records whose piece reference is `piece`, as "account debit credit validation-date".
    QStringList fecLines(int year, const QString& piece)
    {
        const auto built = AccountantExport::build(*context, *company, calendarYear(year), paris);
        EXPECT_TRUE(built) << qPrintable(built ? QString() : built.error().text());
        QStringList found;
        if (!built) return found;
        const QStringList records
            = QString::fromLatin1(built->data).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        for (const QString& record : records.mid(1)) {
            const QStringList zones = record.split(u'\t');
            if (zones.value(8) != piece) continue;
            found.append(
                QStringList{zones.value(4), zones.value(11), zones.value(12), zones.value(15)}.join(u' '));
        }
        return found;
    }

    std::unique_ptr<StoreContext> context = tavolin::testing::storeFile();
    Company* company = nullptr;
    const AppLanguage::Override french{AppLanguage::french};
};

} // namespace

TEST_F(AssetWalkthrough, BoughtDepreciatedClosedAndSold)
{
    // A laptop of 1 440,00 € with 240,00 € of VAT, bought and paid on 15 March 2024.
    auto* expense = context->create<Expense>(day(2024, 3, 15), 144000);
    expense->setVatCents(24000);
    expense->setSupplier(QStringLiteral("Boutique Info"));
    expense->setLabel(QStringLiteral("Ordinateur portable"));
    expense->setCategoryRaw(QStringLiteral("hardware"));
    expense->setReference(QStringLiteral("FA-2024-117"));
    expense->setCreatedAt(at(2024, 3, 15));
    AssetDraft draft = AssetDraft::of(*expense, nullptr);
    EXPECT_EQ(draft.kind, FixedAssetKind::computer);
    EXPECT_EQ(draft.durationMonths, 36);
    draft.enabled = true;
    ASSERT_TRUE(FixedAssetStore::apply(draft, *expense, true, *context));
    FixedAsset* asset = FixedAssetStore::asset(*expense, *context);
    ASSERT_TRUE(asset);
    asset->setCreatedAt(at(2024, 3, 15));
    ASSERT_TRUE(context->save());
    EXPECT_EQ(asset->label(), QStringLiteral("Ordinateur portable"));
    EXPECT_EQ(asset->costCents(), 120000); // VAT recovered

    // 286 days of 2024 on the 30/360 basis, two full years, the remainder in 2027.
    const QList<Depreciation::Annuity> plan = Depreciation::annuities(Depreciation::of(*asset), paris);
    EXPECT_EQ(plan,
        (QList<Depreciation::Annuity>{{2024, 31778, 31778, 31778, 88222}, {2025, 40000, 40000, 71778, 48222},
            {2026, 40000, 40000, 111778, 8222}, {2027, 8222, 8222, 120000, 0}}));

    // The purchase is booked as a fixed asset, validated on its own day until 2024 is closed.
    EXPECT_EQ(fecLines(2024, QStringLiteral("FA-2024-117")).first(),
        QStringLiteral("218300 1200,00 0,00 20240315"));

    ASSERT_EQ(ClosureActions::closeThrough(*company, day(2024, 12, 31), at(2025, 1, 20), *context), 2);
    ASSERT_TRUE(ClosureActions::close(*company, day(2024, 12, 31), at(2025, 1, 20), *context));
    EXPECT_EQ(fecLines(2024, QStringLiteral("FA-2024-117")).first(),
        QStringLiteral("218300 1200,00 0,00 20250120"));

    // The purchase now corrects through the register, never by a reverse entry.
    const auto reversed = ClosureActions::correctExpense(*expense, at(2025, 2, 1), *context);
    ASSERT_FALSE(reversed);
    EXPECT_EQ(reversed.error().closureError, ClosureError::of(ClosureError::assetPurchase));

    {
        // Opened in the register: its figures are frozen and it can no longer be removed...
        AssetEditing editing(*asset, false, *context);
        EXPECT_TRUE(editing.isLocked());
        ASSERT_TRUE(editing.lockingClosure());
        EXPECT_EQ(editing.lockingClosure()->through, day(2024, 12, 31));
        const auto removed = editing.remove();
        ASSERT_FALSE(removed);
        EXPECT_EQ(removed.error().closureError, ClosureError::of(ClosureError::locked));
        // ...but it is sold, at an open date, for more than its depreciated value after two years.
        EXPECT_EQ(editing.minimumDisposalDate(), day(2025, 1, 1));
        editing.setDisposed(true, at(2026, 6, 30));
        asset->setDisposalPriceCents(130000);
        ASSERT_TRUE(editing.disposal().value());
        EXPECT_EQ(AssetTexts::disposalSummary(*editing.disposal().value()),
            QStringLiteral(
                "Valeur nette à la cession %1 · plus-value de %2 · dont %3 à court terme et %4 à long terme. "
                "Répartition et exonérations éventuelles (art. 151 septies du CGI) à vérifier avant la "
                "déclaration.")
                .arg(AssetTexts::euros(28222), AssetTexts::euros(101778), AssetTexts::euros(91778),
                    AssetTexts::euros(10000)));
        ASSERT_TRUE(editing.save(at(2026, 6, 30)));
    }
    EXPECT_EQ(asset->disposalDate(), day(2026, 6, 30));

    // The register of 2026 lists the sale with the depreciation up to it; 2027 no longer lists the asset.
    const QList<AssetRegister::Row> rows = AssetRegister::rows({asset});
    const QStringList csv
        = QString::fromUtf8(AssetRegister::csv(rows, 2026, paris).value()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(csv.value(1).replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' '),
        QStringLiteral(
            "Ordinateur portable;Matériel informatique;15/03/2024;15/03/2024;1200,00;36;33,33 %;100 %;"
            "717,78;200,00;200,00;282,22;30/06/2026;1300,00;1017,78"));
    EXPECT_EQ(AssetRegister::deductibleTotal(rows, 2026, paris), 20000);
    EXPECT_FALSE(AssetRegister::isListed(rows.first().asset, 2027, paris));

    // Once the half-year of the sale is closed too, the sale itself no longer changes.
    ASSERT_TRUE(ClosureActions::close(*company, day(2026, 6, 30), at(2026, 7, 15), *context));
    AssetEditing afterSale(*asset, false, *context);
    EXPECT_TRUE(afterSale.disposalLocked());
    afterSale.setDisposed(false);
    EXPECT_EQ(asset->disposalDate(), day(2026, 6, 30));

    // The sale leaves the closed purchase as it was booked, in 2024 only.
    EXPECT_EQ(fecLines(2024, QStringLiteral("FA-2024-117")).first(),
        QStringLiteral("218300 1200,00 0,00 20250120"));
    EXPECT_TRUE(fecLines(2026, QStringLiteral("FA-2024-117")).isEmpty());
}
