// The cash-forecast screen ("Trésorerie"): the horizon, the account's balance and whether accepted
// quotes count, three key figures, the month chart and one section per month with its items. The
// figures are worked out when the store or a setting changes, never while painting.
#pragma once

#include "Dashboard/CashForecast.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QTimer;
class QVBoxLayout;

namespace tavolin {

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
    void scheduleRefresh();
    void refresh();
    void rebuildSections();

    StoreContext& m_context;
    UserDefaults& m_defaults;
    std::optional<Instant> m_now;
    int m_horizon = 6;
    bool m_refreshPending = false;
    QTimer* m_nextDay = nullptr; // a screen left open overnight starts from the new day
    QList<CashForecast::Month> m_months;

    PremiumHeader* m_header = nullptr;
    PremiumSegmented* m_horizonPicker = nullptr;
    AmountField* m_balance = nullptr;
    QCheckBox* m_quotes = nullptr;
    QList<ForecastFigureCard*> m_figures;
    QLabel* m_failure = nullptr;
    ForecastChart* m_chart = nullptr;
    QVBoxLayout* m_sections = nullptr;
    QList<Section> m_shownSections;
    QLabel* m_note = nullptr;
};

} // namespace tavolin
