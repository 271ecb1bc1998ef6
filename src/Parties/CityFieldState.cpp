/*
 * Decides how the town list of an address behaves: towns are offered for a French address, and the
 * state object tracks a dismissed flag and a highlighted row. Keys, picks, focus and edits of the
 * town or postal code act on these two values, and the flag helps decide whether the list shows.
 * Since an edit clears the flag, cityChanged called after picked lets the list show again.
 */
#include "Parties/CityFieldState.h"

#include "Foundation/Localization.h"

#include <algorithm>

namespace tavolin {

bool isFranceCountry(const QString& country)
{
    const QString key = PostalCodeDirectory::townKey(country);
    return key.isEmpty() || key == u"FRANCE" || key == u"FR" || key == u"FRA"
        || key == u"REPUBLIQUE FRANCAISE";
}

QStringList townsOfPostalCode(
    const PostalCodeDirectory* directory, const QString& postalCode, const QString& country)
{
    if (!directory || !isFranceCountry(country)) return {};
    return directory->townsForPostalCode(postalCode);
}

int cityListHeight(qsizetype suggestionCount)
{
    // Five rows give 186; six would give 222, so the cap of 221 holds from there on.
    return int(std::min<qsizetype>(221, 36 * suggestionCount + 6));
}

QString cityListHeaderText(qsizetype suggestionCount)
{
    if (suggestionCount == 1) return L("Commune du code postal");
    return L("%1 communes").arg(suggestionCount);
}

CityFieldState::KeyResult CityFieldState::key(Key key, const QStringList& suggestions, bool listShown)
{
    if (!listShown) return {};
    const qsizetype count = suggestions.size();
    switch (key) {
    case Key::down:
        // No highlight counts as -1, so the first press lands on row 0. With three towns left, an
        // old highlight of 7 becomes min(2, 8) = 2.
        m_highlighted = std::min(count - 1, m_highlighted.value_or(-1) + 1);
        return {true, std::nullopt};
    case Key::up:
        // Up from the first row removes the highlight. With three towns left, an old highlight of
        // 7 becomes min(3, 7) - 1 = 2.
        if (!m_highlighted || *m_highlighted <= 0)
            m_highlighted.reset();
        else
            m_highlighted = std::min(count, *m_highlighted) - 1;
        return {true, std::nullopt};
    case Key::enter:
        // Without a valid row the key stays unhandled and the list stays open.
        if (m_highlighted && *m_highlighted >= 0 && *m_highlighted < count) {
            const QString town = suggestions[*m_highlighted];
            picked();
            return {true, town};
        }
        return {};
    case Key::escape:
        m_dismissed = true;
        return {true, std::nullopt};
    }
    return {};
}

void CityFieldState::picked()
{
    m_dismissed = true;
    m_highlighted.reset();
}

void CityFieldState::focusChanged(bool focused)
{
    if (focused) m_dismissed = false;
    m_highlighted.reset();
}

void CityFieldState::cityChanged()
{
    m_dismissed = false;
    m_highlighted.reset();
}

CityFieldState::PostalCodeReaction CityFieldState::postalCodeChanged(
    const QString& city, const QStringList& townsOfCode)
{
    m_dismissed = false;
    m_highlighted.reset();
    PostalCodeReaction reaction;
    reaction.fillTown = PostalCodeDirectory::autoFillTown(city, townsOfCode);
    if (!reaction.fillTown) reaction.takeFocus = PostalCodeDirectory::needsChoice(city, townsOfCode);
    return reaction;
}

} // namespace tavolin
