// The frame the settings screens share: a fixed header above a scrolling column of cards, and the
// card that opens with its section title. The company screen and the preferences screen stack
// their cards in it.
#pragma once

#include "Foundation/AppLanguage.h"
#include "UI/Surfaces.h"
#include "UI/TurnByTurn.h"

#include <QWidget>
#include <functional>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tavolin {

class PremiumHeader;
class SectionTitle;

// A leading-aligned column, 12 points between rows, the section title first, padded by 16 points on
// the rounded surface (radius 16).
class SettingsCard : public PremiumCard {
    Q_OBJECT
public:
    static constexpr int padding = 16;
    static constexpr int rowSpacing = 12;

    SettingsCard(const QString& title, const QString& icon, const QColor& color, QWidget* parent = nullptr);
    // A card that draws its own title row.
    explicit SettingsCard(QWidget* parent = nullptr);

    QVBoxLayout* rows() const { return m_rows; }
    SectionTitle* sectionTitle() const { return m_title; }
    // Replaces the title row (the title may follow the data).
    void setSectionTitle(const QString& title, const QString& icon, const QColor& color);

private:
    QVBoxLayout* m_rows;
    SectionTitle* m_title = nullptr;
};

// The header, then the cards scrolling under it: 18 points apart, 22 points from the sides and the
// bottom. Cards are added in order; a later screen adds its own.
//
// A card below the first screenful may be made later (`addLater`): the screen opens on the cards that
// fill its height, and once that first frame is painted the others come one per turn of the event
// loop, each put in its place before anything is painted again.
class SettingsScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int cardSpacing = 18;
    static constexpr int sidePadding = 22;
    // Below this width the rows of the cards stack their fields.
    static constexpr int narrowWidth = 640;

    explicit SettingsScreen(PremiumHeader* header, QWidget* parent = nullptr);

    PremiumHeader* header() const { return m_header; }
    QScrollArea* scrollArea() const { return m_scroll; }
    QVBoxLayout* column() const { return m_column; }
    void addCard(QWidget* card);
    // Scrolls so that `widget` (inside the column) is in view.
    void reveal(QWidget* widget);

    // `make` adds cards to the column once the screen shows, laid out at once (addCard does so; one
    // that fills a card in place calls layOutColumn): while the screen's height is not filled yet
    // as it shows, else a turn after the card before.
    void addLater(std::function<void()> make);
    // Makes every card still waiting, now: something asks for one of their rows.
    void makeWaitingCards();
    bool cardsWaiting() const { return !m_waiting.isEmpty(); }
    // Puts every card in its place at once after `changed` (the column or a widget in it) took new
    // rows while the screen shows, as the next frame must show them.
    void layOutColumn(QWidget* changed);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // `member` (a row of a card made later) once every card waiting is made.
    template <typename Row> Row* madeFirst(Row* const& member)
    {
        makeWaitingCards();
        return member;
    }

private:
    bool fillsItsHeight() const;
    void makeNextLater();
    void makeNext();

    PremiumHeader* m_header;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QList<std::function<void()>> m_waiting;
    AppLanguage m_language; // the one the screen was made in, which later cards keep
    TurnByTurn m_turns;
};

// Shows `widget` and puts it at `index` in `layout`, whose widget is on screen. A widget shown while in
// the layout has its siblings laid out again first in the layout's former height.
void insertShown(QBoxLayout& layout, int index, QWidget& widget);

// A caption of the settings cards: secondary text that wraps over as many lines as it needs.
QLabel* settingsCaption(const QString& text, qreal size = 12, QWidget* parent = nullptr);
// A hairline between two groups of a card.
QWidget* settingsDivider();

} // namespace tavolin
