/*
 * Builds the small form pieces, the pickers and the month chart of the accounting registers. The
 * functions that create a widget return it without a parent, so the caller must place it in a
 * layout or give it one. YearSelector wraps a picker whose options setYears rebuilds, and passes a
 * choice on through yearChanged. ExportMenu runs one of the two callbacks it was given. MonthBar
 * keeps twelve totals in cents, turns them into heights against the largest, and uses one column
 * geometry for both painting and tooltips.
 */
#include "Accounting/views/RegisterControls.h"

#include "Accounting/Registers/RegisterScreens.h"
#include "Foundation/DayFormats.h"
#include "Foundation/Localization.h"
#include "Foundation/NumberFormats.h"
#include "UI/ButtonStyles.h"
#include "UI/DateField.h"
#include "UI/Drawing.h"
#include "UI/Fonts.h"
#include "UI/FormControls.h"
#include "UI/Labels.h"
#include "UI/LayoutHelpers.h"
#include "UI/Palette.h"
#include "UI/Placeholders.h"
#include "UI/Surfaces.h"
#include "UI/SymbolIcon.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace tavolin {

namespace {
// The sizes add up inside one column: 80 points less 14 for the month's letter and 4 for the gap
// leave 62, so the tallest bar of 56 fits. With tallestBar above 62, paintEvent would cut the
// largest bars to the same height.
constexpr qreal chartHeight = 80;
constexpr qreal chartPadding = 12;
constexpr qreal columnSpacing = 8;
constexpr qreal labelHeight = 14;
constexpr qreal barGap = 4;
constexpr qreal tallestBar = 56;
} // namespace

QLineEdit* registerLineField(const QString& text, const QString& placeholder)
{
    auto* field = new QLineEdit(text);
    field->setPlaceholderText(placeholder);
    field->setFrame(false);
    field->setFont(styleFont(13));
    return field;
}

QDateEdit* registerDayField(const QDate& day)
{
    auto* field = new DateField(day);
    field->setCalendarPopup(true);
    field->setFont(styleFont(13));
    return field;
}

QToolButton* stepButton(const QString& text)
{
    auto* button = new QToolButton;
    button->setText(text);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The symbol is 2 points larger than the text, cut to a whole number (11.5 gives 13), and stays
// level with the first line when the text wraps. Pass textLabel to get the label for later changes
// of text; the note still owns it.
QWidget* registerNote(
    const QString& text, const QString& symbol, const QColor& color, qreal size, QLabel** textLabel)
{
    auto* note = new QWidget;
    auto* row = new QHBoxLayout(note);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel;
    icon->setPixmap(symbolPixmap(symbol, color, int(size + 2), 2));
    row->addWidget(icon, 0, Qt::AlignTop);
    QLabel* label = makeWrappedLabel(
        text, size, QFont::Normal, color == Palette::secondary() ? Palette::secondary() : color);
    row->addWidget(label, 1);
    if (textLabel) *textLabel = label;
    return note;
}

// Measures the text the label holds now, so call it again after a change of text or width. An
// empty label gets 0 and reserves no line.
void fitWrapped(QLabel* label, int width)
{
    label->setMinimumHeight(label->text().isEmpty() ? 0 : label->heightForWidth(width));
}

YearSelector::YearSelector(int year, const QList<int>& years, QWidget* parent)
    : QWidget(parent)
    , m_year(year)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_picker = new PremiumPicker(year, QString::number(year), true, QStringLiteral("calendar"), {});
    m_picker->setAccessibleName(L("Année"));
    layout->addWidget(m_picker);
    // m_year changes before the signal goes out, so a slot that calls year() reads the new value.
    connect(m_picker, &PremiumPicker::selectionChanged, this, [this](const QVariant& value) {
        m_year = value.toInt();
        m_picker->setLabel(QString::number(m_year));
        Q_EMIT yearChanged(m_year);
    });
    setYears(year, years);
}

void YearSelector::setYears(int year, const QList<int>& years)
{
    m_year = year;
    QList<PremiumPicker::Option> options;
    for (int choice : ReceiptsBook::yearChoices(year, QDate::currentDate().year(), years))
        options.append({choice, QString::number(choice)});
    // The options go in before the selection, so the year is already among the choices when it is
    // selected.
    m_picker->setOptions(options);
    m_picker->setSelection(year);
    m_picker->setLabel(QString::number(year));
}

