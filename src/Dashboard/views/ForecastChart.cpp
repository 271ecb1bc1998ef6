/*
 * Paints a cash forecast in two widgets: a chart of monthly inflow and outflow bars with a balance
 * line, and a list of the items behind a forecast. The chart gets its data through setMonths,
 * which stores points, axis labels and value marks together; painting then works from those and
 * scales by the first and last mark. The list takes its items at construction and makes each row's
 * texts the first time a paint or a tooltip needs them. Wording, marks and icons come from
 * ForecastPresentation, so what is here is geometry, colours and drawing order.
 */
#include "Dashboard/views/ForecastChart.h"

#include "Dashboard/ForecastPresentation.h"
#include "Foundation/Localization.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/IconChip.h"
#include "UI/Labels.h"
#include "UI/Palette.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

namespace tavolin {

namespace {

// Takes in the axis labels: 8 above the plot, 210 of plot and 22 for the axis. The legend's height
// is added to it in the size hints.
constexpr int chartHeight = 240;
constexpr int legendHeight = 24;
constexpr qreal axisHeight = 22;
constexpr qreal rowPadding = 10;
constexpr qreal chipSize = 30;

struct Series {
    QString name;
    QColor color;
};

// Built anew at each call, so names and colours are looked up at every paint.
QList<Series> seriesOfChart()
{
    return {{L("Encaissements"), Palette::green()}, {L("Décaissements"), Palette::red()},
        {L("Solde"), Palette::indigo()}};
}

} // namespace

// The marks are filled before any month is known because painting reads the first and last one; an
// empty list there would be out of bounds.
ForecastChart::ForecastChart(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_marks = ForecastPresentation::valueMarks(0, 0);
}

// Replaces the earlier months altogether. Points and axis labels are appended in the same loop, so
// one index serves both when painting.
void ForecastChart::setMonths(const QList<CashForecast::Month>& months, const Calendar& calendar)
{
    m_points.clear();
    m_axisLabels.clear();
    // Starting from zero keeps the zero line within the range even when all figures lie on one
    // side of it.
    qint64 low = 0, high = 0;
    for (const CashForecast::Month& month : months) {
        // Outflows go down from zero.
        const qint64 outflow
            = month.outflowCents == std::numeric_limits<qint64>::min() ? 0 : month.outflowCents;
        m_points.append({month.inflowCents, outflow, month.balanceCents});
        m_axisLabels.append(ForecastPresentation::axisLabel(month.start, calendar));
        high = std::max({high, month.inflowCents, month.balanceCents});
        // Outflows are held as positive amounts and count here as depths below zero. With an
        // inflow of 500000, an outflow of 200000 and a balance of -100000, the range is -200000 to
        // 500000. The negation cannot overflow, since the least qint64 was replaced by 0 above.
        low = std::min({low, -outflow, month.balanceCents});
    }
    m_marks = ForecastPresentation::valueMarks(low, high);
    update();
}

// One label per mark, in the marks' order: paintEvent pairs them by index.
QStringList ForecastChart::valueLabels() const
{
    QStringList labels;
    for (qint64 mark : m_marks)
        labels.append(ForecastPresentation::markText(mark));
    return labels;
}

QSize ForecastChart::sizeHint() const
{
    return {480, chartHeight + legendHeight};
}

QSize ForecastChart::minimumSizeHint() const
{
    return {220, chartHeight + legendHeight};
}

// Draws from back to front: grid, bars, balance line and its dots, zero rule, legend. The widest
// value label is measured first, as it decides where the plot begins.
void ForecastChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont small = styleFont(10.5);
    const QFontMetricsF metrics(small);
    painter.setFont(small);
    const QStringList values = valueLabels();
    qreal labelWidth = 0;
    for (const QString& label : values)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));

    const QRectF plot(labelWidth + 10, 8, width() - labelWidth - 14, chartHeight - 8 - axisHeight);
    const qreal low = double(m_marks.first());
    const qreal high = double(m_marks.last());
    // Maps cents to a height, the first mark at the bottom and the last at the top. With marks
    // from -200000 to 500000 and a plot from 8 to 218, zero falls at 218 - 2/7 * 210 = 158. The
    // first and last marks must differ, or this divides by zero.
    const auto yOf = [&](double cents) {
        // allowed(money): a place on the chart, in floating point
        return plot.bottom() - (cents - low) / (high - low) * plot.height();
    };

    // Value marks, their grid lines and labels.
    const QColor secondary = Palette::secondary(isDarkAppearance(this));
    for (qsizetype index = 0; index < m_marks.size(); ++index) {
        const qreal y = yOf(double(m_marks[index]));
        painter.setPen(QPen(withOpacity(secondary, 0.18), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(secondary);
        painter.drawText(
            QRectF(0, y - 8, labelWidth + 4, 16), Qt::AlignRight | Qt::AlignVCenter, values[index]);
    }

    const qsizetype count = m_points.size();
    // Each month gets an equal share of the width; without months the division is avoided.
    const qreal slot = count > 0 ? plot.width() / count : plot.width();
    // A slot of 50 gives a bar of 21; the limits keep bars visible in tight slots and slim in wide
    // ones.
    const qreal barWidth = std::clamp(slot * 0.42, 4.0, 34.0);
    const qreal zero = yOf(0);
    QPolygonF balance;
    for (qsizetype index = 0; index < count; ++index) {
        const Point& point = m_points[index];
        const qreal x = plot.left() + slot * (index + 0.5);
        const QRectF up(
            QPointF(x - barWidth / 2, yOf(double(point.inflowCents))), QPointF(x + barWidth / 2, zero));
        const QRectF down(
            QPointF(x - barWidth / 2, zero), QPointF(x + barWidth / 2, yOf(-double(point.outflowCents))));
        // Slivers of half a pixel or less are left out. The corner radius is at most half the
        // height, so that low bars keep a proper shape.
        if (up.height() > 0.5)
            painter.fillPath(roundedPath(up, std::min(4.0, up.height() / 2)), Palette::green());
        if (down.height() > 0.5)
            painter.fillPath(roundedPath(down, std::min(4.0, down.height() / 2)), Palette::red());
        balance.append(QPointF(x, yOf(double(point.balanceCents))));
        painter.setPen(secondary);
        painter.drawText(QRectF(x - slot / 2, plot.bottom() + 4, slot, axisHeight - 4),
            Qt::AlignHCenter | Qt::AlignTop, m_axisLabels.value(index));
    }
    // Drawn after the loop so that no later bar covers the line.
    painter.setPen(QPen(Palette::indigo(), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(balance);
    painter.setBrush(Palette::indigo());
    painter.setPen(QPen(Qt::white, 1.5));
    for (const QPointF& point : std::as_const(balance))
        painter.drawEllipse(point, 4.2, 4.2);
    // The zero rule last, over the bars.
    painter.setPen(QPen(withOpacity(Palette::primary(isDarkAppearance(this)), 0.2), 1.2));
    painter.drawLine(QPointF(plot.left(), zero), QPointF(plot.right(), zero));

    // The legend below the axis.
    qreal x = plot.left();
    const qreal legendY = chartHeight + 4;
    for (const Series& series : seriesOfChart()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(series.color);
        painter.drawEllipse(QPointF(x + 5, legendY + 8), 4.5, 4.5);
        painter.setPen(secondary);
        const qreal textWidth = metrics.horizontalAdvance(series.name);
        painter.drawText(
            QRectF(x + 14, legendY, textWidth + 2, 16), Qt::AlignLeft | Qt::AlignVCenter, series.name);
        // Moves past the dot's 14, the name and a gap of 16 to the next entry.
        x += 14 + textWidth + 16;
    }
}

// The row texts start as empty slots, one per item; row() fills them.
ForecastMonthItems::ForecastMonthItems(
    const QList<CashForecast::Item>& items, const Calendar& calendar, QWidget* parent)
    : QWidget(parent)
    , m_items(items)
    , m_calendar(calendar)
    , m_rows(items.size())
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setMouseTracking(true);
}

// Makes the texts on first use and keeps them. The index must be within the items; both callers
// check or clamp it beforehand.
const ForecastMonthItems::Row& ForecastMonthItems::row(qsizetype index) const
{
    std::optional<Row>& made = m_rows[index];
    if (!made) {
        const CashForecast::Item& item = m_items[index];
        made = Row{ForecastPresentation::itemSubtitle(item, m_calendar),
            ForecastPresentation::signedAmountText(item.amountCents)};
    }
    return *made;
}

// The width plays no part, as texts are cut rather than wrapped. There is one gap fewer than rows,
// hence the separate case for an empty list, which would otherwise come out negative.
int ForecastMonthItems::heightForWidth(int) const
{
    const int count = int(m_items.size());
    return count == 0 ? 0 : count * rowHeight + (count - 1) * rowSpacing;
}

QSize ForecastMonthItems::sizeHint() const
{
    return {400, heightForWidth(400)};
}

QSize ForecastMonthItems::minimumSizeHint() const
{
    return {200, heightForWidth(200)};
}

bool ForecastMonthItems::event(QEvent* event)
{
    // A label or detail cut to fit shows whole under the pointer.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // The gap under a row counts as part of that row.
        const int index = help->pos().y() / (rowHeight + rowSpacing);
        if (index >= 0 && index < m_items.size())
            QToolTip::showText(help->globalPos(), m_items[index].label + u'\n' + row(index).subtitle, this);
        else
            QToolTip::hideText();
        // Taken as handled even when no row is under the pointer, so the base class does not
        // answer it too.
        return true;
    }
    return QWidget::event(event);
}

void ForecastMonthItems::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(this);
    const QFont titleFont = styleFont(13, QFont::DemiBold);
    const QFont detailFont = styleFont(11.5);
    const QFont amountFont = styleFont(13.5, QFont::Bold);
    const QFontMetricsF titleMetrics(titleFont), detailMetrics(detailFont), amountMetrics(amountFont);
    const QString probable = L("Probable");
    // The same for every row, so measured once.
    const QSize pill = StatusPill::sizeFor(probable);
    // Only the rows in the area to paint.
    const int first = std::max(0, event->rect().top() / (rowHeight + rowSpacing));
    // Without items this is -1 and the loop does not run.
    const int last = std::min(int(m_items.size()) - 1, event->rect().bottom() / (rowHeight + rowSpacing));
    for (int index = first; index <= last; ++index) {
        const CashForecast::Item& item = m_items[index];
        const Row& texts = row(index);
        const QRectF card(0.5, index * (rowHeight + rowSpacing) + 0.5, width() - 1, rowHeight - 1);
        painter.fillPath(roundedPath(card.translated(0, 1), 12), QColor(0, 0, 0, dark ? 0 : 8));
        paintSurface(painter, card, 12, dark ? QColor(255, 255, 255, 26) : QColor(Qt::white),
            dark ? QColor::fromRgbF(1, 1, 1, 0.22f) : QColor::fromRgbF(0, 0, 0, 0.10f));
        const QColor tone = item.amountCents < 0 ? Palette::red() : Palette::green();
        const QRectF chip(card.left() + rowPadding, card.center().y() - chipSize / 2, chipSize, chipSize);
        IconChip::paint(painter, chip, ForecastPresentation::symbol(item.kind), tone);

        // The right edge still free: the amount takes its width first, then the pill if there is
        // one, and the label and detail share what is left.
        qreal right = card.right() - rowPadding;
        const qreal amountWidth = amountMetrics.horizontalAdvance(texts.amount);
        painter.setFont(amountFont);
        painter.setPen(tone);
        painter.drawText(QRectF(right - amountWidth - 1, card.top(), amountWidth + 2, card.height()),
            Qt::AlignRight | Qt::AlignVCenter, texts.amount);
        right -= amountWidth + 12;
        if (item.isProbable) {
            const QRectF capsule(
                right - pill.width(), card.center().y() - pill.height() / 2.0, pill.width(), pill.height());
            StatusPill::paint(painter, capsule, probable, Palette::violet());
            right = capsule.left() - 12;
        }
        const qreal textLeft = chip.right() + 12;
        // In a very narrow widget the amount and pill may leave nothing; the width then stays at
        // zero instead of going negative.
        const qreal textWidth = std::max(0.0, right - textLeft);
        // Title, a gap of 2 and detail are centred in the card as one block.
        const qreal block = titleMetrics.height() + 2 + detailMetrics.height();
        const qreal top = card.center().y() - block / 2;
        painter.setFont(titleFont);
        painter.setPen(Palette::primary(dark));
        painter.drawText(QRectF(textLeft, top, textWidth, titleMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, titleMetrics.elidedText(item.label, Qt::ElideRight, textWidth));
        painter.setFont(detailFont);
        painter.setPen(Palette::secondary(dark));
        painter.drawText(QRectF(textLeft, top + titleMetrics.height() + 2, textWidth, detailMetrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter,
            detailMetrics.elidedText(texts.subtitle, Qt::ElideRight, textWidth));
    }
}

} // namespace tavolin
