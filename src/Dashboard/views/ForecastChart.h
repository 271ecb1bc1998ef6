// The forecast's painted parts: the month chart (inflow and outflow bars, the balance line, the zero
// rule) and the item cards of one month. Both paint values handed to them; nothing is computed while
// painting but positions.
#pragma once

#include "Dashboard/CashForecast.h"

#include <QWidget>
#include <optional>

namespace tavolin {

class ForecastChart : public QWidget {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget* parent = nullptr);
    void setMonths(const QList<CashForecast::Month>& months, const Calendar& calendar);

    // What the chart draws, for tests: one axis label per month and the value marks' labels.
    QStringList axisLabels() const { return m_axisLabels; }
    QStringList valueLabels() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Point {
        qint64 inflowCents = 0;
        qint64 outflowCents = 0;
        qint64 balanceCents = 0;
    };
    QList<Point> m_points;
    QStringList m_axisLabels;
    QList<qint64> m_marks;
};

// The item cards of one month, painted in one widget: a year of items stays a handful of widgets.
class ForecastMonthItems : public QWidget {
    Q_OBJECT
public:
    ForecastMonthItems(
        const QList<CashForecast::Item>& items, const Calendar& calendar, QWidget* parent = nullptr);
    const QList<CashForecast::Item>& items() const { return m_items; }

    static constexpr int rowHeight = 52;
    static constexpr int rowSpacing = 8;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Row {
        QString subtitle;
        QString amount;
    };
    // A row's texts, made the first time it is painted or asked for: a month may hold thousands of
    // items, of which a screen shows a few.
    const Row& row(qsizetype index) const;

    QList<CashForecast::Item> m_items;
    Calendar m_calendar;
    mutable QList<std::optional<Row>> m_rows;
};

} // namespace tavolin
