/*
 * Checks the rules of a town field that works with a postal code, without any widget. Plain
 * functions decide whether a country is France and which towns a code has, while CityFieldState
 * remembers the highlighted row and whether the list was dismissed. Its tests are sequences: a
 * call starts from the state left by the one before, so the order of the lines matters.
 */
#include "Parties/CityFieldState.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace tavolin;

TEST(TownFieldCountry, FranceInItsUsualSpellings)
{
    // A blank country counts as France; case, accents and hyphens make no difference, but a full
    // stop does.
    for (const char* france :
        {"", "  ", "France", "france", "FR", "fra", "République française", "Republique-Francaise"})
        EXPECT_TRUE(isFranceCountry(QString::fromUtf8(france))) << france;
    for (const char* other : {"Fr.", "Belgique", "Monaco"})
        EXPECT_FALSE(isFranceCountry(other)) << other;

    const PostalCodeDirectory directory{
        {{"60200", {"Compiègne"}}, {"42000", {"Saint-Étienne", "Sainte-Croix"}}}};
    EXPECT_EQ(townsOfPostalCode(&directory, "60 200", "France"), QStringList{"Compiègne"});
    EXPECT_TRUE(townsOfPostalCode(&directory, "60200", "Belgique").isEmpty());
    EXPECT_TRUE(townsOfPostalCode(nullptr, "60200", "France").isEmpty());
}

TEST(TownFieldList, HeightAndHeader)
{
    EXPECT_EQ(cityListHeight(1), 42);
    EXPECT_EQ(cityListHeight(6), 221);
    EXPECT_EQ(cityListHeaderText(1), "Commune du code postal");
    EXPECT_EQ(cityListHeaderText(4), "4 communes");
}

TEST(TownFieldKeys, ArrowsStayInTheListReturnPicksEscapeCloses)
{
    const QStringList towns{"A", "B", "C"};
    CityFieldState state;
    EXPECT_FALSE(state.key(CityFieldState::Key::down, towns, false).handled); // hidden list: keys pass on
    EXPECT_FALSE(state.key(CityFieldState::Key::enter, towns, true).handled); // nothing highlighted
    state.key(CityFieldState::Key::down, towns, true);
    EXPECT_EQ(state.highlighted(), 0);
    // Five more presses from row 0 stop at row 2, the last one: the highlight does not wrap round.
    for (int i = 0; i < 5; ++i)
        state.key(CityFieldState::Key::down, towns, true);
    EXPECT_EQ(state.highlighted(), 2);
    state.key(CityFieldState::Key::up, towns, true);
    EXPECT_EQ(state.highlighted(), 1);
    const auto picked = state.key(CityFieldState::Key::enter, towns, true);
    EXPECT_TRUE(picked.handled);
    EXPECT_EQ(picked.picked, "B");
    EXPECT_TRUE(state.dismissed());
    EXPECT_FALSE(state.highlighted());

    state.cityChanged();
    EXPECT_TRUE(state.isListShown(true, false, 3));
    state.hover(0);
    // Going up from the first row leaves the list with nothing highlighted.
    state.key(CityFieldState::Key::up, towns, true);
    EXPECT_FALSE(state.highlighted());
    EXPECT_TRUE(state.key(CityFieldState::Key::escape, towns, true).handled);
    EXPECT_FALSE(state.isListShown(true, false, 3));
    state.focusChanged(true);
    EXPECT_TRUE(state.isListShown(true, false, 3));
    EXPECT_FALSE(state.isListShown(false, false, 3));
    // Either flag is enough to show the list, but not when there are no towns.
    EXPECT_TRUE(state.isListShown(false, true, 3));
    EXPECT_FALSE(state.isListShown(true, false, 0));
}

TEST(TownFieldPostalCode, FillsASingleTownOrOpensTheChoice)
{
    CityFieldState state;
    state.closeList();
    // A town made of spaces counts as empty and is filled in, whereas "Margny" below is kept.
    auto reaction = state.postalCodeChanged(" ", {"Compiègne"});
    EXPECT_EQ(reaction.fillTown, "Compiègne");
    EXPECT_FALSE(state.dismissed());
    reaction = state.postalCodeChanged("Margny", {"Compiègne"});
    EXPECT_FALSE(reaction.fillTown);
    EXPECT_FALSE(reaction.takeFocus);
    reaction = state.postalCodeChanged("", {"A", "B"});
    EXPECT_TRUE(reaction.takeFocus);
    EXPECT_FALSE(state.postalCodeChanged("", {}).takeFocus);
}
