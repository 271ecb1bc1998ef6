// The cash-forecast screen ("Trésorerie"): the horizon, the account's balance and whether accepted
// quotes count, three key figures, the month chart and one section per month with its items. The
// figures are worked out when the store or a setting changes, never while painting.
#pragma once

#include "Dashboard/CashForecast.h"
#include "UI/TurnByTurn.h"

#include <QWidget>
#include <array>
#include <memory>

template <typename T> class QFutureWatcher;
class QCheckBox;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace tavolin {

namespace ForecastInput {
struct Settings;
}

class AmountField;
class ForecastChart;
class ForecastFigureCard;
class ForecastMonthItems;
class PremiumHeader;
class PremiumSegmented;
class StoreContext;
class UserDefaults;

class ForecastView : public QWidget {
    Q_OBJECT
public:
    ForecastView(StoreContext& context, UserDefaults& defaults, QWidget* parent = nullptr);

    // The moment the forecast starts from; none: the clock's (tests fix it).
    void setNow(std::optional<Instant> now);
    int horizon() const { return m_horizon; }
    void setHorizon(int months);

    // Whether figures are shown: on a store read from the disk for the first time they come from a
    // worker, and the screen says until then that they are coming.
    bool loaded() const { return m_loaded; }
    // Figures from a worker lay their month sections out a few per turn of the event loop: all there,
    // and no newer figures on their way.
    bool settled() const
    {
        return m_loaded && !m_job && !m_refreshPending && m_sectionsBuilt >= m_months.size();
    }
    // What the screen shows, for tests.
    const QList<CashForecast::Month>& months() const { return m_months; }
    PremiumHeader* header() const { return m_header; }
    PremiumSegmented* horizonPicker() const { return m_horizonPicker; }
    AmountField* balanceField() const { return m_balance; }
    QCheckBox* quotesBox() const { return m_quotes; }
    struct Figure {
        QString title;
        QString value;
        QString detail;
        QColor color;
    };
    QList<Figure> figures() const;
    ForecastChart* chart() const { return m_chart; }
    // Each shown month section: its title, its end balance text and its items.
    struct Section {
        QString title;
        QString balance;
        QColor balanceColor;
        ForecastMonthItems* items = nullptr;
    };
    QList<Section> sections() const;
    QString note() const;
    QString failure() const; // the message when the figures could not be worked out

private:
    struct Outcome;
    void scheduleRefresh();
    void refresh();
    // Reads the pieces from the file and works the months out on a worker; false when the context
    // must give them instead.
    bool refreshFromFile(
        const ForecastInput::Settings& settings, const Instant& now, const Calendar& calendar);
    void showOutcome(const Outcome& outcome, bool staged);
    void showLoading();
    void rebuildSections(bool staged);
    // Goes on through the months (every one left with `all`, else one with items a turn): the
    // section of a month that did not change stays, a changed one takes the place of the old one.
    void addSections(bool all);
    // Puts `made` (none for a month without items) in the place of the month's section.
    void placeSection(qsizetype index, QWidget* made, const Section& section);
    std::array<quint64, 7> revisions() const;

    StoreContext& m_context;
    UserDefaults& m_defaults;
    std::optional<Instant> m_now;
    int m_horizon = 6;
    bool m_refreshPending = false;
    QTimer* m_nextDay = nullptr; // a screen left open overnight starts from the new day
    QList<CashForecast::Month> m_months;
    bool m_loaded = false;
    qsizetype m_sectionsBuilt = 0; // months gone through
    TurnByTurn m_sectionTurns; // the months left for the figures shown
    // The worker's job under way, the revisions it read and whether a refresh was asked meanwhile.
    QFutureWatcher<std::shared_ptr<const Outcome>>* m_job = nullptr;
    std::array<quint64, 7> m_jobRevisions{};
    bool m_refreshAgain = false;
    bool m_fileUnusable = false;

    PremiumHeader* m_header = nullptr;
    PremiumSegmented* m_horizonPicker = nullptr;
    AmountField* m_balance = nullptr;
    QCheckBox* m_quotes = nullptr;
    QList<ForecastFigureCard*> m_figures;
    QLabel* m_failure = nullptr;
    ForecastChart* m_chart = nullptr;
    QVBoxLayout* m_sections = nullptr;
    // The months shown, each with its section (none for a month without items).
    struct ShownMonth {
        CashForecast::Month month;
        QWidget* widget = nullptr;
        Section section;
    };
    QList<ShownMonth> m_shown;
    QLabel* m_note = nullptr;
};

} // namespace tavolin
