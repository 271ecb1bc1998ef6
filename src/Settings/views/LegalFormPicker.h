// The choice of legal status: a card per family (sole trader, EURL, SASU) and, for a sole trader,
// the micro or real regime. It never writes the company: it reports the status picked.
#pragma once

#include "Foundation/ActivityCategory.h"
#include "Foundation/LegalForm.h"

#include <QList>
#include <QWidget>
#include <functional>

class QPushButton;

namespace tavolin {

class PremiumCard;
class PremiumSegmented;

class LegalFormPicker : public QWidget {
    Q_OBJECT
public:
    // `choose` is called at most once per click, with a form other than `selection`.
    LegalFormPicker(LegalForm selection, ActivityCategory activity, std::function<void(LegalForm)> choose,
        QWidget* parent = nullptr);

    LegalForm selection() const { return m_selection; }
    // The family cards, in their order (ei, eurl, sasu).
    const QList<PremiumCard*>& cards() const { return m_cards; }
    // The regime control; none unless a sole-trader form is selected.
    PremiumSegmented* regime() const { return m_regime; }
    // What a click on the card of `family` does.
    void clickCard(LegalForm family);

private:
    LegalForm m_selection;
    std::function<void(LegalForm)> m_choose;
    QList<PremiumCard*> m_cards;
    PremiumSegmented* m_regime = nullptr;
};

// "Comprendre les statuts", which opens the guide to legal statuses.
QPushButton* makeStatusGuideButton(std::function<void()> action, QWidget* parent = nullptr);

} // namespace tavolin
