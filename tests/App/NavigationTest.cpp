/*
 * Pins down the section list and the navigation state behind the main window. The section tests
 * check the raw names, the grouping per accounting basis and the titles per legal form, using
 * plain function calls with no window. The navigation tests build AppNavigation from a list of
 * launch arguments and an in-memory defaults store, then read its state or count its signals.
 * Since the store outlives each navigation object built on it, a value written between two
 * launches stands for what an earlier run left behind.
 */
#include "Foundation/UserDefaults.h"
#include "Shell/AppNavigation.h"
#include "Shell/AppSection.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace tavolin;

namespace {

// Keeps the order of the groups and of the sections inside them, so an index in the result can be
// compared across group borders.
QList<AppSection> flattened(const QList<SectionGroup>& groups)
{
    QList<AppSection> all;
    for (const SectionGroup& group : groups)
        all.append(group.sections);
    return all;
}

} // namespace

TEST(AppSection, RawValuesAreTheCaseNamesAndCaseSensitive)
{
    // The count comes first because the loop below would pass without checking anything if the
    // list were empty.
    ASSERT_EQ(allCases<AppSection>().size(), 20);
    for (AppSection section : allCases<AppSection>())
        EXPECT_EQ(fromRaw<AppSection>(rawValue(section)), section);
    EXPECT_EQ(fromRaw<AppSection>(QStringLiteral("dashboard")), AppSection::dashboard);
    EXPECT_EQ(fromRaw<AppSection>(QStringLiteral("Dashboard")), std::nullopt);
}

TEST(AppSection, FixedAssetsAppearOnlyForRealRegimeBooks)
{
    // Micro has every section but the assets: 20 less 1 gives 19.
    const QList<AppSection> micro = flattened(sectionGroups(AccountingBasis::micro));
    EXPECT_EQ(micro.size(), 19);
    EXPECT_FALSE(micro.contains(AppSection::assets));
    for (AccountingBasis basis : {AccountingBasis::cash, AccountingBasis::accrual}) {
        const QList<AppSection> real = flattened(sectionGroups(basis));
        ASSERT_EQ(real.size(), 20);
        // Expenses, assets and bank must follow one another: with expenses at index 7, assets has
        // to be at 8 and bank at 9.
        EXPECT_EQ(real.indexOf(AppSection::assets), real.indexOf(AppSection::expenses) + 1);
        EXPECT_EQ(real.indexOf(AppSection::bank), real.indexOf(AppSection::assets) + 1);
    }
    const QList<SectionGroup> groups = sectionGroups(AccountingBasis::micro);
    // Stops the test here on a wrong count, since groups[3] below would otherwise read past the
    // end of a shorter list.
    ASSERT_EQ(groups.size(), 5);
    EXPECT_EQ(groups[0].title, QStringLiteral("Pilotage"));
    EXPECT_EQ(groups[3].title, QStringLiteral("Comptabilité"));
    EXPECT_EQ(groups[0].sections.last(), AppSection::declarations);
}

TEST(AppSection, TitlesFollowTheLegalFormAndBasis)
{
    struct Case {
        AppSection section;
        LegalForm form;
        std::optional<AccountingBasis> basis;
        const char* expected;
    };
    // The basis can change a title within one form: receipts for eiReal read "Recettes" without a
    // basis and "Encaissements" on accrual. For declarations the sasu row keeps its company title
    // even with the micro basis.
    const Case cases[]{
        {AppSection::receipts, LegalForm::ei, std::nullopt, "Livre des recettes"},
        {AppSection::receipts, LegalForm::eiReal, std::nullopt, "Recettes"},
        {AppSection::receipts, LegalForm::sasu, std::nullopt, "Encaissements"},
        {AppSection::receipts, LegalForm::eiReal, AccountingBasis::accrual, "Encaissements"},
        {AppSection::declarations, LegalForm::sasu, AccountingBasis::micro, "TVA, CFE et export"},
        {AppSection::declarations, LegalForm::eurl, std::nullopt, "TVA, CFE et export"},
        {AppSection::declarations, LegalForm::eiReal, AccountingBasis::cash, "Déclarations"},
        {AppSection::declarations, LegalForm::ei, std::nullopt, "Déclarations"},
        {AppSection::invoices, LegalForm::sasu, std::nullopt, "Factures"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(title(c.section, c.form, c.basis), QString::fromUtf8(c.expected))
            << rawValue(c.section).toStdString();
}

TEST(AppNavigation, TheIntroShowsOnlyOnAFirstOrdinaryLaunch)
{
    MemoryDefaults defaults;
    // The first four launches share a store without introSeen. The last of them still expects the
    // intro, so building the navigation and asking must not mark it as seen.
    EXPECT_TRUE(AppNavigation({QStringLiteral("tavolin")}, defaults).presentingIntro());
    EXPECT_FALSE(
        AppNavigation({QStringLiteral("tavolin"), QStringLiteral("-demo")}, defaults).presentingIntro());
    EXPECT_FALSE(AppNavigation({QStringLiteral("tavolin"), QStringLiteral("-initCloudKitSchema")}, defaults)
                     .presentingIntro());
    // Only the exact argument -demo suppresses the intro; -demo=1 counts as an ordinary launch.
    EXPECT_TRUE(
        AppNavigation({QStringLiteral("tavolin"), QStringLiteral("-demo=1")}, defaults).presentingIntro());
    defaults.setValue(QStringLiteral("introSeen"), true);
    EXPECT_FALSE(AppNavigation({QStringLiteral("tavolin")}, defaults).presentingIntro());
    // As the settings file gives it back at the next start.
    defaults.setValue(QStringLiteral("introSeen"), QStringLiteral("true"));
    EXPECT_FALSE(AppNavigation({QStringLiteral("tavolin")}, defaults).presentingIntro());
}

TEST(AppNavigation, WritingTheSameValueNotifiesNobody)
{
    MemoryDefaults defaults;
    AppNavigation navigation({}, defaults);
    QSignalSpy sections(&navigation, &AppNavigation::sectionChanged);
    QSignalSpy requests(&navigation, &AppNavigation::pendingRequestsChanged);
    QSignalSpy forms(&navigation, &AppNavigation::companyFormChanged);

    // Dashboard is the section a new navigation starts on, so setting it is no change.
    navigation.setSection(AppSection::dashboard);
    EXPECT_EQ(sections.count(), 0);
    navigation.setSection(AppSection::tasks);
    navigation.setSection(AppSection::tasks);
    EXPECT_EQ(sections.count(), 1);

    navigation.setPendingNewTask(true);
    navigation.setPendingNewTask(true);
    EXPECT_EQ(requests.count(), 1);
    // Both kinds of pending request share one signal: one for the task, one for the quote and one
    // for the invoice make 3, the repeated quote adding none.
    navigation.setPendingNewDocument(DocumentKind::quote);
    navigation.setPendingNewDocument(DocumentKind::quote);
    navigation.setPendingNewDocument(DocumentKind::invoice);
    EXPECT_EQ(requests.count(), 3);

    // These are the starting form and basis, so neither call signals; the move to sasu is the
    // first change.
    navigation.setLegalForm(LegalForm::ei);
    navigation.setAccountingBasis(AccountingBasis::micro);
    EXPECT_EQ(forms.count(), 0);
    navigation.setLegalForm(LegalForm::sasu);
    EXPECT_EQ(forms.count(), 1);
}