// The parameters come CSV first while the menu shows PDF first. Both have the same type, so
// swapping them at a call still compiles and exports the wrong format.
ExportMenu::ExportMenu(std::function<void()> csv, std::function<void()> pdf, bool fillsWidth, QWidget* parent)
    : QPushButton(L("Exporter"), parent)
{
    setIcon(QIcon(symbolPixmap(QStringLiteral("square.and.arrow.up.fill"), Qt::white, 14, 2)));
    PremiumButtonStyle::apply(this, Palette::green(), true, fillsWidth);
    setCursor(Qt::PointingHandCursor);
    auto* menu = new QMenu(this);
    menu->addAction(
        MenuItem{L("Exporter en PDF…"), QStringLiteral("doc.richtext.fill"), Palette::red(), std::move(pdf)}
            .makeAction(menu));
    menu->addAction(MenuItem{
        L("Exporter en CSV (tableur)…"), QStringLiteral("tablecells.fill"), Palette::green(), std::move(csv)}
                        .makeAction(menu));
    // popup returns at once, and the menu opens from the button's lower left corner.
    connect(
        this, &QPushButton::clicked, this, [this, menu] { menu->popup(mapToGlobal(QPoint(0, height()))); });
    setObjectName(QStringLiteral("exportMenu"));
}

MonthBar::MonthBar(const MonthlyTotals& totals, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_totals(totals)
    , m_color(color)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(int(chartHeight + 2 * chartPadding));
    setMouseTracking(true);
}

void MonthBar::setTotals(const MonthlyTotals& totals)
{
    if (totals == m_totals) return;
    m_totals = totals;
    update();
}

// The floor of 1 keeps barHeight from dividing by zero in an empty year, or by a negative number
// when all the totals are below zero.
qint64 MonthBar::scale(const MonthlyTotals& totals)
{
    return std::max<qint64>(1, *std::max_element(totals.begin(), totals.end()));
}

// Worked out in floating point, so small months are not lost to whole-number division: on a scale
// of 200000, a total of 50000 gives 14 points. Zero, negative and very small totals get 4 points,
// so each month shows a bar.
qreal MonthBar::barHeight(qint64 total, qint64 scale)
{
    return std::max(double(total) * tallestBar / double(scale), 4.0);
}

QSize MonthBar::sizeHint() const
{
    return QSize(480, int(chartHeight + 2 * chartPadding));
}

// month counts from 0. The eleven gaps take 88 points: in a widget 480 wide the padding leaves
// 456, a column is about 30.7 wide, and February starts about 50.7 from the left.
QRectF MonthBar::columnRect(int month) const
{
    const QRectF area = QRectF(rect()).adjusted(chartPadding, chartPadding, -chartPadding, -chartPadding);
    const qreal width = (area.width() - 11 * columnSpacing) / 12;
    return QRectF(area.left() + month * (width + columnSpacing), area.top(), width, area.height());
}

void MonthBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dark = isDarkAppearance(this);
    paintSurface(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 14,
        dark ? QColor(255, 255, 255, 26) : QColor(Qt::white),
        dark ? QColor(255, 255, 255, 56) : QColor(0, 0, 0, 20));
    const qint64 top = scale(m_totals);
    const QLocale locale = AppLanguage::current().locale();
    painter.setFont(styleFont(10, QFont::DemiBold));
    for (int month = 0; month < 12; ++month) {
        const QRectF column = columnRect(month);
        const qreal height
            = std::min(barHeight(m_totals[month], top), column.height() - labelHeight - barGap);
        // The bars stand on one baseline 18 points above the column's bottom and grow upwards from
        // it.
        const QRectF bar(
            column.left(), column.bottom() - labelHeight - barGap - height, column.width(), height);
        const QPainterPath shape = roundedPath(bar, 4);
        if (m_totals[month] <= 0)
            painter.fillPath(shape, withOpacity(m_color, 0.12));
        else
            painter.fillPath(shape, diagonalGradient(bar, m_color));
        painter.setPen(Palette::secondary(dark));
        // The text box is 4 points wider than the column on both sides, which leaves room for the
        // letter in a narrow chart. QLocale numbers months from 1, hence month + 1.
        painter.drawText(
            QRectF(column.left() - 4, column.bottom() - labelHeight, column.width() + 8, labelHeight),
            Qt::AlignCenter, locale.standaloneMonthName(month + 1, QLocale::NarrowFormat));
    }
}

// The whole column answers, not just its bar, so the amount of a month at zero can be read too.
// Over a gap or the padding, a tooltip still open is hidden.
bool MonthBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        for (int month = 0; month < 12; ++month) {
            if (columnRect(month).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                    NumberFormats::currencyText(
                        m_totals[month], QStringLiteral("EUR"), AppLanguage::current().locale()),
                    this);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

} // namespace tavolin
