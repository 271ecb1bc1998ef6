// The three controls both register screens share: the year menu, the export menu and the twelve-bar
// month chart.
#pragma once

#include "Accounting/Registers/RegisterRows.h"

#include <QPushButton>

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;
#include <QWidget>
#include <functional>

namespace tavolin {

class PremiumPicker;

// The small pieces of the register sheets: a one-line field inside a field box, a day picker, and a
// wrapping note with its symbol.
QLineEdit* registerLineField(const QString& text, const QString& placeholder);
QDateEdit* registerDayField(const QDate& day);
// A wrapped label inside a sheet of fixed width keeps the height of all its lines at that width (layouts
// nested in a scroll area do not always ask).
void fitWrapped(QLabel* label, int width);

// The "−" or "+" of a stepper.
QToolButton* stepButton(const QString& text);

QWidget* registerNote(const QString& text, const QString& symbol, const QColor& color, qreal size = 11.5,
    QLabel** textLabel = nullptr);

// The year shown: the selected and the current year always offered, latest first.
class YearSelector : public QWidget {
    Q_OBJECT
public:
    YearSelector(int year, const QList<int>& years, QWidget* parent = nullptr);
    int year() const { return m_year; }
    void setYears(int year, const QList<int>& years);
    PremiumPicker* picker() const { return m_picker; }

Q_SIGNALS:
    void yearChanged(int year);

private:
    int m_year;
    PremiumPicker* m_picker;
};

// "Exporter": a PDF and a CSV entry.
class ExportMenu : public QPushButton {
    Q_OBJECT
public:
    ExportMenu(
        std::function<void()> csv, std::function<void()> pdf, bool fillsWidth, QWidget* parent = nullptr);
};

// Twelve bars, January first, scaled on the largest month; a month at zero or below stays faint.
class MonthBar : public QWidget {
    Q_OBJECT
public:
    MonthBar(const MonthlyTotals& totals, const QColor& color, QWidget* parent = nullptr);
    void setTotals(const MonthlyTotals& totals);
    const MonthlyTotals& totals() const { return m_totals; }
    // The height of a month's bar, in points.
    static qreal barHeight(qint64 total, qint64 scale);
    static qint64 scale(const MonthlyTotals& totals);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRectF columnRect(int month) const;
    MonthlyTotals m_totals;
    QColor m_color;
};

} // namespace tavolin
