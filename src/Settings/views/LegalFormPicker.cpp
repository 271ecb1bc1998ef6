/*
 * Shows the legal status as a row of family cards, with a regime control below when the status is
 * a sole trader's. Both kinds of click pass through CompanySettings::requestedChange, which
 * decides whether there is anything to report, and then through the `choose` callback. The
 * selection is fixed at construction: a click never alters it, and an accepted change becomes
 * visible only in a picker built again with the new status.
 */
#include "Settings/views/LegalFormPicker.h"

#include "Foundation/Localization.h"
#include "Parties/views/PartiesViewSupport.h"
#include "Settings/CompanySettings.h"
#include "Settings/views/SettingsCard.h"
#include "UI/AppearanceFollower.h"
#include "UI/ButtonStyles.h"
#include "UI/FormControls.h"
#include "UI/IconChip.h"
#include "UI/KeyboardAccess.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/SymbolIcon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tavolin {

namespace {
constexpr qreal chipSize = 34;
constexpr int cardPadding = 12;
constexpr qreal cardRadius = 14;
constexpr int markSize = 17;

// Builds one clickable card and appends it to `cards`, so that list has the same order as the
// calls. The selected state shows in the outline, the chip and the mark, and is given in words to
// screen readers.
QWidget* familyCard(LegalForm family, bool selected, std::function<void()> action, QList<PremiumCard*>& cards)
{
    auto* card = new ClickableCard(cardRadius, std::move(action), Palette::violet(),
        selected ? std::optional(Palette::violet()) : std::nullopt);
    card->setObjectName(QStringLiteral("legalForm-") + rawValue(family));
    card->setAccessibleName(label(family));
    if (selected) card->setAccessibleDescription(L("Sélectionné"));
    auto* row = new QHBoxLayout(card);
    row->setContentsMargins(cardPadding, cardPadding, cardPadding, cardPadding);
    row->setSpacing(12);
    row->addWidget(new IconChip(CompanySettings::familySymbol(family),
                       selected ? Palette::violet() : Palette::gray(), chipSize),
        0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    QLabel* title = makeWrappedLabel(label(family), 13, QFont::DemiBold, Palette::primary());
    // A wrapped title would still cut a long word ("responsabilité") in a narrow sheet: the card holds
    // the longest one, so that a row of cards too narrow for it turns into a column.
    int longestWord = 0;
    // Measures each word in the title's own font and keeps the widest: words of 40, 95 and 60
    // pixels give a minimum width of 96, the extra pixel leaving room for rounding.
    for (const QString& word : title->text().split(u' ', Qt::SkipEmptyParts))
        longestWord = std::max(longestWord, title->fontMetrics().horizontalAdvance(word));
    title->setMinimumWidth(longestWord + 1);
    texts->addWidget(title);
    texts->addWidget(settingsCaption(CompanySettings::familyDescription(family), 11.5));
    row->addLayout(texts, 1);
    auto* mark = new QLabel;
    setSymbolPixmap(mark, selected ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle"),
        selected ? Palette::violet() : withOpacity(Palette::secondary(), 0.6), markSize, true);
    row->addWidget(mark, 0, Qt::AlignTop);
    // Lets the cards share the width of the row while each keeps a height suited to its text.
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    cards.append(card);
    return card;
}

} // namespace

// Builds the whole picker for one status. `choose` must be callable, since it is called without a
// test when a change is requested.
LegalFormPicker::LegalFormPicker(
    LegalForm selection, ActivityCategory activity, std::function<void(LegalForm)> choose, QWidget* parent)
    : QWidget(parent)
    , m_selection(selection)
    , m_choose(std::move(choose))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    // Changes between a row and a column by the width at hand, which is why the minimum width of
    // the card titles matters.
    auto* families = new AdaptiveStack(12, Qt::AlignTop);
    for (LegalForm family : CompanySettings::pickerFamilies()) {
        // Compares families and not exact forms, so that a sole trader under the real regime can
        // still have a card marked as selected.
        const bool selected = baseForm(selection) == family;
        // The family is captured by value: the loop variable is gone by the time the card is
        // clicked.
        families->addWidget(familyCard(
            family, selected, [this, family] { clickCard(family); }, m_cards));
    }
    column->addWidget(families);

    // For other statuses no control is made, m_regime stays null, and callers of regime() must
    // allow for it.
    if (isSoleTrader(selection)) {
        // The caption above the control, in every language: beside it, German's long labels had the
        // control wrap onto two rows in the welcome dialog.
        auto* regimeRow = new QVBoxLayout;
        regimeRow->setSpacing(6);
        QLabel* regimeCaption
            = makeLabel(L("Régime d'imposition"), 12.5, QFont::DemiBold, Palette::primary());
        regimeRow->addWidget(regimeCaption);
        // The integer of the legal form is the value of each segment and is cast back to a form in
        // the handler. The label of the real regime depends on the activity.
        m_regime = new PremiumSegmented(int(selection),
            {{int(LegalForm::ei), L("Micro-entreprise")},
                {int(LegalForm::eiReal), CompanySettings::realRegimeLabel(activity)}},
            Palette::violet(), true);
        m_regime->setObjectName(QStringLiteral("legalFormRegime"));
        tieCaption(regimeCaption, m_regime);
        connect(m_regime, &PremiumSegmented::selectionChanged, this, [this](const QVariant& value) {
            // The last argument tells a choice of regime (false) from a click on a family card
            // (true), as a family alone does not say which regime is meant.
            const auto change
                = CompanySettings::requestedChange(m_selection, LegalForm(value.toInt()), false);
            // The control keeps showing the status in force until the change is confirmed.
            m_regime->setSelection(int(m_selection));
            // Called last, once the control is back in its place: the callback is the caller's
            // code and may open a dialog or replace this picker.
            if (change) m_choose(*change);
        });
        regimeRow->addWidget(m_regime, 0, Qt::AlignLeft);
        column->addLayout(regimeRow);
        column->addWidget(settingsCaption(regimeSummary(selection, activity), 11.5));
    }
}

// Does nothing when no change is requested, for example on a click that asks for the status
// already in force. The cards themselves are not redrawn.
void LegalFormPicker::clickCard(LegalForm family)
{
    if (const auto change = CompanySettings::requestedChange(m_selection, family, true)) m_choose(*change);
}

// The action must not be empty, since a click calls it without a test.
QPushButton* makeStatusGuideButton(std::function<void()> action, QWidget* parent)
{
    auto* button = new QPushButton(L("Comprendre les statuts"), parent);
    button->setObjectName(QStringLiteral("statusGuideButton"));
    button->setIcon(paletteSymbolImage(QStringLiteral("graduationcap.fill"), Palette::violet()));
    PremiumButtonStyle::apply(button, Palette::violet());
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The button is also the context of the connection, so the action it holds is released when
    // the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

} // namespace tavolin
