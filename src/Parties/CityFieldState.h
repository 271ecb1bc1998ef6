// The town field's decisions: when the country is France, which towns to offer, when the list shows,
// and what the arrows, return, escape, a pick and a new postal code do.
#pragma once

#include "Parties/PostalCodeDirectory.h"

#include <QStringList>
#include <optional>

namespace tavolin {

// A blank country, "France", "FR", "FRA" or "République française" in any case or accents.
bool isFranceCountry(const QString& country);
// The towns of the code for a French address, none otherwise or without a directory.
QStringList townsOfPostalCode(
    const PostalCodeDirectory* directory, const QString& postalCode, const QString& country);
// The list's height in points: 36 per row and 6 more, at most 221.
int cityListHeight(qsizetype suggestionCount);
// "Commune du code postal" for one town, "%1 communes" otherwise.
QString cityListHeaderText(qsizetype suggestionCount);

class CityFieldState {
public:
    enum class Key { down, up, enter, escape };

    bool dismissed() const { return m_dismissed; }
    std::optional<qsizetype> highlighted() const { return m_highlighted; }

    bool isListShown(bool focused, bool previewOpen, qsizetype suggestionCount) const
    {
        return (focused || previewOpen) && !m_dismissed && suggestionCount > 0;
    }

    struct KeyResult {
        bool handled = false;
        std::optional<QString> picked; // the town that return chose
    };
    // Keys only act on a shown list; an ignored key goes on to the text field and the window.
    KeyResult key(Key key, const QStringList& suggestions, bool listShown);
    // The pointer over a row highlights it.
    void hover(qsizetype position) { m_highlighted = position; }
    // A town picked by click or return: the list closes.
    void picked();
    void closeList() { m_dismissed = true; }
    void focusChanged(bool focused);
    void cityChanged();

    struct PostalCodeReaction {
        std::optional<QString> fillTown; // a single town for a blank town field
        bool takeFocus = false; // several towns and a blank town: open the list
    };
    PostalCodeReaction postalCodeChanged(const QString& city, const QStringList& townsOfCode);

private:
    bool m_dismissed = false;
    std::optional<qsizetype> m_highlighted;
};

} // namespace tavolin
